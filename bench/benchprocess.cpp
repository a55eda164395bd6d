/*
 * Runs a child process and reports its wall time, peak memory and success, along with small
 * helpers for summarising timings. Both runners share measureChild, which starts the clock, spawns
 * the child and hands its pid to a wait callback that must reap it and fill in the status and
 * peak. One callback takes the peak from wait4, the other samples /proc until the child ends. If
 * the spawn or the wait fails, seconds stays 0 and succeeded stays false.
 */
#include "benchprocess.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{

// Starts program with its standard output thrown away; 0 when it could not
// be started.
pid_t startQuiet(const QString& program, const QStringList& arguments)
{
    std::vector<QByteArray> storage{QFile::encodeName(program)};
    for (const QString& argument : arguments)
        storage.push_back(QFile::encodeName(argument));
    std::vector<char*> argv;
    // The pointers lead into storage, so it must stay alive and unchanged until the spawn call
    // returns.
    for (QByteArray& item : storage)
        argv.push_back(item.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        pid = 0;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Starts program and times it until wait, which waits for the child and
// notes its memory, says that it has ended with status.
ProcessCost measureChild(const QString& program, const QStringList& arguments,
                         const std::function<bool(pid_t, int& status, ProcessCost&)>& wait)
{
    ProcessCost cost;
    QElapsedTimer clock;
    clock.start();
    const pid_t pid = startQuiet(program, arguments);
    int status = 0;
    if (pid == 0 || !wait(pid, status, cost))
        return cost;
    cost.seconds = clock.nsecsElapsed() / 1e9;
    // A child killed by a signal counts as failed even with its time filled in.
    cost.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return cost;
}

// The VmHWM line of a /proc/.../status file, in KB; 0 when unreadable.
long highWaterIn(const QString& statusFile)
{
    QFile status(statusFile);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // For a line "VmHWM:    5120 kB", dropping six characters and trimming leaves "5120 kB", whose
    // first word gives 5120.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

} // namespace

ProcessCost RunMeasured(const QString& program, const QStringList& arguments)
{
    return measureChild(program, arguments, [](pid_t pid, int& status, ProcessCost& cost) {
        // wait4 gives the resource use of exactly this child, peak memory included.
        struct rusage usage {
        };
        if (::wait4(pid, &status, 0, &usage) != pid)
            return false;
        cost.peakKilobytes = usage.ru_maxrss;
        return true;
    });
}

ProcessCost RunPolled(const QString& program, const QStringList& arguments)
{
    return measureChild(program, arguments, [](pid_t pid, int& status, ProcessCost& cost) {
        for (;;) {
            // Read before waitpid, while the pid cannot yet have been reused. An ended child reads
            // as 0, so the maximum keeps the earlier peak.
            cost.peakKilobytes = std::max(cost.peakKilobytes, ResidentHighWater(pid));
            const pid_t done = ::waitpid(pid, &status, WNOHANG);
            if (done == pid)
                return true;
            if (done < 0)
                return false;
            ::usleep(1000);
        }
    });
}

long ResidentHighWater(pid_t pid)
{
    return highWaterIn(QStringLiteral("/proc/%1/status").arg(pid));
}

long OwnResidentHighWater()
{
    return highWaterIn(QStringLiteral("/proc/self/status"));
}

QString FindQpdfTool()
{
    const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
    if (qpdf.isEmpty())
        std::fprintf(stderr, "The qpdf tool is not installed (Debian package qpdf).\n");
    return qpdf;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // Four sorted values 1, 2, 3, 4 give index 2, hence 3.
    return values[values.size() / 2];
}

double Fastest(const std::vector<double>& values)
{
    // The empty case comes first because min_element would return end(), which must not be
    // dereferenced.
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}
