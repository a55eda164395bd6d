#include "pdfinput.h"

#include "engineerror.h"
#include "regularfile.h"

#include <qpdf/ClosedFileInputSource.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFLogger.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace pageengine
{
namespace
{

// The encryption revision of a file whose parse stopped for a password.
int encryptionRevision(QPDF& pdf)
{
    int revision = 0;
    int permissions = 0;
    return pdf.isEncrypted(revision, permissions) ? revision : 0;
}

// Parses into attempt, which the caller still holds when the parse throws.
void tryParse(const RegularFile& file, const std::string& password, FileHandling handling,
              std::shared_ptr<QPDF>& attempt)
{
    attempt = std::make_shared<QPDF>();
    SilenceLibrary(*attempt);
    if (handling == FileHandling::KeepOpen) {
        attempt->processInputSource(file.inputSource(), password.c_str());
        return;
    }
    // Open for the many reads of the parse, closed from then on.
    auto source = std::make_shared<ClosedFileInputSource>(file.path().c_str());
    source->stayOpen(true);
    try {
        attempt->processInputSource(source, password.c_str());
    } catch (...) {
        source->stayOpen(false);
        throw;
    }
    source->stayOpen(false);
}

// The code points of UTF-8 text; nothing when it is not UTF-8.
std::optional<std::u32string> codePointsOf(const std::string& utf8)
{
    std::u32string points;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3
                                         : (lead >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > utf8.size())
            return std::nullopt;
        char32_t point = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            point = (point << 6) | (next & 0x3F);
        }
        points += point;
        i += std::size_t(length);
    }
    return points;
}

void appendUtf8(std::string& text, char32_t c)
{
    if (c < 0x80) {
        text += char(c);
    } else if (c < 0x800) {
        text += char(0xC0 | (c >> 6));
        text += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += char(0xE0 | (c >> 12));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
    } else {
        text += char(0xF0 | (c >> 18));
        text += char(0x80 | ((c >> 12) & 0x3F));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
    }
}

// PDFDocEncoding, in which the passwords of RC4 and AES-128 files are
// written, differs from Latin-1 in these two ranges.
constexpr char32_t Diacritics18To1F[] = {0x02D8, 0x02C7, 0x02C6, 0x02D9,
                                         0x02DD, 0x02DB, 0x02DA, 0x02DC};
constexpr char32_t Punctuation80ToA0[] = {
    0x2022, 0x2020, 0x2021, 0x2026, 0x2014, 0x2013, 0x0192, 0x2044, 0x2039, 0x203A, 0x2212,
    0x2030, 0x201E, 0x201C, 0x201D, 0x2018, 0x2019, 0x201A, 0x2122, 0xFB01, 0xFB02, 0x0141,
    0x0152, 0x0160, 0x0178, 0x017D, 0x0131, 0x0142, 0x0153, 0x0161, 0x017E, 0,      0x20AC};

std::optional<char> pdfDocByte(char32_t c)
{
    for (int i = 0; i < 8; ++i)
        if (Diacritics18To1F[i] == c)
            return char(0x18 + i);
    for (int i = 0; i < 33; ++i)
        if (Punctuation80ToA0[i] != 0 && Punctuation80ToA0[i] == c)
            return char(0x80 + i);
    if (c >= 0x100 || (c >= 0x18 && c <= 0x1F) || (c >= 0x7F && c <= 0xA0) || c == 0xAD)
        return std::nullopt;
    return char(c);
}

