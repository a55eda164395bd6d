/*
 * Writes PDF fixtures to order and reads PDF files back as short texts and numbers that a test can
 * compare. WriteFixturePdf() creates numbered pages, pads and shapes them, adds document
 * information, bookmarks and links, and encrypts while saving. The readers each open the file
 * afresh through openPdf() and share no document; what ties them to the writer is the form of the
 * page text, "(Page n)". Apart from the password checks, qpdf's exceptions pass to the caller.
 */
#include "pdffixtures.h"

#include <QTest>

#include <QFile>
#include <QRegularExpression>

#include <qpdf/Pl_String.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFNameTreeObjectHelper.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>
#include <qpdf/QPDFOutlineObjectHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>

namespace
{

// qpdf takes a path as bytes, so it is encoded the way QFile encodes file names.
std::string nativePath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

std::string utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

// Throws QPDFExc when the password does not open the file, which IsEncrypted() and
// OpensWithPassword() rely on. Warnings are kept off the error output, so a file qpdf can repair
// is read without a word.
void openPdf(QPDF& pdf, const QString& path, const QString& password)
{
    pdf.setSuppressWarnings(true);
    pdf.processFile(nativePath(path).c_str(), utf8(password).c_str());
}

// Indirect, so that all pages refer to one font object and do not each carry a copy.
QPDFObjectHandle helveticaFont(QPDF& pdf)
{
    return pdf.makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"));
}

// pageNumberShownBy() searches for this very "(Page n)" text, so the two must change together.
// Each page gets a resource dictionary of its own, which lets pad() add an image to one page
// without touching the others. The page is made indirect here, as the object number is used later
// for seeds, destinations and comparisons.
QPDFObjectHandle numberedPage(QPDF& pdf, int number, const QPDFObjectHandle& font)
{
    const std::string content =
        "BT /F1 36 Tf 72 700 Td (Page " + std::to_string(number) + ") Tj ET\n";
    QPDFObjectHandle page = QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 612 792] >>");
    QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
    QPDFObjectHandle fonts = QPDFObjectHandle::newDictionary();
    fonts.replaceKey("/F1", font);
    resources.replaceKey("/Font", fonts);
    page.replaceKey("/Resources", resources);
    page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, content));
    return pdf.makeIndirectObject(page);
}

// Sets the boxes and rotation on the page itself or, when inherited, on a new tree node above it.
// The page must already be in the document, because the inherited form starts from its /Parent.
void shape(QPDF& pdf, QPDFObjectHandle page, const FixturePageShape& shape, bool inherited)
{
    QPDFObjectHandle holder = page;
    if (inherited) {
        // A node of the page tree of its own between the root and the page.
        QPDFObjectHandle root = page.getKey("/Parent");
        QPDFObjectHandle kids = root.getKey("/Kids");
        // The new node stands for exactly one page, so the root's /Count stays right.
        holder = pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Pages /Count 1 >>"));
        holder.replaceKey("/Parent", root);
        holder.replaceKey("/Kids", QPDFObjectHandle::newArray({page}));
        // kids is a handle on the root's own array, so replacing the item changes the tree itself.
        // Pages are matched by object number, as handles have no position.
        for (int i = 0; i < kids.getArrayNItems(); ++i)
            if (kids.getArrayItem(i).getObjGen() == page.getObjGen())
                kids.setArrayItem(i, holder);
        page.replaceKey("/Parent", holder);
        // A value on the page would hide the inherited one.
        page.removeKey("/MediaBox");
    }
    holder.replaceKey("/MediaBox", QPDFObjectHandle::newFromRectangle(
                                       {0, 0, shape.width, shape.height}));
    // The inset applies to all four sides: 10 on a 612 x 792 page gives [10 10 602 782].
    if (shape.cropInset > 0)
        holder.replaceKey("/CropBox", QPDFObjectHandle::newFromRectangle(
                                          {shape.cropInset, shape.cropInset,
                                           shape.width - shape.cropInset,
                                           shape.height - shape.cropInset}));
    if (shape.rotate != 0)
        holder.replaceKey("/Rotate", QPDFObjectHandle::newInteger(shape.rotate));
}

