#pragma once

#include "common/outputplace.h"
#include "merge/mergeitem.h"
#include "merge/mergerunner.h"
#include "merge/outputcheck.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

// One merge, from the list and the output the user chose to the output on
// disk, the same for the wizard and the shell: prepare() checks the choices
// and plans the run, run() writes the output. Callers build the request and
// word the refusal or the outcome themselves.
class MergeSession
{
public:
    // What a new merge starts from: the output's name, and the description
    // the output page offers.
    static inline const QString DefaultOutputName = QStringLiteral("Merge.pdf");
    static inline const QStringList DefaultDescription = {QStringLiteral("Merge PDF Documents"),
                                                          QStringLiteral("Tamberlane"),
                                                          QStringLiteral("Velumarc"), QString()};

    struct Request {
        std::vector<MergeItem> items; // in merge order
        MergeOutputForm output;
        bool bookmarkEachFile = false;
        bool blankAfterOdd = false; // a blank page after each file of an odd page count
        // Title, Author, Subject and Keywords of the output; none: no description.
        std::optional<QStringList> description;
    };

    struct Refusal {
        enum class Kind {
            NoFiles,
            OneFile,
            OutputForm,    // output says what
            EngineMissing, // the page engine library cannot be loaded
            SelectsNoPage, // paths: files whose page choice takes none of their pages
        };
        Kind kind = Kind::NoFiles;
        OutputSettingsRefusal output;
        QStringList paths;
    };

    struct Plan {
        MergeJob job; // its description file is written by run()
        std::optional<QStringList> description;
    };

    static std::variant<Plan, Refusal> prepare(const Request& request);

    // What stands at the plan's output: whether it may be replaced at all
    // (None when it may), and which file it is, taken before anyone is asked.
    struct StandingOutput {
        ReplaceRefusal refusal = ReplaceRefusal::None;
        FileIdentity identity;
    };
    static std::optional<StandingOutput> standingOutput(const Plan& plan);

    // The user agreed to replace what stands at the output: the run replaces
    // it only while it is still that file.
    static void agreeToReplace(Plan& plan, const StandingOutput& standing);

    // Writes the output, reading Stop through context. The work folder is
    // emptied before it returns, whatever happened.
    static MergeOutcome run(const Plan& plan, RunContext& context);
};
