/*
 * Checks two item models without a window: the one behind the merge list and the one that ticks
 * pages. Each test builds its model on the stack and attaches Qt's model tester before the first
 * change, so that a wrong or missing signal fails the test at the change that caused it. Signal
 * spies then count what was announced, and the cells are read back through the model's own
 * interface. Items reach the merge model in two steps: they are appended to its list, then
 * announced with showAppendedRows().
 */
#include "merge/mergelistmodel.h"
#include "thumbnails/pagelistmodel.h"

#include <QAbstractItemModelTester>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

namespace
{

// Only the path varies, so a test can tell rows apart by the file name column alone.
// PageSelection::all() is what the range column shows as "All Pages".
MergeItem itemOf(const QString& name)
{
    return {QStringLiteral("/in/") + name + QStringLiteral(".pdf"), 2048, 3, PasswordState::none(),
            PageSelection::all()};
}

QStringList column(const QAbstractItemModel& model, int column)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, column).data().toString();
    return texts;
}

QIcon rowIcon()
{
    QPixmap picture(8, 8);
    picture.fill(Qt::blue);
    return QIcon(picture);
}

} // namespace

// The models behind the merge list and the page list, checked by Qt's model
// tester through every change the pages make.
class TestMergeListModel : public QObject
{
    Q_OBJECT

private slots:
    void rowsShowOnceAnnounced()
    {
        MergeListModel model(rowIcon());
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.listToAppendTo().append(itemOf("a"));
        model.listToAppendTo().append(itemOf("b"));
        // Appending does not announce anything: the model keeps reporting the old row count until
        // showAppendedRows(), so a view never meets rows it was not told of.
        QCOMPARE(model.rowCount(), 0);
        model.showAppendedRows();
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(inserted.size(), 1);
        // Arguments 1 and 2 of rowsInserted are the first and last new row. Two appended items
        // give one signal for rows 0 to 1, and the later third item gives one for row 2 alone.
        QCOMPARE(inserted[0][1].toInt(), 0);
        QCOMPARE(inserted[0][2].toInt(), 1);
        model.showAppendedRows(); // nothing new
        QCOMPARE(inserted.size(), 1);
        model.listToAppendTo().append(itemOf("c"));
        model.showAppendedRows();
        QCOMPARE(inserted.size(), 2);
        QCOMPARE(inserted[1][1].toInt(), 2);
        QCOMPARE(column(model, MergeListModel::FileNameColumn),
                 (QStringList{"/in/a.pdf", "/in/b.pdf", "/in/c.pdf"}));
    }

    void everyColumnShowsItsText()
    {
        MergeListModel model(rowIcon());
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // This password has the same characters as the column's text for a file with no password.
        // It must still show as asterisks, so the text comes from the kind of password state and
        // not from the string.
        model.listToAppendTo().append(
            {"/in/a.pdf", 1000, 7, PasswordState::user("----------"), PageSelection::odd()});
        model.listToAppendTo().append({"/in/b.pdf", std::nullopt, std::nullopt,
                                       PasswordState::ownerOnly(),
                                       PageSelection::rangeList({{9, 7}, {1, 2}})});
        model.listToAppendTo().append(
            {"/in/c.pdf", 5000, 2, PasswordState::none(), PageSelection::pageList({2, 1})});
        model.showAppendedRows();
        // An unknown size or page count shows as empty text, not as 0. From 1024 bytes the unit
        // changes: 5000 / 1024 is 4.88.
        QCOMPARE(column(model, MergeListModel::SizeColumn),
                 (QStringList{"1000(Bytes)", "", "4.88(KB)"}));
        QCOMPARE(column(model, MergeListModel::PagesColumn), (QStringList{"7", "", "2"}));
        QCOMPARE(column(model, MergeListModel::PasswordColumn),
                 (QStringList{"********", "Encrypted File", "----------"}));
        // Ranges and pages keep the order they were given in, backwards ranges included, and each
        // one is followed by its separator, the last one too.
        QCOMPARE(column(model, MergeListModel::RangeColumn),
                 (QStringList{"All Odd Pages", "9-7;1-2;", "2,1,"}));
        // Row 1 is the one with no size and no page count, so the tooltip must match the text for
        // empty cells as well.
        for (int c = 0; c < MergeListModel::ColumnCount; ++c) {
            const QModelIndex cell = model.index(1, c);
            QCOMPARE(cell.data(Qt::ToolTipRole), cell.data());
            QCOMPARE(cell.data(Qt::DecorationRole).isNull(), c != MergeListModel::FileNameColumn);
            QVERIFY(cell.flags() & Qt::ItemIsDragEnabled);
            QVERIFY(cell.flags() & Qt::ItemIsSelectable);
            QVERIFY(!(cell.flags() & Qt::ItemIsEditable));
        }
    }

