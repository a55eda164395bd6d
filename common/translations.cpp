/*
 * Finds the .qm files in the install folders, matches their languages against the user's list and
 * installs the match together with Qt's own texts. Load runs this chain and hands the translator
 * and its locale to UiLanguage. The translators it installed stay in one shared list, which
 * EnglishScope copies, takes out of the application and puts back in the same order when it ends.
 */
#include "translations.h"

#include "common/installlayout.h"
#include "common/uilanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace
{

const QString Prefix = QStringLiteral("velumarc_");
const QString Suffix = QStringLiteral(".qm");

// The translators Load installed, for an English scope to take away.
QList<QTranslator*>& installed()
{
    static QList<QTranslator*> translators;
    return translators;
}

QString folderHolding(const QString& language)
{
    // The first folder with the file wins when several hold the same language.
    for (const QString& folder : InstallLayout::translationFolders())
        if (QFileInfo::exists(QDir(folder).filePath(Prefix + language + Suffix)))
            return folder;
    return {};
}

// The program's own language, or the C locale: nothing to load.
bool isEnglish(const QString& base)
{
    return base == QLatin1String("en") || base == QLatin1String("C") ||
           base == QLatin1String("POSIX");
}

void install(QTranslator* translator)
{
    QCoreApplication::installTranslator(translator);
    installed() << translator;
}

} // namespace

QString Translations::ChooseLanguage(const QStringList& languages, const QStringList& available)
{
    for (QString language : languages) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString base = language.section(QLatin1Char('_'), 0, 0);
        // English ends the search even when a later language has a translation: with only de
        // available, the list fr, en, de gives English.
        if (isEnglish(base))
            return {};
        // The most specific translation first: pt_BR before pt.
        for (const QString& candidate : {language, language.section(QLatin1Char('_'), 0, 1), base})
            if (available.contains(candidate))
                return candidate;
    }
    return {};
}

QStringList Translations::AvailableLanguages()
{
    QStringList languages;
    for (const QString& folder : InstallLayout::translationFolders()) {
        const QStringList files =
            QDir(folder).entryList({Prefix + QLatin1Char('*') + Suffix}, QDir::Files);
        for (const QString& file : files) {
            // From velumarc_de.qm this cuts 9 characters in front and 3 behind, which leaves de.
            const QString language =
                file.mid(Prefix.size(), file.size() - Prefix.size() - Suffix.size());
            if (!languages.contains(language))
                languages << language;
        }
    }
    return languages;
}

QString Translations::Load(QCoreApplication& app)
{
    return Load(app, QLocale::system().uiLanguages());
}

QString Translations::Load(QCoreApplication& app, const QStringList& languages)
{
    // An English desktop (as scripts run the shell) looks for no translation.
    if (languages.isEmpty() ||
        isEnglish(QString(languages.first()).replace(u'-', u'_').section(u'_', 0, 0)))
        return {};
    const QString language = ChooseLanguage(languages, AvailableLanguages());
    if (language.isEmpty())
        return {};
    // The application owns the translator, so the pointer given to UiLanguage stays valid as long
    // as the application lives.
    auto* own = new QTranslator(&app);
    if (!own->load(Prefix + language, folderHolding(language))) {
        delete own;
        return {};
    }
    // Qt's own texts (standard buttons, file dialogs), where Debian has them.
    auto* qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        install(qt);
    else
        delete qt;
    // Qt asks the translator installed last first, so the program's own texts go in after Qt's and
    // win where both have one.
    install(own);
    // Numbers typed and shown follow the language the texts are in.
    UiLanguage::Set(own, QLocale(language), false);
    return language;
}

// m_locale is not named in this list, so it is default-constructed and holds the default locale in
// force before the body switches to C.
Translations::EnglishScope::EnglishScope()
    : m_removed(installed()), m_language(UiLanguage::Current())
{
    UiLanguage::Reset();
    // The shared list itself is left unchanged; m_removed is this scope's own copy of it.
    for (QTranslator* translator : m_removed)
        QCoreApplication::removeTranslator(translator);
    QLocale::setDefault(QLocale::c());
}

Translations::EnglishScope::~EnglishScope()
{
    QLocale::setDefault(m_locale);
    UiLanguage::Restore(m_language);
    // Installed in the list's order, so the program's translator is again the last one in and the
    // first one asked.
    for (QTranslator* translator : m_removed)
        QCoreApplication::installTranslator(translator);
}