// Draws an image of bytes noise on page, so that it holds that many bytes.
void pad(QPDF& pdf, QPDFObjectHandle page, int bytes, bool uncompressedZeros, bool storedPlain)
{
    // Stays all zeros when uncompressedZeros is set, so the image is large in the file yet shrinks
    // to almost nothing once compressed.
    std::string noise(std::size_t(bytes), '\0');
    // Mixing in the size and the object number gives each page different noise, while a repeated
    // run gives the same. Equal images could otherwise be merged by a program that removes
    // duplicates, and the file would lose its size.
    std::uint32_t state = 0x9E3779B9u ^ std::uint32_t(bytes) ^ std::uint32_t(page.getObjectID());
    if (!uncompressedZeros)
        for (char& byte : noise) {
            state = state * 1664525u + 1013904223u;
            // The top byte varies best; the low bits of this generator repeat after a few steps
            // and would compress.
            byte = char(state >> 24);
        }
    QPDFObjectHandle image = QPDFObjectHandle::newStream(&pdf, noise);
    // Turned off, the writer leaves the stream as it is. Compression would undo the zeros' size.
    image.setFilterOnWrite(!uncompressedZeros && !storedPlain);
    image.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
    image.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/Image"));
    // One row of 8-bit grey pixels takes one byte per pixel, so the width equals the data length
    // and the image is valid for any size.
    image.getDict().replaceKey("/Width", QPDFObjectHandle::newInteger(bytes));
    image.getDict().replaceKey("/Height", QPDFObjectHandle::newInteger(1));
    image.getDict().replaceKey("/ColorSpace", QPDFObjectHandle::newName("/DeviceGray"));
    image.getDict().replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
    QPDFObjectHandle xobjects = QPDFObjectHandle::newDictionary();
    xobjects.replaceKey("/Noise", image);
    page.getKey("/Resources").replaceKey("/XObject", xobjects);
    // Appended after the page's text, in a q/Q pair so the scaling ends with it. The image shows
    // as a strip 500 points wide and 4 high.
    QPDFPageObjectHelper(page).addPageContents(
        QPDFObjectHandle::newStream(&pdf, "q 500 0 0 4 72 72 cm /Noise Do Q\n"), false);
}

// Adds a content stream of about bytes bytes of lines to page.
void draw(QPDF& pdf, QPDFObjectHandle page, int bytes)
{
    std::string drawing = "q 0.2 w\n";
    std::uint32_t state = 0x2545F491u ^ std::uint32_t(bytes) ^ std::uint32_t(page.getObjectID());
    const auto coordinate = [&state] {
        // Gives 0 to 611.99, within the width of a Letter page. Cut to six characters, 123.450000
        // becomes 123.45.
        state = state * 1664525u + 1013904223u;
        return std::to_string((state >> 8) % 61200 / 100.0).substr(0, 6);
    };
    // Checked before each line of at most 34 bytes, so for sizes from 12 up the stream ends
    // between one byte short of the request and 32 over it. The size is that before any
    // compression by the writer.
    while (drawing.size() + 3 < std::size_t(bytes))
        drawing += coordinate() + ' ' + coordinate() + " m " + coordinate() + ' ' +
                   coordinate() + " l S\n";
    drawing += "Q\n";
    QPDFPageObjectHelper(page).addPageContents(QPDFObjectHandle::newStream(&pdf, drawing), false);
}

// Empty options leave their key out, and when all four are empty the file gets no /Info from here.
void addInfo(QPDF& pdf, const PdfFixtureOptions& options)
{
    const std::pair<const char*, const QString*> entries[] = {{"/Title", &options.title},
                                                              {"/Author", &options.author},
                                                              {"/Subject", &options.subject},
                                                              {"/Keywords", &options.keywords}};
    QPDFObjectHandle info = QPDFObjectHandle::newDictionary();
    bool any = false;
    for (const auto& [key, value] : entries) {
        if (value->isEmpty())
            continue;
        info.replaceKey(key, QPDFObjectHandle::newUnicodeString(utf8(*value)));
        any = true;
    }
    if (any)
        pdf.getTrailer().replaceKey("/Info", pdf.makeIndirectObject(info));
}

