/*
 * Turns a split request into a plan or a refusal, and carries an accepted plan out. No state is
 * kept between calls: prepare() returns a Plan, agreeToReplace() records the user's consent in it,
 * and run() works from it. The questions about existing outputs, output count and progress are
 * answered from the plan alone, so they can be asked before anything is written. Failures that
 * run() catches come back inside the SplitResult.
 */
#include "splitsession.h"

#include "common/pathnames.h"
#include "common/workfolder.h"
#include "engine/enginebridge.h"
#include "engine/enginerunner.h"
#include "engine/finishing.h"
#include "inspect/pdfoutline.h"
#include "split/decimaltext.h"
#include "split/splitoutputs.h"
#include "split/splitstrategy.h"

#include <future>
#include <system_error>

namespace
{

// Has the engine parse source, as the first output would, by weighing its
// first page: the engine keeps the file parsed for the run's jobs. What
// fails here fails again, and is told, in the run.
void parseInEngine(const QString& source)
{
    try {
        TempPdf weight;
        CurrentEngineRunner().run(
            PageJobs::Pages(source, {QStringLiteral("1")}, weight.path()).withSizeOnlyOutput());
        weight.clear();
    } catch (const std::exception&) {
    }
}

} // namespace

std::variant<SplitSession::Plan, SplitSession::Refusal>
SplitSession::prepare(const Request& request)
{
    // Kind starts as Options, so a refused parameter only has to fill in options. An unknown page
    // count is checked as 0 pages.
    Refusal refusal;
    refusal.options =
        CheckSplitParameter(request.mode, request.parameters.of(request.mode),
                            request.file.pageCount.value_or(0), request.file.sizeInKb);
    if (refusal.options != SplitOptionsRefusal::None)
        return refusal;
    // Read from the file the outputs are written from, so the pages counted
    // are the ones the engine takes.
    const QString source =
        request.file.workingCopy.isEmpty() ? request.file.path : request.file.workingCopy;
    // The outline is read on a thread of its own while the engine parses the
    // file; a refusal for want of bookmarks comes before the other checks.
    std::future<std::optional<QList<OutlineEntry>>> outlineRead;
    std::optional<QList<OutlineEntry>> outline;
    // In the other modes outlineRead stays invalid, which also skips the early engine parse below.
    if (request.mode == SplitMode::Bookmarks) {
        try {
            // std::async keeps its own copy of source for the thread. An exception thrown while
            // reading is held until get() is called.
            outlineRead = std::async(std::launch::async, &ReadPdfOutline, source);
        } catch (const std::system_error&) {
            // The outline is then already set and outlineRead still invalid, so the waiting block
            // below is passed over.
            outline = ReadPdfOutline(source); // no thread to spare
        }
    }
    // Both answers are taken now, to decide whether parsing is worth starting, but are reported
    // only after the bookmark check.
    const OutputSettingsRefusal output = CheckSplitOutputSettings(request.output);
    const bool engineAvailable = EngineLibraryAvailable();
    if (outlineRead.valid()) {
        if (!output && engineAvailable)
            parseInEngine(source);
        // Waits for the reading thread to end; get() may be called only once, as it leaves the
        // future invalid.
        outline = outlineRead.get();
    }
    QList<BookmarkSection> sections;
    if (request.mode == SplitMode::Bookmarks) {
        // An outline that could not be read and one without entries are refused alike.
        if (!outline || outline->isEmpty()) {
            refusal.options = SplitOptionsRefusal::NoBookmarks;
            return refusal;
        }
        sections = BookmarkSections(*outline, LeadingInteger(request.parameters.bookmarkLevel),
                                    request.file.pageCount.value_or(0));
    }
    if (output) {
        refusal.output = output;
        refusal.kind = Refusal::Kind::OutputSettings;
        return refusal;
    }
    if (!engineAvailable) {
        refusal.kind = Refusal::Kind::EngineMissing;
        return refusal;
    }
    Plan plan{MakeSplitJob(request.file, request.mode, request.parameters, request.output),
              request.description};
    // Empty in every mode but Bookmarks.
    plan.job.sections = sections;
    return plan;
}

QList<SplitSession::StandingOutput> SplitSession::standingOutputs(const Plan& plan)
{
    QList<StandingOutput> standing;
    for (const QString& path : PossibleOutputPaths(plan.job))
        if (SomethingAt(path))
            standing.append(
                {path, SplitOutputReplaceRefusal(plan.job, path), FileIdentity::of(path)});
    return standing;
}

void SplitSession::agreeToReplace(Plan& plan, const StandingOutput& output)
{
    plan.job.agreedReplacements.insert(output.path, output.identity);
}

bool SplitSession::writesOneOutput(const Plan& plan)
{
    return plan.job.mode == SplitMode::EvenPages || plan.job.mode == SplitMode::OddPages;
}

std::optional<int> SplitSession::outputCount(const Plan& plan)
{
    if (plan.job.mode == SplitMode::FileSize)
        return std::nullopt;
    // Counts the same path list that standingOutputs() walks, so the two agree.
    return int(PossibleOutputPaths(plan.job).size());
}

int SplitSession::progressTotal(const Plan& plan)
{
    // For a 10-page file, a split by odd pages gives 0 and a numbered mode gives the job's
    // totalPages.
    return writesOneOutput(plan) ? 0 : plan.job.totalPages;
}

SplitResult SplitSession::run(const Plan& plan, RunContext& context)
{
    SplitResult result;
    // The info file and temporary path belong to this run only, so they go into a copy and the
    // plan stays unchanged.
    SplitJob job = plan.job;
    try {
        if (plan.description) {
            job.infoFile = WriteInfoFile(*plan.description);
            if (!job.infoFile) {
                result.outcome = SplitOutcome::Stopped;
                result.failure = SplitResult::Failure::DescriptionNotWritten;
            }
        }
        // Still None means the description, if there is one, was written; otherwise the split is
        // not started.
        if (result.failure == SplitResult::Failure::None) {
            job.tempPath = NewTempPdfName();
            // If RunSplit() throws, nothing is assigned, and the handlers below fill in a result
            // that is still fresh.
            result = RunSplit(job, context);
        }
    } catch (const WorkFolderError& error) {
        result.outcome = SplitOutcome::Stopped;
        result.failure = SplitResult::Failure::WorkFolderUnusable;
        result.workFolder = error.fault();
    } catch (const std::exception& error) {
        result.outcome = SplitOutcome::Stopped;
        result.failure = SplitResult::Failure::CannotGoOn;
        result.failureReason = QString::fromUtf8(error.what());
    }
    // Stands after the handlers so that a caught failure passes through it too. The info file is
    // gone by the time the caller reads the result.
    CleanWorkFolder();
    return result;
}
