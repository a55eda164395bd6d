#include "cli/commands.h"
#include "cli/console.h"
#include "cli/interrupt.h"
#include "cli/shellservices.h"
#include "common/pathnames.h"
#include "common/texts.h"
#include "common/workfolder.h"
#include "engine/enginebridge.h"
#include "engine/finishing.h"
#include "inspect/pdfdocument.h"
#include "split/decimaltext.h"
#include "split/splitcheck.h"
#include "split/splitoptions.h"
#include "split/splitoutputs.h"
#include "split/splitsource.h"
#include "split/splitstrategy.h"

#include <QDir>
#include <QFileInfo>

namespace
{

const QString Command = QStringLiteral("split");

bool hasOneOutput(SplitMode mode)
{
    return mode == SplitMode::EvenPages || mode == SplitMode::OddPages;
}

QString modeParameterName(SplitMode mode)
{
    switch (mode) {
    case SplitMode::PageCount:
        return QStringLiteral("--pages");
    case SplitMode::FileSize:
        return QStringLiteral("--size");
    case SplitMode::PageRange:
        return QStringLiteral("--ranges");
    case SplitMode::EvenPages:
    case SplitMode::OddPages:
        break;
    }
    return {};
}

SplitParameters parametersOf(const SplitRequest& request)
{
    SplitParameters parameters;
    if (request.mode == SplitMode::PageCount)
        parameters.pagesPerOutput = request.parameter;
    if (request.mode == SplitMode::FileSize)
        parameters.sizeKb = request.parameter;
    if (request.mode == SplitMode::PageRange)
        parameters.range = request.parameter;
    return parameters;
}

// Opens the file to split as the source page's Next does; false when it did
// not open, and the console was told why.
bool openSource(const QString& path, Shell& shell, PdfFileInfo& file)
{
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
        shell.console.failure(path, OpenErrorMessage(PdfOpenError::FileNotFound));
        return false;
    }
    if (!IsSplitSourceCandidate(path)) {
        shell.console.failure(path, NoValidSplitSource);
        return false;
    }
    shell.messages.take();
    switch (OpenSplitSource(path, nullptr, file)) {
    case SplitSourceResult::Opened:
        return true;
    case SplitSourceResult::MessageShown:
        shell.reportNotOpened(path, QStringLiteral("the file cannot be opened"));
        return false;
    case SplitSourceResult::NoUnprotectedCopy:
        shell.console.failure(path, QStringLiteral("the file carries encryption, and no "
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
bool outputsMayBeWritten(SplitJob& job, bool overwrite, Console& console)
{
    QStringList refused;
    QString refusal;
    QStringList existing;
    for (const QString& path : PossibleOutputPaths(job)) {
        if (!SomethingAt(path))
            continue;
        if (const std::optional<QString> reason = SplitOutputReplaceRefusal(job, path)) {
            if (refused.isEmpty())
                refusal = *reason;
            refused << path;
        } else {
            existing << path;
            job.agreedReplacements.insert(path, FileIdentity::of(path));
        }
    }
    const auto others = [](const QStringList& paths, const QString& what) {
        return paths.size() > 1
                   ? QStringLiteral(" (and %1 more %2)").arg(paths.size() - 1).arg(what)
                   : QString();
    };
    if (!refused.isEmpty()) {
        console.failure(refused.first(), refusal + others(refused, QStringLiteral("such")));
        return false;
    }
    if (!existing.isEmpty() && !overwrite) {
        console.failure(existing.first(),
                        QStringLiteral("an output of this split exists already%1; nothing was "
                                       "written (give --overwrite to replace)")
                            .arg(others(existing, QStringLiteral("outputs this split may "
                                                                 "write"))));
        return false;
    }
    return true;
}

// The checks of the options page and the run page, with their notices.
bool settingsPass(const SplitRequest& request, const PdfFileInfo& file,
                  const SplitOutputSettings& settings, Console& console)
{
    if (const QString refusal =
            CheckSplitOptions(request.mode, request.parameter, file.pageCountText, file.sizeInKb);
        !refusal.isEmpty()) {
        console.failure(file.path,
                        QStringLiteral("%1: %2").arg(modeParameterName(request.mode), refusal));
        return false;
    }
    if (const QString refusal = CheckSplitOutputSettings(settings); !refusal.isEmpty()) {
        const QString passwordSource =
            request.passwordFile ? *request.passwordFile : file.path; // else the one kept
        console.failure(
            OutputRefusalSubject(refusal, settings.folderText, settings.fileName, passwordSource),
            refusal);
        return false;
    }
    return true;
}

int report(const SplitJob& job, const SplitResult& result, const ShellRunContext& run,
           const QString& failure, Console& console)
{
    bool failed = !failure.isEmpty();
    for (const QString& path : result.outputFiles)
        console.result(path);
    for (const QString& path : result.missingFiles) {
        const QString reason = result.missingReasons.value(path);
        console.failure(path, reason.isEmpty()
                                  ? QStringLiteral("not written: the page engine wrote nothing")
                                  : QStringLiteral("not written: %1").arg(reason));
        failed = true;
    }
    for (const QString& told : run.told()) {
        console.failure(job.chosenPath, told);
        failed = true;
    }
    for (const QString& name : run.notReplaced()) {
        console.failure(job.folder + name,
                        QStringLiteral("appeared during the split and was not replaced"));
        failed = true;
    }
    if (!failure.isEmpty())
        console.failure(job.chosenPath, SplitCannotGoOn(failure));
    if (Interrupt::Requested()) {
        console.notice(
            QStringLiteral("stopped: %1 output(s) written").arg(result.outputFiles.size()));
        return Interrupt::ExitStatus();
    }
    console.note(QStringLiteral("%1 output(s) written").arg(result.outputFiles.size()));
    return failed ? ExitStatus::Failed : ExitStatus::Done;
}

} // namespace

int RunSplitCommand(const SplitRequest& request, Shell& shell)
{
    Console& console = shell.console;
    const QString source = AbsolutePath(request.source);

    std::optional<QString> newPassword;
    if (request.passwordFile) {
        newPassword = ReadOutputPassword(*request.passwordFile, console, Command);
        if (!newPassword)
            return Interrupt::Requested() ? Interrupt::ExitStatus() : ExitStatus::Usage;
    }

    console.status(QStringLiteral("Reading %1").arg(source));
    console.note(QStringLiteral("reading %1").arg(source));
    PdfFileInfo file;
    const bool opened = openSource(source, shell, file);
    console.clearProgress();
    if (Interrupt::Requested()) {
        CleanWorkFolder();
        return Interrupt::ExitStatus();
    }
    if (!opened) {
        CleanWorkFolder();
        return ExitStatus::Failed;
    }
    console.note(QStringLiteral("%1: %2 pages, %3").arg(source, file.pageCountText, file.sizeText));

    SplitOutputSettings settings;
    settings.folderText =
        request.folder.isEmpty() ? QDir::currentPath() : AbsolutePath(request.folder);
    settings.fileName = request.name;
    settings.passwordChoice = request.keepPassword ? PasswordChoice::KeepSourcePassword
                              : newPassword        ? PasswordChoice::NewPassword
                                                   : PasswordChoice::NoPassword;
    settings.typedPassword = newPassword.value_or(QString());
    settings.sourcePassword = file.password;
    if (!settingsPass(request, file, settings, console)) {
        CleanWorkFolder();
        return ExitStatus::Usage;
    }
    if (!EngineLibraryAvailable()) {
        console.failure(EngineLibraryFolder(), Texts::EngineMissing);
        CleanWorkFolder();
        return ExitStatus::Failed;
    }

    SplitJob job = MakeSplitJob(file, request.mode, parametersOf(request), settings);
    if (!outputsMayBeWritten(job, request.overwrite, console)) {
        CleanWorkFolder();
        return ExitStatus::Failed;
    }
    if (!request.description.none) {
        job.infoFile = WriteInfoFile(request.description.valuesOver(file.documentInformation));
        if (!job.infoFile) {
            console.failure(Command, QStringLiteral("the description cannot be written into the "
                                                    "work folder"));
            CleanWorkFolder();
            return ExitStatus::Failed;
        }
    }

    const int total = hasOneOutput(request.mode) ? 0 : LeadingInteger(file.pageCountText);
    ShellRunContext run(console, QStringLiteral("Splitting"), total, request.overwrite);
    run.setPlannedOutputs(PossibleOutputPaths(job));
    SplitResult result;
    QString failure;
    try {
        job.tempPath = NewTempPdfName();
        run.setProgress(0);
        result = RunSplit(job, run);
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
        result.outcome = SplitOutcome::Stopped;
    }
    console.clearProgress();
    CleanWorkFolder();
    return report(job, result, run, failure, console);
}
