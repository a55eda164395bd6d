/*
 * Searches the window's layout tree for the box layout that directly holds a widget and inserts
 * another at its index.
 */
#include "placement.h"

#include <QBoxLayout>
#include <QWidget>

namespace
{

QBoxLayout* boxHolding(QLayout* layout, QWidget* widget)
{
    if (!layout)
        return nullptr;
    // A layout of another kind, such as a grid, casts to null, so PlaceBefore returns false.
    if (layout->indexOf(widget) >= 0)
        return qobject_cast<QBoxLayout*>(layout);
    for (int i = 0; i < layout->count(); ++i)
        if (QBoxLayout* found = boxHolding(layout->itemAt(i)->layout(), widget))
            return found;
    return nullptr;
}

} // namespace

bool PlaceBefore(QWidget* anchor, QWidget* widget)
{
    QBoxLayout* box = boxHolding(anchor->window()->layout(), anchor);
    if (!box)
        return false;
    box->insertWidget(box->indexOf(anchor), widget);
    return true;
}
