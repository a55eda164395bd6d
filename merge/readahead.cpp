#include "readahead.h"

#include <QEventLoop>

#include <algorithm>
#include <mutex>

namespace
{

// Files are read from one disk: a few at once hide each one's waits, more
// only crowd it.
constexpr int MostThreads = 4;

} // namespace

struct MergeReadAhead::Reading {
    std::mutex lock;
    bool done = false;
    std::optional<MergeFileFacts> facts;
    QEventLoop* waiting = nullptr; // the loop take() serves the window in
};

MergeReadAhead::MergeReadAhead()
{
    m_pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount() / 2, 2, MostThreads));
}

MergeReadAhead::~MergeReadAhead()
{
    m_pool.waitForDone();
}

void MergeReadAhead::foresee(const QString& path)
{
    if (m_readings.contains(path))
        return;
    auto reading = std::make_shared<Reading>();
    m_readings.insert(path, reading);
    m_pool.start([reading, path] {
        std::optional<MergeFileFacts> facts;
        try {
            facts = QuickMergeFileFacts(path);
        } catch (...) {
            // Read in full at its turn.
        }
        const std::lock_guard<std::mutex> held(reading->lock);
        reading->facts = std::move(facts);
        reading->done = true;
        if (reading->waiting)
            QMetaObject::invokeMethod(reading->waiting, &QEventLoop::quit, Qt::QueuedConnection);
    });
}

std::optional<MergeFileFacts> MergeReadAhead::take(const QString& path)
{
    const std::shared_ptr<Reading> reading = m_readings.take(path);
    if (!reading)
        return std::nullopt;
    std::unique_lock<std::mutex> held(reading->lock);
    while (!reading->done) {
        QEventLoop waiting;
        reading->waiting = &waiting;
        held.unlock();
        waiting.exec();
        held.lock();
        reading->waiting = nullptr;
    }
    return std::move(reading->facts);
}
