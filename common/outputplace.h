#pragma once

#include <QString>

#include <optional>

// Where outputs may go. Checked before any work, so that a run never ends
// in failures it could have been told about at its start.

// The notice shown instead of starting a run that writes into folder (an
// existing folder), or nothing when new files can be made there.
std::optional<QString> OutputFolderRefusal(const QString& folder);

// The notice shown instead of the overwrite question when what stands at
// path cannot be replaced by an output: a folder (replacing it would take
// its contents out of sight), or another user's file in a shared folder.
// Nothing when it can be replaced, or when nothing stands there.
std::optional<QString> OutputReplaceRefusal(const QString& path);
