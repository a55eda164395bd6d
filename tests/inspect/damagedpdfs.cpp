#include "damagedpdfs.h"

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>

#include <cctype>
#include <stdexcept>

namespace
{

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

    QByteArray& bytes() { return m_bytes; }

    qsizetype xrefStart() const
    {
        const qsizetype keyword = m_bytes.lastIndexOf("startxref");
        if (keyword < 0)
            fail("no startxref");
        bool ok = false;
        const qsizetype offset =
            m_bytes.mid(keyword + 9).trimmed().split('\n').value(0).toLongLong(&ok);
        if (!ok || !m_bytes.mid(offset).startsWith("xref\n"))
            fail("startxref does not point at a cross-reference table");
        return offset;
    }

    qsizetype trailerStart() const
    {
        const qsizetype trailer = m_bytes.indexOf("trailer", xrefStart());
        if (trailer < 0)
            fail("no trailer");
        return trailer;
    }

    // Where the table's entry for object number lies.
    qsizetype entryAt(int number) const
    {
        const qsizetype subsection = m_bytes.indexOf('\n', xrefStart()) + 1;
        if (!m_bytes.mid(subsection).startsWith("0 "))
            fail("the table does not start at object 0");
        const qsizetype first = m_bytes.indexOf('\n', subsection) + 1;
        const qsizetype entry = first + number * EntrySize;
        if (entry + EntrySize > trailerStart())
            fail("no entry for the object");
        return entry;
    }

    qsizetype objectOffset(int number) const
    {
        return m_bytes.mid(entryAt(number), 10).toLongLong();
    }

    void setObjectOffset(int number, qsizetype offset)
    {
        m_bytes.replace(entryAt(number), 10, QByteArray::number(offset).rightJustified(10, '0'));
    }

    // The number of the first object whose text holds marker.
    int objectWith(const QByteArray& marker) const
    {
        for (int number = 1;; ++number) {
            const qsizetype start = objectOffset(number);
            const qsizetype end = m_bytes.indexOf("endobj", start);
            if (end < 0)
                fail("an object without endobj");
            if (m_bytes.mid(start, end - start).contains(marker))
                return number;
        }
    }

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
    const QByteArray restated = bytes.mid(start, pdf.endobjOf(catalog) + 6 - start) + '\n';
    QByteArray trailer = bytes.mid(pdf.trailerStart());
    trailer = trailer.left(trailer.indexOf(">>\n") + 2);
    if (!trailer.startsWith("trailer <<"))
        fail("unexpected trailer");

    const qsizetype updateAt = bytes.size();
    const qsizetype tableAt = updateAt + restated.size();
    QByteArray update = restated;
    update += "xref\n0 1\n0000000000 65535 f \n" + QByteArray::number(catalog) + " 1\n" +
              QByteArray::number(updateAt).rightJustified(10, '0') + " 00000 n \n";
    update += "trailer << /Prev " + QByteArray::number(tableAt) + trailer.mid(10) + "\n";
    update += "startxref\n" + QByteArray::number(tableAt) + "\n%%EOF\n";
    bytes += update;
}

void pageTreeWithoutEndobj(PdfBytes& pdf)
{
    const int tree = pdf.objectWith("/Type /Pages");
    const qsizetype endobj = pdf.endobjOf(tree);
    pdf.overwrite(endobj, endobj + 6, {});
    pdf.setObjectOffset(tree, pdf.objectOffset(tree) - 5);
}

void shortXrefEntries(PdfBytes& pdf)
{
    const qsizetype table = pdf.xrefStart();
    const qsizetype trailer = pdf.trailerStart();
    QByteArray section = pdf.bytes().mid(table, trailer - table);
    if (!section.contains(" \n"))
        fail("the entries are not 20 bytes long");
    section.replace(" \n", "\n");
    pdf.bytes().replace(table, trailer - table, section);
}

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
    if (kids < 0 || kidsEnd > end || count < 0 || count > end)
        fail("unexpected page tree node");
    pdf.overwrite(kids + 7, kidsEnd, {});
    qsizetype digits = count + 7;
    while (digits < end && std::isdigit(static_cast<unsigned char>(bytes[digits])))
        ++digits;
    pdf.overwrite(count + 7, digits, "0");
}

void withoutId(PdfBytes& pdf)
{
    QByteArray& bytes = pdf.bytes();
    const qsizetype trailer = pdf.trailerStart();
    const QRegularExpression id(QStringLiteral("/ID \\[<[0-9a-f]+><[0-9a-f]+>\\]"));
    const QRegularExpressionMatch match = id.match(QString::fromLatin1(bytes.mid(trailer)));
    if (!match.hasMatch())
        fail("the trailer has no /ID");
    pdf.overwrite(trailer + match.capturedStart(), trailer + match.capturedEnd(), {});
}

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
    }
    fail("unknown damage");
}

} // namespace

QString WriteDamagedPdf(PdfDamage damage, const QString& folder, const PdfFixtureOptions& options)
{
    const QString path = folder + QLatin1Char('/') + fileName(damage);
    PdfFixtureOptions made = options;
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
    }
    writeAll(path, pdf.bytes());
    return path;
}
