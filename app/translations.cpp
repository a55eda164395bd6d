#include "translations.h"

#include "common/uilanguage.h"

#include <QGuiApplication>
#include <QLocale>

namespace
{

// Read by Qt to lay the window out; a right-to-left language translates it
// as "RTL".
const char* const LayoutDirectionKey = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

} // namespace

QString Translations::Install(QCoreApplication& app)
{
    return Install(app, QLocale::system().uiLanguages());
}

QString Translations::Install(QCoreApplication& app, const QStringList& languages)
{
    const QString language = Load(app, languages);
    if (language.isEmpty())
        return {};
    // Names in the window's sentences keep their own direction when it
    // reads right to left; the shell's lines stay plain text.
    const bool window = qobject_cast<QGuiApplication*>(&app) != nullptr;
    const bool rightToLeft =
        QCoreApplication::translate("QGuiApplication", LayoutDirectionKey) == QLatin1String("RTL");
    if (window) {
        UiLanguage::SetRightToLeft(rightToLeft);
        QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    }
    return language;
}
