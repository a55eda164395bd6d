/*
 * Runs the split command from a parsed request to an exit status. RunSplitCommand reads the new
 * password, opens the source, builds a session request, has SplitSession::prepare turn it into a
 * plan, checks the files standing in the way, and only then runs the plan. Each stage prints its
 * own failure and ends the command, so later stages can rely on the earlier ones. The plan carries
 * the agreements to replace files from the check into the run, and the ShellRunContext carries
 * back what report() prints besides the result.
 */
#include "cli/commands.h"
#include "cli/console.h"
#include "cli/interrupt.h"
#include "cli/shellservices.h"
#include "common/pathnames.h"
#include "common/runtexts.h"
#include "common/texts.h"
#include "common/workfolder.h"
#include "engine/enginebridge.h"
#include "inspect/pdfdocument.h"
#include "inspect/sizetext.h"
#include "split/splitsession.h"
#include "split/splitsource.h"
#include "split/splitstrategy.h"
#include "split/splittexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace
{

// Stands as the subject of failure lines that are about no particular file.
const QString Command = QStringLiteral("split");

// Names the option that carries the mode's value, for use in a refusal; the even and odd page
// modes take no value and give an empty name.
QString modeParameterName(SplitMode mode)
{
    switch (mode) {
    case SplitMode::PageCount:
        return QStringLiteral("--pages");
    case SplitMode::FileSize:
        return QStringLiteral("--size");
    case SplitMode::PageRange:
        return QStringLiteral("--ranges");
    case SplitMode::Bookmarks:
        return QStringLiteral("--bookmarks");
    case SplitMode::EvenPages:
    case SplitMode::OddPages:
        break;
    }
    return {};
}

// Opens the file to split as the source page's Next does; false when it did
// not open, and the console was told why.
bool openSource(const QString& path, Shell& shell, PdfFileInfo& file)
{
    // exists() follows links, so it is false for a link whose target is gone. Such a link is there
    // all the same, and goes on to the checks below instead of being called not found.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
        shell.console.failure(path, OpenErrorMessage(PdfOpenError::FileNotFound));
        return false;
    }
    if (!IsSplitSourceCandidate(path)) {
        shell.console.failure(path, NoValidSplitSource);
        return false;
    }
    // Drops what was kept before, so that messages from earlier work are not mixed with those of
    // this opening.
    shell.messages.take();
    InspectionRefusal refusal;
    switch (OpenSplitSource(path, nullptr, file, &refusal)) {
    case SplitSourceResult::Opened:
        return true;
    case SplitSourceResult::MessageShown:
        // The core put its message into the kept ones; this drops it and prints the shell's
        // wording instead.
        shell.reportNotOpened(path, refusal);
        return false;
    case SplitSourceResult::NoUnprotectedCopy:
        shell.console.failure(
            path, QCoreApplication::translate("CliSplit", "the file carries encryption, and no "
                                                          "unprotected copy of it could be made to "
                                                          "split"));
        return false;
    }
    return false;
}

// Stops the run before anything is written when an output it may write
// stands in the way: always for one that no output may replace, and
// without --overwrite for any. Names the first and counts the others.
// The files replaced with --overwrite are the ones that stand there now.
bool outputsMayBeWritten(SplitSession::Plan& plan, bool overwrite, Console& console)
{
    QList<SplitSession::StandingOutput> refused;
    QStringList existing;
    // The whole list is gone through before anything is printed, because the failure line counts
    // the others. Agreements may therefore be noted in a plan that is then refused; this does no
    // harm, as the caller gives that plan up.
    for (const SplitSession::StandingOutput& output : SplitSession::standingOutputs(plan)) {
        if (output.refusal != ReplaceRefusal::None) {
            refused << output;
        } else {
            existing << output.path;
            if (overwrite)
                SplitSession::agreeToReplace(plan, output);
        }
    }
    // " (and 2 more such)": nothing when first is the only one.
    const auto others = [](const char* text, qsizetype count) {
        // The plural form follows the number of others, not the total: three refused outputs give
        // the first by name and "2 more".
        return count > 1 ? QCoreApplication::translate("CliSplit", text, nullptr, int(count - 1))
                         : QString();
    };
    // Outputs that cannot be replaced come first, since --overwrite would not help with them.
    if (!refused.isEmpty()) {
        const SplitSession::StandingOutput& first = refused.first();
        console.failure(
            first.path,
            ReplaceRefusalText(first.refusal, QFileInfo(first.path).fileName()) +
                others(QT_TRANSLATE_N_NOOP("CliSplit", " (and %n more such)"), refused.size()));
        return false;
    }
    if (!existing.isEmpty() && !overwrite) {
        console.failure(
            existing.first(),
            QCoreApplication::translate("CliSplit",
                                        "an output of this split exists already%1; nothing was "
                                        "written (give --overwrite to replace)")
                .arg(others(QT_TRANSLATE_N_NOOP("CliSplit", " (and %n more outputs this "
                                                            "split may write)"),
                            existing.size())));
        return false;
    }
    return true;
}

