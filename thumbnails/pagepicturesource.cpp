/*
 * Draws pages of one PDF on a low-priority thread and hands the results back as signals on the
 * owner's thread. The window's side leaves its wishes in a queue and in a single slot for a large
 * picture, and the worker takes them one at a time, the slot first. Each request replaces the
 * queue, so scrolling leaves no backlog. Drawing itself runs without the mutex and asks two atomic
 * flags whether to give up.
 */
#include "pagepicturesource.h"

#include "thumbnails/pdfpagerenderer.h"

#include <QMetaObject>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <deque>
#include <optional>

// The drawing thread. What it is asked is guarded by the mutex; the flags
// read while drawing are atomic.
class PagePictureSource::Worker : public QThread
{
public:
    Worker(PagePictureSource* owner, QString file, QString password)
        : m_owner(owner), m_file(std::move(file)), m_password(std::move(password))
    {
    }

    ~Worker() override
    {
        {
            // Set under the mutex, so the worker cannot miss the wake between its check and its
            // wait. wait() then joins the thread while the members it uses still exist.
            QMutexLocker lock(&m_mutex);
            m_stopping = true;
            m_wake.wakeAll();
        }
        wait();
    }

    void request(const QList<Request>& wanted)
    {
        QMutexLocker lock(&m_mutex);
        // A picture being drawn, or drawn since the last request, is on its
        // way: the window's thread had not seen it yet when it asked.
        m_queue.clear();
        // If pages 3, 4 and 5 are wanted while 3 is being drawn, just 4 and 5 are queued.
        for (const Request& picture : wanted)
            if (!m_drawnSinceRequest.contains(picture) &&
                !(m_drawing && !m_drawing->large && m_drawing->request == picture))
                m_queue.push_back(picture);
        // A drawn page is left out of one request only; asked for again after that, it is drawn
        // anew.
        m_drawnSinceRequest.clear();
        if (m_drawing && !m_drawing->large && !wanted.contains(m_drawing->request))
            m_giveUp = true;
        m_wake.wakeAll();
    }

    void requestLarge(const Request& large)
    {
        QMutexLocker lock(&m_mutex);
        // Only the newest large picture waits; one asked for earlier and not begun is dropped.
        m_large = large;
        if (m_drawing && m_drawing->large && !(m_drawing->request == large))
            m_giveUp = true;
        m_wake.wakeAll();
    }

protected:
    void run() override
    {
        const std::unique_ptr<PdfPageRenderer> renderer = PdfPageRenderer::open(m_file, m_password);
        if (!renderer) {
            post([](PagePictureSource* owner) { emit owner->unreadable(); });
            return;
        }
        QList<QSizeF> sizes;
        sizes.reserve(renderer->pageCount());
        for (int page = 0; page < renderer->pageCount() && !m_stopping; ++page)
            sizes << renderer->pageSize(page);
        post([sizes](PagePictureSource* owner) { emit owner->opened(sizes); });

        const std::function<bool()> giveUp = [this] { return m_stopping || m_giveUp; };
        while (std::optional<Job> job = next()) {
            const int page = job->request.page;
            QImage picture;
            if (page >= 0 && page < renderer->pageCount())
                picture = renderer->render(page, job->request.box, giveUp);
            // Noted before it is posted, so a request made in between does not have the page drawn
            // twice. A picture given up or failed is not noted and can be asked for again.
            finished(picture.isNull());
            if (picture.isNull())
                continue;
            post([page, picture, box = job->request.box, large = job->large](
                     PagePictureSource* owner) { emit owner->drawn(page, picture, box, large); });
        }
    }

private:
    struct Job {
        Request request;
        bool large = false;
    };

    // The next picture to draw, the large one first; nothing once stopping.
    std::optional<Job> next()
    {
        QMutexLocker lock(&m_mutex);
        while (!m_stopping && !m_large && m_queue.empty())
            m_wake.wait(&m_mutex);
        if (m_stopping)
            return std::nullopt;
        if (m_large) {
            m_drawing = Job{*m_large, true};
            m_large.reset();
        } else {
            m_drawing = Job{m_queue.front(), false};
            m_queue.pop_front();
        }
        // Cleared in the same locked step that names the new job, so a later request to give up is
        // not lost.
        m_giveUp = false;
        return m_drawing;
    }

    void finished(bool givenUp)
    {
        QMutexLocker lock(&m_mutex);
        if (!givenUp && !m_drawing->large)
            m_drawnSinceRequest.append(m_drawing->request);
        m_drawing.reset();
    }

    // Runs deliver on the window's thread, unless the owner is gone by then.
    template <class Deliver> void post(Deliver deliver)
    {
        QMetaObject::invokeMethod(
            m_owner, [owner = m_owner, deliver] { deliver(owner); }, Qt::QueuedConnection);
    }

    PagePictureSource* const m_owner;
    const QString m_file;
    const QString m_password;

    QMutex m_mutex;
    QWaitCondition m_wake;
    std::deque<Request> m_queue;
    std::optional<Request> m_large;
    std::optional<Job> m_drawing;
    QList<Request> m_drawnSinceRequest;
    std::atomic<bool> m_stopping = false;
    std::atomic<bool> m_giveUp = false;
};

PagePictureSource::PagePictureSource(const QString& file, const QString& password, QObject* parent)
    : QObject(parent), m_worker(std::make_unique<Worker>(this, file, password))
{
    m_worker->start(QThread::LowPriority);
}

// Joins the thread while the QObject part still stands, so the worker's pointer to the owner
// holds; calls still queued are dropped with it.
PagePictureSource::~PagePictureSource() = default;

void PagePictureSource::request(const QList<Request>& wanted)
{
    m_worker->request(wanted);
}

void PagePictureSource::requestLarge(const Request& large)
{
    m_worker->requestLarge(large);
}
