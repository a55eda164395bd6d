// The window in the desktop's language. Each language case runs as a test
// of its own under that LANG (see CMakeLists.txt); run without it, they skip.

#include "app/aboutdialog.h"
#include "app/startpage.h"
#include "app/translations.h"
#include "common/runtexts.h"
#include "common/texts.h"
#include "common/uilanguage.h"
#include "inspect/inspecttexts.h"
#include "kit/artwork.h"
#include "merge/mergetexts.h"
#include "merge/pageselection.h"
#include "pdffixtures.h"
#include "split/splitinfopage.h"
#include "split/splitoptionspage.h"
#include "split/splitresultdialog.h"
#include "split/splitrunpage.h"
#include "split/splitsourcepage.h"
#include "split/splittexts.h"
#include "testsupport.h"
#include "widgetdriver.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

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

QStringList outputs(int count)
{
    QStringList paths;
    for (int index = 0; index < count; ++index)
        paths << QStringLiteral("/tmp/Split.%1.pdf").arg(index);
    return paths;
}

QString stoppedHeadline(int written, std::optional<int> planned)
{
    return CTamberPDFOutputSplitFilesDlg::headline(outputs(written), {}, {true, planned});
}

QImage imageOf(const QIcon& icon)
{
    return icon.pixmap(QSize(16, 16)).toImage();
}

