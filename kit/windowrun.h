#pragma once

#include "engine/runcontext.h"

#include <QPointer>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>

// Runs work on a thread of its own and returns once it is done. The window
// keeps being served meanwhile (repaints, Stop, the questions the work asks
// through its run context), so the work itself never serves it.
void RunOffWindowThread(const std::function<void()>& work);

// The run context of a run the window started, called from the run's
// thread: questions and notices are shown over page, on the window's
// thread, and the run waits for the answer; the progress reaches the page
// queued, the latest position winning; Stop is the page's flag.
class WindowRunContext : public RunContext
{
public:
    WindowRunContext(QWidget* page, const std::atomic<bool>& stop,
                     std::function<void(int)> progress = {});

    bool stopRequested() const override { return m_stop.load(); }
    void setProgress(int position) override;
    bool mayReplace(const QString& path) override;
    void notify(const RunNotice& notice) override;
    EngineRunner& engine() override;

private:
    // Shared with the updates on their way, which may arrive after the run.
    struct Progress {
        std::function<void(int)> show;
        std::atomic<int> position{0};
        std::atomic<bool> posted{false};
    };

    QPointer<QWidget> m_page;
    const std::atomic<bool>& m_stop;
    std::shared_ptr<Progress> m_progress;
};
