#pragma once

#include "engine/runcontext.h"

#include <QPointer>
#include <QStringList>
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

    // The existing outputs the run will ask about, in the order it writes
    // them. While another of them follows the one asked about, the question
    // also offers Yes to All and No to All, and such an answer is taken for
    // every question after it without asking.
    void setReplaceQuestions(const QStringList& paths) { m_questions = paths; }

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

    // What a to-All answer said, for the questions after it.
    enum class AnswerForAll { None, Yes, No };

    QPointer<QWidget> m_page;
    QStringList m_questions;
    AnswerForAll m_forAll = AnswerForAll::None;
    const std::atomic<bool>& m_stop;
    std::shared_ptr<Progress> m_progress;
};
