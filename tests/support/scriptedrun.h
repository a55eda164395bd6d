#pragma once

#include "engine/enginerunner.h"
#include "engine/runcontext.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

// Records every page job and hands it on to the page engine (or to play,
// when set, which stands in for the engine: it may write files or not).
class RecordingEngineRunner : public EngineRunner
{
public:
    EngineReport run(const PageJob& job) override;

    QList<PageJob> jobs;
    std::function<EngineReport(const PageJob&)> play;
};

// What a stand-in engine answers. Written: the output was made as the engine
// makes it (a new file renamed over whatever stood at the path) and the
// engine says so. Failed: nothing was written, and the engine gives reason.
EngineReport PlayWritten(const PageJob& job, const QByteArray& content = {});
EngineReport PlayFailed(const QString& reason);

// Holds a page job in the engine until the test has acted, so that the test
// acts while a run waits on the engine, as it does through a long job. The
// hold is a call through the bridge into the stand-in engine in
// standInFolder (tests/engine/fakeengine, verb "hold"): act runs once, on
// the application's thread, as soon as that call is inside the engine, and
// the call returns only after act has. The job itself then runs in the page
// engine.
class EngineHold
{
public:
    explicit EngineHold(const QString& standInFolder) : m_standIn(standInFolder) {}

    EngineReport run(const PageJob& job, const std::function<void()>& act);

    // Whether act ran while the stand-in engine held the call.
    bool actedInside = false;

private:
    QString m_standIn;
    QTemporaryDir m_signals;
};

// A run context a test scripts: Stop is requested after a given number of
// looks at it, questions are answered from a list (No when it has run out),
// and progress, questions and notices are recorded.
class ScriptedRunContext : public RunContext
{
public:
    bool stopRequested() const override;
    void setProgress(int position) override { progress << position; }
    // The questions and notices are kept as the wizard words them.
    bool mayReplace(const QString& path) override;
    void notify(const RunNotice& notice) override;
    EngineRunner& engine() override { return runner; }

    // Stop reads true from the (n+1)-th look on; -1 never.
    int stopAfterLooks = -1;
    QList<bool> answers;

    RecordingEngineRunner runner;
    QList<int> progress;
    QStringList asked;
    QStringList told;
    QList<RunNotice> notices;
    mutable int looks = 0;
};
