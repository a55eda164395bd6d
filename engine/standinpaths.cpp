#include "standinpaths.h"

#include "common/workfolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace
{

bool needsStandIn(const QString& path)
{
    return path.contains(u'"');
}

// Makes the links of one job in the work folder, looked up once.
class StandIns
{
public:
    QString forFile(const QString& path)
    {
        if (!needsStandIn(path))
            return path;
        return linkTo(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    }

    QString forOutput(const QString& path)
    {
        if (!needsStandIn(path))
            return path;
        const QFileInfo output(path);
        if (needsStandIn(output.fileName()))
            return path;
        return linkTo(QDir::cleanPath(output.absolutePath())) + u'/' + output.fileName();
    }

private:
    // A link in the work folder to target (an absolute path), or target
    // itself when no link can be made there.
    QString linkTo(const QString& target)
    {
        if (!m_folder) {
            try {
                m_folder = WorkFolder();
            } catch (const WorkFolderError&) {
                m_folder = QString();
            }
        }
        if (m_folder->isEmpty())
            return target;
        const QByteArray digest =
            QCryptographicHash::hash(target.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
        const QString link = *m_folder + QStringLiteral("lnk") + QString::fromLatin1(digest) +
                             QStringLiteral(".pdf");
        const QFileInfo existing(link);
        if (existing.isSymLink() && existing.symLinkTarget() == target)
            return link;
        QFile::remove(link);
        return QFile::link(target, link) ? link : target;
    }

    std::optional<QString> m_folder; // empty when the work folder cannot be used
};

} // namespace

PageJob WithStandInPaths(const PageJob& job)
{
    StandIns standIns;
    PageJob carried = job;
    for (PageJobInput& input : carried.inputs)
        input.path = standIns.forFile(input.path);
    carried.output = standIns.forOutput(carried.output);
    if (carried.infoFile)
        carried.infoFile = standIns.forFile(*carried.infoFile);
    return carried;
}
