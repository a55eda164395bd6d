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
    if (length >= BufferSize)
        writeAll(data, length);
    else
        m_buffer.insert(m_buffer.end(), data, data + length);
}

void CheckedFileWriter::finish()
{
    flush();
}

void CheckedFileWriter::flush()
{
    if (m_buffer.empty())
        return;
    // Emptied whatever happens: after a failure nothing is written again. The
    // buffer keeps its room for the next bytes.
    try {
        writeAll(m_buffer.data(), m_buffer.size());
    } catch (...) {
        m_buffer.clear();
        throw;
    }
    m_buffer.clear();
}

void CheckedFileWriter::writeAll(const unsigned char* data, std::size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(m_fd, data, length);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write that takes nothing without an error would never end.
            const int error = written < 0 ? errno : EIO;
            throw EngineError("cannot write " + m_target + ": " + std::strerror(error));
        }
        data += written;
        length -= static_cast<std::size_t>(written);
    }
}

} // namespace pageengine
