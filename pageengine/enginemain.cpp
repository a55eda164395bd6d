#include "engineerror.h"
#include "jobrequest.h"
#include "jobrunner.h"

#include <cstdio>
#include <exception>
#include <string>

namespace
{

// The reason goes on one line, whatever the library put into its message.
void reportFailure(std::string reason)
{
    for (char& c : reason)
        if (c == '\n' || c == '\r')
            c = ' ';
    std::fprintf(stderr, "pgePS: %s\n", reason.c_str());
    std::fflush(stderr);
}

} // namespace

// Called from the C entry; no exception may pass this point.
extern "C" int RunPageEngine(int argc, char** argv)
{
    try {
        const pageengine::JobRequest request = pageengine::ParseJobRequest(argc, argv);
        pageengine::JobRunner(request).run();
        return 0;
    } catch (const std::exception& e) {
        reportFailure(e.what());
    } catch (...) {
        reportFailure("unexpected failure");
    }
    return 1;
}
