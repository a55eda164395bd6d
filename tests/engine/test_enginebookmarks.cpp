/*
 * Sends page jobs over small fixture files through the engine and compares the bookmarks, links
 * and page numbers of the output with what the chosen pages call for. initTestCase writes the two
 * source files that the tests share, and init clears the common output name before each test and
 * data row. A job built as a PageJob goes through run, which checks that it succeeds; tests of the
 * command language send a text to the engine directly. Damaged sources are made by editing the
 * book with libqpdf and writing it under another name. Expected lines count pages by their place
 * in the output.
 */
#include "engine/enginerunner.h"
#include "engine/finishing.h"
#include "pageenginetestsupport.h"
#include "pdffixtures.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

Q_DECLARE_METATYPE(PageJob)

// Bookmarks and links through the real page engine, in every kind of job
// the program runs, read back with libqpdf's outline helpers.
class TestEngineBookmarks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void everyJobKindKeepsTheBookmarksOfItsPages_data();
    void everyJobKindKeepsTheBookmarksOfItsPages();
    void colourStyleAndOpenStateAreKept();
    void titledInputsGoUnderAnEntryOfTheirOwn();
    void inputsFollowTheOrderOfTheirPages();
    void aJoinedResultKeepsItsEntriesWhenMoreArePut();
    void titlesMayHoldAnyText();
    void outputsWithoutBookmarksGetNoOutline();
    void aLoopInTheOutlineNeitherHangsNorFailsTheJob();
    void oddItemsAndLinksAreReadSafely();
    void aBrokenNameTreeCostsOnlyWhatGoesThroughIt();
    void refusesBadBookmarkTitles_data();
    void refusesBadBookmarkTitles();

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    void run(const PageJob& job);
    void run(const std::optional<QString>& command);

    QTemporaryDir m_dir;
    BuiltEngineOnly m_engine;
    QString m_book;  // 6 pages, a three-level outline, links between pages
    QString m_other; // 3 pages from 101, one bookmark to its page 2
};

namespace
{

// page counts from 1, and 0 makes a heading without a destination: Part B is made with 0 and reads
// back with no arrow. The kids come by value and are moved in, so nested calls build a whole tree
// in one expression.
FixtureBookmark bookmark(const QString& title, int page, FixtureTarget target,
                         std::vector<FixtureBookmark> kids = {}, bool open = true)
{
    FixtureBookmark made;
    made.title = title;
    made.page = page;
    made.target = target;
    made.kids = std::move(kids);
    made.open = open;
    return made;
}

// Every way of giving a destination, a heading and a closed chapter.
PdfFixtureOptions bookOptions()
{
    using T = FixtureTarget;
    PdfFixtureOptions options;
    options.pages = 6;
    // Later tests depend on which item uses which target: breaking the name tree loses Section 1.2
    // (TreeName) and Section 2.1 (GoToNamed), while Chapter 1 (CatalogName) keeps its destination.
    FixtureBookmark partA = bookmark(
        "Part A", 1, T::Explicit,
        {bookmark("Chapter 1", 2, T::CatalogName,
                  {bookmark("Section 1.1", 3, T::GoTo), bookmark("Section 1.2", 4, T::TreeName)}),
         bookmark("Chapter 2", 5, T::Explicit, {bookmark("Section 2.1", 6, T::GoToNamed)}, false)});
    partA.colour = {1, 0, 0.5};
    partA.style = 2;
    options.bookmarks = {
        partA, bookmark("Part B", 0, T::Explicit, {bookmark("Appendix", 6, T::Explicit)})};
    // An entry is the source page, the target page and the form of the destination. Each link
    // joins an odd page with an even one, so a job that takes only odd or only even pages keeps
    // none of them.
    options.links = {{1, 4, T::Explicit},
                     {2, 3, T::TreeName},
                     {3, 6, T::GoTo},
                     {5, 2, T::GoToNamed},
                     {6, 1, T::CatalogName}};
    return options;
}

// The form that ReadBookmarkLines gives: two blanks for each level, the title, an arrow with the
// page, and a mark for closed items. Without an arrow the item leads nowhere, like Part B.
const QStringList WholeBook{"Part A -> 1",
                            "  Chapter 1 -> 2",
                            "    Section 1.1 -> 3",
                            "    Section 1.2 -> 4",
                            "  Chapter 2 -> 5 (closed)",
                            "    Section 2.1 -> 6",
                            "Part B",
                            "  Appendix -> 6"};
const QStringList BookLinks{"1 -> 4", "2 -> 3", "3 -> 6", "5 -> 2", "6 -> 1"};

// The braces fill PageJobInput in the order of its members, with the third left empty, so this
// line must follow any change of that order. Without a title the input's bookmarks stay at the top
// level; with one they go below an entry of that name.
PageJobInput pagesOf(const QString& path, const QStringList& pieces,
                     std::optional<QString> title = std::nullopt)
{
    return {path, pieces, {}, std::move(title)};
}

PageJob join(std::vector<PageJobInput> inputs, const QString& output)
{
    PageJob job;
    job.inputs = std::move(inputs);
    job.output = output;
    return job;
}

} // namespace

