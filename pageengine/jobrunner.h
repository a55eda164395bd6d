#pragma once

#include "infofile.h"
#include "jobrequest.h"
#include "pdfinput.h"

#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

class PDFVersion;
class Pipeline;
class QPDF;

namespace pageengine
{

class PageSource;

// Carries out one JobRequest on libqpdf. A job that selects pages writes a
// new document from the pages of its inputs one input after the other
// (StreamedJoin), so that its memory holds one input at a time; only a job
// that comes back to an input after another one builds the whole document
// first (PageAssembler). Either takes a source parsed by an earlier job when
// its file is unchanged (PageSourceCache). A job without page ranges
// rewrites its one input as a whole, parsed afresh. Document information and protection are applied to
// the document before its one write, which goes through an
// AtomicOutputFile: a failed job leaves nothing at the output path and
// an existing output as it was.
class JobRunner
{
public:
    // The most inputs one job keeps open; with more, each input's file is
    // opened for every read instead (the qpdf tool makes the same switch).
    static constexpr std::size_t InputsKeptOpenAtMost = 200;

    // Throws EngineError when the output named through a link cannot be read.
    explicit JobRunner(const JobRequest& request);

    // Throws on any failure.
    void run();

private:
    void copyWholeInput(const std::vector<InfoEntry>& info) const;
    // Handles naming one file with one password share its source, so that
    // a page taken through both becomes a second page, not a second copy.
    using SourceKey = std::pair<std::string, std::optional<std::string>>;
    // Ranges in a row that take pages from one source.
    struct SourceRun {
        SourceKey key;
        const JobInput* input;
        std::vector<const PageRange*> ranges;
    };

    void selectPages(const std::vector<InfoEntry>& info) const;
    // Writes the pages as they are read, one source after the other.
    void joinStreamed(const std::vector<SourceRun>& runs, const std::vector<InfoEntry>& info) const;
    // Builds the whole document first, then writes it.
    void assemblePages(const std::vector<InfoEntry>& info) const;
    // Whether the caller's Stop came; throws when it abandons the job.
    bool stopRequested() const;
    std::shared_ptr<PageSource> sourceFor(const JobInput& input, FileHandling handling) const;
    void write(QPDF& pdf, const PDFVersion* minimumVersion) const;
    // Counts the bytes pdf makes, protected or not, and leaves a file of that
    // length at path.
    void weigh(QPDF& pdf, const PDFVersion* minimumVersion, const std::string& path,
               bool protect) const;
    void serialize(QPDF& pdf, const PDFVersion* minimumVersion, Pipeline& pipeline,
                   bool protect = true) const;

    const JobRequest& m_request;
    std::string m_output; // the output's path, read from its link when given through one
};

} // namespace pageengine
