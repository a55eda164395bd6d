#include "atomicoutput.h"

#include "engineerror.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

std::string systemReason(const std::string& what, int error)
{
    return what + ": " + std::strerror(error);
}

} // namespace

AtomicOutputFile::AtomicOutputFile(std::string target) : m_target(std::move(target))
{
    std::string pattern = folderOf(m_target) + "/.pgePS-XXXXXX";
    m_fd = ::mkstemp(pattern.data());
    if (m_fd < 0)
        throw EngineError(systemReason("cannot write into the folder of " + m_target, errno));
    m_temporary = pattern;
    // mkstemp makes an owner-only file; an output gets the usual permissions.
    if (::fchmod(m_fd, 0666 & ~currentUmask()) != 0) {
        const int error = errno;
        discard();
        throw EngineError(systemReason("cannot prepare " + m_target, error));
    }
}

AtomicOutputFile::~AtomicOutputFile()
{
    discard();
}

void AtomicOutputFile::commit()
{
    if (m_fd < 0)
        throw EngineError("the output " + m_target + " was already written");
    if (::fsync(m_fd) != 0) {
        const int error = errno;
        discard();
        throw EngineError(systemReason("cannot write " + m_target, error));
    }
    const int closed = ::close(m_fd);
    m_fd = -1;
    if (closed != 0 || std::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        const int error = errno;
        discard();
        throw EngineError(systemReason("cannot write " + m_target, error));
    }
    m_temporary.clear();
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
