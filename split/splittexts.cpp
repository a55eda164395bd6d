/*
 * Turns the refusals of the split checks into the translated notices shown to the user, where an
 * empty string means there is nothing to say. A refusal of a mode's parameter goes through
 * SplitOptionsText, which hands it to the helper for that mode; CheckSplitOptions runs the check
 * first and words its answer the same way. SplitRefusalText stands above both kinds of wording and
 * sends a session's refusal to the options texts, the output settings texts or the notice of a
 * missing engine. Nothing is stored between calls.
 */
#include "splittexts.h"

#include "common/runtexts.h"
#include "common/texts.h"
#include "engine/pagejob.h"

#include <QCoreApplication>

namespace
{

QString pageCountText(SplitOptionsRefusal refusal)
{
    switch (refusal) {
    case SplitOptionsRefusal::Missing:
        return QCoreApplication::translate("SplitTexts", "Please enter number of pages to split the PDF file");
    case SplitOptionsRefusal::NotPositive:
        return QCoreApplication::translate("SplitTexts", "Please enter page number greater than zero to split the PDF file");
    case SplitOptionsRefusal::BeyondFile:
        return QCoreApplication::translate("SplitTexts", "Number of pages cannot be greater than total pages of the PDF "
                              "file.\nEnter valid number of pages to split PDF file");
    // An empty text reads as "the options can go on" to a caller of CheckSplitOptions. A refusal
    // that the check starts to give for this mode therefore needs a case of its own here, or it
    // would pass without a notice.
    default:
        return {};
    }
}

QString fileSizeText(SplitOptionsRefusal refusal)
{
    switch (refusal) {
    case SplitOptionsRefusal::Missing:
        return QCoreApplication::translate("SplitTexts", "Please enter file size to split the PDF file");
    case SplitOptionsRefusal::NotPositive:
        return QCoreApplication::translate("SplitTexts", "Please enter file size greater than zero to split the PDF file");
    case SplitOptionsRefusal::BeyondFile:
        return QCoreApplication::translate("SplitTexts", 
            "Size is greater then file size,please enter valid size to split the PDF file");
    default:
        return {};
    }
}

// Only Missing is worded here. The three range refusals are mapped to their PageRangeCheck
// counterparts, so RangeAboveTotal gives the very text PageRangeText has for AboveTotal, and a
// change of wording there reaches both.
QString pageRangeText(SplitOptionsRefusal refusal)
{
    switch (refusal) {
    case SplitOptionsRefusal::Missing:
        return QCoreApplication::translate("SplitTexts", "Please enter page range to split the PDF file");
    case SplitOptionsRefusal::RangeFormat:
        return PageRangeText(PageRangeCheck::BadFormat);
    case SplitOptionsRefusal::RangeBelowOne:
        return PageRangeText(PageRangeCheck::BelowOne);
    case SplitOptionsRefusal::RangeAboveTotal:
        return PageRangeText(PageRangeCheck::AboveTotal);
    default:
        return {};
    }
}

QString bookmarksText(SplitOptionsRefusal refusal)
{
    switch (refusal) {
    case SplitOptionsRefusal::Missing:
        return QCoreApplication::translate("SplitTexts", "Please choose the bookmark level to split the PDF file");
    case SplitOptionsRefusal::NotPositive:
        return QCoreApplication::translate("SplitTexts", "Please choose a bookmark level of 1 or more to split the PDF file");
    // Shares its text with NoBookmarksText, which other code can call without having a refusal at
    // hand.
    case SplitOptionsRefusal::NoBookmarks:
        return NoBookmarksText();
    default:
        return {};
    }
}

} // namespace

QString PageRangeText(PageRangeCheck check)
{
    // With no default case, compilers that check switches over enums can warn when a new
    // enumerator is left out. The return after the switch serves only a value outside the enum.
    switch (check) {
    case PageRangeCheck::Valid:
        return {};
    case PageRangeCheck::BadFormat:
        return QCoreApplication::translate("SplitTexts",
                                           "Page range format is invalid,see help for more details.");
    case PageRangeCheck::BelowOne:
        return QCoreApplication::translate(
            "SplitTexts", "Page range format is invalid,page number cannot be less than one.");
    case PageRangeCheck::AboveTotal:
        return QCoreApplication::translate("SplitTexts",
                                           "Page range format is invalid,page number cannot be "
                                           "greater than total pages of the PDF file.");
    }
    return {};
}

