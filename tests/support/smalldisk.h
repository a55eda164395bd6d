#pragma once

#include <QByteArray>
#include <QString>

// A small tmpfs mounted on a folder for as long as it lives, for tests of
// what a full disk does. Mounting needs root, which CI has.
class SmallTmpfs
{
public:
    // options as mount(8) takes them for tmpfs, such as "size=200k".
    explicit SmallTmpfs(const QString& folder, const char* options = "size=200k");
    ~SmallTmpfs();
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool mounted() const { return m_mounted; }
    // Why it could not be mounted.
    QString error() const { return m_error; }

private:
    QByteArray m_folder;
    bool m_mounted = false;
    QString m_error;
};

// Fills the file system that holds folder with a file named "filler" in it
// until exactly kb kilobytes are left; false when that cannot be done.
bool LeaveFreeSpace(const QString& folder, qint64 kb);
