#include "mergesession.h"

#include "common/pathnames.h"
#include "common/workfolder.h"
#include "engine/enginebridge.h"
#include "engine/finishing.h"

std::variant<MergeSession::Plan, MergeSession::Refusal>
MergeSession::prepare(const Request& request)
{
    Refusal refusal;
    if (request.items.size() < 2) {
        refusal.kind = request.items.empty() ? Refusal::Kind::NoFiles : Refusal::Kind::OneFile;
        return refusal;
    }
    const MergeOutputCheck check = CheckMergeOutputForm(request.output);
    if (check.refusal) {
        refusal.kind = Refusal::Kind::OutputForm;
        refusal.output = check.refusal;
        return refusal;
    }
    if (!EngineLibraryAvailable()) {
        refusal.kind = Refusal::Kind::EngineMissing;
        return refusal;
    }
    if (const QStringList empty = ItemsSelectingNoPage(request.items); !empty.isEmpty()) {
        refusal.kind = Refusal::Kind::SelectsNoPage;
        refusal.paths = empty;
        return refusal;
    }

    Plan plan;
    plan.job.items = request.items;
    plan.job.outputFolder = check.target.folder;
    plan.job.outputName = check.target.name;
    plan.job.outputPath = check.target.path;
    plan.job.userPassword = check.target.userPassword;
    plan.job.bookmarkEachFile = request.bookmarkEachFile;
    plan.job.blankAfterOdd = request.blankAfterOdd;
    plan.description = request.description;
    return plan;
}

std::optional<MergeSession::StandingOutput> MergeSession::standingOutput(const Plan& plan)
{
    const QString& path = plan.job.outputPath;
    if (!SomethingAt(path))
        return std::nullopt;
    return StandingOutput{OutputReplaceRefusal(path), FileIdentity::of(path)};
}

void MergeSession::agreeToReplace(Plan& plan, const StandingOutput& standing)
{
    plan.job.agreedReplacement = standing.identity;
}

MergeOutcome MergeSession::run(const Plan& plan, RunContext& context)
{
    MergeJob job = plan.job;
    if (plan.description) {
        const std::optional<QString> written = WriteInfoFile(*plan.description);
        if (!written) {
            CleanWorkFolder();
            MergeOutcome outcome;
            outcome.descriptionNotWritten = true;
            return outcome;
        }
        job.infoFilePath = *written;
    }
    return MergeRunner(context).run(job);
}
