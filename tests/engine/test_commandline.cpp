/*
 * Feeds command texts to SplitCommandLine and checks the ArgumentBlock that comes back: the
 * arguments and their number, the bytes they hold, and the layout of the memory behind them. The
 * two data-driven tests take their texts from the functions ending in _data, which Qt runs first.
 * argumentsOf copies a block into a list, so that whole results can be compared at once. Each test
 * builds its own block and shares nothing with the others.
 */
#include "engine/commandline.h"

#include <QTest>

#include <cstring>

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void splits_data();
    void splits();
    void utf8BytesPassUnchanged();
    void blockSizesFollowTheLength_data();
    void blockSizesFollowTheLength();
    void stopsAtAZeroByte();
};

namespace
{

// Reads exactly count() entries and leaves the closing null pointer to splits(). Each entry is
// copied up to its zero byte, so an empty argument becomes an empty array and still counts.
QByteArrayList argumentsOf(const ArgumentBlock& block)
{
    QByteArrayList arguments;
    for (int i = 0; i < block.count(); ++i)
        arguments << QByteArray(block.vector()[i]);
    return arguments;
}

} // namespace

// Quotes are dropped and only shield the separators between them: X="a b" gives the one argument
// X=a b. Backslashes are plain characters to the splitter, so the paths come out as they went in.
void TestCommandLine::splits_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArrayList>("expected");

    QTest::newRow("handle with quoted path holding blanks")
        << QByteArray(R"(pgePS X="C:\My Files\a.pdf" cat X1-3 output "C:\T\o.pdf")")
        << QByteArrayList{"pgePS",  R"(X=C:\My Files\a.pdf)", "cat", "X1-3",
                          "output", R"(C:\T\o.pdf)"};
    QTest::newRow("runs of blanks and a trailing blank")
        << QByteArray("pgePS   a    b ") << QByteArrayList{"pgePS", "a", "b"};
    QTest::newRow("leading blanks") << QByteArray("  pgePS") << QByteArrayList{"pgePS"};
    QTest::newRow("tab, line feed and carriage return separate")
        << QByteArray("a\tb\nc\rd \t\r\n e") << QByteArrayList{"a", "b", "c", "d", "e"};
    QTest::newRow("password with an inner blank")
        << QByteArray(R"(pgePS "in.pdf" output "o.pdf" user_pw "my secret")")
        << QByteArrayList{"pgePS", "in.pdf", "output", "o.pdf", "user_pw", "my secret"};
    // An argument begins at the quote, not at its first character: this row must give three
    // arguments, not two.
    QTest::newRow("empty quotes give an empty argument")
        << QByteArray(R"(pgePS "" x)") << QByteArrayList{"pgePS", "", "x"};
    QTest::newRow("empty quotes at the end") << QByteArray(R"(a "")") << QByteArrayList{"a", ""};
    QTest::newRow("unterminated quote runs to the end")
        << QByteArray(R"(pgePS "open path  with blanks)")
        << QByteArrayList{"pgePS", "open path  with blanks"};
    QTest::newRow("quotes inside a word do not split it")
        << QByteArray(R"(a"b c"d)") << QByteArrayList{"ab cd"};
    QTest::newRow("quote right after a word continues it")
        << QByteArray(R"(X="a b" Y="c")") << QByteArrayList{"X=a b", "Y=c"};
    QTest::newRow("adjacent quoted parts join")
        << QByteArray(R"("a""b" c)") << QByteArrayList{"ab", "c"};
    QTest::newRow("empty text") << QByteArray() << QByteArrayList{};
    QTest::newRow("only separators") << QByteArray(" \t\r\n ") << QByteArrayList{};
}

void TestCommandLine::splits()
{
    QFETCH(QByteArray, command);
    QFETCH(QByteArrayList, expected);
    const ArgumentBlock block = SplitCommandLine(command);
    QCOMPARE(block.count(), expected.size());
    QCOMPARE(argumentsOf(block), expected);
    // count() leaves out the null pointer that ends the table, as argc does for argv.
    QCOMPARE(block.vector()[block.count()], nullptr);
}

void TestCommandLine::utf8BytesPassUnchanged()
{
    const QByteArray command = QStringLiteral("pgePS \"/home/Résumé/a.pdf\"").toUtf8();
    const ArgumentBlock block = SplitCommandLine(command);
    QCOMPARE(block.count(), 2);
    const QByteArray path(block.vector()[1]);
    // In UTF-8 the accented letter is the two bytes C3 A9. "/home/R" fills positions 0 to 6, so
    // they stand at 7 and 8.
    QCOMPARE(path, QByteArray("/home/R\xC3\xA9sum\xC3\xA9/a.pdf"));
    QCOMPARE(quint8(path.at(7)), quint8(0xC3));
    QCOMPARE(quint8(path.at(8)), quint8(0xA9));
}

void TestCommandLine::blockSizesFollowTheLength_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one byte") << QByteArray("a");
    // Eleven bytes hold six arguments of one byte with one separator between them: (11 + 2) / 2 +
    // 1 = 7 entries, just enough for six pointers and the null.
    QTest::newRow("densest arguments") << QByteArray("a b c d e f");
    QTest::newRow("densest empty arguments") << QByteArray(R"("" "" "" "")");
    QTest::newRow("usual command") << QByteArray(R"(pgePS "in.pdf" cat 1-end output "o.pdf")");
}

void TestCommandLine::blockSizesFollowTheLength()
{
    QFETCH(QByteArray, command);
    const ArgumentBlock block = SplitCommandLine(command);
    const std::size_t length = std::size_t(command.size());
    QCOMPARE(block.tableEntries(), (length + 2) / 2 + 1);
    QCOMPARE(block.characterBytes(), length + 2);
    // Strictly less, since the closing null pointer needs an entry too.
    QVERIFY(std::size_t(block.count()) < block.tableEntries());
    // The arguments live in the character area right behind the table.
    const char* area = reinterpret_cast<const char*>(block.vector() + block.tableEntries());
    for (int i = 0; i < block.count(); ++i) {
        QVERIFY(block.vector()[i] >= area);
        // The zero byte that ends the argument must lie inside the area as well.
        QVERIFY(block.vector()[i] + std::strlen(block.vector()[i]) < area + block.characterBytes());
    }
}

void TestCommandLine::stopsAtAZeroByte()
{
    // The length 7 is given because the array would otherwise end at the zero byte itself, and the
    // splitter would never get the part behind it.
    const ArgumentBlock block = SplitCommandLine(QByteArray("a b\0c d", 7));
    QCOMPARE(argumentsOf(block), (QByteArrayList{"a", "b"}));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
