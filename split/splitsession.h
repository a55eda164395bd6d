#pragma once

#include "engine/runcontext.h"
#include "inspect/inspect.h"
#include "split/splitcheck.h"
#include "split/splitjob.h"
#include "split/splitmode.h"
#include "split/splitoptions.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// One split, from what the user chose to the outputs on disk, the same for
// the wizard and the shell: prepare() checks the choices and plans the run,
// run() writes the outputs. Callers build the request from their inputs and
// word the refusal or the result themselves; nothing here shows anything.
class SplitSession
{
public:
    struct Request {
        PdfFileInfo file;
        SplitMode mode = SplitMode::PageCount;
        SplitParameters parameters;
        SplitOutputSettings output;
        // Title, Author, Subject and Keywords written into every output;
        // none: the outputs keep no description of their own.
        std::optional<QStringList> description;
    };

    // Why a request cannot be run, the first check that failed.
    struct Refusal {
        enum class Kind {
            Options,        // the mode's parameter: options says what
            OutputSettings, // the folder, name or password: output says what
            EngineMissing,  // the page engine library cannot be loaded
        };
        Kind kind = Kind::Options;
        SplitOptionsRefusal options = SplitOptionsRefusal::None;
        OutputSettingsRefusal output;
    };

    // An output the planned run may write over: what stands there, and
    // whether it may be replaced at all.
    struct StandingOutput {
        QString path;
        ReplaceRefusal refusal = ReplaceRefusal::None;
        FileIdentity identity; // what stands there, taken before anyone is asked
    };

    struct Plan {
        SplitJob job;
        std::optional<QStringList> description;
    };

    static std::variant<Plan, Refusal> prepare(const Request& request);

    // Every path the plan may write that something stands at, in order.
    static QList<StandingOutput> standingOutputs(const Plan& plan);

    // The user agreed to replace output: the run replaces it only while
    // it is still the file that stood there when they were asked.
    static void agreeToReplace(Plan& plan, const StandingOutput& output);

    // Whether the plan writes one output only (the even or the odd pages):
    // its caller asks about an existing one before the run, the numbered
    // modes ask for each output as they come to it.
    static bool writesOneOutput(const Plan& plan);

    // How many outputs the plan writes when that is known before the run
    // (a split by size learns it as it goes).
    static std::optional<int> outputCount(const Plan& plan);

    // The number of pages the progress counts to; 0 for a run that shows
    // no count.
    static int progressTotal(const Plan& plan);

    // Writes the outputs: the description into the work folder, then the
    // strategy of the mode, reading Stop and asking through context. The
    // work folder is emptied before it returns, whatever happened.
    static SplitResult run(const Plan& plan, RunContext& context);
};
