/*
 * Gives libqpdf random access to an open descriptor without using the descriptor's own position.
 * The constructor takes the file's length once, and reads, seeks and line searches then work from
 * that length and from m_offset. read() and findAndSkipNextEOL() look for the current byte in the
 * window and call fill() when it lies outside; fill() loads it through readAt(), which calls
 * pread. Seeking changes m_offset alone, so a window is loaded only when a later read needs it.
 */
#include "positionedinput.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace pageengine
{
namespace
{

constexpr size_t WindowSize = 64 * 1024;
// Windows start at multiples of this, well inside the window: libqpdf
// reads a file's objects from the last one back to the first, and each
// read just before the window would otherwise read a whole window anew.
constexpr qpdf_offset_t WindowAlignment = 16 * 1024;

bool isEndOfLine(char c)
{
    return c == '\r' || c == '\n';
}

} // namespace

PositionedFileInput::PositionedFileInput(int fd, std::string name)
    : m_fd(fd), m_name(std::move(name)), m_window(WindowSize)
{
    struct stat status {
    };
    if (::fstat(m_fd, &status) != 0) {
        // The destructor does not run when the constructor throws, so the owned descriptor is
        // closed here; errno is saved first because close may change it.
        const int error = errno;
        ::close(m_fd);
        throw std::runtime_error(m_name + ": " + std::strerror(error));
    }
    m_size = status.st_size;
}

PositionedFileInput::~PositionedFileInput()
{
    ::close(m_fd);
}

size_t PositionedFileInput::readAt(char* buffer, size_t length, qpdf_offset_t offset) const
{
    size_t done = 0;
    // One pread may return less than asked for, so the loop goes on until length bytes are in or a
    // read of 0 marks the end of the file.
    while (done < length) {
        const ssize_t got = ::pread(m_fd, buffer + done, length - done,
                                    static_cast<off_t>(offset) + static_cast<off_t>(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw std::runtime_error(m_name + ": " + std::strerror(errno));
        if (got == 0)
            break;
        done += static_cast<size_t>(got);
    }
    return done;
}

bool PositionedFileInput::fill(qpdf_offset_t offset)
{
    // Offset 70000 gives 65536, and a full window then covers 65536 to 131071. The alignment must
    // stay below the window size, or offset could fall behind the window's end.
    m_windowStart = offset - offset % WindowAlignment;
    m_windowLength =
        offset < m_size ? readAt(m_window.data(), m_window.size(), m_windowStart) : 0;
    return inWindow(offset);
}

size_t PositionedFileInput::read(char* buffer, size_t length)
{
    if (m_offset < 0)
        throw std::logic_error(m_name + ": read before the beginning of the file");
    if (m_offset >= m_size) {
        last_offset = m_size;
        return 0;
    }
    last_offset = m_offset;
    size_t done = 0;
    while (done < length && m_offset < m_size) {
        if (!inWindow(m_offset)) {
            // What does not fit the window goes straight to the caller.
            if (length - done >= m_window.size()) {
                // readAt() has already gone on to the end of the file if need be, so the loop can
                // stop here; the window keeps what it held.
                const size_t got = readAt(buffer + done, length - done, m_offset);
                done += got;
                m_offset += static_cast<qpdf_offset_t>(got);
                break;
            }
            if (!fill(m_offset))
                break;
        }
        const size_t at = static_cast<size_t>(m_offset - m_windowStart);
        const size_t take = std::min(length - done, m_windowLength - at);
        std::memcpy(buffer + done, m_window.data() + at, take);
        done += take;
        m_offset += static_cast<qpdf_offset_t>(take);
    }
    return done;
}

qpdf_offset_t PositionedFileInput::findAndSkipNextEOL()
{
    if (m_offset < 0)
        throw std::logic_error(m_name + ": read before the beginning of the file");
    if (m_offset >= m_size) {
        last_offset = m_size;
        m_offset = m_size;
        return m_size;
    }
    // The offset of the first end-of-line byte; the position then goes past
    // every end-of-line byte that follows it. Without one, both are the
    // file's length.
    qpdf_offset_t found = -1;
    // With the bytes a, b, CR, LF, c read from offset 0, the result is 2 and the position ends at
    // 4, on the c.
    while (m_offset < m_size) {
        if (!inWindow(m_offset) && !fill(m_offset))
            break;
        const char c = m_window[static_cast<size_t>(m_offset - m_windowStart)];
        if (found < 0) {
            if (isEndOfLine(c))
                found = m_offset;
        } else if (!isEndOfLine(c)) {
            return found;
        }
        ++m_offset;
    }
    m_offset = m_size;
    return found < 0 ? m_size : found;
}

void PositionedFileInput::seek(qpdf_offset_t offset, int whence)
{
    qpdf_offset_t from = 0;
    switch (whence) {
    case SEEK_SET:
        break;
    case SEEK_CUR:
        from = m_offset;
        break;
    case SEEK_END:
        from = m_size;
        break;
    default:
        throw std::logic_error(m_name + ": unknown seek");
    }
    // The first test comes before the sum because signed overflow is undefined. A position past
    // the end is accepted, and read() then returns 0.
    if ((offset > 0 && from > std::numeric_limits<qpdf_offset_t>::max() - offset) ||
        from + offset < 0)
        throw std::runtime_error(m_name + ": seek outside the file");
    m_offset = from + offset;
}

// The character can be ignored because the file still holds it: one step back makes the next read
// return it again.
void PositionedFileInput::unreadCh(char)
{
    if (m_offset > 0)
        --m_offset;
}

} // namespace pageengine
