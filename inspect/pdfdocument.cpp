#include "pdfdocument.h"

#include "inspect/pdfinputfile.h"
#include "inspect/pdfpassword.h"
#include "inspect/pdftextstring.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <string_view>
#include <unordered_set>

#include <podofo.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace PoDoFo;

namespace
{

PdfOpenError openErrorOf(const PdfError& error)
{
    switch (error.GetError()) {
    case ePdfError_FileNotFound:
        return PdfOpenError::FileNotFound;
    case ePdfError_NoPdfFile:
        return PdfOpenError::NotPdf;
    case ePdfError_InvalidPassword:
        return PdfOpenError::PasswordNeeded;
    default:
        return PdfOpenError::Unsupported;
    }
}

PdfReadError readErrorOf(const PdfError& error)
{
    return PdfReadError(openErrorOf(error), PdfError::ErrorName(error.GetError()));
}

QByteArray nativePath(const QString& path)
{
    return QFile::encodeName(path);
}

PdfRefCountedInputDevice inputFile(const QString& path)
{
    return PdfRefCountedInputDevice(new PdfInputFile(path));
}

// Whether a PDF header starts within the first 1,024 bytes of the file,
// where the page engine looks for one.
bool hasHeaderNearStart(const QString& path)
{
    static constexpr std::string_view Header = "%PDF-";
    constexpr std::size_t Reach = 1024;
    try {
        PdfInputFile file(path);
        // Enough for a header that starts at the last byte of the reach.
        char start[Reach + Header.size() - 1];
        const std::streamoff read = file.Read(start, sizeof start);
        if (read <= 0)
            return false;
        return std::string_view(start, std::size_t(read)).find(Header) != std::string_view::npos;
    } catch (const PdfError&) {
        return false;
    }
}

// A PoDoFo string with the byte-order mark PoDoFo took off Unicode strings
// put back, so it decodes like the stored bytes.
QByteArray storedBytes(const PdfString& string)
{
    QByteArray bytes(string.GetString(), static_cast<qsizetype>(string.GetLength()));
    if (string.IsUnicode())
        bytes.prepend("\xFE\xFF", 2);
    return bytes;
}

// Counts the pages of a page tree from its leaves, never from /Count alone:
// a file of a few hundred bytes may claim a billion pages, and every reader
// that trusts the claim sizes its work by it. The tree is trusted only when
// every node's /Count tells the truth about the leaves below it, no node is
// reached twice (a loop, or a node shared by two parents) and it is no
// deeper than a real document gets; PoDoFo finds page n by those counts.
class PageTreeLeaves
{
public:
    explicit PageTreeLeaves(const PdfVecObjects& objects) : m_objects(objects) {}

    // The number of leaves, or nothing when the tree cannot be trusted.
    std::optional<int> count(const PdfObject* root)
    {
        long long leaves = 0;
        // The root is a node, whatever it looks like: a tree whose root reads
        // as a page was not read as it was written.
        if (!root || !root->IsDictionary() || !root->GetDictionary().HasKey(PdfName("Kids")) ||
            !walk(*root, 0, leaves))
            return std::nullopt;
        return static_cast<int>(leaves);
    }

private:
    static constexpr int DeepestNode = 64;

    bool walk(const PdfObject& node, int depth, long long& leaves)
    {
        static const PdfName kids("Kids");
        static const PdfName count("Count");
        static const PdfName pagesType("Pages");
        static const PdfName pageType("Page");
        if (depth > DeepestNode || !node.IsDictionary())
            return false;
        if (node.Reference().IsIndirect() &&
            !m_seen.insert((static_cast<unsigned long long>(node.Reference().ObjectNumber())
                            << 16) |
                           node.Reference().GenerationNumber())
                 .second)
            return false;
        const PdfDictionary& dictionary = node.GetDictionary();
        const PdfObject* type = resolve(dictionary.GetKey(PdfName::KeyType));
        const bool typed = type && type->IsName();
        const bool isNode = typed ? type->GetName() == pagesType : dictionary.HasKey(kids);
        if (!isNode) {
            if (typed && type->GetName() != pageType)
                return false;
            return ++leaves <= INT_MAX;
        }
        const PdfObject* list = resolve(dictionary.GetKey(kids));
        const PdfObject* claimed = resolve(dictionary.GetKey(count));
        if (!list || !list->IsArray() || !claimed || !claimed->IsNumber())
            return false;
        const long long before = leaves;
        for (const PdfObject& kid : list->GetArray()) {
            const PdfObject* child = resolve(&kid);
            if (!child || !walk(*child, depth + 1, leaves))
                return false;
        }
        return claimed->GetNumber() == leaves - before;
    }

