#include "app/startpage.h"
#include "app/translations.h"
#include "common/workfolder.h"
#include "inspect/pdflibrary.h"
#include "inspect/sizetext.h"
#include "inspectfixtures.h"
#include "merge/mergelistpage.h"
#include "merge/outputpage.h"
#include "merge/settingsdialog.h"
#include "testsupport.h"
#include "widgetdriver.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

using Page = CTamberPDFMergeFilesDlg1;

namespace
{

// The page's messages, as the user reads them.
const QString Adding = QStringLiteral("Adding PDF file(s) in the list process is running.");
const QString StopQuestion = QStringLiteral("Do you want to stop the running process.");
const QString NothingToRemove = QStringLiteral("No PDF file(s) is present in the list to remove.");
const QString NoneSelectedToRemove = QStringLiteral("No PDF file(s) is selected to remove.");
// Not the same text as NothingToRemove: "file is" instead of "file(s) is", and no full stop. The
// tests compare whole strings, so the two constants cannot be merged.
const QString NothingToRemoveAll = QStringLiteral("No PDF file is present in the list to remove");
const QString RemoveAllQuestion =
    QStringLiteral("Are you sure to remove all the list items from the list?");
const QString NoCurrentRow =
    QStringLiteral("Please select list item to set PDF file merge setting.");
const QString NoFiles = QStringLiteral("Please select valid PDF file(s) to Merge.");
const QString OneFile = QStringLiteral("Please select atleast two valid PDF file(s) to Merge.");

// The tests read cells through this view's model, so they compare what is displayed and not what
// the page keeps for itself.
QTableView* table(QWidget* page)
{
    return control<QTableView>(page, Page::ListId);
}

QModelIndex cell(QWidget* page, int row, int column)
{
    return table(page)->model()->index(row, column);
}

int rowCount(QWidget* page)
{
    return table(page)->model()->rowCount();
}

// Clicks a row as the user does; with Ctrl it joins the selection.
void clickRow(QWidget* page, int row, Qt::KeyboardModifiers modifiers = {})
{
    QTableView* list = table(page);
    // visualRect() gives viewport coordinates, so the click has to go to the viewport; sent to the
    // table itself it would land off by the height of the heading.
    const QRect rect = list->visualRect(cell(page, row, Page::SizeColumn));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, rect.center());
}

QStringList column(QWidget* page, int column)
{
    QStringList texts;
    for (int row = 0; row < rowCount(page); ++row)
        texts << cell(page, row, column).data().toString();
    return texts;
}

QList<int> selectedRows(QWidget* page)
{
    QList<int> rows;
    for (const QModelIndex& index : table(page)->selectionModel()->selectedRows())
        rows << index.row();
    // The selection model returns rows in no promised order, for instance by the order of
    // clicking, so they are sorted before a test compares them with a fixed list.
    std::sort(rows.begin(), rows.end());
    return rows;
}

QString counterText(QWidget* page)
{
    return control<QLabel>(page, Page::CounterId)->text();
}

// True only when both the number and its label are visible. Its negation therefore holds as soon
// as one of them is hidden, and does not prove that both are.
bool counterShown(QWidget* page)
{
    return control(page, Page::CounterId)->isVisible() &&
           control(page, Page::CounterLabelId)->isVisible();
}

QStringList pathsListed(const CTamberPDFMergeFilesDlg1* page)
{
    // Reads the page's own list, not the table, so that it can also be called while an adding is
    // under way to see which files have joined so far.
    QStringList paths;
    for (const MergeItem& item : page->list().items())
        paths << item.path;
    return paths;
}

// Whether every text of the column, and its heading, is shown whole.
bool textsFitTheirColumn(const QTableView* list, int column)
{
    // Uses the list's own font, since the width of a text depends on the font it is drawn in.
    const QFontMetrics metrics(list->font());
    // The last line compares strictly, yet a column sized to its contents may be exactly as wide
    // as its heading asks. Taking 2 off leaves room for that: with a hint of 80 the start value is
    // 78, so a width of 80 or 79 passes and 78 fails.
    int widest = list->horizontalHeader()->sectionSizeHint(column) - 2;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        widest = std::max(
            widest, metrics.horizontalAdvance(list->model()->index(row, column).data().toString()));
    return widest < list->columnWidth(column);
}

// Acts once, in the middle of the adding, when ready() holds.
void actDuringAdding(QObject* context, std::function<bool()> ready, std::function<void()> act)
{
    // The context is both parent and receiver, so the timer goes when the context does. If ready()
    // never holds, act() never runs and nothing fails here: the calling test has to check
    // something that only act() brings about.
    auto* poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, context, [poll, ready, act] {
        if (!ready())
            return;
        // Stopped before acting, because act() may itself process events, and a timer still
        // running would then call it a second time. Deletion waits for the event loop, since this
        // runs inside the timer's own signal.
        poll->stop();
        poll->deleteLater();
        act();
    });
    // An interval of 0 fires each time the event loop gets a turn, so ready() is tried whenever
    // the adding lets events through.
    poll->start(0);
}

} // namespace

// Qt Test calls initTestCase() once, and init() and cleanup() around each test slot, once per data
// row. Windows, messages and answers are therefore new every time, while the temporary folder and
// the files in it carry over from one test to the next.
class TestMergeListPage : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString folder; // a tree of PDFs to search
    // The three scripted objects are raw pointers, valid only between init() and cleanup(), which
    // makes and deletes them.
    ScriptedMessages* messages = nullptr;
    ScriptedPickers* pickers = nullptr;
    ScriptedPasswordPrompt* prompt = nullptr;
    std::unique_ptr<CVelumarcProjDlg> start;

    // Writes the file on first use and afterwards only returns its path. The page arguments count
    // only for the first call with a name: a later call with another page count gets the old file,
    // so a test that needs its own count needs its own name.
    QString pdf(const QString& name, int pages = 3, int firstNumber = 1)
    {
        const QString path = dir.filePath(name);
        if (!QFileInfo::exists(path)) {
            PdfFixtureOptions options;
            options.pages = pages;
            options.firstPageNumber = firstNumber;
            WriteFixturePdf(path, options);
        }
        return path;
    }

    // Goes the user's way, choosing merging on the start page and pressing Next. The result
    // belongs to the start window and must not be deleted by a test. The cast is unchecked and
    // relies on the template id to name the right class.
    Page* openPage()
    {
        click(start.get(), CVelumarcProjDlg::MergeId);
        click(start.get(), CVelumarcProjDlg::NextId);
        return static_cast<Page*>(start->ownedPage(Page::TemplateId));
    }

    // A page holding rows A, B, C, D, E (files a.pdf ... e.pdf).
    Page* pageWithFiveRows()
    {
        Page* page = openPage();
        QStringList paths;
        for (const char* name : {"a.pdf", "b.pdf", "c.pdf", "d.pdf", "e.pdf"})
            paths << pdf(QString::fromLatin1(name));
        page->addFiles(paths);
        return page;
    }

    // Turns the file name column into one short string for comparing orders: a.pdf and b.pdf give
    // "AB", two.pdf and one.pdf give "TWOONE".
    QString letters(QWidget* page)
    {
        QString result;
        for (const QString& path : column(page, Page::FileNameColumn))
            result += QFileInfo(path).baseName().toUpper();
        return result;
    }

