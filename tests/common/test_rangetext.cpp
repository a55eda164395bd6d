#include "common/filenameorder.h"
#include "common/rangetext.h"

#include <QTest>

#include <algorithm>

// Page-range texts as typed, and file names in a file manager's order.
class TestRangeText : public QObject
{
    Q_OBJECT

private slots:
    void blanksAroundNumbers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("tidy");
        QTest::addColumn<QString>("completed");
        const auto row = [](const char* typed, const char* tidy, const char* completed) {
            QTest::newRow(typed) << QString::fromUtf8(typed) << QString::fromUtf8(tidy)
                                 << QString::fromUtf8(completed);
        };
        // Texts the grammar takes come back as they were.
        row("1-3;7-9;", "1-3;7-9;", "1-3;7-9;");
        row("2,4,5,", "2,4,5,", "2,4,5,;");
        row("1;;2;", "1;;2;", "1;;2;");
        row(";", ";", ";");
        row("", "", "");
        // Blanks at the ends and beside separators go.
        row(" 1-3 ; ", "1-3;", "1-3;");
        row("1 - 3", "1-3", "1-3;");
        row("\t5 ,\t7 ;9", "5,7;9", "5,7;9;");
        row("   ", "", "");
        row("1-3", "1-3", "1-3;");
        // A blank between two digits, or a letter, is left for the check to refuse.
        row("1 2", "1 2", "1 2;");
        row(" 1  2 ;", "1  2;", "1  2;");
        row("a b", "a b", "a b;");
        row("1;a ;", "1;a;", "1;a;");
    }

    void blanksAroundNumbers()
    {
        QFETCH(QString, typed);
        QFETCH(QString, tidy);
        QFETCH(QString, completed);
        QCOMPARE(WithoutBlanksAroundNumbers(typed), tidy);
        QCOMPARE(CompletedRangeText(typed), completed);
    }

    void fileNamesInFileManagerOrder()
    {
        QStringList names;
        for (int i = 11; i >= 0; --i)
            names << QStringLiteral("Split.%1.pdf").arg(i);
        names << QStringLiteral("split.3.pdf") << QStringLiteral("A.pdf")
              << QStringLiteral("b.pdf") << QStringLiteral("Split.pdf")
              << QStringLiteral("Split.02.pdf");
        const FileNameOrder order;
        std::sort(names.begin(), names.end(),
                  [&order](const QString& a, const QString& b) { return order.before(a, b); });
        QCOMPARE(names.mid(0, 2), (QStringList{"A.pdf", "b.pdf"}));
        QStringList numbered;
        for (const QString& name : names.mid(2))
            if (name != QLatin1String("Split.pdf"))
                numbered << name;
        QCOMPARE(numbered, (QStringList{"Split.0.pdf", "Split.1.pdf", "Split.02.pdf",
                                        "Split.2.pdf", "Split.3.pdf", "split.3.pdf",
                                        "Split.4.pdf", "Split.5.pdf", "Split.6.pdf",
                                        "Split.7.pdf", "Split.8.pdf", "Split.9.pdf",
                                        "Split.10.pdf", "Split.11.pdf"}));
        // A strict order: no name before itself, names that differ only in
        // case in one fixed order.
        QVERIFY(!order.before(QStringLiteral("a.pdf"), QStringLiteral("a.pdf")));
        QVERIFY(order.before(QStringLiteral("A.pdf"), QStringLiteral("a.pdf")) !=
                order.before(QStringLiteral("a.pdf"), QStringLiteral("A.pdf")));
    }
};

QTEST_GUILESS_MAIN(TestRangeText)
#include "test_rangetext.moc"
