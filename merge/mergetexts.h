#pragma once

#include "common/messages.h"
#include "common/outputplace.h"
#include "merge/mergelist.h"
#include "merge/mergerunner.h"

#include "common/lazytext.h"

#include <QString>

#include <optional>

// What the merge pages and the merge run tell the user.
namespace MergeTexts
{
// The list page.
inline constexpr LazyText Adding{
    "MergeTexts", QT_TRANSLATE_NOOP("MergeTexts", "Adding PDF file(s) in the list process is running.")};
inline constexpr LazyText StopQuestion{
    "MergeTexts", QT_TRANSLATE_NOOP("MergeTexts", "Do you want to stop the running process.")};
inline constexpr LazyText NothingToRemove{
    "MergeTexts", QT_TRANSLATE_NOOP("MergeTexts", "No PDF file(s) is present in the list to remove.")};
inline constexpr LazyText NoneSelectedToRemove{
    "MergeTexts", QT_TRANSLATE_NOOP("MergeTexts", "No PDF file(s) is selected to remove.")};
inline constexpr LazyText NothingToRemoveAll{
    "MergeTexts", QT_TRANSLATE_NOOP("MergeTexts", "No PDF file is present in the list to remove")};
inline constexpr LazyText RemoveAllQuestion{
    "MergeTexts", QT_TRANSLATE_NOOP("MergeTexts", "Are you sure to remove all the list items from the list?")};
inline constexpr LazyText NoCurrentRow{
    "MergeTexts", QT_TRANSLATE_NOOP("MergeTexts", "Please select list item to set PDF file merge setting.")};
inline constexpr LazyText NoFiles{
    "MergeTexts", QT_TRANSLATE_NOOP("MergeTexts", "Please select valid PDF file(s) to Merge.")};
inline constexpr LazyText OneFile{
    "MergeTexts", QT_TRANSLATE_NOOP("MergeTexts", "Please select atleast two valid PDF file(s) to Merge.")};
inline constexpr LazyText FolderPickerTitle{
    "MergeTexts", QT_TRANSLATE_NOOP("MergeTexts", "Select folder to search PDF file(s)")};

// A move on an empty list.
QString EmptyListForMove(MoveCommand command);

// The list's columns. Passwords are never shown: a file that needs none
// shows what kind of file it is, one opened with a password a mask.
inline const QString NoPassword = QStringLiteral("----------");
inline constexpr LazyText OwnerPasswordOnly{
    "MergeTexts", QT_TRANSLATE_NOOP("MergeTexts", "Encrypted File")};
inline const QString TypedPassword = QStringLiteral("********");
inline constexpr LazyText AllPages{
    "MergeTexts", QT_TRANSLATE_NOOP("MergeTexts", "All Pages")};
inline constexpr LazyText EvenPages{
    "MergeTexts", QT_TRANSLATE_NOOP("MergeTexts", "All Even Pages")};
inline constexpr LazyText OddPages{
    "MergeTexts", QT_TRANSLATE_NOOP("MergeTexts", "All Odd Pages")};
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
inline constexpr LazyText NoRangeToRemove{
    "MergeTexts", QT_TRANSLATE_NOOP("MergeTexts", "No item present in the list to remove")};
inline constexpr LazyText NoRangeSelected{
    "MergeTexts", QT_TRANSLATE_NOOP("MergeTexts", "No item(s) is selected to remove.")};
inline constexpr LazyText NoRanges{
    "MergeTexts", QT_TRANSLATE_NOOP("MergeTexts", "Please add PDF file page range to continue the PDF Merge process.")};
inline constexpr LazyText NoPages{
    "MergeTexts", QT_TRANSLATE_NOOP("MergeTexts", "Please select PDF file pages to continue the PDF Merge process.")};
inline constexpr LazyText ApplyToAllQuestion{
    "MergeTexts", QT_TRANSLATE_NOOP("MergeTexts", "You are applying this setting to all PDF files in the list,previously all\n"
                   "settings will be discarded,Do you want to continue it?")};

// The output page.
inline constexpr LazyText WaitForRun{
    "MergeTexts", QT_TRANSLATE_NOOP("MergeTexts", "Please wait while PDF merging process is running.")};
inline constexpr LazyText NoName{
    "MergeTexts", QT_TRANSLATE_NOOP("MergeTexts", "Please enter PDF file name.")};
inline constexpr LazyText InvalidName{
    "MergeTexts", QT_TRANSLATE_NOOP("MergeTexts", "Please enter valid PDF file name.")};
inline constexpr LazyText PasswordWithQuote{
    "MergeTexts", QT_TRANSLATE_NOOP("MergeTexts", "The password for the output PDF file cannot contain a double quote (\"). "
                   "Please enter another password.")};
inline constexpr LazyText PasswordTooLong{
    "MergeTexts", QT_TRANSLATE_NOOP("MergeTexts", "The password for the output PDF file is too long: it can hold at most %1 "
                   "bytes (UTF-8). Please enter a shorter password.")};
inline constexpr LazyText FileInUse{
    "MergeTexts", QT_TRANSLATE_NOOP("MergeTexts", "File is used or open by another user.")};
inline constexpr LazyText StopRunQuestion{
    "MergeTexts", QT_TRANSLATE_NOOP("MergeTexts", "Merging of PDF file(s) is in process.Do you want to want to cancel the PDF "
                   "merging process?")};
inline const QString DefaultOutputName = QStringLiteral("Merge.pdf");
inline constexpr LazyText BlankAfterOdd{
    "MergeTexts", QT_TRANSLATE_NOOP("MergeTexts", "Add a blank &page after each file with an odd number of pages")};
inline constexpr LazyText BlankAfterOddTip{
    "MergeTexts", QT_TRANSLATE_NOOP("MergeTexts", "So that every file starts on a right-hand page when printed on both sides")};
// Files whose page choice takes none of their pages, one path a line.
QString SelectNoPage(const QStringList& paths);

// The run's outcome.
inline constexpr LazyText Failed{
    "MergeTexts", QT_TRANSLATE_NOOP("MergeTexts", "Merging of PDF files have not done successfully.")};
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
