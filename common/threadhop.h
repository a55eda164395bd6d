#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <type_traits>
#include <utility>

// Calls work on the application's thread and returns what it returned. From
// another thread the caller waits until the application's thread has run
// it; on that thread, or without an application, it is simply called.
template <class Work> auto OnApplicationThread(Work&& work) -> std::invoke_result_t<Work>
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() == application->thread())
        return std::forward<Work>(work)();
    using Result = std::invoke_result_t<Work>;
    if constexpr (std::is_void_v<Result>) {
        QMetaObject::invokeMethod(application, std::forward<Work>(work),
                                  Qt::BlockingQueuedConnection);
    } else {
        Result result{};
        QMetaObject::invokeMethod(
            application, [&result, &work] { result = work(); }, Qt::BlockingQueuedConnection);
        return result;
    }
}
