// Takes the pictures shown in the README and in the package's metainfo from
// the real program: the start page, the split options page with a file
// that has bookmarks, the split run page during a run, the
// merge list holding several files with their page choices (also in a
// window made larger), and the page settings dialog showing a file's pages;
// then the start page and the merge list again in a few languages, each
// taken by a run of this program under that desktop language
// (start-page-de.png, merge-list-ja.png, ...).
// Usage: screenshots FOLDER (under a display: make screenshots runs it in Xvfb).

#include "app/startpage.h"
#include "app/translations.h"
#include "common/services.h"
#include "common/workfolder.h"
#include "inspect/pdflibrary.h"
#include "kit/style.h"
#include "markedpages.h"
#include "merge/mergelistpage.h"
#include "merge/settingsdialog.h"
#include "pdffixtures.h"
#include "split/splitinfopage.h"
#include "split/splitoptionspage.h"
#include "split/splitresultdialog.h"
#include "split/splitrunpage.h"
#include "split/splitsourcepage.h"
#include "testsupport.h"
#include "thumbnails/pagethumbnaillist.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace
{

template <class T = QWidget> T* control(QWidget* window, int id)
{
    T* found = window ? window->findChild<T*>(QString::number(id)) : nullptr;
    if (!found)
        qFatal("no control %d in %s", id, window ? qPrintable(window->objectName()) : "nothing");
    return found;
}

void click(QWidget* window, int id)
{
    control<QAbstractButton>(window, id)->click();
}

void settle()
{
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
}

bool save(QWidget* window, const QString& path)
{
    settle();
    const bool saved = window->grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

QString fixture(const QTemporaryDir& dir, const QString& name, int pages, int firstNumber = 1)
{
    PdfFixtureOptions options;
    options.pages = pages;
    options.firstPageNumber = firstNumber;
    options.title = QStringLiteral("Annual report");
    options.author = QStringLiteral("Tamberlane");
    const QString path = dir.filePath(name);
    WriteFixturePdf(path, options);
    return path;
}

// The page settings dialog for the current row, answered with one choice.
void choosePages(CTamberPDFMergeFilesDlg1* list, int row, int choice)
{
    auto* table = control<QTableView>(list, CTamberPDFMergeFilesDlg1::ListId);
    table->selectRow(row);
    WhenModalShown(
        [choice](QWidget* dialog) {
            click(dialog, choice);
            if (choice == CTamberMergeFileSettingsDlg::PageRangeId) {
                click(dialog, CTamberMergeFileSettingsDlg::AddRangeId);
            }
            click(dialog, CTamberMergeFileSettingsDlg::OkId);
        },
        0);
    click(list, CTamberPDFMergeFilesDlg1::PageRangeSettingId);
}

bool saveStartPage(const QString& path)
{
    CVelumarcProjDlg start;
    start.show();
    return save(&start, path);
}

// Several files, each with its own pages.
// The merge list with several files, each with its own pages; with
// largerPath, also with more files in a window made larger, where the names
// get the room and every column shows whole.
bool saveMergeList(const QTemporaryDir& files, const QString& path,
                   const QString& largerPath = {})
{
    CVelumarcProjDlg start;
    start.show();
    start.openFiles({fixture(files, QStringLiteral("Contract.pdf"), 12),
                     fixture(files, QStringLiteral("Appendix A.pdf"), 30, 101),
                     fixture(files, QStringLiteral("Appendix B.pdf"), 8, 201),
                     fixture(files, QStringLiteral("Invoices 2026.pdf"), 64, 301)});
    auto* list = qobject_cast<CTamberPDFMergeFilesDlg1*>(
        start.ownedPage(CTamberPDFMergeFilesDlg1::TemplateId));
    choosePages(list, 1, CTamberMergeFileSettingsDlg::OddPagesId);
    choosePages(list, 2, CTamberMergeFileSettingsDlg::PageRangeId);
    choosePages(list, 3, CTamberMergeFileSettingsDlg::EvenPagesId);
    auto* table = control<QTableView>(list, CTamberPDFMergeFilesDlg1::ListId);
    table->selectRow(0);
    bool ok = save(list, path);
    if (!largerPath.isEmpty()) {
        list->addFiles({fixture(files, QStringLiteral("Minutes of the board, March.pdf"), 6, 401),
                        fixture(files, QStringLiteral("Budget 2027 (draft).pdf"), 40, 501),
                        fixture(files, QStringLiteral("Site photographs.pdf"), 18, 601),
                        fixture(files, QStringLiteral("Letters of support.pdf"), 9, 701)});
        choosePages(list, 4, CTamberMergeFileSettingsDlg::PdfFilePagesId);
        choosePages(list, 6, CTamberMergeFileSettingsDlg::OddPagesId);
        list->resize(1180, 700);
        table->selectRow(5);
        ok &= save(list, largerPath);
    }
    return ok;
}

// The desktop languages the translated pictures are taken under.
const char* const PictureLocales[] = {"de_DE.UTF-8", "ja_JP.UTF-8", "zh_CN.UTF-8", "ar_EG.UTF-8"};

const QString TranslatedRun = QStringLiteral("--translated");

// Runs this program again with LANG set to locale and nothing set over it,
// as a desktop of that language starts a program, to take the translated
// pictures into out.
bool takeTranslated(const QDir& out, const char* locale)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), QString::fromLatin1(locale));
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.start(QCoreApplication::applicationFilePath(), {out.path(), TranslatedRun});
    if (!run.waitForFinished(-1) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
        std::fprintf(stderr, "the pictures under %s were not taken\n", locale);
        return false;
    }
    return true;
}

