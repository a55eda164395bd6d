// The window in the desktop's language. Each language case runs as a test
// of its own under that LANG (see CMakeLists.txt); run without it, they skip.

#include "app/startpage.h"
#include "app/translations.h"
#include "common/texts.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace
{

QString id(int value)
{
    return QString::number(value);
}

bool runningUnder(const char* prefix)
{
    return qEnvironmentVariable("LANG").startsWith(QLatin1String(prefix));
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void chooseLanguage_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("region and language") << QStringList{"de-DE", "de"} << "de";
        QTest::newRow("language only") << QStringList{"ar"} << "ar";
        QTest::newRow("first one held wins") << QStringList{"ko-KR", "ar-EG", "de"} << "ar";
        QTest::newRow("English first stays English") << QStringList{"en-GB", "de-DE"} << "";
        QTest::newRow("C locale") << QStringList{"C"} << "";
        QTest::newRow("none held") << QStringList{"ko-KR", "ko"} << "";
        QTest::newRow("nothing") << QStringList{} << "";
        QTest::newRow("region kept") << QStringList{"pt-BR"} << "pt_BR";
        QTest::newRow("other region") << QStringList{"pt-PT", "pt"} << "";
        QTest::newRow("script and region") << QStringList{"de-Latn-DE"} << "de";
    }

    void chooseLanguage()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, chosen);
        const QStringList available{QStringLiteral("de"), QStringLiteral("ar"),
                                    QStringLiteral("pt_BR")};
        QCOMPARE(Translations::ChooseLanguage(languages, available), chosen);
    }

    void translationsBuilt()
    {
        const QStringList languages = Translations::AvailableLanguages();
        QVERIFY2(languages.contains(QStringLiteral("de")), qPrintable(languages.join(u' ')));
        QVERIFY2(languages.contains(QStringLiteral("ar")), qPrintable(languages.join(u' ')));
        QVERIFY2(languages.contains(QStringLiteral("ja")), qPrintable(languages.join(u' ')));
        QVERIFY2(languages.contains(QStringLiteral("zh_CN")), qPrintable(languages.join(u' ')));
    }

    void germanStartPage()
    {
        if (!runningUnder("de_DE"))
            QSKIP("run under LANG=de_DE.UTF-8");
        QCOMPARE(Translations::Install(*qApp), QStringLiteral("de"));
        QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);

        CVelumarcProjDlg page;
        auto* split = page.findChild<QRadioButton*>(id(CVelumarcProjDlg::SplitId));
        auto* merge = page.findChild<QRadioButton*>(id(CVelumarcProjDlg::MergeId));
        QVERIFY(split && merge);
        QCOMPARE(split->text(), QStringLiteral("PDF-Datei &teilen"));
        QCOMPARE(merge->text(), QStringLiteral("PDF-Dateien &zusammenführen"));
        auto* group = page.findChild<QGroupBox*>();
        QVERIFY(group);
        QCOMPARE(group->title(), QStringLiteral("Wählen Sie aus, wie die PDF-Datei verarbeitet werden soll"));
        // A text defined before the translation was installed follows it too.
        QCOMPARE(QString(Texts::CloseQuestion),
                 QStringLiteral("Möchten Sie die Anwendung wirklich beenden?"));
        // Qt's own buttons come from Debian's translations.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
    }

    void arabicWindowIsRightToLeft()
    {
        if (!runningUnder("ar"))
            QSKIP("run under LANG=ar_EG.UTF-8");
        QCOMPARE(Translations::Install(*qApp), QStringLiteral("ar"));
        QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);

        CVelumarcProjDlg page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(page.isRightToLeft());
        auto* split = page.findChild<QRadioButton*>(id(CVelumarcProjDlg::SplitId));
        QVERIFY(split);
        QCOMPARE(split->text(), QStringLiteral("&تقسيم ملف PDF"));
        // Mirrored: Help at the right edge, Close at the left, Next right of
        // Close, where English has them the other way round.
        auto* help = page.findChild<QPushButton*>(id(CVelumarcProjDlg::HelpId));
        auto* next = page.findChild<QPushButton*>(id(CVelumarcProjDlg::NextId));
        auto* close = page.findChild<QPushButton*>(id(CVelumarcProjDlg::CloseId));
        QVERIFY(help && next && close);
        const auto x = [](const QWidget* widget) { return widget->mapToGlobal(QPoint()).x(); };
        QVERIFY2(x(close) < x(next), "Close should stand left of Next");
        QVERIFY2(x(next) < x(help), "Help should stand right of Next");
        QCOMPARE(QString(Texts::CloseQuestion), QStringLiteral("هل تريد بالتأكيد إغلاق التطبيق؟"));
    }

    // Chinese and Japanese desktops as Qt reads them from LANG or LANGUAGE:
    // Simplified Chinese under its region's code, Traditional left English.
    void chooseChineseAndJapanese_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("LANG=zh_CN") << QStringList{"zh-CN", "zh-Hans-CN", "zh"} << "zh_CN";
        QTest::newRow("LANGUAGE=zh") << QStringList{"zh", "zh-Hans-CN", "zh-CN"} << "zh_CN";
        QTest::newRow("LANG=zh_TW") << QStringList{"zh-TW", "zh-Hant-TW"} << "";
        QTest::newRow("LANG=ja_JP") << QStringList{"ja-JP", "ja-Jpan-JP", "ja"} << "ja";
        QTest::newRow("LANGUAGE=ja:zh_CN") << QStringList{"ja", "zh-CN"} << "ja";
    }

    void chooseChineseAndJapanese()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, chosen);
        const QStringList available{QStringLiteral("de"), QStringLiteral("ja"),
                                    QStringLiteral("zh_CN")};
        QCOMPARE(Translations::ChooseLanguage(languages, available), chosen);
    }

    // A Japanese or Chinese desktop: the start page, a text defined before
    // the translation, and Qt's own buttons in its language.
    void cjkStartPage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("split");
        QTest::addColumn<QString>("merge");
        QTest::addColumn<QString>("closeQuestion");
        QTest::addColumn<QString>("yes");
        if (runningUnder("ja_JP"))
            QTest::newRow("ja") << "ja" << "PDF ファイルを分割(&S)" << "PDF ファイルを結合(&M)"
                                << "アプリケーションを終了しますか?" << "はい(&Y)";
        if (runningUnder("zh_CN"))
            QTest::newRow("zh_CN") << "zh_CN" << "拆分 PDF 文件(&S)" << "合并 PDF 文件(&M)"
                                   << "确定要关闭应用程序吗？" << "是(&Y)";
        if (!runningUnder("ja_JP") && !runningUnder("zh_CN"))
            QSKIP("run under LANG=ja_JP.UTF-8 or LANG=zh_CN.UTF-8");
    }

    void cjkStartPage()
    {
        QFETCH(QString, language);
        QFETCH(QString, split);
        QFETCH(QString, merge);
        QFETCH(QString, closeQuestion);
        QFETCH(QString, yes);
        QCOMPARE(Translations::Install(*qApp), language);
        QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
        CVelumarcProjDlg page;
        auto* splitRadio = page.findChild<QRadioButton*>(id(CVelumarcProjDlg::SplitId));
        auto* mergeRadio = page.findChild<QRadioButton*>(id(CVelumarcProjDlg::MergeId));
        QVERIFY(splitRadio && mergeRadio);
        QCOMPARE(splitRadio->text(), split);
        QCOMPARE(mergeRadio->text(), merge);
        QCOMPARE(QString(Texts::CloseQuestion), closeQuestion);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), yes);
    }

    void englishUntranslated()
    {
        if (runningUnder("de") || runningUnder("ar"))
            QSKIP("run under an English desktop");
        QCOMPARE(Translations::Install(*qApp, {QStringLiteral("en-US"), QStringLiteral("de")}),
                 QString());
        CVelumarcProjDlg page;
        auto* split = page.findChild<QRadioButton*>(id(CVelumarcProjDlg::SplitId));
        QVERIFY(split);
        QCOMPARE(split->text(), QStringLiteral("&Split PDF file"));
        QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* help = page.findChild<QPushButton*>(id(CVelumarcProjDlg::HelpId));
        auto* next = page.findChild<QPushButton*>(id(CVelumarcProjDlg::NextId));
        auto* close = page.findChild<QPushButton*>(id(CVelumarcProjDlg::CloseId));
        QVERIFY(help && next && close);
        const auto x = [](const QWidget* widget) { return widget->mapToGlobal(QPoint()).x(); };
        QVERIFY(x(help) < x(next));
        QVERIFY(x(next) < x(close));
    }
};

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