// Must run before the writer writes. An empty owner password falls back to the user password. All
// permissions are granted in each case, so the protections differ in cipher and key length, not in
// what they allow.
void protect(QPDFWriter& writer, const PdfFixtureOptions& options)
{
    const std::string user = utf8(options.userPassword);
    const std::string owner =
        utf8(options.ownerPassword.isEmpty() ? options.userPassword : options.ownerPassword);
    switch (options.protection) {
    case FixtureProtection::None:
        return;
    case FixtureProtection::Aes256:
        writer.setR6EncryptionParameters(user.c_str(), owner.c_str(), true, true, true, true, true,
                                         true, qpdf_r3p_full, true);
        return;
    case FixtureProtection::Aes128:
        // The last argument chooses AES; with false the same revision would use RC4.
        writer.setR4EncryptionParametersInsecure(user.c_str(), owner.c_str(), true, true, true,
                                                 true, true, true, qpdf_r3p_full, true, true);
        return;
    case FixtureProtection::Rc4_128:
        writer.setR3EncryptionParametersInsecure(user.c_str(), owner.c_str(), true, true, true,
                                                 true, true, true, qpdf_r3p_full);
        return;
    case FixtureProtection::Rc4_40:
        writer.setR2EncryptionParametersInsecure(user.c_str(), owner.c_str(), true, true, true,
                                                 true);
        return;
    }
}

// Returns the first number found, or 0 when the page has no such text. pipeContents() joins a
// page's content streams, so the text is found whichever of them holds it.
int pageNumberShownBy(QPDFPageObjectHelper& page)
{
    std::string content;
    Pl_String sink("page content", nullptr, content);
    page.pipeContents(&sink);
    static const std::regex shown(R"(\(Page (\d+)\))");
    std::smatch match;
    if (!std::regex_search(content, match, shown))
        return 0;
    return std::stoi(match[1].str());
}

// Gives bookmarks and links their destinations, the named ones in the
// catalog's /Dests or in the name tree, each under a name of its own.
class FixtureDestinations
{
public:
    // Keeps references to both arguments, so they must outlive this object. pages has to be in
    // page order, since give() takes page numbers from 1.
    FixtureDestinations(QPDF& pdf, const std::vector<QPDFObjectHandle>& pages)
        : m_pdf(pdf), m_pages(pages)
    {
    }

    // Puts the destination of page into holder: /Dest, or a GoTo action.
    void give(QPDFObjectHandle holder, int page, FixtureTarget target)
    {
        // Counted on every call, even for targets that need no name: an explicit target followed
        // by a named one uses up dest1 and names the second dest2. The numbers may have gaps but
        // do not repeat.
        const std::string name = "dest" + std::to_string(++m_made);
        switch (target) {
        case FixtureTarget::Explicit:
            holder.replaceKey("/Dest", explicitDestination(page));
            return;
        case FixtureTarget::CatalogName:
            // The old style of named destination: a dictionary keyed by PDF names, so /Dest refers
            // to it with a name. The name tree below is keyed by strings, and /Dest then holds a
            // string.
            m_catalogNames.replaceKey("/" + name, explicitDestination(page));
            holder.replaceKey("/Dest", QPDFObjectHandle::newName("/" + name));
            return;
        case FixtureTarget::TreeName:
            m_treeNames[name] = explicitDestination(page);
            holder.replaceKey("/Dest", QPDFObjectHandle::newString(name));
            return;
        case FixtureTarget::GoTo:
            holder.replaceKey("/A", goTo(explicitDestination(page)));
            return;
        case FixtureTarget::GoToNamed:
            // Kept in the tree as a dictionary whose /D holds it, which is allowed too.
            m_treeNames[name] = QPDFObjectHandle::newDictionary();
            m_treeNames[name].replaceKey("/D", explicitDestination(page));
            holder.replaceKey("/A", goTo(QPDFObjectHandle::newString(name)));
            return;
        case FixtureTarget::NotAPage: {
            // An array of the right form whose first entry is an object that is no page, so
            // pageText() shows it as "?". The page argument plays no part here.
            QPDFObjectHandle stray = m_pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
            holder.replaceKey("/Dest",
                              QPDFObjectHandle::newArray({stray, QPDFObjectHandle::newName("/Fit")}));
            return;
        }
        }
    }

    // Adds the names given out to the catalog.
    void finish()
    {
        // Called once after the last give(), as names reach the catalog here and not before.
        // Without names neither entry is written, and HasNamedDestinations() answers false for the
        // file.
        if (!m_catalogNames.getKeys().empty())
            m_pdf.getRoot().replaceKey("/Dests", m_pdf.makeIndirectObject(m_catalogNames));
        if (m_treeNames.empty())
            return;
        std::vector<QPDFObjectHandle> pairs;
        for (const auto& [name, dest] : m_treeNames) { // std::map: sorted as a name tree must be
            pairs.push_back(QPDFObjectHandle::newString(name));
            pairs.push_back(dest);
        }
        QPDFObjectHandle tree = QPDFObjectHandle::newDictionary();
        tree.replaceKey("/Names", QPDFObjectHandle::newArray(pairs));
        QPDFObjectHandle names = QPDFObjectHandle::newDictionary();
        names.replaceKey("/Dests", m_pdf.makeIndirectObject(tree));
        m_pdf.getRoot().replaceKey("/Names", names);
    }

private:
    // at() throws std::out_of_range for page 0 or a page past the end. The destination puts the
    // point (72, 700) at the window's top left; the null keeps the current zoom.
    QPDFObjectHandle explicitDestination(int page) const
    {
        return QPDFObjectHandle::newArray({m_pages.at(page - 1), QPDFObjectHandle::newName("/XYZ"),
                                           QPDFObjectHandle::newInteger(72),
                                           QPDFObjectHandle::newInteger(700),
                                           QPDFObjectHandle::newNull()});
    }

