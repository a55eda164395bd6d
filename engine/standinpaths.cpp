#include "standinpaths.h"

#include "common/workfolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{

bool needsStandIn(const QString& path)
{
    return path.contains(u'"');
}

// A link in the work folder to target (an absolute path), or target itself
// when no link can be made there.
QString linkTo(const QString& target)
{
    const QByteArray digest =
        QCryptographicHash::hash(target.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    try {
        const QString link = WorkFolder() + QStringLiteral("lnk") + QString::fromLatin1(digest) +
                             QStringLiteral(".pdf");
        const QFileInfo existing(link);
        if (existing.isSymLink() && existing.symLinkTarget() == target)
            return link;
        QFile::remove(link);
        if (QFile::link(target, link))
            return link;
    } catch (const WorkFolderError&) {
    }
    return target;
}

QString fileStandIn(const QString& path)
{
    if (!needsStandIn(path))
        return path;
    return linkTo(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
}

QString outputStandIn(const QString& path)
{
    if (!needsStandIn(path))
        return path;
    const QFileInfo output(path);
    if (needsStandIn(output.fileName()))
        return path;
    const QString folder = linkTo(QDir::cleanPath(output.absolutePath()));
    return folder + u'/' + output.fileName();
}

} // namespace

PageJob WithStandInPaths(const PageJob& job)
{
    PageJob carried = job;
    for (PageJobInput& input : carried.inputs)
        input.path = fileStandIn(input.path);
    carried.output = outputStandIn(carried.output);
    if (carried.infoFile)
        carried.infoFile = fileStandIn(*carried.infoFile);
    return carried;
}
