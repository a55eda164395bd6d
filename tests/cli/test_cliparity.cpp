/*
 * Runs the same split or merge twice, once by clicking through the wizard's dialogs in this
 * process and once by starting the command-line program, and compares the two output folders as
 * maps of file name to bytes. Scripted pickers, password prompts and message boxes stand in for
 * the user, so their answers are queued before the click that needs them. Input PDFs are made once
 * and shared by the tests, while outputs go to folders that are emptied before use. The merge
 * tests also read page numbers back from the result, so that two equal but wrong outputs do not
 * pass.
 */
#include "app/startpage.h"
#include "clirunner.h"
#include "common/threadhop.h"
#include "common/workfolder.h"
#include "damagedpdfs.h"
#include "inspect/pdflibrary.h"
#include "inspectfixtures.h"
#include "merge/mergelistpage.h"
#include "merge/mergetexts.h"
#include "merge/outputpage.h"
#include "merge/settingsdialog.h"
#include "mergerows.h"
#include "pdffixtures.h"
#include "scriptedrun.h"
#include "shellrecorder.h"
#include "split/splitinfopage.h"
#include "split/splitoptionspage.h"
#include "split/splitresultdialog.h"
#include "split/splitrunpage.h"
#include "split/splitsourcepage.h"
#include "testfiles.h"
#include "testsupport.h"
#include "widgetdriver.h"

#include <numeric>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <map>

#include <signal.h>

// Lets SplitMode travel as a column of the test data table; it has to stand at global scope, ahead
// of the addColumn and QFETCH calls that use the type.
Q_DECLARE_METATYPE(SplitMode)

using ListPage = CTamberPDFMergeFilesDlg1;
using OutputPage = CTamberPDFMergePDFOutputPathDlg;
using Settings = CTamberMergeFileSettingsDlg;

namespace
{

// Every file of folder with its bytes, document IDs blanked.
std::map<QString, QByteArray> filesOf(const QString& folder)
{
    // The map sorts by name, so two folders compare equal whatever order their entries are listed
    // in, and a missing or extra file shows up as a difference just as changed bytes do.
    std::map<QString, QByteArray> files;
    for (const QString& name : EntriesOf(folder))
        files[name] = WithoutDocumentId(ReadFileBytes(folder + u'/' + name));
    return files;
}

} // namespace