const QChar LeftToRightIsolate(0x2066);
const QChar PopDirectionalIsolate(0x2069);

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

    // The words the core no longer makes, the plural forms and the numbers,
    // in German.
    void germanTextsAndNumbers()
    {
        if (!runningUnder("de_DE"))
            QSKIP("run under LANG=de_DE.UTF-8");
        QCOMPARE(Translations::Install(*qApp), QStringLiteral("de"));
        QCOMPARE(InspectionNoticeText({InspectionNotice::Kind::NoPassword}),
                 QStringLiteral("Bitte geben Sie das Passwort ein."));
        QCOMPARE(InspectionNoticeText({InspectionNotice::Kind::Refused,
                                       {InspectionRefusal::Kind::NoPages}}),
                 QStringLiteral("Die gewählte PDF-Datei hat keine Seiten."));
        QCOMPARE(PageRangeText(PageRangeCheck::BelowOne),
                 QStringLiteral("Das Format des Seitenbereichs ist ungültig, eine Seitenzahl darf "
                                "nicht kleiner als eins sein."));
        QCOMPARE(WorkFolderFaultText({WorkFolderFault::Kind::CannotCreate, QStringLiteral("/tmp/x")}),
                 QStringLiteral("Der temporäre Ordner /tmp/x kann nicht angelegt werden."));
        QCOMPARE(NoValidSplitSource.text(),
                 QStringLiteral("Bitte wählen Sie eine gültige PDF-Datei aus, um mit dem Teilen "
                                "fortzufahren."));

        // One file and many take their own forms; counts in German digits.
        QCOMPARE(stoppedHeadline(1, 1),
                 QStringLiteral("Das Teilen der PDF-Datei wurde abgebrochen: 1 von 1 PDF-Datei "
                                "wurde geschrieben."));
        QCOMPARE(stoppedHeadline(1510, 4764),
                 QStringLiteral("Das Teilen der PDF-Datei wurde abgebrochen: 1.510 von 4.764 "
                                "PDF-Dateien wurden geschrieben."));
        QCOMPARE(stoppedHeadline(1, std::nullopt),
                 QStringLiteral("Das Teilen der PDF-Datei wurde abgebrochen: 1 PDF-Datei wurde "
                                "geschrieben."));
        QCOMPARE(ShownFileSize(1536), QStringLiteral("1,50(KB)"));
        QCOMPARE(ShownFileSize(3 * 1024 * 1024), QStringLiteral("3,00(MB)"));
        QCOMPARE(ShownFileSize(1000), QStringLiteral("1000(Bytes)"));
        QCOMPARE(MergeTexts::SizeColumn(quint64(1536)), QStringLiteral("1,50(KB)"));
        QCOMPARE(CTamberAboutDlg::versionText(), QStringLiteral("Velumarc  v2.0"));
        // The shell's choice words are read the same in every language.
        QVERIFY(MergeTexts::OddPages.text() != QLatin1String("All Odd Pages"));
        QCOMPARE(PageSelection::fromText(QStringLiteral("All Odd Pages")), PageSelection::odd());
        // No isolates in a left-to-right window.
        QCOMPARE(OverwriteQuestion(QStringLiteral("a.pdf")).indexOf(LeftToRightIsolate), -1);
    }

    // A size typed "0,5" in German is half a kilobyte: the options page
    // goes on where English would refuse a size of 0; the file's size is
    // shown with a decimal comma.
    void germanSizeTypedWithComma()
    {
        if (!runningUnder("de_DE"))
            QSKIP("run under LANG=de_DE.UTF-8");
        QCOMPARE(Translations::Install(*qApp), QStringLiteral("de"));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        PdfFixtureOptions options;
        options.pages = 4;
        options.paddingBytesPerPage = 2000;
        const QString path = dir.filePath(QStringLiteral("bericht.pdf"));
        WriteFixturePdf(path, options);
        QVERIFY(QFileInfo::exists(path));
        ScriptedMessages messages;
        ScriptedPickers pickers;
        CountedExit exits;
        Installed<ProgramExit> installedExit(&exits);

        auto start = std::make_unique<CVelumarcProjDlg>();
        start->show();
        click(start.get(), CVelumarcProjDlg::NextId);
        auto* source = static_cast<WizardPage*>(
            start->ownedPage(CTamberSelectPDFFileToSplitDlg::TemplateId));
        QVERIFY(source && source->isVisible());
        pickers.answers << QStringList{path};
        click(source, CTamberSelectPDFFileToSplitDlg::SelectFileId);
        click(source, CTamberSelectPDFFileToSplitDlg::NextId);
        auto* info = source->ownedPage(CTamberPDFFileSplitInfoDlg::TemplateId);
        QVERIFY2(info && info->isVisible(), qPrintable(messages.texts().join(u'|')));
        auto* size = control<QLabel>(info, CTamberPDFFileSplitInfoDlg::SizeId);
        QVERIFY(size);
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d+,\\d\\d\\(KB\\)$")).match(size->text()).hasMatch(),
                 qPrintable(size->text()));
        click(info, CTamberPDFFileSplitInfoDlg::NextId);
        auto* optionsPage = info->ownedPage(CTamberPDFSplitOptionsDlg::TemplateId);
        QVERIFY(optionsPage && optionsPage->isVisible());
        click(optionsPage, CTamberPDFSplitOptionsDlg::FileSizeRadioId);
        type(optionsPage, CTamberPDFSplitOptionsDlg::FileSizeEditId, QStringLiteral("0,5"));
        click(optionsPage, CTamberPDFSplitOptionsDlg::NextId);
        QCOMPARE(messages.texts(), QStringList());
        auto* run = optionsPage->ownedPage(CTamberFinalPDFSplitDlg::TemplateId);
        QVERIFY(run && run->isVisible());
    }

    // In Arabic, names keep their direction inside sentences, counts take
    // the Arabic forms and digits, Next points left and the banner starts at
    // the right, clear of the title-bar buttons.
    void arabicNamesArrowsAndBanner()
    {
        if (!runningUnder("ar"))
            QSKIP("run under LANG=ar_EG.UTF-8");
        QCOMPARE(Translations::Install(*qApp), QStringLiteral("ar"));
        const QString name = QStringLiteral("report 2.pdf");
        const QString isolated = LeftToRightIsolate + name + PopDirectionalIsolate;
        QVERIFY2(OverwriteQuestion(name).contains(isolated), qPrintable(OverwriteQuestion(name)));
        QVERIFY(ReplaceRefusalText(ReplaceRefusal::Folder, name).contains(isolated));
        QVERIFY(WorkFolderFaultText({WorkFolderFault::Kind::NotPrivate, QStringLiteral("/tmp/a b")})
                    .contains(LeftToRightIsolate + QStringLiteral("/tmp/a b") + PopDirectionalIsolate));
        QVERIFY(MergeTexts::RangeColumn(PageSelection::rangeList({{1, 3}, {9, 7}}))
                    .startsWith(LeftToRightIsolate));
        QCOMPARE(UiLanguage::Locale().language(), QLocale::Arabic);

        // 2, 3 to 10 and 11 to 99 take forms of their own; digits are Arabic.
        const QLocale arabic = UiLanguage::Locale();
        QVERIFY(stoppedHeadline(1, 2).contains(QStringLiteral("ملفَي")));
        QVERIFY(stoppedHeadline(1, 5).contains(QStringLiteral("ملفات")));
        QVERIFY(stoppedHeadline(1, 11).contains(QStringLiteral("ملفًا")));
        QVERIFY2(stoppedHeadline(3, 11).contains(arabic.toString(11)), qPrintable(stoppedHeadline(3, 11)));
        QVERIFY(stoppedHeadline(3, 11).contains(arabic.toString(3)));
        QCOMPARE(CTamberAboutDlg::versionText(),
                 QStringLiteral("الإصدار %1.%2 من Velumarc").arg(arabic.toString(2), arabic.toString(0)));

        CVelumarcProjDlg page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* next = page.findChild<QPushButton*>(id(CVelumarcProjDlg::NextId));
        QVERIFY(next);
        // Next shows the arrow Back shows in English: pointing left.
        QCOMPARE(imageOf(next->icon()), imageOf(Artwork::buttonIcon(156)));
        QVERIFY(imageOf(next->icon()) != imageOf(Artwork::buttonIcon(182)));

        auto* banner = page.findChild<QWidget*>(id(Artwork::Banner));
        QVERIFY(banner);
        const QImage drawn = banner->grab().toImage();
        const int width = drawn.width();
        // The mark's white sheet is at the right; the left is banner blue.
        QCOMPARE(drawn.pixelColor(width - 42, 52), QColor(Qt::white));
        QVERIFY(drawn.pixelColor(42, 52) != QColor(Qt::white));
        const int markLeft = banner->mapToGlobal(QPoint(width - 70, 0)).x();
        for (auto* button : banner->findChildren<QWidget*>()) {
            if (!button->isVisible())
                continue;
            const int right = button->mapToGlobal(QPoint(button->width(), 0)).x();
            QVERIFY2(right < markLeft, qPrintable(button->objectName()));
        }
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
