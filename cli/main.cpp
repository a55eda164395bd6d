#include "cli/commandline.h"
#include "cli/commands.h"
#include "cli/console.h"
#include "cli/interrupt.h"
#include "cli/shellservices.h"
#include "common/services.h"
#include "common/workfolder.h"
#include "inspect/pdflibrary.h"

#include <QCoreApplication>

#include <csignal>
#include <unistd.h>

namespace
{

// Runs the command with the shell's services installed.
int runCommand(const ParsedCommandLine& parsed, Console& console)
{
    QStringList passwords;
    QString passwordFile;
    if (parsed.common.inputPasswordFile) {
        passwordFile = *parsed.common.inputPasswordFile;
        QString reason;
        const std::optional<QStringList> lines = ReadLinesOf(passwordFile, reason);
        if (!lines) {
            console.failure(passwordFile,
                            QStringLiteral("the password file cannot be read: %1").arg(reason));
            return ExitStatus::Usage;
        }
        passwords = *lines;
    }

    KeptMessages messages;
    Installed<MessagePresenter> installedMessages(&messages);
    ShellPasswordPrompt prompt(console, passwords, passwordFile);
    Installed<PasswordPrompt> installedPrompt(&prompt);
    Shell shell{console, messages, prompt};
    switch (parsed.command) {
    case CliCommand::Info:
        return RunInfoCommand(parsed.info, shell);
    case CliCommand::Split:
        return RunSplitCommand(parsed.split, shell);
    case CliCommand::Merge:
        return RunMergeCommand(parsed.merge, shell);
    case CliCommand::None:
        break;
    }
    return ExitStatus::Usage;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // A reader that went away costs the listing, never the run.
    std::signal(SIGPIPE, SIG_IGN);
    Console console;

    const ParsedCommandLine parsed = ParseCommandLine(QCoreApplication::arguments().mid(1));
    if (!parsed.usageError.isEmpty()) {
        console.usageError(parsed.usageError, CommandWord(parsed.command));
        return ExitStatus::Usage;
    }
    if (parsed.version) {
        console.answer(VersionText());
        return ExitStatus::Done;
    }
    if (parsed.help) {
        console.answer(HelpText(parsed.command));
        return ExitStatus::Done;
    }
    console.setVerbosity(parsed.common.quiet     ? Console::Verbosity::Quiet
                         : parsed.common.verbose ? Console::Verbosity::Verbose
                                                 : Console::Verbosity::Normal);

    // The wizard's copies share one work folder and clean it at their steps;
    // a shell run keeps its files in a folder of its own, so that it can run
    // beside the wizard and beside other shell runs.
    QString workFolder;
    try {
        workFolder = MakeOwnWorkFolder();
    } catch (const WorkFolderError& error) {
        console.failure({}, error.message());
        return ExitStatus::Failed;
    }
    WorkFolderLocation location{workFolder};
    Installed<WorkFolderLocation> installedLocation(&location);
    Interrupt::Install(workFolder, console.errorDescriptor(), ::isatty(console.errorDescriptor()),
                       console.quiet());
    PreparePdfLibrary();

    const int status = runCommand(parsed, console);
    RemoveOwnWorkFolder(workFolder);
    return status;
}
