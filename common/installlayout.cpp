#include "installlayout.h"

#include <QCoreApplication>
#include <QDir>

namespace
{

QStringList besideAndBelow(const char* relative)
{
    if (!QCoreApplication::instance())
        return {};
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.path(), QDir::cleanPath(program.filePath(QString::fromUtf8(relative)))};
}

} // namespace

QStringList InstallLayout::engineFolders()
{
    return besideAndBelow(VELUMARC_ENGINE_RELDIR);
}

QStringList InstallLayout::helpFolders()
{
    return besideAndBelow(VELUMARC_HELP_RELDIR);
}