    // dest may be a destination array or the string that names one; /D allows both.
    static QPDFObjectHandle goTo(QPDFObjectHandle dest)
    {
        QPDFObjectHandle action = QPDFObjectHandle::newDictionary();
        action.replaceKey("/S", QPDFObjectHandle::newName("/GoTo"));
        action.replaceKey("/D", dest);
        return action;
    }

    QPDF& m_pdf;
    const std::vector<QPDFObjectHandle>& m_pages;
    QPDFObjectHandle m_catalogNames = QPDFObjectHandle::newDictionary();
    // Sorted by bytes, so dest10 comes before dest2, which is the order a name tree needs.
    std::map<std::string, QPDFObjectHandle> m_treeNames;
    int m_made = 0;
};

// Writes bookmarks as the items below parent; returns how many they show.
int addBookmarks(QPDF& pdf, QPDFObjectHandle parent, const std::vector<FixtureBookmark>& bookmarks,
                 FixtureDestinations& destinations)
{
    int shown = 0;
    // Uninitialized until the first item is made, which marks that item as the one for /First.
    QPDFObjectHandle previous;
    for (const FixtureBookmark& bookmark : bookmarks) {
        QPDFObjectHandle item = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        item.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(utf8(bookmark.title)));
        item.replaceKey("/Parent", parent);
        // Page 0 makes a bookmark that leads nowhere, such as a mere heading.
        if (bookmark.page > 0)
            destinations.give(item, bookmark.page, bookmark.target);
        if (!bookmark.colour.empty()) {
            std::vector<QPDFObjectHandle> components;
            for (double c : bookmark.colour)
                components.push_back(QPDFObjectHandle::newReal(c, 2));
            item.replaceKey("/C", QPDFObjectHandle::newArray(components));
        }
        if (bookmark.style)
            item.replaceKey("/F", QPDFObjectHandle::newInteger(bookmark.style));
        if (previous.isInitialized()) {
            previous.replaceKey("/Next", item);
            item.replaceKey("/Prev", previous);
        } else {
            parent.replaceKey("/First", item);
        }
        // Overwritten by each item in turn, so the last one stays.
        parent.replaceKey("/Last", item);
        ++shown;
        if (!bookmark.kids.empty()) {
            const int below = addBookmarks(pdf, item, bookmark.kids, destinations);
            // The sign tells open from closed, and the size is how many items show once this one
            // is open. With two plain kids, an open bookmark gets 2 and adds 3 to shown, itself
            // included; a closed one gets -2 and adds 1.
            item.replaceKey("/Count", QPDFObjectHandle::newInteger(bookmark.open ? below : -below));
            if (bookmark.open)
                shown += below;
        }
        previous = item;
    }
    return shown;
}

void addOutlineAndLinks(QPDF& pdf, const std::vector<QPDFObjectHandle>& pages,
                        const PdfFixtureOptions& options)
{
    // Shared by bookmarks and links, so the names they are given cannot clash.
    FixtureDestinations destinations(pdf, pages);
    if (!options.bookmarks.empty()) {
        // Indirect, as the top items refer back to it by /Parent.
        QPDFObjectHandle root = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        root.replaceKey("/Type", QPDFObjectHandle::newName("/Outlines"));
        // addBookmarks() also sets the root's /First and /Last before it returns the count stored
        // here.
        root.replaceKey("/Count", QPDFObjectHandle::newInteger(
                                      addBookmarks(pdf, root, options.bookmarks, destinations)));
        pdf.getRoot().replaceKey("/Outlines", root);
    }
    for (const FixtureLink& link : options.links) {
        QPDFObjectHandle annotation = pdf.makeIndirectObject(QPDFObjectHandle::parse(
            "<< /Type /Annot /Subtype /Link /Rect [72 72 144 96] /Border [0 0 0] >>"));
        // Pages in links count from 1, for the target as for the page that carries the link.
        destinations.give(annotation, link.toPage, link.target);
        QPDFObjectHandle page = pages.at(link.onPage - 1);
        // The first link on a page creates the array, and later ones join it.
        if (!page.getKey("/Annots").isArray())
            page.replaceKey("/Annots", QPDFObjectHandle::newArray());
        page.getKey("/Annots").appendItem(annotation);
    }
    destinations.finish();
}

