/*
 * Checks the split by bookmarks from its rules up to whole runs. BookmarkSections and
 * BookmarkOutputName are called directly with tables of rows, and ReadPdfOutline is given PDFs
 * that makeSource writes into a temporary folder. The later tests fill a request, pass it to
 * SplitSession::prepare, which answers with a plan or a refusal, and hand the plan to
 * SplitSession::run with a scripted context that supplies answers and records progress. The
 * outputs are then opened again and their pages, bookmarks, names and passwords are compared with
 * what the sections promise.
 */
#include "common/services.h"
#include "common/workfolder.h"
#include "engine/enginebridge.h"
#include "inspect/inspect.h"
#include "inspect/pdflibrary.h"
#include "inspect/pdfoutline.h"
#include "pdffixtures.h"
#include "scriptedrun.h"
#include "split/bookmarksplit.h"
#include "split/splitsession.h"
#include "split/splitstrategy.h"
#include "testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <optional>

using Entries = QList<OutlineEntry>;
using Sections = QList<BookmarkSection>;
// The data tables use these types as columns, which Qt Test looks up as meta-types.
// std::vector<int> is declared because one column is a QList of it, and a QList is a meta-type
// once its element is one.
Q_DECLARE_METATYPE(Entries)
Q_DECLARE_METATYPE(Sections)
Q_DECLARE_METATYPE(FixtureTarget)
Q_DECLARE_METATYPE(SplitOptionsRefusal)
Q_DECLARE_METATYPE(std::vector<int>)

namespace
{

// Levels count from 1 for the top of the outline, and pages from 1. A page of 0 stands for a
// bookmark that leads nowhere.
OutlineEntry entry(int level, const QString& title, int page)
{
    return {level, title, page};
}

// Without a title the section is one that no bookmark starts, such as the pages before the first
// bookmark.
BookmarkSection section(int first, int last, const QString& title = {})
{
    return {first, last, title};
}

// Names compared as a file manager sorts them: runs of digits by their
// value, everything else by its characters.
bool naturalLess(const QString& a, const QString& b)
{
    // Each name has its own index, since runs of digits of equal value may differ in length.
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype endA = i, endB = j;
            while (endA < a.size() && a[endA].isDigit())
                ++endA;
            while (endB < b.size() && b[endB].isDigit())
                ++endB;
            // "Split.2" comes before "Split.10" because 2 is less than 10; compared by characters,
            // the "1" would put "Split.10" first.
            const qlonglong x = a.mid(i, endA - i).toLongLong();
            const qlonglong y = b.mid(j, endB - j).toLongLong();
            if (x != y)
                return x < y;
            // Runs of equal value, such as "1" and "01", count as the same, and both indexes move
            // past their own run.
            i = endA;
            j = endB;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j];
        ++i;
        ++j;
    }
    // One name has ended here. The one with less left sorts first, and two that end together are
    // not less either way, as std::sort requires.
    return a.size() - i < b.size() - j;
}

// Sections are compared as text, such as 1-5 "A", 6-10 "B", so that a failed QCOMPARE prints both
// lists in full.
QString describe(const Sections& sections)
{
    QStringList parts;
    for (const BookmarkSection& s : sections)
        parts << QStringLiteral("%1-%2 \"%3\"").arg(s.first).arg(s.last).arg(s.title);
    return parts.join(QStringLiteral(", "));
}

// The same for outline entries: a top-level bookmark "A" on page 3 reads 1 "A" -> 3.
QString describe(const Entries& entries)
{
    QStringList parts;
    for (const OutlineEntry& e : entries)
        parts << QStringLiteral("%1 \"%2\" -> %3").arg(e.level).arg(e.title).arg(e.page);
    return parts.join(QStringLiteral(", "));
}

// A nested outline on 12 pages, its targets given in every way a file may
// give them: Front matter has no bookmark.
std::vector<FixtureBookmark> manualOutline()
{
    // Several tests count on these pages. The top level starts at 3, 6 and 11; Scope shares page 3
    // with its parent, and "cp: copy" and "mv/rename" hold characters that a file name may not.
    return {
        {QStringLiteral("Introduction"), 3, FixtureTarget::Explicit, true,
         {{QStringLiteral("Scope"), 3, FixtureTarget::CatalogName},
          {QStringLiteral("Terms"), 4, FixtureTarget::TreeName}}},
        {QStringLiteral("Utilities"), 6, FixtureTarget::GoTo, true,
         {{QStringLiteral("cp: copy"), 7, FixtureTarget::GoToNamed},
          {QStringLiteral("mv/rename"), 9, FixtureTarget::Explicit}}},
        {QStringLiteral("Index"), 11, FixtureTarget::TreeName},
    };
}

} // namespace

// The split by bookmarks: where outputs start, what they are named, what
// is read of an outline, and the outputs the page engine writes.
class TestBookmarkSplit : public QObject
{
    Q_OBJECT

    std::optional<QTemporaryDir> m_dir;

    // Writes a fixture PDF under this name in the test's own folder and returns its full path.
    QString makeSource(const QString& name, int pages, std::vector<FixtureBookmark> bookmarks)
    {
        PdfFixtureOptions options;
        options.pages = pages;
        // The test of the description expects another title in the outputs, so one carried over
        // from the source would show.
        options.title = QStringLiteral("Manual");
        options.bookmarks = std::move(bookmarks);
        const QString path = m_dir->filePath(name);
        WriteFixturePdf(path, options);
        // This function returns a value, so QVERIFY, which leaves a test with a plain return, does
        // not fit here. Going on without the source would only fail later and less clearly, so the
        // whole run ends.
        if (!QFileInfo::exists(path))
            qFatal("fixture %s not made", qPrintable(path));
        return path;
    }

