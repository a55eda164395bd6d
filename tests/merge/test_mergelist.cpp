/*
 * Checks the merge list and the texts around it without opening a page: moving, removing and
 * finding rows, page selections and their written form, the column texts, the output form and the
 * completion message. Most tests come in pairs, where the function ending in _data fills a table
 * and its partner runs once per row of it. Lists are built from letters and read back as letters,
 * so an expected order can be written as "CBADE".
 */
#include "merge/mergelist.h"
#include "merge/mergetexts.h"
#include "merge/outputcheck.h"
#include "merge/pageselection.h"
#include "mergemessages.h"
#include "split/splittexts.h"
#include "shellrecorder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

// The test tables hold their values as QVariant, which needs these types to be known to the
// meta-type system. The macro has to stand at global scope, outside any namespace.
Q_DECLARE_METATYPE(MoveCommand)
Q_DECLARE_METATYPE(MoveOutcome)
Q_DECLARE_METATYPE(PasswordState)
Q_DECLARE_METATYPE(PageSelection)

namespace
{

// A list whose rows are named by letters: "ABCDE".
MergeList listOf(const QString& letters)
{
    MergeList list;
    for (const QChar letter : letters)
        list.append({QStringLiteral("/in/") + letter + QStringLiteral(".pdf"), {}, {}, {}, {}});
    return list;
}

QString lettersOf(const MergeList& list)
{
    QString letters;
    for (const MergeItem& item : list.items())
        letters += item.path.at(4);
    return letters;
}

} // namespace

class TestMergeList : public QObject
{
    Q_OBJECT

private slots:
    // First and Last exchange two rows and do not shift those between: C moved first in ABCDE
    // gives CBADE, not CABDE. An outcome lists the row to deselect, the row to select, the new
    // current row and whether the list takes the focus, with -1 for no row.
    void moves_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<MoveCommand>("command");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("expectedRows");
        QTest::addColumn<MoveOutcome>("expected");

