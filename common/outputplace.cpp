#include "outputplace.h"

#include "common/pathnames.h"

#include <QDir>
#include <QFileInfo>

std::optional<QString> OutputFolderRefusal(const QString& folder)
{
    const std::optional<QString> reason = FolderWriteRefusal(folder);
    if (!reason)
        return std::nullopt;
    return QStringLiteral("PDF files cannot be written into the folder %1 (%2). Please choose "
                          "another folder.")
        .arg(QDir::toNativeSeparators(QDir::cleanPath(folder)), *reason);
}

std::optional<QString> OutputReplaceRefusal(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const FileIdentity existing = FileIdentity::of(path);
    if (!existing.exists())
        return std::nullopt;
    if (IsFolderItself(path))
        return QStringLiteral("%1 is a folder; an output PDF file cannot replace it.").arg(name);
    if (!MayReplaceFileAt(path))
        return QStringLiteral("%1 belongs to another user and cannot be replaced in this folder.")
            .arg(name);
    return std::nullopt;
}
