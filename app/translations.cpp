#include "translations.h"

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
    if (qobject_cast<QGuiApplication*>(&app))
        QGuiApplication::setLayoutDirection(
            QCoreApplication::translate("QGuiApplication", LayoutDirectionKey) ==
                    QLatin1String("RTL")
                ? Qt::RightToLeft
                : Qt::LeftToRight);
    return language;
}