    // The page count is taken from the caller and not read from the file, so it must match the
    // fixture. The level is text, as a user types it, which lets the refusal tests pass an empty
    // field or "1x".
    SplitSession::Request request(const QString& source, int pages, const QString& level,
                                  const QString& folder)
    {
        SplitSession::Request request;
        request.file.path = source;
        request.file.pageCount = pages;
        request.file.sizeInKb = 1;
        request.mode = SplitMode::Bookmarks;
        request.parameters.bookmarkLevel = level;
        request.output.folderText = folder;
        request.output.fileName = QStringLiteral("Split.pdf");
        return request;
    }

private slots:
    // Qt Test calls this once, before the first test, so the library is ready for all of them.
    void initTestCase() { PreparePdfLibrary(); }

    // Runs before each test and each of its rows. Replacing the temporary folder deletes the one
    // before it, so tests can use names such as manual.pdf again without meeting old files.
    void init()
    {
        m_dir.emplace();
        QVERIFY(m_dir->isValid());
    }

    // Qt Test calls this after each test and each row, also when a check in it failed.
    void cleanup() { CleanWorkFolder(); }

    // ---- the rule ----

    void sectionsFollowTheRule_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("pages");
        QTest::addColumn<Sections>("expected");

        // Three levels, with a level 3 bookmark on page 3 between two of level 2. The rows below
        // change only the level asked for.
        const Entries nested{entry(1, "A", 1), entry(2, "A.1", 2), entry(3, "A.1.a", 3),
                             entry(2, "A.2", 4), entry(1, "B", 6),  entry(2, "B.1", 7)};
        // Only A on page 1 and B on page 6 start a section. A ends at page 5, just before B, and B
        // runs to the last page.
        QTest::newRow("nested, top level")
            << nested << 1 << 10 << Sections{section(1, 5, "A"), section(6, 10, "B")};
        // A level takes in the ones above it, so the starts are 1, 2, 4, 6 and 7. A.1.a on page 3
        // is too deep and stays within A.1, which covers 2-3.
        QTest::newRow("nested, level 2")
            << nested << 2 << 10
            << Sections{section(1, 1, "A"), section(2, 3, "A.1"), section(4, 5, "A.2"),
                        section(6, 6, "B"), section(7, 10, "B.1")};
        // Asking for more levels than the outline has is no error: 4 and 99 give the same sections
        // as 3.
        const Sections everyLevel{section(1, 1, "A"),   section(2, 2, "A.1"), section(3, 3, "A.1.a"),
                                  section(4, 5, "A.2"), section(6, 6, "B"),   section(7, 10, "B.1")};
        QTest::newRow("nested, its deepest level") << nested << 3 << 10 << everyLevel;
        QTest::newRow("a level deeper than any bookmark") << nested << 4 << 10 << everyLevel;
        QTest::newRow("a level far deeper") << nested << 99 << 10 << everyLevel;

        // Page 5 holds bookmarks of levels 1, 2 and 3. They make one section, named after the
        // highest, Part II; Section 5.2 starts its own on page 7.
        const Entries shared{entry(1, "Intro", 1), entry(1, "Part II", 5), entry(2, "Chapter 5", 5),
                             entry(3, "Section 5.1", 5), entry(3, "Section 5.2", 7)};
        QTest::newRow("several bookmarks on one page")
            << shared << 3 << 8
            << Sections{section(1, 4, "Intro"), section(5, 6, "Part II"),
                        section(7, 8, "Section 5.2")};
        QTest::newRow("the deeper one listed first on a shared page")
            << Entries{entry(2, "Chapter 1", 4), entry(1, "Part I", 4), entry(1, "Part II", 6)}
            << 2 << 8 << Sections{section(1, 3), section(4, 5, "Part I"), section(6, 8, "Part II")};
        // With equal levels the order in the file decides, and the second title names nothing.
        QTest::newRow("two of one level on a page: the first")
            << Entries{entry(1, "First", 2), entry(1, "Second", 2)} << 1 << 3
            << Sections{section(1, 1), section(2, 3, "First")};

        // Sections follow the pages, not the outline: the targets 8, 2, 5 are cut as 2, 5, 8.
        // Without the sorting, a section could end before it starts.
        QTest::newRow("targets out of order")
            << Entries{entry(1, "C", 8), entry(1, "A", 2), entry(1, "B", 5)} << 1 << 10
            << Sections{section(1, 1), section(2, 4, "A"), section(5, 7, "B"), section(8, 10, "C")};
        // The nesting puts no bound on the pages either: a child on page 2 starts its section
        // before the parent's on page 6.
        QTest::newRow("a child before its parent's page")
            << Entries{entry(1, "Late parent", 6), entry(2, "Early child", 2)} << 2 << 8
            << Sections{section(1, 1), section(2, 5, "Early child"), section(6, 8, "Late parent")};

        // Page 0 gives the heading no place to start a section, but its children keep their own
        // pages.
        const Entries headings{entry(1, "Heading", 0), entry(2, "Three", 3), entry(2, "Six", 6)};
        // The only bookmark of level 1 has no target, so the file stays in one piece without a
        // title.
        QTest::newRow("a heading without a target, top level")
            << headings << 1 << 10 << Sections{section(1, 10)};
        QTest::newRow("a heading without a target, level 2")
            << headings << 2 << 10
            << Sections{section(1, 2), section(3, 5, "Three"), section(6, 10, "Six")};
        // On ten pages, 12 and -1 lie outside the file and are passed over, which leaves page 3 as
        // the only start.
        QTest::newRow("targets beyond the last page")
            << Entries{entry(1, "Gone", 12), entry(1, "Kept", 3), entry(1, "Below", -1)} << 1 << 10
            << Sections{section(1, 2), section(3, 10, "Kept")};

