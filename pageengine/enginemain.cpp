#include "bufferreuse.h"
#include "engine/enginelanguage.h"
#include "engineerror.h"
#include "jobrequest.h"
#include "jobrunner.h"

#include <qpdf/QPDFExc.hh>

#include <cstdio>
#include <exception>
#include <new>
#include <string>

namespace
{

// One line, whatever the arguments or the library put into the reason:
// control bytes are shown as \xNN.
std::string printable(const std::string& reason)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string shown;
    for (const char c : reason) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            shown += "\\x";
            shown += digits[byte >> 4];
            shown += digits[byte & 0x0F];
        } else {
            shown += c;
        }
    }
    return shown;
}

void reportFailure(const std::string& reason)
{
    std::fprintf(stderr, "%s%s\n", EngineLanguage::LinePrefix, printable(reason).c_str());
    std::fflush(stderr);
}

} // namespace

// Called from the C entry; no exception may pass this point. Library texts
// are not passed on: each failure is told in the engine's own words.
extern "C" int RunPageEngine(int argc, char** argv)
{
    pageengine::KeepLargeBuffersForReuse();
    try {
        const pageengine::JobRequest request = pageengine::ParseJobRequest(argc, argv);
        pageengine::JobRunner(request).run();
        return EngineLanguage::ExitCodes::Written;
    } catch (const pageengine::EngineError& e) {
        reportFailure(e.what());
        return e.exitCode();
    } catch (const QPDFExc& e) {
        reportFailure(pageengine::DamagedInput(e));
    } catch (const std::bad_alloc&) {
        reportFailure("not enough memory for the job");
    } catch (...) {
        reportFailure("the job failed inside the PDF library");
    }
    return EngineLanguage::ExitCodes::Failed;
}
