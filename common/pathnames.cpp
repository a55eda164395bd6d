/*
 * Answers questions about paths by asking the file system, through POSIX calls on Unix and mostly
 * through Qt elsewhere. FileIdentity is a snapshot: a caller takes one before a write and hands it
 * to NewFileAt afterwards to learn whether another file now stands there. FolderWriteRefusal is
 * about making a new file in a folder, MayReplaceFileAt about renaming over an entry already in
 * it.
 */
#include "pathnames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

bool HasPdfExtension(const QString& fileName)
{
    return fileName.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
}

QString OutputFolder(const QString& folderText)
{
    if (folderText.endsWith(u'/') || folderText.endsWith(QDir::separator()))
        return folderText;
    return folderText + QDir::separator();
}

bool SomethingAt(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

FileIdentity FileIdentity::of(const QString& path)
{
    FileIdentity identity;
#ifdef Q_OS_UNIX
    struct stat status {
    };
    // Any failure of lstat() gives the default identity, so a path that cannot be reached looks
    // the same as one where nothing stands.
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return identity;
    identity.m_exists = true;
    identity.m_regular = S_ISREG(status.st_mode);
    identity.m_device = status.st_dev;
    identity.m_inode = status.st_ino;
#else
    const QFileInfo info(path);
    identity.m_exists = info.exists() || info.isSymLink();
    identity.m_regular = info.isFile() && !info.isSymLink();
    // No inode is read here, so the modification time takes its place in comparisons and in key().
    identity.m_inode = quint64(info.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch());
#endif
    return identity;
}

QString FileIdentity::key() const
{
    return QStringLiteral("%1:%2").arg(m_device).arg(m_inode);
}

bool IsFolderItself(const QString& path)
{
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
}

bool NewFileAt(const QString& path, const FileIdentity& before)
{
    const FileIdentity now = FileIdentity::of(path);
    // When nothing stood at path before, m_exists differs, so any regular file found now counts as
    // new.
    return now.isRegularFile() && now != before;
}

std::optional<QString> FolderWriteRefusal(const QString& folder)
{
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(folder);
    const int fd = ::open(native.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return std::nullopt;
    }
    // errno is copied at once, before another call can change it. The codes tested next can mean
    // that the unnamed file is unsupported rather than that writing is refused, so access() then
    // decides and supplies its own reason.
    int error = errno;
    // File systems without unnamed files: the folder's permissions tell.
    if (error == EOPNOTSUPP || error == EISDIR || error == EINVAL)
        error = ::access(native.constData(), W_OK | X_OK) == 0 ? 0 : errno;
    if (error == 0)
        return std::nullopt;
    return QString::fromLocal8Bit(std::strerror(error));
#else
    const QFileInfo info(folder);
    if (info.isDir() && info.isWritable())
        return std::nullopt;
    return QStringLiteral("Permission denied");
#endif
}

void SyncFileSystemOf(const QString& folder)
{
#ifdef Q_OS_LINUX
    const int fd = ::open(QFile::encodeName(folder).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::syncfs(fd) != 0)
        ::sync(); // the folder cannot be opened: wait for every file system instead
    if (fd >= 0)
        ::close(fd);
#elif defined(Q_OS_UNIX)
    Q_UNUSED(folder);
    ::sync();
#else
    Q_UNUSED(folder);
#endif
}

bool MayReplaceFileAt(const QString& path)
{
#ifdef Q_OS_UNIX
    struct stat file {
    };
    struct stat folder {
    };
    const QByteArray native = QFile::encodeName(path);
    const QByteArray parent = QFile::encodeName(QFileInfo(path).absolutePath());
    // The entry is looked at with lstat() because a rename replaces a link, not its target; the
    // parent is followed, since its real folder holds the sticky bit.
    if (::lstat(native.constData(), &file) != 0 || ::stat(parent.constData(), &folder) != 0)
        return true; // nothing there to keep, or the write itself will say why
    if (!(folder.st_mode & S_ISVTX))
        return true;
    const uid_t user = ::geteuid();
    // In a sticky folder owned by root, user 1000 may replace a file of their own but not one of
    // user 1001; root and the folder's owner may replace either.
    return user == 0 || user == file.st_uid || user == folder.st_uid;
#else
    Q_UNUSED(path);
    return true;
#endif
}
