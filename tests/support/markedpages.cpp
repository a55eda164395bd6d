/*
 * Builds two kinds of PDF in memory with qpdf and saves them: one whose black squares identify
 * each page, and one that imitates a report. Both writers compose a content stream as text, turn
 * it into a page with letterPage(), append that to the document and finish in write().
 * MarkedCorner() decides where a square goes, and ShownCorner() tells a test where to look for it
 * after rotation.
 */
#include "markedpages.h"

#include <QFile>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <stdexcept>
#include <string>

namespace
{

constexpr int PageWidth = 612;
constexpr int PageHeight = 792;

// An uninitialized font leaves /Resources empty, which is enough for a page that draws no text;
// otherwise the content selects the font as /F1. Rotation 0 writes no /Rotate, as that is the
// default.
QPDFObjectHandle letterPage(QPDF& pdf, const std::string& content, int rotation,
                            const QPDFObjectHandle& font)
{
    QPDFObjectHandle page = QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 612 792] >>");
    QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
    if (font.isInitialized()) {
        QPDFObjectHandle fonts = QPDFObjectHandle::newDictionary();
        fonts.replaceKey("/F1", font);
        resources.replaceKey("/Font", fonts);
    }
    page.replaceKey("/Resources", resources);
    page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, content));
    if (rotation != 0)
        page.replaceKey("/Rotate", QPDFObjectHandle::newInteger(rotation));
    return pdf.makeIndirectObject(page);
}

void write(QPDF& pdf, const QString& path)
{
    // The writer keeps the pointer it is given, so the encoded path needs a variable that outlives
    // it.
    const std::string target = QFile::encodeName(path).toStdString();
    QPDFWriter writer(pdf, target.c_str());
    writer.setObjectStreamMode(qpdf_o_generate);
    writer.write();
}

// x and y are the lower left corner, as PDF counts from the bottom of the page. The fill uses the
// colour set before it in the stream.
std::string rectangle(int x, int y, int width, int height)
{
    return std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width) + " " +
           std::to_string(height) + " re f\n";
}

const char* const Words[] = {"quarterly", "revenue",  "grew", "across", "every", "region",
                             "while",     "costs",    "held", "steady", "and",   "the",
                             "board",     "approved", "new",  "plans",  "for",   "growth"};

} // namespace

PageCorner MarkedCorner(int pageNumber)
{
    return PageCorner((pageNumber - 1) % 4);
}

// Works because PageCorner runs clockwise, one step per quarter turn. Adding 4 keeps negative
// turns in range: -90 gives -1, then 3, so TopLeft shows at BottomLeft.
PageCorner ShownCorner(PageCorner stored, int rotation)
{
    const int quarterTurns = ((rotation / 90) % 4 + 4) % 4;
    return PageCorner((int(stored) + quarterTurns) % 4);
}

void WriteMarkedPagesPdf(const QString& path, int pages, const std::vector<int>& rotations)
{
    if (pages < 1 || rotations.empty())
        throw std::invalid_argument("a marked file needs pages and rotations");
    QPDF pdf;
    pdf.emptyPDF();
    QPDFPageDocumentHelper document(pdf);
    const int side = PageWidth / 3;
    for (int number = 1; number <= pages; ++number) {
        const PageCorner corner = MarkedCorner(number);
        const bool left = corner == PageCorner::TopLeft || corner == PageCorner::BottomLeft;
        const bool top = corner == PageCorner::TopLeft || corner == PageCorner::TopRight;
        // With a side of 204, a right-hand square starts at x 408 and a top one at y 588.
        const std::string content = "0 g\n" + rectangle(left ? 0 : PageWidth - side,
                                                        top ? PageHeight - side : 0, side, side);
        const int rotation = rotations[std::size_t(number - 1) % rotations.size()];
        document.addPage(QPDFPageObjectHelper(letterPage(pdf, content, rotation, {})), false);
    }
    write(pdf, path);
}

void WriteSampleDocumentPdf(const QString& path, int pages)
{
    if (pages < 1)
        throw std::invalid_argument("a document needs pages");
    QPDF pdf;
    pdf.emptyPDF();
    const QPDFObjectHandle font = pdf.makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"));
    QPDFPageDocumentHelper document(pdf);
    // The fixed start makes the words the same on every run.
    unsigned seed = 7;
    const auto nextWord = [&seed] {
        // Unsigned arithmetic wraps without harm; the upper bits are used because the low ones of
        // such a generator repeat quickly.
        seed = seed * 1103515245u + 12345u;
        return Words[(seed >> 16) % (sizeof(Words) / sizeof(Words[0]))];
    };
    for (int number = 1; number <= pages; ++number) {
        std::string content = "0.12 0.25 0.55 rg\n" + rectangle(54, 718, 504, 4);
        content += "BT /F1 22 Tf 54 730 Td (Section " + std::to_string(number) + ") Tj ET\n";
        int y = 690;
        // Pages 1, 4, 7 and so on carry the chart. Their three paragraphs take 96 points each and
        // leave y at 402, above the chart's axis, which ends at 380.
        const bool chart = number % 3 == 1;
        const int paragraphs = chart ? 3 : 6;
        content += "0.2 g\n";
        for (int paragraph = 0; paragraph < paragraphs; ++paragraph) {
            for (int line = 0; line < 6; ++line, y -= 14) {
                std::string text;
                const int words = line == 5 ? 5 : 11;
                for (int word = 0; word < words; ++word)
                    text += std::string(word ? " " : "") + nextWord();
                content += "BT /F1 10 Tf 54 " + std::to_string(y) + " Td (" + text + ") Tj ET\n";
            }
            y -= 12;
        }
        if (chart) {
            const char* colours[] = {"0.85 0.33 0.1", "0.1 0.5 0.75", "0.3 0.65 0.25",
                                     "0.95 0.7 0.1"};
            content += "0.6 g\n" + rectangle(90, 120, 440, 1) + rectangle(90, 120, 1, 260);
            for (int bar = 0; bar < 8; ++bar) {
                // Heights run from 60 to 239. Shifting the seed differently for each bar varies
                // them without drawing new numbers.
                const int height = 60 + int((seed >> (bar + 4)) % 180);
                content += std::string(colours[bar % 4]) + " rg\n" +
                           rectangle(110 + bar * 52, 121, 36, height);
            }
        }
        content += "0.5 g BT /F1 9 Tf 290 40 Td (" + std::to_string(number) + ") Tj ET\n";
        document.addPage(QPDFPageObjectHelper(letterPage(pdf, content, 0, font)), false);
    }
    write(pdf, path);
}
