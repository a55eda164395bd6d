// A stand-in page engine for the bridge's tests. Every call appends its
// argument vector to the file named by FAKE_ENGINE_LOG: arguments separated
// by 0x1F, calls by 0x1E. "pgePS sleep <ms>" holds the call that long, and
// "pgePS throw" throws out of the entry. A call that starts while another is
// still inside records "OVERLAP".

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

namespace
{

std::atomic<int> g_inside{0};

void record(const std::string& entry)
{
    const char* path = std::getenv("FAKE_ENGINE_LOG");
    if (!path)
        return;
    if (std::FILE* log = std::fopen(path, "ab")) {
        std::fwrite(entry.data(), 1, entry.size(), log);
        std::fclose(log);
    }
}

} // namespace

extern "C" int RunFakeEngine(int argc, char** argv)
{
    if (g_inside.fetch_add(1) != 0)
        record("OVERLAP\x1e");
    std::string entry;
    for (int i = 0; i < argc; ++i) {
        if (i > 0)
            entry += '\x1f';
        entry += argv[i];
    }
    if (argv[argc] != nullptr)
        entry += "\x1fUNTERMINATED";
    const std::string verb = argc > 1 ? argv[1] : "";
    if (verb == "sleep" && argc > 2)
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[2])));
    record(entry + '\x1e');
    g_inside.fetch_sub(1);
    if (verb == "throw")
        throw std::runtime_error("thrown by the fake engine");
    return 0;
}
