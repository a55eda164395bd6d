// A stand-in page engine for the bridge's tests. Every call appends its
// argument vector to the file named by FAKE_ENGINE_LOG: arguments separated
// by 0x1F, calls by 0x1E. "pgePS sleep <ms>" holds the call that long,
// "pgePS hold <folder>" makes <folder>/entered and holds the call until
// <folder>/release exists (a minute at most), and "pgePS throw" throws out of
// the entry. "pgePS say <line>..." writes each line on standard error, as a
// library inside the engine and the engine itself do, and returns 1. A call
// that starts while another is still inside records "OVERLAP".

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

// Says the call is inside, then waits for the test to let it go.
void hold(const std::filesystem::path& folder)
{
    if (std::FILE* entered = std::fopen((folder / "entered").c_str(), "wb"))
        std::fclose(entered);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!std::filesystem::exists(folder / "release") &&
           std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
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
    if (verb == "hold" && argc > 2)
        hold(argv[2]);
    int code = 0;
    if (verb == "say") {
        for (int i = 2; i < argc; ++i)
            std::fprintf(stderr, "%s\n", argv[i]);
        code = 1;
    }
    record(entry + '\x1e');
    g_inside.fetch_sub(1);
    if (verb == "throw")
        throw std::runtime_error("thrown by the fake engine");
    return code;
}