// The page number (from 1) of each page object of pdf.
std::map<QPDFObjGen, int> pageNumbers(QPDF& pdf)
{
    std::map<QPDFObjGen, int> numbers;
    int number = 0;
    // Pages come in document order, and the object number is the key because destinations refer to
    // pages by it.
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages())
        numbers[page.getObjectHandle().getObjGen()] = ++number;
    return numbers;
}

// Gives "?" for whatever does not lead to a page of this document: a missing array, an empty one,
// or one whose first entry is another object. Direct objects have no number of their own, so they
// are ruled out even if the lookup were to match.
QString pageText(const std::map<QPDFObjGen, int>& numbers, QPDFObjectHandle dest)
{
    if (dest.isDictionary()) // a named destination may be kept as << /D [...] >>
        dest = dest.getKey("/D");
    if (!dest.isArray() || dest.getArrayNItems() < 1)
        return QStringLiteral("?");
    QPDFObjectHandle page = dest.getArrayItem(0);
    const auto found = numbers.find(page.getObjGen());
    return page.isIndirect() && found != numbers.end() ? QString::number(found->second)
                                                       : QStringLiteral("?");
}

// Walks depth first and appends to lines, each level indented by two blanks. A closed bookmark one
// level down reads "  Title -> 3 (closed)"; one without a destination has no arrow.
void bookmarkLines(std::vector<QPDFOutlineObjectHelper> items, int depth,
                   const std::map<QPDFObjGen, int>& numbers, QStringList& lines)
{
    for (QPDFOutlineObjectHelper& item : items) {
        QString line = QString(2 * depth, u' ') + QString::fromStdString(item.getTitle());
        QPDFObjectHandle dest = item.getDest();
        if (!dest.isNull())
            line += QStringLiteral(" -> ") + pageText(numbers, dest);
        const std::vector<QPDFOutlineObjectHelper> kids = item.getKids();
        // A missing /Count reads as 0, so kids without a count are reported as closed too.
        if (!kids.empty() && item.getCount() <= 0)
            line += QStringLiteral(" (closed)");
        lines << line;
        bookmarkLines(kids, depth + 1, numbers, lines);
    }
}

// Checks the items below parent; returns how many they show.
int checkItems(QPDFObjectHandle parent, const QString& where, QStringList& faults)
{
    int shown = 0;
    QPDFObjectHandle previous;
    QPDFObjectHandle item = parent.getKey("/First");
    if (!item.isNull() && !item.isIndirect())
        faults << where + QStringLiteral(": /First is not an indirect object");
    // A missing /Next reads as null and ends the walk.
    for (; item.isDictionary(); item = item.getKey("/Next")) {
        const QString name =
            where + u'/' + QString::fromStdString(item.getKey("/Title").getUTF8Value());
        if (!item.getKey("/Title").isString())
            faults << name + QStringLiteral(": no /Title string");
        if (item.getKey("/Parent").getObjGen() != parent.getObjGen())
            faults << name + QStringLiteral(": /Parent is not its parent");
        QPDFObjectHandle prev = item.getKey("/Prev");
        // The first item must have no /Prev at all; each later one must point back to the item
        // just visited.
        if (previous.isInitialized() ? prev.getObjGen() != previous.getObjGen() : !prev.isNull())
            faults << name + QStringLiteral(": /Prev is not the item before it");
        ++shown;
        const bool hasKids = !item.getKey("/First").isNull();
        if (hasKids) {
            const int below = checkItems(item, name, faults);
            QPDFObjectHandle count = item.getKey("/Count");
            // Either sign passes, since open and closed are both valid. An open item's visible
            // descendants also count for the levels above, just as addBookmarks() adds them.
            if (!count.isInteger() || std::abs(count.getIntValue()) != below)
                faults << name + QStringLiteral(": /Count is not %1 or -%1").arg(below);
            else if (count.getIntValue() > 0)
                shown += below;
        } else if (item.hasKey("/Count") || item.hasKey("/Last")) {
            faults << name + QStringLiteral(": /Count or /Last without bookmarks below it");
        }
        previous = item;
    }
    QPDFObjectHandle last = parent.getKey("/Last");
    // Where no item was found, /Last must be absent as well.
    if (previous.isInitialized() ? last.getObjGen() != previous.getObjGen() : !last.isNull())
        faults << where + QStringLiteral(": /Last is not the last item");
    return shown;
}

} // namespace

