/*
 * Drives the merge page with simulated drags and checks that dropped files, folders and rows leave
 * the list as the buttons or a move would. The PDF fixtures are written once into a temporary
 * directory, while each test gets new scripted messages, pickers and password prompt and a new
 * start window, through which it opens the page. A drop is worked off after its event, so tests
 * call settle() before they read the list; after a click on an adding button they read it at once.
 * To step in during an adding, a test arms a polling timer before it starts that adding.
 */
#include "app/startpage.h"
#include "drops.h"
#include "inspect/dialogpasswordprompt.h"
#include "inspect/pdflibrary.h"
#include "inspectfixtures.h"
#include "kit/messagebox.h"
#include "merge/mergelistpage.h"
#include "merge/mergelisttable.h"
#include "merge/mergetexts.h"
#include "testfiles.h"
#include "testsupport.h"
#include "widgetdriver.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

using Page = CTamberPDFMergeFilesDlg1;

namespace
{

QTableView* table(QWidget* page)
{
    return control<QTableView>(page, Page::ListId);
}

void dropOnList(QWidget* page, const QStringList& paths)
{
    // The viewport, not the table itself, is the widget under the mouse, so it has to receive the
    // drag events.
    QWidget* viewport = table(page)->viewport();
    DragAndDrop(viewport, *FileDragData(paths), viewport->rect().center());
}

// The drop is handled once the drag is over, that is after the event.
void settle(QWidget* page)
{
    // The page handed in must be a merge page, as the cast is not checked.
    auto* listPage = static_cast<Page*>(page);
    // One pass of the event loop lets the queued drop begin. Without it busy() could still be
    // false from before the drop, and the wait below would end at once.
    QCoreApplication::processEvents();
    QTRY_VERIFY(!listPage->chain().busy());
}

QStringList names(const Page* page)
{
    // Folders are left out, so expected lists need not know the temporary directory.
    QStringList result;
    for (const MergeItem& item : page->list().items())
        result << QFileInfo(item.path).fileName();
    return result;
}

// Acts once, in the middle of the adding, when ready() holds.
void actDuringAdding(QObject* context, std::function<bool()> ready, std::function<void()> act)
{
    // As a child of the context the timer goes with it, even if ready() never holds.
    auto* poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, context, [poll, ready, act] {
        if (!ready())
            return;
        // Stopped before act() runs, because act() may process events itself and a running timer
        // would then call it again. The timer is inside its own signal here, so it is deleted
        // later rather than directly.
        poll->stop();
        poll->deleteLater();
        act();
    });
    // An interval of zero fires whenever the event loop gets a turn, so ready() is tested between
    // the steps of an adding that lets events through.
    poll->start(0);
}

} // namespace

class TestMergeDrops : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString plain, notes, locked, folder;
    ScriptedMessages* messages = nullptr;
    ScriptedPickers* pickers = nullptr;
    ScriptedPasswordPrompt* prompt = nullptr;
    std::unique_ptr<CVelumarcProjDlg> start;

    // The name may hold a subfolder, as in "scans/x.pdf"; initTestCase() makes those folders
    // first.
    QString pdf(const QString& name, int pages = 3)
    {
        const QString path = dir.filePath(name);
        PdfFixtureOptions options;
        options.pages = pages;
        WriteFixturePdf(path, options);
        return path;
    }

    Page* openPage()
    {
        click(start.get(), CVelumarcProjDlg::MergeId);
        click(start.get(), CVelumarcProjDlg::NextId);
        return static_cast<Page*>(start->ownedPage(Page::TemplateId));
    }

    // Five rows named by single letters, so a test can read their order as "ABCDE". The files go
    // straight to addFiles(), past the pickers, and callers use the rows without settling.
    Page* pageWithFiveRows()
    {
        Page* page = openPage();
        QStringList paths;
        for (const char* name : {"a.pdf", "b.pdf", "c.pdf", "d.pdf", "e.pdf"})
            paths << pdf(QString::fromLatin1(name));
        page->addFiles(paths);
        return page;
    }

