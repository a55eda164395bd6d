#include "atomicoutput.h"

#include "engineerror.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pageengine
{
namespace
{

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// The process's file-creation mask, read without changing it: umask() would
// change it for every thread of the program that loaded us. Read with plain
// system calls: a stream of the C++ library costs more to set up than the
// rest of a one-page output's commit.
mode_t currentUmask()
{
    const int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 022;
    std::string status;
    char chunk[1024];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        status.append(chunk, std::size_t(n));
        // The line stands near the top; the rest need not be read.
        if (const std::size_t at = status.find("\nUmask:"); at != std::string::npos &&
                                                             status.find('\n', at + 1) != std::string::npos)
            break;
    }
    ::close(fd);
    const std::size_t at = status.find("\nUmask:");
    if (at == std::string::npos)
        return 022;
    return static_cast<mode_t>(std::strtoul(status.c_str() + at + 7, nullptr, 8));
}

// An unnamed file is given its name through its /proc entry; without /proc
// it could never get one.
bool canNameUnnamedFiles()
{
    static const bool can = ::access("/proc/self/fd", X_OK) == 0;
    return can;
}

std::string procPathOf(int fd)
{
    return "/proc/self/fd/" + std::to_string(fd);
}

// A hidden name beside the target that nothing uses yet, as far as one can tell.
std::string freshTemporaryName(const std::string& folder)
{
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    unsigned char random[12] = {};
    std::size_t got = 0;
    while (got < sizeof random) {
        const ssize_t n = ::getrandom(random + got, sizeof random - got, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += std::size_t(n);
    }
    std::string name = folder + "/.pgePS-";
    for (const unsigned char byte : random)
        name += digits[byte % 36];
    return name;
}

bool isFile(const struct stat& status, const FileKey& key)
{
    return status.st_dev == key.device && status.st_ino == key.inode;
}

// What the system answers when it cannot do a rename that exchanges or
// keeps the target: the file system or the kernel lacks it.
bool unsupported(int error)
{
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

} // namespace

AtomicOutputFile::AtomicOutputFile(std::string target, Durability durability,
                                   std::optional<FileKey> replaces)
    : m_target(std::move(target)), m_folder(folderOf(m_target)), m_durability(durability),
      m_replaces(replaces)
{
    openUnnamed();
    if (m_fd < 0)
        openNamed();
    m_writer.emplace(m_fd);
}

AtomicOutputFile::~AtomicOutputFile()
{
    discard();
}

void AtomicOutputFile::openUnnamed()
{
    if (!canNameUnnamedFiles())
        return;
    // Some file systems refuse unnamed files; a named one serves there.
    // A file without a name cannot be opened by anyone else, so it is made
    // with the mode of a new file: the system applies the umask, which
    // otherwise only a read of /proc tells without changing it, and which
    // costs more than the rest of a small output's commit. A scratch file
    // stays owner-only.
    if (m_durability == Durability::Scratch) {
        m_fd = ::open(m_folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        return;
    }
    m_fd = ::open(m_folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    struct stat made {
    };
    if (m_fd >= 0 && ::fstat(m_fd, &made) == 0)
        m_newFileMode = made.st_mode & 0777;
}

void AtomicOutputFile::openNamed()
{
    std::string pattern = m_folder + "/.pgePS-XXXXXX";
    // mkstemp makes the file owner-only; it stays so until commit().
    m_fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (m_fd < 0)
        throw EngineError("cannot write into the folder of " + m_target + ": " +
                          std::strerror(errno));
    m_temporary = pattern;
}

mode_t AtomicOutputFile::finalMode() const
{
    if (m_durability == Durability::Scratch)
        return 0600;
    struct stat existing {
    };
    if (m_replaces && ::lstat(m_target.c_str(), &existing) == 0 && isFile(existing, *m_replaces))
        return existing.st_mode & 0777;
    if (m_newFileMode)
        return *m_newFileMode;
    return 0666 & ~currentUmask();
}

void AtomicOutputFile::commit()
{
    if (m_fd < 0)
        throw EngineError("the output " + m_target + " was already written");
    m_writer->finish();
    if (const int failure = m_writer->failure())
        fail(failure);
    struct stat standing {
    };
    const bool occupied = ::lstat(m_target.c_str(), &standing) == 0;
    if (occupied && !m_replaces)
        failStanding("it appeared while the output was being made");
    if (occupied && !isFile(standing, *m_replaces))
        failStanding("another file took the place of the one to be replaced while the output "
                     "was being made");
    // The new content must reach the disk before it takes the place of a
    // file, or a crash could lose both. A new file replaces nothing: whoever
    // writes a run of them syncs their file system once, at the end.
    if (m_durability == Durability::Synced && occupied && ::fsync(m_fd) != 0)
        fail(errno);
    if (::fchmod(m_fd, finalMode()) != 0)
        fail(errno);
    if (occupied)
        replaceAgreedFile();
    else
        linkAsNew();
    const int closed = ::close(m_fd);
    m_fd = -1;
    if (closed != 0)
        throw EngineError("cannot write " + m_target + ": " + std::strerror(errno));
}

void AtomicOutputFile::linkAsNew()
{
    if (m_temporary.empty()) {
        // The name is given only where nothing stands.
        if (::linkat(AT_FDCWD, procPathOf(m_fd).c_str(), AT_FDCWD, m_target.c_str(),
                     AT_SYMLINK_FOLLOW) == 0)
            return;
        if (errno == EEXIST)
            failStanding("it appeared while the output was being made");
        fail(errno);
    }
    if (::renameat2(AT_FDCWD, m_temporary.c_str(), AT_FDCWD, m_target.c_str(),
                    RENAME_NOREPLACE) == 0) {
        m_temporary.clear();
        return;
    }
    if (errno == EEXIST)
        failStanding("it appeared while the output was being made");
    if (!unsupported(errno))
        fail(errno);
    // A second name never replaces anything either; the first then goes.
    if (::link(m_temporary.c_str(), m_target.c_str()) != 0) {
        if (errno == EEXIST)
            failStanding("it appeared while the output was being made");
        fail(errno);
    }
    ::unlink(m_temporary.c_str());
    m_temporary.clear();
}

void AtomicOutputFile::nameTemporary()
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = freshTemporaryName(m_folder);
        if (::linkat(AT_FDCWD, procPathOf(m_fd).c_str(), AT_FDCWD, name.c_str(),
                     AT_SYMLINK_FOLLOW) == 0) {
            m_temporary = name;
            return;
        }
        if (errno != EEXIST)
            fail(errno);
    }
    fail(EEXIST);
}

void AtomicOutputFile::replaceAgreedFile()
{
    // A rename replaces whatever stands at the target at that moment. So
    // the new file and the target are exchanged in one step, and the file
    // that comes out is the one agreed to, or it goes back.
    if (m_temporary.empty())
        nameTemporary();
    if (::renameat2(AT_FDCWD, m_temporary.c_str(), AT_FDCWD, m_target.c_str(),
                    RENAME_EXCHANGE) == 0) {
        struct stat out {
        };
        if (::lstat(m_temporary.c_str(), &out) == 0 && isFile(out, *m_replaces)) {
            ::unlink(m_temporary.c_str());
            m_temporary.clear();
            return;
        }
        if (::renameat2(AT_FDCWD, m_temporary.c_str(), AT_FDCWD, m_target.c_str(),
                        RENAME_EXCHANGE) != 0) {
            // The file that came out keeps the temporary name; ours is lost.
            const std::string kept = m_temporary;
            m_temporary.clear();
            throw EngineError(m_target + " was not replaced: another file took the place of "
                                         "the one to be replaced, and it was kept as " +
                              kept);
        }
        failStanding("another file took the place of the one to be replaced while the output "
                     "was being made");
    }
    if (errno == ENOENT) { // the file agreed to went away meanwhile: nothing is replaced
        linkAsNew();
        return;
    }
    if (!unsupported(errno))
        fail(errno);
    // Without an exchange: looked at once more, just before the rename.
    struct stat standing {
    };
    if (::lstat(m_target.c_str(), &standing) == 0 && !isFile(standing, *m_replaces))
        failStanding("another file took the place of the one to be replaced while the output "
                     "was being made");
    if (std::rename(m_temporary.c_str(), m_target.c_str()) != 0)
        fail(errno);
    m_temporary.clear();
}

void AtomicOutputFile::fail(int error)
{
    discard();
    throw EngineError("cannot write " + m_target + ": " + std::strerror(error));
}

void AtomicOutputFile::failStanding(const std::string& why)
{
    discard();
    throw EngineError(m_target + " was not replaced: " + why + "; it was kept as it is");
}

void AtomicOutputFile::discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
}

} // namespace pageengine
