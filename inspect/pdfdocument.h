#pragma once

#include "common/workfolder.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <stdexcept>

namespace PoDoFo
{
class PdfMemDocument;
}

// Why a PDF could not be opened, in the kinds the program tells apart.
enum class PdfOpenError {
    None,
    FileNotFound,   // ePdfError_FileNotFound
    NotPdf,         // ePdfError_NoPdfFile, and no "%PDF-" starts in the first 1,024 bytes
    PasswordNeeded, // ePdfError_InvalidPassword
    Unsupported,    // any other PoDoFo error, or a header PoDoFo does not see
};

// Why an inspection refused a file: a kind and its subjects.
struct InspectionRefusal {
    enum class Kind {
        None,
        OpenError,          // error says which
        NoPages,            // no page can be found in it
        EngineMissing,      // the page engine is needed for it and cannot be loaded
        WorkFolderUnusable, // workFolder: why no copy can be made in the work folder
    };

    Kind kind = Kind::None;
    PdfOpenError error = PdfOpenError::None;
    WorkFolderFault workFolder = {};

    explicit operator bool() const { return kind != Kind::None; }
    bool operator==(const InspectionRefusal&) const = default;
};

enum class PasswordOutcome {
    Accepted,
    Rejected, // the password is wrong
    Failed,   // PoDoFo failed otherwise while reading on with the password
};

// A PoDoFo failure after the file opened, so callers need no PoDoFo headers.
class PdfReadError : public std::runtime_error
{
public:
    PdfReadError(PdfOpenError kind, const std::string& what);
    PdfOpenError kind() const { return m_kind; }

private:
    PdfOpenError m_kind;
};

// What checking a password needs of a protected file (pdfdocument.cpp).
struct PdfFileLock;

// One PDF file loaded with PoDoFo, never written back. Loading is lazy: the
// page tree and the document information are read, page contents are not.
class LoadedPdf
{
public:
    LoadedPdf();
    ~LoadedPdf();
    LoadedPdf(const LoadedPdf&) = delete;
    LoadedPdf& operator=(const LoadedPdf&) = delete;

    // Loads without a password. PasswordNeeded leaves the document waiting
    // for applyPassword. A file whose "%PDF-" PoDoFo misses because text
    // comes before it (mail gateways and web servers put some there) is a
    // PDF it cannot read: Unsupported, as for the page engine, which finds a
    // header that starts within the first 1,024 bytes. Throws only what is
    // no PoDoFo error.
    PdfOpenError load(const QString& path);

    // Whether password opens a file whose load stopped for one, judged by
    // the file's security handler alone: cheap, and the document stays
    // unopened. Tries the same byte forms as applyPassword.
    PasswordOutcome checkPassword(const QString& password);

    // Continues a load that stopped for a password, trying the password's
    // UTF-8 bytes, then its Latin-1 bytes when they differ. PoDoFo reads every
    // object of an encrypted file here, which takes long for a large file.
    PasswordOutcome applyPassword(const QString& password);

    bool isOpen() const { return m_open; }
    const QString& path() const { return m_path; }

    // Whether the file carries encryption (it opened with an empty user
    // password or with a password given).
    bool carriesEncryption() const;

    // The length of the file as it was when it was loaded, also when PoDoFo
    // could not read it. Throws PdfReadError when it could not be measured.
    quint64 fileSize() const;

    // These throw PdfReadError.
    // Counted from the page tree's leaves; a tree whose counts lie, or that
    // holds a loop or goes deeper than a document does, is Unsupported, so
    // that the file is read through the engine's repaired copy.
    int pageCount() const;
    // Title, Author, Subject and Keywords in that order, empty when absent.
    QStringList documentInformation() const;

private:
    friend class UnprotectedPdf;
    friend class PageWeights;
    QString informationValue(const char* key) const;
    bool isAes256() const;

    std::unique_ptr<PoDoFo::PdfMemDocument> m_document;
    std::unique_ptr<PdfFileLock> m_lock; // read on the first checkPassword
    QString m_path;
    std::optional<quint64> m_fileSize;
    mutable std::optional<int> m_pageCount; // -1: the tree cannot be trusted
    bool m_open = false;
};

// A new document without encryption that takes the pages of loaded ones;
// how a protected file is rewritten unprotected.
class UnprotectedPdf
{
public:
    UnprotectedPdf();
    ~UnprotectedPdf();
    UnprotectedPdf(const UnprotectedPdf&) = delete;
    UnprotectedPdf& operator=(const UnprotectedPdf&) = delete;

    // These throw PdfReadError.
    void appendAllPagesOf(const LoadedPdf& source);
    void write(const QString& path);

    // Rewrites source unprotected at path as far as it goes, never throwing:
    // pages that cannot be taken are left out, and a failed write leaves what
    // it wrote. Whoever reads the copy later sees what it lacks.
    static void writeWhatCanBeTaken(const LoadedPdf& source, const QString& path);

private:
    std::unique_ptr<PoDoFo::PdfMemDocument> m_document;
};
