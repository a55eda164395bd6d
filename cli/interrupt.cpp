#include "interrupt.h"

#include <QCoreApplication>
#include <QFile>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <termios.h>
#include <unistd.h>

// Everything the handler touches is set up before it is installed, and it
// calls only functions that are safe inside a signal handler: no memory is
// allocated, no lock taken, no library state read.
namespace
{

constexpr std::size_t PathRoom = 4096;
// How the engine names the temporary file it writes beside an output.
constexpr char EngineTemporaryPrefix[] = ".pgePS-";

volatile std::sig_atomic_t g_signal = 0;
std::atomic<int> g_count{0};
int g_wake[2] = {-1, -1};
int g_error = -1;
bool g_errorIsTerminal = false;
bool g_quiet = false;
char g_workFolder[PathRoom] = {};
// The two lines the handler may say, worded in the user's language before
// it is installed.
constexpr std::size_t LineRoom = 1024;
char g_stopping[LineRoom] = {};
char g_stoppedAtOnce[LineRoom] = {};

std::atomic<bool> g_restoreTerminal{false};
int g_terminal = -1;
struct termios g_terminalSettings {
};

void say(const char* text)
{
    if (g_error < 0)
        return;
    if (g_errorIsTerminal) {
        static const char clear[] = "\r\033[K";
        [[maybe_unused]] const ssize_t ignored = ::write(g_error, clear, sizeof clear - 1);
    }
    [[maybe_unused]] const ssize_t ignored = ::write(g_error, text, std::strlen(text));
}

// Appends text to buffer at length, keeping room for the ending zero.
bool append(char* buffer, std::size_t& length, const char* text, std::size_t room = PathRoom)
{
    const std::size_t size = std::strlen(text);
    if (length + size + 1 > room)
        return false;
    std::memcpy(buffer + length, text, size);
    length += size;
    buffer[length] = '\0';
    return true;
}

// Calls visit with the name of every entry of the open folder but "." and "..".
template <class Visit> void forEachEntry(int folder, Visit visit)
{
    alignas(8) char block[4096];
    for (;;) {
        const long got = ::syscall(SYS_getdents64, folder, block, sizeof block);
        if (got <= 0)
            return;
        for (long at = 0; at < got;) {
            // struct linux_dirent64: inode, offset, record length, type, name.
            unsigned short length = 0;
            std::memcpy(&length, block + at + 16, sizeof length);
            const char* name = block + at + 19;
            if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0)
                visit(name);
            at += length;
        }
    }
}

// Removes the engine's temporary files this process holds open: those are
// the outputs being written right now, wherever they lie.
void removeOpenTemporaryFiles()
{
    const int descriptors = ::open("/proc/self/fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptors < 0)
        return;
    forEachEntry(descriptors, [descriptors](const char* name) {
        char target[PathRoom];
        const ssize_t size = ::readlinkat(descriptors, name, target, sizeof target - 1);
        if (size <= 0)
            return;
        target[size] = '\0';
        const char* slash = std::strrchr(target, '/');
        const char* base = slash ? slash + 1 : target;
        if (std::strncmp(base, EngineTemporaryPrefix, sizeof EngineTemporaryPrefix - 1) == 0)
            ::unlink(target);
    });
    ::close(descriptors);
}

// Empties and removes the work folder, which is this process's own.
void removeWorkFolder()
{
    if (g_workFolder[0] == '\0')
        return;
    const int folder = ::open(g_workFolder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return;
    forEachEntry(folder, [folder](const char* name) {
        if (::unlinkat(folder, name, 0) != 0)
            ::unlinkat(folder, name, AT_REMOVEDIR);
    });
    ::close(folder);
    ::rmdir(g_workFolder);
}

void onSignal(int number)
{
    const int saved = errno;
    if (g_count.fetch_add(1) == 0) {
        g_signal = number;
        if (g_wake[1] >= 0) {
            [[maybe_unused]] const ssize_t ignored = ::write(g_wake[1], "!", 1);
        }
        if (!g_quiet)
            say(g_stopping);
        errno = saved;
        return;
    }
    if (g_restoreTerminal.load())
        ::tcsetattr(g_terminal, TCSANOW, &g_terminalSettings);
    removeOpenTemporaryFiles();
    removeWorkFolder();
    say(g_stoppedAtOnce);
    ::_exit(128 + (g_signal ? int(g_signal) : number));
}

} // namespace

void Interrupt::Install(const QString& workFolder, int errorDescriptor, bool errorIsTerminal,
                        bool quiet)
{
    g_error = errorDescriptor;
    g_errorIsTerminal = errorIsTerminal;
    g_quiet = quiet;
    const auto word = [](char* line, const char* english, const QString& translated) {
        std::size_t length = 0;
        line[0] = '\0';
        const QByteArray text = QByteArrayLiteral("velumarc-cli: ") + translated.toUtf8() + '\n';
        if (!append(line, length, text.constData(), LineRoom)) {
            length = 0;
            append(line, length, "velumarc-cli: ", LineRoom);
            append(line, length, english, LineRoom);
            append(line, length, "\n", LineRoom);
        }
    };
    const char* const stopping = QT_TRANSLATE_NOOP(
        "CliInterrupt", "stopping after the step in progress (press Ctrl+C again to stop at once)");
    const char* const stoppedAtOnce =
        QT_TRANSLATE_NOOP("CliInterrupt", "stopped at once; the unfinished output was removed");
    word(g_stopping, stopping, QCoreApplication::translate("CliInterrupt", stopping));
    word(g_stoppedAtOnce, stoppedAtOnce,
         QCoreApplication::translate("CliInterrupt", stoppedAtOnce));
    const QByteArray folder = QFile::encodeName(workFolder);
    std::size_t length = 0;
    g_workFolder[0] = '\0';
    if (!append(g_workFolder, length, folder.constData()))
        g_workFolder[0] = '\0';
    if (g_wake[0] < 0 && ::pipe2(g_wake, O_CLOEXEC | O_NONBLOCK) != 0)
        g_wake[0] = g_wake[1] = -1;

    struct sigaction action {
    };
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Both stop signals wait while the handler runs, so a second one is seen as second.
    sigaddset(&action.sa_mask, SIGINT);
    sigaddset(&action.sa_mask, SIGTERM);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
}

bool Interrupt::Requested()
{
    return g_signal != 0;
}

int Interrupt::SignalNumber()
{
    return g_signal;
}

int Interrupt::ExitStatus()
{
    return 128 + (g_signal ? int(g_signal) : SIGINT);
}

int Interrupt::WakeDescriptor()
{
    return g_wake[0];
}

void Interrupt::SetTerminalToRestore(int descriptor, const termios* settings)
{
    if (!settings) {
        g_restoreTerminal.store(false);
        return;
    }
    g_terminal = descriptor;
    g_terminalSettings = *settings;
    g_restoreTerminal.store(true);
}
