#include "pathnames.h"

#include <QDir>
#include <QFileInfo>

bool HasPdfExtension(const QString& fileName)
{
    return fileName.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
}

QString OutputFolder(const QString& folderText)
{
    if (folderText.endsWith(u'/') || folderText.endsWith(QDir::separator()))
        return folderText;
    return folderText + QDir::separator();
}

bool SomethingAt(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}