private slots:
    void initTestCase()
    {
        PreparePdfLibrary();
        QVERIFY(dir.isValid());
        plain = pdf(QStringLiteral("plain.pdf"), 4);
        notes = dir.filePath(QStringLiteral("notes.pdf"));
        // Named like a PDF but holding text: it must be refused for its content, since its ending
        // is right.
        MakeFile(notes, "plain text\n");
        locked = WriteProtectedFixture(dir.path(), FixtureProtection::Aes256, "pw", 2);
        folder = dir.filePath(QStringLiteral("scans"));
        // Makes "scans" and "scans/older" in one call, before the fixtures are written into them.
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/older")));
        pdf(QStringLiteral("scans/x.pdf"), 2);
        // The upper-case ending checks that a folder's files are found in either letter case.
        pdf(QStringLiteral("scans/older/y.PDF"), 5);
        // Passed over in silence: the tests that add the folder expect neither a row nor a message
        // for it.
        MakeFile(folder + QStringLiteral("/readme.txt"), "not a pdf\n");
    }

    void init()
    {
        // The scripted helpers are made before the window and outlive it, so whatever it asks or
        // tells during its life meets them.
        messages = new ScriptedMessages;
        pickers = new ScriptedPickers;
        prompt = new ScriptedPasswordPrompt;
        start = std::make_unique<CVelumarcProjDlg>();
        start->show();
    }

    void cleanup()
    {
        // The window goes first, then the helpers in the reverse of the order init() made them.
        start.reset();
        delete prompt;
        delete pickers;
        delete messages;
    }

    void droppedFilesAndFoldersAreAddedAsTheButtonsAddThem()
    {
        // Through the buttons: a file, then more with a duplicate (in other
        // letter case), a non-PDF and a protected file, then a folder.
        Page* byButtons = openPage();
        // One answer for each of the three clicks below, in this order.
        pickers->answers << QStringList{plain} << QStringList{notes, plain.toUpper(), locked}
                         << QStringList{folder};
        prompt->answer(QStringLiteral("pw"));
        click(byButtons, Page::SelectFilesId);
        click(byButtons, Page::SelectFilesId);
        click(byButtons, Page::AddFolderId);
        // A copy, since this page is left before the dropped rows are compared with it.
        const std::vector<MergeItem> expected = byButtons->list().items();
        const QStringList expectedMessages = messages->texts();
        const QStringList expectedAsked = prompt->askedFor();
        // The folder's own files after its subfolders' (entries in name order).
        QCOMPARE(names(byButtons),
                 (QStringList{"plain.pdf", QFileInfo(locked).fileName(), "y.PDF", "x.pdf"}));
        // Only notes.pdf is reported. The duplicate in capitals gives neither a row nor a message.
        QCOMPARE(expectedMessages, QStringList{notes + "\nSelected file is not PDF file"});
        QCOMPARE(expectedAsked, QStringList{locked});

        // The same by dropping, on a fresh page: one drop of a file, then
        // one of the rest and the folder.
        click(byButtons, Page::BackId);
        messages->clear();
        Page* byDrops = openPage();
        prompt->answer(QStringLiteral("pw"));
        dropOnList(byDrops, {plain});
        settle(byDrops);
        QVERIFY(control(byDrops, Page::CounterId)->isVisible());
        // Files and a folder in one drop must still give the order of the separate clicks: the
        // locked file, then y.PDF, then x.pdf.
        dropOnList(byDrops, {notes, plain.toUpper(), locked, folder});
        settle(byDrops);
        // Whole items are compared, not only their names.
        QCOMPARE(byDrops->list().items(), expected);
        QCOMPARE(messages->texts(), expectedMessages);
        // Twice the list, because the messages were cleared between the rounds but the prompt's
        // record was not.
        QCOMPARE(prompt->askedFor(), expectedAsked + expectedAsked);
        QCOMPARE(table(byDrops)->model()->rowCount(), 4);
        QCOMPARE(control<QLabel>(byDrops, Page::CounterId)->text(), QStringLiteral("4"));
        QVERIFY(control(byDrops, Page::CounterId)->isVisible());
        QVERIFY(!control(byDrops, Page::StopId)->isVisible());
    }

    void filesDroppedBesideTheListCountAsDroppedOnIt()
    {
        Page* page = openPage();
        QWidget* heading = control(page, Page::HeadingId);
        // The heading's centre serves as a point on the page outside the list.
        DragAndDrop(page, *FileDragData({plain}), heading->geometry().center());
        settle(page);
        QCOMPARE(names(page), QStringList{"plain.pdf"});
        // Text or web links are no files: nothing happens.
        QMimeData text;
        // The text is the path of a real PDF, so only its being text and not a file link keeps it
        // out.
        text.setText(plain);
        DragAndDrop(table(page)->viewport(), text, QPoint(10, 10));
        QMimeData web;
        web.setUrls({QUrl(QStringLiteral("https://example.org/a.pdf"))});
        DragAndDrop(table(page)->viewport(), web, QPoint(10, 10));
        // Gives a wrongly accepted drop the time to add its row before the list is checked.
        settle(page);
        QCOMPARE(names(page), QStringList{"plain.pdf"});
        QVERIFY(messages->texts().isEmpty());
    }

    // A drop on the upper half of a row puts the dragged row before it, on the lower half after
    // it. The last column is the index where the row ends up.
    void aRowDraggedInsideTheListMovesThere_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("ontoRow");
        QTest::addColumn<bool>("upperHalf");
        QTest::addColumn<QString>("order");
        QTest::addColumn<int>("current");
        QTest::newRow("4 of 5 to the top") << 3 << 0 << true << "DABCE" << 0;
        QTest::newRow("first below the last") << 0 << 4 << false << "BCDEA" << 4;
        // With B taken out, ACDE is left and D stands at index 2, so B put before D lands at 2,
        // not 3.
        QTest::newRow("second before the fourth") << 1 << 3 << true << "ACBDE" << 2;
        QTest::newRow("last after the first") << 4 << 0 << false << "AEBCD" << 1;
        QTest::newRow("onto itself") << 2 << 2 << false << "ABCDE" << 2;
    }

    void aRowDraggedInsideTheListMovesThere()
    {
        QFETCH(int, row);
        QFETCH(int, ontoRow);
        QFETCH(bool, upperHalf);
        QFETCH(QString, order);
        QFETCH(int, current);
        Page* page = pageWithFiveRows();
        QTableView* list = table(page);
        const QRect target = list->visualRect(list->model()->index(ontoRow, 1));
        // Two pixels inside the edge keeps the point on the target row and clearly in the wanted
        // half.
        const QPoint at(target.center().x(), upperHalf ? target.top() + 2 : target.bottom() - 2);
        const std::unique_ptr<QMimeData> dragged(MergeListTable::rowDragData(row));
        DragAndDrop(list->viewport(), *dragged, at);
        settle(page);
        QString letters;
        for (const QString& name : names(page))
            letters += QFileInfo(name).baseName().toUpper();
        QCOMPARE(letters, order);
        // The model, the list and the current row must agree on where the moved row went.
        QCOMPARE(list->model()->index(current, Page::FileNameColumn).data().toString(),
                 page->list().at(current).path);
        QCOMPARE(page->currentRow(), current);
        QCOMPARE(list->selectionModel()->selectedRows().size(), 1);
        QVERIFY(messages->texts().isEmpty());
    }

    void dropsAreRefusedWhileFilesAreAdded()
    {
        Page* page = pageWithFiveRows();
        QStringList seen;
        actDuringAdding(
            page, [page] { return page->list().size() == 6; },
            [&] {
                dropOnList(page, {plain});
                QWidget* viewport = table(page)->viewport();
                const std::unique_ptr<QMimeData> dragged(MergeListTable::rowDragData(3));
                DragAndDrop(viewport, *dragged, QPoint(5, 2));
                QCoreApplication::processEvents();
                seen = messages->texts();
            });
        pickers->answers << QStringList{pdf(QStringLiteral("f.pdf")), pdf(QStringLiteral("g.pdf"))};
        click(page, Page::SelectFilesId);
        // One refusal for the dropped file and one for the dragged row.
        QCOMPARE(seen, QStringList(2, MergeTexts::Adding));
        QCOMPARE(names(page),
                 (QStringList{"a.pdf", "b.pdf", "c.pdf", "d.pdf", "e.pdf", "f.pdf", "g.pdf"}));
    }

    void theBusyCursorShowsWhileFilesAreAddedButNeverOverAMessage()
    {
        // The real message box and password prompt, each closed as soon as
        // it shows.
        MessageBoxPresenter boxes;
        // Declared after the presenter it installs, so it is destroyed before it.
        Installed<MessagePresenter> realBoxes(&boxes);
        DialogPasswordPrompt dialogPrompt;
        Installed<PasswordPrompt> realPrompt(&dialogPrompt);
        Page* page = openPage();
        QList<int> shapesWhileAdding;
        QList<bool> cursorOverWindows;
        const auto watchAdding = [&] {
            actDuringAdding(
                page, [page] { return page->chain().busy(); },
                [&] {
                    const QCursor* cursor = QGuiApplication::overrideCursor();
                    // -1 records that no override cursor was set at that moment.
                    shapesWhileAdding << (cursor ? int(cursor->shape()) : -1);
                });
        };
        // Each window notes the cursor and arms the watch for the next one.
        std::function<void()> watchWindows = [&] {
            WhenModalShown([&](QWidget*) {
                cursorOverWindows << (QGuiApplication::overrideCursor() != nullptr);
                if (cursorOverWindows.size() < 3)
                    watchWindows();
            });
        };
        watchWindows();

        // Each watch acts once, so it is armed anew before each of the three addings.
        watchAdding();
        pickers->answers << QStringList{plain, notes, locked};
        click(page, Page::SelectFilesId);
        watchAdding();
        pickers->answers << QStringList{folder};
        click(page, Page::AddFolderId);
        watchAdding();
        dropOnList(page, {dir.filePath(QStringLiteral("missing.pdf"))});
        settle(page);

        QCOMPARE(shapesWhileAdding, QList<int>(3, int(Qt::BusyCursor)));
        // The message for notes.pdf, the prompt for the protected file, the
        // message for the missing file.
        QCOMPARE(cursorOverWindows, QList<bool>(3, false));
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        // The protected file is missing from the rows because its prompt was closed without a
        // password.
        QCOMPARE(names(page), (QStringList{"plain.pdf", "y.PDF", "x.pdf"}));
    }
};

QTEST_MAIN(TestMergeDrops)
#include "test_mergedrops.moc"