// Throws std::invalid_argument for fewer than one page. The order matters: pages are complete and
// in the tree before shape() and the destinations refer to them, and encryption is set before
// writing.
void WriteFixturePdf(const QString& path, const PdfFixtureOptions& options)
{
    if (options.pages < 1)
        throw std::invalid_argument("a fixture needs at least one page");
    QPDF pdf;
    pdf.emptyPDF();
    const QPDFObjectHandle font = helveticaFont(pdf);
    QPDFPageDocumentHelper pages(pdf);
    std::vector<QPDFObjectHandle> pageObjects;
    for (int n = 0; n < options.pages; ++n) {
        QPDFObjectHandle page = numberedPage(pdf, options.firstPageNumber + n, font);
        // An entry for the page wins over the general size, even when it is 0. With entries {0,
        // 5000} and a general 100, the first page gets no padding, the second 5000 bytes and the
        // third 100.
        const int padding = std::size_t(n) < options.paddingBytesOfPage.size()
                                ? options.paddingBytesOfPage[std::size_t(n)]
                                : options.paddingBytesPerPage;
        const auto& zeroed = options.uncompressedPaddingPages;
        // Pages are listed by the number they show, not by position: with firstPageNumber 11, the
        // first page is listed as 11.
        const bool uncompressed =
            std::find(zeroed.begin(), zeroed.end(), options.firstPageNumber + n) != zeroed.end();
        if (padding > 0)
            pad(pdf, page, padding, uncompressed, options.paddingStoredPlain);
        if (std::size_t(n) < options.drawingBytesOfPage.size() &&
            options.drawingBytesOfPage[std::size_t(n)] > 0)
            draw(pdf, page, options.drawingBytesOfPage[std::size_t(n)]);
        pageObjects.push_back(page);
        // false appends the page at the end.
        pages.addPage(QPDFPageObjectHelper(page), false);
    }
    // Shapes beyond the last page are ignored, and pages without one stay plain Letter.
    for (std::size_t n = 0; n < options.shapeOfPage.size() && n < pageObjects.size(); ++n)
        shape(pdf, pageObjects[n], options.shapeOfPage[n], options.shapesInherited);
    addInfo(pdf, options);
    addOutlineAndLinks(pdf, pageObjects, options);

    const std::string target = nativePath(path); // the writer keeps the pointer
    QPDFWriter writer(pdf, target.c_str());
    protect(writer, options);
    writer.write();
}

// One number per page in document order, 0 for a page without the fixture text, so moved, lost or
// repeated pages show up in the sequence.
std::vector<int> ReadPageNumbers(const QString& path, const QString& password)
{
    QPDF pdf;
    openPdf(pdf, path, password);
    std::vector<int> numbers;
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages())
        numbers.push_back(pageNumberShownBy(page));
    return numbers;
}

// Describes each page in one line, such as "612 x 792 rotate 90 crop 10 10 602 782 blank". The
// crop part appears where a valid /CropBox is set or inherited, and a page without /Rotate reads
// as rotate 0.
QStringList ReadPageShapes(const QString& path, const QString& password)
{
    QPDF pdf;
    openPdf(pdf, path, password);
    // Up to ten significant digits without trailing zeros, so 612 stays "612".
    const auto number = [](double value) { return QString::number(value, 'g', 10); };
    QStringList shapes;
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        // Read through the page tree, as a reader inherits them.
        QPDFObjectHandle media = page.getAttribute("/MediaBox", false);
        QPDFObjectHandle crop = page.getAttribute("/CropBox", false);
        QPDFObjectHandle rotate = page.getAttribute("/Rotate", false);
        // Stays so when the page has no valid /MediaBox, not even an inherited one.
        QString text = QStringLiteral("? x ?");
        if (media.isRectangle()) {
            const auto box = media.getArrayAsRectangle();
            text = number(box.urx - box.llx) + QStringLiteral(" x ") + number(box.ury - box.lly);
        }
        text += QStringLiteral(" rotate ") +
                QString::number(rotate.isInteger() ? rotate.getIntValue() : 0);
        if (crop.isRectangle()) {
            const auto box = crop.getArrayAsRectangle();
            text += QStringLiteral(" crop ") + number(box.llx) + u' ' + number(box.lly) + u' ' +
                    number(box.urx) + u' ' + number(box.ury);
        }
        std::string bytes;
        Pl_String out("bytes", nullptr, bytes);
        page.pipeContents(&out);
        const bool noAnnotations = page.getAnnotations().empty();
        // White space alone counts as no content, but an annotation keeps a page from being blank,
        // since it may show something.
        if (QString::fromStdString(bytes).trimmed().isEmpty() && noAnnotations)
            text += QStringLiteral(" blank");
        shapes << text;
    }
    return shapes;
}

