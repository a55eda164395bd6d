/*
 * Splits texts with CToken and compares the pieces with fixed lists. Rows from pieces_data() feed
 * pieces(), which drains a tokenizer through hasMoreTokens() and nextToken(), while a separate
 * case changes the separator after construction.
 */
#include "common/ctoken.h"

#include <QTest>

class TestCToken : public QObject
{
    Q_OBJECT

private slots:
    void pieces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("pieces");

        // What follows the last separator counts as a piece even when it is empty, so two
        // separators give three pieces here.
        QTest::newRow("ranges end with separator") << "1-3;5;"
                                                   << ";" << QStringList{"1-3", "5", ""};
        QTest::newRow("empty piece in the middle") << "1;;2;"
                                                   << ";" << QStringList{"1", "", "2", ""};
        // A text without the separator yields no pieces at all, not itself as one piece; callers
        // wanting "12" must append a separator.
        QTest::newRow("no separator at all") << "12"
                                             << ";" << QStringList{};
        QTest::newRow("no trailing separator") << "a;b"
                                               << ";" << QStringList{"a", "b"};
        QTest::newRow("default separator is a blank") << "X1 Y2 Y3"
                                                      << " " << QStringList{"X1", "Y2", "Y3"};
        QTest::newRow("only a separator") << ";"
                                          << ";" << QStringList{"", ""};
        QTest::newRow("empty text") << ""
                                    << ";" << QStringList{};
        QTest::newRow("separator of several characters") << "a, b, c"
                                                         << ", " << QStringList{"a", "b", "c"};
    }

    void pieces()
    {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QFETCH(QStringList, pieces);

        CToken token(text, separator);
        QStringList got;
        // The cap turns a tokenizer that never runs out into a failed comparison instead of a
        // hang.
        while (token.hasMoreTokens() && got.size() < 100)
            got << token.nextToken();
        QCOMPARE(got, pieces);
    }

    void separatorCanBeSetLater()
    {
        CToken token(QStringLiteral("4;8;"));
        // Without a separator given, "4;8;" has no tokens; setting ";" makes the same text yield
        // "4".
        QVERIFY(!token.hasMoreTokens());
        token.setSeparator(QStringLiteral(";"));
        QVERIFY(token.hasMoreTokens());
        QCOMPARE(token.nextToken(), QStringLiteral("4"));
    }
};

QTEST_GUILESS_MAIN(TestCToken)
#include "test_ctoken.moc"
