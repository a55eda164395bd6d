#pragma once

#include <QString>

// Keeps a user's existing file safe while a new one is written at its path.
// The file is moved to a hidden name in its own folder (a rename: nothing is
// copied, and it never leaves its file system); settle() then deletes the
// old file when a new one appeared at the path, or moves it back when none
// did. The destructor settles what was not settled.
class SetAsideFile
{
public:
    // Moves the file at path aside. Nothing happens when no file is there.
    explicit SetAsideFile(const QString& path);
    ~SetAsideFile();
    SetAsideFile(const SetAsideFile&) = delete;
    SetAsideFile& operator=(const SetAsideFile&) = delete;

    // Whether what stands at path could be moved aside now: nothing, or a
    // file (not a folder) in a folder that lets entries be renamed. For a
    // question asked before the file is moved.
    static bool canMoveAside(const QString& path);

    // False when a file was there but could not be moved (for example, the
    // folder is not writable); the file is then untouched and the caller
    // should not write in its place.
    bool ok() const { return m_ok; }
    // Where the old file waits, empty when none was moved.
    const QString& asidePath() const { return m_aside; }

    // True when a new file stands at the path. The old one is deleted then,
    // and put back otherwise.
    bool settle();

private:
    QString m_path;
    QString m_aside;
    bool m_ok = true;
};
