#pragma once

#include <QString>

#include <functional>
#include <optional>

class QObject;
struct InspectionRefusal;

// What a merge row holds in place of a password.
namespace MergePassword
{
// The file carries no encryption.
inline const QString None = QStringLiteral("----------");
// The file carries encryption but opens without a password.
inline const QString OwnerOnly = QStringLiteral("Encrypted File");
} // namespace MergePassword

// What the merge list learns of a file it accepted.
struct MergeFileFacts {
    // "%d(Bytes)" below 1024 bytes, whole KB "%d" above, empty at exactly 1024 or when unreadable
    QString sizeText;
    QString pageCountText; // "%ld"
    QString password;      // "----------", "Encrypted File", or the typed user password
    // a repaired copy in the work folder when PoDoFo could not read the file; else empty
    QString workingCopy;
};

// Opens path with PoDoFo; a file PoDoFo cannot read, or finds no page in, is
// read through the copy the page engine rebuilds in the work folder, which
// then is workingCopy (it opens without a password, so the merge reads it
// as it is; password still says how the file itself opened, and a rebuilt
// copy of a file that needed none is "----------"). Asks the password prompt
// service when the file needs a password, and shows the rejection messages
// itself: path + "\nSelected file is not PDF file",
// path + "\nSelected PDF file is not found",
// path + "\nSelected PDF file format is not supported by the software.",
// and path + "\nSelected PDF file has no pages." for a file without pages.
// std::nullopt when the file is rejected (prompt cancelled, or a password
// that opens nothing: no message). drain() is called before the file is
// opened, before the prompt is shown, and between reading the size and the
// page count.
// When the file is rejected with a message, refusal (if given) says why.
std::optional<MergeFileFacts> InspectMergeFile(const QString& path, QObject* owner,
                                               const std::function<void()>& drain,
                                               InspectionRefusal* refusal = nullptr);
