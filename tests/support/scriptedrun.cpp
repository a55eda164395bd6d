#include "scriptedrun.h"

#include "common/runtexts.h"
#include "common/services.h"
#include "common/threadhop.h"
#include "engine/enginebridge.h"
#include "testfiles.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QSaveFile>

#include <chrono>
#include <future>
#include <thread>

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
    // Markers left by an earlier hold would make this one look entered, or released, at once.
    QFile::remove(entered);
    QFile::remove(release);
    EngineLibraryLocation standIn{m_standIn, false};
    std::future<void> held;
    {
        const Installed<EngineLibraryLocation> installed(&standIn);
        held = std::async(std::launch::async, [this] {
            RunEngineJob(QStringLiteral("pgePS hold \"%1\"").arg(m_signals.path()));
        });
        // The location is read as the call starts; it is inside once entered stands.
        QDeadlineTimer deadline(30000);
        while (!QFileInfo::exists(entered) && !deadline.hasExpired())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const bool inside = QFileInfo::exists(entered);
        // The test acts on the window's thread, as a user would.
        if (inside)
            OnApplicationThread(act);
        // Made even after the deadline has passed, so that a call entering late can still return.
        MakeFile(release);
        held.wait();
        actedInside = actedInside || inside;
    }
    return PageEngineRunner().run(job);
}

bool ScriptedRunContext::stopRequested() const
{
    const int look = looks++;
    // With stopAfterLooks 2, looks 0 and 1 read false and look 2 onwards true.
    return stopAfterLooks >= 0 && look >= stopAfterLooks;
}

bool ScriptedRunContext::mayReplace(const QString& path)
{
    asked << OverwriteQuestion(QFileInfo(path).fileName());
    return answers.isEmpty() ? false : answers.takeFirst();
}

void ScriptedRunContext::notify(const RunNotice& notice)
{
    notices << notice;
    told << RunNoticeText(notice);
}

EngineReport PlayWritten(const PageJob& job, const QByteArray& content)
{
    QSaveFile file(job.output);
    // Without a successful commit, QSaveFile leaves an older output untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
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
