#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The window speaks the desktop's language: the first of the user's
// languages (LANGUAGE's list, else LC_ALL, LC_MESSAGES, LANG) that the
// program has a translation for, unless English comes first. A text the
// translation lacks stays English.
namespace Translations
{
// The language of languages (as QLocale::uiLanguages() gives them, "de-DE")
// to load out of available ("de", "pt_BR"); empty for English.
QString ChooseLanguage(const QStringList& languages, const QStringList& available);

// The languages the program has translations for, from the .qm files found.
QStringList AvailableLanguages();

// Installs the program's translation and Qt's own for the desktop's
// language (or for languages when given), and the layout direction the
// translation asks for. Returns the language loaded, empty for English.
QString Install(QCoreApplication& app);
QString Install(QCoreApplication& app, const QStringList& languages);
} // namespace Translations
