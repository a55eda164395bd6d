#pragma once

#include "jobrequest.h"

#include <optional>
#include <string>
#include <vector>

class QPDF;

namespace pageengine
{

// Carries out one JobRequest on libqpdf. Page selection goes through
// QPDFJob, the machinery behind the qpdf tool, so that annotations and form
// fields travel with their pages; document information and protection are
// applied in a second pass when asked for. Every file is written through an
// AtomicOutputFile, so a failed job leaves nothing at the output path.
class JobRunner
{
public:
    explicit JobRunner(const JobRequest& request) : m_request(request) {}

    // Throws on any failure.
    void run();

private:
    // One "--pages" entry of QPDFJob: an input and a range in qpdf's syntax.
    struct PageSource {
        std::string path;
        std::string pages; // "3-7", "z-1", "2-6:even", "1,3,5"
    };

    std::vector<PageSource> plannedSources() const;
    void selectPages(const std::string& destination) const;
    void writeFinished(const std::string& source, const std::optional<std::string>& password,
                       const std::string& destination) const;
    void applyInfo(QPDF& pdf) const;

    const JobRequest& m_request;
};

} // namespace pageengine
