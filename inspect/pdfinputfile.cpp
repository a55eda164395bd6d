/*
 * Serves a file to PoDoFo's parser through a 64 KiB window, so that reading character by character
 * seldom costs a system call. GetChar, Look and small reads go through holdPosition, which refills
 * the window with readAt when the read position lies outside it; large reads bypass it. The
 * position is kept here and handed to pread, so the descriptor's own offset plays no part.
 */
#include "pdfinputfile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace PoDoFo;

PdfInputFile::PdfInputFile(const QString& path) : m_window(new char[WindowSize])
{
    // Not blocking: a named pipe must not hold the program up.
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (m_fd < 0)
        throw PdfError(ePdfError_FileNotFound, __FILE__, __LINE__);
    struct stat status {
    };
    // When fstat fails or finds no regular file, m_size stays 0 and holdPosition reports the end
    // before any read is tried.
    if (::fstat(m_fd, &status) == 0 && S_ISREG(status.st_mode))
        m_size = status.st_size;
}

PdfInputFile::~PdfInputFile()
{
    Close();
}

void PdfInputFile::Close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    // Marks the descriptor as closed, so that the destructor does not close the same number again
    // after an explicit Close.
    m_fd = -1;
}

std::streamoff PdfInputFile::Tell() const
{
    return m_position;
}

int PdfInputFile::GetChar() const
{
    const int c = Look();
    if (c != EOF)
        ++m_position;
    return c;
}

int PdfInputFile::Look() const
{
    if (!holdPosition()) {
        m_eof = true;
        return EOF;
    }
    // The cast keeps byte 0xFF at 255; as a negative char it could be taken for EOF.
    return static_cast<unsigned char>(m_window[m_position - m_windowStart]);
}

void PdfInputFile::Seek(std::streamoff offset, std::ios_base::seekdir from)
{
    std::streamoff base = 0;
    if (from == std::ios_base::cur)
        base = m_position;
    else if (from == std::ios_base::end)
        base = m_size;
    if (base + offset < 0)
        throw PdfError(ePdfError_ValueOutOfRange, __FILE__, __LINE__);
    // A position past the end is accepted; the next read then finds the end. The window stays, so
    // a seek within it costs no read.
    m_position = base + offset;
    m_eof = false;
}

std::streamoff PdfInputFile::Read(char* buffer, std::streamsize length)
{
    std::streamsize done = 0;
    // Large reads (stream data) go straight to the caller's buffer.
    if (length >= WindowSize && m_position < m_size) {
        done = readAt(m_position, buffer, std::min<std::streamoff>(length, m_size - m_position));
        m_position += done;
    }
    while (done < length && holdPosition()) {
        // With a window of 65536 bytes starting at 65536 and the position at 131000, 72 bytes are
        // left; a read of 100 takes those, then refills at 131072 for the other 28.
        const std::streamsize available = m_windowStart + m_windowLength - m_position;
        const std::streamsize taken = std::min(length - done, available);
        std::memcpy(buffer + done, m_window.get() + (m_position - m_windowStart), taken);
        done += taken;
        m_position += taken;
    }
    if (done < length)
        m_eof = true;
    return done;
}

bool PdfInputFile::Eof() const
{
    return m_eof;
}

bool PdfInputFile::Bad() const
{
    return m_bad;
}

void PdfInputFile::Clear(std::ios_base::iostate state) const
{
    m_eof = (state & std::ios_base::eofbit) != 0;
    m_bad = (state & std::ios_base::badbit) != 0;
}

bool PdfInputFile::holdPosition() const
{
    if (m_position >= m_size)
        return false;
    if (m_position >= m_windowStart && m_position < m_windowStart + m_windowLength)
        return true;
    m_windowStart = m_position;
    m_windowLength = readAt(m_windowStart, m_window.get(), WindowSize);
    return m_windowLength > 0;
}

std::streamsize PdfInputFile::readAt(std::streamoff offset, char* buffer,
                                     std::streamsize length) const
{
    std::streamsize done = 0;
    while (done < length) {
        const ssize_t got = ::pread(m_fd, buffer + done, static_cast<size_t>(length - done),
                                    static_cast<off_t>(offset + done));
        // An interrupted call is repeated. An error sets m_bad but keeps the bytes already read,
        // and 0 means the file ended early.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            m_bad = true;
        if (got <= 0)
            break;
        done += got;
    }
    return done;
}
