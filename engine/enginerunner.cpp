#include "enginerunner.h"

#include "common/services.h"
#include "engine/standinpaths.h"

EngineReport PageEngineRunner::run(const PageJob& job)
{
    const std::optional<QString> command = WithStandInPaths(job).commandText();
    if (!command)
        return EngineReport::NotRun;
    return RunEngineJob(*command);
}

EngineRunner& CurrentEngineRunner()
{
    static PageEngineRunner pageEngine;
    return CurrentOr<EngineRunner>(pageEngine);
}
