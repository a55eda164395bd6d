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

    // The output goes through a link to its folder; one whose own name
    // holds a double quote through a link to the output's path itself.
    void carryOutput(PageJob& job)
    {
        if (!needsStandIn(job.output))
            return;
        const QFileInfo output(job.output);
        if (!needsStandIn(output.fileName())) {
            job.output = linkTo(QDir::cleanPath(output.absolutePath())) + u'/' + output.fileName();
            return;
        }
        const QString target = QDir::cleanPath(output.absoluteFilePath());
        const QString link = linkTo(target);
        if (link != target) {
            job.output = link;
            job.outputViaLink = true;
        }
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
    standIns.carryOutput(carried);
    if (carried.infoFile)
        carried.infoFile = standIns.forFile(*carried.infoFile);
    return carried;
}

QString WithOriginalPaths(QString reason, const PageJob& job, const PageJob& carried)
{
    const auto restore = [&reason](const QString& standIn, const QString& original) {
        if (standIn != original)
            reason.replace(standIn, original);
    };
    restore(carried.output, job.output);
    for (std::size_t i = 0; i < job.inputs.size() && i < carried.inputs.size(); ++i)
        restore(carried.inputs[i].path, job.inputs[i].path);
    if (job.infoFile && carried.infoFile)
        restore(*carried.infoFile, *job.infoFile);
    return reason;
}