    const PdfObject* resolve(const PdfObject* value) const
    {
        if (value && value->IsReference())
            return m_objects.GetObject(value->GetReference());
        return value;
    }

    const PdfVecObjects& m_objects;
    std::unordered_set<unsigned long long> m_seen;
};

} // namespace

PdfReadError::PdfReadError(PdfOpenError kind, const std::string& what)
    : std::runtime_error(what), m_kind(kind)
{
}

// What checking a password needs of a file: its security handler and its
// document identifier, read without the objects the handler protects.
struct PdfFileLock {
    std::unique_ptr<PdfEncrypt> handler;
    PdfString documentId;
};

namespace
{

// Throws PdfError when the file or its security handler cannot be read.
std::unique_ptr<PdfFileLock> readLock(const QString& path)
{
    PdfVecObjects objects;
    PdfParser parser(&objects);
    try {
        parser.ParseFile(inputFile(path), true);
    } catch (const PdfError& error) {
        if (error.GetError() != ePdfError_InvalidPassword)
            throw;
    }
    const PdfObject* trailer = parser.GetTrailer();
    const PdfObject* id = trailer ? trailer->GetDictionary().GetKey(PdfName("ID")) : nullptr;
    if (!parser.GetEncrypt() || !id || !id->IsArray() || id->GetArray().empty())
        throw PdfError(ePdfError_InvalidEncryptionDict, __FILE__, __LINE__);
    auto lock = std::make_unique<PdfFileLock>();
    lock->handler.reset(PdfEncrypt::CreatePdfEncrypt(*parser.GetEncrypt()));
    lock->documentId = id->GetArray()[0].GetString();
    return lock;
}

bool isAes256Handler(const PdfEncrypt* encrypt)
{
    if (!encrypt)
        return false;
    const PdfEncrypt::EPdfEncryptAlgorithm algorithm = encrypt->GetEncryptAlgorithm();
    return algorithm == PdfEncrypt::ePdfEncryptAlgorithm_AESV3 ||
           algorithm == PdfEncrypt::ePdfEncryptAlgorithm_AESV3R6;
}

PasswordKind passwordKindOf(const PdfEncrypt* encrypt)
{
    if (!encrypt)
        return PasswordKind::Unknown;
    return isAes256Handler(encrypt) ? PasswordKind::Aes256 : PasswordKind::SingleByte;
}

// PoDoFo prepares an AES-256 password itself, with tables of Unicode 3.2
// that refuse every character assigned since (emoji among them): such a
// password it calls wrong whatever it is. Beyond ASCII, its no is no answer.
PasswordOutcome rejectionOf(const PdfEncrypt* encrypt, const QString& password)
{
    const bool ascii = std::all_of(password.cbegin(), password.cend(),
                                   [](QChar c) { return c.unicode() < 0x80; });
    return isAes256Handler(encrypt) && !ascii ? PasswordOutcome::Failed
                                              : PasswordOutcome::Rejected;
}

} // namespace

LoadedPdf::LoadedPdf() = default;
LoadedPdf::~LoadedPdf() = default;

PdfOpenError LoadedPdf::load(const QString& path)
{
    m_path = path;
    m_open = false;
    m_fileSize.reset();
    m_pageCount.reset();
    m_lock.reset();
    m_document = std::make_unique<PdfMemDocument>();
    PdfOpenError result = PdfOpenError::None;
    try {
        m_document->LoadFromDevice(inputFile(path));
        m_open = true;
    } catch (const PdfError& error) {
        result = openErrorOf(error);
        if (result == PdfOpenError::NotPdf && hasHeaderNearStart(path))
            result = PdfOpenError::Unsupported;
    }
    if (result != PdfOpenError::PasswordNeeded && result != PdfOpenError::None)
        m_document.reset();
    if (result != PdfOpenError::FileNotFound) {
        const QFileInfo file(path);
        if (file.isFile())
            m_fileSize = static_cast<quint64>(file.size());
    }
    return result;
}

PasswordOutcome LoadedPdf::checkPassword(const QString& password)
{
    if (!m_document || m_open)
        return PasswordOutcome::Failed;
    try {
        if (!m_lock)
            m_lock = readLock(m_path);
        const PdfEncrypt* handler = m_lock->handler.get();
        for (const QByteArray& bytes : PasswordByteForms(password, passwordKindOf(handler))) {
            try {
                if (m_lock->handler->Authenticate(bytes.toStdString(), m_lock->documentId))
                    return PasswordOutcome::Accepted;
            } catch (const PdfError& error) {
                if (error.GetError() != ePdfError_InvalidPassword)
                    return PasswordOutcome::Failed;
            }
        }
        return rejectionOf(handler, password);
    } catch (const PdfError&) {
        return PasswordOutcome::Failed;
    }
}