    void commandsChangeTheRowsTheyName()
    {
        MergeListModel model(rowIcon());
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (const char* name : {"a", "b", "c", "d", "e"})
            model.listToAppendTo().append(itemOf(QString::fromLatin1(name)));
        model.showAppendedRows();
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

        model.setPageSelection(3, PageSelection::even());
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][0].toModelIndex().row(), 3);
        QCOMPARE(changed[0][1].toModelIndex().row(), 3);
        QCOMPARE(
            column(model, MergeListModel::RangeColumn),
            (QStringList{"All Pages", "All Pages", "All Pages", "All Even Pages", "All Pages"}));

        model.setPageSelectionOfAll(PageSelection::odd());
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed[1][1].toModelIndex().row(), 4);
        QCOMPARE(model.list().at(0).pageSelection, PageSelection::odd());

        // Two rows exchange their files in place.
        QCOMPARE(model.move(MoveCommand::Down, 1), (MoveOutcome{1, 2, 2, true}));
        QCOMPARE(changed.size(), 3);
        QCOMPARE(changed[2][0].toModelIndex().row(), 1);
        QCOMPARE(changed[2][1].toModelIndex().row(), 2);
        QCOMPARE(column(model, 0).join(u' '),
                 QStringLiteral("/in/a.pdf /in/c.pdf /in/b.pdf /in/d.pdf /in/e.pdf"));
        QCOMPARE(model.move(MoveCommand::Up, 0), (MoveOutcome{-1, 0, 0, true})); // only selects
        QCOMPARE(changed.size(), 3);
        QVERIFY(reset.isEmpty());

        // Unlike move(), moveRow() shifts the rows between: taking row 4 to row 0 pushes the other
        // four down by one, announced as a reset. Row 5 is past the end, so the call gives -1 and
        // announces nothing.
        QCOMPARE(model.moveRow(4, 0), 0);
        QCOMPARE(reset.size(), 1);
        QCOMPARE(column(model, 0).join(u' '),
                 QStringLiteral("/in/e.pdf /in/a.pdf /in/c.pdf /in/b.pdf /in/d.pdf"));
        QCOMPARE(model.moveRow(5, 0), -1);
        QCOMPARE(reset.size(), 1);

        // Both numbers mean rows as they stood before the call: e and c go. Taken one after the
        // other from the front, 2 would have hit b once e was gone.
        model.remove({0, 2});
        QCOMPARE(reset.size(), 2);
        QCOMPARE(column(model, 0), (QStringList{"/in/a.pdf", "/in/b.pdf", "/in/d.pdf"}));
        model.clear();
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(model.list().isEmpty());
        // Rows appended after a clear show as before.
        model.listToAppendTo().append(itemOf("f"));
        model.showAppendedRows();
        QCOMPARE(column(model, 0), QStringList{"/in/f.pdf"});
    }

    void pagesAreTickedAndUnticked()
    {
        PageListModel pages;
        QAbstractItemModelTester tester(&pages,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        pages.setPageCount(5);
        QCOMPARE(pages.rowCount(), 5);
        QCOMPARE(pages.index(4).data().toString(), QStringLiteral("5"));
        QCOMPARE(pages.tickedPages(), (QList<int>{1, 2, 3, 4, 5}));
        QVERIFY(pages.index(0).flags() & Qt::ItemIsUserCheckable);

        // As a view's check box sets it.
        QVERIFY(pages.setData(pages.index(1), Qt::Unchecked, Qt::CheckStateRole));
        QCOMPARE(pages.index(1).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QVERIFY(!pages.setData(pages.index(1), QStringLiteral("x"), Qt::DisplayRole));
        pages.setTicked(3, false);
        QCOMPARE(pages.tickedPages(), (QList<int>{1, 3, 5}));
        pages.invertTicks();
        QCOMPARE(pages.tickedPages(), (QList<int>{2, 4}));
        pages.untickAll();
        QCOMPARE(pages.tickedPages(), QList<int>());
        pages.setTicked(9, true); // no such page
        pages.setTicked(-1, true);
        QVERIFY(!pages.ticked(9));
        QCOMPARE(pages.tickedPages(), QList<int>());

        pages.setPageCount(0);
        QCOMPARE(pages.rowCount(), 0);
        pages.invertTicks(); // nothing to turn
        QCOMPARE(pages.tickedPages(), QList<int>());
    }
};

// The main made here creates the application object before any slot runs, which QPixmap needs. The
// moc output is included after it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestMergeListModel)
#include "test_mergelistmodel.moc"
