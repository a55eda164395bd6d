#include "workfolder.h"

#include "common/privatefolder.h"
#include "common/services.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <limits>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <sys/types.h>
#endif

namespace
{

const QString WorkFolderName = QStringLiteral("smTmp");

QString withSeparator(QString path)
{
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

// Makes path the user's private folder, or says why it cannot be.
void ensurePrivateFolder(const QString& path)
{
    using Kind = WorkFolderFault::Kind;
    switch (EnsurePrivateFolder(path)) {
    case PrivateFolderFault::None:
        return;
    case PrivateFolderFault::CannotCreate:
        throw WorkFolderError({Kind::CannotCreate, path});
    case PrivateFolderFault::NotOurs:
        throw WorkFolderError({Kind::NotPrivate, path});
    case PrivateFolderFault::CannotClose:
        throw WorkFolderError({Kind::CannotMakePrivate, path});
    }
}

void deletePdfFilesIn(const QString& folder)
{
    const QDir::Filters filters =
        QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    QDirIterator it(folder, {QStringLiteral("*.pdf")}, filters);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        // A matching folder is searched the same way; links are removed, never followed.
        if (entry.isDir() && !entry.isSymLink())
            deletePdfFilesIn(entry.filePath());
        else
            QFile::remove(entry.filePath());
    }
}

} // namespace

WorkFolderError::WorkFolderError(WorkFolderFault fault)
    : std::runtime_error("the work folder cannot be used"), m_fault(std::move(fault))
{
}

QString UserTempFolder()
{
#ifdef Q_OS_UNIX
    // The system temporary folder is shared by every user here.
    const QString folder = withSeparator(QDir::tempPath()) + PrivateFolderName();
    ensurePrivateFolder(folder);
    return withSeparator(folder);
#else
    return withSeparator(QDir::tempPath());
#endif
}

QString WorkFolder()
{
    const WorkFolderLocation* installed = Current<WorkFolderLocation>();
    const QString folder = installed ? installed->folder : UserTempFolder() + WorkFolderName;
    ensurePrivateFolder(folder);
    return withSeparator(folder);
}

void RemoveAbandonedWorkFolders()
{
#ifdef Q_OS_UNIX
    try {
        const QString parent = UserTempFolder();
        static const QRegularExpression name(
            QStringLiteral("^%1-(\\d+)-[0-9a-f]{16}$").arg(WorkFolderName));
        const QStringList folders =
            QDir(parent).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const QString& folder : folders) {
            const QRegularExpressionMatch match = name.match(folder);
            bool isNumber = false;
            const qint64 pid = match.hasMatch() ? match.captured(1).toLongLong(&isNumber) : 0;
            if (!isNumber || pid <= 0 || pid > std::numeric_limits<pid_t>::max())
                continue;
            // A process that exists (even one we may not signal) keeps its folder.
            if (pid == QCoreApplication::applicationPid() ||
                ::kill(pid_t(pid), 0) == 0 || errno != ESRCH)
                continue;
            RemoveOwnWorkFolder(parent + folder);
        }
    } catch (const std::exception&) {
        // No temporary folder of ours: nothing of ours is left in it.
    }
#endif
}

QString MakeOwnWorkFolder()
{
    RemoveAbandonedWorkFolders();
    const QString parent = UserTempFolder();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString folder =
            parent + WorkFolderName +
            QStringLiteral("-%1-%2")
                .arg(QCoreApplication::applicationPid())
                .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
        // Made here, never found: a folder someone else made under the name is not taken.
        if (QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
            ensurePrivateFolder(folder);
            return folder;
        }
    }
    throw WorkFolderError({WorkFolderFault::Kind::NoFolderInside, parent});
}

void RemoveOwnWorkFolder(const QString& folder)
{
    // QDir removes a link inside as a link; the folder itself is checked
    // first, so a link planted in its place is never followed.
    if (!folder.isEmpty() && IsPrivateFolder(folder))
        QDir(folder).removeRecursively();
}

QString NewTempPdfName()
{
    const QString folder = WorkFolder();
    TempNameSource* source = Current<TempNameSource>();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const quint64 bits = source ? source->next() : QRandomGenerator::global()->generate64();
        const QString digits = QStringLiteral("%1").arg(bits, 16, 16, QLatin1Char('0')).toUpper();
        const QString stem = folder + QStringLiteral("sPa") + digits;
        const QString reserved = stem + QStringLiteral(".tmp");
        const QString pdf = stem + QStringLiteral(".pdf");
        if (QFileInfo::exists(pdf))
            continue;
        // Reserve the name the way the system does (exclusive create), then hand
        // out the ".pdf" twin with nothing behind it. The marker is its owner's
        // alone like everything else here, should the run be killed before it
        // goes.
        QFile marker(reserved);
        if (!marker.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                         QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            continue;
        marker.close();
        marker.remove();
        return pdf;
    }
    throw std::runtime_error("no temporary file name could be made in the work folder");
}

void DeletePdfFilesInWorkFolder()
{
    deletePdfFilesIn(WorkFolder());
}

void CleanWorkFolder()
{
    try {
        const QString folder = WorkFolder();
        QFile::remove(folder + InfoFileName);
        deletePdfFilesIn(folder);
        QDir().rmdir(folder);
    } catch (const std::exception&) {
        // Nothing of ours can be in a folder we refuse to use.
    }
}