private slots:
    void initTestCase()
    {
        // Comes before the first fixture is written, as pdf() and the pages rely on the PDF
        // library.
        PreparePdfLibrary();
        QVERIFY(dir.isValid());
        folder = dir.filePath(QStringLiteral("tree"));
        // Makes both levels of the tree at once. The fixtures below are written straight into
        // them, so the folders have to exist first.
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/sub")));
        for (const char* name : {"tree/a.pdf", "tree/B.PDF", "tree/sub/c.Pdf"})
            pdf(QString::fromLatin1(name));
        // Two files the folder search must pass over: one has .pdf inside its name but not at its
        // end, the other has no extension at all.
        QFile bak(folder + QStringLiteral("/d.pdf.bak"));
        QVERIFY(bak.open(QIODevice::WriteOnly));
        QFile readme(folder + QStringLiteral("/readme"));
        QVERIFY(readme.open(QIODevice::WriteOnly));
        // A link inside the tree back to its top. A search that followed it would go round in
        // circles or list the same files again under longer paths.
        QVERIFY(QFile::link(folder, folder + QStringLiteral("/sub/loop")));
    }

    void init()
    {
        // The scripted objects are made before the window, so they are in place before any page
        // can ask something.
        messages = new ScriptedMessages;
        pickers = new ScriptedPickers;
        prompt = new ScriptedPasswordPrompt;
        start = std::make_unique<CVelumarcProjDlg>();
        start->show();
    }

    void cleanup()
    {
        // The window goes first, so that no page is left when the objects that answer it are
        // deleted, and those go in the reverse order of their making.
        start.reset();
        delete prompt;
        delete pickers;
        delete messages;
    }

    void opensEmptyWithItsControls()
    {
        Page* page = openPage();
        QVERIFY(page && page->isVisible());
        QCOMPARE(page->objectName(), QStringLiteral("200"));
        const QList<std::tuple<int, QString, QString>> buttons{
            {Page::SelectFilesId, "Select File(s)", "Add PDF file(s) to merge"},
            {Page::AddFolderId, "Add Folder", "Search PDF file(s) in selected folder"},
            {Page::RemoveFileId, "Remove File", "Remove selected PDF file(s) from the list"},
            {Page::RemoveAllId, "Remove All", "Remove all PDF files from the list"},
            {Page::PageRangeSettingId, "Page Range Setting",
             "Click Page Range setting to select page range for the selected PDF file."},
            {Page::UpId, "UP",
             "Click Up to move selected PDF file one position upwards in the list."},
            {Page::DownId, "Down",
             "Click Down to move selected PDF file one position onwards in the list."},
            {Page::MoveFirstId, "Move First",
             "Click Move First to move selected PDF file to first position in the list."},
            {Page::MoveLastId, "Move Last",
             "Click Move Last to move selected PDF file to last position in the list."},
            {Page::HelpId, "Help", "Help for Velumarc"},
            {Page::BackId, "Back", "Click back to get on the previous page"},
            {Page::NextId, "Next", "Click Next to continue the application"},
            {Page::CloseId, "Close", "Close the application"},
            {Page::StopId, "Stop", "Click Stop to stop the PDF merging process."}};
        for (const auto& [id, text, tooltip] : buttons) {
            auto* button = control<QAbstractButton>(page, id);
            QVERIFY2(button, qPrintable(QString::number(id)));
            // ShownText() gives the words without the mnemonic's mark. The button's raw text holds
            // an & as well, so comparing text() would fail.
            QCOMPARE(ShownText(button), text);
            QCOMPARE(button->toolTip(), tooltip);
        }
        QCOMPARE(control(page, Page::HelpIconId)->toolTip(),
                 QStringLiteral("Help for the software"));
        QCOMPARE(control(page, Page::MinimizeId)->toolTip(),
                 QStringLiteral("Minimize the application"));
        QCOMPARE(control(page, Page::TitleCloseId)->toolTip(),
                 QStringLiteral("Close the application"));
        QCOMPARE(control<QLabel>(page, Page::HeadingId)->text(),
                 QStringLiteral("Select PDF file(s) to merge and click Merge Setting button to "
                                "specify PDF page range."));
        QCOMPARE(control<QLabel>(page, Page::CounterLabelId)->text(),
                 QStringLiteral("Number of files:"));
        QCOMPARE(control<QLabel>(page, Page::StatusId)->text(),
                 QStringLiteral("Please wait while file is adding in the list....."));

        const QStringList headings{"File Name", "File Size", "No. of pages", "Password",
                                   "PDF Page Range"};
        QHeaderView* header = table(page)->horizontalHeader();
        for (int c = 0; c < 5; ++c) {
            const QAbstractItemModel* rows = table(page)->model();
            QCOMPARE(rows->headerData(c, Qt::Horizontal).toString(), headings[c]);
            QCOMPARE(rows->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
                     int(Qt::AlignLeft | Qt::AlignVCenter));
            // The name takes the room the others leave.
            QCOMPARE(header->sectionResizeMode(c),
                     c == Page::FileNameColumn ? QHeaderView::Stretch
                                               : QHeaderView::ResizeToContents);
        }
        QCOMPARE(rowCount(page), 0);
        // Next and Stop take turns: Next shows while the page is idle, Stop only while files are
        // being added. The progress bar and status text follow Stop, and the counter stays hidden
        // until the first adding.
        QVERIFY(control(page, Page::NextId)->isVisible());
        for (int id : {Page::StopId, Page::ProgressId, Page::StatusId, Page::CounterId,
                       Page::CounterLabelId})
            QVERIFY2(!control(page, id)->isVisible(), qPrintable(QString::number(id)));
    }

    void selectedFilesAreInspectedAndListed()
    {
        Page* page = openPage();
        const QString plain = pdf("plain.pdf", 3);
        const QString notes = dir.filePath("notes.pdf");
        QFile text(notes);
        QVERIFY(text.open(QIODevice::WriteOnly) && text.write("plain text\n") > 0);
        text.close();
        // This file is encrypted, yet it is listed with no password asked: no answer is queued for
        // the prompt, its column says "Encrypted File" and its item holds ownerOnly().
        const QString ownerOnly =
            WriteProtectedFixture(dir.path(), FixtureProtection::Aes128, {}, 2);
        pickers->answers << QStringList{plain, notes, ownerOnly};
        click(page, Page::SelectFilesId);

        // The text file stands in the middle of the choice. It costs one message that names it and
        // does not keep the file after it from joining.
        QCOMPARE(messages->texts(), QStringList{notes + "\nSelected file is not PDF file"});
        QCOMPARE(column(page, Page::FileNameColumn), (QStringList{plain, ownerOnly}));
        QCOMPARE(column(page, Page::PagesColumn), (QStringList{"3", "2"}));
        QCOMPARE(column(page, Page::PasswordColumn), (QStringList{"----------", "Encrypted File"}));
        QCOMPARE(column(page, Page::RangeColumn), (QStringList{"All Pages", "All Pages"}));
        // The expected text is worked out from the file on disk, because the size of a generated
        // fixture is not fixed anywhere.
        QCOMPARE(column(page, Page::SizeColumn).first(),
                 MakeFileSizeText(quint64(QFileInfo(plain).size())).text);
        QVERIFY(
            !cell(page, 0, Page::FileNameColumn).data(Qt::DecorationRole).value<QIcon>().isNull());
        // A clipped cell shows its whole text on hovering.
        QCOMPARE(cell(page, 0, Page::FileNameColumn).data(Qt::ToolTipRole).toString(), plain);
        QVERIFY(counterShown(page));
        QCOMPARE(counterText(page), QStringLiteral("2"));
        QVERIFY(!control(page, Page::ProgressId)->isVisible());
        QVERIFY(!control(page, Page::StopId)->isVisible());
        QVERIFY(control(page, Page::NextId)->isVisible());
        QCOMPARE(page->list().at(1).password, PasswordState::ownerOnly());
    }

    // The count of files is written in the window's locale: Arabic digits
    // in Arabic, the English ones unchanged.
    void theCounterIsWrittenInTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("count");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "5";
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "5";
        // The escape is the Arabic-Indic digit five, spelt as a code point so that it cannot be
        // confused with another digit in an editor.
        QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt) << "\u0665";
    }

    void theCounterIsWrittenInTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, count);
        // Set before the page opens and held in a local until the test returns, so both countings
        // below happen under it.
        const ShownLocale shown(locale);
        Page* page = pageWithFiveRows();
        QVERIFY(counterShown(page));
        QCOMPARE(counterText(page), count);
        // One more file makes six, which shows that a second adding writes the number in the
        // locale too, not just the first.
        page->addFiles({pdf(QStringLiteral("f.pdf"))});
        QCOMPARE(counterText(page), locale.toString(6));
    }

    void aFileIsListedOnceWhateverItsLetterCase()
    {
        Page* page = openPage();
        const QString file = pdf("Once.pdf");
        // Three ways to the same file: twice in one choice, then once more in capitals in a second
        // choice. One row stays, under the spelling that came first, and the repeats are dropped
        // without a message.
        pickers->answers << QStringList{file, file};
        pickers->answers << QStringList{dir.filePath("ONCE.PDF")};
        click(page, Page::SelectFilesId);
        click(page, Page::SelectFilesId);
        QCOMPARE(column(page, Page::FileNameColumn), QStringList{file});
        QVERIFY(messages->texts().isEmpty());
    }

    void aProtectedFileAsksItsPassword()
    {
        Page* page = openPage();
        const QString locked =
            WriteProtectedFixture(dir.path(), FixtureProtection::Aes256, "pw", 4);
        const QString skipped =
            WriteProtectedFixture(dir.path(), FixtureProtection::Rc4_128, "x", 1);
        // The answers are used in the order of the files: the password for the first, Cancel for
        // the second. A cancelled file is left out silently, so the message list stays empty.
        prompt->answer(QStringLiteral("pw"));
        prompt->answer(std::nullopt); // Cancel
        pickers->answers << QStringList{locked, skipped};
        click(page, Page::SelectFilesId);
        QCOMPARE(prompt->askedFor(), (QStringList{locked, skipped}));
        QVERIFY(messages->texts().isEmpty());
        QCOMPARE(column(page, Page::FileNameColumn), QStringList{locked});
        QCOMPARE(column(page, Page::PasswordColumn), QStringList{"********"});
        QCOMPARE(column(page, Page::PagesColumn), QStringList{"4"});
        // The column shows asterisks of a fixed number, but the item keeps the password itself,
        // which the merge list hands on.
        QCOMPARE(page->list().at(0).password, PasswordState::user(QStringLiteral("pw")));
    }

    // Files read ahead still join in their order: the prompt for a protected
    // file and the message for a file that is no PDF come at their turns,
    // with only the files before them listed, and Stop leaves out what was
    // read ahead.
    void filesJoinInTheirOrderWhateverIsReadAhead()
    {
        Page* page = openPage();
        QStringList chosen;
        // The number is padded to two digits, giving order00.pdf to order11.pdf.
        for (int i = 0; i < 12; ++i)
            chosen << pdf(QStringLiteral("order%1.pdf").arg(i, 2, 10, QLatin1Char('0')));
        const QString locked =
            WriteProtectedFixture(dir.path(), FixtureProtection::Aes256, "pw", 4);
        const QString notPdf = dir.filePath(QStringLiteral("order-not.pdf"));
        {
            QFile text(notPdf);
            QVERIFY(text.open(QIODevice::WriteOnly));
            QVERIFY(text.write("plain text\n") > 0);
        }
        // Inserted from front to back, so each index is already the final one. The choice becomes
        // order00, order01, the locked file, order02, order03, the text file, order04, order05,
        // order00 again, then order06 and onwards: 15 entries, of which 13 end up as rows.
        chosen.insert(2, locked);
        chosen.insert(5, notPdf);
        chosen.insert(8, chosen.at(0)); // once only
        QStringList listedWhenAsked, listedWhenTold;
        // Both hooks note which files have joined at the moment the prompt or message is open.
        // They capture locals by reference, which holds because they run inside the click below.
        prompt->whileAsked = [&](const QString&) { listedWhenAsked = pathsListed(page); };
        messages->whileOpen = [&] { listedWhenTold = pathsListed(page); };
        prompt->answer(QStringLiteral("pw"));
        pickers->answers << chosen;
        click(page, Page::SelectFilesId);
        QCOMPARE(prompt->askedFor(), QStringList{locked});
        // The locked file is at index 2, so exactly the two before it may be listed when its
        // password is asked, however many were read ahead.
        QCOMPARE(listedWhenAsked, chosen.mid(0, 2));
        QCOMPARE(messages->texts(),
                 QStringList{notPdf + QStringLiteral("\nSelected file is not PDF file")});
        // Five files stand before the text file, the locked one among them, since its password has
        // been given by then.
        QCOMPARE(listedWhenTold, chosen.mid(0, 5));
        QStringList expected = chosen;
        // The repeat is taken out by index, as removing it by name would take the first order00
        // too. It goes before the text file does, because that removal moves everything behind it
        // down by one.
        expected.removeAt(8);
        expected.removeAll(notPdf);
        QCOMPARE(pathsListed(page), expected);

        // Stop pressed while the protected file asks: it is finished, nothing
        // after it joins, however far the reading had gone.
        messages->answer(MessageResult::Yes); // remove all
        click(page, Page::RemoveAllId);
        QCOMPARE(rowCount(page), 0);
        messages->answer(MessageResult::Yes); // stop
        prompt->answer(QStringLiteral("pw"));
        prompt->whileAsked = [&](const QString&) { click(page, Page::StopId); };
        pickers->answers << chosen;
        click(page, Page::SelectFilesId);
        // The prompt is open for the third file when Stop is confirmed. Its password still counts,
        // so three files are listed: order00, order01 and the locked one.
        QCOMPARE(pathsListed(page), chosen.mid(0, 3));
    }

    void cancellingThePickersAddsNothing()
    {
        Page* page = openPage();
        click(page, Page::SelectFilesId); // no answer: cancelled
        // The two pickers differ when cancelled: after the file picker the counter is shown with
        // 0, after the folder picker it is hidden.
        QVERIFY(counterShown(page));
        QCOMPARE(counterText(page), QStringLiteral("0"));
        click(page, Page::AddFolderId);
        QCOMPARE(pickers->asked.last(), QStringLiteral("Select folder to search PDF file(s)"));
        // The counter stays hidden until the next adding.
        QVERIFY(!counterShown(page));
        // Whether or not another test has already written plain.pdf, this path is not a folder, so
        // the search has nothing to go through.
        pickers->answers << QStringList{dir.filePath("plain.pdf")}; // a file, not a folder
        click(page, Page::AddFolderId);
        QVERIFY(!counterShown(page));
        QCOMPARE(rowCount(page), 0);
    }

    void aFolderSearchListsEveryPdfOnce()
    {
        Page* page = openPage();
        // The spaces around the path must be cut off before the search, and the listed paths below
        // come without them.
        pickers->answers << QStringList{QStringLiteral("  ") + folder + QStringLiteral(" ")};
        click(page, Page::AddFolderId);
        // The extension counts in any letter case. a.pdf comes before B.PDF although a capital B
        // has the lower code, and files of the folder come before those of its subfolder. The two
        // decoys and the linked loop add no row.
        QCOMPARE(column(page, Page::FileNameColumn),
                 (QStringList{folder + "/a.pdf", folder + "/B.PDF", folder + "/sub/c.Pdf"}));
        QVERIFY(messages->texts().isEmpty());
        QVERIFY(counterShown(page));
        QCOMPARE(counterText(page), QStringLiteral("3"));
        QVERIFY(!control(page, Page::ProgressId)->isVisible());
    }

    void stopDuringAFolderSearch_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("rows");
        // The search is caught with one row listed. Yes leaves it at that row, No lets it reach
        // all three files of the tree.
        QTest::newRow("Yes keeps the rows so far") << true << 1;
        QTest::newRow("No lets the search go on") << false << 3;
    }

    void stopDuringAFolderSearch()
    {
        QFETCH(bool, yes);
        QFETCH(int, rows);
        Page* page = openPage();
        struct Seen {
            bool stopShown = false, nextHidden = false, progressShown = false, statusShown = false;
            QStringList refusals;
        } seen;
        // Hooked in before the click on Add Folder, which returns only when the search is over.
        // The captured locals are still alive then, because everything happens inside that click.
        actDuringAdding(
            page, [page] { return page->list().size() == 1; },
            [&] {
                seen.stopShown = control(page, Page::StopId)->isVisible();
                seen.nextHidden = !control(page, Page::NextId)->isVisible();
                seen.progressShown = control(page, Page::ProgressId)->isVisible();
                seen.statusShown = control(page, Page::StatusId)->isVisible();
                // Every other command is tried while files are being added. These ten clicks and
                // the addFiles() call below must each be refused with the same message, which
                // makes the eleven compared later.
                for (int id : {Page::SelectFilesId, Page::AddFolderId, Page::RemoveFileId,
                               Page::RemoveAllId, Page::PageRangeSettingId, Page::UpId,
                               Page::DownId, Page::MoveFirstId, Page::MoveLastId, Page::BackId})
                    click(page, id);
                page->addFiles({dir.filePath("plain.pdf")});
                // Copied before Stop is pressed, so that the question Stop asks is not counted
                // among the refusals.
                seen.refusals = messages->texts();
                messages->answer(yes ? MessageResult::Yes : MessageResult::No);
                click(page, Page::StopId);
            });
        pickers->answers << QStringList{folder};
        click(page, Page::AddFolderId);

        // The flags start as false and are set only by the hook, so this also fails if the hook
        // never ran.
        QVERIFY(seen.stopShown && seen.nextHidden && seen.progressShown && seen.statusShown);
        QCOMPARE(seen.refusals, QStringList(11, Adding));
        QCOMPARE(messages->shown().last().text, StopQuestion);
        QCOMPARE(messages->shown().last().kind, MessageKind::StopQuestion);
        QCOMPARE(rowCount(page), rows);
        QVERIFY(page->isVisible());
        QVERIFY(control(page, Page::NextId)->isVisible());
        QVERIFY(!control(page, Page::StopId)->isVisible());
    }

    // Where each key lands on a page holding files, the mouse put aside:
    // Tab and Shift+Tab walk every control once, round and round; Enter goes
    // on to the next page, Escape does nothing.
    void keysLandWhereTheyShould()
    {
        Page* page = pageWithFiveRows();
        page->activateWindow();
        // Qt reports a focus widget only while one of its windows is active, so without this the
        // focus checks would find nothing.
        QApplication::setActiveWindow(page);
        // The object names in Tab order. The list, 1056, stands at both ends to close the circle,
        // so the 16 entries name 15 controls.
        const QStringList walk{"1056", "1077", "1078", "1062", "1064", "1009", "1011",
                               "1010", "2",    "1058", "1024", "1050", "1055", "1057",
                               "1076", "1056"};
        // Gives a word instead of following a null pointer, so that lost focus shows up as a
        // readable mismatch.
        const auto focusName = [] {
            return QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                               : QStringLiteral("nothing");
        };
        // Keys go to whatever has the focus now, as a keyboard's would. After each Tab that is
        // another widget.
        const auto press = [](Qt::Key key) {
            QTest::keyClick(QApplication::focusWidget(), key);
        };
        table(page)->setFocus();
        table(page)->setCurrentIndex(cell(page, 2, 0));
        for (qsizetype step = 1; step < walk.size(); ++step) {
            press(Qt::Key_Tab);
            QCOMPARE(focusName(), walk.at(step));
        }
        // The forward walk ended on the last entry, the list, so the way back starts at the entry
        // before it, 1076, and ends on the list again.
        for (qsizetype step = walk.size() - 2; step >= 0; --step) {
            press(Qt::Key_Backtab);
            QCOMPARE(focusName(), walk.at(step));
        }
        // Inside the list the arrows move, and the row chosen stays.
        press(Qt::Key_Down);
        // The current row was set to 2 before the walk. Moving down to 3 shows that the whole
        // round of Tab and Shift+Tab had left it alone.
        QCOMPARE(table(page)->currentIndex().row(), 3);
        QCOMPARE(focusName(), QStringLiteral("1056"));
        press(Qt::Key_Escape);
        QVERIFY(page->isVisible());
        QCOMPARE(focusName(), QStringLiteral("1056"));
        QCOMPARE(messages->shown().size(), 0);
        press(Qt::Key_Return);
        auto* output = page->ownedPage(CTamberPDFMergePDFOutputPathDlg::TemplateId);
        QVERIFY(output && output->isVisible());
        QVERIFY(!page->isVisible());
    }

    // Every button of the page has a letter of its own that presses it with
    // Alt, and is heard by its shown words; no control is named by nothing
    // or by its value.
    void everyButtonHasAMnemonicAndEveryControlAName()
    {
        Page* page = pageWithFiveRows();
        const QStringList mnemonics = MnemonicFaults(page);
        QVERIFY2(mnemonics.isEmpty(), qPrintable(mnemonics.join(u'\n')));
        const QStringList names = BadAccessibleNames(page);
        QVERIFY2(names.isEmpty(), qPrintable(names.join(u'\n')));
        page->activateWindow();
        QApplication::setActiveWindow(page);
        // Help opens its menu, Back and Next leave: the others are pressed here.
        for (const int id : {Page::SelectFilesId, Page::AddFolderId, Page::RemoveFileId,
                             Page::RemoveAllId, Page::PageRangeSettingId, Page::UpId,
                             Page::DownId, Page::MoveFirstId, Page::MoveLastId, Page::CloseId}) {
            auto* button = control<QAbstractButton>(page, id);
            const QString text = button->text();
            const qsizetype amp = text.indexOf(u'&');
            // The & has to exist and have a character after it, or reading amp + 1 would go past
            // the end of the text.
            QVERIFY2(amp >= 0 && amp + 1 < text.size(), qPrintable(text));
            // Turns the letter after the & into its key: for "&Select File(s)" that is s, 18
            // places after a, and so Key_A + 18. This works for the letters a to z only.
            const auto key = Qt::Key(Qt::Key_A + (text.at(amp + 1).toLower().unicode() - u'a'));
            QSignalSpy pressed(button, &QAbstractButton::clicked);
            QTest::keyClick(page, key, Qt::AltModifier);
            // A mnemonic presses its button as the eye can follow, a moment later.
            QVERIFY2(pressed.wait(1000) || pressed.count() == 1, qPrintable(text));
            QCOMPARE(pressed.count(), 1);
        }
        // Close was the last button pressed. No answer was queued for it, and the page must still
        // be there.
        QVERIFY(page->isVisible());
    }

    // The letters stay apart in every language the program speaks: on the
    // page with its Stop, and in the page settings dialog.
    void mnemonicsStayApartInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        const QStringList languages = Translations::AvailableLanguages();
        // Without this check an empty list of languages would give no data rows to try, and
        // missing translations would go unnoticed.
        QVERIFY2(languages.contains(QStringLiteral("de")), qPrintable(languages.join(u' ')));
        for (const QString& language : languages)
            QTest::newRow(qPrintable(language)) << language;
    }

    void mnemonicsStayApartInEveryLanguage()
    {
        QFETCH(QString, language);
        const auto faults = [](QWidget* window) {
            QStringList found = MnemonicFaults(window);
            // The window's object name goes in front, because the faults of the page and the
            // dialog end up in one list.
            for (QString& fault : found)
                fault.prepend(window->objectName() + u' ');
            return found;
        };
        QStringList found;
        {
            // The translation is installed before the windows are built, and the inner block
            // destroys the windows before it. The faults are kept as strings outside the block and
            // reported only after that.
            const InstalledTranslation installed(language);
            QVERIFY(installed.loaded());
            Page page(nullptr);
            CTamberMergeFileSettingsDlg dialog(QStringLiteral("/docs/report.pdf"), 3);
            // Proves that the translation really reached the page. A language that left this label
            // as it is in English would fail here, even with its mnemonics in order.
            QVERIFY(control<QAbstractButton>(&page, Page::SelectFilesId)->text() !=
                    QStringLiteral("&Select File(s)"));
            found = faults(&page) + faults(&dialog);
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // The window can be made larger than its first size, never smaller; the
    // list takes the room, the page-range column is then whole and nothing
    // scrolls sideways.
    void aLargerWindowGivesTheListTheRoom_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("least") << QSize(660, 490);
        QTest::newRow("wider") << QSize(1000, 490);
        QTest::newRow("larger") << QSize(1200, 800);
    }

    void aLargerWindowGivesTheListTheRoom()
    {
        QFETCH(QSize, size);
        Page* page = pageWithFiveRows();
        // expandedTo() takes the larger width and height of the two, so the result equals the
        // screen only if the size fits both ways. On 1024 by 768 a size of 1200 by 800 gives 1200
        // by 800 and the test stops with its reason.
        QVERIFY2(page->screen()->availableGeometry().size().expandedTo(size) ==
                     page->screen()->availableGeometry().size(),
                 "the screen is too small for the window (ctest gives a larger one)");
        QCOMPARE(page->minimumSize(), QSize(660, 490));
        QVERIFY(page->maximumSize().width() > 2000 && page->maximumSize().height() > 2000);
        // Measured while the window still has its first size, as the base for what the list gains
        // below.
        const QSize listAtLeast = table(page)->size();
        page->resize(size);
        QTRY_COMPARE(page->size(), size);
        QApplication::processEvents();
        QTableView* list = table(page);
        // The width gained goes to the list in full: a window of 1000 is 340 wider than 660, and
        // so is the list. The height is only checked as a minimum.
        QCOMPARE(list->width() - listAtLeast.width(), size.width() - 660);
        // The heading may take fewer lines when wider: the list gains them too.
        QVERIFY(list->height() - listAtLeast.height() >= size.height() - 490);
        QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
        const int rangeEnd = list->columnViewportPosition(Page::RangeColumn) +
                             list->columnWidth(Page::RangeColumn);
        QVERIFY2(rangeEnd <= list->viewport()->width(), qPrintable(QString::number(rangeEnd)));
        // The file name column is left out: it stretches over the remaining room, so a long path
        // may be cut there.
        for (int column = Page::SizeColumn; column <= Page::RangeColumn; ++column)
            QVERIFY2(textsFitTheirColumn(list, column), qPrintable(QString::number(column)));
        // Smaller than the least is refused.
        page->resize(400, 300);
        QApplication::processEvents();
        QVERIFY(page->width() >= 660 && page->height() >= 490);
    }

    // A column grows with a longer text given to one of its rows.
    void columnsFollowTheirTexts()
    {
        Page* page = pageWithFiveRows();
        page->addFiles({pdf(QStringLiteral("thirty.pdf"), 30)});
        page->resize(1200, 600);
        QTableView* list = table(page);
        // Column widths may settle only after events are processed, so this is tried again until
        // it holds. The width taken next is then the settled one.
        QTRY_VERIFY(textsFitTheirColumn(list, Page::RangeColumn));
        const int before = list->columnWidth(Page::RangeColumn);
        // Has to be set up before the click that opens the dialog, because that click does not
        // return until the dialog is closed.
        WhenModalShown([](QWidget* dialog) {
            click(dialog, CTamberMergeFileSettingsDlg::PdfFilePagesId);
            click(dialog, CTamberMergeFileSettingsDlg::OkId);
        });
        // The thirty-page file was added after rows 0 to 4 and is therefore row 5.
        list->selectRow(5);
        click(page, Page::PageRangeSettingId);
        // Choosing single pages and pressing OK right away keeps them all, so the text runs
        // through to page 30 and is far wider than "All Pages".
        QVERIFY(cell(page, 5, Page::RangeColumn).data().toString().endsWith(u"29,30,"));
        QTRY_VERIFY(list->columnWidth(Page::RangeColumn) > before);
        QVERIFY(textsFitTheirColumn(list, Page::RangeColumn));
        QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
    }

    // Maximised from the title bar's button or a double click on the banner,
    // and back; the next page and the page Back returns to take the window's
    // size, or its maximised state.
    void theWindowMaximisesAndItsSizeTravelsWithThePages()
    {
        Page* page = pageWithFiveRows();
        auto* maximize = control<QAbstractButton>(page, Page::MaximizeId);
        QVERIFY(maximize);
        QCOMPARE(maximize->toolTip(), QStringLiteral("Maximize the application"));
        // The button's spoken name is its tooltip.
        QCOMPARE(maximize->accessibleName(), maximize->toolTip());
        maximize->click();
        // A window's state can change some time after the click, so it is waited for and not read
        // at once.
        QTRY_VERIFY(page->isMaximized());
        QCOMPARE(maximize->toolTip(), QStringLiteral("Restore the application"));
        maximize->click();
        QTRY_VERIFY(!page->isMaximized());
        QCOMPARE(maximize->toolTip(), QStringLiteral("Maximize the application"));

        QWidget* banner = page->findChild<QWidget*>(QStringLiteral("194"));
        QVERIFY(banner);
        // The banner is found by its object name and struck in the middle of its width, 20 pixels
        // down.
        QTest::mouseDClick(banner, Qt::LeftButton, {}, QPoint(banner->width() / 2, 20));
        QTRY_VERIFY(page->isMaximized());
        click(page, Page::NextId);
        auto* output = page->ownedPage(CTamberPDFMergePDFOutputPathDlg::TemplateId);
        QVERIFY(output && output->isVisible());
        QTRY_VERIFY(output->isMaximized());
        // The output page carries a banner with the same object name. It opened maximised, so here
        // the double click must bring it back to normal size.
        QTest::mouseDClick(output->findChild<QWidget*>(QStringLiteral("194")), Qt::LeftButton,
                           {}, QPoint(banner->width() / 2, 20));
        QTRY_VERIFY(!output->isMaximized());
        // Resized on the second page on purpose: Back must hand this new size and the position to
        // the first page, which last had others.
        output->resize(1000, 700);
        QTRY_COMPARE(output->size(), QSize(1000, 700));
        click(output, CTamberPDFMergePDFOutputPathDlg::BackId);
        QTRY_VERIFY(page->isVisible());
        QVERIFY(!page->isMaximized());
        QCOMPARE(page->size(), QSize(1000, 700));
        QCOMPARE(page->pos(), output->pos());
    }

    // The keyboard is never caught in the list: the arrows move among its
    // rows, Tab and Shift+Tab go on to the page's other controls.
    void tabLeavesTheList()
    {
        Page* page = pageWithFiveRows();
        page->activateWindow();
        QApplication::setActiveWindow(page);
        QTableView* list = table(page);
        list->setFocus();
        QVERIFY(list->hasFocus());
        list->setCurrentIndex(list->model()->index(0, 0));
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentIndex().row(), 1);
        QVERIFY(list->hasFocus());
        // A table view can keep Tab for stepping from cell to cell, which would trap the keyboard.
        // Here the focus must land on another widget, in both directions.
        QTest::keyClick(list, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() && QApplication::focusWidget() != list);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Backtab);
        QVERIFY(QApplication::focusWidget() && QApplication::focusWidget() != list);
        // Leaving by Tab and by Shift+Tab must not have moved the current row, which the arrow key
        // had set to 1.
        QCOMPARE(list->currentIndex().row(), 1);
    }

    // A file whose name is no UTF-8 text cannot be opened under the name the
    // program holds: the search says so, naming it, and adds the others.
    void aNameThatIsNoTextIsToldNotLost()
    {
        const QString searched = dir.filePath(QStringLiteral("latin1"));
        QVERIFY(QDir().mkpath(searched));
        QVERIFY(QFile::copy(pdf(QStringLiteral("plain-for-latin1.pdf")),
                            searched + QStringLiteral("/b.pdf")));
        // The byte e9 is a letter in Latin-1, but followed by a full stop it is not valid UTF-8.
        // The name is kept as bytes, since a QString could not carry it to the disk unchanged.
        const QByteArray latin1 = QFile::encodeName(searched) + "/caf\xe9.pdf";
        QVERIFY(QFile::copy(pdf(QStringLiteral("plain-for-latin1.pdf")),
                            searched + QStringLiteral("/a.pdf")));
        // Renamed through the C library, which takes the bytes as they are, while QFile would
        // encode the name itself. The folder then holds b.pdf and the file with the odd name.
        QVERIFY(::rename(QFile::encodeName(searched + QStringLiteral("/a.pdf")).constData(),
                         latin1.constData()) == 0);
        Page* page = openPage();
        pickers->answers << QStringList{searched};
        click(page, Page::AddFolderId);
        QCOMPARE(page->list().size(), 1);
        QCOMPARE(page->list().at(0).path, searched + QStringLiteral("/b.pdf"));
        // The message spells the byte out as the four characters \xe9, so the user can recognise
        // the file although its name cannot be shown as text.
        QCOMPARE(messages->texts(),
                 QStringList{searched + QStringLiteral("/caf\\xe9.pdf\nThe name of this PDF file "
                                                       "is not UTF-8 text, so the software cannot "
                                                       "open it under that name. Please rename the "
                                                       "file and try again.")});
    }

    void stopBetweenChosenFiles()
    {
        Page* page = openPage();
        // Acts when two of the four files have joined. Yes keeps those two and leaves out the
        // rest.
        actDuringAdding(
            page, [page] { return page->list().size() == 2; },
            [&] {
                messages->answer(MessageResult::Yes);
                click(page, Page::StopId);
            });
        pickers->answers << QStringList{pdf("s1.pdf"), pdf("s2.pdf"), pdf("s3.pdf"), pdf("s4.pdf")};
        click(page, Page::SelectFilesId);
        QCOMPARE(rowCount(page), 2);
        QCOMPARE(counterText(page), QStringLiteral("2"));
    }

    void addFilesAddsInTheGivenOrder()
    {
        Page* page = openPage();
        page->addFiles({pdf("z.pdf"), pdf("y.pdf"), pdf("x.pdf")});
        // The order given is kept and not sorted, unlike the result of a folder search.
        QCOMPARE(letters(page), QStringLiteral("ZYX"));
        QVERIFY(counterShown(page));
        QCOMPARE(counterText(page), QStringLiteral("3"));
    }

    void moves_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("currentAfter");
        // The moved row changes places with the one at the far end, it does not push the others
        // along: C to the front of ABCDE gives CBADE, where a shift would give CABDE. Selection
        // and current row go with the file.
        QTest::newRow("Move First") << 2 << int(Page::MoveFirstId) << "CBADE" << QList<int>{0} << 0;
        QTest::newRow("Move Last") << 2 << int(Page::MoveLastId) << "ABEDC" << QList<int>{4} << 4;
        QTest::newRow("UP") << 2 << int(Page::UpId) << "ACBDE" << QList<int>{1} << 1;
        QTest::newRow("Down") << 2 << int(Page::DownId) << "ABDCE" << QList<int>{3} << 3;
        QTest::newRow("UP on the first row")
            << 0 << int(Page::UpId) << "ABCDE" << QList<int>{0} << 0;
        QTest::newRow("Down on the last row")
            << 4 << int(Page::DownId) << "ABCDE" << QList<int>{4} << 4;
        // Move First and Move Last differ from UP and Down when there is nowhere to go: they clear
        // the selection and the current row, while UP and Down leave the row selected.
        QTest::newRow("Move First on the first row")
            << 0 << int(Page::MoveFirstId) << "ABCDE" << QList<int>{} << -1;
        QTest::newRow("Move Last on the last row")
            << 4 << int(Page::MoveLastId) << "ABCDE" << QList<int>{} << -1;
    }

    void moves()
    {
        QFETCH(int, current);
        QFETCH(int, button);
        QFETCH(QString, order);
        QFETCH(QList<int>, selected);
        QFETCH(int, currentAfter);
        Page* page = pageWithFiveRows();
        clickRow(page, current);
        // Checked before the button is pressed, so that a click that missed its row is not
        // mistaken for a wrong move.
        QCOMPARE(page->currentRow(), current);
        click(page, button);
        QCOMPARE(letters(page), order);
        QCOMPARE(selectedRows(page), selected);
        QCOMPARE(page->currentRow(), currentAfter);
        // The list holds the rows in the order shown.
        QCOMPARE(QFileInfo(page->list().at(0).path).baseName().toUpper(), order.left(1));
        QVERIFY(messages->texts().isEmpty());
    }

    void moveFirstOnTheFirstRowLeavesNothingForUp()
    {
        Page* page = pageWithFiveRows();
        clickRow(page, 0);
        click(page, Page::MoveFirstId);
        // No row is current after the step before, so UP has nothing to act on and must not fall
        // back on the row that was.
        click(page, Page::UpId);
        QCOMPARE(letters(page), QStringLiteral("ABCDE"));
        QVERIFY(selectedRows(page).isEmpty());
    }

    void otherSelectedRowsStaySelected()
    {
        Page* page = pageWithFiveRows();
        clickRow(page, 4);
        // The row clicked last is the current one, so C moves and E, which is only selected, stays
        // where it is. C arrives at row 0, which leaves rows 0 and 4 selected.
        clickRow(page, 2, Qt::ControlModifier);
        click(page, Page::MoveFirstId);
        QCOMPARE(letters(page), QStringLiteral("CBADE"));
        QCOMPARE(selectedRows(page), (QList<int>{0, 4}));
    }

    void movesOnAnEmptyList()
    {
        Page* page = openPage();
        for (int id : {Page::UpId, Page::DownId, Page::MoveFirstId, Page::MoveLastId})
            click(page, id);
        // On an empty list each button names its own operation, so the texts follow the order of
        // the clicks.
        QCOMPARE(messages->texts(),
                 (QStringList{"Add PDF file(s) in the list to do the Move Up operation",
                              "Add PDF file(s) in the list to do the Move Down operation",
                              "Add PDF file(s) in the list to do the Move First operation",
                              "Add PDF file(s) in the list to do the Move Last operation"}));
    }

    void removingRows()
    {
        Page* page = openPage();
        click(page, Page::RemoveFileId);
        click(page, Page::RemoveAllId);
        QCOMPARE(messages->texts(), (QStringList{NothingToRemove, NothingToRemoveAll}));
        messages->clear();

        page->addFiles({pdf("a.pdf"), pdf("b.pdf"), pdf("c.pdf"), pdf("d.pdf"), pdf("e.pdf")});
        // Freshly added files are not selected, so there is something in the list but nothing to
        // remove.
        click(page, Page::RemoveFileId);
        QCOMPARE(messages->texts(), QStringList{NoneSelectedToRemove});
        clickRow(page, 0);
        clickRow(page, 2, Qt::ControlModifier);
        clickRow(page, 3, Qt::ControlModifier);
        // Rows 0, 2 and 3 go in one step, leaving B and E. The numbers have to be taken as they
        // stood before the removal, or later ones would hit the wrong files.
        click(page, Page::RemoveFileId);
        QCOMPARE(letters(page), QStringLiteral("BE"));
        QCOMPARE(counterText(page), QStringLiteral("2"));
        // The one message is still the earlier refusal: removing selected rows asks nothing,
        // whereas Remove All does.
        QCOMPARE(messages->texts().size(), 1); // removed without asking

        messages->answer(MessageResult::No);
        click(page, Page::RemoveAllId);
        QCOMPARE(messages->lastText(), RemoveAllQuestion);
        QCOMPARE(messages->shown().last().kind, MessageKind::Question);
        QCOMPARE(letters(page), QStringLiteral("BE"));
        messages->answer(MessageResult::Yes);
        click(page, Page::RemoveAllId);
        QCOMPARE(rowCount(page), 0);
        QVERIFY(page->list().isEmpty());
        QCOMPARE(counterText(page), QStringLiteral("0"));
    }

    void pageRangeSettingForTheCurrentRow()
    {
        Page* page = pageWithFiveRows();
        // Adding files makes no row current, so the command has nothing to work on and says so.
        click(page, Page::PageRangeSettingId);
        QCOMPARE(messages->texts(), QStringList{NoCurrentRow});

        clickRow(page, 1);
        QString shownPath;
        // Set up before the click, which is held by the open dialog. The path is caught in a local
        // because the dialog's label is out of reach once the dialog has closed.
        WhenModalShown(
            [&shownPath](QWidget* dialog) {
                // A deep path is shown cut in the middle, whole in its tooltip.
                shownPath =
                    control<QLabel>(dialog, CTamberMergeFileSettingsDlg::PathLinkId)->toolTip();
                click(dialog, CTamberMergeFileSettingsDlg::OddPagesId);
                click(dialog, CTamberMergeFileSettingsDlg::OkId);
            },
            QDialog::Rejected);
        click(page, Page::PageRangeSettingId);
        QCOMPARE(shownPath, page->list().at(1).path);
        QCOMPARE(
            column(page, Page::RangeColumn),
            (QStringList{"All Pages", "All Odd Pages", "All Pages", "All Pages", "All Pages"}));
        QCOMPARE(page->list().at(1).pageSelection, PageSelection::odd());
        // The current row is gone after the dialog, until a row is chosen again.
        QCOMPARE(page->currentRow(), -1);
        click(page, Page::PageRangeSettingId);
        QCOMPARE(messages->lastText(), NoCurrentRow);
    }

    void aSettingForEveryRow()
    {
        Page* page = pageWithFiveRows();
        clickRow(page, 3);
        // The answer is queued before the dialog opens, since everything up to its closing happens
        // inside the one click below.
        messages->answer(MessageResult::Yes);
        WhenModalShown(
            [](QWidget* dialog) {
                click(dialog, CTamberMergeFileSettingsDlg::EvenPagesId);
                click(dialog, CTamberMergeFileSettingsDlg::ApplyToAllId);
                click(dialog, CTamberMergeFileSettingsDlg::OkId);
            },
            QDialog::Rejected);
        click(page, Page::PageRangeSettingId);
        // Only row 3 was chosen, yet all five rows must change, in contrast to the test before
        // this one.
        QCOMPARE(column(page, Page::RangeColumn), QStringList(5, "All Even Pages"));
    }

    void cancelledSettingsChangeNothing()
    {
        Page* page = pageWithFiveRows();
        clickRow(page, 0);
        // Odd pages are chosen but OK is not pressed, so the choice must be dropped. The current
        // row is cleared all the same, as it is after OK.
        WhenModalShown(
            [](QWidget* dialog) { click(dialog, CTamberMergeFileSettingsDlg::OddPagesId); },
            QDialog::Rejected);
        click(page, Page::PageRangeSettingId);
        QCOMPARE(column(page, Page::RangeColumn), QStringList(5, "All Pages"));
        QCOMPARE(page->currentRow(), -1);
    }

    void aDoubleClickOpensTheSettings()
    {
        Page* page = pageWithFiveRows();
        bool opened = false;
        // The flag is set only for a dialog with the settings dialog's object name, so another
        // modal window would not pass.
        WhenModalShown([&opened](QWidget* dialog) { opened = dialog->objectName() == "209"; },
                       QDialog::Rejected);
        QTableView* list = table(page);
        const QPoint at = list->visualRect(cell(page, 2, 1)).center();
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
        QVERIFY(opened);
        QVERIFY(messages->texts().isEmpty());

        // On the empty part of the list, with no row chosen, it says so.
        QTimer guard; // a dialog opened by mistake must not hold the test
        // Closes whatever modal window is up every 50 milliseconds, as its handler is used up and
        // nothing else would end it.
        connect(&guard, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        guard.start(50);
        // Starts at the lower edge of the last row and goes 30 pixels further down, to a spot that
        // belongs to no row.
        const QPoint below = list->visualRect(cell(page, 4, 1)).bottomLeft() + QPoint(4, 30);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, below);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, below);
        QCoreApplication::processEvents();
        // The single click and the double click together give one message: only the double click
        // asks for the settings.
        QCOMPARE(messages->texts(), QStringList{NoCurrentRow});
    }

    void theContextMenuOffersThreeCommands()
    {
        Page* page = pageWithFiveRows();
        // The menu is a child of the page and found by its object name, so its commands can be
        // read without opening it.
        auto* menu = page->findChild<QMenu*>(QStringLiteral("220"));
        QVERIFY(menu);
        QStringList texts;
        for (QAction* action : menu->actions())
            texts << action->objectName() + QLatin1Char(' ') + action->text();
        QCOMPARE(texts, (QStringList{"32780 Page Range Setting", "32781 Remove File",
                                     "32782 Remove All"}));

        // A right click on a row opens it there.
        bool shown = false;
        // Opening the menu blocks until it closes, so the look at it and its closing are scheduled
        // first. Since the flag is checked right after the signal, it can be true only if the menu
        // was open meanwhile.
        QTimer::singleShot(50, page, [&shown, menu] {
            shown = menu->isVisible();
            menu->close();
        });
        QTableView* list = table(page);
        const QPoint at = list->visualRect(cell(page, 1, 1)).center();
        QTest::mouseClick(list->viewport(), Qt::RightButton, {}, at);
        // A simulated right click sends mouse events but no request for a context menu, so the
        // signal is raised by hand.
        QMetaObject::invokeMethod(list, "customContextMenuRequested", Q_ARG(QPoint, at));
        QVERIFY(shown);

        clickRow(page, 1);
        menu->findChild<QAction*>(QStringLiteral("32781"))->trigger();
        QCOMPARE(letters(page), QStringLiteral("ACDE"));
        messages->answer(MessageResult::Yes);
        menu->findChild<QAction*>(QStringLiteral("32782"))->trigger();
        QCOMPARE(rowCount(page), 0);
        // The list is empty by now. The command still answers with the text about the missing
        // current row, not with one about an empty list.
        menu->findChild<QAction*>(QStringLiteral("32780"))->trigger();
        QCOMPARE(messages->lastText(), NoCurrentRow);
    }

    void nextNeedsTwoFiles()
    {
        Page* page = openPage();
        click(page, Page::NextId);
        page->addFiles({pdf("one.pdf")});
        click(page, Page::NextId);
        QCOMPARE(messages->texts(), (QStringList{NoFiles, OneFile}));
        // The next page is made only once Next succeeds, so after two refusals there must be none.
        QVERIFY(!page->ownedPage(CTamberPDFMergePDFOutputPathDlg::TemplateId));

        page->addFiles({pdf("two.pdf")});
        // Changes the order from one, two to two, one before going on, so that the output page is
        // seen to get the files as shown and not as added.
        clickRow(page, 1);
        click(page, Page::MoveFirstId);
        click(page, Page::NextId);
        auto* output = static_cast<CTamberPDFMergePDFOutputPathDlg*>(
            page->ownedPage(CTamberPDFMergePDFOutputPathDlg::TemplateId));
        QVERIFY(output && output->isVisible());
        QVERIFY(!page->isVisible());
        QCOMPARE(output->items().size(), std::size_t(2));
        QCOMPARE(output->items()[0].path, pdf("two.pdf"));
        QCOMPARE(output->items()[1].path, pdf("one.pdf"));

        // Back shows the list as it was.
        click(output, CTamberPDFMergePDFOutputPathDlg::BackId);
        QVERIFY(page->isVisible());
        // Next only hides this page: its rows and their new order are still there on return.
        QCOMPARE(letters(page), QStringLiteral("TWOONE"));
    }

    void backWhileIdleShowsTheStartPage()
    {
        Page* page = pageWithFiveRows();
        click(page, Page::BackId);
        QVERIFY(start->isVisible());
        // Going back to the start page destroys the window of this page, while going on to the
        // output page hides it. The object itself can still be asked, as the start window owns it.
        QVERIFY(page->isWindowDestroyed());
    }
};

// The temporary folder is a member of the test object, so the fixtures are removed with it at the
// end of the run.
QTEST_MAIN(TestMergeListPage)
#include "test_mergelistpage.moc"
