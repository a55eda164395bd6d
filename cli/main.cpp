#include "cli/commandline.h"
#include "cli/commands.h"
#include "cli/console.h"
#include "cli/interrupt.h"
#include "cli/shellservices.h"
#include "common/nativenames.h"
#include "common/runtexts.h"
#include "common/services.h"
#include "common/translations.h"
#include "common/workfolder.h"
#include "inspect/pdflibrary.h"

#include <QCoreApplication>

#include <climits>
#include <csignal>
#include <unistd.h>

namespace
{

// An argument whose bytes the program would change on their way through
// it; nothing when every one survives.
std::optional<QByteArray> undecodableArgument(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (const QByteArray argument(argv[i]); !NameSurvivesDecoding(argument))
            return argument;
    return std::nullopt;
}

// The current folder's native path when the program would lose it.
std::optional<QByteArray> undecodableCurrentFolder()
{
    char path[PATH_MAX];
    if (!::getcwd(path, sizeof path))
        return std::nullopt;
    const QByteArray native(path);
    return NameSurvivesDecoding(native) ? std::nullopt : std::optional(native);
}

// Runs the command with the shell's services installed.
int runCommand(const ParsedCommandLine& parsed, Console& console)
{
    QStringList passwords;
    QString passwordFile;
    if (parsed.common.inputPasswordFile) {
        passwordFile = *parsed.common.inputPasswordFile;
        QString reason;
        const std::optional<QStringList> lines =
            ReadPasswordLines(passwordFile, PasswordLines::All, reason);
        if (!lines) {
            if (Interrupt::Requested())
                return Interrupt::ExitStatus();
            console.failure(
                PasswordFileSubject(passwordFile),
                QCoreApplication::translate("CliPassword", "the password file cannot be read: %1")
                    .arg(reason));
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
    Translations::Load(application);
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
    // Arguments are decoded as the locale says; one that does not decode
    // would come back as another name, or another text. (What the command
    // line refuses is refused first: its words never repeat a value, which
    // may be a secret typed in the wrong place.)
    if (const std::optional<QByteArray> argument = undecodableArgument(argc, argv)) {
        console.failure({}, QCoreApplication::translate(
                                "CliMain", "%1: this argument is not UTF-8 text; as a name it "
                                           "would change on its way through the program and "
                                           "name another file, or none (rename the file, for "
                                           "example with convmv)")
                                .arg(ShownNativeName(*argument)));
        return ExitStatus::Usage;
    }
    if (const std::optional<QByteArray> folder = undecodableCurrentFolder();
        folder && UsesCurrentFolder(parsed)) {
        console.failure({}, QCoreApplication::translate(
                                "CliMain", "%1: the current folder's name is not UTF-8 text, so "
                                           "names in it would change on their way through the "
                                           "program; give whole paths, or run from another "
                                           "folder")
                                .arg(ShownNativeName(*folder)));
        return ExitStatus::Usage;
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
        console.failure({}, WorkFolderFaultText(error.fault()));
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
