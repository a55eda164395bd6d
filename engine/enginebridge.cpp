#include "enginebridge.h"

#include "engine/enginelanguage.h"

#include "commandline.h"
#include "common/descriptorwrite.h"
#include "common/installlayout.h"
#include "common/services.h"

#include <QDir>
#include <QLibrary>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdio>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace
{

using EngineEntry = int (*)(int, char**);

constexpr auto GateInterval = std::chrono::milliseconds(5);
// How each line the engine prints begins.
constexpr const char* EngineLinePrefix = EngineLanguage::LinePrefix;

// Serializes calls into the engine across threads. The worker that runs a
// job opens the gate again the moment the engine has returned, so a job
// waiting on another thread goes on without the first caller having
// returned first.
class EngineGate
{
public:
    bool tryEnter()
    {
        std::lock_guard lock(m_mutex);
        if (m_busy)
            return false;
        m_busy = true;
        return true;
    }

    void waitBriefly()
    {
        std::unique_lock lock(m_mutex);
        m_released.wait_for(lock, GateInterval, [this] { return !m_busy; });
    }

    void leave()
    {
        {
            std::lock_guard lock(m_mutex);
            m_busy = false;
        }
        m_released.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_busy = false;
};

EngineGate& engineGate()
{
    static EngineGate gate;
    return gate;
}

// The program's folder in the build tree, or the private library folder
// when installed: the first that holds the library.
QString defaultFolder()
{
    return InstallLayout::firstHolding(InstallLayout::engineFolders(), EngineLibraryFileName());
}

// The location installed as a service; an empty folder stands for the default.
EngineLibraryLocation requestedLocation()
{
    const EngineLibraryLocation* installed = Current<EngineLibraryLocation>();
    return installed ? *installed : EngineLibraryLocation{};
}

EngineLibraryLocation effective(EngineLibraryLocation location)
{
    if (location.folder.isEmpty())
        location.folder = defaultFolder();
    return location;
}

// Finds and keeps the engine library.
class EngineLibrary
{
public:
    static EngineLibrary& instance()
    {
        static EngineLibrary library;
        return library;
    }

    EngineEntry entry()
    {
        // The default folder is looked for on disk only when a library is to be
        // loaded, not for every job.
        const EngineLibraryLocation requested = requestedLocation();
        std::lock_guard lock(m_mutex);
        if (!m_entry || requested.folder != m_requested.folder ||
            requested.searchFallback != m_requested.searchFallback) {
            m_entry = load(effective(requested));
            m_requested = requested;
        }
        return m_entry;
    }

private:
    static EngineEntry load(const EngineLibraryLocation& location)
    {
        // A bare name never searches the program's folder here, so that one goes by full path.
        if (!location.folder.isEmpty())
            if (EngineEntry found =
                    resolve(QDir(location.folder).filePath(EngineLibraryFileName())))
                return found;
        if (location.searchFallback)
            return resolve(QStringLiteral("TamberlanePDF"));
        return nullptr;
    }

    static EngineEntry resolve(const QString& name)
    {
        // Never deleted: the library stays loaded for the life of the process.
        auto* library = new QLibrary(name);
        if (library->load())
            if (auto found = reinterpret_cast<EngineEntry>(library->resolve("main")))
                return found;
        delete library; // QLibrary's destructor leaves a loaded library loaded
        return nullptr;
    }

    std::mutex m_mutex;
    EngineLibraryLocation m_requested;
    EngineEntry m_entry = nullptr;
};

void enterGate()
{
    EngineGate& gate = engineGate();
    while (!gate.tryEnter())
        gate.waitBriefly();
}

// What the engine answered to one job.
struct EngineAnswer {
    int exitCode = -1;
    QByteArray messages; // what it wrote on standard error
};

// The one thread engine jobs run on. It lives as long as the program, so a
// job does not pay for starting a thread and warming its memory pools.
class EngineWorker
{
public:
    static EngineWorker& instance()
    {
        static EngineWorker worker;
        return worker;
    }

    ~EngineWorker()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    // Hands the job over and returns at once; the future tells when it is done.
    // Throws std::system_error when the thread cannot be started.
    std::future<EngineAnswer> post(std::packaged_task<EngineAnswer()> task)
    {
        std::future<EngineAnswer> done = task.get_future();
        {
            std::lock_guard lock(m_mutex);
            if (!m_thread.joinable())
                m_thread = std::thread([this] { serve(); });
            m_pending = std::move(task);
        }
        m_wake.notify_all();
        return done;
    }

private:
    void serve()
    {
        for (;;) {
            std::packaged_task<EngineAnswer()> task;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stopping || m_pending.valid(); });
                if (!m_pending.valid())
                    return;
                task = std::move(m_pending);
            }
            task();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::packaged_task<EngineAnswer()> m_pending;
    std::thread m_thread;
    bool m_stopping = false;
};

#ifdef Q_OS_UNIX
// The engine tells why a job failed on the process's standard error. While
// a job runs, standard error goes to a file of ours instead; afterwards the
// engine's own lines are kept for the report, and whatever else was written
// meanwhile (another thread's warning) is passed on to the real one.
class StandardErrorCapture
{
public:
    StandardErrorCapture()
    {
        static const int file = ::memfd_create("velumarc-engine-messages", MFD_CLOEXEC);
        if (file < 0)
            return;
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        if (m_saved < 0)
            return;
        if (::ftruncate(file, 0) != 0 || ::lseek(file, 0, SEEK_SET) != 0 ||
            ::dup2(file, STDERR_FILENO) < 0) {
            ::close(m_saved);
            m_saved = -1;
            return;
        }
        m_file = file;
    }
    ~StandardErrorCapture() { finish(); }
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

    // Puts standard error back; returns the engine's lines and passes on the rest.
    QByteArray finish()
    {
        if (m_saved < 0)
            return {};
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;

        QByteArray written;
        char chunk[4096];
        ::lseek(m_file, 0, SEEK_SET);
        for (;;) {
            const ssize_t n = ::read(m_file, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            written.append(chunk, n);
        }
        QByteArray engine;
        QByteArray others;
        for (const QByteArray& line : written.split('\n')) {
            if (line.isEmpty())
                continue;
            (line.startsWith(EngineLinePrefix) ? engine : others).append(line + '\n');
        }
        if (!others.isEmpty())
            WriteAll(STDERR_FILENO, others);
        return engine;
    }

private:
    int m_file = -1;
    int m_saved = -1;
};
#endif

// Calls the entry, keeping what it says. An exception out of it counts as a
// job that wrote nothing.
EngineAnswer callEntry(EngineEntry entry, const ArgumentBlock& arguments)
{
    EngineAnswer answer;
#ifdef Q_OS_UNIX
    StandardErrorCapture capture;
#endif
    try {
        answer.exitCode = entry(arguments.count(), arguments.vector());
    } catch (...) {
        answer.exitCode = -1;
    }
#ifdef Q_OS_UNIX
    answer.messages = capture.finish();
#endif
    return answer;
}

// Runs the entry on the worker thread and keeps this thread's queue served
// until it has returned. The job owns its arguments: should this thread stop
// waiting early, the worker still reads valid memory.
EngineAnswer callOnWorker(EngineEntry entry, ArgumentBlock arguments)
{
    std::packaged_task<EngineAnswer()> job([entry, arguments = std::move(arguments)] {
        EngineAnswer answer = callEntry(entry, arguments);
        engineGate().leave();
        return answer;
    });
    std::future<EngineAnswer> done = EngineWorker::instance().post(std::move(job));
    return done.get();
}

// The reasons in the engine's lines, one per line, without their prefix.
QString reasonsIn(const QByteArray& messages)
{
    QStringList reasons;
    for (const QByteArray& line : messages.split('\n'))
        if (line.startsWith(EngineLinePrefix))
            reasons << QString::fromUtf8(line.mid(qstrlen(EngineLinePrefix)));
    return reasons.join(u'\n');
}

} // namespace

EngineReport RunEngineJob(const QString& commandText)
{
    const QByteArray command = commandText.toUtf8();
    ArgumentBlock arguments;
    try {
        arguments = SplitCommandLine(command);
    } catch (const std::bad_alloc&) {
        return EngineReport::NotRun;
    }

    const EngineEntry entry = EngineLibrary::instance().entry();
    if (!entry)
        return EngineReport::LibraryMissing;

    enterGate();
    EngineAnswer answer;
    try {
        answer = callOnWorker(entry, std::move(arguments));
    } catch (const std::system_error&) {
        engineGate().leave(); // no thread could be started
        return EngineReport::NotRun;
    }
    EngineReport report(EngineReport::Loaded);
    report.exitCode = answer.exitCode;
    report.reason = reasonsIn(answer.messages);
    return report;
}

bool EngineLibraryAvailable()
{
    return EngineLibrary::instance().entry() != nullptr;
}

QString EngineLibraryFolder()
{
    return effective(requestedLocation()).folder;
}

QString EngineLibraryFileName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("TamberlanePDF.dll");
#else
    return QStringLiteral("libTamberlanePDF.so");
#endif
}