// Reads both fixtures back before a test relies on them, so that an error in the fixture writer or
// the reading helpers shows here and not as an engine failure. When a check fails here, Qt runs
// none of the test functions.
void TestEngineBookmarks::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_book = path("book.pdf");
    WriteFixturePdf(m_book, bookOptions());
    QCOMPARE(ReadBookmarkLines(m_book), WholeBook);
    QCOMPARE(ReadInternalLinks(m_book), BookLinks);
    QVERIFY(HasNamedDestinations(m_book));

    PdfFixtureOptions other;
    // Numbers from 101 tell these pages from the book's 1 to 6 in a joined output.
    other.firstPageNumber = 101;
    other.bookmarks = {bookmark("Other", 2, FixtureTarget::Explicit)};
    m_other = path("other.pdf");
    WriteFixturePdf(m_other, other);
    QCOMPARE(ReadBookmarkLines(m_other), QStringList{"Other -> 2"});
}

void TestEngineBookmarks::init()
{
    // An output left by an earlier test or row would satisfy the check for existence in run, and
    // would fail the refusal test, which expects none. When there is no such file, remove just
    // returns false.
    QFile::remove(path("out.pdf"));
}

// Looks at the refusal first, so a badly built job fails with that text and never reaches the
// engine. A failed check returns from run alone; the calling test goes on after it.
void TestEngineBookmarks::run(const PageJob& job)
{
    QVERIFY2(job.refusal().isEmpty(), qPrintable(job.refusal()));
    const EngineReport report = PageEngineRunner().run(job);
    QVERIFY2(report.succeeded(), qPrintable(report.reason));
    QVERIFY2(QFileInfo::exists(job.output), qPrintable(job.output));
}

// The optional is read only after has_value has been checked. On a failure the engine's own error
// text becomes the test's message.
void TestEngineBookmarks::run(const std::optional<QString>& command)
{
    QVERIFY(command.has_value());
    const EngineOutcome outcome = CallEngineDirectly(*command);
    QVERIFY2(outcome.code == 0, outcome.errorText.constData());
}

