/*
 * Gives tests a file system small enough to fill up: a tmpfs is mounted over a folder, and a
 * filler file then takes its room until a chosen amount is left.
 */
#include "smalldisk.h"

#include "testfiles.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

SmallTmpfs::SmallTmpfs(const QString& folder, const char* options)
    : m_folder(QFile::encodeName(folder))
{
    if (::geteuid() != 0)
        m_error = QStringLiteral("not running as root");
    else if (::mount("tmpfs", m_folder.constData(), "tmpfs", 0, options) != 0)
        m_error = QString::fromLocal8Bit(std::strerror(errno));
    else
        m_mounted = true;
}

SmallTmpfs::~SmallTmpfs()
{
    // Undoes only a mount made here; MNT_DETACH works even while files on it are still open.
    if (m_mounted)
        ::umount2(m_folder.constData(), MNT_DETACH);
}

namespace
{

qint64 availableBytes(const QString& folder)
{
    struct statvfs room {
    };
    if (::statvfs(QFile::encodeName(folder).constData(), &room) != 0)
        return -1;
    return qint64(room.f_bavail) * qint64(room.f_frsize);
}

} // namespace

bool LeaveFreeSpace(const QString& folder, qint64 kb)
{
    const qint64 available = availableBytes(folder);
    if (available < kb * 1024)
        return false;
    // With 200 KB free and kb at 50, the filler takes 153600 bytes. The room is measured again
    // because files take whole blocks, so the result can miss kb.
    return WriteFileBytes(folder + QStringLiteral("/filler"),
                          QByteArray(available - kb * 1024, 'f')) &&
           availableBytes(folder) == kb * 1024;
}
