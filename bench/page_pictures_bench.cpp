// Measures the page settings dialog showing the pages of a long file as
// pictures: the dialog opens on a generated file, the page list is scrolled
// from top to bottom a screenful per frame, and the figures printed are the
// time to the first pictures in view, the longest stretch the window's
// thread went without serving its events (the longest gap between two turns
// of a 5 ms timer) and the peak memory while the dialog was open, against
// the cap on the pictures kept. Prints figures; judges nothing. Runs
// headless (QT_QPA_PLATFORM=offscreen).

#include "markedpages.h"
#include "merge/settingsdialog.h"
#include "thumbnails/pagethumbnaillist.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace
{

// A figure of /proc/self/status in KB: "VmRSS", "VmHWM".
long statusKilobytes(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    return 0;
}

// The processor time the calling thread has used, in ms.
double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Starts the high-water mark of resident memory afresh from what is resident now.
void resetHighWater()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Runs the event loop until done() holds or seconds pass; whether it held.
// It sleeps between events: the 5 ms ticker wakes it at the latest.
bool waitFor(const std::function<bool()>& done, double seconds)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > seconds * 1000)
            return false;
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

struct Figures {
    double firstPictures = 0; // s from showing the dialog
    double scrolling = 0;     // s from top to bottom
    double lastPictures = 0;  // s from reaching the bottom to its pictures
    double longestGap = 0;    // ms
    double gap99 = 0;         // ms
    double longestBusy = 0;   // ms of the window thread's own time between two turns
    double busy99 = 0;        // ms
    int drawn = 0;
    long residentBefore = 0; // KB
    long peak = 0;           // KB
    qint64 keptAtEnd = 0;    // bytes
    bool complete = false;
};

Figures measure(const QString& file, int pages)
{
    Figures figures;
    figures.residentBefore = statusKilobytes("VmRSS");
    resetHighWater();

    // The gaps between turns, in time on the clock, and in time the window's
    // thread itself ran: on a machine shared with other work the first also
    // counts the waits for a processor.
    std::vector<double> gaps;
    std::vector<double> busy;
    QElapsedTimer sinceLastTurn;
    double threadTimeAtLastTurn = threadMilliseconds();
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        gaps.push_back(sinceLastTurn.nsecsElapsed() / 1e6);
        sinceLastTurn.restart();
        const double now = threadMilliseconds();
        busy.push_back(now - threadTimeAtLastTurn);
        threadTimeAtLastTurn = now;
    });

    QElapsedTimer clock;
    clock.start();
    sinceLastTurn.start();
    ticker.start();
    {
        CTamberMergeFileSettingsDlg dialog(file, pages, PageFile{file, {}});
        auto* list = dialog.findChild<PageThumbnailList*>(
            QString::number(CTamberMergeFileSettingsDlg::PageListId));
        QObject::connect(list, &PageThumbnailList::pictureDrawn, [&figures] { ++figures.drawn; });
        dialog.show();
        dialog
            .findChild<QAbstractButton*>(
                QString::number(CTamberMergeFileSettingsDlg::PdfFilePagesId))
            ->click();
        const bool first = waitFor([list] { return list->picturesInViewDrawn(); }, 60);
        figures.firstPictures = clock.nsecsElapsed() / 1e9;

        // A screenful further every frame, as a fast drag of the scroll bar.
        QScrollBar* bar = list->verticalScrollBar();
        QElapsedTimer scrolling;
        scrolling.start();
        QTimer frames;
        frames.setInterval(16);
        QObject::connect(&frames, &QTimer::timeout, [bar, list, &frames] {
            bar->setValue(std::min(bar->maximum(), bar->value() + list->viewport()->height()));
            if (bar->value() == bar->maximum())
                frames.stop();
        });
        frames.start();
        waitFor([&frames] { return !frames.isActive(); }, 600);
        figures.scrolling = scrolling.nsecsElapsed() / 1e9;
        QElapsedTimer last;
        last.start();
        const bool bottom = waitFor([list] { return list->picturesInViewDrawn(); }, 60);
        figures.lastPictures = last.nsecsElapsed() / 1e9;
        figures.keptAtEnd = list->keptPictureBytes();
        figures.complete = first && bottom && list->rowsInView().second == pages - 1;
        figures.peak = statusKilobytes("VmHWM");
    }
    ticker.stop();
    std::sort(gaps.begin(), gaps.end());
    figures.longestGap = gaps.empty() ? 0 : gaps.back();
    figures.gap99 = gaps.empty() ? 0 : gaps[gaps.size() * 99 / 100];
    std::sort(busy.begin(), busy.end());
    figures.longestBusy = busy.empty() ? 0 : busy.back();
    figures.busy99 = busy.empty() ? 0 : busy[busy.size() * 99 / 100];
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return 1;
    bool ok = true;
    std::printf("The page settings dialog with pictures of the pages (poppler, drawn on a thread;\n"
                "pictures kept up to %lld MB):\n",
                PageThumbnailList::PictureCacheBytes >> 20);
    // The page counts to try, from the command line; 500 and 2,000 by default.
    QList<int> counts;
    for (const QString& argument : app.arguments().mid(1))
        counts << argument.toInt();
    if (counts.isEmpty())
        counts = {500, 2000};
    for (const int pages : counts) {
        const QString file = scratch.filePath(QStringLiteral("report-%1.pdf").arg(pages));
        WriteSampleDocumentPdf(file, pages);
        const Figures f = measure(file, pages);
        ok &= f.complete;
        std::printf(
            "\n%d pages (%.1f MB file)%s\n"
            "  first pictures in view     %.3f s after the dialog is shown\n"
            "  scrolled to the bottom     in %.2f s, a screenful per 16 ms frame\n"
            "  pictures at the bottom     %.3f s after reaching it\n"
            "  pictures drawn             %d\n"
            "  window thread: longest gap %.1f ms between turns (99th percentile %.1f ms)\n"
            "                 longest own run %.1f ms between turns (99th percentile %.1f ms)\n"
            "  peak memory                %.1f MB (%.1f MB before the dialog; "
            "pictures kept at the end %.1f MB)\n",
            pages, QFileInfo(file).size() / 1048576.0,
            f.complete ? "" : " (INCOMPLETE: some pictures never came)", f.firstPictures,
            f.scrolling, f.lastPictures, f.drawn, f.longestGap, f.gap99, f.longestBusy, f.busy99,
            f.peak / 1024.0, f.residentBefore / 1024.0, f.keptAtEnd / 1048576.0);
    }
    return ok ? 0 : 1;
}