void TestEngineBookmarks::everyJobKindKeepsTheBookmarksOfItsPages_data()
{
    QTest::addColumn<PageJob>("job");
    QTest::addColumn<QString>("password");
    QTest::addColumn<std::vector<int>>("pages");
    QTest::addColumn<QStringList>("bookmarks");
    QTest::addColumn<QStringList>("links");

    const QString out = path("out.pdf");
    const auto book = [this](const QStringList& pieces) { return pagesOf(m_book, pieces); };

    QTest::newRow("whole copy") << PageJobs::WholeCopy(m_book, out) << QString() << PageSpan(1, 6)
                                << WholeBook << BookLinks;
    QTest::newRow("finishing with information and a user password")
        << PageJobs::Finishing(m_book, out, path("info.txt"), QStringLiteral("pw"))
        << QStringLiteral("pw") << PageSpan(1, 6) << WholeBook << BookLinks;
    QTest::newRow("every page") << PageJobs::Pages(m_book, {"1-end"}, out) << QString()
                                << PageSpan(1, 6) << WholeBook << BookLinks;
    // Pages 3, 4 and 6 become 1, 2 and 3. Part A, Chapter 1 and Chapter 2 led to pages left out,
    // but stay as headings because something below them is kept. Of the links only 3 -> 6 still
    // has both ends, now as 1 -> 3.
    QTest::newRow("headings above kept pages")
        << PageJobs::Pages(m_book, {"3-4", "6"}, out) << QString() << std::vector<int>{3, 4, 6}
        << QStringList{"Part A",
                       "  Chapter 1",
                       "    Section 1.1 -> 1",
                       "    Section 1.2 -> 2",
                       "  Chapter 2 (closed)",
                       "    Section 2.1 -> 3",
                       "Part B",
                       "  Appendix -> 3"}
        << QStringList{"1 -> 3"};
    // Page 2 comes out as pages 2 and 4. Chapter 1 leads to the first of them, while the link on
    // that page is present on both copies, hence 2 -> 3 and 4 -> 3. Chapter 2 and Part B have no
    // page left below them and are gone.
    QTest::newRow("a page twice") << PageJobs::Pages(m_book, {"1-3", "2"}, out) << QString()
                                  << std::vector<int>{1, 2, 3, 2}
                                  << QStringList{"Part A -> 1", "  Chapter 1 -> 2",
                                                 "    Section 1.1 -> 3"}
                                  << QStringList{"2 -> 3", "4 -> 3"};
    // Page p becomes 7 - p, so the link 1 -> 4 turns into 6 -> 3. The bookmarks keep their order
    // in the outline although their pages now run backwards; the links are listed by the page they
    // stand on.
    QTest::newRow("reversed") << PageJobs::Pages(m_book, {"6-1"}, out) << QString()
                              << std::vector<int>{6, 5, 4, 3, 2, 1}
                              << QStringList{"Part A -> 6",
                                             "  Chapter 1 -> 5",
                                             "    Section 1.1 -> 4",
                                             "    Section 1.2 -> 3",
                                             "  Chapter 2 -> 2 (closed)",
                                             "    Section 2.1 -> 1",
                                             "Part B",
                                             "  Appendix -> 1"}
                              << QStringList{"1 -> 6", "2 -> 5", "4 -> 1", "5 -> 4", "6 -> 3"};
    QTest::newRow("even pages") << PageJobs::Pages(m_book, {"1-endeven"}, out) << QString()
                                << std::vector<int>{2, 4, 6}
                                << QStringList{"Part A",
                                               "  Chapter 1 -> 1",
                                               "    Section 1.2 -> 2",
                                               "  Chapter 2 (closed)",
                                               "    Section 2.1 -> 3",
                                               "Part B",
                                               "  Appendix -> 3"}
                                << QStringList{};
    // Chapter 2 is no longer marked as closed, because its one kid, on page 6, is gone. Part B
    // goes as well: a heading is kept only for what is below it.
    QTest::newRow("odd pages") << PageJobs::Pages(m_book, {"1-endodd"}, out) << QString()
                               << std::vector<int>{1, 3, 5}
                               << QStringList{"Part A -> 1", "  Chapter 1", "    Section 1.1 -> 2",
                                              "  Chapter 2 -> 3"}
                               << QStringList{};
    // Pages are counted through the joined output: Other led to page 2 of its file, which now
    // follows two pages of the book, so 2 + 2 = 4. The links on pages 5 and 6 lead to pages 2 and
    // 1, which are not taken.
    QTest::newRow("two inputs")
        << join({book({"5-6"}), pagesOf(m_other, {"1-end"})}, out) << QString()
        << std::vector<int>{5, 6, 101, 102, 103}
        << QStringList{"Part A", "  Chapter 2 -> 1 (closed)", "    Section 2.1 -> 2",
                       "Part B", "  Appendix -> 2",           "Other -> 4"}
        << QStringList{};
    // Each input keeps its own bookmarks on its own pages.
    QTest::newRow("one file twice")
        << join({book({"1-2"}), book({"2-3"})}, out) << QString() << std::vector<int>{1, 2, 2, 3}
        << QStringList{"Part A -> 1", "  Chapter 1 -> 2", "Part A", "  Chapter 1 -> 3",
                       "    Section 1.1 -> 4"}
        << QStringList{"2 -> 4", "3 -> 4"};
}

