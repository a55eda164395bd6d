#pragma once

#include <qpdf/Pipeline.hh>

#include <string>
#include <vector>

namespace pageengine
{

// The end of libqpdf's output pipeline: buffers what the writer produces and
// hands it to write(2), checking every call, so that a full disk or a write
// limit fails the job instead of leaving a short file behind. stdio is not
// used: it reports a failed buffered write nowhere libqpdf looks.
class CheckedFileWriter : public Pipeline
{
public:
    // fd stays owned by the caller; target names the output in messages.
    CheckedFileWriter(int fd, std::string target);

    // Both throw EngineError naming the target and the system's reason.
    void write(unsigned char const* data, size_t length) override;
    void finish() override;

private:
    void flush();
    void writeAll(const unsigned char* data, std::size_t length);

    int m_fd;
    std::string m_target;
    std::vector<unsigned char> m_buffer;
};

} // namespace pageengine
