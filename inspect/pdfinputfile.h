#pragma once

#include <QString>

#include <podofo.h>

#include <memory>

// A file for PoDoFo to parse, read through a buffer of our own. PoDoFo's own
// file device asks the system for its position at every character it peeks
// at, which made parsing a large file spend most of its time in system calls.
// Only PoDoFo's headers need to see this class.
class PdfInputFile : public PoDoFo::PdfInputDevice
{
public:
    // Throws PdfError ePdfError_FileNotFound when the file cannot be opened.
    // Anything but a regular file reads as empty.
    explicit PdfInputFile(const QString& path);
    ~PdfInputFile() override;
    PdfInputFile(const PdfInputFile&) = delete;
    PdfInputFile& operator=(const PdfInputFile&) = delete;

    void Close() override;
    std::streamoff Tell() const override;
    int GetChar() const override;
    int Look() const override;
    void Seek(std::streamoff offset, std::ios_base::seekdir from = std::ios_base::beg) override;
    std::streamoff Read(char* buffer, std::streamsize length) override;
    bool Eof() const override;
    bool Bad() const override;
    void Clear(std::ios_base::iostate state = std::ios_base::goodbit) const override;

private:
    // Makes the window hold the byte at the read position; false at the end.
    bool holdPosition() const;
    std::streamsize readAt(std::streamoff offset, char* buffer, std::streamsize length) const;

    static constexpr std::streamsize WindowSize = 64 * 1024;

    int m_fd = -1;
    std::streamoff m_size = 0;
    mutable std::streamoff m_position = 0;
    mutable std::streamoff m_windowStart = 0;
    mutable std::streamsize m_windowLength = 0;
    mutable bool m_eof = false;
    mutable bool m_bad = false;
    std::unique_ptr<char[]> m_window;
};
