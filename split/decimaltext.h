#pragma once

#include <QString>

// The leading whole number of text, read the way the split pages always
// have: leading blanks skipped, an optional sign, then the digits at the
// start; no digits gives 0. Values beyond the int range saturate.
int LeadingInteger(const QString& text);

// The leading decimal number of text in single precision: leading blanks
// skipped, an optional sign, digits with an optional decimal point and an
// optional exponent; nothing readable gives 0. Words such as "inf" or
// "nan" are not numbers here.
float LeadingNumber(const QString& text);
