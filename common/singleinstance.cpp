#include "singleinstance.h"

#include "common/privatefolder.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace
{

#ifdef Q_OS_UNIX
struct LockFolder {
    QString path;
    // A folder of ours, which we make and keep private; the runtime folder
    // belongs to the session and is only used as it is.
    bool ours;
};

// The user's runtime folder is the place for a lock, but only when it really
// is the user's alone; otherwise a folder of ours in /tmp, which does not
// move with TMPDIR.
LockFolder lockFolder()
{
    const QString runtime = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    if (!runtime.isEmpty() && IsPrivateFolder(runtime))
        return {runtime, false};
    return {QStringLiteral("/tmp/") + PrivateFolderName(), true};
}

QString fileNameFor(const QString& instanceName)
{
    QString safe;
    for (const QChar c : instanceName)
        safe += (c.isLetterOrNumber() || c == QLatin1Char('-')) ? c : QLatin1Char('_');
    return safe + QStringLiteral(".lock");
}

// Opens the lock file without following a link and without waiting on
// anything that is not a plain file (a FIFO planted under the name would
// otherwise block the start for ever). -1 when it is not our own plain file.
int openLockFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd =
        ::open(native.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    struct stat st {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        return -1;
    }
    return fd;
}
#endif

} // namespace

QString SingleInstanceLock::lockFilePath(const QString& instanceName)
{
#ifdef Q_OS_UNIX
    return lockFolder().path + QLatin1Char('/') + fileNameFor(instanceName);
#else
    return {}; // a named mutex there
#endif
}

SingleInstanceLock::SingleInstanceLock(const QString& instanceName)
{
#ifdef Q_OS_UNIX
    const LockFolder folder = lockFolder();
    if (folder.ours && EnsurePrivateFolder(folder.path) != PrivateFolderFault::None)
        return; // Without a safe place for the lock we cannot tell; let this copy run.
    m_fd = openLockFile(folder.path + QLatin1Char('/') + fileNameFor(instanceName));
    if (m_fd < 0)
        return;
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        m_anotherRunning = (errno == EWOULDBLOCK);
        ::close(m_fd);
        m_fd = -1;
    }
#elif defined(Q_OS_WIN)
    // A named mutex that the system closes with the process.
    m_mutex = ::CreateMutexW(nullptr, FALSE, reinterpret_cast<LPCWSTR>(instanceName.utf16()));
    m_anotherRunning = ::GetLastError() == ERROR_ALREADY_EXISTS;
#else
    Q_UNUSED(instanceName);
#endif
}

SingleInstanceLock::~SingleInstanceLock()
{
#ifdef Q_OS_UNIX
    if (m_fd >= 0)
        ::close(m_fd);
#elif defined(Q_OS_WIN)
    if (m_mutex)
        ::CloseHandle(m_mutex);
#endif
}

bool SingleInstanceLock::held() const
{
    return m_fd >= 0 || (m_mutex && !m_anotherRunning);
}
