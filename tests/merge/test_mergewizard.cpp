#include "app/startpage.h"
#include "common/workfolder.h"
#include "inspect/pdflibrary.h"
#include "inspectfixtures.h"
#include "merge/mergelistpage.h"
#include "merge/outputpage.h"
#include "merge/settingsdialog.h"
#include "mergemessages.h"
#include "mergerows.h"
#include "shellrecorder.h"
#include "smalldisk.h"
#include "testfiles.h"
#include "testsupport.h"
#include "widgetdriver.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using ListPage = CTamberPDFMergeFilesDlg1;
using OutputPage = CTamberPDFMergePDFOutputPathDlg;
using Settings = CTamberMergeFileSettingsDlg;

namespace
{

// From the start page to the merge list.
ListPage* openMergeList(CVelumarcProjDlg& start)
{
    // MergeId chooses the task and NextId acts on the choice, so the order matters. The result is
    // null when the list page is absent or hidden, and callers must check it before they go on.
    click(&start, CVelumarcProjDlg::MergeId);
    click(&start, CVelumarcProjDlg::NextId);
    // The cast is unchecked: it holds only while the template id and the class named here belong
    // together.
    auto* list = static_cast<ListPage*>(start.ownedPage(ListPage::TemplateId));
    return list && list->isVisible() ? list : nullptr;
}

} // namespace

