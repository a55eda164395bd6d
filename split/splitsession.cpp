#include "splitsession.h"

#include "common/pathnames.h"
#include "common/workfolder.h"
#include "engine/enginebridge.h"
#include "engine/finishing.h"
#include "split/splitoutputs.h"
#include "split/splitstrategy.h"

std::variant<SplitSession::Plan, SplitSession::Refusal>
SplitSession::prepare(const Request& request)
{
    Refusal refusal;
    refusal.options =
        CheckSplitParameter(request.mode, parameterOf(request), request.file.pageCount.value_or(0),
                            request.file.sizeInKb);
    if (refusal.options != SplitOptionsRefusal::None)
        return refusal;
    refusal.output = CheckSplitOutputSettings(request.output);
    if (refusal.output) {
        refusal.kind = Refusal::Kind::OutputSettings;
        return refusal;
    }
    if (!EngineLibraryAvailable()) {
        refusal.kind = Refusal::Kind::EngineMissing;
        return refusal;
    }
    return Plan{MakeSplitJob(request.file, request.mode, request.parameters, request.output),
                request.description};
}

QString SplitSession::parameterOf(const Request& request)
{
    switch (request.mode) {
    case SplitMode::PageCount:
        return request.parameters.pagesPerOutput;
    case SplitMode::FileSize:
        return request.parameters.sizeKb;
    case SplitMode::PageRange:
        return request.parameters.range;
    case SplitMode::EvenPages:
    case SplitMode::OddPages:
        break;
    }
    return {};
}

QList<SplitSession::StandingOutput> SplitSession::standingOutputs(const Plan& plan)
{
    QList<StandingOutput> standing;
    for (const QString& path : PossibleOutputPaths(plan.job))
        if (SomethingAt(path))
            standing.append({path, SplitOutputReplaceRefusal(plan.job, path)});
    return standing;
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
    } catch (const std::exception& error) {
        result.outcome = SplitOutcome::Stopped;
        result.failure = SplitResult::Failure::CannotGoOn;
        result.failureReason = QString::fromUtf8(error.what());
    }
    CleanWorkFolder();
    return result;
}
