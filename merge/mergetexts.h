#pragma once

#include "common/messages.h"
#include "common/outputplace.h"
#include "merge/mergelist.h"
#include "merge/mergerunner.h"

#include <QString>

#include <optional>

// What the merge pages and the merge run tell the user.
namespace MergeTexts
{
// The list page.
inline const QString Adding = QStringLiteral("Adding PDF file(s) in the list process is running.");
inline const QString StopQuestion = QStringLiteral("Do you want to stop the running process.");
inline const QString NothingToRemove =
    QStringLiteral("No PDF file(s) is present in the list to remove.");
inline const QString NoneSelectedToRemove = QStringLiteral("No PDF file(s) is selected to remove.");
inline const QString NothingToRemoveAll =
    QStringLiteral("No PDF file is present in the list to remove");
inline const QString RemoveAllQuestion =
    QStringLiteral("Are you sure to remove all the list items from the list?");
inline const QString NoCurrentRow =
    QStringLiteral("Please select list item to set PDF file merge setting.");
inline const QString NoFiles = QStringLiteral("Please select valid PDF file(s) to Merge.");
inline const QString OneFile =
    QStringLiteral("Please select atleast two valid PDF file(s) to Merge.");
inline const QString FolderPickerTitle = QStringLiteral("Select folder to search PDF file(s)");

// A move on an empty list.
QString EmptyListForMove(MoveCommand command);

// The list's columns. Passwords are never shown: a file that needs none
// shows what kind of file it is, one opened with a password a mask.
inline const QString NoPassword = QStringLiteral("----------");
inline const QString OwnerPasswordOnly = QStringLiteral("Encrypted File");
inline const QString TypedPassword = QStringLiteral("********");
inline const QString AllPages = QStringLiteral("All Pages");
inline const QString EvenPages = QStringLiteral("All Even Pages");
inline const QString OddPages = QStringLiteral("All Odd Pages");
// Below 1024 bytes the bytes ("1000(Bytes)"), above that the whole
// kilobytes without a unit ("2"); nothing at exactly 1024 or when the size
// could not be read.
QString SizeColumn(const std::optional<quint64>& bytes);
// The page count; nothing when it could not be read.
QString PagesColumn(const std::optional<int>& pages);
QString PasswordColumn(const PasswordState& password);
// The three fixed choices by name, a range list as "1-3;9-7;", a page list
// as "2,4,5,".
QString RangeColumn(const PageSelection& selection);

// The page settings dialog.
inline const QString NoRangeToRemove = QStringLiteral("No item present in the list to remove");
inline const QString NoRangeSelected = QStringLiteral("No item(s) is selected to remove.");
inline const QString NoRanges =
    QStringLiteral("Please add PDF file page range to continue the PDF Merge process.");
inline const QString NoPages =
    QStringLiteral("Please select PDF file pages to continue the PDF Merge process.");
inline const QString ApplyToAllQuestion =
    QStringLiteral("You are applying this setting to all PDF files in the list,previously all\n"
                   "settings will be discarded,Do you want to continue it?");

// The output page.
inline const QString WaitForRun =
    QStringLiteral("Please wait while PDF merging process is running.");
inline const QString NoName = QStringLiteral("Please enter PDF file name.");
inline const QString InvalidName = QStringLiteral("Please enter valid PDF file name.");
inline const QString PasswordWithQuote =
    QStringLiteral("The password for the output PDF file cannot contain a double quote (\"). "
                   "Please enter another password.");
inline const QString PasswordTooLong =
    QStringLiteral("The password for the output PDF file is too long: it can hold at most %1 "
                   "bytes (UTF-8). Please enter a shorter password.");
inline const QString FileInUse = QStringLiteral("File is used or open by another user.");
inline const QString StopRunQuestion =
    QStringLiteral("Merging of PDF file(s) is in process.Do you want to want to cancel the PDF "
                   "merging process?");
inline const QString DefaultOutputName = QStringLiteral("Merge.pdf");
inline const QString BlankAfterOdd =
    QStringLiteral("Add a &blank page after each file with an odd number of pages");
inline const QString BlankAfterOddTip =
    QStringLiteral("So that every file starts on a right-hand page when printed on both sides");
// Files whose page choice takes none of their pages, one path a line.
QString SelectNoPage(const QStringList& paths);

// The run's outcome.
inline const QString Failed = QStringLiteral("Merging of PDF files have not done successfully.");
// The completion notice, with a link that opens the output.
QString Completed(const QString& outputPath);
// The notice the output page shows when the run has returned, and its format:
// the completion notice holds a link to the output.
QString OutcomeText(const MergeOutcome& outcome);
inline MessageFormat OutcomeFormat(const MergeOutcome& outcome)
{
    return outcome.completed() ? MessageFormat::Markup : MessageFormat::Plain;
}

// The notice for a refused output form.
QString OutputFormText(const OutputSettingsRefusal& refusal);
} // namespace MergeTexts
