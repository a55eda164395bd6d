/*
 * Drives widgets found by id as a user would, with mouse clicks and key presses from Qt Test, and
 * turns captions into the text seen on screen. A failed check returns from the helper only, so the
 * calling test runs on.
 */
#include "widgetdriver.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

void click(QWidget* window, int id)
{
    auto* button = control<QAbstractButton>(window, id);
    QVERIFY2(button, qPrintable(QString::number(id)));
    QVERIFY2(button->isVisible() && button->isEnabled(), qPrintable(QString::number(id)));
    const bool indicator = button->inherits("QRadioButton") || button->inherits("QCheckBox");
    // The indicator leads the caption: at the right edge right to left.
    const int indicatorX = button->isRightToLeft() ? button->width() - 8 : 8;
    // The middle of a wide radio button or tick box can lie past its caption, where a click does
    // nothing. At a width of 100 the click lands at x 8, or at 92 right to left.
    const QPoint at = indicator ? QPoint(indicatorX, button->height() / 2) : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
}

void type(QWidget* window, int id, const QString& text)
{
    auto* edit = control<QLineEdit>(window, id);
    QVERIFY2(edit, qPrintable(QString::number(id)));
    QVERIFY2(edit->isEnabled(), qPrintable(QString::number(id)));
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    // Qt Test types ASCII only; other characters go in as an input method would put them.
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(edit, c.toLatin1());
        else
            edit->insert(QString(c));
    }
    // Fails when a validator, input mask or length limit altered what was typed.
    QCOMPARE(edit->text(), text);
}

QString ShownText(const QString& caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Drops the mark and keeps the character after it: "&Save" gives "Save", "A && B" gives "A
        // & B", and a trailing "&" stays.
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

QString ShownText(const QAbstractButton* button)
{
    return button ? ShownText(button->text()) : QString();
}

QString ShownText(const QLabel* label)
{
    return label ? ShownText(label->text()) : QString();
}
