#pragma once

#include <QString>

class QLocale;

// The leading whole number of text, read the way the split pages always
// have: leading blanks skipped, an optional sign, then the digits at the
// start; no digits gives 0. Values beyond the int range saturate.
int LeadingInteger(const QString& text);

// The leading decimal number of text in single precision: leading blanks
// skipped, an optional sign, digits with an optional decimal point and an
// optional exponent; nothing readable gives 0. Words such as "inf" or
// "nan" are not numbers here.
float LeadingNumber(const QString& text);

// A number typed in the window, in the user's locale, as the checks above
// read numbers: the locale's own digits become 0-9 and, when decimals is
// set, its decimal point becomes "." ("1,5" typed in German is "1.5").
// Nothing else changes, so an English text stays exactly as typed.
QString PlainNumberText(const QString& typed, const QLocale& locale, bool decimals);
