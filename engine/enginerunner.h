#pragma once

#include "engine/enginebridge.h"
#include "engine/pagejob.h"

// Runs page jobs. A service (common/services.h): without one installed the
// page engine runs them; tests install runners that record the jobs or play
// an engine that is missing or writes nothing.
class EngineRunner
{
public:
    virtual ~EngineRunner() = default;
    // NotRun when the job is refused (PageJob::refusal) or cannot be started.
    virtual EngineReport run(const PageJob& job) = 0;
};

// Hands jobs to the page engine library through RunEngineJob.
class PageEngineRunner : public EngineRunner
{
public:
    EngineReport run(const PageJob& job) override;
};

// The installed runner, or the page engine.
EngineRunner& CurrentEngineRunner();