QString NoBookmarksText()
{
    return QCoreApplication::translate("SplitTexts", "The PDF file has no bookmarks, so it cannot be split by bookmarks.");
}

QString SplitOptionsText(SplitMode mode, SplitOptionsRefusal refusal)
{
    switch (mode) {
    case SplitMode::PageCount:
        return pageCountText(refusal);
    case SplitMode::FileSize:
        return fileSizeText(refusal);
    case SplitMode::PageRange:
        return pageRangeText(refusal);
    case SplitMode::Bookmarks:
        return bookmarksText(refusal);
    // These modes have no parameter texts, so whatever the refusal, the result is empty.
    case SplitMode::EvenPages:
    case SplitMode::OddPages:
        break;
    }
    return {};
}

QString CheckSplitOptions(SplitMode mode, const QString& parameter, int pageCount, float sizeInKb)
{
    // The mode is passed twice because one refusal is worded differently in each mode: BeyondFile
    // speaks of the number of pages for PageCount and of the size for FileSize.
    return SplitOptionsText(mode, CheckSplitParameter(mode, parameter, pageCount, sizeInKb));
}

QString OutputSettingsText(const OutputSettingsRefusal& refusal)
{
    using Kind = OutputSettingsRefusal::Kind;
    switch (refusal.kind) {
    case Kind::None:
        return {};
    case Kind::InvalidFolder:
        return Texts::InvalidOutputFolder;
    // The one kind that uses the refusal's folder and reason; they have to be filled in when it is
    // set.
    case Kind::FolderNotWritable:
        return OutputFolderRefusalText(refusal.folder, refusal.reason);
    case Kind::NoName:
        return QCoreApplication::translate("SplitTexts", "Please enter PDF file name");
    case Kind::InvalidName:
        return QCoreApplication::translate("SplitTexts", "Please enter valid PDF file name");
    case Kind::NoPassword:
        return Texts::NoOutputPassword;
    case Kind::NoSourcePassword:
        return QCoreApplication::translate("SplitTexts", "No password is applied in the input PDF file.");
    // typedPassword tells whose password is refused. One the user typed can be typed again, while
    // one carried over from the input PDF cannot be changed here, so that text offers a new
    // password or none.
    case Kind::PasswordHoldsQuote:
        return refusal.typedPassword
                   ? QCoreApplication::translate("SplitTexts", "Please enter a password without double quotes (\") for "
                                    "the output PDF file.")
                   : QCoreApplication::translate("SplitTexts", "The password of the input PDF file contains a double "
                                    "quote (\"), which cannot be applied to the output PDF "
                                    "file(s). Please apply a new password or no password.");
    // The limit is put in for %1 from MaxUserPasswordBytes, so the notice follows the constant; a
    // translation has to keep the placeholder. The limit counts bytes, not characters, which is
    // why the text promises fewer characters outside plain letters and digits.
    case Kind::PasswordTooLong:
        return refusal.typedPassword
                   ? QCoreApplication::translate("SplitTexts", "The password for the output PDF file is too long. Please "
                                    "enter a password of at most %1 bytes (as many plain "
                                    "letters and digits, fewer other characters).")
                         .arg(MaxUserPasswordBytes)
                   : QCoreApplication::translate("SplitTexts", "The password of the input PDF file is longer than %1 "
                                    "bytes and cannot be applied to the output PDF file(s). "
                                    "Please apply a new password or no password.")
                         .arg(MaxUserPasswordBytes);
    }
    return {};
}

// The kind decides which part of the refusal is read: options for Options, output for
// OutputSettings, neither for EngineMissing. The mode matters to Options alone.
QString SplitRefusalText(const SplitSession::Refusal& refusal, SplitMode mode)
{
    switch (refusal.kind) {
    case SplitSession::Refusal::Kind::Options:
        return SplitOptionsText(mode, refusal.options);
    case SplitSession::Refusal::Kind::OutputSettings:
        return OutputSettingsText(refusal.output);
    case SplitSession::Refusal::Kind::EngineMissing:
        return Texts::EngineMissing;
    }
    return {};
}
