/*
 * Tidies page-range texts in one pass that keeps or drops each run of blanks as a whole;
 * completing a range tidies it first, so the check for a final ";" is not misled by trailing
 * blanks.
 */
#include "rangetext.h"

namespace
{

bool isSeparator(QChar c)
{
    return c == u';' || c == u',' || c == u'-';
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

} // namespace

QString WithoutBlanksAroundNumbers(const QString& text)
{
    QString tidy;
    tidy.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isBlank(text[i])) {
            tidy += text[i];
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && isBlank(text[end]))
            ++end;
        // Tested first, because text[end] does not exist when the blanks close the text. "1 2 - 3"
        // becomes "1 2-3".
        const bool atEnds = tidy.isEmpty() || end == text.size();
        // Blanks between two other characters stay unless a separator is one of them.
        if (!atEnds && !isSeparator(tidy.back()) && !isSeparator(text[end]))
            tidy += text.mid(i, end - i);
        i = end - 1;
    }
    return tidy;
}

QString CompletedRangeText(const QString& text)
{
    QString completed = WithoutBlanksAroundNumbers(text);
    if (!completed.isEmpty() && !completed.endsWith(u';'))
        completed += u';';
    return completed;
}