// An outline without items gives an empty list.
QStringList ReadBookmarkLines(const QString& path, const QString& password)
{
    QPDF pdf;
    openPdf(pdf, path, password);
    QPDFOutlineDocumentHelper outline(pdf);
    QStringList lines;
    bookmarkLines(outline.getTopLevelOutlines(), 0, pageNumbers(pdf), lines);
    return lines;
}

// Follows the raw links between items and does not use qpdf's outline helper, so broken links are
// reported. An empty list means either a consistent outline or none at all; a test that expects
// bookmarks has to check for them separately.
QStringList OutlineFaults(const QString& path, const QString& password)
{
    QPDF pdf;
    openPdf(pdf, path, password);
    QPDFObjectHandle root = pdf.getRoot().getKey("/Outlines");
    if (!root.isDictionary())
        return {};
    QStringList faults;
    const int shown = checkItems(root, QStringLiteral("Outlines"), faults);
    QPDFObjectHandle count = root.getKey("/Count");
    // The root's count has no closed form, so it must equal the visible items exactly, sign
    // included.
    if (!count.isInteger() || count.getIntValue() != shown)
        faults << QStringLiteral("Outlines: /Count is not %1").arg(shown);
    return faults;
}

// Looks at the first bookmark with this title, upper levels first, and returns its colour and
// style as "C 1 0 0 F 2", with "-" for a missing entry. An empty string means that no bookmark has
// the title.
QString ReadBookmarkLook(const QString& path, const QString& title)
{
    QPDF pdf;
    openPdf(pdf, path, {});
    QPDFOutlineDocumentHelper outline(pdf);
    std::vector<QPDFOutlineObjectHelper> queue = outline.getTopLevelOutlines();
    // By index, because the loop appends to queue while it runs, which may move its elements.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (QPDFOutlineObjectHelper& kid : queue[i].getKids())
            queue.push_back(kid);
        if (QString::fromStdString(queue[i].getTitle()) != title)
            continue;
        QPDFObjectHandle item = queue[i].getObjectHandle();
        QString look = QStringLiteral("C");
        QPDFObjectHandle colour = item.getKey("/C");
        if (colour.isArray())
            for (QPDFObjectHandle c : colour.aitems())
                look += u' ' + QString::number(c.getNumericValue());
        else
            look += QStringLiteral(" -");
        QPDFObjectHandle style = item.getKey("/F");
        look += QStringLiteral(" F ") +
                (style.isInteger() ? QString::number(style.getIntValue()) : QStringLiteral("-"));
        return look;
    }
    return {};
}

// One "from -> to" line per link in page order, such as "2 -> 5". A link to something that is no
// page reads "2 -> ?", while links without an internal destination, such as web links, are left
// out.
QStringList ReadInternalLinks(const QString& path, const QString& password)
{
    QPDF pdf;
    openPdf(pdf, path, password);
    QPDFOutlineDocumentHelper names(pdf); // looks up named destinations
    const std::map<QPDFObjGen, int> numbers = pageNumbers(pdf);
    QStringList links;
    int number = 0;
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        ++number;
        QPDFObjectHandle annotations = page.getObjectHandle().getKey("/Annots");
        if (!annotations.isArray())
            continue;
        for (QPDFObjectHandle annotation : annotations.aitems()) {
            if (!annotation.isDictionary() || annotation.getKey("/Subtype").unparse() != "/Link")
                continue;
            QPDFObjectHandle dest = annotation.getKey("/Dest");
            QPDFObjectHandle action = annotation.getKey("/A");
            // The action counts where there is no /Dest, and /GoTo is the kind that stays within
            // the document.
            if (dest.isNull() && action.isDictionary() && action.getKey("/S").unparse() == "/GoTo")
                dest = action.getKey("/D");
            if (dest.isNull())
                continue;
            // Names stand for old-style entries and strings for name tree ones; both are turned
            // into the destination itself before the page is looked up.
            if (dest.isName() || dest.isString())
                dest = names.resolveNamedDest(dest);
            links << QStringLiteral("%1 -> %2").arg(number).arg(pageText(numbers, dest));
        }
    }
    return links;
}

