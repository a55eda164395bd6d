#pragma once

#include <qpdf/InputSource.hh>

#include <string>
#include <vector>

namespace pageengine
{

// A reader of one open file for libqpdf that keeps its position itself and
// reads with pread(2) through a window of the file held in memory. libqpdf
// moves about a file in small steps (an object here, its stream there); a
// reader on stdio asks the system to seek at every step, which cost as
// much as the rest of a job on files of many small objects. Here a step
// within the window costs no system call at all.
//
// The file is taken to keep its length while it is read, as the page
// sources check before they are used again.
class PositionedFileInput : public InputSource
{
public:
    // fd is owned from now on; name names the file in libqpdf's messages.
    // Throws std::runtime_error when the file's length cannot be read.
    PositionedFileInput(int fd, std::string name);
    ~PositionedFileInput() override;
    PositionedFileInput(const PositionedFileInput&) = delete;
    PositionedFileInput& operator=(const PositionedFileInput&) = delete;

    qpdf_offset_t findAndSkipNextEOL() override;
    std::string const& getName() const override { return m_name; }
    qpdf_offset_t tell() override { return m_offset; }
    void seek(qpdf_offset_t offset, int whence) override;
    void rewind() override { m_offset = 0; }
    size_t read(char* buffer, size_t length) override;
    void unreadCh(char) override;

private:
    // Fills the window from at or a little before offset; false when
    // offset is not in it then (the end of the file).
    bool fill(qpdf_offset_t offset);
    bool inWindow(qpdf_offset_t offset) const
    {
        return offset >= m_windowStart &&
               offset < m_windowStart + static_cast<qpdf_offset_t>(m_windowLength);
    }
    // Reads into buffer at offset, as much as there is; throws on errors.
    size_t readAt(char* buffer, size_t length, qpdf_offset_t offset) const;

    int m_fd;
    std::string m_name;
    qpdf_offset_t m_size = 0;
    qpdf_offset_t m_offset = 0;
    std::vector<char> m_window;
    qpdf_offset_t m_windowStart = 0;
    size_t m_windowLength = 0;
};

} // namespace pageengine
