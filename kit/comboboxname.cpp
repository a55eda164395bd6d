/*
 * Gives chosen combo boxes an accessible interface that reports the current text as the value and
 * leaves the name as set. A dynamic property marks the boxes, and a factory picks them out by it.
 */
#include "comboboxname.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace
{

const char NamedProperty[] = "velumarcNamedComboBox";

class NamedComboBoxAccessible : public QAccessibleWidget
{
public:
    explicit NamedComboBoxAccessible(QComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return static_cast<QComboBox*>(widget())->currentText();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* namedComboBoxes(const QString& className, QObject* object)
{
    auto* box = qobject_cast<QComboBox*>(object);
    // Null leaves an unmarked box to the other factories.
    if (className != QLatin1String("QComboBox") || !box || !box->property(NamedProperty).toBool())
        return nullptr;
    return new NamedComboBoxAccessible(box);
}

} // namespace

void NameComboBox(QComboBox* box, const QString& name)
{
    // The static initialiser installs the factory once, however many boxes are named.
    static const bool installed = [] {
        QAccessible::installFactory(namedComboBoxes);
        return true;
    }();
    Q_UNUSED(installed);
    box->setProperty(NamedProperty, true);
    box->setAccessibleName(name);
    // In an editable box the line edit takes the typing, so it needs the name as well.
    if (QLineEdit* edit = box->lineEdit())
        edit->setAccessibleName(name);
}
