#include "checkedfilewriter.h"

#include "engineerror.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace pageengine
{
namespace
{

constexpr std::size_t BufferSize = 64 * 1024;

} // namespace

CheckedFileWriter::CheckedFileWriter(int fd, std::string target)
    : Pipeline("checked file writer", nullptr), m_fd(fd), m_target(std::move(target))
{
    m_buffer.reserve(BufferSize);
}

void CheckedFileWriter::write(unsigned char const* data, size_t length)
{
    if (m_buffer.size() + length > BufferSize)
        flush();
    if (length >= BufferSize) {
        m_buffer.assign(data, data + length);
        flush();
        return;
    }
    m_buffer.insert(m_buffer.end(), data, data + length);
}

void CheckedFileWriter::finish()
{
    flush();
}

void CheckedFileWriter::flush()
{
    const unsigned char* next = m_buffer.data();
    std::size_t left = m_buffer.size();
    while (left > 0) {
        const ssize_t written = ::write(m_fd, next, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write that takes nothing without an error would never end.
            const int error = written < 0 ? errno : EIO;
            m_buffer.clear();
            throw EngineError("cannot write " + m_target + ": " + std::strerror(error));
        }
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    m_buffer.clear();
}

} // namespace pageengine