// The private slots are the test functions, and a slot ending in _data supplies the rows for the
// slot of the same name. All of them write into one temporary folder that lives as long as the
// object, so a file name used twice there means the same file.
class TestMergeWizard : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        // Qt Test runs this slot once before the other tests, so the library is ready before the
        // first fixture is written. A failed check here keeps the remaining tests from running.
        PreparePdfLibrary();
        QVERIFY(dir.isValid());
    }

    // Plain, owner-password-only, user-password and damaged files with every
    // kind of page choice, from the start page to the completion message.
    void fromTheStartPageToTheCompletionMessage()
    {
        // One options object is changed step by step, so each fixture gets the values set last.
        // The numbering starts at 1, 101, 201 and 301 keep the files apart in the result: 104 can
        // only be page 4 of the owner-password file.
        PdfFixtureOptions options;
        options.pages = 4;
        options.firstPageNumber = 1;
        const QString plain = dir.filePath("plain.pdf");
        WriteFixturePdf(plain, options);
        options.firstPageNumber = 101;
        const QString ownerOnly =
            WriteProtectedFixture(dir.path(), FixtureProtection::Aes256, {}, 4, options);
        options.firstPageNumber = 201;
        const QString locked =
            WriteProtectedFixture(dir.path(), FixtureProtection::Aes128, "secret", 4, options);
        const QString damaged = MakeBadInput(BadInput::BrokenXref, dir.path());
        options.firstPageNumber = 301;
        options.pages = 3;
        const QString last = dir.filePath("last.pdf");
        WriteFixturePdf(last, options);
        for (const QString& path : {plain, ownerOnly, locked, damaged, last})
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));

        // The scripted helpers are declared before the start page, so they are destroyed after it
        // and remain in place for as long as its windows exist.
        ScriptedMessages messages;
        ScriptedPickers pickers;
        ScriptedPasswordPrompt prompt;
        ShellRecorder shell;
        CVelumarcProjDlg start;
        start.show();

        click(&start, CVelumarcProjDlg::MergeId);
        click(&start, CVelumarcProjDlg::NextId);
        auto* list = static_cast<ListPage*>(start.ownedPage(ListPage::TemplateId));
        QVERIFY(list && list->isVisible());

        prompt.answer(QStringLiteral("secret"));
        pickers.answers << QStringList{plain, ownerOnly, locked, damaged, last};
        click(list, ListPage::SelectFilesId);
        // Only the file with a user password leads to a question. The owner-password file and the
        // damaged one are listed without a prompt, and without a message either.
        QCOMPARE(prompt.askedFor(), QStringList{locked});
        QCOMPARE(list->list().size(), 5);
        QVERIFY(messages.texts().isEmpty());

        // Each row its own choice: even pages, a range list, picked pages, odd pages.
        SetMergePages(list, 0, [](QWidget* d) { click(d, Settings::EvenPagesId); });
        SetMergePages(list, 1, [](QWidget* d) {
            click(d, Settings::PageRangeId);
            // The boxes count from 0, so index 3 is page 4 and index 2 is page 3. The first range
            // therefore runs backwards, 4 to 3, and the second is page 1 alone.
            control<QComboBox>(d, Settings::FromId)->setCurrentIndex(3);
            control<QComboBox>(d, Settings::ToId)->setCurrentIndex(2);
            click(d, Settings::AddRangeId);
            control<QComboBox>(d, Settings::FromId)->setCurrentIndex(0);
            control<QComboBox>(d, Settings::ToId)->setCurrentIndex(0);
            click(d, Settings::AddRangeId);
        });
        SetMergePages(list, 2, [](QWidget* d) {
            click(d, Settings::PdfFilePagesId);
            // Clearing the ticks first makes the choice exactly pages 2 and 4, whatever was ticked
            // when the dialog opened. SetPageTicked takes page numbers, not indexes.
            click(d, Settings::DeselectAllId);
            SetPageTicked(d, 2, true);
            SetPageTicked(d, 4, true);
        });
        SetMergePages(list, 3, [](QWidget* d) { click(d, Settings::OddPagesId); });
        // The last file goes first.
        ClickMergeRow(list, 4);
        click(list, ListPage::MoveFirstId);
        QCOMPARE(list->list().at(0).path, last);
        // The move exchanges two rows instead of shifting the rest down: plain lands in row 4,
        // while rows 1 to 3 stay where they were. A shift would have put plain in row 1.
        QCOMPARE(list->list().at(4).path, plain);
        // The ranges are kept in the order they were added, and a backward range stays backward.
        QCOMPARE(list->list().at(1).pageSelection, PageSelection::rangeList({{4, 3}, {1, 1}}));
        QCOMPARE(list->list().at(2).pageSelection, PageSelection::pageList({2, 4}));

        click(list, ListPage::NextId);
        auto* output = static_cast<OutputPage*>(list->ownedPage(OutputPage::TemplateId));
        QVERIFY(output && output->isVisible());
        control<QLineEdit>(output, OutputPage::FolderId)->setText(dir.path());
        // The capital extension is deliberate input: the result is looked up below under exactly
        // this name, with nothing appended.
        control<QLineEdit>(output, OutputPage::NameId)->setText(QStringLiteral("Joined.PDF"));
        click(output, OutputPage::ProtectId);
        control<QLineEdit>(output, OutputPage::PasswordId)->setText(QStringLiteral("open"));
        control<QLineEdit>(output, OutputPage::KeywordsId)->setText(QStringLiteral("all kinds"));
        click(output, OutputPage::MergeId);

        const QString joined = dir.filePath("Joined.PDF");
        QCOMPARE(messages.texts(), QStringList{Expect::Completed(joined)});
        QVERIFY(start.isVisible());
        QVERIFY(!output->isVisible() && !list->isVisible());
        // Read in list order after the move: all of last (301 to 303), ranges 4-3 and 1 of the
        // owner-password file (104, 103, 101), pages 2 and 4 of the locked one (202, 204), odd
        // pages of the damaged one (1, 3), even pages of plain (2, 4).
        QCOMPARE(ReadPageNumbers(joined, "open"),
                 (std::vector<int>{301, 302, 303, 104, 103, 101, 202, 204, 1, 3, 2, 4}));
        QVERIFY(!OpensWithPassword(joined, {}));
        // No title was typed on the output page, so this is the one used by default.
        QCOMPARE(ReadInfoValue(joined, "Title", "open"), QStringLiteral("Merge PDF Documents"));
        QCOMPARE(ReadInfoValue(joined, "Keywords", "open"), QStringLiteral("all kinds"));
        QVERIFY(QDir(WorkFolder()).entryList({"*.pdf", "adv.txt"}, QDir::Files).isEmpty());
        // The sources are left as they were.
        QVERIFY(OpensWithPassword(locked, "secret") && !OpensWithPassword(locked, {}));
    }

    // A protected file whose user password is any text the password column
    // shows for another kind of file: the password typed opens it, and its
    // pages are merged.
    void aPasswordReadingLikeTheColumnOpensItsFile_data() { AddPasswordColumnTextRows(); }

    void aPasswordReadingLikeTheColumnOpensItsFile()
    {
        QFETCH(QString, password);
        PdfFixtureOptions options;
        options.firstPageNumber = 1;
        const QString plain = dir.filePath("before the locked one.pdf");
        WriteFixturePdf(plain, options);
        options.firstPageNumber = 101;
        const QString locked =
            WriteProtectedFixture(dir.path(), FixtureProtection::Aes256, password, 4, options);
        // Shows that the fixture really needs its password; otherwise the prompt expected below
        // would prove nothing.
        QVERIFY(OpensWithPassword(locked, password) && !OpensWithPassword(locked, {}));

        ScriptedMessages messages;
        ScriptedPickers pickers;
        ScriptedPasswordPrompt prompt;
        ShellRecorder shell;
        CVelumarcProjDlg start;
        start.show();
        ListPage* list = openMergeList(start);
        QVERIFY(list);
        prompt.answer(password);
        pickers.answers << QStringList{plain, locked};
        click(list, ListPage::SelectFilesId);
        QCOMPARE(prompt.askedFor(), QStringList{locked});
        QVERIFY(messages.texts().isEmpty());
        QCOMPARE(list->list().size(), 2);
        // The row holds the typed text as a user password, while the column shows the same eight
        // asterisks for each password tried. What the column displays must not be taken for the
        // state behind it.
        QCOMPARE(list->list().at(1).password, PasswordState::user(password));
        auto* table = control<QAbstractItemView>(list, ListPage::ListId);
        QCOMPARE(table->model()->index(1, ListPage::PasswordColumn).data().toString(),
                 QStringLiteral("********"));
        // Its odd pages, so the choice travels with the password.
        SetMergePages(list, 1, [](QWidget* d) { click(d, Settings::OddPagesId); });

        click(list, ListPage::NextId);
        auto* output = static_cast<OutputPage*>(list->ownedPage(OutputPage::TemplateId));
        QVERIFY(output && output->isVisible());
        // Each data row gets its own folder. With a shared one, Both.pdf from the row before would
        // bring up the overwrite question and the single expected message would no longer match.
        const QString folder =
            dir.filePath(QStringLiteral("typed-%1").arg(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder));
        control<QLineEdit>(output, OutputPage::FolderId)->setText(folder);
        control<QLineEdit>(output, OutputPage::NameId)->setText(QStringLiteral("Both.pdf"));
        click(output, OutputPage::MergeId);

        const QString joined = folder + QStringLiteral("/Both.pdf");
        QCOMPARE(messages.texts(), QStringList{Expect::Completed(joined)});
        // All three pages of plain, then odd pages 1 and 3 of the locked file.
        QCOMPARE(ReadPageNumbers(joined), (std::vector<int>{1, 2, 3, 101, 103}));
        QVERIFY(QDir(WorkFolder()).entryList({"*.pdf"}, QDir::Files).isEmpty());
        QVERIFY(OpensWithPassword(locked, password) && !OpensWithPassword(locked, {}));
    }

    // A merge over an existing output, answered Yes, into a folder with too
    // little room, at every amount of room left: the program lives on and
    // says why, the old output stays whole, and nothing hidden is left.
    void aFullFolderKeepsTheOldOutput_data()
    {
        QTest::addColumn<int>("freeKb");
        // Six rows: 0, 32, 64, 96, 128 and 160 KB. At 160 KB, which is 163840 bytes, there is room
        // for one source of about 150000 bytes but not for both.
        for (int kb = 0; kb <= 160; kb += 32)
            QTest::newRow(qPrintable(QStringLiteral("%1 KB free").arg(kb))) << kb;
    }

    void aFullFolderKeepsTheOldOutput()
    {
        QFETCH(int, freeKb);
        PdfFixtureOptions heavy; // 150 KB each
        heavy.pages = 5;
        heavy.paddingBytesPerPage = 30000;
        const QString first = dir.filePath("heavy-1.pdf");
        const QString second = dir.filePath("heavy-2.pdf");
        WriteFixturePdf(first, heavy);
        WriteFixturePdf(second, heavy);
        // Five pages with 30000 bytes of padding make more than 150000 bytes a file, so the two
        // together exceed even the whole 256 KB disk.
        for (const QString& path : {first, second})
            QVERIFY(QFileInfo(path).size() > 150000);
        const QString folder = dir.filePath(QStringLiteral("full-%1").arg(freeKb));
        // The folder has to exist before a file system can be mounted on it.
        QVERIFY(QDir().mkpath(folder));
        SmallTmpfs disk(folder, "size=256k");
        if (!disk.mounted())
            QSKIP(qPrintable("a small tmpfs is needed (" + disk.error() + "); CI runs as root"));
        const QString keep = folder + QStringLiteral("/Keep.pdf");
        // The old output is written and its bytes remembered before the disk is filled; at 0 KB
        // free there would be no room left for it.
        WriteFixturePdf(keep, {});
        const QByteArray kept = ReadFileBytes(keep);
        QVERIFY(!kept.isEmpty());
        QVERIFY(LeaveFreeSpace(folder, freeKb));

        ScriptedMessages messages;
        ScriptedPickers pickers;
        CVelumarcProjDlg start;
        start.show();
        click(&start, CVelumarcProjDlg::MergeId);
        click(&start, CVelumarcProjDlg::NextId);
        auto* list = static_cast<ListPage*>(start.ownedPage(ListPage::TemplateId));
        QVERIFY(list);
        pickers.answers << QStringList{first, second};
        click(list, ListPage::SelectFilesId);
        QCOMPARE(list->list().size(), 2);
        click(list, ListPage::NextId);
        auto* output = static_cast<OutputPage*>(list->ownedPage(OutputPage::TemplateId));
        QVERIFY(output);
        control<QLineEdit>(output, OutputPage::FolderId)->setText(folder);
        control<QLineEdit>(output, OutputPage::NameId)->setText(QStringLiteral("Keep.pdf"));
        messages.answer(MessageResult::Yes);
        click(output, OutputPage::MergeId);

        // The question comes first, then the failure. The error names the output the user chose,
        // not some temporary file.
        QCOMPARE(messages.texts(),
                 (QStringList{QStringLiteral("Keep.pdf file already exist,Do you want to "
                                             "overwrite it?"),
                              QStringLiteral("Merging of PDF files have not done successfully.\n"
                                             "cannot write %1: No space left on device")
                                  .arg(keep)}));
        QVERIFY(start.isVisible());
        QCOMPARE(ReadFileBytes(keep), kept);
        // Hidden and System widen the listing to dot files and special entries, so a leftover
        // under such a name would show up as well.
        QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                  QDir::NoDotAndDotDot);
        // QDir ignores case when it sorts by name, which would put filler first. This sort is
        // case-sensitive, so the capital K comes before the small f, as the expected list has it.
        left.sort();
        QCOMPARE(left, (QStringList{QStringLiteral("Keep.pdf"), QStringLiteral("filler")}));
    }

    // The files' own bookmarks, under one entry for each file when the box
    // below the description is ticked.
    void bookmarkEachFileFromTheListToTheOutput()
    {
        PdfFixtureOptions options;
        options.pages = 3;
        // The four bookmarks in the two files each use a different kind of target, so all four
        // kinds have to be followed to their page in the joined file.
        FixtureBookmark intro{QStringLiteral("Intro"), 1, FixtureTarget::Explicit};
        FixtureBookmark summary{QStringLiteral("Summary"), 3, FixtureTarget::CatalogName};
        intro.kids = {{QStringLiteral("Details"), 2, FixtureTarget::GoTo}};
        options.bookmarks = {intro, summary};
        const QString report = dir.filePath("Annual report.pdf");
        WriteFixturePdf(report, options);
        options.firstPageNumber = 11;
        options.bookmarks = {{QStringLiteral("Figures"), 2, FixtureTarget::TreeName}};
        const QString figures = dir.filePath("figures.PDF");
        WriteFixturePdf(figures, options);
        for (const QString& path : {report, figures})
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));

        ScriptedMessages messages;
        ScriptedPickers pickers;
        CVelumarcProjDlg start;
        start.show();
        ListPage* list = openMergeList(start);
        QVERIFY(list);
        pickers.answers << QStringList{report, figures};
        click(list, ListPage::SelectFilesId);
        QCOMPARE(list->list().size(), 2);
        // The report's pages backwards.
        SetMergePages(list, 0, [](QWidget* d) {
            click(d, Settings::PageRangeId);
            // Index 2 is page 3 and index 0 is page 1, which gives the single range 3 to 1.
            control<QComboBox>(d, Settings::FromId)->setCurrentIndex(2);
            control<QComboBox>(d, Settings::ToId)->setCurrentIndex(0);
            click(d, Settings::AddRangeId);
        });
        QCOMPARE(list->list().at(0).pageSelection, PageSelection::rangeList({{3, 1}}));

        click(list, ListPage::NextId);
        auto* output = static_cast<OutputPage*>(list->ownedPage(OutputPage::TemplateId));
        QVERIFY(output && output->isVisible());
        auto* box = control<QCheckBox>(output, OutputPage::BookmarkEachFileId);
        // The box starts unticked, so the entry for each file appears only on request.
        QVERIFY(box && !box->isChecked());
        click(output, OutputPage::BookmarkEachFileId);
        QVERIFY(box->isChecked());
        control<QLineEdit>(output, OutputPage::FolderId)->setText(dir.path());
        control<QLineEdit>(output, OutputPage::NameId)->setText(QStringLiteral("Both.pdf"));
        click(output, OutputPage::MergeId);

        const QString joined = dir.filePath("Both.pdf");
        QCOMPARE(messages.texts(), QStringList{Expect::Completed(joined)});
        QCOMPARE(ReadPageNumbers(joined), (std::vector<int>{3, 2, 1, 11, 12, 13}));
        // Targets follow their pages. With the report reversed, its page 1 becomes output page 3,
        // page 2 stays 2 and page 3 becomes 1; page 2 of figures comes after those three and
        // becomes 5. Each file's entry is its name without the extension, in capitals or not, and
        // points to the first page taken from that file.
        QCOMPARE(ReadBookmarkLines(joined),
                 (QStringList{"Annual report -> 1 (closed)", "  Intro -> 3", "    Details -> 2",
                              "  Summary -> 1", "figures -> 4 (closed)", "  Figures -> 5"}));
        QCOMPARE(OutlineFaults(joined), QStringList());
    }
};

// Supplies main and the application object the widgets need. The moc include has to follow the
// class, because Q_OBJECT is used in a source file and not in a header.
QTEST_MAIN(TestMergeWizard)
#include "test_mergewizard.moc"
