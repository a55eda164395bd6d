#pragma once

#include <qpdf/Pipeline.hh>

#include <vector>

namespace pageengine
{

// The end of libqpdf's output pipeline: buffers what the writer produces and
// hands it to write(2), checking every call, so that a full disk or a write
// limit fails the job instead of leaving a short file behind. stdio is not
// used: it reports a failed buffered write nowhere libqpdf looks.
//
// It never throws. libqpdf finishes its pipelines from destructors, also
// while it unwinds from an exception, and an exception thrown from there
// ends the process that loaded the engine. So the first failure is
// remembered, everything after it is dropped, and whoever commits the output
// asks for the failure once the writer is done.
class CheckedFileWriter : public Pipeline
{
public:
    // fd stays owned by the caller.
    explicit CheckedFileWriter(int fd);

    void write(unsigned char const* data, size_t length) override;
    void finish() override;

    // The error number of the first write that failed, 0 while none did.
    int failure() const { return m_failure; }

private:
    void flush();
    void writeAll(const unsigned char* data, std::size_t length);

    int m_fd;
    std::vector<unsigned char> m_buffer;
    int m_failure = 0;
};

} // namespace pageengine
