// Runs one page engine job in a process of its own, for the cases a test
// cannot run inside its own process: a job that must not block the test, or
// one under a file size limit, where the kernel refuses writes past the
// limit (EFBIG) or, with --die-at-limit, kills the job at the first one.
// With --log-syncs, every fsync the engine makes is written to stdout as
// "fsync PATH", so that a test sees which files it waited for. With
// --address-space-limit, the job's memory is capped (RLIMIT_AS): a job that
// needs more fails for want of memory.
//
// Races at the moment an output is committed are played, not waited for:
// with --at-commit, just before the engine first gives a file a name that is
// not one of its hidden temporary names, something happens at that name:
// "plant" creates a file there holding "PLANTED\n", "swap" puts a new file
// holding "SWAPPED\n" in place of the one there, "remove" removes it. With
// --no-unnamed-files the file system refuses files without a name
// (O_TMPFILE), and with --no-rename-flags it refuses renameat2's flags, as
// some file systems do.
//
//   velumarc_enginejob [--file-size-limit BYTES [--die-at-limit]] [--log-syncs]
//                      [--address-space-limit BYTES] [--at-commit plant|swap|remove]
//                      [--no-unnamed-files] [--no-rename-flags] -- pgePS ARGS...
//
// Exits with the engine's return value; the engine's messages go to stderr.

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace
{

bool logSyncs = false;
std::string atCommit;
bool noUnnamedFiles = false;
bool noRenameFlags = false;

std::string pathOf(int fd)
{
    char path[PATH_MAX] = {};
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = ::readlink(link.c_str(), path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : "?";
}

} // namespace

// Exported from this program (ENABLE_EXPORTS), so the engine library it
// loads calls this one, which hands on to the C library's.
extern "C" int fsync(int fd)
{
    using Fsync = int (*)(int);
    static const auto next = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    if (logSyncs) {
        std::printf("fsync %s\n", pathOf(fd).c_str());
        std::fflush(stdout);
    }
    return next ? next(fd) : -1;
}

namespace
{

template <class Function> Function nextOf(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

void writeNew(const char* path, const char* text)
{
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    [[maybe_unused]] const ssize_t written = ::write(fd, text, std::strlen(text));
    ::close(fd);
}

// Plays the race once, at the first name given that is not a temporary one.
void beforeNaming(const char* target)
{
    const char* base = std::strrchr(target, '/');
    base = base ? base + 1 : target;
    if (atCommit.empty() || std::strncmp(base, ".pgePS-", 7) == 0)
        return;
    const std::string action = atCommit;
    atCommit.clear();
    if (action == "plant") {
        writeNew(target, "PLANTED\n");
    } else if (action == "swap") {
        const std::string other = std::string(target) + ".swap";
        writeNew(other.c_str(), "SWAPPED\n");
        nextOf<int (*)(const char*, const char*)>("rename")(other.c_str(), target);
    } else if (action == "remove") {
        ::unlink(target);
    }
}

} // namespace

extern "C" int linkat(int oldFolder, const char* oldPath, int newFolder, const char* newPath,
                      int flags)
{
    beforeNaming(newPath);
    return nextOf<int (*)(int, const char*, int, const char*, int)>("linkat")(
        oldFolder, oldPath, newFolder, newPath, flags);
}

extern "C" int link(const char* oldPath, const char* newPath)
{
    beforeNaming(newPath);
    return nextOf<int (*)(const char*, const char*)>("link")(oldPath, newPath);
}

extern "C" int rename(const char* oldPath, const char* newPath)
{
    beforeNaming(newPath);
    return nextOf<int (*)(const char*, const char*)>("rename")(oldPath, newPath);
}

extern "C" int renameat2(int oldFolder, const char* oldPath, int newFolder, const char* newPath,
                         unsigned int flags)
{
    if (noRenameFlags && flags != 0) {
        errno = EINVAL;
        return -1;
    }
    beforeNaming(newPath);
    return nextOf<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2")(
        oldFolder, oldPath, newFolder, newPath, flags);
}

namespace
{

int openWith(const char* name, const char* path, int flags, va_list arguments)
{
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE)
        mode = static_cast<mode_t>(va_arg(arguments, int));
    if (noUnnamedFiles && (flags & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return nextOf<int (*)(const char*, int, ...)>(name)(path, flags, mode);
}

} // namespace

extern "C" int open(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const int fd = openWith("open", path, flags, arguments);
    va_end(arguments);
    return fd;
}

extern "C" int open64(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const int fd = openWith("open64", path, flags, arguments);
    va_end(arguments);
    return fd;
}

namespace
{

std::string ownFolder()
{
    char path[PATH_MAX] = {};
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return ".";
    const std::string self(path, static_cast<std::size_t>(length));
    return self.substr(0, self.find_last_of('/'));
}

int usage()
{
    std::fprintf(stderr, "usage: velumarc_enginejob [--file-size-limit BYTES "
                         "[--die-at-limit]] [--log-syncs] [--address-space-limit BYTES] "
                         "[--at-commit plant|swap|remove] [--no-unnamed-files] "
                         "[--no-rename-flags] -- pgePS ARGS...\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    long long limit = -1;
    long long addressSpace = -1;
    bool dieAtLimit = false;
    int next = 1;
    for (; next < argc && std::strcmp(argv[next], "--") != 0; ++next) {
        if (std::strcmp(argv[next], "--file-size-limit") == 0 && next + 1 < argc)
            limit = std::atoll(argv[++next]);
        else if (std::strcmp(argv[next], "--die-at-limit") == 0)
            dieAtLimit = true;
        else if (std::strcmp(argv[next], "--address-space-limit") == 0 && next + 1 < argc)
            addressSpace = std::atoll(argv[++next]);
        else if (std::strcmp(argv[next], "--log-syncs") == 0)
            logSyncs = true;
        else if (std::strcmp(argv[next], "--at-commit") == 0 && next + 1 < argc)
            atCommit = argv[++next];
        else if (std::strcmp(argv[next], "--no-unnamed-files") == 0)
            noUnnamedFiles = true;
        else if (std::strcmp(argv[next], "--no-rename-flags") == 0)
            noRenameFlags = true;
        else
            return usage();
    }
    if (next + 1 >= argc)
        return usage();

    if (limit >= 0) {
        // A job killed at the limit leaves no core file behind.
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        const rlimit fileSize{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
        if (::setrlimit(RLIMIT_FSIZE, &fileSize) != 0) {
            std::perror("setrlimit");
            return 2;
        }
        std::signal(SIGXFSZ, dieAtLimit ? SIG_DFL : SIG_IGN);
    }

    const std::string library = ownFolder() + "/libTamberlanePDF.so";
    void* handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    // Capped once the engine is loaded, so that loading it cannot fail at the cap.
    if (addressSpace >= 0) {
        const rlimit memory{static_cast<rlim_t>(addressSpace), static_cast<rlim_t>(addressSpace)};
        if (::setrlimit(RLIMIT_AS, &memory) != 0) {
            std::perror("setrlimit");
            return 2;
        }
    }
    using Entry = int (*)(int, char**);
    const auto entry = handle ? reinterpret_cast<Entry>(::dlsym(handle, "main")) : nullptr;
    if (!entry) {
        std::fprintf(stderr, "cannot load %s: %s\n", library.c_str(), ::dlerror());
        return 2;
    }
    return entry(argc - next - 1, argv + next + 1);
}
