/*
 * Keeps one process-wide state of translator, locale and layout direction, and formats counts,
 * numbers and isolated text from it. Set, Reset and Restore replace that state as a whole, while
 * SetRightToLeft changes the direction alone. The formatting functions read it at each call, so a
 * change shows in the next text made.
 */
#include "uilanguage.h"

#include <QTranslator>

#include <algorithm>
#include <limits>

namespace
{

UiLanguage::State& current()
{
    static UiLanguage::State state;
    return state;
}

// The plural form the translation gives for n, %n still in it; the source
// when it gives none.
QString pluralForm(const char* context, const char* source, qint64 n)
{
    // Only the choice of plural form uses the clamped value: -5 counts as 0 and 5000000000 as
    // 2147483647, while CountText still writes n in full.
    const int count = int(std::clamp<qint64>(n, 0, std::numeric_limits<int>::max()));
    if (const QTranslator* translator = current().translator) {
        const QString translated = translator->translate(context, source, nullptr, count);
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(source);
}

} // namespace

void UiLanguage::Set(const QTranslator* translator, const QLocale& locale, bool rightToLeft)
{
    current() = {translator, locale, rightToLeft};
}

void UiLanguage::Reset()
{
    current() = {};
}

void UiLanguage::SetRightToLeft(bool rightToLeft)
{
    current().rightToLeft = rightToLeft;
}

UiLanguage::State UiLanguage::Current()
{
    return current();
}

void UiLanguage::Restore(const State& state)
{
    current() = state;
}

QLocale UiLanguage::Locale()
{
    return current().locale;
}

bool UiLanguage::Translated()
{
    return current().translator != nullptr;
}

bool UiLanguage::RightToLeft()
{
    return current().rightToLeft;
}

QString CountText(const char* context, const char* source, qint64 n)
{
    QString text = pluralForm(context, source, n);
    // Group separators stay here, unlike in ShownNumber: in the default locale 1234 becomes 1,234.
    const QString number = UiLanguage::Locale().toString(n);
    text.replace(QLatin1String("%Ln"), number);
    text.replace(QLatin1String("%n"), number);
    return text;
}

namespace
{
// The window's locale without group separators (the English texts have
// always shown "1000").
QLocale shownLocale()
{
    QLocale locale = UiLanguage::Locale();
    // Added to the options already set, on a copy, so the shared locale keeps its separators.
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}
} // namespace

QString ShownNumber(qint64 number)
{
    return shownLocale().toString(number);
}

QString ShownDecimal(double number, int places)
{
    // The format 'f' keeps trailing zeros and avoids exponents: 1234.5 with 2 places gives 1234,50
    // in German.
    return shownLocale().toString(number, 'f', places);
}

QString Isolated(const QString& text)
{
    return UiLanguage::RightToLeft() ? LeftToRightIsolated(text) : text;
}

QString LeftToRightIsolated(const QString& text)
{
    return QChar(0x2066) + text + QChar(0x2069);
}