PasswordOutcome LoadedPdf::applyPassword(const QString& password)
{
    if (!m_document || m_open)
        return PasswordOutcome::Failed;
    const PdfEncrypt* handler = m_document->GetEncrypt();
    for (const QByteArray& bytes : PasswordByteForms(password, passwordKindOf(handler))) {
        try {
            m_document->SetPassword(bytes.toStdString());
            m_open = true;
            return PasswordOutcome::Accepted;
        } catch (const PdfError& error) {
            if (error.GetError() != ePdfError_InvalidPassword)
                return PasswordOutcome::Failed;
        }
    }
    return rejectionOf(handler, password);
}

bool LoadedPdf::carriesEncryption() const
{
    // After a load, GetEncrypted says whether a write would encrypt, which is
    // whether the file carried encryption.
    return m_document && m_open && m_document->GetEncrypted();
}

quint64 LoadedPdf::fileSize() const
{
    if (!m_fileSize)
        throw PdfReadError(PdfOpenError::FileNotFound, "the file could not be measured");
    return *m_fileSize;
}

int LoadedPdf::pageCount() const
{
    if (!m_open)
        throw PdfReadError(PdfOpenError::Unsupported, "the document is not open");
    try {
        if (!m_pageCount) {
            const PdfObject* catalog = m_document->GetCatalog();
            m_pageCount = PageTreeLeaves(m_document->GetObjects())
                              .count(catalog ? catalog->GetIndirectKey(PdfName("Pages")) : nullptr)
                              .value_or(-1);
        }
    } catch (const PdfError& error) {
        throw readErrorOf(error);
    }
    if (*m_pageCount < 0)
        throw PdfReadError(PdfOpenError::Unsupported, "the page tree cannot be trusted");
    return *m_pageCount;
}

QStringList LoadedPdf::documentInformation() const
{
    if (!m_open)
        throw PdfReadError(PdfOpenError::Unsupported, "the document is not open");
    try {
        return {informationValue("Title"), informationValue("Author"), informationValue("Subject"),
                informationValue("Keywords")};
    } catch (const PdfError& error) {
        throw readErrorOf(error);
    }
}

QString LoadedPdf::informationValue(const char* key) const
{
    const PdfInfo* info = m_document->GetInfo();
    if (!info || !info->GetObject())
        return {};
    const PdfObject* value = info->GetObject()->GetIndirectKey(PdfName(key));
    if (!value || !(value->IsString() || value->IsHexString()))
        return {};
    const PdfString& string = value->GetString();
    if (!string.IsValid())
        return {};
    QByteArray bytes = storedBytes(string);
    if (isAes256())
        bytes = StripAesPadding(bytes);
    return DecodePdfTextString(bytes);
}

bool LoadedPdf::isAes256() const
{
    return isAes256Handler(m_document->GetEncrypt());
}

UnprotectedPdf::UnprotectedPdf() : m_document(std::make_unique<PdfMemDocument>()) {}
UnprotectedPdf::~UnprotectedPdf() = default;

void UnprotectedPdf::appendAllPagesOf(const LoadedPdf& source)
{
    if (!source.isOpen())
        throw PdfReadError(PdfOpenError::Unsupported, "the source document is not open");
    try {
        m_document->InsertPages(*source.m_document, 0, source.pageCount());
    } catch (const PdfError& error) {
        throw readErrorOf(error);
    }
}

void UnprotectedPdf::write(const QString& path)
{
    // The copy of a protected document is readable by its owner alone: made
    // so before PoDoFo writes into it, which keeps the file's mode.
    const QByteArray native = nativePath(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 || ::fchmod(fd, 0600) != 0) {
        if (fd >= 0)
            ::close(fd);
        throw PdfReadError(PdfOpenError::Unsupported, "the copy cannot be created");
    }
    ::close(fd);
    try {
        m_document->Write(native.constData());
    } catch (const PdfError& error) {
        throw readErrorOf(error);
    }
}

void UnprotectedPdf::writeWhatCanBeTaken(const LoadedPdf& source, const QString& path)
{
    UnprotectedPdf rewritten;
    try {
        rewritten.appendAllPagesOf(source);
    } catch (...) {
    }
    try {
        rewritten.write(path);
    } catch (...) {
    }
}
