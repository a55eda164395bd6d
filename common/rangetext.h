#pragma once

#include <QString>

// Page-range texts as users type them: blanks around the numbers and
// separators, the last group's ";" left out.

// text without the blanks that stand at its ends or next to a ";", "," or
// "-" (" 1-3 ; 5 " gives "1-3;5"). A blank between two digits stays, so
// "1 2" is still no page number.
QString WithoutBlanksAroundNumbers(const QString& text);

// A split's page-range text as its grammar reads it: blanks taken out as
// above and the final ";" added when it is missing ("1-3" gives "1-3;").
// Every text the grammar takes already comes back unchanged; a text that
// is only blanks gives an empty one.
QString CompletedRangeText(const QString& text);
