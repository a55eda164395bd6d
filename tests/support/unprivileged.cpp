/*
 * Runs work in a forked child, without root's privileges, and brings the bytes it returns back
 * through a pipe. The child's exit code tells how far it got: 0 when the pipe carries the result,
 * 2 when root could not be given up, 3 when the work threw; in the last two cases the pipe carries
 * the reason. The parent reads to the end, collects the child and builds the outcome from both.
 */
#include "unprivileged.h"

#include "common/descriptorwrite.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

QByteArray readAll(int fd)
{
    QByteArray bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        // End of file and a read error both end here, with the bytes received so far.
        if (got <= 0)
            return bytes;
        bytes.append(buffer, got);
    }
}

// As root: every privilege given up for good. Empty when done, else why not.
QByteArray dropRoot()
{
    if (::geteuid() != 0)
        return {};
    // The user id must go last: once it is no longer root's, the process may not change its
    // groups.
    if (::setgroups(0, nullptr) != 0)
        return QByteArray("setgroups: ") + std::strerror(errno);
    if (::setresgid(UnprivilegedId, UnprivilegedId, UnprivilegedId) != 0)
        return QByteArray("setresgid: ") + std::strerror(errno);
    if (::setresuid(UnprivilegedId, UnprivilegedId, UnprivilegedId) != 0)
        return QByteArray("setresuid: ") + std::strerror(errno);
    // Also tries to become root again, which must fail.
    if (::getuid() == 0 || ::geteuid() == 0 || ::setuid(0) == 0)
        return "root could be taken back";
    return {};
}

} // namespace

UnprivilegedOutcome RunUnprivileged(const std::function<QByteArray()>& work)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return {false,
                {},
                QStringLiteral("no pipe: %1").arg(QString::fromLocal8Bit(std::strerror(errno)))};
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return {false,
                {},
                QStringLiteral("no child: %1").arg(QString::fromLocal8Bit(std::strerror(errno)))};
    }
    if (child == 0) {
        ::close(pipeEnds[0]);
        const QByteArray refused = dropRoot();
        if (!refused.isEmpty()) {
            WriteAll(pipeEnds[1], refused);
            ::_exit(2);
        }
        QByteArray said;
        // An exception must not get past this point, or the child would go on running the copied
        // test program.
        try {
            said = work();
        } catch (...) {
            WriteAll(pipeEnds[1], "the work threw");
            ::_exit(3);
        }
        WriteAll(pipeEnds[1], said);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    // End of file comes only because the parent closed its own write end first. Reading must
    // precede waitpid: a child with more to say than the pipe holds would block while the parent
    // waited for it.
    const QByteArray said = readAll(pipeEnds[0]);
    ::close(pipeEnds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return {true, said, {}};
    if (WIFSIGNALED(status))
        return {false, {}, QStringLiteral("the child ended by signal %1").arg(WTERMSIG(status))};
    return {
        false,
        {},
        QStringLiteral("the child could not run the work: %1").arg(QString::fromLocal8Bit(said))};
}

// QTemporaryDir makes its folder for the owner alone, which would shut out a child that has become
// another user.
ReachableFolder::ReachableFolder()
    : m_dir(QStringLiteral("/tmp/%1-XXXXXX").arg(QCoreApplication::applicationName()))
{
    // Read, write and enter for the owner; read and enter for the others.
    m_open = m_dir.isValid() &&
             QFile::setPermissions(m_dir.path(), QFileDevice::Permissions(0x7555));
}
