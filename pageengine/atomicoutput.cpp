#include "atomicoutput.h"

#include "engineerror.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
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
// change it for every thread of the program that loaded us.
mode_t currentUmask()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) == 0)
            return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
    }
    return 022;
}

// A replaced file keeps its permissions; a new one gets the usual ones.
mode_t finalModeFor(const std::string& target)
{
    struct stat existing {
    };
    if (::stat(target.c_str(), &existing) == 0)
        return existing.st_mode & 0777;
    return 0666 & ~currentUmask();
}

} // namespace

AtomicOutputFile::AtomicOutputFile(std::string target, Durability durability)
    : m_target(std::move(target)), m_durability(durability)
{
    std::string pattern = folderOf(m_target) + "/.pgePS-XXXXXX";
    // mkstemp makes the file owner-only; it stays so until commit().
    m_fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (m_fd < 0)
        throw EngineError("cannot write into the folder of " + m_target + ": " +
                          std::strerror(errno));
    m_temporary = pattern;
    m_writer.emplace(m_fd);
}

AtomicOutputFile::~AtomicOutputFile()
{
    discard();
}

void AtomicOutputFile::commit()
{
    if (m_fd < 0)
        throw EngineError("the output " + m_target + " was already written");
    m_writer->finish();
    if (const int failure = m_writer->failure())
        fail(failure);
    // The rename must never leave a replaced file lost to a crash that the
    // new content did not survive. A new file replaces nothing: whoever
    // writes a run of them syncs their file system once, at the end.
    struct stat existing {
    };
    const bool replaces = ::lstat(m_target.c_str(), &existing) == 0;
    if (m_durability == Durability::Synced && replaces && ::fsync(m_fd) != 0)
        fail(errno);
    if (::fchmod(m_fd, finalModeFor(m_target)) != 0)
        fail(errno);
    const int closed = ::close(m_fd);
    m_fd = -1;
    if (closed != 0 || std::rename(m_temporary.c_str(), m_target.c_str()) != 0)
        fail(errno);
    m_temporary.clear();
}

void AtomicOutputFile::fail(int error)
{
    discard();
    throw EngineError("cannot write " + m_target + ": " + std::strerror(error));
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