// The line of a refused request, about what the refusal names: the mode's
// option, the folder, the password's source or the output name.
void reportRefusal(const SplitSession::Refusal& refusal, const SplitRequest& request,
                   const SplitSession::Request& session, Console& console)
{
    // The text is worded once for the mode; the cases below only choose what the line is about.
    const QString text = SplitRefusalText(refusal, request.mode);
    switch (refusal.kind) {
    case SplitSession::Refusal::Kind::Options:
        console.failure(session.file.path,
                        QStringLiteral("%1: %2").arg(modeParameterName(request.mode), text));
        return;
    case SplitSession::Refusal::Kind::OutputSettings: {
        // The password kept is the source's.
        const QString passwordSource =
            request.passwordFile ? *request.passwordFile : session.file.path;
        console.failure(OutputRefusalSubject(refusal.output, session.output.folderText,
                                             session.output.fileName, passwordSource),
                        text);
        return;
    }
    case SplitSession::Refusal::Kind::EngineMissing:
        // The folder where the engine library is looked for is the subject, since neither the
        // source nor an option is at fault.
        console.failure(EngineLibraryFolder(), text);
        return;
    }
}

// Prints the outcome and chooses the exit status. Written files go out as results, and everything
// that kept an output from being written as a failure. One missing file, notice or file not
// replaced is enough for a failed status, even when other outputs were written.
int report(const SplitSession::Plan& plan, const SplitResult& result, const ShellRunContext& run,
           Console& console)
{
    const SplitJob& job = plan.job;
    bool failed = result.failure != SplitResult::Failure::None;
    for (const QString& path : result.outputFiles)
        console.result(path);
    for (const QString& path : result.missingFiles) {
        // A path without an entry gives an empty reason, and the general sentence is used.
        const QString reason = result.missingReasons.value(path);
        console.failure(
            path, reason.isEmpty()
                      ? QCoreApplication::translate("CliSplit",
                                                    "not written: the page engine wrote nothing")
                      : QCoreApplication::translate("CliSplit", "not written: %1").arg(reason));
        failed = true;
    }
    for (const RunNotice& notice : run.notices()) {
        console.failure(job.chosenPath, RunNoticeText(notice));
        failed = true;
    }
    for (const QString& path : run.notReplaced()) {
        console.failure(path, QCoreApplication::translate(
                                  "CliSplit", "appeared during the split and was not replaced"));
        failed = true;
    }
    // The exit status already counts this failure, through the first value of failed; only the
    // line is printed here.
    switch (result.failure) {
    case SplitResult::Failure::None:
        break;
    case SplitResult::Failure::DescriptionNotWritten:
        console.failure(Command, DescriptionNotWrittenReason);
        break;
    case SplitResult::Failure::CannotGoOn:
        console.failure(job.chosenPath, SplitCannotGoOn(result.failureReason));
        break;
    case SplitResult::Failure::WorkFolderUnusable:
        console.failure(job.chosenPath, SplitCannotGoOn(WorkFolderFaultText(result.workFolder)));
        break;
    }
    // A stop outranks failures: the lines above are still printed, but the status is the
    // interrupt's, so a calling script sees that the run was cut short.
    if (Interrupt::Requested()) {
        console.notice(QCoreApplication::translate("CliSplit", "stopped: %n output(s) written",
                                                   nullptr, int(result.outputFiles.size())));
        return Interrupt::ExitStatus();
    }
    console.note(QCoreApplication::translate("CliSplit", "%n output(s) written", nullptr,
                                             int(result.outputFiles.size())));
    return failed ? ExitStatus::Failed : ExitStatus::Done;
}

} // namespace

