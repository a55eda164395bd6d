/*
 * Checks the text typed for a split mode and cuts page-range texts into the groups that become
 * outputs. CheckSplitParameter() picks the check for the mode, and each check reports the first
 * fault it meets, with empty text reported before its content is looked at. The range check and
 * PageRangeGroups() complete and cut the text in the same way, so the groups handed on are the
 * ones that were checked.
 */
#include "splitoptions.h"

#include "common/ctoken.h"
#include "common/rangetext.h"
#include "split/decimaltext.h"

namespace
{

// The non-empty pieces of text cut at separator.
QStringList nonEmptyPieces(const QString& text, const QString& separator)
{
    // When the tokenizer reports no token at all, text that is not empty comes back whole as a
    // single piece, so nothing typed gets lost; empty text gives no pieces.
    QStringList pieces;
    CToken token(text, separator);
    if (!token.hasMoreTokens())
        return text.isEmpty() ? pieces : QStringList{text};
    while (token.hasMoreTokens())
        if (QString piece = token.nextToken(); !piece.isEmpty())
            pieces << piece;
    return pieces;
}

// Blanks count as foreign here, so the text must have gone through CompletedRangeText() first.
// Empty text passes.
bool onlyRangeCharacters(const QString& text)
{
    for (const QChar c : text)
        if (!(c >= u'0' && c <= u'9') && c != u',' && c != u';' && c != u'-')
            return false;
    return true;
}

PageRangeCheck checkNumber(int number, int pageCount)
{
    if (number < 1)
        return PageRangeCheck::BelowOne;
    if (number > pageCount)
        return PageRangeCheck::AboveTotal;
    return PageRangeCheck::Valid;
}

// Which fault is reported depends on the order of the tests. In a file of 10 pages "0-12" is
// AboveTotal, because the last number is tested before the first is held against 1. A missing
// number reads as 0, so "5-" is BelowOne. The two numbers are not compared with each other, which
// lets "9-3" through.
PageRangeCheck checkPiece(const QString& piece, int pageCount)
{
    const qsizetype dash = piece.indexOf(u'-');
    if (dash < 0)
        return checkNumber(LeadingInteger(piece), pageCount);

    // Cut at the first dash, so further dashes end up in lastText: "2-5-7" gives "2" and "5-7".
    const QString firstText = piece.left(dash);
    const QString lastText = piece.mid(dash + 1);
    const int first = LeadingInteger(firstText);
    const int last = LeadingInteger(lastText);
    // The first number beyond the end is named before the last number.
    if (first > pageCount)
        return PageRangeCheck::AboveTotal;
    if (const PageRangeCheck lastCheck = checkNumber(last, pageCount);
        lastCheck != PageRangeCheck::Valid)
        return lastCheck;
    if (first < 1)
        return PageRangeCheck::BelowOne;
    // "2-5-7" is no span the engine knows. The last number, at least 1 here,
    // starts its text, and only digits and dashes are left in a piece.
    if (lastText.contains(u'-'))
        return PageRangeCheck::BadFormat;
    return PageRangeCheck::Valid;
}

SplitOptionsRefusal checkPageCount(const QString& parameter, int pageCount)
{
    if (parameter.isEmpty())
        return SplitOptionsRefusal::Missing;
    const int pages = LeadingInteger(parameter);
    if (pages < 1)
        return SplitOptionsRefusal::NotPositive;
    // A count equal to the file's pages is allowed and gives one output with all of them.
    if (pages > pageCount)
        return SplitOptionsRefusal::BeyondFile;
    return SplitOptionsRefusal::None;
}

SplitOptionsRefusal checkFileSize(const QString& parameter, float sizeInKb)
{
    if (parameter.isEmpty())
        return SplitOptionsRefusal::Missing;
    const float size = LeadingNumber(parameter);
    // Text that holds no number reads as 0 and is refused here too. A number too large for a float
    // reads as infinity and falls to the next test.
    if (!(size > 0))
        return SplitOptionsRefusal::NotPositive;
    if (size > sizeInKb)
        return SplitOptionsRefusal::BeyondFile;
    return SplitOptionsRefusal::None;
}

SplitOptionsRefusal checkBookmarkLevel(const QString& parameter)
{
    if (parameter.isEmpty())
        return SplitOptionsRefusal::Missing;
    // Digits only: a level is chosen from a list, or given as a number.
    bool isNumber = false;
    const int level = parameter.toInt(&isNumber);
    // toInt() also takes a sign, so "+2" would pass as 2; the test of the first character turns it
    // away. That character exists because empty text has already returned.
    if (!isNumber || level < 1 || !parameter.front().isDigit())
        return SplitOptionsRefusal::NotPositive;
    return SplitOptionsRefusal::None;
}

SplitOptionsRefusal checkPageRange(const QString& parameter, int pageCount)
{
    if (parameter.isEmpty())
        return SplitOptionsRefusal::Missing;
    switch (CheckPageRangeText(parameter, pageCount)) {
    case PageRangeCheck::Valid:
        break;
    case PageRangeCheck::BadFormat:
        return SplitOptionsRefusal::RangeFormat;
    case PageRangeCheck::BelowOne:
        return SplitOptionsRefusal::RangeBelowOne;
    case PageRangeCheck::AboveTotal:
        return SplitOptionsRefusal::RangeAboveTotal;
    }
    return SplitOptionsRefusal::None;
}

} // namespace

PageRangeCheck CheckPageRangeText(const QString& typed, int pageCount)
{
    const QString text = CompletedRangeText(typed);
    // The closing ";" is tested as well because empty text has no foreign character and would
    // otherwise get through.
    if (!onlyRangeCharacters(text) || !text.endsWith(u';'))
        return PageRangeCheck::BadFormat;
    for (const QString& group : nonEmptyPieces(text, QStringLiteral(";"))) {
        const QStringList pieces = nonEmptyPieces(group, QStringLiteral(","));
        if (pieces.isEmpty())
            return PageRangeCheck::BadFormat; // ",;" names no page
        // Pieces are taken from left to right, so "1-3,12;" in a file of 10 pages passes "1-3" and
        // then returns AboveTotal for 12.
        for (const QString& piece : pieces)
            if (const PageRangeCheck check = checkPiece(piece, pageCount);
                check != PageRangeCheck::Valid)
                return check;
    }
    return PageRangeCheck::Valid;
}

// Checks nothing itself, so the text must have passed CheckPageRangeText(). "1-3;5,7;" gives two
// groups, one with "1-3" and one with "5" and "7".
QList<QStringList> PageRangeGroups(const QString& text)
{
    QList<QStringList> groups;
    for (const QString& group : nonEmptyPieces(CompletedRangeText(text), QStringLiteral(";")))
        groups << nonEmptyPieces(group, QStringLiteral(","));
    return groups;
}

// The page count matters to PageCount and PageRange alone, the size to FileSize alone.
SplitOptionsRefusal CheckSplitParameter(SplitMode mode, const QString& parameter, int pageCount,
                                        float sizeInKb)
{
    switch (mode) {
    case SplitMode::PageCount:
        return checkPageCount(parameter, pageCount);
    case SplitMode::FileSize:
        return checkFileSize(parameter, sizeInKb);
    case SplitMode::PageRange:
        return checkPageRange(parameter, pageCount);
    case SplitMode::Bookmarks:
        return checkBookmarkLevel(parameter);
    case SplitMode::EvenPages:
    case SplitMode::OddPages:
        break;
    }
    return SplitOptionsRefusal::None;
}
