#pragma once

#include <QString>

#include <optional>

// Small rules about the paths a user types or picks.

// Whether a file name ends in ".pdf", in any letter case.
bool HasPdfExtension(const QString& fileName);

// The folder as typed, ending in a separator, ready for a file name.
QString OutputFolder(const QString& folderText);

// Whether anything stands at path: a file, a folder, or a link (even one that
// leads nowhere).
bool SomethingAt(const QString& path);

// Which file stands at a path, told apart from any file that stood there
// before: a file replaced by another one (as the engine replaces an output,
// by renaming a new file over it) has another identity, even when its name,
// size and times are the same. A link counts as itself, not as its target.
class FileIdentity
{
public:
    static FileIdentity of(const QString& path);

    bool exists() const { return m_exists; }
    bool isRegularFile() const { return m_regular; }
    // "<device>:<inode>" in decimal: how the page engine is told which file
    // an output may replace.
    QString key() const;
    bool operator==(const FileIdentity&) const = default;

private:
    bool m_exists = false;
    bool m_regular = false;
    quint64 m_device = 0;
    quint64 m_inode = 0;
};

// Whether path names a folder itself, not a link to one.
bool IsFolderItself(const QString& path);

// Whether a new regular file stands at path, one that is not the file
// identified before.
bool NewFileAt(const QString& path, const FileIdentity& before);

// Why no new file can be made in folder (the system's reason, such as
// "Permission denied" or "Read-only file system"), or std::nullopt when one
// can. Nothing is left in the folder by asking: where the system allows it,
// the probe is a file that never gets a name.
std::optional<QString> FolderWriteRefusal(const QString& folder);

// Waits until everything written to the file system that holds folder has
// reached the disk. The engine writes a new output without waiting for
// the disk, so a run that wrote some calls this once at its end: one wait
// instead of one for every output.
void SyncFileSystemOf(const QString& folder);

// Whether the file at path may be replaced by a new one renamed over it: in
// a folder where only owners may remove entries (the sticky bit, as in
// /tmp), someone else's file cannot be.
bool MayReplaceFileAt(const QString& path);
