#include "scriptedrun.h"

#include "common/services.h"
#include "engine/enginebridge.h"
#include "testfiles.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QTimer>

EngineReport RecordingEngineRunner::run(const PageJob& job)
{
    jobs << job;
    if (play)
        return play(job);
    return PageEngineRunner().run(job);
}

EngineReport EngineHold::run(const PageJob& job, const std::function<void()>& act)
{
    const QString entered = m_signals.filePath(QStringLiteral("entered"));
    const QString release = m_signals.filePath(QStringLiteral("release"));
    QFile::remove(entered);
    QFile::remove(release);
    bool acted = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (acted || !QFileInfo::exists(entered))
            return;
        acted = true;
        poll.stop();
        act();
        MakeFile(release);
    });
    poll.start(2);
    {
        EngineLibraryLocation standIn{m_standIn, false};
        const Installed<EngineLibraryLocation> installed(&standIn);
        RunEngineJob(QStringLiteral("pgePS hold \"%1\"").arg(m_signals.path()));
    }
    poll.stop();
    actedInside = actedInside || acted;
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
