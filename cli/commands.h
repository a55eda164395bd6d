#pragma once

#include "cli/commandline.h"
#include "inspect/pdfdocument.h"
#include "split/splitcheck.h"

#include <QString>
#include <QStringList>

#include <optional>

class Console;
class KeptMessages;
class ShellPasswordPrompt;

// The exit statuses of velumarc-cli; a stop by a signal exits with 128 plus
// its number (Interrupt::ExitStatus).
namespace ExitStatus
{
inline constexpr int Done = 0;
inline constexpr int Failed = 1; // the work failed
inline constexpr int Usage = 2;  // the command line, or a value on it, is refused
} // namespace ExitStatus

// What a command works with: where it reports, the messages the core
// showed, and the password prompt (to learn why a protected file did not open).
struct Shell {
    Console& console;
    KeptMessages& messages;
    ShellPasswordPrompt& prompt;

    // Why the file at path was not opened: the password prompt's reason,
    // else the inspection's refusal, else that it cannot be opened.
    QString notOpenedReason(const QString& path, const InspectionRefusal& refusal) const;
    // Reports why the file was not opened, and returns the reason.
    QString reportNotOpened(const QString& path, const InspectionRefusal& refusal = {});
};

// The commands; each returns the exit status.
int RunInfoCommand(const InfoRequest& request, Shell& shell);
int RunSplitCommand(const SplitRequest& request, Shell& shell);
int RunMergeCommand(const MergeRequest& request, Shell& shell);

// The new user password for the outputs from --password-file: the first
// line of the file exactly as it stands (only its line end removed), or,
// for "-" on a terminal, typed twice without echo. std::nullopt when it
// cannot be read (the console was told why) or a stop came first.
std::optional<QString> ReadOutputPassword(const QString& path, Console& console,
                                          const QString& command);

// What a refusal of the output settings is about, for its line: the folder
// when it names the folder's fault, the password's source when it is about
// a password, else the output name.
QString OutputRefusalSubject(const OutputSettingsRefusal& refusal, const QString& folder,
                             const QString& name, const QString& passwordSource);

// How a password file is named in a message: "-" is standard input.
QString PasswordFileSubject(const QString& path);

// An absolute form of a path given on the command line.
QString AbsolutePath(const QString& path);