        // After a real move the old place is deselected, and the new one is both selected and
        // current.
        const auto moved = [](int from, int to) { return MoveOutcome{from, to, to, true}; };
        QTest::newRow("Move First exchanges with the first row")
            << "ABCDE" << MoveCommand::First << 2 << "CBADE" << moved(2, 0);
        QTest::newRow("Move Last exchanges with the last row")
            << "ABCDE" << MoveCommand::Last << 2 << "ABEDC" << moved(2, 4);
        QTest::newRow("UP") << "ABCDE" << MoveCommand::Up << 2 << "ACBDE" << moved(2, 1);
        QTest::newRow("Down") << "ABCDE" << MoveCommand::Down << 2 << "ABDCE" << moved(2, 3);
        // Nothing moves and nothing is deselected, but the row is selected again and the list gets
        // the focus. First and Last behave differently at the edges, as the rows below show.
        QTest::newRow("UP on the first row only selects it")
            << "ABC" << MoveCommand::Up << 0 << "ABC" << MoveOutcome{-1, 0, 0, true};
        QTest::newRow("Down on the last row only selects it")
            << "ABC" << MoveCommand::Down << 2 << "ABC" << MoveOutcome{-1, 2, 2, true};
        // Already in place, so the row is deselected and no row is current afterwards. Another
        // move with that outcome's current row then finds nothing to do.
        QTest::newRow("Move First on the first row deselects it")
            << "ABC" << MoveCommand::First << 0 << "ABC" << MoveOutcome{0, -1, -1, false};
        QTest::newRow("Move Last on the last row deselects it")
            << "ABC" << MoveCommand::Last << 2 << "ABC" << MoveOutcome{2, -1, -1, false};
        QTest::newRow("no current row") << "ABC" << MoveCommand::Up << -1 << "ABC" << MoveOutcome{};
        // With three rows the last valid index is 2, so 3 is the nearest one outside. The list
        // stays as it was and the outcome is the default one.
        QTest::newRow("a current row past the end")
            << "ABC" << MoveCommand::Down << 3 << "ABC" << MoveOutcome{};
        QTest::newRow("one row, UP")
            << "A" << MoveCommand::Up << 0 << "A" << MoveOutcome{-1, 0, 0, true};
        QTest::newRow("one row, Move Last")
            << "A" << MoveCommand::Last << 0 << "A" << MoveOutcome{0, -1, -1, false};
        // Row 0 does not exist in an empty list, so this counts as having no current row.
        QTest::newRow("empty list") << "" << MoveCommand::First << 0 << "" << MoveOutcome{};
    }

    void moves()
    {
        QFETCH(QString, rows);
        QFETCH(MoveCommand, command);
        QFETCH(int, current);
        QFETCH(QString, expectedRows);
        QFETCH(MoveOutcome, expected);

        MergeList list = listOf(rows);
        const MoveOutcome outcome = list.move(command, current);
        QCOMPARE(lettersOf(list), expectedRows);
        // The members are compared one by one, so a failure names the one that differs.
        QCOMPARE(outcome.deselect, expected.deselect);
        QCOMPARE(outcome.select, expected.select);
        QCOMPARE(outcome.current, expected.current);
        QCOMPARE(outcome.focusList, expected.focusList);
    }

    // The first move leaves -1 as the current row. Handing that on, as a page does with its
    // current row, must make the second move do nothing.
    void moveFirstThenUpDoesNothing()
    {
        MergeList list = listOf(QStringLiteral("ABC"));
        const MoveOutcome first = list.move(MoveCommand::First, 0);
        const MoveOutcome up = list.move(MoveCommand::Up, first.current);
        QCOMPARE(up, MoveOutcome{});
        QCOMPARE(lettersOf(list), QStringLiteral("ABC"));
    }

    // Unlike the First and Last commands, moveRow() shifts the rows between. The target is the
    // index the row has afterwards, and that index is also returned.
    void aRowMovesToAnotherPlace_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("expectedRows");
        QTest::addColumn<int>("movedTo");
        QTest::newRow("4 of 5 to the top") << "ABCDE" << 3 << 0 << "DABCE" << 0;
        QTest::newRow("first to the end") << "ABCDE" << 0 << 4 << "BCDEA" << 4;
        // B goes from 1 to 3: without it the list is ACDE, and put in at index 3 it gives ACDBE.
        QTest::newRow("down by two") << "ABCDE" << 1 << 3 << "ACDBE" << 3;
        QTest::newRow("up by one") << "ABCDE" << 2 << 1 << "ACBDE" << 1;
        QTest::newRow("onto itself") << "ABCDE" << 2 << 2 << "ABCDE" << 2;
        // A target outside the list is drawn to the nearest end: 9 becomes 2 in a list of three,
        // and -4 becomes 0.
        QTest::newRow("past the end: the end") << "ABC" << 0 << 9 << "BCA" << 2;
        QTest::newRow("before the start: the start") << "ABC" << 2 << -4 << "CAB" << 0;
        // The source row, unlike the target, is not drawn into range: the list stays unchanged and
        // -1 is returned.
        QTest::newRow("no such row") << "ABC" << 3 << 0 << "ABC" << -1;
        QTest::newRow("no row at all") << "ABC" << -1 << 0 << "ABC" << -1;
        QTest::newRow("empty list") << "" << 0 << 0 << "" << -1;
    }

    void aRowMovesToAnotherPlace()
    {
        QFETCH(QString, rows);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, expectedRows);
        QFETCH(int, movedTo);
        MergeList list = listOf(rows);
        QCOMPARE(list.moveRow(from, to), movedTo);
        QCOMPARE(lettersOf(list), expectedRows);
    }

    void movesCarryTheWholeRow()
    {
        MergeList list;
        // Its size, page count, page selection and work path are set and differ from those of the
        // other row, so a member left behind by a move would show up.
        const MergeItem a{
            "/a.pdf",     2000, 10, PasswordState::none(), PageSelection::rangeList({{1, 3}}),
            "/work/a.pdf"};
        const MergeItem b{"/b.pdf", 7000, 4, PasswordState::user("secret"), PageSelection::odd()};
        list.append(a);
        list.append(b);
        // Down on row 0 of two rows exchanges them, so both directions of the carrying are checked
        // at once.
        list.move(MoveCommand::Down, 0);
        QCOMPARE(list.at(0), b);
        QCOMPARE(list.at(1), a);
    }

    // The indices mean the rows as they were before anything was removed. For {3, 1, 3} in ABCDE
    // these are D and B, which leaves ACE; the second 3 must not take away a further row.
    void removals_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QList<int>>("removed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("three selected rows") << "ABCDE" << QList<int>{0, 2, 4} << "BD";
        QTest::newRow("in any order, repeated") << "ABCDE" << QList<int>{3, 1, 3} << "ACE";
        QTest::newRow("every row") << "ABC" << QList<int>{2, 1, 0} << "";
        // -1 and 5 name no row of three and are skipped, while the valid 1 beside them still takes
        // effect.
        QTest::newRow("out of range ignored") << "ABC" << QList<int>{-1, 5, 1} << "AC";
        QTest::newRow("nothing") << "ABC" << QList<int>{} << "ABC";
    }

    void removals()
    {
        QFETCH(QString, rows);
        QFETCH(QList<int>, removed);
        QFETCH(QString, expected);
        MergeList list = listOf(rows);
        list.remove(removed);
        QCOMPARE(lettersOf(list), expected);
    }

    void removeAllEmptiesTheList()
    {
        MergeList list = listOf(QStringLiteral("ABC"));
        list.clear();
        QVERIFY(list.isEmpty());
    }

    void filesAreListedByWholePathWithoutRegardToCase_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("listed");
        QTest::newRow("same") << "/Docs/Report.pdf" << true;
        QTest::newRow("other case") << "/docs/REPORT.PDF" << true;
        // É and é have to match too, so a comparison that folds only the letters A to Z would not
        // do.
        QTest::newRow("accented letter in other case") << "/docs/ÉTÉ.pdf" << true;
        // The path must match from end to end; a listed path that merely begins with it does not
        // count.
        QTest::newRow("a prefix") << "/Docs/Report" << false;
        QTest::newRow("longer") << "/Docs/Report.pdf.bak" << false;
        QTest::newRow("other folder") << "/Doc/Report.pdf" << false;
    }

    void filesAreListedByWholePathWithoutRegardToCase()
    {
        QFETCH(QString, path);
        QFETCH(bool, listed);
        MergeList list;
        list.append({"/Docs/Report.pdf", {}, {}, {}, {}});
        list.append({"/Docs/été.pdf", {}, {}, {}, {}});
        QCOMPARE(list.contains(path), listed);
        // The free function over the plain items must give the same answer as the list's own
        // method.
        QCOMPARE(IsFileListed(list.items(), path), listed);
    }

    void pageSelectionsOfOneOrAllRows()
    {
        MergeList list = listOf(QStringLiteral("ABC"));
        // The default selection takes all pages, so a newly added row is merged whole unless
        // someone chooses otherwise.
        QCOMPARE(list.at(1).pageSelection, PageSelection::all());
        list.setPageSelection(1, PageSelection::pageList({2, 4}));
        QCOMPARE(list.at(0).pageSelection, PageSelection::all());
        QCOMPARE(list.at(1).pageSelection, PageSelection::pageList({2, 4}));
        // Replaces the choice of row 1 as well, which had been set on its own above.
        list.setPageSelectionOfAll(PageSelection::odd());
        for (const MergeItem& item : list.items())
            QCOMPARE(item.pageSelection, PageSelection::odd());
    }

    // A password is never shown, whatever it is: also one that reads like
    // what the column shows for a file that needs none.
    void passwordsAreNeverShown_data()
    {
        QTest::addColumn<PasswordState>("password");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none") << PasswordState::none() << "----------";
        QTest::newRow("owner only") << PasswordState::ownerOnly() << "Encrypted File";
        // The same eight asterisks stand for 40 letters, for an empty password and for texts that
        // look like the column's own, so the column tells neither the length nor the content.
        for (const QString& typed :
             {QStringLiteral("secret"), QString(40, u'x'), QStringLiteral("----------"),
              QStringLiteral("Encrypted File"), QStringLiteral("********"), QString()})
            QTest::newRow(qPrintable("typed \"" + typed + "\""))
                << PasswordState::user(typed) << "********";
    }

    void passwordsAreNeverShown()
    {
        QFETCH(PasswordState, password);
        QFETCH(QString, shown);
        QCOMPARE(MergeTexts::PasswordColumn(password), shown);
    }

    // Only a typed password is handed on to draw the pages.
    void picturesAreDrawnWithTheTypedPasswordOnly()
    {
        // The password happens to read like the column's text for an owner-only file. It is still
        // handed on, because the kind decides and not the wording.
        MergeItem item{"/in/a.pdf", 10, 1, PasswordState::user("Encrypted File"), {}};
        QCOMPARE(PicturedFile(item).password, QStringLiteral("Encrypted File"));
        item.password = PasswordState::ownerOnly();
        QCOMPARE(PicturedFile(item).password, QString());
        // Text left in a state of kind None must not reach the drawing either.
        item.password = {PasswordState::Kind::None, QStringLiteral("left over")};
        QCOMPARE(PicturedFile(item).password, QString());
    }

    // Sizes up to and including 1024 are shown in bytes and only larger ones in KB. Two decimals
    // are rounded: 1025 / 1024 is about 1.001 and gives 1.00, 2047 / 1024 is about 1.999 and gives
    // 2.00.
    void columnTexts_data()
    {
        QTest::addColumn<qint64>("bytes"); // -1: unknown
        QTest::addColumn<int>("pages");    // -1: unknown
        QTest::addColumn<QString>("sizeShown");
        QTest::addColumn<QString>("pagesShown");
        QTest::newRow("no byte") << qint64(0) << 1 << "0(Bytes)"
                                 << "1";
        QTest::newRow("1023 bytes") << qint64(1023) << 2 << "1023(Bytes)"
                                    << "2";
        QTest::newRow("1024 bytes") << qint64(1024) << 3 << "1024(Bytes)"
                                    << "3";
        QTest::newRow("1025 bytes") << qint64(1025) << 10 << "1.00(KB)"
                                    << "10";
        QTest::newRow("2047 bytes") << qint64(2047) << 999 << "2.00(KB)"
                                    << "999";
        QTest::newRow("2048 bytes") << qint64(2048) << 0 << "2.00(KB)"
                                    << "0";
        // MB is the largest unit used here: 5 * 1024 gives 5120.00. The first factor is a qint64,
        // as the product would overflow an int.
        QTest::newRow("5 GB") << qint64(5) * 1024 * 1024 * 1024 << 100000 << "5120.00(MB)"
                              << "100000";
        // Unknown leaves the column empty, which keeps it apart from a known 0.
        QTest::newRow("unknown") << qint64(-1) << -1 << ""
                                 << "";
    }

    void columnTexts()
    {
        QFETCH(qint64, bytes);
        QFETCH(int, pages);
        QFETCH(QString, sizeShown);
        QFETCH(QString, pagesShown);
        // The table marks unknown by -1, whereas the column functions take an empty optional.
        const auto size = bytes < 0 ? std::nullopt : std::optional<quint64>(quint64(bytes));
        const auto count = pages < 0 ? std::nullopt : std::optional<int>(pages);
        QCOMPARE(MergeTexts::SizeColumn(size), sizeShown);
        QCOMPARE(MergeTexts::PagesColumn(count), pagesShown);
    }

    void selectionTexts()
    {
        // A default-made selection already means all pages.
        QCOMPARE(MergeTexts::RangeColumn(PageSelection()), QStringLiteral("All Pages"));
        QCOMPARE(MergeTexts::RangeColumn(PageSelection::even()), QStringLiteral("All Even Pages"));
        QCOMPARE(MergeTexts::RangeColumn(PageSelection::odd()), QStringLiteral("All Odd Pages"));
        // Ranges keep the order and direction they were given in, and each one is closed by a
        // semicolon, the last one too.
        QCOMPARE(MergeTexts::RangeColumn(PageSelection::rangeList({{5, 3}, {1, 2}})),
                 QStringLiteral("5-3;1-2;"));
        // A repeated range is kept, not merged with its twin.
        QCOMPARE(MergeTexts::RangeColumn(PageSelection::rangeList({{1, 3}, {1, 3}})),
                 QStringLiteral("1-3;1-3;"));
        QCOMPARE(MergeTexts::RangeColumn(PageSelection::pageList({3, 7})), QStringLiteral("3,7,"));
        // An empty range list shows as nothing and must not look like "All Pages".
        QCOMPARE(MergeTexts::RangeColumn(PageSelection::rangeList({})), QString());
    }

    // The choices as the list shows them, read back as the shell reads
    // them, with the words and pieces the page jobs take.
    void selectionPieces_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("rangeText");
        QTest::addColumn<QStringList>("pieces");
        QTest::newRow("all") << "All Pages"
                             << "1-end" << QStringList{"1-end"};
        // Odd and even are written as a word joined straight to the range, as one piece and not as
        // a list of pages.
        QTest::newRow("odd") << "All Odd Pages"
                             << "1-endodd" << QStringList{"1-endodd"};
        QTest::newRow("even") << "All Even Pages"
                              << "1-endeven" << QStringList{"1-endeven"};
        QTest::newRow("range list") << "2-4;6-6;"
                                    << "2-4;6-6;" << QStringList{"2-4", "6-6"};
        // Order, direction and repeats survive in the pieces, so 9-3 given twice comes out twice.
        QTest::newRow("ranges downwards, repeated")
            << "9-3;9-3;1-1;"
            << "9-3;9-3;1-1;" << QStringList{"9-3", "9-3", "1-1"};
        QTest::newRow("page list") << "1,3,8,"
                                   << "1,3,8," << QStringList{"1", "3", "8"};
        QTest::newRow("pages in any order") << "8,1,1,"
                                            << "8,1,1," << QStringList{"8", "1", "1"};
        // The text is read as numbers and written anew, so 007-010 becomes 7-10.
        QTest::newRow("leading zeros") << "007-010;"
                                       << "7-10;" << QStringList{"7-10"};
    }

    void selectionPieces()
    {
        QFETCH(QString, selection);
        QFETCH(QString, rangeText);
        QFETCH(QStringList, pieces);
        const std::optional<PageSelection> read = PageSelection::fromText(selection);
        // Checked before the value is used below, as fromText() gives an empty optional for a text
        // it does not accept.
        QVERIFY(read);
        QCOMPARE(read->rangeText(), rangeText);
        QCOMPARE(read->pieces(), pieces);
        // Shown in the column and read back, the selection must come out equal. The text itself
        // may differ from the first one, as with leading zeros.
        QCOMPARE(PageSelection::fromText(MergeTexts::RangeColumn(*read)), read);
    }

    // A text is either one of the three fixed ones or a list whose every entry is closed by the
    // same separator. Anything else is refused as a whole, not read in part.
    void textsThatAreNoChoice_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("fixed texts compare with case") << "all pages";
        // The separator tells a page list from a range list, so a mixture is neither.
        QTest::newRow("both separators") << "1,2;5-6;";
        QTest::newRow("leading and doubled separators") << ";2-3;;4-4;";
        // Without its closing comma a single page is not a list; "7," would be one.
        QTest::newRow("no separator") << "7";
        QTest::newRow("only separators") << ",,";
        // This is also what an empty range list shows as, so that one selection cannot be read
        // back from its column.
        QTest::newRow("empty") << "";
        // What rangeText() gives for all pages is output only and is not taken as input.
        QTest::newRow("the engine's words") << "1-end";
        // Pages are kept as int, and this number is too large for one. The valid 1 before it does
        // not save the text.
        QTest::newRow("a number past any page") << "1,99999999999,";
    }

    void textsThatAreNoChoice()
    {
        QFETCH(QString, text);
        QVERIFY(!PageSelection::fromText(text));
    }

    // Equality goes by the kind and the stored numbers, not by the set of pages: 1-2 and 2-1 take
    // the same two pages in a different order, so they differ.
    void choicesCompareByWhatTheyTake()
    {
        QVERIFY(PageSelection::rangeList({{1, 2}}) != PageSelection::rangeList({{2, 1}}));
        QVERIFY(PageSelection::pageList({1}) != PageSelection::rangeList({{1, 1}}));
        // Two empty lists of different kinds are different as well.
        QVERIFY(PageSelection::rangeList({}) != PageSelection::pageList({}));
        QVERIFY(PageSelection::odd() != PageSelection::even());
        // Pages and spans come back as they were given, neither sorted nor turned round.
        QCOMPARE(PageSelection::pageList({4, 2}).pages(), (QList<int>{4, 2}));
        QCOMPARE(PageSelection::rangeList({{4, 2}}).spans(), (QList<PageSelection::Span>{{4, 2}}));
    }

    // Each selection is laid over a file of the given length. The result has one mark per page,
    // and neither order nor repeats show in it.
    void pagesASelectionTakes_data()
    {
        QTest::addColumn<PageSelection>("selection");
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<QString>("taken"); // one letter per page: x taken, . not
        using S = PageSelection;
        QTest::newRow("all") << S::all() << 5 << "xxxxx";
        QTest::newRow("odd") << S::odd() << 5 << "x.x.x";
        QTest::newRow("even") << S::even() << 5 << ".x.x.";
        QTest::newRow("even of one page") << S::even() << 1 << ".";
        QTest::newRow("ranges") << S::rangeList({{1, 3}, {7, 9}}) << 10 << "xxx...xxx.";
        // 5-3 takes pages 3, 4 and 5, the same as 3-5 would.
        QTest::newRow("a range downwards") << S::rangeList({{5, 3}}) << 6 << "..xxx.";
        // Pages 2 to 5 are each marked once, however many ranges hold them.
        QTest::newRow("ranges repeated and overlapping")
            << S::rangeList({{2, 4}, {3, 5}, {2, 4}}) << 6 << ".xxxx.";
        // Ranges are cut to the pages there are: 4-9 in a file of five pages leaves 4 and 5, and
        // 0-2 below leaves 1 and 2.
        QTest::newRow("a range past the end") << S::rangeList({{4, 9}}) << 5 << "...xx";
        QTest::newRow("a range below the first page") << S::rangeList({{0, 2}}) << 3 << "xx.";
        QTest::newRow("pages") << S::pageList({2, 4, 5}) << 6 << ".x.xx.";
        // Page 8 of three is dropped without spoiling the rest of the list.
        QTest::newRow("a page past the end") << S::pageList({1, 8}) << 3 << "x..";
        QTest::newRow("nothing") << S::rangeList({}) << 3 << "...";
        QTest::newRow("no pages") << S::all() << 0 << "";
    }

    void pagesASelectionTakes()
    {
        QFETCH(PageSelection, selection);
        QFETCH(int, pageCount);
        QFETCH(QString, taken);
        QString shown;
        // The first entry belongs to page 1, so the marks read from left to right as pages.
        for (const bool page : selection.pagesTaken(pageCount))
            shown += page ? QLatin1Char('x') : QLatin1Char('.');
        QCOMPARE(shown, taken);
    }

    // A range list or a page list written as text, for a file of 10 pages.
    void listTextChecks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // Three notices for three kinds of fault: the form of the text, a page below one, and a
        // page beyond the file. An accepted text has an empty message.
        const QString format =
            QStringLiteral("Page range format is invalid,see help for more details.");
        const QString below =
            QStringLiteral("Page range format is invalid,page number cannot be less than one.");
        const QString above = QStringLiteral("Page range format is invalid,page number cannot be "
                                             "greater than total pages of the PDF file.");
        QTest::newRow("range list") << "1-3;7-9;" << QString();
        // A range may run downwards and may touch both ends of the file.
        QTest::newRow("going down") << "10-1;" << QString();
        QTest::newRow("one range") << "4-4;" << QString();
        QTest::newRow("page list") << "2,4,10," << QString();
        QTest::newRow("one page") << "7," << QString();
        // Each entry needs its closing separator, the last one included.
        QTest::newRow("unended range") << "1-3" << format;
        QTest::newRow("unended page") << "7" << format;
        QTest::newRow("a page in a range list") << "1-3;5;" << format;
        QTest::newRow("both separators") << "1-3,5;" << format;
        QTest::newRow("empty group") << "1-3;;" << format;
        QTest::newRow("open range") << "3-;" << format;
        QTest::newRow("three ends") << "1-2-3;" << format;
        // Blanks are not skipped, not even after a comma.
        QTest::newRow("blank") << "1, 2," << format;
        QTest::newRow("nothing") << "" << format;
        QTest::newRow("zero") << "0-3;" << below;
        QTest::newRow("zero page") << "3,0," << below;
        // The file has 10 pages, so 11 is the first number refused as too great.
        QTest::newRow("beyond") << "3-11;" << above;
        // Too large even for a 64-bit integer, yet it is still reported as a page beyond the file
        // and not as a fault of form.
        QTest::newRow("far beyond") << "99999999999999999999," << above;
    }

    void listTextChecks()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        // The check gives a kind; the words are the split's page-range notices.
        QCOMPARE(PageRangeText(PageSelection::checkListText(text, 10)), message);
    }

    // The messages differ only in the name of the operation, so each command must be matched to
    // its own.
    void emptyListMessagesOfTheMoves()
    {
        QCOMPARE(MergeTexts::EmptyListForMove(MoveCommand::Up),
                 QStringLiteral("Add PDF file(s) in the list to do the Move Up operation"));
        QCOMPARE(MergeTexts::EmptyListForMove(MoveCommand::Down),
                 QStringLiteral("Add PDF file(s) in the list to do the Move Down operation"));
        QCOMPARE(MergeTexts::EmptyListForMove(MoveCommand::First),
                 QStringLiteral("Add PDF file(s) in the list to do the Move First operation"));
        QCOMPARE(MergeTexts::EmptyListForMove(MoveCommand::Last),
                 QStringLiteral("Add PDF file(s) in the list to do the Move Last operation"));
    }

    // The output form is checked in the order folder, name, password, and the first fault decides
    // the refusal. An empty refusal means that the form is accepted and its target filled in.
    void outputChecks_data()
    {
        QTest::addColumn<QString>("folder"); // "DIR" stands for an existing folder
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("protect");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("userPassword");

        const QString folder = Expect::InvalidFolder;
        const QString invalidName = Expect::InvalidName;
        const QString tooLong = Expect::PasswordTooLong;
        // A password typed while protection is off is neither checked nor handed on.
        QTest::newRow("fine") << "DIR"
                              << "Merge.pdf" << false << "x"
                              << ""
                              << "";
        // A separator already at the end is not doubled: the target folder ends in one slash
        // either way.
        QTest::newRow("folder with separator") << "DIR/"
                                               << "a.pdf" << false << ""
                                               << ""
                                               << "";
        QTest::newRow("missing folder") << "DIR/none"
                                        << "a.pdf" << false << "" << folder << "";
        QTest::newRow("empty folder") << ""
                                      << "a.pdf" << false << "" << folder << "";
        // The path exists, but it is a file, and that is refused like a missing folder.
        QTest::newRow("a file for a folder") << "DIR/file.pdf"
                                             << "a.pdf" << false << "" << folder << "";
        // The name and the password are missing too, yet only the folder is reported.
        QTest::newRow("folder checked first") << "DIR/none"
                                              << "" << true << "" << folder << "";
        QTest::newRow("empty name") << "DIR"
                                    << "" << false << "" << Expect::NoName << "";
        QTest::newRow(".PDF") << "DIR"
                              << "OUT.PDF" << false << ""
                              << ""
                              << "";
        // The ending counts in any mixture of letter case, and the name keeps the case it was
        // typed in.
        QTest::newRow(".PdF") << "DIR"
                              << "a.PdF" << false << ""
                              << ""
                              << "";
        // Nothing has to stand before the ending.
        QTest::newRow("only .pdf") << "DIR"
                                   << ".pdf" << false << ""
                                   << ""
                                   << "";
        // The name is taken as typed. Only the password has its outer blanks removed.
        QTest::newRow("blank after .pdf") << "DIR"
                                          << "a.pdf " << false << "" << invalidName << "";
        QTest::newRow("no ending") << "DIR"
                                   << "Merge" << false << "" << invalidName << "";
        QTest::newRow("pdf") << "DIR"
                             << "pdf" << false << "" << invalidName << "";
        // Blanks are cut at both ends, while the one inside "my pw" stays.
        QTest::newRow("password trimmed") << "DIR"
                                          << "a.pdf" << true << "  my pw "
                                          << ""
                                          << "my pw";
        // Trimming leaves nothing, so this counts as no password at all.
        QTest::newRow("password of blanks") << "DIR"
                                            << "a.pdf" << true << "   " << Expect::NoPassword << "";
        QTest::newRow("password box unticked") << "DIR"
                                               << "a.pdf" << false << "typed"
                                               << ""
                                               << "";
        QTest::newRow("password with a double quote")
            << "DIR"
            << "a.pdf" << true << "a\"b" << Expect::PasswordWithQuote << "";
        // 127 is the longest password accepted, and the row below with one more is refused.
        QTest::newRow("127 bytes")
            << "DIR"
            << "a.pdf" << true << QString(127, u'x') << "" << QString(127, u'x');
        QTest::newRow("128 bytes") << "DIR"
                                   << "a.pdf" << true << QString(128, u'x') << tooLong << "";
        // The limit counts bytes, not letters: 64 times é at two bytes each makes 128, one too
        // many.
        QTest::newRow("64 letters of two bytes")
            << "DIR"
            << "a.pdf" << true << QString(64, u'é') << tooLong << "";
    }

    void outputChecks()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(bool, protect);
        QFETCH(QString, password);
        QFETCH(QString, refusal);
        QFETCH(QString, userPassword);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A real file under this name is what "DIR/file.pdf" in the table points to.
        QFile file(dir.filePath(QStringLiteral("file.pdf")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Only known at run time, as each run has its own temporary directory, so the table can
        // hold no more than the placeholder.
        folder.replace(QStringLiteral("DIR"), dir.path());

        const MergeOutputCheck check = CheckMergeOutputForm({folder, name, protect, password});
        QCOMPARE(MergeTexts::OutputFormText(check.refusal), refusal);
        // The target is compared only for accepted forms.
        if (!refusal.isEmpty())
            return;
        // The folder always comes back with its closing slash, whether or not one was typed, so
        // the path is the folder and the name put together.
        QCOMPARE(check.target.folder, dir.path() + QLatin1Char('/'));
        QCOMPARE(check.target.name, name);
        QCOMPARE(check.target.path, dir.path() + QLatin1Char('/') + name);
        QCOMPARE(check.target.userPassword, userPassword);
    }

    void completionMessageLinksToTheOutput_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << "/home/ann/Merge.pdf";
        // The href stands in single quotes, so a raw apostrophe would end it early; a raw
        // ampersand or "<" would be read as markup.
        QTest::newRow("apostrophe and ampersand") << "/home/ann/Bob's & Co <1>/Merge.pdf";
        // In a URL a raw "#" starts the fragment, which would cut the path short.
        QTest::newRow("ampersand, blanks, hash") << "/home/ann/A & B #2/Merge.pdf";
        // Place markers like these would be replaced if the path were put in and QString::arg()
        // then ran over the result again.
        QTest::newRow("percent signs") << "/tmp/%1 %2/Merge.pdf";
    }

    void completionMessageLinksToTheOutput()
    {
        QFETCH(QString, path);
        const QString text = MergeTexts::Completed(path);
        // The exact wording is compared for the plain path only, as that one needs no escaping.
        // The other rows are judged by how the text is read.
        if (path == QLatin1String("/home/ann/Merge.pdf"))
            QCOMPARE(text, QStringLiteral("Merging process of PDF files has been completed.Output "
                                          "PDF file location is:<br><a href='/home/ann/Merge.pdf'>"
                                          "/home/ann/Merge.pdf</a>"));
        // Read as the message box reads it: the link's target and its text are the path.
        QTextDocument document;
        document.setHtml(text);
        QStringList anchors;
        QString linkText;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isAnchor()) {
                    // One link must come out as a single fragment, so its target is listed once. A
                    // path broken up by stray markup would change the count or the text.
                    anchors << it.fragment().charFormat().anchorHref();
                    linkText += it.fragment().text();
                }
        QCOMPARE(anchors.size(), 1);
        QCOMPARE(linkText, path);
        // The link opens the output through the shell.
        ShellRecorder shell;
        // The target goes on exactly as it was read from the document, so the escaping is checked
        // all the way to the file that is opened.
        Shell::open(anchors.first(), nullptr);
        QCOMPARE(shell.opened.size(), 1);
        QCOMPARE(shell.opened.first().toLocalFile(), path);
        // The leading sentence has to survive as plain text, with the markup gone.
        QVERIFY(document.toPlainText().startsWith(
            QStringLiteral("Merging process of PDF files has been completed.Output PDF file "
                           "location is:")));
    }
};

QTEST_MAIN(TestMergeList)
#include "test_mergelist.moc"
