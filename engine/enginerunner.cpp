/*
 * Runs a job as a copy with link paths, so that a path holding a double quote can be carried, and
 * puts the caller's paths back into the reason reported.
 */
#include "enginerunner.h"

#include "common/services.h"
#include "engine/standinpaths.h"

EngineReport PageEngineRunner::run(const PageJob& job)
{
    const PageJob carried = WithStandInPaths(job);
    const std::optional<QString> command = carried.commandText();
    if (!command)
        return EngineReport::NotRun;
    EngineReport report = RunEngineJob(*command);
    report.reason = WithOriginalPaths(report.reason, job, carried);
    return report;
}

EngineRunner& CurrentEngineRunner()
{
    static PageEngineRunner pageEngine;
    return CurrentOr<EngineRunner>(pageEngine);
}
