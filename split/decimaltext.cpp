/*
 * Reads numbers out of typed text without ever reporting failure: text without a number gives 0
 * and a number too large ends at a limit, so callers need only compare ranges. The two readers
 * know just 0-9 and the point, so text typed in a locale goes through PlainNumberText() first.
 * Whatever follows the number is ignored: "12abc" reads as 12.
 */
#include "decimaltext.h"

#include <QLocale>

#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <limits>

namespace
{

qsizetype skipBlanks(const QString& text)
{
    qsizetype at = 0;
    while (at < text.size() && text.at(at).isSpace())
        ++at;
    return at;
}

} // namespace

int LeadingInteger(const QString& text)
{
    qsizetype at = skipBlanks(text);
    bool negative = false;
    if (at < text.size() && (text.at(at) == u'+' || text.at(at) == u'-')) {
        negative = text.at(at) == u'-';
        ++at;
    }
    // One above the largest int, so that -2147483648 can still be reached. Clamping at each digit
    // keeps value * 10 far inside qint64 however many digits follow.
    constexpr qint64 limit = qint64(std::numeric_limits<int>::max()) + 1;
    qint64 value = 0;
    for (; at < text.size() && text.at(at) >= u'0' && text.at(at) <= u'9'; ++at)
        value = std::min(limit, value * 10 + (text.at(at).unicode() - u'0'));
    if (negative)
        return int(-value);
    return int(std::min<qint64>(value, std::numeric_limits<int>::max()));
}

float LeadingNumber(const QString& text)
{
    // The sign is captured apart because std::from_chars takes no leading plus.
    static const QRegularExpression number(
        QStringLiteral(R"(^\s*([+-]?)((?:\d+\.?\d*|\.\d+)(?:[eE]([+-]?)\d+)?))"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return 0;
    // Read without the locale's decimal separator: the point is the separator here.
    const QByteArray digits = match.captured(2).toLatin1();
    double value = 0;
    const auto [end, error] =
        std::from_chars(digits.constData(), digits.constData() + digits.size(), value);
    Q_UNUSED(end);
    // from_chars leaves value untouched here, so the sign of the exponent decides: "1e-999"
    // becomes 0, "1e999" infinity.
    if (error == std::errc::result_out_of_range)
        value = match.captured(3) == u"-" ? 0.0 : std::numeric_limits<double>::infinity();
    if (value > std::numeric_limits<float>::max())
        value = std::numeric_limits<double>::infinity();
    const float magnitude = float(value);
    return match.captured(1) == u"-" ? -magnitude : magnitude;
}

QString PlainNumberText(const QString& typed, const QLocale& locale, bool decimals)
{
    const QString zero = locale.zeroDigit();
    const QString point = locale.decimalPoint();
    // Both are one character in every locale Qt knows; more would be no
    // digit or point a user types here.
    const QChar zeroDigit = zero.size() == 1 ? zero.front() : QChar(u'0');
    QString plain;
    plain.reserve(typed.size());
    for (const QChar c : typed) {
        const int value = c.digitValue();
        // The digit must belong to the locale's own set: with the zero U+0660, U+0663 becomes "3",
        // while digits of another script stay as they are.
        if (zeroDigit != u'0' && value >= 0 && c.unicode() == zeroDigit.unicode() + value)
            plain += QChar(u'0' + value);
        else if (decimals && point.size() == 1 && c == point.front())
            plain += u'.';
        else
            plain += c;
    }
    return plain;
}
