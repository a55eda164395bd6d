#pragma once

#include "engine/enginebridge.h"

#include <QString>

#include <functional>

// Runs the page engine's decrypt job: source, opened with password, written
// unprotected to target. Whether a copy was made is seen on disk.
EngineReport RunDecryptJob(const QString& source, const QString& password, const QString& target);

// How the decrypt job runs. Tests replace it to play an engine that is missing
// or writes nothing; an empty runner restores the page engine.
using DecryptJobRunner = std::function<EngineReport(const QString& source, const QString& password,
                                                    const QString& target)>;
DecryptJobRunner SetDecryptJobRunner(DecryptJobRunner runner);
