#include "pdfinput.h"

#include "engineerror.h"
#include "regularfile.h"

#include <qpdf/ClosedFileInputSource.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFLogger.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <set>
#include <utility>
#include <vector>

namespace pageengine
{
namespace
{

// The encryption revisions whose passwords are single-byte text.
bool usesSingleBytePasswords(QPDF& pdf)
{
    int revision = 0;
    int permissions = 0;
    return pdf.isEncrypted(revision, permissions) && revision >= 2 && revision <= 4;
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

// The Latin-1 bytes of a UTF-8 text that holds characters beyond ASCII, all
// of them below U+0100; std::nullopt for any other text.
std::optional<std::string> LegacySingleByteForm(const std::string& utf8)
{
    std::string result;
    bool beyondAscii = false;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            result += static_cast<char>(byte);
            continue;
        }
        // Only two-byte sequences lead to code points below U+0100: C2 or C3
        // followed by one continuation byte.
        if ((byte != 0xC2 && byte != 0xC3) || i + 1 == utf8.size())
            return std::nullopt;
        const auto next = static_cast<unsigned char>(utf8[++i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        result += static_cast<char>(((byte & 0x03) << 6) | (next & 0x3F));
        beyondAscii = true;
    }
    if (!beyondAscii)
        return std::nullopt;
    return result;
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
            const std::optional<std::string> legacy = LegacySingleByteForm(*password);
            if (!legacy || !usesSingleBytePasswords(*attempt))
                throw;
            attempt.reset();
            tryParse(file, *legacy, handling, attempt);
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
        throw EngineError("the password does not open " + file.path());
    } catch (const EngineError&) {
        throw;
    } catch (const std::exception&) {
        throw EngineError(file.path() + " is not a PDF file or is damaged");
    }
}

} // namespace pageengine
