/*
 * Checks, row by row, how the text typed for a split is read and judged: the grammar of page
 * ranges, the messages for each mode, the reading of numbers and their translation from the user's
 * locale. Nothing is split and no file is opened; the page count and file size are passed in as
 * plain numbers. Each data function fills a table, and the function of the same name without _data
 * runs once per row. The last test joins two of the steps: PlainNumberText turns typed text into
 * plain form, and CheckSplitParameter judges the outcome.
 */
#include "split/decimaltext.h"
#include "split/splitoptions.h"
#include "split/splittexts.h"

#include <QLocale>
#include <QTest>

#include <limits>

// Lets both enums stand as columns in the tables below, where values are kept as QVariant.
Q_DECLARE_METATYPE(PageRangeCheck)
Q_DECLARE_METATYPE(SplitMode)

namespace
{

// The messages are written out in full instead of being taken from the program, so any change to
// their wording, down to the missing blank after a comma, makes a row fail.
const QString BadFormat = QStringLiteral("Page range format is invalid,see help for more details.");
const QString BelowOne =
    QStringLiteral("Page range format is invalid,page number cannot be less than one.");
const QString AboveTotal = QStringLiteral(
    "Page range format is invalid,page number cannot be greater than total pages of the PDF file.");

} // namespace

// The options page's checks and the page-range grammar, without a window.
class TestSplitOptions : public QObject
{
    Q_OBJECT

private slots:
    void pageRangeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<PageRangeCheck>("expected");
        // The text serves both as the row's name and as its input, so a failure shows directly
        // which range was misjudged.
        const auto row = [](const char* text, PageRangeCheck expected) {
            QTest::newRow(text) << QString::fromLatin1(text) << expected;
        };
        // A file of 10 pages.
        row("1;", PageRangeCheck::Valid);
        row("4;8;", PageRangeCheck::Valid);
        row("5,7;", PageRangeCheck::Valid);
        row("1-9;", PageRangeCheck::Valid);
        row("1-10;", PageRangeCheck::Valid);
        row("10;", PageRangeCheck::Valid);
        row("1-12;", PageRangeCheck::AboveTotal);
        // A span is judged at both ends, whichever is the larger: here the first number lies
        // beyond the ten pages.
        row("12-3;", PageRangeCheck::AboveTotal);
        row("11;", PageRangeCheck::AboveTotal);
        row("9-3;", PageRangeCheck::Valid); // pages going down
        row("0;", PageRangeCheck::BelowOne);
        row("5,0;", PageRangeCheck::BelowOne);
        // A span without its second number counts as naming a page below one, not as bad format.
        // The same holds for the gap between the two hyphens in the next row, whereas "2-5-7;"
        // further down has no gap and is refused for its form.
        row("3-;", PageRangeCheck::BelowOne);
        row("3--5;", PageRangeCheck::BelowOne);
        // The last ";" may be left out, and blanks stand around numbers and separators.
        row("3", PageRangeCheck::Valid);
        row("1;2", PageRangeCheck::Valid);
        row("1-3", PageRangeCheck::Valid);
        row("1; 2;", PageRangeCheck::Valid);
        row(" 1-3 ; ", PageRangeCheck::Valid);
        row("\t5 , 7 ;9 - 8", PageRangeCheck::Valid);
        row("11", PageRangeCheck::AboveTotal); // forgiven its ending, checked as ever
        row(" 0 ", PageRangeCheck::BelowOne);
        // Blanks are allowed around numbers only. Dropping them all before reading would turn this
        // into page 10 and accept it.
        row("1 0;", PageRangeCheck::BadFormat); // a blank inside a number
        row("1 2", PageRangeCheck::BadFormat);
        row("   ", PageRangeCheck::BadFormat); // blanks only: nothing to split by
        row("1;a;", PageRangeCheck::BadFormat);  // a letter
        row("+1;", PageRangeCheck::BadFormat);   // a sign
        row("1.5;", PageRangeCheck::BadFormat);  // a point
        // Empty text is refused while a lone semicolon, two rows down, is accepted: the semicolon
        // ends a group that is empty and therefore skipped.
        row("", PageRangeCheck::BadFormat);      // nothing to end with ";"
        row("1;;2;", PageRangeCheck::Valid);     // the empty group is skipped
        row(";", PageRangeCheck::Valid);         // no group at all
        row("2-5,7;", PageRangeCheck::Valid);
        row("5,,7;", PageRangeCheck::Valid); // the empty piece is skipped
        // Every number of every group counts.
        row("0-3;", PageRangeCheck::BelowOne);
        row("-3;", PageRangeCheck::BelowOne);
        row("2-5,12;", PageRangeCheck::AboveTotal);
        row("2-5,0;", PageRangeCheck::BelowOne);
        row("5,0-3;", PageRangeCheck::BelowOne);
        row("5,2-11;", PageRangeCheck::AboveTotal);
        row("1;2;0;", PageRangeCheck::BelowOne);
        // The fault sits in the last piece of the last group, so a check that stopped at the first
        // good group or piece would miss it.
        row("1;2;3-4,5,99;", PageRangeCheck::AboveTotal);
        row("0-12;", PageRangeCheck::AboveTotal); // the last number is named first, as before
        // Does not fit into a 32-bit int, so it must be held at a large value; if it wrapped
        // around it could land between 1 and 10 and pass.
        row("99999999999999;", PageRangeCheck::AboveTotal);
        // A piece is a page or a span of two, and a group names at least one page.
        row("2-5-7;", PageRangeCheck::BadFormat);
        // An empty piece is skipped only beside a real one, as in "5,,7;". A group made of nothing
        // but empty pieces names no page and is refused, although an entirely empty group is not.
        row(",;", PageRangeCheck::BadFormat);
        row("1;,;", PageRangeCheck::BadFormat);
    }

    void pageRangeText()
    {
        QFETCH(QString, text);
        QFETCH(PageRangeCheck, expected);
        QCOMPARE(CheckPageRangeText(text, 10), expected);
    }

    // The outer list has one entry per output and the inner one its pieces. Spans stay text, so
    // "1-9" is not expanded into pages, while blanks and empty groups or pieces are gone.
    void pageRangeGroups_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QStringList>>("groups");
        QTest::newRow("4;8;") << QStringLiteral("4;8;")
                              << QList<QStringList>{{QStringLiteral("4")}, {QStringLiteral("8")}};
        QTest::newRow("5,7;") << QStringLiteral("5,7;")
                              << QList<QStringList>{{QStringLiteral("5"), QStringLiteral("7")}};
        QTest::newRow("1-9;") << QStringLiteral("1-9;")
                              << QList<QStringList>{{QStringLiteral("1-9")}};
        QTest::newRow("1;;2-5,,7;")
            << QStringLiteral("1;;2-5,,7;")
            << QList<QStringList>{{QStringLiteral("1")},
                                  {QStringLiteral("2-5"), QStringLiteral("7")}};
        // This text passes CheckPageRangeText and still yields no group, so a caller cannot
        // conclude from Valid that there is at least one output.
        QTest::newRow(";") << QStringLiteral(";") << QList<QStringList>{};
        QTest::newRow(" 1-3 ; 5 , 7") << QStringLiteral(" 1-3 ; 5 , 7")
                                      << QList<QStringList>{{QStringLiteral("1-3")},
                                                            {QStringLiteral("5"), QStringLiteral("7")}};
        QTest::newRow("4") << QStringLiteral("4") << QList<QStringList>{{QStringLiteral("4")}};
    }

    void pageRangeGroups()
    {
        QFETCH(QString, text);
        QFETCH(QList<QStringList>, groups);
        QCOMPARE(PageRangeGroups(text), groups);
    }

    void optionChecks_data()
    {
        QTest::addColumn<SplitMode>("mode");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QString>("message");
        const QString noPages =
            QStringLiteral("Please enter number of pages to split the PDF file");
        const QString pagesAboveZero =
            QStringLiteral("Please enter page number greater than zero to split the PDF file");
        const QString tooManyPages =
            QStringLiteral("Number of pages cannot be greater than total pages of the PDF file.\n"
                           "Enter valid number of pages to split PDF file");
        const QString noSize = QStringLiteral("Please enter file size to split the PDF file");
        const QString sizeAboveZero =
            QStringLiteral("Please enter file size greater than zero to split the PDF file");
        const QString sizeTooLarge = QStringLiteral(
            "Size is greater then file size,please enter valid size to split the PDF file");
        const QString noRange = QStringLiteral("Please enter page range to split the PDF file");
        // An empty message means that the options are accepted; rows that should pass therefore
        // give {} as the last argument.
        const auto row = [](const char* name, SplitMode mode, const char* parameter,
                            const QString& message) {
            QTest::newRow(name) << mode << QString::fromUtf8(parameter) << message;
        };

        // A file of 10 pages and 200 KB.
        row("pages empty", SplitMode::PageCount, "", noPages);
        row("pages 0", SplitMode::PageCount, "0", pagesAboveZero);
        row("pages -2", SplitMode::PageCount, "-2", pagesAboveZero);
        row("pages abc", SplitMode::PageCount, "abc", pagesAboveZero);
        // A blank is not the same as an empty field: it is read as a number, comes out as 0 and
        // gets the message about zero.
        row("pages blank", SplitMode::PageCount, " ", pagesAboveZero);
        row("pages 1", SplitMode::PageCount, "1", {});
        row("pages 4", SplitMode::PageCount, "4", {});
        row("pages = page count", SplitMode::PageCount, "10", {});
        row("pages 11", SplitMode::PageCount, "11", tooManyPages);
        // Only the leading digits count, so this is read as 5 and accepted.
        row("pages 5abc", SplitMode::PageCount, "5abc", {});
        row("pages ' 7'", SplitMode::PageCount, " 7", {});
        // Too large for an int, and still reported as more than the pages of the file instead of
        // as zero or a negative number.
        row("pages huge", SplitMode::PageCount, "99999999999999999999", tooManyPages);

        row("size empty", SplitMode::FileSize, "", noSize);
        row("size 0", SplitMode::FileSize, "0", sizeAboveZero);
        row("size 0.0", SplitMode::FileSize, "0.0", sizeAboveZero);
        row("size -1", SplitMode::FileSize, "-1", sizeAboveZero);
        row("size abc", SplitMode::FileSize, "abc", sizeAboveZero);
        // Words that some number readers accept as special values count as text without digits
        // here, hence as 0. The same goes for "inf" below, while "1e999" is a number that
        // overflows and is refused as too large.
        row("size nan", SplitMode::FileSize, "nan", sizeAboveZero);
        row("size 50", SplitMode::FileSize, "50", {});
        row("size 0.5", SplitMode::FileSize, "0.5", {});
        row("size .5", SplitMode::FileSize, ".5", {});
        // The file's own size is still allowed; only something beyond it, such as 200.01, is
        // refused.
        row("size = file size", SplitMode::FileSize, "200", {});
        row("size 200.01", SplitMode::FileSize, "200.01", sizeTooLarge);
        row("size 250", SplitMode::FileSize, "250", sizeTooLarge);
        row("size 2e2", SplitMode::FileSize, "2e2", {});
        row("size 3e2", SplitMode::FileSize, "3e2", sizeTooLarge);
        row("size inf", SplitMode::FileSize, "inf", sizeAboveZero);
        row("size 1e999", SplitMode::FileSize, "1e999", sizeTooLarge);
        row("size 50KB", SplitMode::FileSize, "50KB", {});

        row("range empty", SplitMode::PageRange, "", noRange);
        row("range 1;", SplitMode::PageRange, "1;", {});
        row("range 3", SplitMode::PageRange, "3", {});
        row("range 3 and blanks", SplitMode::PageRange, " 3 ", {});
        // Unlike the empty field, which gets the request to enter a range, blanks alone count as a
        // range of bad format.
        row("range blanks only", SplitMode::PageRange, "  ", BadFormat);
        row("range 11", SplitMode::PageRange, "11", AboveTotal);
        row("range 0;", SplitMode::PageRange, "0;", BelowOne);
        row("range 0-3;", SplitMode::PageRange, "0-3;", BelowOne);
        row("range 1-12;", SplitMode::PageRange, "1-12;", AboveTotal);

        // These two modes take no parameter, so an empty one is no reason to refuse.
        row("even", SplitMode::EvenPages, "", {});
        row("odd", SplitMode::OddPages, "", {});
    }

    void optionChecks()
    {
        QFETCH(SplitMode, mode);
        QFETCH(QString, parameter);
        QFETCH(QString, message);
        QCOMPARE(CheckSplitOptions(mode, parameter, 10, 200.0f), message);
    }

    void everySizeIsRefusedForATinyFile()
    {
        // A file of 1024 bytes or less has 0 KB.
        QCOMPARE(
            CheckSplitOptions(SplitMode::FileSize, QStringLiteral("0.001"), 1, 0.0f),
            QStringLiteral(
                "Size is greater then file size,please enter valid size to split the PDF file"));
    }

    void leadingInteger_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << QStringLiteral("42") << 42;
        QTest::newRow("blanks") << QStringLiteral("  \t7") << 7;
        QTest::newRow("plus") << QStringLiteral("+3") << 3;
        QTest::newRow("minus") << QStringLiteral("-5") << -5;
        // Reading stops at the first character that does not belong to the number, and what was
        // read so far counts. Text without any leading digit gives 0, which a caller cannot tell
        // from a typed 0.
        QTest::newRow("trailing") << QStringLiteral("5abc") << 5;
        QTest::newRow("no digits") << QStringLiteral("abc") << 0;
        QTest::newRow("sign only") << QStringLiteral("-") << 0;
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("blank inside") << QStringLiteral("1 2") << 1;
        // Values beyond the range of int are held at its ends, so a number that is too large keeps
        // its sign and stays large.
        QTest::newRow("huge") << QStringLiteral("123456789012345")
                              << std::numeric_limits<int>::max();
        QTest::newRow("huge negative")
            << QStringLiteral("-123456789012345") << std::numeric_limits<int>::min();
    }

    void leadingInteger()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(LeadingInteger(text), value);
    }

    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("value");
        QTest::newRow("whole") << QStringLiteral("50") << 50.0f;
        QTest::newRow("fraction") << QStringLiteral("12.75") << 12.75f;
        QTest::newRow("point first") << QStringLiteral(".5") << 0.5f;
        QTest::newRow("point last") << QStringLiteral("5.") << 5.0f;
        QTest::newRow("exponent") << QStringLiteral("1.5e2") << 150.0f;
        QTest::newRow("negative exponent") << QStringLiteral("25E-1") << 2.5f;
        // An exponent counts only with digits after it; otherwise the "e" is treated as trailing
        // text and the 5 before it stands.
        QTest::newRow("exponent without digits") << QStringLiteral("5e") << 5.0f;
        QTest::newRow("blanks and sign") << QStringLiteral("  -3.5") << -3.5f;
        QTest::newRow("trailing text") << QStringLiteral("50KB") << 50.0f;
        QTest::newRow("comma is no point") << QStringLiteral("1,5") << 1.0f;
        QTest::newRow("no digits") << QStringLiteral("abc") << 0.0f;
        QTest::newRow("point alone") << QStringLiteral(".") << 0.0f;
        // Here and in the hexadecimal row the result differs from the C function strtof, which
        // would give infinity and 16. Reading "0x10" stops at the x and leaves 0.
        QTest::newRow("inf") << QStringLiteral("inf") << 0.0f;
        QTest::newRow("hex") << QStringLiteral("0x10") << 0.0f;
        // Overflow gives infinity, which compares greater than any file size, and a number too
        // small for a float becomes 0.
        QTest::newRow("overflow") << QStringLiteral("1e999")
                                  << std::numeric_limits<float>::infinity();
        QTest::newRow("underflow") << QStringLiteral("1e-999") << 0.0f;
    }

    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(float, value);
        QCOMPARE(LeadingNumber(text), value);
    }

    // A number typed in the window's locale, made what the checks read;
    // English stays exactly as typed.
    void plainNumberText_data()
    {
        // The decimals column says whether the field takes a fraction, like a size, or whole
        // numbers, like a page count or range.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("decimals");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("plain");
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
        QTest::newRow("English as typed") << english << true << "1.5" << "1.5";
        QTest::newRow("English comma kept") << english << true << "1,5" << "1,5";
        // For English nothing is translated, not even the Arabic digit three, which comes back
        // unchanged.
        QTest::newRow("English other digits kept")
            << english << true << QString::fromUtf8("\u0663") << QString::fromUtf8("\u0663");
        QTest::newRow("German comma") << german << true << "1,5" << "1.5";
        // A point typed in German is left alone and so works as a decimal point, not as the mark
        // between thousands.
        QTest::newRow("German point kept") << german << true << "1.5" << "1.5";
        // Without decimals the comma has to stay, because it separates pages in a range: "1,5"
        // means pages 1 and 5, and as "1.5" it would be refused.
        QTest::newRow("German count keeps its comma") << german << false << "1,5" << "1,5";
        QTest::newRow("German text after") << german << true << " 0,25KB" << " 0.25KB";
        // The digits one and five with the Arabic decimal separator between them: digits and
        // separator are both translated. The next row shows that the hyphen and semicolon of a
        // range pass through.
        QTest::newRow("Arabic digits and point")
            << arabic << true << QString::fromUtf8("\u0661\u066B\u0665") << "1.5";
        QTest::newRow("Arabic range")
            << arabic << false << QString::fromUtf8("\u0661-\u0663;") << "1-3;";
        QTest::newRow("Arabic with ASCII digits") << arabic << true << "12" << "12";
    }

    void plainNumberText()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, decimals);
        QFETCH(QString, typed);
        QFETCH(QString, plain);
        QCOMPARE(PlainNumberText(typed, locale, decimals), plain);
    }

    // Read in German, "0,5" KB passes the size check that refuses "0,5"
    // as English reads it (0).
    void germanSizeIsCheckedAsRead()
    {
        const QLocale german(QLocale::German, QLocale::Germany);
        // The text becomes "0.5", which lies between 0 and the file's 2 KB. Untranslated, reading
        // stops at the comma and leaves 0, hence NotPositive in the next check.
        QCOMPARE(CheckSplitParameter(SplitMode::FileSize, PlainNumberText("0,5", german, true), 10,
                                     2.0f),
                 SplitOptionsRefusal::None);
        QCOMPARE(CheckSplitParameter(SplitMode::FileSize, "0,5", 10, 2.0f),
                 SplitOptionsRefusal::NotPositive);
        // Becomes 2.5 and exceeds the 2 KB. Read without translation it would be 2, equal to the
        // file's size and therefore allowed, so this shows that the fraction counts.
        QCOMPARE(CheckSplitParameter(SplitMode::FileSize, PlainNumberText("2,5", german, true), 10,
                                     2.0f),
                 SplitOptionsRefusal::BeyondFile);
    }
};

QTEST_GUILESS_MAIN(TestSplitOptions)
#include "test_splitoptions.moc"
