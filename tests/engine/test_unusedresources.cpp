/*
 * Builds a six-page PDF whose pages all point at one resource dictionary, sends its pages through
 * the engine and compares the names each output page keeps with what that page needs. One table of
 * cases drives both ends: it supplies the content streams when the file is written and the
 * expected names when an output is read back, so a case's position in the table is also its page's
 * position. The file must be written before the engine test runs, which initTestCase sees to. The
 * byte scanner and the collector that follows drawn forms and glyphs are also called directly, on
 * byte strings and on a page held in memory.
 */
#include "engine/enginerunner.h"
#include "engine/pagejob.h"
#include "pageenginetestsupport.h"
#include "resourcenames.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <poppler-qt6.h>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <set>
#include <string>

namespace
{

std::set<std::string> scanned(const QList<QByteArray>& streams)
{
    // One scanner takes all the streams, so a name cut at a stream's end can be carried on into
    // the next one. A fresh scanner per stream would never see /F1 in "BT /F" followed by "1 12
    // Tf".
    pageengine::ContentNameScanner scanner;
    for (const QByteArray& stream : streams) {
        // The length goes along with the pointer, so a zero byte inside image data counts as data
        // and does not end the scan.
        scanner.scan(reinterpret_cast<const unsigned char*>(stream.constData()),
                     std::size_t(stream.size()));
        // Tells the scanner where one stream ends. Simply gluing the bytes together would lose the
        // reading in which the border ends the name, which some rows expect as well.
        scanner.endStream();
    }
    return scanner.takeNames();
}

QStringList sorted(const std::set<std::string>& names)
{
    QStringList list;
    for (const std::string& name : names)
        list << QString::fromStdString(name);
    return list;
}

QPDFObjectHandle newName(const char* name)
{
    return QPDFObjectHandle::newName(name);
}

QPDFObjectHandle font(QPDF& pdf, const char* baseFont)
{
    QPDFObjectHandle font = QPDFObjectHandle::newDictionary();
    font.replaceKey("/Type", newName("/Font"));
    font.replaceKey("/Subtype", newName("/Type1"));
    font.replaceKey("/BaseFont", newName(baseFont));
    font.replaceKey("/Encoding", newName("/WinAnsiEncoding"));
    // Indirect, so the resource dictionary holds a reference to the font and not the font itself.
    return pdf.makeIndirectObject(font);
}

// A form XObject drawing content, with resources of its own when given.
QPDFObjectHandle form(QPDF& pdf, const std::string& content,
                      QPDFObjectHandle resources = QPDFObjectHandle())
{
    QPDFObjectHandle stream = pdf.newStream(content);
    // The handle shares the stream's own dictionary, so the keys set below land in the stream
    // without being put back.
    QPDFObjectHandle dict = stream.getDict();
    dict.replaceKey("/Type", newName("/XObject"));
    dict.replaceKey("/Subtype", newName("/Form"));
    dict.replaceKey("/BBox", QPDFObjectHandle::newFromRectangle({0, 0, 612, 792}));
    // A default-made handle is not initialized, and the key is then left out altogether. Such a
    // form has to find its fonts and forms in the resources of the page that draws it.
    if (resources.isInitialized())
        dict.replaceKey("/Resources", resources);
    return stream;
}

// One page of the cases' file: how its contents name what it uses.
struct ResourceCase {
    const char* name;
    std::vector<std::string> contents; // one stream each
    // Names that must survive in the page's output, including those reached only through a form or
    // an appearance. The page drawing /Fm1 needs /F2 although its own stream names /F1 alone.
    QStringList fontsNeeded, formsNeeded;
    const char* appearance = nullptr; // an annotation's, without resources of its own
};

// Fonts /F1 to /F4 and forms /Fm1, /Fm2, /Fm3 and /Fm9 in one resource
// dictionary every page shares. /F4 and /Fm9 are named by no stream.
const std::vector<ResourceCase>& resourceCases()
{
    // Built once and handed out by reference, so the writer and the checks see the same order. In
    // the inline image, 2 by 2 pixels of one 8-bit gray value make 4 bytes, just the data "((%(":
    // taken for a string or a comment, they would swallow the /F1 that follows.
    static const std::vector<ResourceCase> cases{
        {"a font name and its operator in two streams",
         {"BT /F2", "\n12 Tf 72 700 Td (Two streams) Tj ET"},
         {"/F2"},
         {}},
        {"a font name with #xx escapes",
         {"BT /F#33 12 Tf 72 700 Td (Escaped name) Tj ET"},
         {"/F3"},
         {}},
        {"an inline image whose data holds ( and % before the font",
         {std::string("q 20 0 0 20 72 500 cm BI /W 2 /H 2 /BPC 8 /CS /G ID ((%(") +
          " EI Q BT /F1 12 Tf 72 700 Td (After the image) Tj ET"},
         {"/F1"},
         {}},
        {"a form without resources that takes a font from the page",
         {"BT /F1 12 Tf 72 700 Td (Page with a form) Tj ET /Fm1 Do"},
         {"/F1", "/F2"},
         {"/Fm1"}},
        {"forms nested through the page's resources",
         {"/Fm2 Do"},
         {"/F3"},
         {"/Fm2", "/Fm3"}},
        {"a font named only by an annotation's appearance",
         {"BT /F1 12 Tf 72 700 Td (Page with a note) Tj ET"},
         {"/F1", "/F3"},
         {},
         "BT /F3 10 Tf 0 0 Td (Note) Tj ET"},
    };
    return cases;
}

void writeResourceCases(const QString& path)
{
    QPDF pdf;
    pdf.emptyPDF();
    QPDFObjectHandle fonts = QPDFObjectHandle::newDictionary();
    fonts.replaceKey("/F1", font(pdf, "/Helvetica"));
    fonts.replaceKey("/F2", font(pdf, "/Courier"));
    fonts.replaceKey("/F3", font(pdf, "/Times-Roman"));
    fonts.replaceKey("/F4", font(pdf, "/Helvetica-Bold"));
    // None of these forms has resources of its own. /Fm2 draws /Fm3, which uses /F3, so a page
    // that says only "/Fm2 Do" needs two forms and a font. /Fm9 is the one stream naming /F4:
    // collecting names from every form in the dictionary, drawn or not, would wrongly keep /F4.
    QPDFObjectHandle forms = QPDFObjectHandle::newDictionary();
    forms.replaceKey("/Fm1", form(pdf, "BT /F2 10 Tf 72 600 Td (In the form) Tj ET"));
    forms.replaceKey("/Fm2", form(pdf, "q /Fm3 Do Q"));
    forms.replaceKey("/Fm3", form(pdf, "BT /F3 10 Tf 72 600 Td (Nested) Tj ET"));
    forms.replaceKey("/Fm9", form(pdf, "BT /F4 10 Tf 72 600 Td (Never drawn) Tj ET"));
    QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
    resources.replaceKey("/Font", fonts);
    resources.replaceKey("/XObject", forms);
    // Made indirect before the pages are built, so that each page refers to the same object. Set
    // as a direct dictionary, it would be written out again in every page.
    resources = pdf.makeIndirectObject(resources);

    QPDFPageDocumentHelper pages(pdf);
    for (const ResourceCase& resourceCase : resourceCases()) {
        QPDFObjectHandle page = QPDFObjectHandle::newDictionary();
        page.replaceKey("/Type", newName("/Page"));
        page.replaceKey("/MediaBox", QPDFObjectHandle::newFromRectangle({0, 0, 612, 792}));
        page.replaceKey("/Resources", resources);
        // An array even for a single stream. The case with "BT /F2" and "12 Tf" in separate
        // streams depends on the pieces staying separate objects.
        QPDFObjectHandle contents = QPDFObjectHandle::newArray();
        for (const std::string& stream : resourceCase.contents)
            contents.appendItem(pdf.newStream(stream));
        page.replaceKey("/Contents", contents);
        if (resourceCase.appearance) {
            // The box replaces the page-sized one that form() sets. At 100 by 20 it matches the
            // annotation's rectangle, 72 to 172 by 400 to 420, so the appearance is drawn
            // unscaled.
            QPDFObjectHandle appearance = form(pdf, resourceCase.appearance);
            appearance.getDict().replaceKey("/BBox",
                                            QPDFObjectHandle::newFromRectangle({0, 0, 100, 20}));
            QPDFObjectHandle states = QPDFObjectHandle::newDictionary();
            states.replaceKey("/N", appearance);
            QPDFObjectHandle note = QPDFObjectHandle::newDictionary();
            note.replaceKey("/Type", newName("/Annot"));
            note.replaceKey("/Subtype", newName("/Stamp"));
            note.replaceKey("/Rect", QPDFObjectHandle::newFromRectangle({72, 400, 172, 420}));
            note.replaceKey("/AP", states);
            page.replaceKey("/Annots", QPDFObjectHandle::newArray({pdf.makeIndirectObject(note)}));
        }
        // With false the page goes to the end of the file, which keeps the pages in the order of
        // the cases.
        pages.addPage(QPDFPageObjectHelper(pdf.makeIndirectObject(page)), false);
    }
    const QByteArray name = QFile::encodeName(path);
    QPDFWriter writer(pdf, name.constData());
    writer.write();
}

// The names in one kind of resources ("/Font", "/XObject") of each page of
// the PDF at path.
QList<QStringList> resourceNames(const QString& path, const char* kind)
{
    QPDF pdf;
    pdf.processFile(QFile::encodeName(path).constData());
    QList<QStringList> result;
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        QStringList names;
        // Looks up the page tree too when the page has no /Resources itself; false asks for no
        // private copy of a shared dictionary, as nothing is changed here.
        QPDFObjectHandle resources = page.getAttribute("/Resources", false).getKey(kind);
        if (resources.isDictionary())
            for (const std::string& key : resources.getKeys())
                names << QString::fromStdString(key);
        // Added even when empty, so that the list's index stays the page's index.
        result << names;
    }
    return result;
}

