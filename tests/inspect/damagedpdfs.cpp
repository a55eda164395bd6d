/*
 * Makes PDF fixtures with a chosen fault by editing the bytes of a well-formed file.
 * WriteDamagedPdf has WriteFixturePdf write that file, loads it into PdfBytes, runs the edit for
 * the damage and writes the result back to the same path. PdfBytes finds the places to edit
 * through startxref, the table it names and the offsets in that table, so an edit must look up its
 * positions before it breaks any of these. Edits inside objects keep every length by padding with
 * blanks; edits that add or remove bytes work at the table or behind it, or before the header.
 * Bytes laid out otherwise than expected end in an exception.
 */
#include "damagedpdfs.h"

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <cctype>
#include <stdexcept>

namespace
{

// Being [[noreturn]], it lets fileName end without a return value and objectWith loop without an
// end condition. The exception derives from std::exception, as the header promises to callers.
[[noreturn]] void fail(const char* why)
{
    throw std::runtime_error(std::string("damaged fixture: ") + why);
}

// The bytes of a file as the qpdf writer lays it out: objects, one
// cross-reference table of 20-byte entries, the trailer, startxref.
class PdfBytes
{
public:
    explicit PdfBytes(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    // Gives out the bytes themselves for edits. PdfBytes caches no position, so each lookup reads
    // the current bytes, but a position fetched before an edit that adds or removes bytes may be
    // stale after it.
    QByteArray& bytes() { return m_bytes; }

    qsizetype xrefStart() const
    {
        // The last startxref counts, since an appended update brings its own behind the older one.
        const qsizetype keyword = m_bytes.lastIndexOf("startxref");
        if (keyword < 0)
            fail("no startxref");
        bool ok = false;
        // Skips the 9 letters of the keyword and takes the first line after it:
        // "startxref\n1234\n%%EOF" gives 1234.
        const qsizetype offset =
            m_bytes.mid(keyword + 9).trimmed().split('\n').value(0).toLongLong(&ok);
        if (!ok || !m_bytes.mid(offset).startsWith("xref\n"))
            fail("startxref does not point at a cross-reference table");
        return offset;
    }

    qsizetype trailerStart() const
    {
        // Searching from the table on keeps the word "trailer" in an earlier object from being
        // taken for the keyword.
        const qsizetype trailer = m_bytes.indexOf("trailer", xrefStart());
        if (trailer < 0)
            fail("no trailer");
        return trailer;
    }

    // Where the table's entry for object number lies.
    qsizetype entryAt(int number) const
    {
        // Two line feeds are passed: the one after "xref" leads to the subsection's "0 N" line,
        // the one after that to the entry of object 0. Only a subsection starting at 0 lets the
        // object number serve as the index.
        const qsizetype subsection = m_bytes.indexOf('\n', xrefStart()) + 1;
        if (!m_bytes.mid(subsection).startsWith("0 "))
            fail("the table does not start at object 0");
        const qsizetype first = m_bytes.indexOf('\n', subsection) + 1;
        // Entries have a fixed size, so object 3 lies 60 bytes behind the first entry. A number
        // beyond the table would land in the trailer, which the next check refuses.
        const qsizetype entry = first + number * EntrySize;
        if (entry + EntrySize > trailerStart())
            fail("no entry for the object");
        return entry;
    }

    // An entry opens with the offset as ten digits; the generation number and the letter behind
    // them are left out.
    qsizetype objectOffset(int number) const
    {
        return m_bytes.mid(entryAt(number), 10).toLongLong();
    }

    // Writes exactly ten digits, zeros in front, so the entry keeps its 20 bytes and the entries
    // after it stay where entryAt expects them: 295 becomes 0000000295.
    void setObjectOffset(int number, qsizetype offset)
    {
        m_bytes.replace(entryAt(number), 10, QByteArray::number(offset).rightJustified(10, '0'));
    }

    // The number of the first object whose text holds marker.
    int objectWith(const QByteArray& marker) const
    {
        // Object 0 heads the list of free entries and has no text, so the search starts at 1. It
        // ends at a match or by the exception entryAt throws once the number runs past the table.
        for (int number = 1;; ++number) {
            const qsizetype start = objectOffset(number);
            const qsizetype end = m_bytes.indexOf("endobj", start);
            if (end < 0)
                fail("an object without endobj");
            if (m_bytes.mid(start, end - start).contains(marker))
                return number;
        }
    }

    // The position of the keyword's first letter; add 6 to include the keyword. The callers pass a
    // number from objectWith, which has already found an endobj for that object.
    qsizetype endobjOf(int number) const { return m_bytes.indexOf("endobj", objectOffset(number)); }

    // Overwrites bytes [from, to) with text, padded with blanks; no offset moves.
    void overwrite(qsizetype from, qsizetype to, const QByteArray& text)
    {
        if (text.size() > to - from)
            fail("the replacement is longer than what it replaces");
        m_bytes.replace(from, to - from, text.leftJustified(to - from, ' '));
    }

private:
    static constexpr qsizetype EntrySize = 20;
    QByteArray m_bytes;
};

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("cannot read the fixture");
    return file.readAll();
}

// Truncate drops what the file held before, so a shorter result leaves no old bytes at the end. A
// partial write counts as a failure too.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail("cannot write the fixture");
}

