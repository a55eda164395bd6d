/*
 * Drives the output page of a PDF merge through its widgets and checks the messages shown, the
 * jobs given to the engine runner and the PDF that comes out. A test opens the page over a hidden
 * start page, queues the answers it wants given, clicks, and reads the results straight after the
 * click on Merge returns. To act in the middle of a run, a test sets runner->play, which receives
 * a job and usually passes it on to PageEngineRunner. The tests share one temporary folder and its
 * fixture files, so what a test adds there must be gone before the next one starts.
 */
#include "app/startpage.h"
#include "common/threadhop.h"
#include "common/workfolder.h"
#include "engine/enginebridge.h"
#include "engine/enginerunner.h"
#include "engine/runcontext.h"
#include "inspect/pdflibrary.h"
#include "kit/busyanimation.h"
#include "kit/messagequeue.h"
#include "merge/mergerunner.h"
#include "merge/outputpage.h"
#include "mergemessages.h"
#include "pdffixtures.h"
#include "scriptedrun.h"
#include "testfiles.h"
#include "testsupport.h"
#include "widgetdriver.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>

#include <unistd.h>

using Page = CTamberPDFMergePDFOutputPathDlg;

namespace
{

// Describes a file as having the two pages the main fixtures are written with. The file itself is
// not opened here, so a test that needs another page count sets pageCount on the returned item.
MergeItem itemOf(const QString& path, const PasswordState& password = PasswordState::none(),
                 const PageSelection& selection = PageSelection::all())
{
    return {path, 1, 2, password, selection};
}

// A folder in which nothing can be renamed: read-only for a normal user, a
// read-only file system for root. Empty when neither can be had here.
class LockedFolder
{
public:
    // Tries a mount first and falls back to permission bits. The file inside has to be made before
    // the folder is locked, since nothing can be created in it afterwards.
    explicit LockedFolder(const QString& path, const QString& fileName) : m_path(path)
    {
        QDir().mkpath(path);
        // Any result but 0 leads to the fallback, including the negative one QProcess::execute
        // gives when the program cannot be started.
        if (QProcess::execute(QStringLiteral("mount"),
                              {"-t", "tmpfs", "-o", "size=64k", "tmpfs", path}) == 0) {
            m_mounted = true;
            // Made after the mount, because a mount hides what the folder held before, and ahead
            // of the remount, which ends all writing.
            MakeFile(path + QLatin1Char('/') + fileName, "old");
            QProcess::execute(QStringLiteral("mount"), {"-o", "remount,ro", path});
        } else {
            MakeFile(path + QLatin1Char('/') + fileName, "old");
            // Read and execute rights keep the folder's files reachable. Without the write right,
            // a normal user can neither create, rename nor remove an entry in it.
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
        }
        QFile probe(path + QStringLiteral("/probe"));
        // The lock is tried out rather than assumed: root is not bound by permission bits, so for
        // root without a mount the probe opens and locked() is false. A failed remount shows up
        // here too.
        m_locked = !probe.open(QIODevice::WriteOnly);
        // Takes away the probe where it could be created; in a locked folder there is none to
        // remove.
        probe.remove();
    }
    ~LockedFolder()
    {
        // Unmounting comes before the permissions are given back, because until then the path
        // stands for the read-only file system and not for the folder beneath it.
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_path});
        // With the write right back, the temporary folder around this one can be deleted with all
        // its content.
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    bool locked() const { return m_locked; }

private:
    QString m_path;
    bool m_mounted = false;
    bool m_locked = false;
};

} // namespace

// Qt Test runs initTestCase() once, and init() and cleanup() around each test function, or around
// each row where a function has data. The private members above the slots are therefore rebuilt
// for each run, except the folder and the fixture paths.
class TestOutputPage : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Written once and read by all later tests, so no test may change these files. Their pages are
    // numbered 1 and 2, 11 and 12, 21 and 22, so the numbers read from an output tell which page
    // of which file stands where.
    QString first, second, locked;
    // This pointer and the two below are owned here: init() creates the objects and cleanup()
    // deletes them.
    ScriptedMessages* messages = nullptr;
    ScriptedPickers* pickers = nullptr;
    // Keeps the jobs it was given in jobs, in order. A function set as play decides how a job is
    // run.
    RecordingEngineRunner* runner = nullptr;
    // Refers to the runner above without owning it, so it has to be reset before that runner is
    // deleted.
    std::unique_ptr<Installed<EngineRunner>> installedRunner;
    // Handed to the page as a plain pointer, so it must outlive the page.
    std::unique_ptr<CVelumarcProjDlg> start;
    std::unique_ptr<Page> page;

    // The returned pointer is borrowed: the page belongs to the member and ends in cleanup(), or
    // when a test resets it. The start page is hidden so that a later start->isVisible() proves
    // the page brought it back.
    Page* open(std::vector<MergeItem> items)
    {
        page = std::make_unique<Page>(start.get(), std::move(items));
        start->hide();
        page->show();
        return page.get();
    }

    // Leaves the output name at its default, so a merge started from here writes to output()
    // unless the test types another name.
    Page* openReady(std::vector<MergeItem> items)
    {
        Page* p = open(std::move(items));
        type(p, Page::FolderId, dir.path());
        return p;
    }

    // Matches the default name on the page and the test folder, which is also the path cleanup()
    // removes.
    QString output() const { return dir.filePath(QStringLiteral("Merge.pdf")); }

    // Presses Stop once more through the event loop, as the user may while a
    // question is open, and waits until the press has been handled.
    static void pressStopAgain(Page* p, bool& pressed)
    {
        // The timer fires only when events are processed again, which happens in the wait below.
        // The click thus arrives while the caller's question is still open. With p as context,
        // nothing fires once the page is gone.
        QTimer::singleShot(0, p, [p, &pressed] {
            click(p, Page::StopId);
            pressed = true;
        });
        // A failing QVERIFY leaves only this helper and not the test, so callers check the flag
        // once more themselves.
        QVERIFY(QTest::qWaitFor([&pressed] { return pressed; }, 5000));
    }

    const QList<PageJob>& jobs() const { return runner->jobs; }

