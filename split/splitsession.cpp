#include "splitsession.h"

#include "common/pathnames.h"
#include "common/workfolder.h"
#include "engine/enginebridge.h"
#include "engine/finishing.h"
#include "inspect/pdfoutline.h"
#include "split/decimaltext.h"
#include "split/splitoutputs.h"
#include "split/splitstrategy.h"

std::variant<SplitSession::Plan, SplitSession::Refusal>
SplitSession::prepare(const Request& request)
{
    Refusal refusal;
    refusal.options =
        CheckSplitParameter(request.mode, request.parameters.of(request.mode),
                            request.file.pageCount.value_or(0), request.file.sizeInKb);
    if (refusal.options != SplitOptionsRefusal::None)
        return refusal;
    QList<BookmarkSection> sections;
    if (request.mode == SplitMode::Bookmarks) {
        // Read from the file the outputs are written from, so the pages
        // counted are the ones the engine takes.
        const QString source =
            request.file.workingCopy.isEmpty() ? request.file.path : request.file.workingCopy;
        const std::optional<QList<OutlineEntry>> outline = ReadPdfOutline(source);
        if (!outline || outline->isEmpty()) {
            refusal.options = SplitOptionsRefusal::NoBookmarks;
            return refusal;
        }
        sections = BookmarkSections(*outline, LeadingInteger(request.parameters.bookmarkLevel),
                                    request.file.pageCount.value_or(0));
    }
    refusal.output = CheckSplitOutputSettings(request.output);
    if (refusal.output) {
        refusal.kind = Refusal::Kind::OutputSettings;
        return refusal;
    }
    if (!EngineLibraryAvailable()) {
        refusal.kind = Refusal::Kind::EngineMissing;
        return refusal;
    }
    Plan plan{MakeSplitJob(request.file, request.mode, request.parameters, request.output),
              request.description};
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
    return int(PossibleOutputPaths(plan.job).size());
}

int SplitSession::progressTotal(const Plan& plan)
{
    return writesOneOutput(plan) ? 0 : plan.job.totalPages;
}

SplitResult SplitSession::run(const Plan& plan, RunContext& context)
{
    SplitResult result;
    SplitJob job = plan.job;
    try {
        if (plan.description) {
            job.infoFile = WriteInfoFile(*plan.description);
            if (!job.infoFile) {
                result.outcome = SplitOutcome::Stopped;
                result.failure = SplitResult::Failure::DescriptionNotWritten;
            }
        }
        if (result.failure == SplitResult::Failure::None) {
            job.tempPath = NewTempPdfName();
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
    CleanWorkFolder();
    return result;
}
