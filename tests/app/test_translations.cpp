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

// The start page of a left-to-right translation: the desktop's language
// found, the window's texts and a text defined before the translation was
// installed in it, and Qt's own buttons from Debian's translation of Qt.
void checkStartPage(const QString& language, const QString& split, const QString& merge,
                    const QString& closeQuestion, const QString& qtYes)
{
    QCOMPARE(Translations::Install(*qApp), language);
    QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
    CVelumarcProjDlg page;
    auto* splitRadio = page.findChild<QRadioButton*>(id(CVelumarcProjDlg::SplitId));
    auto* mergeRadio = page.findChild<QRadioButton*>(id(CVelumarcProjDlg::MergeId));
    QVERIFY(splitRadio && mergeRadio);
    QCOMPARE(splitRadio->text(), split);
    QCOMPARE(mergeRadio->text(), merge);
    QCOMPARE(QString(Texts::CloseQuestion), closeQuestion);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), qtYes);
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
        for (const char* language : {"pt_BR", "nl", "pl"})
            QVERIFY2(languages.contains(QLatin1String(language)), qPrintable(languages.join(u' ')));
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

    // Brazil's Portuguese under its region's code, and Qt's own pt_BR texts.
    void portugueseBrazilStartPage()
    {
        if (!runningUnder("pt_BR"))
            QSKIP("run under LANG=pt_BR.UTF-8");
        checkStartPage(QStringLiteral("pt_BR"), QStringLiteral("&Dividir arquivo PDF"),
                       QStringLiteral("&Mesclar arquivos PDF"),
                       QStringLiteral("Deseja realmente fechar o aplicativo?"), QStringLiteral("&Sim"));
    }

    void dutchStartPage()
    {
        if (!runningUnder("nl_NL"))
            QSKIP("run under LANG=nl_NL.UTF-8");
        checkStartPage(QStringLiteral("nl"), QStringLiteral("PDF-bestand &splitsen"),
                       QStringLiteral("PDF-bestanden s&amenvoegen"),
                       QStringLiteral("Weet u zeker dat u de toepassing wilt afsluiten?"), QStringLiteral("&Ja"));
    }

    void polishStartPage()
    {
        if (!runningUnder("pl_PL"))
            QSKIP("run under LANG=pl_PL.UTF-8");
        checkStartPage(QStringLiteral("pl"), QStringLiteral("P&odziel plik PDF"), QStringLiteral("&Scal pliki PDF"),
                       QStringLiteral("Czy na pewno zamknąć aplikację?"), QStringLiteral("&Tak"));
    }

    // Polish counts in three forms: one, a few (2-4, 22-24, but not 12-14)
    // and many.
    void polishPluralForms_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1") << 1 << "zapisano 1 plik wynikowy";
        QTest::newRow("2") << 2 << "zapisano 2 pliki wynikowe";
        QTest::newRow("4") << 4 << "zapisano 4 pliki wynikowe";
        QTest::newRow("5") << 5 << "zapisano 5 plików wynikowych";
        QTest::newRow("12") << 12 << "zapisano 12 plików wynikowych";
        QTest::newRow("14") << 14 << "zapisano 14 plików wynikowych";
        QTest::newRow("21") << 21 << "zapisano 21 plików wynikowych";
        QTest::newRow("22") << 22 << "zapisano 22 pliki wynikowe";
        QTest::newRow("0") << 0 << "zapisano 0 plików wynikowych";
    }

    void polishPluralForms()
    {
        QFETCH(int, count);
        QFETCH(QString, expected);
        if (!runningUnder("pl_PL"))
            QSKIP("run under LANG=pl_PL.UTF-8");
        static const QString language = Translations::Install(*qApp);
        QCOMPARE(language, QStringLiteral("pl"));
        QCOMPARE(QCoreApplication::translate("CliSplit", "%n output(s) written", nullptr, count), expected);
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
