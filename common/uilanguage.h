#pragma once

#include <QLocale>
#include <QString>

class QTranslator;

// The language the texts are shown in: the program's translation for it and
// its locale, which numbers typed and shown in the window follow. Without a
// translation the program speaks English and writes numbers the English way.
namespace UiLanguage
{
// The language as it stands; English without a translator.
struct State {
    const QTranslator* translator = nullptr;
    QLocale locale{QLocale::English, QLocale::UnitedStates};
    bool rightToLeft = false;
};

// Set when the window's translation is installed; translator stays owned by
// the caller and must outlive its use here (Reset to undo).
void Set(const QTranslator* translator, const QLocale& locale, bool rightToLeft);
void Reset();
// The window lays itself out right to left (the shell never does).
void SetRightToLeft(bool rightToLeft);
// The language as it stands, and it given back: for a while of English
// and plain numbers, for what machines read.
State Current();
void Restore(const State& state);
QLocale Locale();
// Whether a translation is in use (the program speaks another language
// than English).
bool Translated();
// Whether the window is laid out right to left; never for the shell, whose
// lines stay plain text.
bool RightToLeft();
} // namespace UiLanguage

// A text with a count, in the translation's plural form for n, its %n
// written with the locale's digits and group separators. lupdate finds the
// source through QT_TRANSLATE_N_NOOP at the call.
QString CountText(const char* context, const char* source, qint64 n);

// A whole number as the window shows it: the locale's digits, no group
// separators (the English texts have always shown "1000").
QString ShownNumber(qint64 number);

// A decimal number as the window shows it, to places after the point: the
// locale's digits and decimal point, no group separators.
QString ShownDecimal(double number, int places);

// A file name, a path or page numbers put into a translated sentence: in a
// right-to-left layout held apart as left-to-right text (U+2066 ... U+2069),
// so "report 2.pdf" is not read backwards inside it; unchanged otherwise.
QString Isolated(const QString& text);

// text held apart as left-to-right text (U+2066 ... U+2069) whatever the
// layout: for a widget that knows it reads right to left.
QString LeftToRightIsolated(const QString& text);
