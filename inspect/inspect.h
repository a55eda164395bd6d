#pragma once

#include <QString>
#include <QStringList>

#include <optional>

struct InspectionRefusal;

class QObject;

// What inspecting the file to split yields; copied from page to page.
struct PdfFileInfo {
    QString path; // the file as chosen
    // A copy in the work folder that the split reads instead: the unprotected
    // copy of a protected file, or the page engine's rebuilt copy of a file
    // PoDoFo cannot read. Empty when the file is read itself.
    QString workingCopy;
    QString password;                // the password typed at the prompt; empty when none was needed
    std::optional<qint64> sizeBytes; // the file's own size; none when it could not be read
    float sizeInKb = 0;
    std::optional<int> pageCount;    // none when it could not be read
    QStringList documentInformation; // Title, Author, Subject, Keywords
    bool encrypted = false;          // opened without a password but carries encryption
    bool unreadable = false;         // size and page count failed after the file opened

    void reset() { *this = PdfFileInfo(); }
};

enum class InspectResult {
    Succeeded,
    FailedMessageShown,
    FailedWithoutMessage, // the caller tells the user
};

// Opens the PDF at path, asks for its password when it has one (and then
// makes an unprotected working copy), and fills info. A file PoDoFo cannot
// read, or finds no page in, is read through the copy the page engine
// rebuilds, which becomes the working copy; the size is always the file's
// own. A file without pages is refused. Messages go to owner. The work
// folder is cleaned first; the file itself is never modified.
// When refused, refusal (if given) says why.
InspectResult InspectPdfFile(const QString& path, QObject* owner, PdfFileInfo& info,
                             InspectionRefusal* refusal = nullptr);

// Rewrites a file that opens without a password but carries encryption into
// an unprotected copy in the work folder, through the engine or, when it
// writes none, PoDoFo. Nothing when PoDoFo cannot open the file again; the
// caller then abandons its step without a message.
std::optional<QString> MakeUnprotectedCopy(const QString& path);
