#include "checkedfilewriter.h"

#include <cerrno>
#include <unistd.h>

namespace pageengine
{
namespace
{

constexpr std::size_t BufferSize = 64 * 1024;

} // namespace

CheckedFileWriter::CheckedFileWriter(int fd) : Pipeline("checked file writer", nullptr), m_fd(fd)
{
    m_buffer.reserve(BufferSize);
}

void CheckedFileWriter::write(unsigned char const* data, size_t length)
{
    if (m_failure != 0)
        return;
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
    if (!m_buffer.empty())
        writeAll(m_buffer.data(), m_buffer.size());
    // Emptied whatever happened; the buffer keeps its room for the next bytes.
    m_buffer.clear();
}

void CheckedFileWriter::writeAll(const unsigned char* data, std::size_t length)
{
    while (length > 0 && m_failure == 0) {
        const ssize_t written = ::write(m_fd, data, length);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write that takes nothing without an error would never end.
            m_failure = written < 0 ? errno : EIO;
            return;
        }
        data += written;
        length -= static_cast<std::size_t>(written);
    }
}

} // namespace pageengine
