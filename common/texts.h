#pragma once

#include <QString>

// Messages that several pages show, written once.
namespace Texts
{
inline const QString EngineMissing =
    QStringLiteral("A required file is missing to run the software,Please reinstall the software.");
inline const QString CloseQuestion = QStringLiteral("Are you sure to close the application?");
inline const QString StopToClose =
    QStringLiteral("Please stop the running process to close the application.");

// The output folder and password of a split or a merge.
inline const QString InvalidOutputFolder =
    QStringLiteral("Please enter valid folder path to save the output PDF files");
inline const QString NoOutputPassword =
    QStringLiteral("Please enter password for the output PDF file.");
// A PDF file whose name the system gave in bytes that are no UTF-8 text:
// under the name the program holds it by, it cannot be opened.
inline const QString UnreadableFileName =
    QStringLiteral("The name of this PDF file is not UTF-8 text, so the software cannot open "
                   "it under that name. Please rename the file and try again.");
inline const QString OutputFolderPickerTitle =
    QStringLiteral("Select destination path to save Unprotected PDF file");
} // namespace Texts