// Appends an update restating the catalog whose /Prev is its own table.
void loopXref(PdfBytes& pdf)
{
    QByteArray& bytes = pdf.bytes();
    const int catalog = pdf.objectWith("/Type /Catalog");
    const qsizetype start = pdf.objectOffset(catalog);
    // The copy runs from the object's number to the end of "endobj", hence the 6, so it can stand
    // in the update as a complete object.
    const QByteArray restated = bytes.mid(start, pdf.endobjOf(catalog) + 6 - start) + '\n';
    QByteArray trailer = bytes.mid(pdf.trailerStart());
    // Keeps the text up to the dictionary's closing brackets and drops startxref and the end
    // marker, which the update writes anew.
    trailer = trailer.left(trailer.indexOf(">>\n") + 2);
    if (!trailer.startsWith("trailer <<"))
        fail("unexpected trailer");

    // The update goes at the end of the file, so the restated catalog starts at the old size and
    // the new table right behind it. With a file of 9000 bytes and a catalog of 60, the entry says
    // 9000, while /Prev and startxref both say 9060.
    const qsizetype updateAt = bytes.size();
    const qsizetype tableAt = updateAt + restated.size();
    QByteArray update = restated;
    // Two subsections: the free entry of object 0, then one entry for the catalog. Each entry must
    // come to 20 bytes, including the blank before the line feed.
    update += "xref\n0 1\n0000000000 65535 f \n" + QByteArray::number(catalog) + " 1\n" +
              QByteArray::number(updateAt).rightJustified(10, '0') + " 00000 n \n";
    // The 10 skipped characters are "trailer <<", written afresh here so that /Prev comes first;
    // the other keys, /Root among them, are taken over unchanged.
    update += "trailer << /Prev " + QByteArray::number(tableAt) + trailer.mid(10) + "\n";
    update += "startxref\n" + QByteArray::number(tableAt) + "\n%%EOF\n";
    bytes += update;
}

void pageTreeWithoutEndobj(PdfBytes& pdf)
{
    const int tree = pdf.objectWith("/Type /Pages");
    // The keyword must be found before it is blanked: afterwards endobjOf would run on to the
    // endobj of a later object.
    const qsizetype endobj = pdf.endobjOf(tree);
    pdf.overwrite(endobj, endobj + 6, {});
    pdf.setObjectOffset(tree, pdf.objectOffset(tree) - 5);
}

void shortXrefEntries(PdfBytes& pdf)
{
    // Both ends are taken before the edit. The table's start does not move, so startxref still
    // points at "xref", while the trailer moves up by one byte for each entry.
    const qsizetype table = pdf.xrefStart();
    const qsizetype trailer = pdf.trailerStart();
    QByteArray section = pdf.bytes().mid(table, trailer - table);
    if (!section.contains(" \n"))
        fail("the entries are not 20 bytes long");
    section.replace(" \n", "\n");
    pdf.bytes().replace(table, trailer - table, section);
}

// Cuts out everything from "xref" up to the trailer. The number after startxref stays as it was
// and now leads to the word "trailer".
void missingXref(PdfBytes& pdf)
{
    const qsizetype table = pdf.xrefStart();
    pdf.bytes().remove(table, pdf.trailerStart() - table);
}

