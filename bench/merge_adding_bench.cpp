// Measures adding 200 files to the merge list by searching their folder,
// through the list page as the user drives it: the time per file, and how
// long the window went without serving its events (the longest gap between
// two turns of a 5 ms timer), which says whether it stays responsive.
// The window and the shell take turns, several rounds, and the medians are
// compared, so that a machine busy with other work weighs on both alike.
// Prints figures; judges nothing. Runs headless (QT_QPA_PLATFORM=offscreen).

#include "common/messages.h"
#include "common/services.h"
#include "inspect/inspecttexts.h"
#include "inspect/pdflibrary.h"
#include "kit/pickers.h"
#include "merge/mergelistpage.h"
#include "pdffixtures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace
{

constexpr int Files = 200;
constexpr int PagesPerFile = 10;
constexpr int Rounds = 7;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

class FolderAnswer : public Pickers
{
public:
    explicit FolderAnswer(QString folder) : m_folder(std::move(folder)) {}
    QString openFile(QWidget*, const QString&) override { return {}; }
    QStringList openFiles(QWidget*, const QString&) override { return {}; }
    QString folder(QWidget*, const QString&) override { return m_folder; }

private:
    QString m_folder;
};

// No message is expected; one would be a failure to report, not to wait on.
class CountedMessages : public WordingPresenter
{
public:
    MessageResult present(QObject*, const QString&, MessageKind, MessageFormat) override
    {
        ++count;
        return MessageResult::No;
    }
    int count = 0;
};

long peakResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    PreparePdfLibrary();
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return 1;
    const QString folder = scratch.path() + QStringLiteral("/pdfs");
    QDir().mkpath(folder);
    std::printf("Making %d files of %d pages...\n", Files, PagesPerFile);
    for (int i = 0; i < Files; ++i) {
        PdfFixtureOptions options;
        options.pages = PagesPerFile;
        WriteFixturePdf(QStringLiteral("%1/f%2.pdf").arg(folder).arg(i, 3, 10, QLatin1Char('0')),
                        options);
    }

    FolderAnswer pickers(folder);
    Installed<Pickers> installedPickers(&pickers);
    CountedMessages messages;
    Installed<MessagePresenter> installedMessages(&messages);
    const long before = peakResidentKilobytes();

    // The shell reading the same files (velumarc-cli info inspects each as the list does).
    QStringList infoArguments{QStringLiteral("info")};
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files))
        infoArguments << folder + u'/' + name;
    const auto timeShell = [&infoArguments](bool& ran) {
        QElapsedTimer shellClock;
        shellClock.start();
        QProcess shell;
        shell.start(QCoreApplication::applicationDirPath() + QStringLiteral("/velumarc-cli"),
                    infoArguments);
        ran = shell.waitForFinished(300000) && shell.exitCode() == 0 && ran;
        return shellClock.nsecsElapsed() / 1e9;
    };

    std::vector<double> windowTimes, shellTimes, ratios;
    // The gaps between turns of the event loop while the files are added.
    std::vector<double> gaps;
    int listed = Files;
    bool shellRan = true;
    for (int round = 0; round < Rounds; ++round) {
        CTamberPDFMergeFilesDlg1 page(nullptr);
        page.show();
        app.processEvents();
        QElapsedTimer sinceLastTurn;
        QTimer ticker;
        ticker.setInterval(5);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            gaps.push_back(sinceLastTurn.nsecsElapsed() / 1e6);
            sinceLastTurn.restart();
        });
        auto* addFolder = page.findChild<QAbstractButton*>(
            QString::number(CTamberPDFMergeFilesDlg1::AddFolderId));
        QElapsedTimer clock;
        clock.start();
        sinceLastTurn.start();
        ticker.start();
        addFolder->click();
        ticker.stop();
        windowTimes.push_back(clock.nsecsElapsed() / 1e9);
        listed = std::min(listed, int(page.list().size()));
        shellTimes.push_back(timeShell(shellRan));
        ratios.push_back(windowTimes.back() / shellTimes.back());
    }

    std::sort(gaps.begin(), gaps.end());
    const double longest = gaps.empty() ? 0 : gaps.back();
    const double p99 = gaps.empty() ? 0 : gaps[gaps.size() * 99 / 100];
    const double seconds = median(windowTimes);
    const double shellSeconds = median(shellTimes);
    QString eachRound;
    for (const double ratio : ratios)
        eachRound += QString::number(ratio, 'f', 2) + u' ';
    std::printf("\nAdding %d files by folder search through the list page, %d rounds taking turns\n"
                "with the shell (medians):\n"
                "  rows listed           %d (messages shown: %d)\n"
                "  total                 %.3f s\n"
                "  per file              %.2f ms\n"
                "  event loop turns      %zu; longest gap %.1f ms, 99th percentile %.1f ms\n"
                "  peak memory           %.1f MB (%.1f MB before the page)\n"
                "  velumarc-cli info     %.2f ms a file%s\n"
                "  window / shell        %.2fx (goal <= 1.2x); each round: %s\n",
                Files, Rounds, listed, messages.count, seconds,
                seconds * 1000 / Files, gaps.size(), longest, p99,
                peakResidentKilobytes() / 1024.0, before / 1024.0, shellSeconds * 1000 / Files,
                shellRan ? "" : " (the shell failed)", shellSeconds > 0 ? seconds / shellSeconds : 0.0,
                qPrintable(eachRound.trimmed()));
    return listed == Files && messages.count == 0 && shellRan ? 0 : 1;
}