void TestEngineBookmarks::everyJobKindKeepsTheBookmarksOfItsPages()
{
    QFETCH(PageJob, job);
    QFETCH(QString, password);
    QFETCH(std::vector<int>, pages);
    QFETCH(QStringList, bookmarks);
    QFETCH(QStringList, links);
    // The row carries only the path of the information file, so its text must be written here,
    // before the job runs.
    if (job.infoFile) {
        QFile info(*job.infoFile);
        QVERIFY(info.open(QIODevice::WriteOnly));
        info.write("InfoKey: Title\r\nInfoValue: Report\r\n");
    }

    run(job);
    QCOMPARE(ReadPageNumbers(job.output, password), pages);
    QCOMPARE(ReadBookmarkLines(job.output, password), bookmarks);
    QCOMPARE(OutlineFaults(job.output, password), QStringList());
    // A link may reach across inputs of the same file. With 1-2 and 2-3 taken from the book, the
    // link from page 2 to page 3 finds no page 3 in the first input and leads to output page 4,
    // from the second. Bookmarks stay within their own input.
    QCOMPARE(ReadInternalLinks(job.output, password), links);
    if (job.infoFile)
        QCOMPARE(ReadInfoValue(job.output, QStringLiteral("Title"), password),
                 QStringLiteral("Report"));
    // A job that selects pages writes every destination out.
    if (job.inputs.front().pieces.isEmpty() == false)
        QVERIFY(!HasNamedDestinations(job.output));
}

void TestEngineBookmarks::colourStyleAndOpenStateAreKept()
{
    run(PageJobs::Pages(m_book, {"1", "5-6"}, path("out.pdf")));
    QCOMPARE(ReadBookmarkLook(path("out.pdf"), "Part A"), QStringLiteral("C 1 0 0.5 F 2"));
    // A dash stands for a key that the item lacks: the engine adds no colour or style to an item
    // that had none.
    QCOMPARE(ReadBookmarkLook(path("out.pdf"), "Chapter 2"), QStringLiteral("C - F -"));
    QCOMPARE(ReadBookmarkLines(path("out.pdf")),
             (QStringList{"Part A -> 1", "  Chapter 2 -> 2 (closed)", "    Section 2.1 -> 3",
                          "Part B", "  Appendix -> 3"}));
}

void TestEngineBookmarks::titledInputsGoUnderAnEntryOfTheirOwn()
{
    const QString out = path("out.pdf");
    // The first input gives output pages 1 and 2 (the book's 2, then its 1), the second 3 to 5,
    // the third 6. So Book leads to 1 although Part A below it leads to 2, and the file taken
    // twice gets one entry for each input.
    run(join({pagesOf(m_book, {"2", "1"}, QStringLiteral("Book")), pagesOf(m_other, {"1-end"}),
              pagesOf(m_book, {"6"}, QStringLiteral("Again"))},
             out));
    // The entries lead to each input's first page in the output and start
    // closed; an input without a title keeps its bookmarks as they are.
    QCOMPARE(ReadBookmarkLines(out),
             (QStringList{"Book -> 1 (closed)", "  Part A -> 2", "    Chapter 1 -> 1", "Other -> 4",
                          "Again -> 6 (closed)", "  Part A", "    Chapter 2 (closed)",
                          "      Section 2.1 -> 6", "  Part B", "    Appendix -> 6"}));
    QCOMPARE(OutlineFaults(out), QStringList());
    // Asked for, so the outline shows when the file opens.
    QPDF pdf;
    pdf.processFile(QFile::encodeName(out).constData());
    QCOMPARE(pdf.getRoot().getKey("/PageMode").unparse(), std::string("/UseOutlines"));

    // A titled input without bookmarks of its own still gets its entry.
    const QString plain = path("plain.pdf");
    WriteFixturePdf(plain);
    QFile::remove(out); // a new output, made where nothing stands
    run(join({pagesOf(plain, {"2-3"}, QStringLiteral("Plain")), pagesOf(m_other, {"1-end"})}, out));
    // With nothing below it, the entry Plain is not marked as closed. Two pages of plain.pdf come
    // first, so Other leads to 2 + 2 = 4.
    QCOMPARE(ReadBookmarkLines(out), (QStringList{"Plain -> 1", "Other -> 4"}));
    QCOMPARE(OutlineFaults(out), QStringList());
}