// The start page and the merge list in the desktop's language.
int takeTranslatedPictures(QApplication& app, const QDir& out)
{
    const QString language = Translations::Install(app);
    ApplyVisualStyle(app);
    PreparePdfLibrary();
    if (language.isEmpty()) {
        std::fprintf(stderr, "no translation for %s\n", qPrintable(qEnvironmentVariable("LANG")));
        return 1;
    }
    QTemporaryDir files;
    CountedExit exits;
    Installed<ProgramExit> noExit(&exits);
    const QString suffix = QLatin1Char('-') + language + QStringLiteral(".png");
    bool ok = saveStartPage(out.filePath(QStringLiteral("start-page") + suffix));
    ok &= saveMergeList(files, out.filePath(QStringLiteral("merge-list") + suffix));
    CleanWorkFolder();
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 3 && arguments.at(2) == TranslatedRun)
        return takeTranslatedPictures(app, QDir(arguments.at(1)));
    ApplyVisualStyle(app);
    PreparePdfLibrary();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: screenshots FOLDER\n");
        return 2;
    }
    const QDir out(arguments.at(1));
    QTemporaryDir files;
    ScriptedMessages messages; // Stop is answered Yes; nothing else asks
    messages.answer(MessageResult::Yes);
    CountedExit exits;
    Installed<ProgramExit> noExit(&exits);
    bool ok = true;

    ok &= saveStartPage(out.filePath(QStringLiteral("start-page.png")));

    {
        // The split options of a manual with chapters and sections, split at
        // its sections.
        PdfFixtureOptions manual;
        manual.pages = 120;
        manual.title = QStringLiteral("User manual");
        manual.bookmarks = {{QStringLiteral("Getting started"), 3, FixtureTarget::Explicit, true,
                             {{QStringLiteral("Installing"), 4}, {QStringLiteral("First run"), 9}}},
                            {QStringLiteral("Utilities"), 15, FixtureTarget::Explicit, true,
                             {{QStringLiteral("Copying"), 16}, {QStringLiteral("Moving"), 40}}},
                            {QStringLiteral("Index"), 110}};
        const QString path = files.filePath(QStringLiteral("User manual.pdf"));
        WriteFixturePdf(path, manual);
        CVelumarcProjDlg start;
        start.show();
        start.openFiles({path});
        auto* source = start.ownedPage(CTamberSelectPDFFileToSplitDlg::TemplateId);
        auto* info = source->ownedPage(CTamberPDFFileSplitInfoDlg::TemplateId);
        click(info, CTamberPDFFileSplitInfoDlg::NextId);
        auto* options = info->ownedPage(CTamberPDFSplitOptionsDlg::TemplateId);
        click(options, CTamberPDFSplitOptionsDlg::BookmarksRadioId);
        control<QComboBox>(options, CTamberPDFSplitOptionsDlg::BookmarkLevelListId)
            ->setCurrentIndex(1);
        ok &= save(options, out.filePath(QStringLiteral("split-options.png")));
    }

    {
        // A split by one page per output, caught half-way.
        CVelumarcProjDlg start;
        start.show();
        start.openFiles({fixture(files, QStringLiteral("Annual report.pdf"), 400)});
        auto* source = start.ownedPage(CTamberSelectPDFFileToSplitDlg::TemplateId);
        auto* info = source->ownedPage(CTamberPDFFileSplitInfoDlg::TemplateId);
        click(info, CTamberPDFFileSplitInfoDlg::NextId);
        auto* options = info->ownedPage(CTamberPDFSplitOptionsDlg::TemplateId);
        click(options, CTamberPDFSplitOptionsDlg::PageCountRadioId);
        control<QLineEdit>(options, CTamberPDFSplitOptionsDlg::PageCountEditId)->setText("2");
        click(options, CTamberPDFSplitOptionsDlg::NextId);
        auto* run = options->ownedPage(CTamberFinalPDFSplitDlg::TemplateId);
        QDir(files.path()).mkdir(QStringLiteral("out"));
        control<QLineEdit>(run, CTamberFinalPDFSplitDlg::FolderEditId)
            ->setText(files.filePath(QStringLiteral("out")));
        // Caught when a third of the pages is done, then stopped.
        auto* progress = control<QProgressBar>(run, CTamberFinalPDFSplitDlg::ProgressId);
        bool caught = false;
        QObject::connect(progress, &QProgressBar::valueChanged, run, [&, run, progress](int value) {
            if (caught || value < progress->maximum() / 3)
                return;
            caught = true;
            ok &= save(run, out.filePath(QStringLiteral("split-run.png")));
            click(run, CTamberFinalPDFSplitDlg::StopId);
        });
        // The stopped run's list of what it wrote, taken once it is up.
        bool listed = false;
        QTimer listUp;
        QObject::connect(&listUp, &QTimer::timeout, run, [&] {
            auto* list = qobject_cast<CTamberPDFOutputSplitFilesDlg*>(QApplication::activeModalWidget());
            if (!list || listed)
                return;
            listed = true;
            settle();
            ok &= save(list, out.filePath(QStringLiteral("split-stopped.png")));
            list->accept();
        });
        listUp.start(50);
        click(run, CTamberFinalPDFSplitDlg::SplitId);
        if (!listed) {
            std::fprintf(stderr, "no list of outputs after Stop\n");
            ok = false;
        }
    }

    ok &= saveMergeList(files, out.filePath(QStringLiteral("merge-list.png")),
                        out.filePath(QStringLiteral("merge-list-large.png")));

    {
        // A report's pages, some of them left out.
        const QString report = files.filePath(QStringLiteral("Quarterly report.pdf"));
        WriteSampleDocumentPdf(report, 24);
        CTamberMergeFileSettingsDlg dialog(report, 24, PageFile{report, {}});
        dialog.show();
        // Made larger, as a user does to see more pages at once.
        dialog.resize(dialog.size() + QSize(300, 190));
        click(&dialog, CTamberMergeFileSettingsDlg::PdfFilePagesId);
        auto* pages = control<PageThumbnailList>(&dialog, CTamberMergeFileSettingsDlg::PageListId);
        for (const int row : {2, 3, 6})
            pages->pages()->setTicked(row, false);
        pages->setCurrentRow(1);
        QElapsedTimer waited;
        waited.start();
        QTimer wakeUp; // the loop sleeps until the next picture, or this
        wakeUp.start(50);
        while (!pages->picturesInViewDrawn() && waited.elapsed() < 30000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (!pages->picturesInViewDrawn())
            std::fprintf(stderr, "the pages were not drawn in time\n");
        ok &= save(&dialog, out.filePath(QStringLiteral("page-settings.png")));
    }

    CleanWorkFolder();
    for (const char* locale : PictureLocales)
        ok &= takeTranslated(out, locale);
    return ok ? 0 : 1;
}
