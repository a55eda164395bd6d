#include "splitoutputs.h"

#include "common/outputplace.h"
#include "common/pathnames.h"
#include "common/workfolder.h"
#include "engine/finishing.h"
#include "engine/runcontext.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace
{

// Device and inode, so that another spelling, a link or a second hard link
// of one file counts as that file.
bool sameFile(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    struct stat first {
    };
    struct stat second {
    };
    return ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// Whether path names the file being split, the one chosen or the copy the
// jobs read, under any name that leads to the same file.
bool isSplitSource(const SplitJob& job, const QString& path)
{
    return sameFile(path, job.chosenPath) || sameFile(path, job.sourcePath);
}

} // namespace

TempPdf::TempPdf() : m_path(NewTempPdfName()) {}

TempPdf::TempPdf(QString path) : m_path(std::move(path)) {}

void TempPdf::clear()
{
    if (SomethingAt(m_path) && !QFile::remove(m_path))
        m_path = NewTempPdfName();
}

qint64 TempPdf::bytes() const
{
    return QFileInfo(m_path).size();
}

qint64 TempPdf::sizeKb() const
{
    return SplitSizeKb(bytes());
}

qint64 SplitSizeKb(qint64 bytes)
{
    return bytes <= 1024 ? 0 : bytes / 1024;
}

SplitOutputs::SplitOutputs(const SplitJob& job, RunContext& context)
    : m_job(job), m_context(context), m_agreed(job.agreedReplacements)
{
}

ReplaceRefusal SplitOutputReplaceRefusal(const SplitJob& job, const QString& path)
{
    if (!SomethingAt(path))
        return ReplaceRefusal::None;
    // The run goes on as after a No.
    if (isSplitSource(job, path))
        return ReplaceRefusal::SplitSource;
    return OutputReplaceRefusal(path);
}

bool SplitOutputs::mayWrite(const QString& path)
{
    // Taken before the question: the file the user sees asked about.
    const FileIdentity standing = FileIdentity::of(path);
    if (!standing.exists()) {
        m_agreed.remove(path);
        return true;
    }
    if (const ReplaceRefusal refusal = SplitOutputReplaceRefusal(m_job, path);
        refusal != ReplaceRefusal::None) {
        m_context.notify({RunNotice::Kind::NotReplaceable, path, refusal, {}});
        return false;
    }
    if (const auto agreed = m_agreed.constFind(path);
        agreed != m_agreed.constEnd() && *agreed == standing)
        return true;
    if (!m_context.mayReplace(path))
        return false;
    m_agreed.insert(path, standing);
    return true;
}

PageJob SplitOutputs::outputJob(const QStringList& pieces, const QString& path) const
{
    PageJob job = PageJobs::Pages(m_job.sourcePath, pieces, path);
    job.infoFile = m_job.infoFile;
    job.userPassword = m_job.userPassword;
    if (const auto agreed = m_agreed.constFind(path); agreed != m_agreed.constEnd())
        job.replaces = *agreed;
    return job;
}

void SplitOutputs::writePages(const QStringList& pieces, const QString& path)
{
    const FinishedOutput finished = RunOutputJob(m_context.engine(), outputJob(pieces, path));
    if (finished.report == EngineReport::LibraryMissing)
        m_context.notify({RunNotice::Kind::EngineMissing, path, {}, {}});
    if (finished.written)
        listWritten(path, finished.identity);
    else
        markMissing(path, finished.report.reason);
}

std::optional<qint64> SplitOutputs::writeTrial(const QStringList& pieces, const QString& path,
                                               const QString& weightPath)
{
    PageJob job = outputJob(pieces, path);
    const bool plain = !job.infoFile && !job.userPassword;
    if (!plain)
        job.plainWeight = weightPath;
    const FinishedOutput finished = RunOutputJob(m_context.engine(), job);
    if (!finished.written)
        return std::nullopt;
    listWritten(path, finished.identity);
    const QFileInfo weight(plain ? path : weightPath);
    if (!weight.exists())
        return std::nullopt;
    return weight.size();
}

// Outputs are written in order, and only the one being written can be
// written again: it is the last listed, if it is listed at all.
bool SplitOutputs::listedLast(const QString& path) const
{
    return !m_result.outputFiles.isEmpty() && m_result.outputFiles.last() == path;
}

void SplitOutputs::listWritten(const QString& path, const FileIdentity& written)
{
    // The run's own file: a later trial of the same output replaces it.
    m_agreed.insert(path, written);
    if (!listedLast(path))
        m_result.outputFiles << path;
}

void SplitOutputs::markMissing(const QString& path, const QString& reason)
{
    if (listedLast(path))
        m_result.outputFiles.removeLast();
    m_result.missingFiles << path;
    if (!reason.isEmpty())
        m_result.missingReasons.insert(path, reason);
}

SplitResult SplitOutputs::finish(SplitOutcome outcome)
{
    // Completed or stopped: what was written must be on the disk before
    // the user is told it is there.
    if (!m_result.outputFiles.isEmpty())
        SyncFileSystemOf(m_job.folder);
    m_result.outcome = outcome;
    return m_result;
}

QString NumberedOutputPath(const QString& folder, const QString& fileName, int index)
{
    // Put together piece by piece: a "%" in a folder or file name is no placeholder.
    return folder + fileName.left(fileName.size() - 4) + u'.' + QString::number(index) +
           QStringLiteral(".pdf");
}
