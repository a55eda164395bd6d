/*
 * Opens a path, checks with fstat on the open descriptor that it is a regular file, and takes its
 * identity from that same call. RegularFile holds the descriptor until it is destroyed, and both
 * ways of reading start from it: readAll() reads it directly, while inputSource() gives a
 * duplicate to a PositionedFileInput.
 */
#include "regularfile.h"

#include "engineerror.h"

#include "positionedinput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pageengine
{
namespace
{

bool sameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

} // namespace

bool FileIdentity::operator==(const FileIdentity& other) const
{
    return device == other.device && inode == other.inode && size == other.size &&
           sameTime(modified, other.modified) && sameTime(changed, other.changed);
}

RegularFile::RegularFile(std::string path, const std::string& what)
    : m_path(std::move(path)), m_what(what)
{
    // Without O_NONBLOCK, opening a FIFO would wait for a writer.
    m_fd = ::open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0)
        throw EngineError("cannot read " + m_what + " " + m_path + ": " + std::strerror(errno));
    struct stat status {
    };
    if (::fstat(m_fd, &status) != 0) {
        const int error = errno;
        ::close(m_fd);
        throw EngineError("cannot read " + m_what + " " + m_path + ": " + std::strerror(error));
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(m_fd);
        throw EngineError(
            m_what + " " + m_path +
            (S_ISDIR(status.st_mode) ? " is a folder, not a file" : " is not a regular file"));
    }
    ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) & ~O_NONBLOCK);
    // Describes the file that was opened, even if the path is given to another file later.
    m_identity = {status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

RegularFile::~RegularFile()
{
    ::close(m_fd);
}

std::shared_ptr<InputSource> RegularFile::inputSource() const
{
    // The duplicate has its own lifetime, so the reader may outlive this object. Both descriptors
    // share one file position, which does no harm because the reading goes through pread with
    // explicit offsets.
    const int copy = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        throw EngineError("cannot read " + m_what + " " + m_path + ": " + std::strerror(errno));
    try {
        return std::make_shared<PositionedFileInput>(copy, m_path);
    } catch (const std::runtime_error&) {
        throw EngineError("cannot read " + m_what + " " + m_path);
    }
}

std::string RegularFile::readAll() const
{
    std::string content;
    char buffer[4096];
    // The offset is kept here and not in the descriptor, so each call starts at the beginning and
    // leaves readers made by inputSource() undisturbed.
    for (off_t offset = 0;;) {
        const ssize_t got = ::pread(m_fd, buffer, sizeof buffer, offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw EngineError("cannot read " + m_what + " " + m_path + ": " + std::strerror(errno));
        if (got == 0)
            return content;
        content.append(buffer, static_cast<std::size_t>(got));
        offset += got;
    }
}

} // namespace pageengine
