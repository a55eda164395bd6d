// A button's caption fits the button as it is drawn, mnemonic underline and
// all, in Latin and in joined scripts alike.

#include "kit/framelessdialog.h"
#include "kit/style.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace
{

// The caption's width as Qt draws it: the underlined letter is shaped on
// its own, cut off from its neighbours.
int drawnWidth(const QAbstractButton& button)
{
    QString text = button.text();
    const qsizetype amp = text.indexOf(u'&');
    text.remove(amp, 1);
    text.insert(amp + 1, QChar(0x200C));
    text.insert(amp, QChar(0x200C));
    return button.fontMetrics().horizontalAdvance(text);
}

} // namespace

class TestButtonRoom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ApplyVisualStyle(*qApp); }

    void captionFitsAsDrawn_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("Latin") << QStringLiteral("&Remove All") << false;
        QTest::newRow("Latin, mnemonic inside") << QStringLiteral("Move &First") << false;
        QTest::newRow("Arabic, mnemonic inside a word")
            << QStringLiteral("نقل إلى ال&بداية") << true;
        QTest::newRow("Arabic, mnemonic on the last letter")
            << QStringLiteral("إزالة الك&ل") << true;
        QTest::newRow("Arabic, mnemonic first") << QStringLiteral("&تقسيم ملف PDF") << true;
    }

    void captionFitsAsDrawn()
    {
        QFETCH(QString, caption);
        QFETCH(bool, rightToLeft);
        QWidget window;
        window.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        QPushButton* button = MakeButton(&window, 1, caption, {}, 0);
        QRadioButton* radio = MakeRadio(&window, 2, caption);
        for (QAbstractButton* each : {static_cast<QAbstractButton*>(button),
                                      static_cast<QAbstractButton*>(radio)}) {
            // The least width the layout may give it, less the room the style
            // keeps around the text, holds the caption as drawn.
            const int least = std::max(each->minimumWidth(), each->sizeHint().width());
            const QString plain = QString(caption).remove(u'&');
            const int around = each->sizeHint().width() -
                               each->fontMetrics().horizontalAdvance(plain);
            QVERIFY2(least - around >= drawnWidth(*each), qPrintable(caption));
        }
    }
};

QTEST_MAIN(TestButtonRoom)
#include "test_buttonroom.moc"
