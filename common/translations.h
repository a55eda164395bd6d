#pragma once

#include "common/uilanguage.h"

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;
class QTranslator;

// The program speaks the desktop's language: the first of the user's
// languages (LANGUAGE's list, else LC_ALL, LC_MESSAGES, LANG) that the
// program has a translation for, unless English comes first. A text the
// translation lacks stays English. The window and the shell load the same
// way; the window adds its layout direction (app/translations.h).
namespace Translations
{
// The language of languages (as QLocale::uiLanguages() gives them, "de-DE")
// to load out of available ("de", "pt_BR"); empty for English.
QString ChooseLanguage(const QStringList& languages, const QStringList& available);

// The languages the program has translations for, from the .qm files found.
QStringList AvailableLanguages();

// Installs the program's translation and Qt's own for the desktop's
// language (or for languages when given). Returns the language loaded,
// empty for English.
QString Load(QCoreApplication& app);
QString Load(QCoreApplication& app, const QStringList& languages);

// While one lives, every text is the English one and numbers are written
// the C locale's way: for what machines read (JSON), whatever the desktop's
// language.
class EnglishScope
{
public:
    EnglishScope();
    ~EnglishScope();
    EnglishScope(const EnglishScope&) = delete;
    EnglishScope& operator=(const EnglishScope&) = delete;

private:
    QList<QTranslator*> m_removed;
    UiLanguage::State m_language;
    QLocale m_locale;
};
} // namespace Translations
