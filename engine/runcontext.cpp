/*
 * Carries the calls of a run to an owner object and two callbacks: questions and messages go out
 * with the owner, stop requests and progress through the callbacks, and the engine is looked up
 * anew at each call.
 */
#include "runcontext.h"

#include "common/messagequeue.h"
#include "common/messages.h"
#include "engine/enginerunner.h"

InteractiveRunContext::InteractiveRunContext(QObject* owner, std::function<bool()> stopRequested,
                                             std::function<void(int)> progress)
    : m_owner(owner), m_stopRequested(std::move(stopRequested)), m_progress(std::move(progress))
{
}

bool InteractiveRunContext::stopRequested() const
{
    // The callback may be left out: calling an empty std::function would throw, so without one the
    // answer is false.
    return m_stopRequested && m_stopRequested();
}

void InteractiveRunContext::setProgress(int position)
{
    if (m_progress)
        m_progress(position);
}

bool InteractiveRunContext::ask(const QString& question)
{
    return AskYes(m_owner, question);
}

void InteractiveRunContext::tell(const QString& message)
{
    ShowMessage(m_owner, message);
}

void InteractiveRunContext::drain()
{
    DrainMessageQueue();
}

EngineRunner& InteractiveRunContext::engine()
{
    return CurrentEngineRunner();
}

QString OverwriteQuestion(const QString& fileName)
{
    return fileName + QStringLiteral(" file already exist,Do you want to overwrite it?");
}