void noPages(PdfBytes& pdf)
{
    QByteArray& bytes = pdf.bytes();
    const int tree = pdf.objectWith("/Type /Pages");
    const qsizetype start = pdf.objectOffset(tree);
    const qsizetype end = pdf.endobjOf(tree);
    const qsizetype kids = bytes.indexOf("/Kids [", start);
    const qsizetype kidsEnd = bytes.indexOf(']', kids);
    const qsizetype count = bytes.indexOf("/Count ", start);
    // The searches run to the end of the file, so a hit behind this object's endobj belongs to
    // another object and must not be edited.
    if (kids < 0 || kidsEnd > end || count < 0 || count > end)
        fail("unexpected page tree node");
    // The 7 is the length of "/Kids [". Only the references between the brackets turn into blanks,
    // which leaves an empty array; the page objects themselves stay in the file.
    pdf.overwrite(kids + 7, kidsEnd, {});
    qsizetype digits = count + 7;
    while (digits < end && std::isdigit(static_cast<unsigned char>(bytes[digits])))
        ++digits;
    // Replaces the whole number, not just its first digit: "/Count 30" becomes "/Count 0" and a
    // blank.
    pdf.overwrite(count + 7, digits, "0");
}

void withoutId(PdfBytes& pdf)
{
    QByteArray& bytes = pdf.bytes();
    const qsizetype trailer = pdf.trailerStart();
    const QRegularExpression id(QStringLiteral("/ID \\[<[0-9a-f]+><[0-9a-f]+>\\]"));
    // Latin-1 maps each byte to one character, so positions in the match are also byte positions
    // in the trailer, even where it holds binary strings.
    const QRegularExpressionMatch match = id.match(QString::fromLatin1(bytes.mid(trailer)));
    if (!match.hasMatch())
        fail("the trailer has no /ID");
    pdf.overwrite(trailer + match.capturedStart(), trailer + match.capturedEnd(), {});
}

// Overwrites the first occurrence of text inside object number with
// replacement, padded with blanks.
void replaceInObject(PdfBytes& pdf, int number, const QByteArray& text,
                     const QByteArray& replacement)
{
    const qsizetype start = pdf.objectOffset(number);
    const qsizetype at = pdf.bytes().indexOf(text, start);
    // Without the second test, text missing from this object but present in a later one would be
    // changed there.
    if (at < 0 || at > pdf.endobjOf(number))
        fail("the object does not hold the text to replace");
    pdf.overwrite(at, at + text.size(), replacement);
}

// Unlike noPages, it leaves /Kids alone, so the count contradicts the pages still listed.
void pageCountZero(PdfBytes& pdf)
{
    const int tree = pdf.objectWith("/Type /Pages");
    const QByteArray& bytes = pdf.bytes();
    const qsizetype count = bytes.indexOf("/Count ", pdf.objectOffset(tree));
    qsizetype digits = count + 7;
    while (std::isdigit(static_cast<unsigned char>(bytes[digits])))
        ++digits;
    if (count < 0 || digits == count + 7 || digits > pdf.endobjOf(tree))
        fail("the page tree root has no count");
    pdf.overwrite(count + 7, digits, "0");
}

void infoNotADictionary(PdfBytes& pdf)
{
    const int info = pdf.objectWith("/Title");
    const qsizetype start = pdf.bytes().indexOf("<<", pdf.objectOffset(info));
    // The last ">>" before endobj closes the outer dictionary even if others are nested inside.
    // Adding 2 takes the brackets into the range, so the array replaces the dictionary whole.
    const qsizetype end = pdf.bytes().lastIndexOf(">>", pdf.endobjOf(info)) + 2;
    // Outline entries carry /Title as well, so the object found must also be the one the trailer's
    // /Info refers to.
    if (start < 0 || end < start ||
        !pdf.bytes().mid(pdf.trailerStart()).contains("/Info " + QByteArray::number(info) + " 0 R"))
        fail("the document information is not where the trailer says");
    pdf.overwrite(start, end, "[ 0 ]");
}

// Puts extra text into the trailer dictionary; the table before it keeps its offset.
void growTrailer(PdfBytes& pdf, const QByteArray& from, const QByteArray& to)
{
    const qsizetype trailer = pdf.trailerStart();
    QByteArray tail = pdf.bytes().mid(trailer);
    if (!tail.contains(from))
        fail("the trailer does not read as expected");
    tail.replace(tail.indexOf(from), from.size(), to);
    pdf.bytes().replace(trailer, pdf.bytes().size() - trailer, tail);
    // Measures from the word "trailer" to the end of the file, so a filler that is too short is
    // noticed here. The fillers of 600 characters used below exceed 512 on their own.
    if (pdf.bytes().size() - pdf.trailerStart() <= 512)
        fail("the trailer did not grow far enough");
}

