#include "decryptjob.h"

#include "engine/enginecommands.h"

#include <optional>

namespace
{

EngineReport runOnPageEngine(const QString& source, const QString& password, const QString& target)
{
    // A value the engine's language cannot carry means no engine copy; the
    // PoDoFo copy is made instead.
    const std::optional<QString> command = DecryptedCopyCommand(source, password, target);
    if (!command)
        return EngineReport::Loaded;
    return RunEngineJob(*command);
}

DecryptJobRunner g_runner;

} // namespace

EngineReport RunDecryptJob(const QString& source, const QString& password, const QString& target)
{
    if (g_runner)
        return g_runner(source, password, target);
    return runOnPageEngine(source, password, target);
}

DecryptJobRunner SetDecryptJobRunner(DecryptJobRunner runner)
{
    DecryptJobRunner previous = std::move(g_runner);
    g_runner = std::move(runner);
    return previous;
}