// The text of one page, counted from 0. On failure the message names the path, so a source and an
// output that both fail to open still compare as different.
QString pageText(const QString& path, int index)
{
    const std::unique_ptr<Poppler::Document> document = Poppler::Document::load(path);
    if (!document || index >= document->numPages())
        return QStringLiteral("cannot read page %1 of %2").arg(index).arg(path);
    return document->page(index)->text(QRectF());
}

} // namespace

// A page copied from a file whose pages share one resource dictionary
// keeps the fonts and forms it uses and none that nothing names. The names
// are found by scanning its streams' bytes, so the scan must see every name
// a reader sees, however the streams are written.
class TestUnusedResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        writeResourceCases(m_dir.filePath(QStringLiteral("cases.pdf")));
        // One list comes back per page, so this count shows that every case got its page.
        QCOMPARE(resourceNames(m_dir.filePath(QStringLiteral("cases.pdf")), "/Font").size(),
                 int(resourceCases().size()));
    }

    void scanFindsEveryNameAReaderSees_data()
    {
        QTest::addColumn<QList<QByteArray>>("streams");
        // Only a lower bound: names found beyond these do not fail a row. An extra name merely
        // keeps a resource too many, while a missed one takes away something the page draws with.
        QTest::addColumn<QStringList>("found"); // among what is found
        QTest::newRow("operands") << QList<QByteArray>{"BT /F1 12 Tf (x) Tj ET"}
                                  << QStringList{"/F1"};
        QTest::newRow("names without space between")
            << QList<QByteArray>{"/A/B/C"} << QStringList{"/A", "/B", "/C"};
        QTest::newRow("delimiters end names")
            << QList<QByteArray>{"[/A]<</B 1>>{/C}(/D)/E%c\n/F\t/G\r/H\f/I<0A>"}
            << QStringList{"/A", "/B", "/C", "/D", "/E", "/F", "/G", "/H", "/I"};
        // Hex 31 is the digit 1, 20 a space and 2F a slash, so "/F#31" must come out as "/F1" and
        // "/#2F" as two slashes.
        QTest::newRow("escapes decoded")
            << QList<QByteArray>{"/F#31 /A#20B /#2F"} << QStringList{"/F1", "/A B", "//"};
        QTest::newRow("a # without two digits stays")
            << QList<QByteArray>{"/A#zz /B# /C#4"} << QStringList{"/A#zz", "/B#", "/C#4"};
        QTest::newRow("a name ended by the end of its stream")
            << QList<QByteArray>{"/F1", "/F2"} << QStringList{"/F1", "/F2"};
        QTest::newRow("a name split over two streams, read both ways")
            << QList<QByteArray>{"BT /F", "1 12 Tf"} << QStringList{"/F", "/F1"};
        QTest::newRow("an escape split over two streams")
            << QList<QByteArray>{"/F#3", "1 Tf"} << QStringList{"/F1"};
        // The name may end at each border or run on across it, so each prefix counts: "/A", then
        // "/AB", then "/ABC", which the space before Tf ends.
        QTest::newRow("a name over three streams")
            << QList<QByteArray>{"/A", "B", "C Tf"} << QStringList{"/A", "/AB", "/ABC"};
        // The length is given because the data holds a zero byte, at which a plain literal would
        // end. The 42 bytes stop right after "/F9", so that name is also ended by the end of its
        // stream.
        QTest::newRow("inline image data with string and comment starts")
            << QList<QByteArray>{QByteArray("BI /W 2 /H 2 /CS /G /BPC 8 ID ((%<\x00 EI /F9 Tf", 42)}
            << QStringList{"/W", "/CS", "/G", "/F9"};
        QTest::newRow("a name inside an unclosed string")
            << QList<QByteArray>{"(unclosed /F5 Tf"} << QStringList{"/F5"};
        QTest::newRow("the empty name") << QList<QByteArray>{"/ 1"} << QStringList{"/"};
    }

    void scanFindsEveryNameAReaderSees()
    {
        QFETCH(QList<QByteArray>, streams);
        QFETCH(QStringList, found);
        const std::set<std::string> names = scanned(streams);
        for (const QString& name : found)
            QVERIFY2(names.count(name.toStdString()),
                     qPrintable(name + " not among " + sorted(names).join(' ')));
    }

    // Names of forms and Type 3 glyphs drawn, at any depth, count; a
    // stream that cannot be decoded leaves nothing to go by.
    void namesOfWhatThePageDrawsCount()
    {
        QPDF pdf;
        pdf.emptyPDF();
        // The chain starts here: the page names /T3, the glyph of that font draws /Fm1, and /Fm1
        // names /Inner1. Neither the font nor the form has resources of its own, so /Fm1 must be
        // looked up in the page's.
        QPDFObjectHandle glyph = pdf.newStream(std::string("0 0 d0 /Fm1 Do"));
        QPDFObjectHandle glyphs = QPDFObjectHandle::newDictionary();
        glyphs.replaceKey("/a", glyph);
        QPDFObjectHandle type3 = QPDFObjectHandle::newDictionary();
        type3.replaceKey("/Type", newName("/Font"));
        type3.replaceKey("/Subtype", newName("/Type3"));
        type3.replaceKey("/CharProcs", glyphs);
        QPDFObjectHandle fonts = QPDFObjectHandle::newDictionary();
        fonts.replaceKey("/T3", pdf.makeIndirectObject(type3));
        QPDFObjectHandle forms = QPDFObjectHandle::newDictionary();
        forms.replaceKey("/Fm1", form(pdf, "/Inner1 gs"));
        // In the dictionary but drawn by nothing, so neither its name nor the name inside it may
        // be reported.
        forms.replaceKey("/Fm2", form(pdf, "/Never gs"));
        QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
        resources.replaceKey("/Font", fonts);
        resources.replaceKey("/XObject", forms);
        QPDFObjectHandle page = QPDFObjectHandle::newDictionary();
        page.replaceKey("/Type", newName("/Page"));
        page.replaceKey("/Resources", resources);
        page.replaceKey("/Contents", pdf.newStream(std::string("BT /T3 1 Tf (a) Tj ET")));
        page = pdf.makeIndirectObject(page);

        pageengine::UsedResourceNames used;
        const std::optional<std::set<std::string>> names = used.of(page);
        QVERIFY(names);
        for (const char* name : {"/T3", "/Fm1", "/Inner1"})
            QVERIFY2(names->count(name), name);
        QVERIFY(!names->count("/Fm2") && !names->count("/Never"));

        // Two ways for decoding to fail: data its filter cannot read, and below a filter that does
        // not exist. Both must give no set at all, which is not the same as an empty set: that
        // would say the page uses nothing. Each check takes a new collector, so nothing gathered
        // earlier plays a part.
        QPDFObjectHandle broken = pdf.newStream(std::string("not deflated data"));
        broken.getDict().replaceKey("/Filter", newName("/FlateDecode"));
        page.replaceKey("/Contents", broken);
        QVERIFY(!pageengine::UsedResourceNames().of(page));
        QPDFObjectHandle unknown = pdf.newStream(std::string("BT /F1 Tf ET"));
        unknown.getDict().replaceKey("/Filter", newName("/NoSuchDecode"));
        page.replaceKey("/Contents", unknown);
        QVERIFY(!pageengine::UsedResourceNames().of(page));
    }

    // Each page split out alone, and all of them joined backwards: every
    // output is clean to qpdf, reads as its source page, keeps what its page
    // needs and leaves out the font and the form nothing names.
    void pagesKeepWhatTheyUseAndNothingElse()
    {
        const QString source = m_dir.filePath(QStringLiteral("cases.pdf"));
        const std::vector<ResourceCase>& cases = resourceCases();
        for (std::size_t i = 0; i < cases.size(); ++i) {
            // Page numbers and file names count from 1, while the cases and pageText count from 0.
            const QString output = m_dir.filePath(QStringLiteral("page%1.pdf").arg(i + 1));
            QVERIFY(PageEngineRunner()
                        .run(PageJobs::Pages(source, {QString::number(i + 1)}, output))
                        .succeeded());
            const QString faults = QpdfCheckFaults(output);
            QVERIFY2(faults.isEmpty(), qPrintable(cases[i].name + (": " + faults)));
            QCOMPARE(pageText(output, 0), pageText(source, int(i)));
            // value(0) gives an empty list if the output has no page, so the check reports a lost
            // name where an index would be out of range.
            checkResources(resourceNames(output, "/Font").value(0),
                           resourceNames(output, "/XObject").value(0), cases[i]);
        }

        // The range runs downwards, "6-1" for six cases, so the output's first page is the last
        // case.
        const QString joined = m_dir.filePath(QStringLiteral("joined.pdf"));
        QVERIFY(PageEngineRunner()
                    .run(PageJobs::Pages(source, {QStringLiteral("%1-1").arg(cases.size())}, joined))
                    .succeeded());
        const QString faults = QpdfCheckFaults(joined);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
        const QList<QStringList> fonts = resourceNames(joined, "/Font");
        const QList<QStringList> forms = resourceNames(joined, "/XObject");
        // Must hold before the loop, which reads both lists with at().
        QCOMPARE(fonts.size(), int(cases.size()));
        for (std::size_t i = 0; i < cases.size(); ++i) {
            // The source page of output page i: with six cases, output page 0 comes from page 5
            // and output page 5 from page 0.
            const std::size_t page = cases.size() - 1 - i;
            QCOMPARE(pageText(joined, int(i)), pageText(source, int(page)));
            checkResources(fonts.at(int(i)), forms.at(int(i)), cases[page]);
        }
    }

private:
    static void checkResources(const QStringList& fonts, const QStringList& forms,
                               const ResourceCase& resourceCase)
    {
        // A failed check leaves only this function. The failure is recorded, and the caller goes
        // on with the next page.
        for (const QString& font : resourceCase.fontsNeeded)
            QVERIFY2(fonts.contains(font), qPrintable(resourceCase.name + (" lost " + font)));
        for (const QString& form : resourceCase.formsNeeded)
            QVERIFY2(forms.contains(form), qPrintable(resourceCase.name + (" lost " + form)));
        // Only the two names that no page reaches have to be gone. Another font or form kept
        // without need does not fail here.
        QVERIFY2(!fonts.contains(QStringLiteral("/F4")), resourceCase.name);
        QVERIFY2(!forms.contains(QStringLiteral("/Fm9")), resourceCase.name);
    }

    // Holds the case file and every output, and removes them all when the test object goes.
    QTemporaryDir m_dir;
};

// Runs without a GUI application, so no display is needed; poppler is asked for text only.
QTEST_GUILESS_MAIN(TestUnusedResources)
#include "test_unusedresources.moc"
