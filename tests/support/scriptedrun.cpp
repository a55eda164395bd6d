#include "scriptedrun.h"

EngineReport RecordingEngineRunner::run(const PageJob& job)
{
    jobs << job;
    if (play)
        return play(job);
    return PageEngineRunner().run(job);
}

bool ScriptedRunContext::stopRequested() const
{
    const int look = looks++;
    return stopAfterLooks >= 0 && look >= stopAfterLooks;
}

bool ScriptedRunContext::ask(const QString& question)
{
    asked << question;
    return answers.isEmpty() ? false : answers.takeFirst();
}