// The forms of a password given as UTF-8 to try after it failed as given,
// for a file of that encryption revision, as the standard keys each:
// - revisions 2 to 4 take PDFDocEncoding text, and older writers took the
//   Latin-1 bytes of accented letters;
// - revisions 5 and 6 take UTF-8 after SASLprep; the program prepares
//   what it writes, and here the mappings are made that need no Unicode
//   tables (spaces other than U+0020 become U+0020, characters commonly
//   mapped to nothing are dropped), for a password typed with them.
std::vector<std::string> otherPasswordForms(const std::string& given, int revision)
{
    std::vector<std::string> forms;
    const std::optional<std::u32string> points = codePointsOf(given);
    if (!points)
        return forms;
    const auto add = [&](const std::string& form) {
        if (form != given && std::find(forms.begin(), forms.end(), form) == forms.end())
            forms.push_back(form);
    };
    if (revision >= 2 && revision <= 4) {
        std::string pdfDoc;
        std::string latin1;
        bool encodable = true;
        bool fitsLatin1 = true;
        for (const char32_t c : *points) {
            if (const std::optional<char> byte = pdfDocByte(c))
                pdfDoc += *byte;
            else
                encodable = false;
            if (c < 0x100)
                latin1 += char(c);
            else
                fitsLatin1 = false;
        }
        if (encodable)
            add(pdfDoc);
        if (fitsLatin1)
            add(latin1);
    } else if (revision >= 5) {
        std::string prepared;
        for (const char32_t c : *points) {
            const bool nothing = c == 0x00AD || c == 0x034F || c == 0x1806 ||
                                 (c >= 0x180B && c <= 0x180D) || (c >= 0x200C && c <= 0x200D) ||
                                 c == 0x2060 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
            const bool space = c == 0x00A0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200B) ||
                               c == 0x202F || c == 0x205F || c == 0x3000;
            if (!nothing)
                appendUtf8(prepared, space ? U' ' : c);
        }
        add(prepared);
    }
    return forms;
}

// libqpdf walks a page tree by recursion, one call per level, so a file
// that nests its nodes deep enough overflows the stack of whoever reads its
// pages. Real documents nest a handful of levels; the tree is looked at
// here, without recursion, before anything walks it.
constexpr int DeepestPageTreeNode = 256;

bool pageTreeWithinDepth(QPDF& pdf)
{
    std::set<QPDFObjGen> seen;
    std::vector<std::pair<QPDFObjectHandle, int>> pending{{pdf.getRoot().getKey("/Pages"), 0}};
    while (!pending.empty()) {
        auto [node, depth] = std::move(pending.back());
        pending.pop_back();
        if (!node.isDictionary() || !node.hasKey("/Kids"))
            continue;
        if (depth > DeepestPageTreeNode)
            return false;
        // A loop is libqpdf's to report; here it only must not go round.
        if (node.isIndirect() && !seen.insert(node.getObjGen()).second)
            continue;
        QPDFObjectHandle kids = node.getKey("/Kids");
        if (!kids.isArray())
            continue;
        for (int i = 0, n = kids.getArrayNItems(); i < n; ++i)
            pending.emplace_back(kids.getArrayItem(i), depth + 1);
    }
    return true;
}

} // namespace

void SilenceLibrary(QPDF& pdf)
{
    auto logger = QPDFLogger::create();
    logger->setInfo(logger->discard());
    logger->setWarn(logger->discard());
    logger->setError(logger->discard());
    pdf.setLogger(logger);
    pdf.setSuppressWarnings(true);
}

std::shared_ptr<QPDF> ParsePdf(const RegularFile& file, const std::optional<std::string>& password,
                               FileHandling handling)
{
    std::shared_ptr<QPDF> attempt;
    try {
        try {
            tryParse(file, password.value_or(std::string()), handling, attempt);
        } catch (const QPDFExc& e) {
            if (e.getErrorCode() != qpdf_e_password || !password)
                throw;
            const std::vector<std::string> others =
                otherPasswordForms(*password, encryptionRevision(*attempt));
            bool opened = false;
            for (const std::string& form : others) {
                try {
                    attempt.reset();
                    tryParse(file, form, handling, attempt);
                    opened = true;
                    break;
                } catch (const QPDFExc& again) {
                    if (again.getErrorCode() != qpdf_e_password)
                        throw;
                }
            }
            if (!opened)
                throw;
        }
        if (!pageTreeWithinDepth(*attempt))
            throw EngineError(file.path() + " is damaged: its page tree is nested deeper than " +
                              std::to_string(DeepestPageTreeNode) + " levels");
        return attempt;
    } catch (const QPDFExc& e) {
        if (e.getErrorCode() != qpdf_e_password)
            throw EngineError(file.path() + " is not a PDF file or is damaged");
        if (!password)
            throw EngineError(file.path() + " needs a password");
        throw EngineError("the password does not open " + file.path(),
                          EngineLanguage::ExitCodes::PasswordRefused);
    } catch (const EngineError&) {
        throw;
    } catch (const std::exception&) {
        throw EngineError(file.path() + " is not a PDF file or is damaged");
    }
}

} // namespace pageengine
