#include "splitcheck.h"

#include "common/outputplace.h"
#include "common/pathnames.h"
#include "common/texts.h"
#include "engine/pagejob.h"

#include <QDir>
#include <QFileInfo>

namespace
{

bool holdsQuote(const QString& password)
{
    return password.contains(u'"');
}

bool tooLong(const QString& password)
{
    return password.toUtf8().size() > MaxUserPasswordBytes;
}

// The engine's language cannot carry a double quote, and an output opens
// with at most MaxUserPasswordBytes of password: say so before the run
// rather than write outputs that cannot be finished.
QString checkPasswordCarried(const SplitOutputSettings& settings)
{
    const std::optional<QString> password = OutputPassword(settings);
    if (!password)
        return {};
    const bool typed = settings.passwordChoice == PasswordChoice::NewPassword;
    if (holdsQuote(*password))
        return typed ? QStringLiteral("Please enter a password without double quotes (\") for "
                                      "the output PDF file.")
                     : QStringLiteral("The password of the input PDF file contains a double "
                                      "quote (\"), which cannot be applied to the output PDF "
                                      "file(s). Please apply a new password or no password.");
    if (tooLong(*password))
        return typed ? QStringLiteral("The password for the output PDF file is too long. Please "
                                      "enter a password of at most %1 bytes (as many plain "
                                      "letters and digits, fewer other characters).")
                           .arg(MaxUserPasswordBytes)
                     : QStringLiteral("The password of the input PDF file is longer than %1 "
                                      "bytes and cannot be applied to the output PDF file(s). "
                                      "Please apply a new password or no password.")
                           .arg(MaxUserPasswordBytes);
    return {};
}

} // namespace

QString CheckSplitOutputSettings(const SplitOutputSettings& settings)
{
    // A file where the folder should be passes an existence test, yet no
    // output could be written inside it.
    if (!QFileInfo(settings.folderText).isDir())
        return Texts::InvalidOutputFolder;
    if (const std::optional<QString> refusal = OutputFolderRefusal(settings.folderText))
        return *refusal;
    if (settings.fileName.isEmpty())
        return QStringLiteral("Please enter PDF file name");
    if (!HasPdfExtension(settings.fileName))
        return QStringLiteral("Please enter valid PDF file name");
    if (settings.passwordChoice == PasswordChoice::NewPassword &&
        settings.typedPassword.trimmed().isEmpty())
        return Texts::NoOutputPassword;
    if (settings.passwordChoice == PasswordChoice::KeepSourcePassword &&
        settings.sourcePassword.isEmpty())
        return QStringLiteral("No password is applied in the input PDF file.");
    return checkPasswordCarried(settings);
}

std::optional<QString> OutputPassword(const SplitOutputSettings& settings)
{
    switch (settings.passwordChoice) {
    case PasswordChoice::KeepSourcePassword:
        return settings.sourcePassword;
    case PasswordChoice::NewPassword:
        return settings.typedPassword.trimmed();
    case PasswordChoice::NoPassword:
        return std::nullopt;
    }
    return std::nullopt;
}

SplitJob MakeSplitJob(const PdfFileInfo& file, SplitMode mode, const SplitParameters& parameters,
                      const SplitOutputSettings& settings)
{
    SplitJob job;
    job.mode = mode;
    job.sourcePath = file.workingCopy.isEmpty() ? file.path : file.workingCopy;
    job.chosenPath = file.path;
    job.folder = OutputFolder(settings.folderText);
    job.fileName = settings.fileName;
    job.outputPath = job.folder + job.fileName;
    job.totalPagesText = file.pageCountText;
    job.parameters = parameters;
    job.userPassword = OutputPassword(settings);
    return job;
}