void longTrailer(PdfBytes& pdf)
{
    growTrailer(pdf, "/Root ", "/Note (" + QByteArray(600, 'n') + ") /Root ");
}

void longDocumentId(PdfBytes& pdf)
{
    const QRegularExpression id(QStringLiteral("/ID \\[<[0-9a-f]+><[0-9a-f]+>\\]"));
    const QRegularExpressionMatch match =
        id.match(QString::fromLatin1(pdf.bytes().mid(pdf.trailerStart())));
    if (!match.hasMatch())
        fail("the trailer has no /ID");
    // The letter a is a hexadecimal digit, so each word stays a valid string, of 300 bytes. Both
    // words of /ID are replaced, not only the first.
    const QByteArray word = QByteArray(600, 'a');
    growTrailer(pdf, match.captured(0).toLatin1(), "/ID [<" + word + "><" + word + ">]");
}

void longInfoInsideTrailer(PdfBytes& pdf)
{
    const int info = pdf.objectWith("/Title");
    const QByteArray reference = "/Info " + QByteArray::number(info) + " 0 R";
    const qsizetype start = pdf.bytes().indexOf("<<", pdf.objectOffset(info));
    // Stops before the closing brackets, so /Subject can be added as a last key and the dictionary
    // closed again. The object is copied, not moved: it stays in the file, but the trailer no
    // longer refers to it.
    const qsizetype end = pdf.bytes().lastIndexOf(">>", pdf.endobjOf(info));
    if (start < 0 || end < start)
        fail("the document information is no dictionary");
    const QByteArray dictionary =
        pdf.bytes().mid(start, end - start) + " /Subject (" + QByteArray(600, 's') + ") >>";
    growTrailer(pdf, reference, "/Info " + dictionary);
}

// Each damage has its own name, so fixtures of different damages can share a folder; a second one
// of the same damage replaces the first.
QString fileName(PdfDamage damage)
{
    switch (damage) {
    case PdfDamage::XrefLoop:
        return QStringLiteral("xref-loop.pdf");
    case PdfDamage::PageTreeWithoutEndobj:
        return QStringLiteral("page-tree-without-endobj.pdf");
    case PdfDamage::ShortXrefEntries:
        return QStringLiteral("short-xref-entries.pdf");
    case PdfDamage::MissingXref:
        return QStringLiteral("missing-xref.pdf");
    case PdfDamage::NoPages:
        return QStringLiteral("no-pages.pdf");
    case PdfDamage::OwnerPasswordWithoutId:
        return QStringLiteral("owner-password-without-id.pdf");
    case PdfDamage::HttpHeadBeforeHeader:
        return QStringLiteral("http-head-before-header.pdf");
    case PdfDamage::MailTextBeforeHeader:
        return QStringLiteral("mail-text-before-header.pdf");
    case PdfDamage::ByteOrderMarkBeforeHeader:
        return QStringLiteral("byte-order-mark-before-header.pdf");
    case PdfDamage::HeaderAtByte1023:
        return QStringLiteral("header-at-byte-1023.pdf");
    case PdfDamage::PageCountZero:
        return QStringLiteral("page-count-zero.pdf");
    case PdfDamage::PageTreeRootTypedAsPage:
        return QStringLiteral("page-tree-root-typed-as-page.pdf");
    case PdfDamage::InfoNotADictionary:
        return QStringLiteral("info-not-a-dictionary.pdf");
    case PdfDamage::LongTrailer:
        return QStringLiteral("long-trailer.pdf");
    case PdfDamage::LongDocumentId:
        return QStringLiteral("long-document-id.pdf");
    case PdfDamage::LongInfoInsideTrailer:
        return QStringLiteral("long-info-inside-trailer.pdf");
    }
    fail("unknown damage");
}

} // namespace

