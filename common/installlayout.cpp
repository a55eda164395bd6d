/*
 * Builds candidate folders from the executable's own folder and a relative path fixed at build
 * time, then picks the one that holds a wanted file.
 */
#include "installlayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace
{

QStringList besideAndBelow(const char* relative)
{
    // The program's folder is known only once the application object exists.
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

QStringList InstallLayout::translationFolders()
{
    const QStringList beside = besideAndBelow(VELUMARC_TRANSLATIONS_RELDIR);
    // front() and back() need a list that is not empty.
    if (beside.isEmpty())
        return {};
    return {QDir(beside.front()).filePath(QStringLiteral("translations")), beside.back()};
}

QString InstallLayout::firstHolding(const QStringList& folders, const QString& fileName)
{
    for (const QString& folder : folders)
        if (QFileInfo::exists(QDir(folder).filePath(fileName)))
            return folder;
    // With no folders at all this is an empty string.
    return folders.value(0);
}