// The same choices made in the wizard's pages and given to velumarc-cli
// write the same files, byte for byte but for their document IDs.
class TestCliParity : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_plain;        // pages 1..10, about 3 KB a page, titled
    QString m_four;         // pages 201..204
    QString m_locked;       // pages 101..104, user password "secret"
    QString m_damaged;      // pages 301..305, no cross-reference table
    QString m_manual;       // pages 1..12 with an outline of two levels
    QString m_lockedManual; // the same outline, user password "secret"

    // The path comes back for the caller to keep; first is the number of the first page, which is
    // how the merge tests can later tell which input a page came from.
    QString fixture(const QString& name, int pages, int first, int padding)
    {
        return WriteDescribedFixture(m_dir.filePath(name), pages, first, padding,
                                     QStringLiteral("plans, \u00e9t\u00e9"));
    }

    QString folder(const QString& name)
    {
        const QString path = m_dir.filePath(name);
        // Whatever an earlier use of the same name left behind is removed, since a stale file
        // would be compared as if it were a fresh output.
        QDir(path).removeRecursively();
        // QVERIFY cannot be used in a method that returns a value, because the macro expands to a
        // plain return; qFatal ends the program instead.
        if (!QDir().mkpath(path))
            qFatal("cannot make %s", qPrintable(path));
        return path;
    }

    // Walks the split path of the wizard from its start page and presses Split.
    // A protected source is opened with password; the outputs get none. With
    // stopAfter, Stop is pressed (and confirmed) once that many outputs are
    // written.
    void splitInTheWizard(const QString& source, SplitMode mode, const QString& parameter,
                          const QString& outputFolder, const QString& password, int stopAfter = -1)
    {
        ScriptedMessages messages;
        RecordingEngineRunner engine;
        const Installed<EngineRunner> installed(&engine);
        ScriptedPickers pickers;
        ScriptedPasswordPrompt prompt;
        prompt.answer(password);
        ShellRecorder shell;
        CVelumarcProjDlg start;
        start.show();
        click(&start, CVelumarcProjDlg::NextId);
        auto* sourcePage = static_cast<CTamberSelectPDFFileToSplitDlg*>(
            start.ownedPage(CTamberSelectPDFFileToSplitDlg::TemplateId));
        QVERIFY(sourcePage);
        // The answer has to be waiting when the button is clicked, because the click itself asks
        // for the file.
        pickers.answers << QStringList{source};
        click(sourcePage, CTamberSelectPDFFileToSplitDlg::SelectFileId);
        click(sourcePage, CTamberSelectPDFFileToSplitDlg::NextId);
        auto* infoPage = sourcePage->ownedPage(CTamberPDFFileSplitInfoDlg::TemplateId);
        QVERIFY2(infoPage, qPrintable(messages.texts().join(u'|')));
        click(infoPage, CTamberPDFFileSplitInfoDlg::NextId);
        auto* optionsPage = infoPage->ownedPage(CTamberPDFSplitOptionsDlg::TemplateId);
        QVERIFY(optionsPage);
        // For each mode, the id of its radio button and of the edit field for its parameter. A
        // zero means there is no edit: even and odd take no parameter, and bookmarks take theirs
        // from a combo box. A new mode needs an entry here, or at() throws.
        static const std::map<SplitMode, std::pair<int, int>> ids{
            {SplitMode::PageCount, {1036, 1014}}, {SplitMode::FileSize, {1008, 1013}},
            {SplitMode::PageRange, {1007, 1012}}, {SplitMode::EvenPages, {1037, 0}},
            {SplitMode::OddPages, {1038, 0}},     {SplitMode::Bookmarks, {1060, 0}}};
        const auto [radio, edit] = ids.at(mode);
        click(optionsPage, radio);
        if (edit)
            type(optionsPage, edit, parameter);
        if (mode == SplitMode::Bookmarks) {
            auto* levels = control<QComboBox>(optionsPage, 1062);
            QVERIFY(levels);
            // The level is looked up by the item's data, not its position. An unknown level makes
            // findData return -1, which leaves nothing selected and fails the check that follows.
            levels->setCurrentIndex(levels->findData(parameter.toInt()));
            QVERIFY(levels->currentIndex() >= 0);
        }
        click(optionsPage, CTamberPDFSplitOptionsDlg::NextId);
        auto* runPage = optionsPage->ownedPage(CTamberFinalPDFSplitDlg::TemplateId);
        QVERIFY2(runPage, qPrintable(messages.texts().join(u'|')));
        type(runPage, CTamberFinalPDFSplitDlg::FolderEditId, outputFolder);
        click(runPage, CTamberFinalPDFSplitDlg::NoPasswordId);
        if (stopAfter < 0) {
            // Registered before the click, because the dialog opens while the click is still being
            // handled and something must close it for the click to return.
            WhenModalShown([](QWidget*) {}, QDialog::Accepted); // the list of outputs
            click(runPage, CTamberFinalPDFSplitDlg::SplitId);
            // A run that goes to its end is expected to show no message; if one appears, its text
            // becomes the failure message.
            QVERIFY2(messages.texts().isEmpty(), qPrintable(messages.texts().join(u'|')));
        } else {
            // Counts finished engine jobs. With one page per output, as in the stopped test, a job
            // stands for one written file.
            int written = 0;
            // Each job is really carried out by PageEngineRunner before it is counted, so the
            // output that triggers the stop has been produced by then. The comparison is with ==
            // so that Stop is pressed once, even if further jobs are run before the stop takes
            // effect.
            engine.play = [&](const PageJob& job) {
                const EngineReport report = PageEngineRunner().run(job);
                if (++written == stopAfter) // pressed while the run goes on, as a user would
                    OnApplicationThread(
                        [runPage] { click(runPage, CTamberFinalPDFSplitDlg::StopId); });
                return report;
            };
            // Stop asks for confirmation while the Split click is still running, so the Yes has to
            // be queued beforehand.
            messages.answer(MessageResult::Yes);
            // A stopped run lists what it wrote, as the shell does.
            bool listed = false;
            // Records whether the window shown was the list of outputs and accepts it. Without the
            // flag, a stopped run that ended with no list would go unnoticed.
            const ModalWatch watch(
                [&listed](QWidget* window) {
                    listed = qobject_cast<CTamberPDFOutputSplitFilesDlg*>(window) != nullptr;
                },
                QDialog::Accepted);
            click(runPage, CTamberFinalPDFSplitDlg::SplitId);
            QVERIFY(listed);
            // Exactly one message may appear, the question about stopping; an error on the way
            // would make the list longer.
            QCOMPARE(messages.texts(),
                     QStringList{QStringLiteral("Do you want to stop the PDF Splitting process?")});
        }
        CleanWorkFolder();
    }

    // Walks the merge path of the wizard from its start page: fill builds
    // the list, output sets the output page; then Merge is pressed. The
    // messages shown, or the page that could not be reached.
    QStringList mergeInTheWizard(
        const std::function<void(ListPage*, ScriptedPickers&, ScriptedPasswordPrompt&)>& fill,
        const std::function<void(OutputPage*)>& output)
    {
        ScriptedMessages messages;
        ScriptedPickers pickers;
        ScriptedPasswordPrompt prompt;
        ShellRecorder shell;
        CVelumarcProjDlg start;
        start.show();
        click(&start, CVelumarcProjDlg::MergeId);
        // Next follows the choice made on the start page. The split walk presses Next without
        // choosing, so merging has to be selected here first.
        click(&start, CVelumarcProjDlg::NextId);
        auto* list = static_cast<ListPage*>(start.ownedPage(ListPage::TemplateId));
        // This method returns a value, so QVERIFY is not available. The marker text is returned
        // instead and cannot match the completion message the callers expect, which makes their
        // comparison fail and name the page.
        if (!list)
            return {QStringLiteral("(no merge list page)")};
        fill(list, pickers, prompt);
        click(list, ListPage::NextId);
        auto* page = static_cast<OutputPage*>(list->ownedPage(OutputPage::TemplateId));
        if (!page)
            return messages.texts() << QStringLiteral("(no merge output page)");
        output(page);
        click(page, OutputPage::MergeId);
        return messages.texts();
    }

