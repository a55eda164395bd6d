#include "scriptedrun.h"

#include <QSaveFile>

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

EngineReport PlayWritten(const PageJob& job, const QByteArray& content)
{
    QSaveFile file(job.output);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() ||
        !file.commit())
        return PlayFailed(QStringLiteral("cannot write ") + job.output);
    EngineReport report(EngineReport::Loaded);
    report.exitCode = 0;
    return report;
}

EngineReport PlayFailed(const QString& reason)
{
    EngineReport report(EngineReport::Loaded);
    report.exitCode = 1;
    report.reason = reason;
    return report;
}