// The engine's language lets the pages of inputs come in any order: the
// inputs' bookmarks follow the order of their first pages.
void TestEngineBookmarks::inputsFollowTheOrderOfTheirPages()
{
    // Y is listed second but its page stands first, so Other comes before Part A. Only page 1 is
    // taken from the book, so its chapters and Part B are dropped.
    run(HandleCatCommand({{"X", m_book}, {"Y", m_other}}, {"Y2", "X1"}, path("out.pdf")));
    QCOMPARE(ReadBookmarkLines(path("out.pdf")), (QStringList{"Other -> 1", "Part A -> 2"}));
}

// A merge in batches joins the result so far with the next inputs: the
// result's entries stay as they are, and the new inputs' follow.
void TestEngineBookmarks::aJoinedResultKeepsItsEntriesWhenMoreArePut()
{
    const QString first = path("first.pdf");
    run(join({pagesOf(m_book, {"1-2"}, QStringLiteral("Book")),
              pagesOf(m_other, {"1-end"}, QStringLiteral("Other file"))},
             first));
    const QStringList firstLines{"Book -> 1 (closed)", "  Part A -> 1", "    Chapter 1 -> 2",
                                 "Other file -> 3 (closed)", "  Other -> 4"};
    QCOMPARE(ReadBookmarkLines(first), firstLines);

    const QString out = path("out.pdf");
    // The first result goes in without a title; with one, all its entries would move a level down.
    // Its five pages come first, so its page numbers do not change and the added page is the
    // sixth.
    run(join({pagesOf(first, {"1-end"}), pagesOf(m_book, {"5"}, QStringLiteral("Book again"))},
             out));
    const QStringList added{"Book again -> 6 (closed)", "  Part A", "    Chapter 2 -> 6"};
    QCOMPARE(ReadBookmarkLines(out), firstLines + added);
    QCOMPARE(OutlineFaults(out), QStringList());
    QCOMPARE(ReadPageNumbers(out), (std::vector<int>{1, 2, 101, 102, 103, 5}));

    // The finishing copy keeps them all.
    const QString finished = path("finished.pdf");
    run(PageJobs::Finishing(out, finished, std::nullopt, QStringLiteral("secret")));
    QCOMPARE(ReadBookmarkLines(finished, QStringLiteral("secret")), ReadBookmarkLines(out));
}

void TestEngineBookmarks::titlesMayHoldAnyText()
{
    // In a command text blanks separate, quotes vanish and "%" begins an escape of two hexadecimal
    // digits, so this title arrives whole only if it is escaped on the way and read back by the
    // engine.
    const QString title = QStringLiteral("A \"quoted\" 100% r\u00e9sum\u00e9 \u65e5\u672c\ttab");
    PageJob job = join({pagesOf(m_other, {"1"}, title)}, path("out.pdf"));
    // One input with a title still gets a handle: titles are bound to handles.
    QVERIFY(job.commandText()->contains(QStringLiteral(" bookmark_titles A=")));
    run(job);
    QCOMPARE(ReadBookmarkLines(job.output).value(0), title + QStringLiteral(" -> 1"));
}

// No input with bookmarks, or none that leads to a page taken: no outline.
void TestEngineBookmarks::outputsWithoutBookmarksGetNoOutline()
{
    const QString plain = path("plain.pdf");
    WriteFixturePdf(plain);
    run(join({pagesOf(plain, {"1-end"}), pagesOf(m_other, {"1", "3"})}, path("out.pdf")));
    QCOMPARE(ReadPageNumbers(path("out.pdf")), (std::vector<int>{1, 2, 3, 101, 103}));
    QPDF pdf;
    pdf.processFile(QFile::encodeName(path("out.pdf")).constData());
    // Looked up in the catalog itself, since an outline without items could also read back as an
    // empty list of lines.
    QVERIFY(!pdf.getRoot().hasKey("/Outlines"));
    QVERIFY(!pdf.getRoot().hasKey("/PageMode"));
}

