#pragma once

#include "inspect/passwordstate.h"

#include <QString>

#include <functional>
#include <optional>

class QObject;
struct InspectionRefusal;

// What the merge list learns of a file it accepted.
struct MergeFileFacts {
    std::optional<quint64> sizeBytes; // none when it cannot be read
    std::optional<int> pageCount;     // none when it cannot be read
    PasswordState password;
    // a repaired copy in the work folder when PoDoFo could not read the file; else empty
    QString workingCopy;
};

// The facts of a plain, clean file read from its cross-reference and page
// tree alone: no prompt, no message, no work folder, safe on any thread.
// Nothing when the file needs the full reading of InspectMergeFile, which
// tries this first and gives the same facts for such a file.
std::optional<MergeFileFacts> QuickMergeFileFacts(const QString& path);

// Opens path with PoDoFo; a file PoDoFo cannot read, or finds no page in, is
// read through the copy the page engine rebuilds in the work folder, which
// then is workingCopy (it opens without a password, so the merge reads it
// as it is; password still says how the file itself opened, and a rebuilt
// copy of a file that needed none has PasswordState::none()). Asks the password prompt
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
