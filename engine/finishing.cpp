/*
 * Writes the description file for an output, runs the job that copies a temporary file to its
 * output, and judges whether an output job really left a new file. WriteInfoFile returns the path
 * that FinishOutput takes as infoFile, so it has to run first when there is information to set.
 * Failures come back as values: no path, an engine report, or written left false.
 */
#include "finishing.h"

#include "common/descriptorwrite.h"
#include "common/pathnames.h"
#include "common/workfolder.h"
#include "engine/enginerunner.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace
{

QString singleLine(QString value)
{
    // The pair goes first: replaced one by one, "a\r\nb" would get two blanks instead of one.
    value.replace(QLatin1String("\r\n"), QLatin1String(" "));
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value;
}

QByteArray infoText(const QString& title, const QString& author, const QString& subject,
                    const QString& keywords)
{
    const std::pair<const char*, const QString*> entries[] = {
        {"Title", &title}, {"Author", &author}, {"Subject", &subject}, {"Keywords", &keywords}};
    QByteArray text;
    for (const auto& [key, value] : entries) {
        text += "InfoKey: ";
        text += key;
        text += "\r\nInfoValue: ";
        text += singleLine(*value).toUtf8();
        text += "\r\n";
    }
    return text;
}

#ifdef Q_OS_UNIX
// Creates path owner-only, or empties the regular file already there. A
// link or anything else under the name is removed first, so the write can
// never land outside the work folder.
int openInfoFile(const QByteArray& path)
{
    // O_NOFOLLOW makes a link fail with ELOOP, and O_NONBLOCK makes a pipe without a reader fail
    // with ENXIO instead of hanging the open.
    const int flags = O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    int fd = ::open(path.constData(), flags, 0600);
    if (fd < 0 && (errno == ELOOP || errno == ENXIO || errno == EISDIR || errno == EWOULDBLOCK)) {
        ::unlink(path.constData());
        // O_EXCL accepts only a file made by this very call. If unlink could not remove what stood
        // there, this open fails too and the caller gets -1.
        fd = ::open(path.constData(), flags | O_EXCL, 0600);
    }
    return fd;
}

#endif

} // namespace

std::optional<QString> WriteInfoFile(const QString& title, const QString& author,
                                     const QString& subject, const QString& keywords)
{
    try {
        const QString path = WorkFolder() + InfoFileName;
        const QByteArray text = infoText(title, author, subject, keywords);
#ifdef Q_OS_UNIX
        const QByteArray native = QFile::encodeName(path);
        const int fd = openInfoFile(native);
        if (fd < 0)
            return std::nullopt;
        const bool written = WriteAll(fd, text);
        // close stands first in the condition so that the descriptor is closed even after a failed
        // write; it can also be the call that reports a delayed write error.
        if (::close(fd) != 0 || !written) {
            ::unlink(native.constData()); // half a description would be applied as if whole
            return std::nullopt;
        }
#else
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return std::nullopt;
        if (file.write(text) != text.size() || !file.flush()) {
            file.remove();
            return std::nullopt;
        }
        file.close();
#endif
        return path;
    } catch (const std::exception&) {
        return std::nullopt; // the work folder cannot be used
    }
}

EngineReport FinishOutput(EngineRunner& engine, const QString& input, const QString& output,
                          const std::optional<QString>& infoFile,
                          const std::optional<QString>& userPassword)
{
    return engine.run(PageJobs::Finishing(input, output, infoFile, userPassword));
}

std::optional<QString> WriteInfoFile(const QStringList& values)
{
    return WriteInfoFile(values.value(0), values.value(1), values.value(2), values.value(3));
}

FinishedOutput RunOutputJob(EngineRunner& engine, const PageJob& job)
{
    // Taken before the run: afterwards there would be nothing to tell a new file from an old one
    // left in place.
    const FileIdentity before = FileIdentity::of(job.output);
    FinishedOutput finished;
    finished.report = engine.run(job);
    finished.written = finished.report.succeeded() && NewFileAt(job.output, before);
    if (finished.written)
        finished.identity = FileIdentity::of(job.output);
    return finished;
}
