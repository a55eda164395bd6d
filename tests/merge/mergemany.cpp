// Merges the PDF files given into one through the merge run, in a process
// of its own under a limit of open files like the one a desktop sets, so
// that a test can see the run take more inputs than that limit.
//
//   velumarc_mergemany OPEN_FILES OUTPUT INPUT...
//
// Exits 0 when the run completed; otherwise 1, with its message on stderr.

#include "inspect/pdflibrary.h"
#include "merge/mergerunner.h"
#include "merge/mergetexts.h"
#include "scriptedrun.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: velumarc_mergemany OPEN_FILES OUTPUT INPUT...\n");
        return 2;
    }
    const rlim_t limit = std::strtoul(argv[1], nullptr, 10);
    const rlimit open{limit, limit};
    if (::setrlimit(RLIMIT_NOFILE, &open) != 0) {
        std::perror("setrlimit");
        return 2;
    }
    QCoreApplication application(argc, argv);
    PreparePdfLibrary();

    MergeJob job;
    for (int i = 3; i < argc; ++i)
        job.items.push_back(
            {QString::fromLocal8Bit(argv[i]), 1, 1, PasswordState::none(), PageSelection()});
    const QFileInfo output(QString::fromLocal8Bit(argv[2]));
    job.outputFolder = output.absolutePath() + u'/';
    job.outputName = output.fileName();
    job.outputPath = output.absoluteFilePath();
    ScriptedRunContext run;
    const MergeOutcome outcome = MergeRunner(run).run(job);
    if (outcome.completed())
        return 0;
    std::fprintf(stderr, "%s\n", qPrintable(MergeTexts::OutcomeText(outcome)));
    return 1;
}