// libqpdf's outline helpers never return from a loop among an item's
// bookmarks; the engine must not hand them one.
void TestEngineBookmarks::aLoopInTheOutlineNeitherHangsNorFailsTheJob()
{
    const QString looped = path("looped.pdf");
    {
        // The block ends the life of the writer and the source document before the engine opens
        // the new file.
        QPDF pdf;
        pdf.processFile(QFile::encodeName(m_book).constData());
        // The first item is Part A and its first kid Chapter 1. The handles share the document's
        // objects, so a key replaced through one of them is changed in the file written below.
        QPDFObjectHandle chapter1 =
            pdf.getRoot().getKey("/Outlines").getKey("/First").getKey("/First");
        QPDFObjectHandle section11 = chapter1.getKey("/First");
        QPDFObjectHandle section12 = section11.getKey("/Next");
        // Section 1.1 leads to 1.2 and 1.2 back to 1.1, so a walk along /Next meets no end.
        section12.replaceKey("/Next", section11);
        const QByteArray name = QFile::encodeName(looped);
        QPDFWriter writer(pdf, name.constData());
        writer.write();
    }
    const QString out = path("out.pdf");
    // Run in a child with a limit, so that an endless loop is reported through finished and does
    // not hold up this test as well.
    const EngineOutcome outcome =
        RunEngineInChild(QStringLiteral(R"(pgePS "%1" cat 1-end output "%2")").arg(looped, out),
                         ChildJobOptions{-1, false, false, 10000});
    QVERIFY2(outcome.finished, "the job hangs");
    QCOMPARE(outcome.code, 0);
    QCOMPARE(ReadPageNumbers(out), PageSpan(1, 6));
    // The outline is dropped as a whole, while the links, which belong to the pages, are kept.
    QCOMPARE(ReadBookmarkLines(out), QStringList());
    QCOMPARE(ReadInternalLinks(out), BookLinks);
}

// What other writers leave: an item without a title, a colour of two
// numbers, a destination naming a page by its number (which within a
// document is not allowed), a link to a name that is not there.
void TestEngineBookmarks::oddItemsAndLinksAreReadSafely()
{
    const QString odd = path("odd.pdf");
    {
        QPDF pdf;
        pdf.processFile(QFile::encodeName(m_book).constData());
        QPDFObjectHandle partA = pdf.getRoot().getKey("/Outlines").getKey("/First");
        // A colour needs three numbers. This one is left out of the output while the style stays,
        // which reads back as "C - F 2".
        partA.replaceKey("/C", QPDFObjectHandle::parse("[1 0]"));
        QPDFObjectHandle section11 = partA.getKey("/First").getKey("/First");
        section11.removeKey("/Title");
        // Section 1.2 has nothing below it, so without a usable destination it is dropped
        // altogether, although page 4 is taken.
        section11.getKey("/Next").replaceKey("/Dest", QPDFObjectHandle::parse("[3 /Fit]"));
        QPDFObjectHandle page1 = pdf.getAllPages().at(0);
        page1.getKey("/Annots").getArrayItem(0).replaceKey("/Dest",
                                                           QPDFObjectHandle::newString("nosuch"));
        const QByteArray name = QFile::encodeName(odd);
        QPDFWriter writer(pdf, name.constData());
        writer.write();
    }
    run(PageJobs::Pages(odd, {"1-4"}, path("out.pdf")));
    // The last line is four blanks for the level, an empty title and " -> 3": an item without a
    // title is kept.
    QCOMPARE(ReadBookmarkLines(path("out.pdf")),
             (QStringList{"Part A -> 1", "  Chapter 1 -> 2", "     -> 3"}));
    QCOMPARE(ReadBookmarkLook(path("out.pdf"), "Part A"), QStringLiteral("C - F 2"));
    QCOMPARE(ReadInternalLinks(path("out.pdf")), QStringList{"2 -> 3"});
    QCOMPARE(OutlineFaults(path("out.pdf")), QStringList());
}