int RunSplitCommand(const SplitRequest& request, Shell& shell)
{
    Console& console = shell.console;
    const QString source = AbsolutePath(request.source);

    // Read before the source is opened, so an unusable password ends the command before any work
    // is done on the file.
    std::optional<QString> newPassword;
    if (request.passwordFile) {
        newPassword = ReadOutputPassword(*request.passwordFile, console, Command);
        // ReadOutputPassword gives nothing both for a stop and for a bad password; only the second
        // is a usage error.
        if (!newPassword)
            return Interrupt::Requested() ? Interrupt::ExitStatus() : ExitStatus::Usage;
    }

    console.status(QCoreApplication::translate("CliSplit", "Reading %1").arg(source));
    console.note(QCoreApplication::translate("CliSplit", "reading %1").arg(source));
    PdfFileInfo file;
    const bool opened = openSource(source, shell, file);
    console.clearProgress();
    // Looked at before opened, because a stop while passwords are tried or asked for also makes
    // the opening fail, and must not end as an ordinary failure. From here until the run, every
    // early return cleans the work folder first.
    if (Interrupt::Requested()) {
        CleanWorkFolder();
        return Interrupt::ExitStatus();
    }
    if (!opened) {
        CleanWorkFolder();
        return ExitStatus::Failed;
    }
    // All three values go into one arg() call, which fills the places in a single pass; chained
    // calls would also replace a "%2" that happens to be in the path. A page count or size that is
    // not known leaves its place empty.
    console.note(
        QCoreApplication::translate("CliSplit", "%1: %2 pages, %3")
            .arg(source, file.pageCount ? QString::number(*file.pageCount) : QString(),
                 file.sizeBytes ? MakeFileSizeText(quint64(*file.sizeBytes)).text : QString()));

    SplitSession::Request session;
    session.file = file;
    session.mode = request.mode;
    session.parameters = SplitParameters::of(request.mode, request.parameter);
    // No folder given means the current one, not the folder of the source.
    session.output.folderText =
        request.folder.isEmpty() ? QDir::currentPath() : AbsolutePath(request.folder);
    session.output.fileName = request.name;
    // Keeping the source's password wins over a new one when both are set.
    session.output.passwordChoice = request.keepPassword ? PasswordChoice::KeepSourcePassword
                                    : newPassword        ? PasswordChoice::NewPassword
                                                         : PasswordChoice::NoPassword;
    session.output.typedPassword = newPassword.value_or(QString());
    // The wizard trims the password typed in its box; a file's line is taken as it stands.
    session.output.trimTypedPassword = false;
    // Found while opening the source; it is needed when the outputs are to keep that password.
    session.output.sourcePassword = file.password;
    if (!request.description.none)
        session.description = request.description.valuesOver(file.documentInformation);

    const auto prepared = SplitSession::prepare(session);
    if (const auto* refusal = std::get_if<SplitSession::Refusal>(&prepared)) {
        reportRefusal(*refusal, request, session, console);
        CleanWorkFolder();
        // A missing engine is no mistake in the request, so it counts as a failed run; the other
        // refusals are usage errors.
        return refusal->kind == SplitSession::Refusal::Kind::EngineMissing ? ExitStatus::Failed
                                                                           : ExitStatus::Usage;
    }
    // Taken as a copy of its own, because the check below writes the agreements to replace into
    // it.
    SplitSession::Plan plan = std::get<SplitSession::Plan>(prepared);
    // Has to come right before the run: files found now are agreed to with --overwrite, while one
    // that appears later reaches mayReplace() and is kept.
    if (!outputsMayBeWritten(plan, request.overwrite, console)) {
        CleanWorkFolder();
        return ExitStatus::Failed;
    }

    ShellRunContext run(console, QCoreApplication::translate("CliSplit", "Splitting"),
                        SplitSession::progressTotal(plan));
    // Set before the run, since showJob() takes the name of the next output from this list.
    run.setPlannedOutputs(PossibleOutputPaths(plan.job));
    // Draws the bar at zero, so that it is there before the first job reports; with no page total
    // nothing is drawn yet.
    run.setProgress(0);
    const SplitResult result = SplitSession::run(plan, run);
    // The bar is removed first, so that the lines of the report do not run into it.
    console.clearProgress();
    return report(plan, result, run, console);
}
