/*
 * Defines a syncfs that takes the place of the C library's, notes the path behind each descriptor
 * it is given and then passes the call on.
 */
#include "syncrecorder.h"

#include <QFile>

#include <climits>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

QStringList& SyncedFileSystems()
{
    static QStringList synced;
    return synced;
}

extern "C" int syncfs(int fd)
{
    using Syncfs = int (*)(int);
    // RTLD_NEXT finds the definition after this one; a plain call to syncfs would come back here
    // without end.
    static const auto next = reinterpret_cast<Syncfs>(::dlsym(RTLD_NEXT, "syncfs"));
    char path[PATH_MAX] = {};
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = ::readlink(link.c_str(), path, sizeof path - 1);
    SyncedFileSystems() << (length > 0 ? QFile::decodeName(QByteArray(path, length))
                                       : QStringLiteral("?"));
    return next ? next(fd) : -1;
}
