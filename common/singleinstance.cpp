#include "singleinstance.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <windows.h>
#endif

QString SingleInstanceLock::lockFilePath(const QString& instanceName)
{
    QString safe;
    for (const QChar c : instanceName)
        safe += (c.isLetterOrNumber() || c == QLatin1Char('-')) ? c : QLatin1Char('_');
    return QDir::tempPath() + QLatin1Char('/') + safe + QStringLiteral(".lock");
}

SingleInstanceLock::SingleInstanceLock(const QString& instanceName)
{
#ifdef Q_OS_UNIX
    const QByteArray path = QFile::encodeName(lockFilePath(instanceName));
    // Readable by all so that any user's copy can lock the same file.
    m_fd = ::open(path.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (m_fd < 0 && errno == EACCES)
        m_fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (m_fd < 0)
        return; // Without a lock file we cannot tell; let this copy run.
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
