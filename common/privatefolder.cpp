#include "privatefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#endif

#ifdef Q_OS_UNIX

namespace
{

class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }

private:
    int m_fd;
};

bool isOwnFolder(const struct stat& st)
{
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}

std::vector<std::string> entryNames(int folderFd)
{
    std::vector<std::string> names;
    // closedir() closes the descriptor it reads, so it reads a copy.
    const int copy = ::fcntl(folderFd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        return names;
    DIR* dir = ::fdopendir(copy);
    if (!dir) {
        ::close(copy);
        return names;
    }
    ::rewinddir(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    return names;
}

// Removes everything inside the open folder. Every step works on a descriptor
// and a bare name, so a link is removed as a link and never followed, even
// when something swaps an entry meanwhile.
bool removeContents(int folderFd)
{
    bool emptied = true;
    for (const std::string& name : entryNames(folderFd)) {
        if (::unlinkat(folderFd, name.c_str(), 0) == 0 || errno == ENOENT)
            continue;
        const FileDescriptor inner(
            ::openat(folderFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!inner.valid() || !removeContents(inner.get()) ||
            (::unlinkat(folderFd, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT))
            emptied = false;
    }
    return emptied && entryNames(folderFd).empty();
}

// Takes a folder of ours that others could enter away from them, then drops
// what they may have put in it.
bool closeAndEmpty(const QByteArray& path, const struct stat& seen)
{
    const FileDescriptor folder(
        ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {
    };
    if (!folder.valid() || ::fstat(folder.get(), &st) != 0 || st.st_dev != seen.st_dev ||
        st.st_ino != seen.st_ino || !isOwnFolder(st))
        return false;
    return ::fchmod(folder.get(), 0700) == 0 && removeContents(folder.get());
}

} // namespace

QString PrivateFolderName()
{
    return QStringLiteral("velumarc-%1").arg(::geteuid());
}

bool IsPrivateFolder(const QString& path)
{
    struct stat st {
    };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && isOwnFolder(st) &&
           (st.st_mode & 077) == 0;
}

PrivateFolderFault EnsurePrivateFolder(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return PrivateFolderFault::CannotCreate;

    struct stat st {
    };
    if (::lstat(native.constData(), &st) != 0 || !isOwnFolder(st))
        return PrivateFolderFault::NotOurs;
    if ((st.st_mode & 077) != 0 && !closeAndEmpty(native, st))
        return PrivateFolderFault::CannotClose;
    return PrivateFolderFault::None;
}

#else

QString PrivateFolderName()
{
    return QStringLiteral("velumarc");
}

bool IsPrivateFolder(const QString& path)
{
    return QFileInfo(path).isDir();
}

// Elsewhere the user's temporary folder is the user's own already.
PrivateFolderFault EnsurePrivateFolder(const QString& path)
{
    return QDir().mkpath(path) ? PrivateFolderFault::None : PrivateFolderFault::CannotCreate;
}

#endif