        // The pages before the first bookmark are not lost: they form a section of their own with
        // no title.
        QTest::newRow("pages before the first bookmark")
            << Entries{entry(1, "A", 4)} << 1 << 6 << Sections{section(1, 3), section(4, 6, "A")};
        // Here no pages come before the bookmark, so no empty section may be put in front of it.
        QTest::newRow("a bookmark on the first page")
            << Entries{entry(1, "A", 1)} << 1 << 6 << Sections{section(1, 6, "A")};
        // The last bookmark gets a section of a single page, with first and last both 6.
        QTest::newRow("a bookmark on the last page")
            << Entries{entry(1, "A", 1), entry(1, "Z", 6)} << 1 << 6
            << Sections{section(1, 5, "A"), section(6, 6, "Z")};
        QTest::newRow("a bookmark on every page")
            << Entries{entry(1, "1", 1), entry(1, "2", 2), entry(1, "3", 3)} << 1 << 3
            << Sections{section(1, 1, "1"), section(2, 2, "2"), section(3, 3, "3")};
        QTest::newRow("one page") << Entries{entry(1, "Only", 1)} << 1 << 1
                                  << Sections{section(1, 1, "Only")};
        QTest::newRow("no entries") << Entries{} << 1 << 4 << Sections{section(1, 4)};
        // A level does not reach down: a bookmark of level 2 starts nothing at level 1, even when
        // it is the only one.
        QTest::newRow("only deeper entries at level 1")
            << Entries{entry(2, "Deep", 2)} << 1 << 4 << Sections{section(1, 4)};
    }

    void sectionsFollowTheRule()
    {
        QFETCH(Entries, entries);
        QFETCH(int, level);
        QFETCH(int, pages);
        QFETCH(Sections, expected);
        const Sections sections = BookmarkSections(entries, level, pages);
        QCOMPARE(describe(sections), describe(expected));
        // Every page once, in order.
        int next = 1;
        // For 1-5 and 6-10, next goes from 1 to 6 to 11. A gap or an overlap fails inside the
        // loop, and pages missing at the end fail the comparison after it.
        for (const BookmarkSection& s : sections) {
            QCOMPARE(s.first, next);
            QVERIFY(s.last >= s.first);
            next = s.last + 1;
        }
        QCOMPARE(next, pages + 1);
    }

    // ---- the names ----

    void namesAreSafe_data()
    {
        // The test names output number 3 of "Split.pdf" in each row, so the expected names begin
        // with "Split.3" and only the title's part varies.
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "Utilities" << "Split.3 Utilities.pdf";
        // A forbidden character between two letters becomes an underscore, which keeps the words
        // apart.
        QTest::newRow("slashes") << "Input/Output\\Files" << "Split.3 Input_Output_Files.pdf";
        // Beside a blank no underscore is wanted: the slash and the blanks around it become one
        // blank.
        QTest::newRow("a slash between blanks") << "Read / Write" << "Split.3 Read Write.pdf";
        QTest::newRow("colons") << "Chapter 1: Getting started"
                                << "Split.3 Chapter 1 Getting started.pdf";
        // The same colon as in the row before, but with digits on both sides, so here it does
        // become an underscore.
        QTest::newRow("a time") << "At 10:30" << "Split.3 At 10_30.pdf";
        // Each quote has a blank on one side, so both vanish without a mark.
        QTest::newRow("quotes") << "The \"cp\" command" << "Split.3 The cp command.pdf";
        // Five forbidden characters in a row give one underscore, not five.
        QTest::newRow("a run of forbidden characters") << "What?*<>|Now" << "Split.3 What_Now.pdf";
        QTest::newRow("single quotes and ampersands kept")
            << "Q&A: it's 'fine'" << "Split.3 Q&A it's 'fine'.pdf";
        // Control characters count as blanks, and the one at the end is trimmed. The literal is
        // written in two parts because the "c" of "control" would otherwise be read as another hex
        // digit of \x01.
        QTest::newRow("control characters")
            << QStringLiteral("Line\nbreak\tand\x01" "control\x7f") << "Split.3 Line break and control.pdf";
        QTest::newRow("blanks trimmed and joined") << "   padded    title   " << "Split.3 padded title.pdf";
        // In this row and the next two nothing is left of the title. The blank after the number
        // must then go as well, or the name would end in " .pdf".
        QTest::newRow("only punctuation that names may not hold") << "?*:/\\|<>\"" << "Split.3.pdf";
        QTest::newRow("only blanks") << " \t " << "Split.3.pdf";
        QTest::newRow("empty") << "" << "Split.3.pdf";
        QTest::newRow("punctuation names may hold") << "!#%" << "Split.3 !#%.pdf";
        QTest::newRow("underscores of the title kept") << "snake_case" << "Split.3 snake_case.pdf";
        // U+202E changes the direction in which the text after it is shown. It is taken out
        // without an underscore or a blank in its place.
        QTest::newRow("direction marks dropped")
            << QStringLiteral("abc\u202Egpj.exe") << "Split.3 abcgpj.exe.pdf";
        // Letters of other scripts stay as they are; the rule for the colon applies among them
        // just as it does in Latin text.
        QTest::newRow("Greek") << QStringLiteral("Εισαγωγή") << QStringLiteral("Split.3 Εισαγωγή.pdf");
        QTest::newRow("Cyrillic") << QStringLiteral("Глава 1: Обзор")
                                  << QStringLiteral("Split.3 Глава 1 Обзор.pdf");
        QTest::newRow("Arabic") << QStringLiteral("مقدمة") << QStringLiteral("Split.3 مقدمة.pdf");
        // The vowel signs here are combining marks, not letters, and must be kept too.
        QTest::newRow("Devanagari") << QStringLiteral("नमस्ते दुनिया")
                                    << QStringLiteral("Split.3 नमस्ते दुनिया.pdf");
        QTest::newRow("Japanese") << QStringLiteral("第1章 概要") << QStringLiteral("Split.3 第1章 概要.pdf");
        // This character takes two QChars, and neither half may be taken for something to replace.
        QTest::newRow("emoji") << QStringLiteral("📘 Guide") << QStringLiteral("Split.3 📘 Guide.pdf");

        // At most 100 characters of the title.
        for (int length : {99, 100, 101, 400}) {
            // The lengths stand on both sides of the limit: 99 and 100 stay whole, while 101 and
            // 400 are cut to 100.
            const QString title(length, u'a');
            QTest::addRow("%d letters", length)
                << title << QStringLiteral("Split.3 %1.pdf").arg(QString(std::min(length, 100), u'a'));
        }
        // The hundredth character is the blank, so the cut would leave it at the end of the title;
        // it is trimmed and 99 letters remain.
        QTest::newRow("cut before a blank") << QString(99, u'b') + QStringLiteral(" and more")
                                            << QStringLiteral("Split.3 %1.pdf").arg(QString(99, u'b'));
        // And at most 255 bytes in all: 243 left for the title, 81 such characters.
        QTest::newRow("long, three bytes a character")
            << QString(150, QChar(0x5B57)) << QStringLiteral("Split.3 %1.pdf").arg(QString(81, QChar(0x5B57)));
        // Seventy of these need 280 bytes, more than the 243 there are, while staying under the
        // limit of 100 characters.
        QString emoji;
        for (int i = 0; i < 70; ++i)
            emoji += QStringLiteral("👍");
        // 243 bytes hold 60 whole characters of four bytes, and the three bytes left over stay
        // unused. Each is two QChars, hence 60 * 2. As that makes 120 QChars, the limit of 100
        // cannot be counted in QChars.
        QTest::newRow("long, four bytes a character")
            << emoji << QStringLiteral("Split.3 %1.pdf").arg(emoji.left(60 * 2));
        // A letter and its accent stay together.
        QString accented;
        for (int i = 0; i < 80; ++i)
            accented += QStringLiteral("e\u0301");
        // Eighty pairs are 160 characters, cut to 100, which is 50 letters with their accents.
        // These take 150 bytes, so here the limit on characters decides and not the one on bytes.
        QTest::newRow("long, accents apart from their letters")
            << accented << QStringLiteral("Split.3 %1.pdf").arg(accented.left(100));
    }

    void namesAreSafe()
    {
        QFETCH(QString, title);
        QFETCH(QString, expected);
        const QString name = BookmarkOutputName(QStringLiteral("Split.pdf"), 3, title);
        QCOMPARE(name, expected);
        // The limit is on the encoded name, as common file systems count it, so the UTF-8 bytes
        // are measured and not the QChars.
        QVERIFY(name.toUtf8().size() <= 255);
        // These checks hold for any title and do not lean on the expected column, so a wrong
        // expectation in a new row would still be caught here.
        for (const QChar c : name) {
            QVERIFY2(!QStringLiteral("/\\:*?\"<>|").contains(c), qPrintable(name));
            QVERIFY2(c.unicode() >= 0x20 && c.unicode() != 0x7f, qPrintable(name));
        }
        // A blank before the extension is what a title that came out empty, or was cut at a blank,
        // would leave behind.
        QVERIFY(!name.startsWith(u' ') && !name.contains(QStringLiteral(" .pdf")));
    }

    // The name as typed keeps its letter case and everything before ".pdf";
    // a long one leaves less room for the title, or none.
    void namesFollowTheOutputName_data()
    {
        // Here the title and the number 0 stay the same, and the typed name varies.
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("expected");
        QTest::newRow("upper case") << "Manual.PDF" << "Manual.0 Title of some length.PDF";
        QTest::newRow("dots in the name") << "my.manual.pdf" << "my.manual.0 Title of some length.pdf";
        // 240 + ".0" + " " + ".pdf" leaves 8 bytes for the title.
        const QString stem240(240, u'm');
        // "Title of" is exactly 8 bytes, so the name comes to the full 255.
        QTest::newRow("room for part of the title") << stem240 + ".pdf" << stem240 + ".0 Title of.pdf";
        // 248 + ".0" + ".pdf" is 254 bytes: no room for a blank and a letter.
        const QString stem248(248, u'm');
        QTest::newRow("no room left") << stem248 + ".pdf" << stem248 + ".0.pdf";
    }

    // The counterpart of namesAreSafe: the same function, now pressed for room by the typed name
    // instead of the title.
    void namesFollowTheOutputName()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, expected);
        const QString name = BookmarkOutputName(fileName, 0, QStringLiteral("Title of some length"));
        QCOMPARE(name, expected);
        QVERIFY(name.toUtf8().size() <= 255);
    }

    // Repeated titles, and titles that differ only in letter case, still give
    // names of their own (also on a file system that ignores case), which
    // sort in output order when digits are sorted as numbers.
    void namesAreUniqueAndSortInOrder()
    {
        Entries entries;
        // Odd pages get "Same" and even pages "SAME", so neighbours differ in letter case alone.
        for (int page = 1; page <= 25; ++page)
            entries << entry(1, page % 2 ? QStringLiteral("Same") : QStringLiteral("SAME"), page);
        // Neither title leaves anything to put in a name, so only the number tells these two
        // outputs apart.
        entries << entry(1, QString(), 26) << entry(1, QStringLiteral("?"), 27);
        // Each page has its own bookmark, so there is one section a page and the index is the page
        // less one: names[25] belongs to page 26.
        const Sections sections = BookmarkSections(entries, 1, 27);
        QCOMPARE(sections.size(), 27);
        QStringList names;
        QSet<QString> folded;
        for (int index = 0; index < sections.size(); ++index) {
            names << BookmarkOutputName(QStringLiteral("Split.pdf"), index, sections[index].title);
            // Names that differ only in case fold to the same string and would take one place in
            // the set, leaving it smaller than the list.
            folded.insert(names.last().toCaseFolded());
        }
        QCOMPARE(folded.size(), names.size());
        QCOMPARE(names[0], QStringLiteral("Split.0 Same.pdf"));
        QCOMPARE(names[25], QStringLiteral("Split.25.pdf"));
        QCOMPARE(names[26], QStringLiteral("Split.26.pdf"));
        QStringList sorted = names;
        // A copy is sorted and compared with the order of the outputs. A plain sort would put
        // Split.10 before Split.2.
        std::sort(sorted.begin(), sorted.end(), naturalLess);
        QCOMPARE(sorted, names);
    }

    // ---- reading an outline ----

    void outlineReadsEveryKindOfTarget_data()
    {
        // Each row points at page 4 in a different way. The last names an object that is not a
        // page, which must read as 0.
        QTest::addColumn<FixtureTarget>("target");
        QTest::addColumn<int>("expectedPage");
        QTest::newRow("explicit") << FixtureTarget::Explicit << 4;
        QTest::newRow("a name in the catalog") << FixtureTarget::CatalogName << 4;
        QTest::newRow("a string in the name tree") << FixtureTarget::TreeName << 4;
        QTest::newRow("a GoTo action") << FixtureTarget::GoTo << 4;
        QTest::newRow("a GoTo to a name whose /D holds it") << FixtureTarget::GoToNamed << 4;
        QTest::newRow("an object that is no page") << FixtureTarget::NotAPage << 0;
    }

    void outlineReadsEveryKindOfTarget()
    {
        QFETCH(FixtureTarget, target);
        QFETCH(int, expectedPage);
        // "First" has a plain target in all the rows. "Target" and its child both use the kind
        // under test, so it is read at the top level and below it.
        const QString path = makeSource(
            QStringLiteral("target.pdf"), 6,
            {{QStringLiteral("First"), 2, FixtureTarget::Explicit},
             {QStringLiteral("Target"), 4, target, true, {{QStringLiteral("Below"), 5, target}}}});
        const std::optional<Entries> outline = ReadPdfOutline(path);
        QVERIFY(outline);
        // A bookmark whose target cannot be resolved is still listed, with its title and page 0,
        // and so is its child. In the other rows the child is on page 5.
        const Entries expected{entry(1, "First", 2), entry(1, "Target", expectedPage),
                               entry(2, "Below", expectedPage ? 5 : 0)};
        QCOMPARE(describe(*outline), describe(expected));
    }

    void outlineReadsNestingAndTitles()
    {
        std::vector<FixtureBookmark> bookmarks = manualOutline();
        // A bookmark of page 0 with a child that does have a target: the child must still be read,
        // and at level 2. The titles also check text outside Latin.
        bookmarks.push_back({QStringLiteral("Приложение «A»"), 0, FixtureTarget::Explicit, false,
                             {{QStringLiteral("第1章"), 12, FixtureTarget::TreeName}}});
        const QString path = makeSource(QStringLiteral("manual.pdf"), 12, bookmarks);
        const std::optional<Entries> outline = ReadPdfOutline(path);
        QVERIFY(outline);
        const Entries expected{entry(1, "Introduction", 3), entry(2, "Scope", 3),
                               entry(2, "Terms", 4),        entry(1, "Utilities", 6),
                               entry(2, "cp: copy", 7),     entry(2, "mv/rename", 9),
                               entry(1, "Index", 11),       entry(1, QStringLiteral("Приложение «A»"), 0),
                               entry(2, QStringLiteral("第1章"), 12)};
        QCOMPARE(describe(*outline), describe(expected));
        // The depth is the deepest level in the list, here 2. Reading it straight from the file
        // must give the same number.
        QCOMPARE(OutlineDepth(*outline), 2);
        QCOMPARE(ReadPdfOutlineDepth(path), 2);
    }

    // Pages are counted in the order of the page tree, also when it is
    // nested, as the page engine counts them.
    void outlineCountsPagesOfANestedTree()
    {
        // Written with bookmarks on both sides of the places where the tree is nested below, and
        // with three kinds of target.
        const QString flat = makeSource(QStringLiteral("flat.pdf"), 9,
                                        {{QStringLiteral("Two"), 2},
                                         {QStringLiteral("Five"), 5, FixtureTarget::TreeName},
                                         {QStringLiteral("Six"), 6},
                                         {QStringLiteral("Nine"), 9, FixtureTarget::GoTo}});
        // Root: [node(1-4), node(node(5), 6), 7, 8, 9]
        QPDF pdf;
        pdf.processFile(QFile::encodeName(flat).constData());
        // The fixture's tree is flat, so the root's /Kids are the nine pages themselves. The
        // comparison makes sure of that before they are indexed.
        QPDFObjectHandle root = pdf.getRoot().getKey("/Pages");
        std::vector<QPDFObjectHandle> pages = root.getKey("/Kids").getArrayAsVector();
        QCOMPARE(int(pages.size()), 9);
        // Builds an inner node of the page tree and makes it the parent of its kids. It has to be
        // an indirect object, since the kids refer back to it. The count is that of the pages
        // below the node and is given by the caller, as a kid may be a node itself.
        const auto node = [&](QPDFObjectHandle parent, std::vector<QPDFObjectHandle> kids,
                              int count) {
            QPDFObjectHandle made = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
            made.replaceKey("/Type", QPDFObjectHandle::newName("/Pages"));
            made.replaceKey("/Parent", parent);
            made.replaceKey("/Count", QPDFObjectHandle::newInteger(count));
            for (QPDFObjectHandle& kid : kids)
                kid.replaceKey("/Parent", made);
            made.replaceKey("/Kids", QPDFObjectHandle::newArray(kids));
            return made;
        };
        QPDFObjectHandle first = node(root, {pages[0], pages[1], pages[2], pages[3]}, 4);
        // The inner node needs this one as its parent, so this one is made first, with page 6
        // alone. Its count is already the final 2, and its kids are replaced once the inner node
        // exists.
        QPDFObjectHandle second = node(root, {pages[5]}, 2);
        QPDFObjectHandle inner = node(second, {pages[4]}, 1);
        std::vector<QPDFObjectHandle> secondKids{inner, pages[5]};
        second.replaceKey("/Kids", QPDFObjectHandle::newArray(secondKids));
        pages[5].replaceKey("/Parent", second);
        // The root's own count needs no change: 4 pages, 2 pages and the last 3 still make 9.
        root.replaceKey("/Kids",
                        QPDFObjectHandle::newArray({first, second, pages[6], pages[7], pages[8]}));
        const QString nested = m_dir->filePath(QStringLiteral("nested.pdf"));
        // The writer keeps the name it is given until it has written.
        const QByteArray nestedName = QFile::encodeName(nested);
        QPDFWriter writer(pdf, nestedName.constData());
        writer.write();
        // Checks the rebuilt file first: its pages still come in the order 1 to 9, so the numbers
        // expected below are those of the flat file. Page 5 now lies two nodes below the root.
        QCOMPARE(ReadPageNumbers(nested), PageSpan(1, 9));

        const std::optional<Entries> outline = ReadPdfOutline(nested);
        QVERIFY(outline);
        QCOMPARE(describe(*outline), describe(Entries{entry(1, "Two", 2), entry(1, "Five", 5),
                                                      entry(1, "Six", 6), entry(1, "Nine", 9)}));
    }

    // An outline whose chain comes back to an item it passed stops there,
    // keeping what it read before.
    void outlineWithALoopStops()
    {
        const QString plain = makeSource(QStringLiteral("plain.pdf"), 4,
                                         {{QStringLiteral("A"), 1}, {QStringLiteral("B"), 3}});
        QPDF pdf;
        pdf.processFile(QFile::encodeName(plain).constData());
        QPDFObjectHandle outlines = pdf.getRoot().getKey("/Outlines");
        // After this the chain runs from A to B and back to A, so following /Next alone would
        // never come to an end.
        outlines.getKey("/Last").replaceKey("/Next", outlines.getKey("/First"));
        const QString looped = m_dir->filePath(QStringLiteral("looped.pdf"));
        // The writer keeps the name it is given until it has written.
        const QByteArray loopedName = QFile::encodeName(looped);
        QPDFWriter writer(pdf, loopedName.constData());
        writer.write();
        const std::optional<Entries> outline = ReadPdfOutline(looped);
        QVERIFY(outline);
        // Both bookmarks appear once: the loop neither repeats A nor throws away what was read.
        QCOMPARE(describe(*outline), describe(Entries{entry(1, "A", 1), entry(1, "B", 3)}));
    }

    // Keeps two answers apart: a PDF without bookmarks gives an empty list, and a file that cannot
    // be read gives no list at all.
    void outlineOfFilesWithout()
    {
        const QString plain = makeSource(QStringLiteral("plain.pdf"), 3, {});
        const std::optional<Entries> none = ReadPdfOutline(plain);
        QVERIFY(none);
        QVERIFY(none->isEmpty());
        QCOMPARE(OutlineDepth(*none), 0);
        QCOMPARE(ReadPdfOutlineDepth(plain), 0);
        // The depth has no such distinction: a missing file gives 0, like one without bookmarks.
        QCOMPARE(ReadPdfOutlineDepth(m_dir->filePath(QStringLiteral("missing.pdf"))), 0);
        QVERIFY(!ReadPdfOutline(m_dir->filePath(QStringLiteral("missing.pdf"))));
        const QString text = m_dir->filePath(QStringLiteral("text.pdf"));
        // This file exists and has the right extension, so only its content can make the reading
        // fail.
        WriteFileBytes(text, "not a PDF at all");
        QVERIFY(!ReadPdfOutline(text));
    }

    // ---- the session and the engine ----

    // Every output holds the pages of its section, in order, read back from
    // the file, is named after its bookmark and keeps its own bookmarks.
    void outputsHoldTheirSections_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<std::vector<int>>>("pages");
        // Starts at 3, 6 and 11 cut the 12 pages into four. The pages before the first bookmark
        // take number 0 and have no title in their name.
        QTest::newRow("top level")
            << "1"
            << QStringList{"Split.0.pdf", "Split.1 Introduction.pdf", "Split.2 Utilities.pdf",
                           "Split.3 Index.pdf"}
            << QList<std::vector<int>>{PageSpan(1, 2), PageSpan(3, 5), PageSpan(6, 10),
                                       PageSpan(11, 12)};
        // Scope is missing because it shares page 3 with Introduction, which is of a higher level.
        // Its sibling Terms starts on page 4 and runs to 5, just before Utilities.
        QTest::newRow("level 2")
            << "2"
            << QStringList{"Split.0.pdf",        "Split.1 Introduction.pdf", "Split.2 Terms.pdf",
                           "Split.3 Utilities.pdf", "Split.4 cp copy.pdf", "Split.5 mv_rename.pdf",
                           "Split.6 Index.pdf"}
            << QList<std::vector<int>>{PageSpan(1, 2), PageSpan(3, 3),  PageSpan(4, 5),
                                       PageSpan(6, 6), PageSpan(7, 8),  PageSpan(9, 10),
                                       PageSpan(11, 12)};
    }

    // Goes the whole way for each level: the names in the plan, the run, and then the files it
    // wrote, opened one by one.
    void outputsHoldTheirSections()
    {
        QFETCH(QString, level);
        QFETCH(QStringList, names);
        QFETCH(QList<std::vector<int>>, pages);
        const QString source = makeSource(QStringLiteral("manual.pdf"), 12, manualOutline());
        // The outputs get a folder of their own, so the source does not count when the files are
        // listed below.
        const QString out = m_dir->filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(out));
        const auto prepared = SplitSession::prepare(request(source, 12, level, out));
        QVERIFY(std::holds_alternative<SplitSession::Plan>(prepared));
        const SplitSession::Plan& plan = std::get<SplitSession::Plan>(prepared);
        // The names are known from the plan alone, before anything has been written.
        QStringList planned;
        for (const QString& path : PossibleOutputPaths(plan.job))
            planned << QFileInfo(path).fileName();
        QCOMPARE(planned, names);
        // Progress is measured in pages, not outputs, so the total is 12 at either level.
        QCOMPARE(SplitSession::progressTotal(plan), 12);

        ScriptedRunContext context;
        const SplitResult result = SplitSession::run(plan, context);
        QCOMPARE(result.outcome, SplitOutcome::Completed);
        QVERIFY(result.missingFiles.isEmpty());
        QCOMPARE(int(result.outputFiles.size()), int(names.size()));
        QDir folder(out);
        // The listing would also show a file too many, which the list of results might not
        // mention.
        QCOMPARE(folder.entryList(QDir::Files, QDir::Name | QDir::LocaleAware).size(), names.size());
        for (int index = 0; index < names.size(); ++index) {
            const QString path = folder.filePath(names[index]);
            QCOMPARE(result.outputFiles[index], path);
            QCOMPARE(ReadPageNumbers(path), pages[index]);
            QVERIFY2(OutlineFaults(path).isEmpty(), qPrintable(OutlineFaults(path).join(u'|')));
            // The bookmark that starts an output leads to its first page.
            const BookmarkSection& s = plan.job.sections[index];
            // Pages count anew in each output: Utilities is on page 6 of the source and must lead
            // to page 1 here. Pages before the first bookmark have no title to look for.
            if (!s.title.isEmpty()) {
                bool found = false;
                for (const QString& line : ReadBookmarkLines(path))
                    found |= line.trimmed() == s.title + QStringLiteral(" -> 1");
                QVERIFY2(found, qPrintable(ReadBookmarkLines(path).join(u'|')));
            }
        }
        // The bar moved to the first page of each output before it was written.
        QVERIFY(context.progress.size() >= names.size());
        // At the top level the values are 0, 2, 5 and 10, the pages that lie before each output.
        for (int index = 0; index < names.size(); ++index)
            QCOMPARE(context.progress[index], plan.job.sections[index].first - 1);
    }

    // The description and password of the run page apply as in every mode.
    void outputsGetTheDescriptionAndPassword()
    {
        const QString source = makeSource(QStringLiteral("manual.pdf"), 12, manualOutline());
        const QString out = m_dir->filePath(QStringLiteral("protected"));
        QVERIFY(QDir().mkpath(out));
        SplitSession::Request asked = request(source, 12, QStringLiteral("1"), out);
        // The first of the four strings is the title, which is read back from each output below.
        asked.description = QStringList{QStringLiteral("Chapters"), QStringLiteral("Ann"),
                                        QStringLiteral("Tools"), QStringLiteral("manual")};
        asked.output.passwordChoice = PasswordChoice::NewPassword;
        asked.output.typedPassword = QStringLiteral("secret");
        const auto prepared = SplitSession::prepare(asked);
        QVERIFY(std::holds_alternative<SplitSession::Plan>(prepared));
        ScriptedRunContext context;
        const SplitResult result =
            SplitSession::run(std::get<SplitSession::Plan>(prepared), context);
        QCOMPARE(result.outcome, SplitOutcome::Completed);
        QCOMPARE(result.outputFiles.size(), 4);
        for (const QString& path : result.outputFiles) {
            QVERIFY(IsEncrypted(path));
            // Being encrypted is not enough: the file must also refuse to open with an empty
            // password.
            QVERIFY(!OpensWithPassword(path, {}));
            QCOMPARE(ReadInfoValue(path, QStringLiteral("Title"), QStringLiteral("secret")),
                     QStringLiteral("Chapters"));
        }
        // Utilities, the third output, still has its pages 6 to 10 when opened with the password.
        QCOMPARE(ReadPageNumbers(result.outputFiles[2], QStringLiteral("secret")), PageSpan(6, 10));
    }

    // An output that stands already is asked about; a No keeps it and the
    // others are written.
    void existingOutputsAreAskedAbout()
    {
        const QString source = makeSource(QStringLiteral("manual.pdf"), 12, manualOutline());
        const QString out = m_dir->filePath(QStringLiteral("existing"));
        QVERIFY(QDir().mkpath(out));
        // The name that the third section gets at the top level, so exactly one of the four
        // outputs is in the way.
        const QString standing = out + QStringLiteral("/Split.2 Utilities.pdf");
        // These bytes are no PDF, so if the run wrote over the file the comparison at the end
        // would show it.
        WriteFileBytes(standing, "keep me");
        const auto prepared = SplitSession::prepare(request(source, 12, QStringLiteral("1"), out));
        QVERIFY(std::holds_alternative<SplitSession::Plan>(prepared));
        const SplitSession::Plan& plan = std::get<SplitSession::Plan>(prepared);
        // Found from the plan before the run, so this check does not depend on the question asked
        // later.
        const QList<SplitSession::StandingOutput> standingOutputs =
            SplitSession::standingOutputs(plan);
        QCOMPARE(standingOutputs.size(), 1);
        QCOMPARE(QFileInfo(standingOutputs.first().path).fileName(),
                 QStringLiteral("Split.2 Utilities.pdf"));
        ScriptedRunContext context;
        // One answer is enough, as only one output stands already; the count of questions below
        // confirms it.
        context.answers = {false};
        const SplitResult result = SplitSession::run(plan, context);
        QCOMPARE(context.asked.size(), 1);
        QCOMPARE(ReadFileBytes(standing), QByteArray("keep me"));
        // The file that was kept is not among the results: three of the four were written.
        QCOMPARE(result.outputFiles.size(), 3);
        // The output after the one refused keeps its number 3; a No does not move the others up.
        QCOMPARE(ReadPageNumbers(out + QStringLiteral("/Split.3 Index.pdf")), PageSpan(11, 12));
    }

    // Stop is read before each output: the outputs written stay.
    void stopKeepsTheOutputsWritten()
    {
        const QString source = makeSource(QStringLiteral("manual.pdf"), 12, manualOutline());
        const QString out = m_dir->filePath(QStringLiteral("stopped"));
        QVERIFY(QDir().mkpath(out));
        const auto prepared = SplitSession::prepare(request(source, 12, QStringLiteral("2"), out));
        QVERIFY(std::holds_alternative<SplitSession::Plan>(prepared));
        ScriptedRunContext context;
        // With one look before each output, two looks let numbers 0 and 1 through, and the other
        // five of level 2 are not written.
        context.stopAfterLooks = 2;
        const SplitResult result =
            SplitSession::run(std::get<SplitSession::Plan>(prepared), context);
        QCOMPARE(result.outcome, SplitOutcome::Stopped);
        QCOMPARE(result.outputFiles, (QStringList{out + QStringLiteral("/Split.0.pdf"),
                                                  out + QStringLiteral("/Split.1 Introduction.pdf")}));
        // Hidden files are listed too, so that a half-written one left behind would be counted.
        QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden).size(), 2);
        // The last report is the full total even though the run was stopped early.
        QCOMPARE(context.progress.last(), 12);
    }

    void requestsRefused_data()
    {
        QTest::addColumn<bool>("withBookmarks");
        QTest::addColumn<QString>("level");
        QTest::addColumn<SplitOptionsRefusal>("refusal");
        // An empty field has a refusal of its own. Anything else that is not a whole number above
        // 0 is refused alike, and "1x" is not read as 1.
        QTest::newRow("no level") << true << "" << SplitOptionsRefusal::Missing;
        QTest::newRow("level 0") << true << "0" << SplitOptionsRefusal::NotPositive;
        QTest::newRow("level -1") << true << "-1" << SplitOptionsRefusal::NotPositive;
        QTest::newRow("a word") << true << "top" << SplitOptionsRefusal::NotPositive;
        QTest::newRow("digits then a word") << true << "1x" << SplitOptionsRefusal::NotPositive;
        QTest::newRow("level 1") << true << "1" << SplitOptionsRefusal::None;
        // The outline has two levels, yet 50 is accepted, in line with the sections, where a level
        // too deep takes every bookmark.
        QTest::newRow("level 50") << true << "50" << SplitOptionsRefusal::None;
        // The level itself is fine here, so the refusal can only come from the outline.
        QTest::newRow("a file without bookmarks") << false << "1" << SplitOptionsRefusal::NoBookmarks;
    }

    void requestsRefused()
    {
        QFETCH(bool, withBookmarks);
        QFETCH(QString, level);
        QFETCH(SplitOptionsRefusal, refusal);
        const QString source =
            makeSource(QStringLiteral("source.pdf"), 12, withBookmarks ? manualOutline() : std::vector<FixtureBookmark>{});
        // The output folder is the temporary one, which exists, so only the options give a reason
        // to refuse.
        const auto prepared = SplitSession::prepare(request(source, 12, level, m_dir->path()));
        // The accepted rows end here; the checks below take a refusal out of the answer, which a
        // plan does not hold.
        if (refusal == SplitOptionsRefusal::None) {
            QVERIFY(std::holds_alternative<SplitSession::Plan>(prepared));
            return;
        }
        QVERIFY(std::holds_alternative<SplitSession::Refusal>(prepared));
        const auto& refused = std::get<SplitSession::Refusal>(prepared);
        QCOMPARE(refused.kind, SplitSession::Refusal::Kind::Options);
        QCOMPARE(refused.options, refusal);
    }

    // The outline is read while the engine parses the file for the first
    // output: the refusals still come in their order, the file without
    // bookmarks first, and a plan leaves nothing in the work folder.
    void refusalsKeepTheirOrder_data()
    {
        // Rows with two things wrong show the order, since only the first reason is reported.
        QTest::addColumn<bool>("withBookmarks");
        QTest::addColumn<bool>("folderExists");
        QTest::addColumn<bool>("engineFound");
        QTest::addColumn<QString>("refused"); // what prepare refuses for, if anything
        QTest::newRow("all well") << true << true << true << "";
        QTest::newRow("no bookmarks") << false << true << true << "no bookmarks";
        // Here and in the next row the file is refused before the folder or the engine gets its
        // turn.
        QTest::newRow("no bookmarks, no folder") << false << false << true << "no bookmarks";
        QTest::newRow("no bookmarks, no engine") << false << true << false << "no bookmarks";
        QTest::newRow("no folder") << true << false << true << "output settings";
        // Both are wrong, and the folder is named before the engine.
        QTest::newRow("no folder, no engine") << true << false << false << "output settings";
        QTest::newRow("no engine") << true << true << false << "engine missing";
    }

    void refusalsKeepTheirOrder()
    {
        QFETCH(bool, withBookmarks);
        QFETCH(bool, folderExists);
        QFETCH(bool, engineFound);
        QFETCH(QString, refused);
        const QString source = makeSource(QStringLiteral("source.pdf"), 12,
                                          withBookmarks ? manualOutline() : std::vector<FixtureBookmark>{});
        const QString folder =
            folderExists ? m_dir->path() : m_dir->filePath(QStringLiteral("no such folder"));
        // Declared before noEngine, which is given its address, so that it is destroyed after it.
        EngineLibraryLocation nowhere{m_dir->filePath(QStringLiteral("no engine here")), false};
        // Filled only in the rows without an engine. It ends with the function, also when a check
        // leaves early.
        std::optional<Installed<EngineLibraryLocation>> noEngine;
        if (!engineFound)
            noEngine.emplace(&nowhere);
        // Taken just before prepare, so files that were there already do not count against it.
        const QStringList workFiles = QDir(WorkFolder()).entryList(QDir::Files);

        const auto prepared = SplitSession::prepare(request(source, 12, QStringLiteral("1"), folder));
        // Checked before the rows part ways, so it holds for refusals as well as for plans.
        QCOMPARE(QDir(WorkFolder()).entryList(QDir::Files), workFiles);
        if (refused.isEmpty()) {
            QVERIFY(std::holds_alternative<SplitSession::Plan>(prepared));
            QCOMPARE(std::get<SplitSession::Plan>(prepared).job.sections.size(), 4);
            return;
        }
        QVERIFY(std::holds_alternative<SplitSession::Refusal>(prepared));
        const auto& refusal = std::get<SplitSession::Refusal>(prepared);
        using Kind = SplitSession::Refusal::Kind;
        // The options are looked at only after the other two kinds are ruled out. "another option"
        // matches no row, so any other refusal fails with a readable word.
        const QString was = refusal.kind == Kind::EngineMissing ? QStringLiteral("engine missing")
                            : refusal.kind == Kind::OutputSettings
                                ? QStringLiteral("output settings")
                            : refusal.options == SplitOptionsRefusal::NoBookmarks
                                ? QStringLiteral("no bookmarks")
                                : QStringLiteral("another option");
        QCOMPARE(was, refused);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The class with Q_OBJECT is
// declared in a .cpp file, so the moc output has to be included below it.
QTEST_GUILESS_MAIN(TestBookmarkSplit)
#include "test_bookmarksplit.moc"
