#pragma once

#include "inspect/inspect.h"

#include <QString>

class QObject;

// Choosing the file to split, without any window: what the source page's
// Next does before it opens the file information page.

// Whether path may be offered for splitting: something exists there and its
// name ends in "pdf" in any letter case (a dot before it is not required).
// Inspection tells the rest.
bool IsSplitSourceCandidate(const QString& path);

enum class SplitSourceResult {
    Opened,       // info holds the file, ready to split
    MessageShown, // the user was told why not; refusal says why, when the inspection refused it
    // The file opens without a password yet carries encryption, and no
    // unprotected copy of it could be made; nothing was shown.
    NoUnprotectedCopy,
};

// Inspects the file chosen to split (InspectPdfFile: asking for its
// password when it has one, reading a damaged file through the engine's
// repaired copy) and fills info. A file that opens without a password but
// carries encryption gets an unprotected working copy, which the split
// reads. Messages go to owner: the inspection's own, "Please select valid
// PDF file to Split." when it failed without one, and the notice for a file
// whose size or page count cannot be read.
SplitSourceResult OpenSplitSource(const QString& path, QObject* owner, PdfFileInfo& info,
                                  InspectionRefusal* refusal = nullptr);
