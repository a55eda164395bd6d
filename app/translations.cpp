#include "translations.h"

#include "common/installlayout.h"
#include "common/uilanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace
{

const QString Prefix = QStringLiteral("velumarc_");
const QString Suffix = QStringLiteral(".qm");

// Read by Qt to lay the window out; a right-to-left language translates it
// as "RTL".
const char* const LayoutDirectionKey = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

QString folderHolding(const QString& language)
{
    for (const QString& folder : InstallLayout::translationFolders())
        if (QFileInfo::exists(QDir(folder).filePath(Prefix + language + Suffix)))
            return folder;
    return {};
}

} // namespace

QString Translations::ChooseLanguage(const QStringList& languages, const QStringList& available)
{
    for (QString language : languages) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString base = language.section(QLatin1Char('_'), 0, 0);
        // The program's own language, or the C locale: nothing to load.
        if (base == QLatin1String("en") || base == QLatin1String("C") ||
            base == QLatin1String("POSIX"))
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
            const QString language = file.mid(Prefix.size(), file.size() - Prefix.size() - Suffix.size());
            if (!languages.contains(language))
                languages << language;
        }
    }
    return languages;
}

QString Translations::Install(QCoreApplication& app)
{
    return Install(app, QLocale::system().uiLanguages());
}

QString Translations::Install(QCoreApplication& app, const QStringList& languages)
{
    const QString language = ChooseLanguage(languages, AvailableLanguages());
    if (language.isEmpty())
        return {};
    auto* own = new QTranslator(&app);
    if (!own->load(Prefix + language, folderHolding(language))) {
        delete own;
        return {};
    }
    // Qt's own texts (standard buttons, file dialogs), where Debian has them.
    auto* qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    QCoreApplication::installTranslator(own);
    // Numbers typed and shown follow the language the window speaks, and
    // names in its sentences keep their own direction when it reads right
    // to left.
    const bool window = qobject_cast<QGuiApplication*>(&app) != nullptr;
    const bool rightToLeft =
        QCoreApplication::translate("QGuiApplication", LayoutDirectionKey) == QLatin1String("RTL");
    UiLanguage::Set(own, QLocale(language), window && rightToLeft);
    if (window)
        QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    return language;
}