private slots:
    void initTestCase()
    {
        // Comes before the fixtures, which are written in this same method. Qt Test runs it once,
        // ahead of the other slots, so the paths set here are ready for them.
        PreparePdfLibrary();
        QVERIFY(m_dir.isValid());
        // The inputs number their pages from 1, 101, 201 and 301, so a number read from a merged
        // file tells both its source and its page. The padding gives these pages some bulk for the
        // split by size.
        m_plain = fixture(QStringLiteral("plain.pdf"), 10, 1, 3000);
        m_four = fixture(QStringLiteral("four.pdf"), 4, 201, 0);
        PdfFixtureOptions lockedPages;
        lockedPages.firstPageNumber = 101;
        lockedPages.title = QStringLiteral("Locked");
        m_locked = WriteProtectedFixture(m_dir.path(), FixtureProtection::Aes128,
                                         QStringLiteral("secret"), 4, lockedPages);
        PdfFixtureOptions damagedPages;
        damagedPages.pages = 5;
        damagedPages.firstPageNumber = 301;
        m_damaged = WriteDamagedPdf(PdfDamage::MissingXref, m_dir.path(), damagedPages);
        MakeFile(m_dir.filePath("passwords.txt"), "secret\n");
        PdfFixtureOptions manual;
        manual.pages = 12;
        manual.title = QStringLiteral("Manual");
        // Top-level entries point to pages 3, 6 and 11 and the nested ones to 4, 7 and 9, through
        // different kinds of target. Pages 1 and 2 lie ahead of the first bookmark, and one title
        // holds characters that a file name cannot carry everywhere.
        manual.bookmarks = {{QStringLiteral("Introduction"),
                             3,
                             FixtureTarget::Explicit,
                             true,
                             {{QStringLiteral("Terms"), 4, FixtureTarget::TreeName}}},
                            {QStringLiteral("Utilities: cp/mv"),
                             6,
                             FixtureTarget::GoTo,
                             true,
                             {{QStringLiteral("cp"), 7, FixtureTarget::GoToNamed},
                              {QStringLiteral("mv"), 9, FixtureTarget::CatalogName}}},
                            {QStringLiteral("\u7d22\u5f15"), 11}};
        m_manual = m_dir.filePath(QStringLiteral("manual.pdf"));
        WriteFixturePdf(m_manual, manual);
        QVERIFY(QFileInfo::exists(m_manual));
        // Takes the same options as the plain manual, so both files have the same outline and
        // differ in their protection.
        m_lockedManual = WriteProtectedFixture(m_dir.path(), FixtureProtection::Aes256,
                                               QStringLiteral("secret"), 12, manual);
    }

    void split_data()
    {
        // Values must be streamed in the order and with the types of these columns; Qt Test turns
        // the string literals into QString.
        QTest::addColumn<QString>("source");
        QTest::addColumn<SplitMode>("mode");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QString>("option");
        QTest::newRow("pages") << "plain" << SplitMode::PageCount << "3"
                               << "--pages";
        QTest::newRow("size") << "plain" << SplitMode::FileSize << "12"
                              << "--size";
        // Mixes a rising range, a comma list and a falling range, and ends in a semicolon.
        QTest::newRow("ranges") << "plain" << SplitMode::PageRange << "1-3;5,7;9-8;"
                                << "--ranges";
        // The empty parameter makes split() pass the option alone.
        QTest::newRow("even") << "plain" << SplitMode::EvenPages << ""
                              << "--even";
        QTest::newRow("odd") << "plain" << SplitMode::OddPages << ""
                             << "--odd";
        QTest::newRow("damaged, pages") << "damaged" << SplitMode::PageCount << "2"
                                        << "--pages";
        QTest::newRow("protected, ranges") << "locked" << SplitMode::PageRange << "4-1;2;"
                                           << "--ranges";
        QTest::newRow("bookmarks, top level") << "manual" << SplitMode::Bookmarks << "1"
                                              << "--bookmarks";
        QTest::newRow("bookmarks, level 2") << "manual" << SplitMode::Bookmarks << "2"
                                            << "--bookmarks";
        QTest::newRow("protected, bookmarks") << "locked manual" << SplitMode::Bookmarks << "2"
                                              << "--bookmarks";
    }

    void split()
    {
        QFETCH(QString, source);
        QFETCH(SplitMode, mode);
        QFETCH(QString, parameter);
        QFETCH(QString, option);
        // The last branch takes whatever name is left, which in the table is "locked"; a new
        // source needs its own branch.
        const QString path = source == QLatin1String("plain")           ? m_plain
                             : source == QLatin1String("damaged")       ? m_damaged
                             : source == QLatin1String("manual")        ? m_manual
                             : source == QLatin1String("locked manual") ? m_lockedManual
                                                                        : m_locked;
        // Gives each row its own pair of folders: "protected, ranges" becomes
        // "wizard-split-protected,_ranges" and "shell-split-protected,_ranges".
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_');
        const QString byWizard = folder("wizard-split-" + tag);
        const QString byShell = folder("shell-split-" + tag);

        splitInTheWizard(path, mode, parameter, byWizard, QStringLiteral("secret"));
        // A failed QVERIFY in the helper returns only from the helper, so the failure has to be
        // looked up here before going on.
        if (QTest::currentTestFailed())
            return;

        // The password file is passed for unprotected sources too, just as the wizard's prompt is
        // given its answer for all rows.
        QStringList arguments{
            "split", path, "-o", byShell, "--input-password-file", m_dir.filePath("passwords.txt")};
        // "--pages" is followed by "3", while "--even" stands alone; an empty string would still
        // count as an argument of its own.
        arguments << (parameter.isEmpty() ? QStringList{option} : QStringList{option, parameter});
        const CliRun run = RunCli(arguments);
        QVERIFY2(run.exitCode == 0, qPrintable(run.describe()));

        const std::map<QString, QByteArray> wizard = filesOf(byWizard);
        // Two empty folders would compare equal, so the wizard must have written something.
        QVERIFY(!wizard.empty());
        QCOMPARE(filesOf(byShell), wizard);
        // Parts are numbered from 0, with the pages ahead of the first bookmark as part 0. At
        // level 1 Introduction is 1 and Utilities is 2; at level 2 Introduction, Terms, Utilities
        // and cp are 1 to 4. In the file name "Utilities: cp/mv" loses its colon and has an
        // underscore for the slash.
        if (mode == SplitMode::Bookmarks) // named after their bookmarks
            QVERIFY(
                wizard.count(parameter == "1" ? "Split.2 Utilities cp_mv.pdf" : "Split.4 cp.pdf"));
    }

    // A split stopped part way keeps the same outputs: the shell is stopped
    // first, wherever Ctrl+C finds it, and the wizard is stopped after as
    // many outputs.
    void stoppedSplit()
    {
        PdfFixtureOptions options;
        // One output per page gives 400 files, enough for the signal to arrive while the program
        // is still writing.
        options.pages = 400;
        const QString source = m_dir.filePath(QStringLiteral("long.pdf"));
        WriteFixturePdf(source, options);
        QVERIFY(QFileInfo::exists(source));
        const QString byWizard = folder("wizard-stopped");
        const QString byShell = folder("shell-stopped");

        QProcess process;
        // Started directly instead of through RunCli, because the process must be signalled while
        // it runs.
        process.start(CliProgram(), {"split", source, "--pages", "1", "-o", byShell});
        QVERIFY(process.waitForStarted());
        QDeadlineTimer deadline(60000);
        // Waits for at least 20 files so that the stop falls in the middle of the work. If the
        // minute runs out first, the later check on the count fails.
        while (EntriesOf(byShell).size() < 20 && !deadline.hasExpired())
            QTest::qWait(5);
        // SIGINT is what a terminal sends on Ctrl+C, and 130 is the usual exit code for it: 128
        // plus the signal's number 2.
        QCOMPARE(::kill(pid_t(process.processId()), SIGINT), 0);
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 130);
        // Counted after the process has ended, since it can write more files between the last look
        // at the folder and the signal.
        const int written = int(filesOf(byShell).size());
        QVERIFY2(written >= 20 && written < 400, qPrintable(QString::number(written)));

        // The shell's count becomes the wizard's stopping point: if the shell left 23 files, Stop
        // is pressed once the 23rd job is done. The order of the two runs therefore cannot be
        // swapped.
        splitInTheWizard(source, SplitMode::PageCount, QStringLiteral("1"), byWizard, {}, written);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(filesOf(byWizard), filesOf(byShell));
    }

    // A folder search adds the same files in the same order.
    void mergeOfAFolder()
    {
        const QString searched = folder("searched");
        QVERIFY(QDir().mkpath(searched + QStringLiteral("/b sub")));
        // The names mix upper and lower case and include a subfolder, and c.pdf is copied first,
        // so neither a case-sensitive sort nor the order of copying gives the expected result.
        QVERIFY(QFile::copy(m_four, searched + QStringLiteral("/c.pdf")));
        QVERIFY(QFile::copy(m_plain, searched + QStringLiteral("/A.PDF")));
        QVERIFY(QFile::copy(m_damaged, searched + QStringLiteral("/b sub/d.pdf")));
        MakeFile(searched + QStringLiteral("/notes.txt"), "not a PDF");
        const QString byWizard = folder("wizard-folder");
        const QString byShell = folder("shell-folder");
        const QStringList shown = mergeInTheWizard(
            [&](ListPage* list, ScriptedPickers& pickers, ScriptedPasswordPrompt&) {
                pickers.answers << QStringList{searched};
                click(list, ListPage::AddFolderId);
                // Three files: the one in the subfolder counts and notes.txt does not.
                QCOMPARE(list->list().size(), 3);
            },
            [&](OutputPage* output) {
                control<QLineEdit>(output, OutputPage::FolderId)->setText(byWizard);
                // The shell writes no description unless told to.
                click(output, OutputPage::DescriptionId);
                // A click toggles the box, so this makes sure it ended up off and not on.
                QVERIFY(!control<QCheckBox>(output, OutputPage::DescriptionId)->isChecked());
            });
        QCOMPARE(shown, QStringList{MergeTexts::Completed(byWizard + "/Merge.pdf")});
        CleanWorkFolder();

        const CliRun run = RunCli({"merge", "-o", byShell + "/Merge.pdf", "--folder", searched});
        QVERIFY2(run.exitCode == 0, qPrintable(run.describe()));
        const std::map<QString, QByteArray> wizard = filesOf(byWizard);
        QCOMPARE(wizard.size(), std::size_t(1));
        QCOMPARE(filesOf(byShell), wizard);
        // The order is A.PDF, then d.pdf in "b sub", then c.pdf, which gives pages 1 to 10, 301 to
        // 305 and 201 to 204.
        QCOMPARE(ReadPageNumbers(byShell + "/Merge.pdf"),
                 (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 301, 302, 303, 304, 305, 201, 202,
                                   203, 204}));
    }

    // Split outputs merged back from their folder: Add Folder and --folder
    // both take Split.0.pdf ... Split.11.pdf in their numbers' order.
    void mergeOfSplitOutputsInNumberOrder()
    {
        // Twelve parts take the numbers past 9, where sorting as plain text would put Split.10.pdf
        // ahead of Split.2.pdf.
        const QString twelve = fixture(QStringLiteral("twelve.pdf"), 12, 1, 0);
        const QString parts = folder("split-parts");
        const CliRun split = RunCli({"split", twelve, "--pages", "1", "-o", parts});
        QVERIFY2(split.exitCode == 0, qPrintable(split.describe()));
        QStringList expected;
        for (int i = 0; i < 12; ++i)
            expected << parts + QStringLiteral("/Split.%1.pdf").arg(i);
        {
            // The block ends the wizard's pages before the work folder is cleaned. Only the order
            // of the list matters here, so Merge is never pressed.
            ScriptedMessages messages;
            ScriptedPickers pickers;
            CVelumarcProjDlg start;
            start.show();
            click(&start, CVelumarcProjDlg::MergeId);
            click(&start, CVelumarcProjDlg::NextId);
            auto* list = static_cast<ListPage*>(start.ownedPage(ListPage::TemplateId));
            QVERIFY(list);
            pickers.answers << QStringList{parts};
            click(list, ListPage::AddFolderId);
            QStringList listed;
            // Paths are cleaned so that a difference in separators alone does not fail the
            // comparison.
            for (const MergeItem& item : list->list().items())
                listed << QDir::cleanPath(item.path);
            QCOMPARE(listed, expected);
        }
        CleanWorkFolder();
        // The merged file goes to a folder of its own, outside the one being searched.
        const QString merged = folder("merged-back") + QStringLiteral("/Back.pdf");
        const CliRun merge = RunCli({"merge", "-o", merged, "--folder", parts});
        QVERIFY2(merge.exitCode == 0, qPrintable(merge.describe()));
        // Pages 1 to 12 in order prove that the parts were joined by number.
        std::vector<int> pages(12);
        std::iota(pages.begin(), pages.end(), 1);
        QCOMPARE(ReadPageNumbers(merged), pages);
    }

    // Every kind of input and page choice, from the merge list to the output.
    void merge()
    {
        const QString byWizard = folder("wizard-merge");
        const QString byShell = folder("shell-merge");
        const QStringList shown = mergeInTheWizard(
            [&](ListPage* list, ScriptedPickers& pickers, ScriptedPasswordPrompt& prompt) {
                prompt.answer(QStringLiteral("secret"));
                // This order fixes the list rows 0 to 3 that the page choices below refer to, and
                // the shell's arguments follow it too.
                pickers.answers << QStringList{m_plain, m_locked, m_damaged, m_four};
                click(list, ListPage::SelectFilesId);
                QCOMPARE(list->list().size(), 4);
                SetMergePages(list, 0, [](QWidget* d) { click(d, Settings::EvenPagesId); });
                SetMergePages(list, 1, [](QWidget* d) {
                    click(d, Settings::PageRangeId);
                    // Combo box indexes start at 0, so 3 and 1 mean from page 4 to page 2, a
                    // falling range. The second range, 0 and 0, is page 1 alone.
                    control<QComboBox>(d, Settings::FromId)->setCurrentIndex(3);
                    control<QComboBox>(d, Settings::ToId)->setCurrentIndex(1);
                    click(d, Settings::AddRangeId);
                    control<QComboBox>(d, Settings::FromId)->setCurrentIndex(0);
                    control<QComboBox>(d, Settings::ToId)->setCurrentIndex(0);
                    click(d, Settings::AddRangeId);
                });
                SetMergePages(list, 2, [](QWidget* d) { click(d, Settings::OddPagesId); });
                SetMergePages(list, 3, [](QWidget* d) {
                    click(d, Settings::PdfFilePagesId);
                    // Everything is unticked first, so that just the two pages ticked next remain.
                    click(d, Settings::DeselectAllId);
                    SetPageTicked(d, 2, true);
                    SetPageTicked(d, 3, true);
                });
                // Checks what the dialogs stored before anything is merged, so a wrong choice
                // fails here and not as a difference in bytes.
                QCOMPARE(list->list().at(1).pageSelection,
                         PageSelection::rangeList({{4, 2}, {1, 1}}));
                QCOMPARE(list->list().at(3).pageSelection, PageSelection::pageList({2, 3}));
            },
            [&](OutputPage* output) {
                control<QLineEdit>(output, OutputPage::FolderId)->setText(byWizard);
                control<QLineEdit>(output, OutputPage::NameId)->setText(QStringLiteral("All.pdf"));
                // The shell's --keywords alone: the wizard's prefilled fields emptied.
                for (int id : {OutputPage::TitleId, OutputPage::AuthorId, OutputPage::SubjectId})
                    control<QLineEdit>(output, id)->clear();
                control<QLineEdit>(output, OutputPage::KeywordsId)->setText(QStringLiteral("k"));
            });
        QCOMPARE(shown, QStringList{MergeTexts::Completed(byWizard + "/All.pdf")});
        CleanWorkFolder();

        // The choice follows the path after a colon: ":4-2;1-1;" matches the two ranges added in
        // the dialog and ":2,3," the two ticked pages.
        const CliRun run =
            RunCli({"merge", "-o", byShell + "/All.pdf", "--keywords", "k", m_plain + ":even",
                    m_locked + ":4-2;1-1;", m_damaged + ":odd", m_four + ":2,3,",
                    "--input-password-file", m_dir.filePath("passwords.txt")});
        QVERIFY2(run.exitCode == 0, qPrintable(run.describe()));
        const std::map<QString, QByteArray> wizard = filesOf(byWizard);
        QCOMPARE(wizard.size(), std::size_t(1));
        QCOMPARE(filesOf(byShell), wizard);
        // Even pages of the first file, then 104, 103, 102 from range 4-2 and 101 from 1-1, then
        // the odd pages of the damaged file, then pages 2 and 3 of the last.
        QCOMPARE(ReadPageNumbers(byShell + "/All.pdf"),
                 (std::vector<int>{2, 4, 6, 8, 10, 104, 103, 102, 101, 301, 303, 305, 202, 203}));
    }

    // A blank page after each file of an odd page count, with a bookmark for
    // each file: ticked in the wizard, --blank-after-odd --bookmarks in the shell.
    void mergeWithBlankPagesAfterOddFiles()
    {
        const QString byWizard = folder("wizard-blank");
        const QString byShell = folder("shell-blank");
        const QStringList shown = mergeInTheWizard(
            [&](ListPage* list, ScriptedPickers& pickers, ScriptedPasswordPrompt& prompt) {
                prompt.answer(QStringLiteral("secret"));
                pickers.answers << QStringList{m_locked, m_plain, m_four, m_damaged};
                click(list, ListPage::SelectFilesId);
                QCOMPARE(list->list().size(), 4);
                // Takes three pages from a file of four, so that the count of chosen pages is odd
                // while the file's own count is even.
                SetMergePages(list, 0, [](QWidget* d) {
                    click(d, Settings::PageRangeId);
                    control<QComboBox>(d, Settings::FromId)->setCurrentIndex(3);
                    control<QComboBox>(d, Settings::ToId)->setCurrentIndex(1);
                    click(d, Settings::AddRangeId);
                });
                // Five odd pages out of ten, again an odd choice from an even file.
                SetMergePages(list, 1, [](QWidget* d) { click(d, Settings::OddPagesId); });
                QCOMPARE(list->list().at(0).pageSelection, PageSelection::rangeList({{4, 2}}));
            },
            [&](OutputPage* output) {
                control<QLineEdit>(output, OutputPage::FolderId)->setText(byWizard);
                // The shell writes no description unless told to.
                click(output, OutputPage::DescriptionId);
                click(output, OutputPage::BookmarkEachFileId);
                click(output, OutputPage::BlankAfterOddId);
            });
        QCOMPARE(shown, QStringList{MergeTexts::Completed(byWizard + "/Merge.pdf")});
        CleanWorkFolder();

        const CliRun run =
            RunCli({"merge", "-o", byShell + "/Merge.pdf", "--blank-after-odd", "--bookmarks",
                    m_locked + ":4-2;", m_plain + ":odd", m_four, m_damaged,
                    "--input-password-file", m_dir.filePath("passwords.txt")});
        QVERIFY2(run.exitCode == 0, qPrintable(run.describe()));
        const std::map<QString, QByteArray> wizard = filesOf(byWizard);
        QCOMPARE(wizard.size(), std::size_t(1));
        QCOMPARE(filesOf(byShell), wizard);
        // A 0 marks a blank page. What decides is the number of pages taken, not the size of the
        // file: 3 and 5 chosen pages get a blank, the 4 pages of the third file do not, and the 5
        // of the last do, even at the very end.
        QCOMPARE(ReadPageNumbers(byShell + "/Merge.pdf"),
                 (std::vector<int>{104, 103, 102, 0,   1,   3,   5,   7,   9,   0,
                                   201, 202, 203, 204, 301, 302, 303, 304, 305, 0}));
        const QStringList bookmarks = ReadBookmarkLines(byShell + "/Merge.pdf");
        // One bookmark per file, with targets that count the blanks: 3 pages and a blank put the
        // second file at page 5, 5 more and a blank put the third at 11, and its 4 pages put the
        // last at 15.
        QCOMPARE(bookmarks.size(), 4);
        QVERIFY2(bookmarks[1].endsWith(QStringLiteral(" -> 5")), qPrintable(bookmarks[1]));
        QVERIFY2(bookmarks[2].endsWith(QStringLiteral(" -> 11")), qPrintable(bookmarks[2]));
        QVERIFY2(bookmarks[3].endsWith(QStringLiteral(" -> 15")), qPrintable(bookmarks[3]));
    }
};

// Supplies main() with the application object the widgets need. The class is declared in this
// source file, so its moc output has to be included after it.
QTEST_MAIN(TestCliParity)
#include "test_cliparity.moc"
