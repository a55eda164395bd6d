#pragma once

#include <QString>

// What the merge output page and the merge run tell the user, written out as
// the user reads them: a test compares with these, never with the program's
// own constants, so a changed letter in a message fails it.
namespace Expect
{
inline const QString InvalidFolder =
    QStringLiteral("Please enter valid folder path to save the output PDF files");
inline const QString NoName = QStringLiteral("Please enter PDF file name.");
inline const QString InvalidName = QStringLiteral("Please enter valid PDF file name.");
inline const QString NoPassword = QStringLiteral("Please enter password for the output PDF file.");
inline const QString PasswordWithQuote =
    QStringLiteral("The password for the output PDF file cannot contain a double quote (\"). "
                   "Please enter another password.");
inline const QString PasswordTooLong =
    QStringLiteral("The password for the output PDF file is too long: it can hold at most 127 "
                   "bytes (UTF-8). Please enter a shorter password.");
inline const QString EngineMissing =
    QStringLiteral("A required file is missing to run the software,Please reinstall the software.");
inline const QString FileInUse = QStringLiteral("File is used or open by another user.");
inline const QString WaitForRun =
    QStringLiteral("Please wait while PDF merging process is running.");
inline const QString StopToClose =
    QStringLiteral("Please stop the running process to close the application.");
inline const QString StopQuestion =
    QStringLiteral("Merging of PDF file(s) is in process.Do you want to want to cancel the PDF "
                   "merging process?");
inline const QString FolderPickerTitle =
    QStringLiteral("Select destination path to save Unprotected PDF file");
inline const QString Failed = QStringLiteral("Merging of PDF files have not done successfully.");

// The completion notice for an output whose path holds nothing that markup
// would change: the sentence, a line break and a link to the output.
inline QString Completed(const QString& outputPath)
{
    return QStringLiteral("Merging process of PDF files has been completed.Output PDF file "
                          "location is:<br><a href='") +
           outputPath + QStringLiteral("'>") + outputPath + QStringLiteral("</a>");
}
} // namespace Expect
