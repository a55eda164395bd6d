#pragma once

#include <QString>

#include <functional>

class EngineRunner;
class QObject;

// What a long run (a split or a merge) needs of the page that runs it, so the
// run itself stays free of widgets: whether the user asked to stop, where the
// progress stands, questions and notices, keeping the window alive between
// steps, and the engine that does the page work. Tests script it.
class RunContext
{
public:
    virtual ~RunContext() = default;

    // Read between steps; set by the page's Stop.
    virtual bool stopRequested() const = 0;
    virtual void setProgress(int position) = 0;
    // A question with Yes and No; true for Yes.
    virtual bool ask(const QString& question) = 0;
    // A notice with OK.
    virtual void tell(const QString& message) = 0;
    // Serves the events waiting, so the window repaints and Stop is seen.
    virtual void drain() = 0;
    virtual EngineRunner& engine() = 0;
};

// The context of a run on the interface thread: messages owned by the page
// go through the message service, the event queue is drained, and jobs go to
// the installed engine runner.
class InteractiveRunContext : public RunContext
{
public:
    InteractiveRunContext(QObject* owner, std::function<bool()> stopRequested,
                          std::function<void(int)> progress);

    bool stopRequested() const override;
    void setProgress(int position) override;
    bool ask(const QString& question) override;
    void tell(const QString& message) override;
    void drain() override;
    EngineRunner& engine() override;

private:
    QObject* m_owner;
    std::function<bool()> m_stopRequested;
    std::function<void(int)> m_progress;
};

// The question asked before an existing output is replaced, made of the
// file's name (not its path).
QString OverwriteQuestion(const QString& fileName);