bool HasNamedDestinations(const QString& path)
{
    QPDF pdf;
    openPdf(pdf, path, {});
    QPDFObjectHandle root = pdf.getRoot();
    QPDFObjectHandle names = root.getKey("/Names");
    // Either place counts: the catalog's own /Dests or the one in its name trees.
    return root.hasKey("/Dests") || (names.isDictionary() && names.hasKey("/Dests"));
}

// Both ends are included, so 3 to 5 gives 3, 4, 5. The result is empty when last is below first.
std::vector<int> PageSpan(int first, int last)
{
    std::vector<int> numbers;
    for (int number = first; number <= last; ++number)
        numbers.push_back(number);
    return numbers;
}

// Empties the file identifier, so that two files differing in nothing else compare equal. Latin-1
// maps each byte to one character and back, which leaves binary data unchanged. The pattern
// expects the identifier in lower-case hexadecimal.
QByteArray WithoutDocumentId(QByteArray pdf)
{
    static const QRegularExpression id(QStringLiteral("/ID \\[<[0-9a-f]*><[0-9a-f]*>\\]"));
    QString text = QString::fromLatin1(pdf);
    text.replace(id, QStringLiteral("/ID []"));
    return text.toLatin1();
}

// key comes without its slash, as in "Title". A missing entry and one that is not a string both
// give an empty text.
QString ReadInfoValue(const QString& path, const QString& key, const QString& password)
{
    QPDF pdf;
    openPdf(pdf, path, password);
    QPDFObjectHandle info = pdf.getTrailer().getKey("/Info");
    if (!info.isDictionary())
        return {};
    QPDFObjectHandle value = info.getKey("/" + utf8(key));
    if (!value.isString())
        return {};
    return QString::fromStdString(value.getUTF8Value());
}

bool IsEncrypted(const QString& path)
{
    // A file with an empty user password opens here and is asked directly. One that refuses the
    // empty password must be encrypted, so that error is an answer too; others are passed on.
    try {
        QPDF pdf;
        openPdf(pdf, path, {});
        return pdf.isEncrypted();
    } catch (const QPDFExc& e) {
        if (e.getErrorCode() == qpdf_e_password)
            return true;
        throw;
    }
}

// The user and the owner password both count, and a file without encryption opens with any text,
// so true does not prove that it is protected.
bool OpensWithPassword(const QString& path, const QString& password)
{
    try {
        QPDF pdf;
        openPdf(pdf, path, password);
        return true;
    } catch (const QPDFExc& e) {
        if (e.getErrorCode() == qpdf_e_password)
            return false;
        throw;
    }
}

// Tells the protections apart: files from protect() give 6 for AES-256, 4 for AES-128, 3 for
// RC4-128 and 2 for RC4-40. 0 means no encryption.
int EncryptionRevision(const QString& path, const QString& password)
{
    QPDF pdf;
    openPdf(pdf, path, password);
    int revision = 0;
    int permissions = 0;
    return pdf.isEncrypted(revision, permissions) ? revision : 0;
}

QString WriteProtectedFixture(const QString& folder, FixtureProtection protection,
                              const QString& userPassword, int pages, const PdfFixtureOptions& info)
{
    // Counts through the whole test program, so repeated calls get different file names even in
    // one folder.
    static int made = 0;
    // info supplies the rest, such as title and bookmarks; its page count, protection and both
    // passwords are replaced.
    PdfFixtureOptions options = info;
    options.pages = pages;
    options.protection = protection;
    options.userPassword = userPassword;
    options.ownerPassword = QStringLiteral("owner");
    const QString path = QStringLiteral("%1/protected-%2.pdf").arg(folder).arg(++made);
    WriteFixturePdf(path, options);
    return path;
}

// Adds one row per cipher, leaving out None. The column has to be added before the rows, and a
// test fetches it by the name "protection".
void AddProtectionRows()
{
    QTest::addColumn<FixtureProtection>("protection");
    QTest::newRow("AES-256") << FixtureProtection::Aes256;
    QTest::newRow("AES-128") << FixtureProtection::Aes128;
    QTest::newRow("RC4-128") << FixtureProtection::Rc4_128;
    QTest::newRow("RC4-40") << FixtureProtection::Rc4_40;
}
