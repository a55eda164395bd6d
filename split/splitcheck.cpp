/*
 * Decides whether a split's output settings can be used and turns them into the job the split runs
 * on. The check stops at the first fault, going from folder to file name to password, and the job
 * is meant to be made only after it has passed, since making it checks nothing again. Both take
 * the password from OutputPassword(), so the password that was checked is the one the outputs get.
 */
#include "splitcheck.h"

#include "common/outputplace.h"
#include "common/pathnames.h"
#include "engine/pagejob.h"

#include <QDir>
#include <QFileInfo>

namespace
{

bool holdsQuote(const QString& password)
{
    return password.contains(u'"');
}

// Counts bytes of UTF-8, not characters: a letter such as "é" takes two of them.
bool tooLong(const QString& password)
{
    return password.toUtf8().size() > MaxUserPasswordBytes;
}

// The engine's language cannot carry a double quote, and an output opens
// with at most MaxUserPasswordBytes of password: say so before the run
// rather than write outputs that cannot be finished.
OutputSettingsRefusal checkPasswordCarried(const SplitOutputSettings& settings)
{
    OutputSettingsRefusal refusal;
    const std::optional<QString> password = OutputPassword(settings);
    if (!password)
        return refusal;
    // Tells a fault in the typed password from one in the source's, and is set even when no fault
    // is found.
    refusal.typedPassword = settings.passwordChoice == PasswordChoice::NewPassword;
    if (holdsQuote(*password))
        refusal.kind = OutputSettingsRefusal::Kind::PasswordHoldsQuote;
    else if (tooLong(*password))
        refusal.kind = OutputSettingsRefusal::Kind::PasswordTooLong;
    return refusal;
}

} // namespace

OutputSettingsRefusal CheckSplitOutputSettings(const SplitOutputSettings& settings)
{
    using Kind = OutputSettingsRefusal::Kind;
    const auto refused = [](Kind kind) {
        OutputSettingsRefusal refusal;
        refusal.kind = kind;
        return refusal;
    };
    // A file where the folder should be passes an existence test, yet no
    // output could be written inside it.
    if (!QFileInfo(settings.folderText).isDir())
        return refused(Kind::InvalidFolder);
    if (const std::optional<QString> reason = FolderWriteRefusal(settings.folderText)) {
        OutputSettingsRefusal refusal = refused(Kind::FolderNotWritable);
        refusal.folder = settings.folderText;
        refusal.reason = *reason;
        return refusal;
    }
    if (settings.fileName.isEmpty())
        return refused(Kind::NoName);
    if (!HasPdfExtension(settings.fileName))
        return refused(Kind::InvalidName);
    // A password of blanks alone is refused even when trimTypedPassword is off and the blanks
    // would be kept.
    if (settings.passwordChoice == PasswordChoice::NewPassword &&
        settings.typedPassword.trimmed().isEmpty())
        return refused(Kind::NoPassword);
    if (settings.passwordChoice == PasswordChoice::KeepSourcePassword &&
        settings.sourcePassword.isEmpty())
        return refused(Kind::NoSourcePassword);
    // Comes last, so a password that gets here is known not to be empty.
    return checkPasswordCarried(settings);
}

std::optional<QString> OutputPassword(const SplitOutputSettings& settings)
{
    switch (settings.passwordChoice) {
    case PasswordChoice::KeepSourcePassword:
        return settings.sourcePassword;
    case PasswordChoice::NewPassword:
        return settings.trimTypedPassword ? settings.typedPassword.trimmed()
                                          : settings.typedPassword;
    case PasswordChoice::NoPassword:
        return std::nullopt;
    }
    // Reached only by a value outside the enum; the cases above all return.
    return std::nullopt;
}

SplitJob MakeSplitJob(const PdfFileInfo& file, SplitMode mode, const SplitParameters& parameters,
                      const SplitOutputSettings& settings)
{
    SplitJob job;
    job.mode = mode;
    // The two paths differ when there is a working copy: pages are read from the copy, while
    // chosenPath still names the user's own file.
    job.sourcePath = file.workingCopy.isEmpty() ? file.path : file.workingCopy;
    job.chosenPath = file.path;
    job.folder = OutputFolder(settings.folderText);
    job.fileName = settings.fileName;
    // Joined without a separator because the folder already ends in one.
    job.outputPath = job.folder + job.fileName;
    // An unknown page count becomes 0.
    job.totalPages = file.pageCount.value_or(0);
    job.parameters = parameters;
    job.userPassword = OutputPassword(settings);
    return job;
}