QString WriteDamagedPdf(PdfDamage damage, const QString& folder, const PdfFixtureOptions& options)
{
    const QString path = folder + QLatin1Char('/') + fileName(damage);
    PdfFixtureOptions made = options;
    // Replaces whatever protection and passwords the caller chose. The other options, such as the
    // number of pages, still apply.
    if (damage == PdfDamage::OwnerPasswordWithoutId) {
        made.protection = FixtureProtection::Aes256;
        made.userPassword.clear();
        made.ownerPassword = QStringLiteral("owner");
    }
    WriteFixturePdf(path, made);

    PdfBytes pdf(readAll(path));
    switch (damage) {
    case PdfDamage::XrefLoop:
        loopXref(pdf);
        break;
    case PdfDamage::PageTreeWithoutEndobj:
        pageTreeWithoutEndobj(pdf);
        break;
    case PdfDamage::ShortXrefEntries:
        shortXrefEntries(pdf);
        break;
    case PdfDamage::MissingXref:
        missingXref(pdf);
        break;
    case PdfDamage::NoPages:
        noPages(pdf);
        break;
    case PdfDamage::OwnerPasswordWithoutId:
        withoutId(pdf);
        break;
    case PdfDamage::HttpHeadBeforeHeader:
    case PdfDamage::MailTextBeforeHeader:
    case PdfDamage::ByteOrderMarkBeforeHeader:
    case PdfDamage::HeaderAtByte1023:
        // The offsets in the file are not adjusted: behind the 3 bytes of a byte-order mark, an
        // object recorded at 15 starts at byte 18.
        pdf.bytes().prepend(TextBeforeHeader(damage));
        break;
    case PdfDamage::PageCountZero:
        pageCountZero(pdf);
        break;
    case PdfDamage::PageTreeRootTypedAsPage:
        // The new text is one letter shorter, so one blank follows it and nothing moves.
        replaceInObject(pdf, pdf.objectWith("/Type /Pages"), "/Type /Pages", "/Type /Page");
        break;
    case PdfDamage::InfoNotADictionary:
        infoNotADictionary(pdf);
        break;
    case PdfDamage::LongTrailer:
        longTrailer(pdf);
        break;
    case PdfDamage::LongDocumentId:
        longDocumentId(pdf);
        break;
    case PdfDamage::LongInfoInsideTrailer:
        longInfoInsideTrailer(pdf);
        break;
    }
    // Reached only when the edit has succeeded; if it throws, the file at path is still the
    // undamaged fixture.
    writeAll(path, pdf.bytes());
    return path;
}

QByteArray TextBeforeHeader(PdfDamage damage)
{
    switch (damage) {
    case PdfDamage::HttpHeadBeforeHeader:
        return "HTTP/1.1 200 OK\r\nServer: Apache\r\nContent-Type: application/pdf\r\n"
               "Content-Disposition: attachment; filename=\"report.pdf\"\r\n\r\n";
    case PdfDamage::MailTextBeforeHeader:
        return "Content-Type: application/pdf; name=\"report.pdf\"\n"
               "Content-Transfer-Encoding: binary\n"
               "X-Scanned-By: mail gateway\n\n";
    case PdfDamage::ByteOrderMarkBeforeHeader:
        return "\xEF\xBB\xBF";
    case PdfDamage::HeaderAtByte1023: {
        QByteArray text;
        for (int line = 1; text.size() < 1023; ++line)
            text += "X-Gateway-Note-" + QByteArray::number(line) + ": checked and passed\r\n";
        text.truncate(1021);
        return text + "\r\n";
    }
    default:
        return {};
    }
}

void AddRowsOnlyTheEngineReads()
{
    // Each row must stream its values in the order and types of these columns. WriteDamagedPdf
    // takes the page count from its options, so a test has to pass the "pages" value there for the
    // two to agree.
    QTest::addColumn<PdfDamage>("damage");
    QTest::addColumn<int>("pages");
    QTest::newRow("HTTP response head before the header") << PdfDamage::HttpHeadBeforeHeader << 30;
    QTest::newRow("mail gateway text before the header") << PdfDamage::MailTextBeforeHeader << 30;
    QTest::newRow("byte-order mark before the header") << PdfDamage::ByteOrderMarkBeforeHeader << 5;
    QTest::newRow("header starting at byte 1,023") << PdfDamage::HeaderAtByte1023 << 5;
    QTest::newRow("page tree count of 0") << PdfDamage::PageCountZero << 6;
    QTest::newRow("page tree root typed as a page") << PdfDamage::PageTreeRootTypedAsPage << 6;
    QTest::newRow("document information not a dictionary") << PdfDamage::InfoNotADictionary << 6;
    QTest::newRow("trailer too long for PoDoFo") << PdfDamage::LongTrailer << 6;
    QTest::newRow("document id too long for PoDoFo") << PdfDamage::LongDocumentId << 6;
    QTest::newRow("document information inside the trailer, too long for PoDoFo")
        << PdfDamage::LongInfoInsideTrailer << 6;
}
