/*
 * Runs long work on a second thread while the caller waits in a nested event loop, and lets that
 * work report to a page. Progress is posted and merged without holding the work up, whereas a
 * question needs its answer before the work can go on.
 */
#include "windowrun.h"

#include "common/messages.h"
#include "common/runtexts.h"
#include "engine/enginerunner.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QThread>

#include <exception>
#include <memory>

void RunOffWindowThread(const std::function<void()>& work)
{
    // An exception leaving the thread's function would end the program, so it is kept here and
    // thrown again in the caller's thread.
    std::exception_ptr failure;
    std::unique_ptr<QThread> thread(QThread::create([&work, &failure] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    // The signal comes from the other thread, so quit is queued: a thread that ends between the
    // isFinished check and exec still ends the loop.
    QEventLoop waiting;
    QObject::connect(thread.get(), &QThread::finished, &waiting, &QEventLoop::quit);
    thread->start();
    // The loop may already have been told: the thread can end before it runs.
    if (!thread->isFinished())
        waiting.exec();
    // The finished signal comes slightly before the thread's real end, and destroying a running
    // QThread is fatal.
    thread->wait();
    if (failure)
        std::rethrow_exception(failure);
}

WindowRunContext::WindowRunContext(QWidget* page, const std::atomic<bool>& stop,
                                   std::function<void(int)> progress)
    : m_page(page), m_stop(stop), m_progress(std::make_shared<Progress>())
{
    m_progress->show = std::move(progress);
}

void WindowRunContext::setProgress(int position)
{
    m_progress->position = position;
    if (!m_progress->show || !m_page || m_progress->posted.exchange(true))
        return; // one update is on its way and will show the latest position
    // The page is the call's context, so the update is dropped if the page is deleted first.
    QMetaObject::invokeMethod(
        m_page.data(),
        [progress = m_progress] {
            // Cleared before the position is read: a position stored after the read then posts its
            // own update instead of being lost.
            progress->posted = false;
            progress->show(progress->position.load());
        },
        Qt::QueuedConnection);
}

bool WindowRunContext::mayReplace(const QString& path)
{
    if (m_forAll != AnswerForAll::None)
        return m_forAll == AnswerForAll::Yes;
    // With three paths listed, the first two offer the to-All answers and the third (2 + 1 is not
    // below 3) does not; nor does an unlisted path, at -1.
    const qsizetype asked = m_questions.indexOf(path);
    const bool moreFollow = asked >= 0 && asked + 1 < m_questions.size();
    const MessageResult answer =
        ShowMessage(m_page.data(), OverwriteQuestion(QFileInfo(path).fileName()),
                    moreFollow ? MessageKind::QuestionForMany : MessageKind::Question);
    if (answer == MessageResult::YesToAll)
        m_forAll = AnswerForAll::Yes;
    else if (answer == MessageResult::NoToAll)
        m_forAll = AnswerForAll::No;
    return answer == MessageResult::Yes || answer == MessageResult::YesToAll;
}

void WindowRunContext::notify(const RunNotice& notice)
{
    ShowMessage(m_page.data(), RunNoticeText(notice));
}

EngineRunner& WindowRunContext::engine()
{
    return CurrentEngineRunner();
}