// A name tree whose node lacks its /Limits fails every look-up in it (names
// are looked up without repairing the source): the bookmarks and links that
// go through it lead nowhere, the rest of the outline stays.
void TestEngineBookmarks::aBrokenNameTreeCostsOnlyWhatGoesThroughIt()
{
    const QString broken = path("broken.pdf");
    {
        QPDF pdf;
        pdf.processFile(QFile::encodeName(m_book).constData());
        QPDFObjectHandle tree = pdf.getRoot().getKey("/Names").getKey("/Dests");
        // The edit below moves the names out of the root of the tree, so they must stand there
        // directly and not in kids.
        QVERIFY(tree.getKey("/Names").isArray());
        QPDFObjectHandle node = QPDFObjectHandle::newDictionary();
        node.replaceKey("/Names", tree.getKey("/Names"));
        node.replaceKey("/Limits", QPDFObjectHandle::newInteger(5));
        // The root must lose its own names, or a look-up could still find them without entering
        // the kid.
        tree.removeKey("/Names");
        tree.replaceKey("/Kids", QPDFObjectHandle::newArray({pdf.makeIndirectObject(node)}));
        const QByteArray name = QFile::encodeName(broken);
        QPDFWriter writer(pdf, name.constData());
        writer.write();
    }
    run(PageJobs::Pages(broken, {"1-end"}, path("out.pdf")));
    // Section 1.2 and Section 2.1 are gone, and Chapter 2 without its kid is no longer closed.
    // Among the links below, 2 -> 3 (TreeName) and 5 -> 2 (GoToNamed) are missing for the same
    // reason, while 6 -> 1 (CatalogName) stays.
    QCOMPARE(ReadBookmarkLines(path("out.pdf")),
             (QStringList{"Part A -> 1", "  Chapter 1 -> 2", "    Section 1.1 -> 3",
                          "  Chapter 2 -> 5", "Part B", "  Appendix -> 6"}));
    QCOMPARE(ReadInternalLinks(path("out.pdf")), (QStringList{"1 -> 4", "3 -> 6", "6 -> 1"}));
    QCOMPARE(OutlineFaults(path("out.pdf")), QStringList());
}

void TestEngineBookmarks::refusesBadBookmarkTitles_data()
{
    QTest::addColumn<QString>("words");   // after the inputs
    QTest::addColumn<QString>("message"); // without "pgePS: "
    // {in} stands for the path of a source file, which is put in when the row runs.
    QTest::newRow("for a bare input") << R"("{in}" cat 1 bookmark_titles X=a)"
                                      << "bookmark_titles needs inputs with handles";
    QTest::newRow("without cat") << R"(X="{in}" bookmark_titles X=a)"
                                 << "bookmark_titles needs cat";
    QTest::newRow("for an unknown handle") << R"(X="{in}" cat X1 bookmark_titles Y=a)"
                                           << "bookmark_titles names the handle Y, which no "
                                              "input has";
    QTest::newRow("two titles for one input") << R"(X="{in}" cat X1 bookmark_titles X=a X=b)"
                                              << "bookmark_titles gives the handle X two titles";
    QTest::newRow("no title at all") << R"(X="{in}" cat X1 bookmark_titles)"
                                     << "bookmark_titles names no input";
    QTest::newRow("given twice") << R"(X="{in}" cat X1 bookmark_titles X=a bookmark_titles X=b)"
                                 << "bookmark_titles given twice";
    QTest::newRow("a cut escape") << R"(X="{in}" cat X1 bookmark_titles X=ab%4)"
                                  << "the bookmark title of the handle X holds a \"%\" without "
                                     "two hexadecimal digits";
    QTest::newRow("not hexadecimal") << R"(X="{in}" cat X1 bookmark_titles X=%G0)"
                                     << "the bookmark title of the handle X holds a \"%\" "
                                        "without two hexadecimal digits";
}

void TestEngineBookmarks::refusesBadBookmarkTitles()
{
    QFETCH(QString, words);
    QFETCH(QString, message);
    words.replace(QLatin1String("{in}"), m_other);
    // Both values go in by a single call of arg, so a "%4" inside words stays text and is not
    // taken for a place marker.
    const EngineOutcome outcome =
        CallEngineDirectly(QStringLiteral("pgePS %1 output \"%2\"").arg(words, path("out.pdf")));
    QCOMPARE(outcome.code, 1);
    QCOMPARE(QString::fromUtf8(outcome.errorText), "pgePS: " + message + "\n");
    QVERIFY(!QFileInfo::exists(path("out.pdf")));
}

QTEST_MAIN(TestEngineBookmarks)
#include "test_enginebookmarks.moc"