private slots:
    void initTestCase()
    {
        PreparePdfLibrary();
        QVERIFY(dir.isValid());
        first = dir.filePath(QStringLiteral("first.pdf"));
        second = dir.filePath(QStringLiteral("second.pdf"));
        PdfFixtureOptions options;
        options.pages = 2;
        WriteFixturePdf(first, options);
        // Only the first page number changes between the fixtures; the two pages set above hold
        // for all three.
        options.firstPageNumber = 11;
        WriteFixturePdf(second, options);
        options.firstPageNumber = 21;
        // Opens with "pw", the password the tests pass in PasswordState::user().
        locked = WriteProtectedFixture(dir.path(), FixtureProtection::Aes256, "pw", 2, options);
        QVERIFY(QFileInfo::exists(first) && QFileInfo::exists(second) && QFileInfo::exists(locked));
    }

    // Fresh objects for each run keep queued answers, shown messages and recorded jobs from
    // reaching the next test.
    void init()
    {
        messages = new ScriptedMessages;
        pickers = new ScriptedPickers;
        runner = new RecordingEngineRunner;
        installedRunner = std::make_unique<Installed<EngineRunner>>(runner);
        start = std::make_unique<CVelumarcProjDlg>();
    }

    // Undoes init() in reverse: the page goes before the start page it points to, and the
    // installation before the runner it refers to. Qt Test calls this after a failed test too, so
    // the output is removed even when a check returned early.
    void cleanup()
    {
        page.reset();
        start.reset();
        installedRunner.reset();
        delete runner;
        delete pickers;
        delete messages;
        // Removes a file only. A test that makes a folder of this name has to delete it itself.
        QFile::remove(output());
    }

    void opensReadyForTheUsualMerge()
    {
        const QString marker = WorkFolder() + QStringLiteral("left.pdf");
        // Put there ahead of the page, to show that opening the page clears such leftovers out of
        // the work folder.
        MakeFile(marker, "x");
        Page* p = open({itemOf(first), itemOf(second)});
        QVERIFY(!QFileInfo::exists(marker));
        QCOMPARE(p->objectName(), QStringLiteral("221"));
        QCOMPARE(control<QLabel>(p, Page::FileCountId)->text(), QStringLiteral("2"));
        QCOMPARE(control<QLineEdit>(p, Page::NameId)->text(), QStringLiteral("Merge.pdf"));
        // The merged file goes beside the first file until the user says otherwise.
        QCOMPARE(control<QLineEdit>(p, Page::FolderId)->text(), QFileInfo(first).absolutePath());
        QVERIFY(!control<QCheckBox>(p, Page::ProtectId)->isChecked());
        QVERIFY(control<QCheckBox>(p, Page::MaskId)->isChecked());
        // Masking is ticked from the start, yet both fields stay disabled until the user asks for
        // a password.
        QVERIFY(!control(p, Page::PasswordId)->isEnabled());
        QVERIFY(!control(p, Page::MaskId)->isEnabled());
        QCOMPARE(control<QLineEdit>(p, Page::PasswordId)->echoMode(), QLineEdit::Password);
        QVERIFY(control<QCheckBox>(p, Page::DescriptionId)->isChecked());
        QCOMPARE(control<QLineEdit>(p, Page::TitleId)->text(),
                 QStringLiteral("Merge PDF Documents"));
        QCOMPARE(control<QLineEdit>(p, Page::AuthorId)->text(), QStringLiteral("Tamberlane"));
        QCOMPARE(control<QLineEdit>(p, Page::SubjectId)->text(), QStringLiteral("Velumarc"));
        QVERIFY(control<QLineEdit>(p, Page::KeywordsId)->text().isEmpty());
        auto* bookmarkEachFile = control<QCheckBox>(p, Page::BookmarkEachFileId);
        QVERIFY(bookmarkEachFile && !bookmarkEachFile->isChecked());
        QCOMPARE(ShownText(bookmarkEachFile), QStringLiteral("Add a bookmark for each file"));
        auto* blankAfterOdd = control<QCheckBox>(p, Page::BlankAfterOddId);
        QVERIFY(blankAfterOdd && !blankAfterOdd->isChecked());
        QCOMPARE(blankAfterOdd->objectName(), QStringLiteral("1111"));
        // An ampersand in a caption marks the letter that Alt presses. It is taken out here to
        // compare the words; the shortcut check below covers the letter.
        QCOMPARE(QString(blankAfterOdd->text()).remove(u'&'),
                 QStringLiteral("Add a blank page after each file with an odd number of pages"));
        QCOMPARE(blankAfterOdd->shortcut(), QKeySequence(QStringLiteral("Alt+P")));
        QVERIFY(control(p, Page::MergeId)->isVisible());
        QVERIFY(!control(p, Page::StopId)->isVisible());
        QVERIFY(!control(p, Page::StatusId)->isVisible());
        QVERIFY(!control(p, Page::AnimationId)->isVisible());
        QCOMPARE(p->windowTitle(), QStringLiteral("Velumarc"));

        const QList<std::pair<int, QString>> tooltips{
            {Page::BrowseId, "Select directory path to save output PDF file"},
            {Page::HelpId, "Help for Velumarc"},
            {Page::CloseId, "Close the application"},
            {Page::TitleCloseId, "Close the application"},
            {Page::BackId, "Click Back to get on the previous page of the software"},
            {Page::MergeId, "Click Merge to combine PDF documents into single PDF document"},
            {Page::MinimizeId, "Minimize the application"},
            {Page::HomeId, "Click Home to get on the software home page"},
            {Page::StopId, "Click Stop to abort the PDF merging process."}};
        for (const auto& [id, tooltip] : tooltips)
            QCOMPARE(control(p, id)->toolTip(), tooltip);
        const QList<std::pair<int, QString>> captions{
            {Page::DescriptionId, "PDF File Description"},
            {Page::BrowseId, "....."},
            {Page::ProtectId, "User Password (Require a password to open a document)"},
            {Page::MaskId, "Use ' * ' to mask the password strings"},
            {Page::HelpId, "Help"},
            {Page::HomeId, "Home"},
            {Page::BackId, "Back"},
            {Page::MergeId, "Merge"},
            {Page::StopId, "Stop"},
            {Page::CloseId, "Close"}};
        for (const auto& [id, caption] : captions)
            QCOMPARE(ShownText(control<QAbstractButton>(p, id)), caption);
        QCOMPARE(control<QGroupBox>(p, Page::OutputGroupId)->title(),
                 QStringLiteral("Select output directory path to save the output PDF files"));
        QCOMPARE(control<QLabel>(p, Page::StatusId)->text(),
                 QStringLiteral("Please wait for the running process.."));
        // This caption has no id to look it up by, so it is searched for among the texts of all
        // labels.
        QStringList labels;
        for (QLabel* label : p->findChildren<QLabel*>())
            labels << label->text();
        QVERIFY(labels.contains(QStringLiteral("Total number of PDF files to merge:")));
        // Every edit can be found by what it is for.
        const QList<std::pair<int, QString>> edits{{Page::TitleId, "Title:"},
                                                   {Page::AuthorId, "Author:"},
                                                   {Page::SubjectId, "Subject:"},
                                                   {Page::KeywordsId, "Keywords:"},
                                                   {Page::NameId, "Output PDF file name:"},
                                                   {Page::PasswordId, "User Password:"}};
        // A label's buddy is the field it names and moves the focus to. If no label points at the
        // field, labelText stays empty and the comparison fails.
        for (const auto& [id, caption] : edits) {
            QString labelText;
            for (QLabel* label : p->findChildren<QLabel*>())
                if (label->buddy() == control(p, id))
                    labelText = ShownText(label);
            QCOMPARE(labelText, caption);
        }
        // The folder field is not among the labelled edits above, so it needs an accessible name
        // of its own.
        QVERIFY(!control(p, Page::FolderId)->accessibleName().isEmpty());
        // A screen reader hears what each control does, and the page's step.
        QCOMPARE(BadAccessibleNames(p), QStringList());
        // Every button and tick box has a letter of its own that Alt presses.
        QCOMPARE(MnemonicFaults(p).join(u'\n'), QString());
        QCOMPARE(control(p, Page::BrowseId)->accessibleName(),
                 QStringLiteral("Browse for the output folder"));
        QVERIFY(p->accessibleDescription().contains(QStringLiteral("step 2 of 2")));
    }

    // The letters stay apart in every language the program speaks.
    void mnemonicsStayApartInEveryLanguage_data() { AddLanguageRows(); }

    void mnemonicsStayApartInEveryLanguage()
    {
        QFETCH(QString, language);
        // Installed before the page is opened, so that the page makes its captions in that
        // language.
        const InstalledTranslation translation(language);
        QVERIFY(translation.loaded());
        Page* p = open({itemOf(first), itemOf(second)});
        QCOMPARE(MnemonicFaults(p).join(u'\n'), QString());
        // Closes the page while the translation is still installed; that one ends with the
        // function.
        page.reset();
    }

    // With nothing to merge, the count is blank and not "0".
    void noItemsLeaveTheCountEmpty()
    {
        Page* p = open({});
        QVERIFY(control<QLabel>(p, Page::FileCountId)->text().isEmpty());
    }

    void checkBoxesEnableTheirFields()
    {
        Page* p = open({itemOf(first), itemOf(second)});
        click(p, Page::ProtectId);
        QVERIFY(control(p, Page::PasswordId)->isEnabled());
        QVERIFY(control(p, Page::MaskId)->isEnabled());
        click(p, Page::MaskId);
        // Unticking the mask box shows the password in plain characters at once.
        QCOMPARE(control<QLineEdit>(p, Page::PasswordId)->echoMode(), QLineEdit::Normal);
        click(p, Page::DescriptionId);
        for (int id : {Page::TitleId, Page::AuthorId, Page::SubjectId, Page::KeywordsId})
            QVERIFY(!control(p, id)->isEnabled());
        // Disabling the description fields does not clear them, so ticking the box again would
        // find the texts in place.
        QCOMPARE(control<QLineEdit>(p, Page::TitleId)->text(),
                 QStringLiteral("Merge PDF Documents"));
    }

    // Each row has one fault and is otherwise valid, so the message can only come from that fault.
    void refusalsStartNothing_data()
    {
        QTest::addColumn<QString>("folder"); // DIR: the test folder
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password"); // empty: box unticked
        QTest::addColumn<QString>("message");
        QTest::newRow("missing folder") << "DIR/nowhere"
                                        << "Merge.pdf"
                                        << "" << Expect::InvalidFolder;
        QTest::newRow("a file named as folder") << "DIR/first.pdf"
                                                << "Merge.pdf"
                                                << "" << Expect::InvalidFolder;
        QTest::newRow("no name") << "DIR"
                                 << ""
                                 << "" << Expect::NoName;
        // The name ends in a blank and not in ".pdf", and the page refuses it instead of trimming
        // it.
        QTest::newRow("blank after .pdf") << "DIR"
                                          << "Merge.pdf "
                                          << "" << Expect::InvalidName;
        // The letters alone, without a dot and a name before them, do not make a file name.
        QTest::newRow("pdf") << "DIR"
                             << "pdf"
                             << "" << Expect::InvalidName;
        // Blanks alone count as no password at all, so the message is the one for a missing
        // password.
        QTest::newRow("password of blanks") << "DIR"
                                            << "Merge.pdf"
                                            << "   " << Expect::NoPassword;
        QTest::newRow("password with a double quote") << "DIR"
                                                      << "Merge.pdf"
                                                      << "a\"b" << Expect::PasswordWithQuote;
        QTest::newRow("password too long")
            << "DIR"
            << "Merge.pdf" << QString(128, u'p') << Expect::PasswordTooLong;
    }

    void refusalsStartNothing()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, message);
        Page* p = open({itemOf(first), itemOf(second)});
        type(p, Page::FolderId, folder.replace(QStringLiteral("DIR"), dir.path()));
        type(p, Page::NameId, name);
        // The box is clicked first because the password field is disabled until then.
        if (!password.isEmpty()) {
            click(p, Page::ProtectId);
            type(p, Page::PasswordId, password);
        }
        click(p, Page::MergeId);
        // Comparing the whole list also proves that one message is shown and no second one
        // follows.
        QCOMPARE(messages->texts(), QStringList{message});
        QVERIFY(jobs().isEmpty());
        QVERIFY(p->isVisible());
        QVERIFY(!QFileInfo::exists(output()));
    }

    // Folder, name and items are all valid here, which leaves the engine as the only thing to
    // complain about.
    void aMissingEngineIsToldBeforeAnythingRuns()
    {
        MissingEngine noEngine;
        Page* p = openReady({itemOf(first), itemOf(second)});
        click(p, Page::MergeId);
        QCOMPARE(messages->texts(), QStringList{Expect::EngineMissing});
        QVERIFY(jobs().isEmpty());
    }

    void aCompletedMergeTellsWhereAndGoesHome()
    {
        // Of the second file only its page 2 is taken, the one numbered 12, so the output should
        // read 1, 2, 12.
        Page* p = openReady(
            {itemOf(first), itemOf(second, PasswordState::none(), PageSelection::pageList({2}))});
        click(p, Page::ProtectId);
        // The blanks at both ends are not part of the password: the checks below open the output
        // with "open me".
        type(p, Page::PasswordId, QStringLiteral("  open me "));
        type(p, Page::KeywordsId, QStringLiteral("quarterly"));
        click(p, Page::MergeId);

        QCOMPARE(messages->texts(), QStringList{Expect::Completed(output())});
        QCOMPARE(messages->shown().first().kind, MessageKind::Notice);
        // An empty password must not open the output, which shows that the protection was really
        // written.
        QVERIFY(!OpensWithPassword(output(), {}));
        QCOMPARE(ReadPageNumbers(output(), "open me"), (std::vector<int>{1, 2, 12}));
        QCOMPARE(ReadInfoValue(output(), "Title", "open me"),
                 QStringLiteral("Merge PDF Documents"));
        QCOMPARE(ReadInfoValue(output(), "Author", "open me"), QStringLiteral("Tamberlane"));
        QCOMPARE(ReadInfoValue(output(), "Subject", "open me"), QStringLiteral("Velumarc"));
        QCOMPARE(ReadInfoValue(output(), "Keywords", "open me"), QStringLiteral("quarterly"));
        // Back to the start page, idle again, nothing left in the work folder.
        QVERIFY(start->isVisible());
        // The test still owns the page object after its window has closed, so its controls can be
        // read.
        QVERIFY(p->isWindowDestroyed());
        // isVisible() would be false for any control of a closed page. isVisibleTo(p) tells
        // whether the button would show if the page did.
        QVERIFY(control(p, Page::MergeId)->isVisibleTo(p));
        QVERIFY(!start->chain().busy());
        QVERIFY(QDir(WorkFolder()).entryList({"*.pdf", "adv.txt"}, QDir::Files).isEmpty());
    }

    // A password left in the field must not be used once its box is unticked, and the description
    // texts must not be written once theirs is.
    void withoutDescriptionOrPassword()
    {
        Page* p = openReady({itemOf(first), itemOf(second)});
        click(p, Page::ProtectId);
        type(p, Page::PasswordId, QStringLiteral("typed, then unticked"));
        click(p, Page::ProtectId);
        click(p, Page::DescriptionId);
        click(p, Page::MergeId);
        QCOMPARE(messages->texts(), QStringList{Expect::Completed(output())});
        QVERIFY(!IsEncrypted(output()));
        QVERIFY(ReadInfoValue(output(), "Title").isEmpty());
        // The last job is the one that writes the output. Both values must be absent, not merely
        // empty.
        const PageJob& finishing = jobs().last();
        QCOMPARE(finishing.output, output());
        QCOMPARE(finishing.infoFile, std::nullopt);
        QCOMPARE(finishing.userPassword, std::nullopt);
    }

    // While a merge runs, the page says which file it is taking.
    void progressSaysWhichFile()
    {
        // The same file appears twice and counts twice, so the total is 3.
        Page* p = openReady({itemOf(first), itemOf(second), itemOf(first)});
        QStringList counts;
        // Called for each job of the run. The label is read before the job is passed on to the
        // real engine.
        runner->play = [&](const PageJob& job) {
            // Widgets may be used only on the application's thread, so the reading is handed over
            // to it.
            OnApplicationThread([&] {
                // Lets progress updates that are still waiting in the event queue reach the label
                // before it is read.
                QCoreApplication::processEvents();
                auto* count = control<QLabel>(p, Page::FileCountTextId);
                if (count && count->isVisible())
                    counts << count->text();
            });
            return PageEngineRunner().run(job);
        };
        click(p, Page::MergeId);
        // The function refers to local variables of this test, so it is taken out before they go.
        runner->play = {};
        QCOMPARE(messages->texts(), QStringList{Expect::Completed(output())});
        QVERIFY2(!counts.isEmpty(), "no count shown");
        // How many counts are seen depends on how the run is cut into jobs. Only their form is
        // checked here, and below that the last one names the last file.
        for (const QString& text : counts)
            QVERIFY2(QRegularExpression(QStringLiteral("^file [0-3] of 3$")).match(text).hasMatch(),
                     qPrintable(text));
        QCOMPARE(counts.last(), QStringLiteral("file 3 of 3"));
        QVERIFY(!control(p, Page::FileCountTextId)->isVisible());
    }

    void anExistingOutputAnsweredNoStaysAsItWas()
    {
        MakeFile(output(), "old output");
        Page* p = openReady({itemOf(first), itemOf(second)});
        // Queued before the click, because the question opens and is answered while the click is
        // still being handled.
        messages->answer(MessageResult::No);
        click(p, Page::MergeId);
        QCOMPARE(messages->texts(),
                 QStringList{"Merge.pdf file already exist,Do you want to overwrite it?"});
        QCOMPARE(messages->shown().first().kind, MessageKind::Question);
        QVERIFY(jobs().isEmpty());
        QCOMPARE(ReadFileBytes(output()), QByteArray("old output"));
        QVERIFY(p->isVisible());
    }

    void anExistingOutputIsReplacedOnlyByACompleteOne()
    {
        MakeFile(output(), "old output");
        // Taken before the merge, since afterwards the path leads to a different file.
        const FileIdentity asked = FileIdentity::of(output());
        Page* p = openReady({itemOf(first), itemOf(second)});
        messages->answer(MessageResult::Yes);
        click(p, Page::MergeId);
        // Two messages are shown in this test, the question and then the result, so only the last
        // one is compared.
        QCOMPARE(messages->lastText(), Expect::Completed(output()));
        // The file asked about is the one the engine was told it may replace.
        QCOMPARE(jobs().last().replaces, std::optional<FileIdentity>(asked));
        QCOMPARE(ReadPageNumbers(output()), (std::vector<int>{1, 2, 11, 12}));
        // The old file was moved aside, and is gone now that the new one exists.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(".old"),
                 QStringList());
    }

    // Yes replaces the file asked about, not one that takes its place while
    // the merge runs: that one is kept, and the run fails naming it.
    void aFileTakingTheAskedOnesPlaceIsKept()
    {
        MakeFile(output(), "old output");
        Page* p = openReady({itemOf(first), itemOf(second)});
        messages->answer(MessageResult::Yes);
        runner->play = [&](const PageJob& job) {
            // Waits for the job that writes the output. By then the user has answered Yes for the
            // old file, so the swap falls between the answer and the replacement.
            if (job.output == output()) {
                const QString theirs = output() + QStringLiteral(".theirs");
                MakeFile(theirs, "their file");
                // A rename puts a different file under the same name in one step. Writing new text
                // into the old file would leave it the file that was asked about.
                if (::rename(QFile::encodeName(theirs).constData(),
                             QFile::encodeName(output()).constData()) != 0)
                    qFatal("cannot put a file at the output");
            }
            return PageEngineRunner().run(job);
        };
        click(p, Page::MergeId);
        QVERIFY2(messages->lastText().contains(output() + QStringLiteral(" was not replaced")),
                 qPrintable(messages->lastText()));
        QCOMPARE(ReadFileBytes(output()), QByteArray("their file"));
    }

    void mergingIntoOneOfTheInputs()
    {
        // The old output is one of the inputs: the run reads it before it
        // is moved aside and replaced.
        const QString own = dir.filePath(QStringLiteral("own.pdf"));
        // A copy is used because the merge replaces this file, and the shared fixture has to stay
        // as it is.
        QVERIFY(QFile::copy(first, own));
        Page* p = openReady({itemOf(own), itemOf(second)});
        type(p, Page::NameId, QStringLiteral("own.pdf"));
        messages->answer(MessageResult::Yes);
        click(p, Page::MergeId);
        QCOMPARE(messages->texts(),
                 (QStringList{QStringLiteral("own.pdf file already exist,Do you want to "
                                             "overwrite it?"),
                              Expect::Completed(own)}));
        // The first two numbers come from the old content of own.pdf, so it was read in full
        // before the new file took its place.
        QCOMPARE(ReadPageNumbers(own), (std::vector<int>{1, 2, 11, 12}));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(".old"),
                 QStringList());
        // cleanup() knows only the default output name, so this one is removed here.
        QFile::remove(own);
    }

    void aFailedRunLeavesTheOldOutputAsItWas()
    {
        MakeFile(output(), "old output");
        const QString text = dir.filePath(QStringLiteral("text.pdf"));
        MakeFile(text, "no PDF");
        // The bad file comes second, after one that can be read, so the run fails with a good item
        // already given.
        Page* p = openReady({itemOf(first), itemOf(text)});
        messages->answer(MessageResult::Yes);
        click(p, Page::MergeId);
        QCOMPARE(messages->lastText(),
                 QStringLiteral("Merging of PDF files have not done successfully.\n%1 is not a "
                                "PDF file or is damaged")
                     .arg(text));
        // The user agreed to a replacement, but a failed run has nothing to replace the file with,
        // so its content must be unchanged.
        QCOMPARE(ReadFileBytes(output()), QByteArray("old output"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(".old"),
                 QStringList());
        // The page goes back to the start page after a failure as it does after a success.
        QVERIFY(start->isVisible());
        QFile::remove(text);
    }

    // A folder nothing can be written into is refused at the click, before
    // any question or work.
    void aFolderThatCannotBeWrittenIsRefusedAtTheClick()
    {
        const QString folder = dir.filePath(QStringLiteral("locked"));
        // Holds the folder locked until the function ends, and already contains a file with the
        // default output name. The refusal must come before the question about overwriting it.
        LockedFolder lockedFolder(folder, QStringLiteral("Merge.pdf"));
        QVERIFY2(lockedFolder.locked(), "no folder can be locked here: root mounts a read-only "
                                        "file system, others get a folder without write rights");
        Page* p = open({itemOf(first), itemOf(second)});
        type(p, Page::FolderId, folder);
        click(p, Page::MergeId);
        // The two ways of locking give different system errors: a read-only mount for root,
        // missing write rights for others.
        const QString reason = ::geteuid() == 0 ? QStringLiteral("Read-only file system")
                                                : QStringLiteral("Permission denied");
        QCOMPARE(messages->texts(),
                 QStringList{QStringLiteral("PDF files cannot be written into the folder %1 (%2). "
                                            "Please choose another folder.")
                                 .arg(folder, reason)});
        QVERIFY(jobs().isEmpty());
        QCOMPARE(ReadFileBytes(folder + QStringLiteral("/Merge.pdf")), QByteArray("old"));
        QVERIFY(p->isVisible());
    }

    // A folder named like the output is never replaced: that would take it
    // and all it holds out of sight. The user is told so, not asked.
    void aFolderInTheOutputsPlaceIsNeverReplaced()
    {
        QVERIFY(QDir().mkpath(output()));
        MakeFile(output() + QStringLiteral("/inside.pdf"), "kept");
        Page* p = openReady({itemOf(first), itemOf(second)});
        click(p, Page::MergeId);
        QCOMPARE(messages->texts(),
                 QStringList{QStringLiteral(
                     "Merge.pdf is a folder; an output PDF file cannot replace it.")});
        QVERIFY(jobs().isEmpty());
        QCOMPARE(ReadFileBytes(output() + QStringLiteral("/inside.pdf")), QByteArray("kept"));
        // The file removal in cleanup() cannot delete a folder, and one left here would block the
        // output path of later tests.
        QDir(output()).removeRecursively();
    }

    // Files whose page choice takes none of their pages are named at the
    // click; nothing runs.
    void aChoiceThatTakesNoPageIsNamedBeforeTheRun()
    {
        // The fixture has two pages, but the item is made to say one. Its only page is number 1,
        // which is odd, so the even pages are none. The check goes by the item's count, as nothing
        // has been run yet.
        MergeItem onePage = itemOf(first, PasswordState::none(), PageSelection::even());
        onePage.pageCount = 1;
        MergeItem alsoOne = itemOf(second, PasswordState::none(), PageSelection::even());
        alsoOne.pageCount = 1;
        // The item in the middle takes all its pages and must not be named, so the message lists
        // the first and the last in page order of the items.
        Page* p = openReady({onePage, itemOf(second), alsoOne});
        click(p, Page::MergeId);
        QCOMPARE(messages->texts(),
                 QStringList{QStringLiteral("The pages chosen for these PDF files take none of "
                                            "their pages (for example, the even pages of a "
                                            "one-page file). Please change their merge "
                                            "settings:\n%1\n%2")
                                 .arg(first, second)});
        QVERIFY(jobs().isEmpty());
        QVERIFY(!QFileInfo::exists(output()));
        QVERIFY(p->isVisible());
    }

    // The decrypted copy of item 2 is held in the engine while the test acts:
    // every button but Stop refuses, and Stop asks once, however often it is
    // pressed while its question is open.
    void whileBusyOnlyStopActs()
    {
        Page* p =
            openReady({itemOf(first), itemOf(locked, PasswordState::user("pw")), itemOf(second)});
        // Filled in during the run and checked after it, because a failing QVERIFY inside the
        // inner function would leave that function and not the test.
        struct Seen {
            bool stopShown = false, mergeHidden = false, statusShown = false, animating = false;
            // Starts as true and is combined with each field in turn, so a single enabled field
            // makes it false for good.
            bool inputsLocked = true;
            bool pressedAgain = false;
            QStringList messages;
        } seen;
        EngineHold hold(QStringLiteral(FAKE_ENGINE_DIR));
        runner->play = [&](const PageJob& job) {
            // A job whose first input has a password is the one that makes the decrypted copy. The
            // others go straight to the engine.
            if (job.inputs.front().password.isEmpty())
                return PageEngineRunner().run(job);
            return hold.run(job, [&] {
                seen.stopShown = control(p, Page::StopId)->isVisible();
                seen.mergeHidden = !control(p, Page::MergeId)->isVisible();
                seen.statusShown = control(p, Page::StatusId)->isVisible();
                seen.animating = control<BusyAnimation>(p, Page::AnimationId)->isRunning();
                for (int id : {Page::FolderId, Page::NameId, Page::ProtectId, Page::PasswordId,
                               Page::MaskId, Page::DescriptionId, Page::TitleId, Page::AuthorId,
                               Page::SubjectId, Page::KeywordsId, Page::BookmarkEachFileId,
                               Page::BlankAfterOddId})
                    seen.inputsLocked = seen.inputsLocked && !control(p, id)->isEnabled();
                // If Browse did open a picker, it would find this answer and be listed in
                // pickers->asked, which has to stay empty.
                pickers->answers << QStringList{dir.path() + "/elsewhere"};
                // The order here sets the order of messages expected below: Back, Home and Browse
                // ask the user to wait, the two close buttons say to stop the run first.
                for (int id : {Page::BackId, Page::HomeId, Page::BrowseId, Page::CloseId,
                               Page::TitleCloseId})
                    click(p, id);
                messages->answer(MessageResult::No);
                // Runs while the question is open and presses Stop a second time, which must not
                // open another question.
                messages->whileOpen = [&] { pressStopAgain(p, seen.pressedAgain); };
                click(p, Page::StopId);
                // Copied now, since the message about the completed merge is added to the list
                // later.
                seen.messages = messages->texts();
            });
        };
        click(p, Page::MergeId);
        QVERIFY(hold.actedInside);
        QVERIFY(seen.stopShown && seen.mergeHidden && seen.statusShown && seen.animating);
        QVERIFY(seen.inputsLocked);
        QVERIFY(seen.pressedAgain);
        QCOMPARE(seen.messages,
                 (QStringList{Expect::WaitForRun, Expect::WaitForRun, Expect::WaitForRun,
                              Expect::StopToClose, Expect::StopToClose, Expect::StopQuestion}));
        QVERIFY(pickers->asked.isEmpty());
        // Stop answered No: every item was joined.
        QCOMPARE(messages->lastText(), Expect::Completed(output()));
        QCOMPARE(messages->texts().count(Expect::StopQuestion), 1);
        // The pages follow the order of the items: first, then the locked file, then second.
        // Waiting and answering No have cost none of them.
        QCOMPARE(ReadPageNumbers(output()), (std::vector<int>{1, 2, 21, 22, 11, 12}));
        // Idle again: the inputs follow their boxes.
        QVERIFY(control(p, Page::TitleId)->isEnabled());
        QVERIFY(control(p, Page::BookmarkEachFileId)->isEnabled());
        QVERIFY(control(p, Page::BlankAfterOddId)->isEnabled());
        // The password box was never ticked, so its field stays disabled even though the run is
        // over.
        QVERIFY(!control(p, Page::PasswordId)->isEnabled());
        QVERIFY(!control(p, Page::StopId)->isVisibleTo(p));
    }

    // Below the description fields, above the output group; ticked, every
    // file of the join gets a bookmark named after it.
    void theBookmarkBoxNamesEachFileInTheJoin_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::newRow("left off") << false;
        QTest::newRow("ticked") << true;
    }

    void theBookmarkBoxNamesEachFileInTheJoin()
    {
        QFETCH(bool, ticked);
        // The chosen pages number 2, 2 and 1, which places the starts of the files at pages 1, 3
        // and 5.
        Page* p = openReady({itemOf(first), itemOf(locked, PasswordState::user("pw")),
                             itemOf(second, PasswordState::none(), PageSelection::pageList({2}))});
        QWidget* box = control(p, Page::BookmarkEachFileId);
        // Positions are turned into page coordinates, since a widget's own y counts from its
        // parent and the two may have different parents.
        const auto top = [p](QWidget* w) { return w->mapTo(p, QPoint(0, 0)).y(); };
        QVERIFY(top(box) >=
                top(control(p, Page::KeywordsId)) + control(p, Page::KeywordsId)->height());
        QVERIFY(top(box) + box->height() <= top(control(p, Page::OutputGroupId)));
        if (ticked)
            click(p, Page::BookmarkEachFileId);
        click(p, Page::MergeId);

        QCOMPARE(messages->texts(), QStringList{Expect::Completed(output())});
        QCOMPARE(jobs().size(), 2); // the copy of the locked file, the job that writes the output
        QStringList titles;
        // The placeholder stands for a title that was not set and keeps it apart from one that is
        // empty.
        for (const PageJobInput& input : jobs().at(1).inputs)
            titles << input.bookmarkTitle.value_or(QStringLiteral("(none)"));
        // The locked file is joined from a decrypted copy, yet its bookmark must carry the name of
        // the file the user chose.
        const QStringList named{"first", FileBookmarkTitle(locked), "second"};
        const QStringList unnamed{"(none)", "(none)", "(none)"};
        QCOMPARE(titles, ticked ? named : unnamed);
        const QStringList wrapped{"first -> 1", FileBookmarkTitle(locked) + " -> 3", "second -> 5"};
        QCOMPARE(ReadBookmarkLines(output()), ticked ? wrapped : QStringList());
    }

    // Below the bookmark box, above the output group; ticked, a blank page
    // follows each file whose chosen pages are odd in number.
    void theBlankPageBoxPadsOddFiles_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::newRow("left off") << false;
        QTest::newRow("ticked") << true;
    }

    void theBlankPageBoxPadsOddFiles()
    {
        QFETCH(bool, ticked);
        // The files give 1, 2 and 1 pages. The first and last are odd by what is chosen from them,
        // although each holds two pages.
        Page* p = openReady({itemOf(first, PasswordState::none(), PageSelection::pageList({2})),
                             itemOf(locked, PasswordState::user("pw")),
                             itemOf(second, PasswordState::none(), PageSelection::pageList({1}))});
        QWidget* box = control(p, Page::BlankAfterOddId);
        QWidget* bookmarkBox = control(p, Page::BookmarkEachFileId);
        const auto top = [p](QWidget* w) { return w->mapTo(p, QPoint(0, 0)).y(); };
        QVERIFY(top(box) >= top(bookmarkBox) + bookmarkBox->height());
        QVERIFY(top(box) + box->height() <= top(control(p, Page::OutputGroupId)));
        if (ticked)
            click(p, Page::BlankAfterOddId);
        click(p, Page::MergeId);

        QCOMPARE(messages->texts(), QStringList{Expect::Completed(output())});
        QCOMPARE(jobs().size(), 2); // the copy of the locked file, the job that writes the output
        QCOMPARE(jobs().at(1).blankAfterOdd, ticked);
        // A blank page reads as 0. One follows page 2 and one follows page 11, so the last file is
        // padded as well; 21 and 22 are even in number and get none.
        const std::vector<int> padded{2, 0, 21, 22, 11, 0};
        const std::vector<int> plain{2, 21, 22, 11};
        QCOMPARE(ReadPageNumbers(output()), ticked ? padded : plain);
    }

    // Stop confirmed while the engine makes the decrypted copy of item 2 of 4:
    // the run ends after the step in progress. The output holds whole items
    // from the first on, in order, none after item 2 (whether item 2 itself
    // is in depends on how the run cuts its work into steps), with the
    // description and the password.
    void stopWhileTheEngineWorksEndsTheRunEarly()
    {
        const QString third = dir.filePath(QStringLiteral("third.pdf"));
        PdfFixtureOptions options;
        options.pages = 1;
        // The number 31 occurs in no other fixture, so a page of the fourth item would be
        // recognised in the output.
        options.firstPageNumber = 31;
        WriteFixturePdf(third, options);
        Page* p = openReady({itemOf(first), itemOf(locked, PasswordState::user("pw")),
                             itemOf(second), itemOf(third)});
        click(p, Page::ProtectId);
        // Protects the output. That the locked input opens with the same word is a separate
        // setting, held in its item.
        type(p, Page::PasswordId, QStringLiteral("pw"));
        bool pressedAgain = false;
        QStringList askedWhileOpen, askedAfterYes;
        EngineHold hold(QStringLiteral(FAKE_ENGINE_DIR));
        runner->play = [&](const PageJob& job) {
            if (job.inputs.front().password.isEmpty())
                return PageEngineRunner().run(job);
            return hold.run(job, [&] {
                // The answer is queued before Stop is clicked; the question opens during that
                // click.
                messages->answer(MessageResult::Yes);
                messages->whileOpen = [&] {
                    pressStopAgain(p, pressedAgain);
                    // Taken after the second press and before the first question closes, so a
                    // second question would be in the list.
                    askedWhileOpen = messages->texts();
                };
                click(p, Page::StopId);
                click(p, Page::StopId); // the stop is pending: nothing more is asked
                askedAfterYes = messages->texts();
            });
        };
        click(p, Page::MergeId);
        QVERIFY(hold.actedInside);
        QVERIFY(pressedAgain);
        QCOMPARE(askedWhileOpen, QStringList{Expect::StopQuestion});
        QCOMPARE(askedAfterYes, QStringList{Expect::StopQuestion});
        QCOMPARE(messages->texts(),
                 (QStringList{Expect::StopQuestion, Expect::Completed(output())}));
        const std::vector<int> pages = ReadPageNumbers(output(), "pw");
        // Either result is valid: the run may end before the locked item is joined or just after
        // it. Pages 11, 12 or 31, or half of an item, would match neither.
        const std::vector<std::vector<int>> earlyEnds{{1, 2}, {1, 2, 21, 22}};
        QVERIFY2(std::find(earlyEnds.begin(), earlyEnds.end(), pages) != earlyEnds.end(),
                 qPrintable(QStringLiteral("%1 pages").arg(pages.size())));
        QCOMPARE(ReadInfoValue(output(), "Title", "pw"), QStringLiteral("Merge PDF Documents"));
        QVERIFY(!OpensWithPassword(output(), {}));
    }

    void stopWhenIdleDoesNothing()
    {
        Page* p = open({itemOf(first), itemOf(second)});
        // Stop is hidden while nothing runs, so a mouse click would not reach it. Calling the slot
        // by name tests the handler itself.
        QMetaObject::invokeMethod(control<QPushButton>(p, Page::StopId), "click");
        QVERIFY(messages->texts().isEmpty());
    }

    // The second column is what the folder field must show afterwards. "typed" means that the
    // answer was not taken and the earlier text stays.
    void browsing_data()
    {
        QTest::addColumn<QString>("answer"); // DIR: the test folder
        QTest::addColumn<QString>("folder");
        QTest::newRow("a folder, with blanks around") << "  DIR  "
                                                      << "DIR";
        QTest::newRow("a file") << "DIR/first.pdf"
                                << "typed";
        // An empty answer stands for a picker closed without a choice.
        QTest::newRow("cancelled") << ""
                                   << "typed";
    }

    void browsing()
    {
        QFETCH(QString, answer);
        QFETCH(QString, folder);
        Page* p = open({itemOf(first), itemOf(second)});
        type(p, Page::FolderId, QStringLiteral("typed"));
        // The queued answer is the raw text, blanks included, so that any trimming is done by the
        // page.
        pickers->answers << QStringList{answer.replace(QStringLiteral("DIR"), dir.path())};
        click(p, Page::BrowseId);
        QCOMPARE(pickers->asked, QStringList{Expect::FolderPickerTitle});
        QCOMPARE(control<QLineEdit>(p, Page::FolderId)->text(),
                 folder.replace(QStringLiteral("DIR"), dir.path()));
    }

    void backShowsTheOwnerAgain()
    {
        Page* p = open({itemOf(first), itemOf(second)});
        const QString marker = WorkFolder() + QStringLiteral("left.pdf");
        // Made after the page is open, because opening the page already clears the work folder.
        // Its absence below is thus owed to Back.
        MakeFile(marker, "x");
        click(p, Page::BackId);
        QVERIFY(start->isVisible());
        QVERIFY(p->isWindowDestroyed());
        QVERIFY(!QFileInfo::exists(marker));
    }
};

// The class has Q_OBJECT and is declared in a source file, so the generated moc code is included
// below, where the class is already known.
QTEST_MAIN(TestOutputPage)
#include "test_outputpage.moc"
