#include "pageenginetestsupport.h"

#include "engine/commandline.h"
#include "engine/enginebridge.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <cstdio>
#include <unistd.h>

namespace
{

QStringList argumentsOf(const QString& command)
{
    const ArgumentBlock block = SplitCommandLine(command.toUtf8());
    QStringList arguments;
    for (int i = 0; i < block.count(); ++i)
        arguments << QString::fromUtf8(block.vector()[i]);
    return arguments;
}

} // namespace

EngineOutcome CallEngineDirectly(const QString& command)
{
    using Entry = int (*)(int, char**);
    QLibrary library(
        QDir(QCoreApplication::applicationDirPath()).filePath(EngineLibraryFileName()));
    const auto entry = reinterpret_cast<Entry>(library.resolve("main"));
    if (!entry)
        return {-1, library.errorString().toUtf8()};

    QTemporaryFile capture;
    if (!capture.open())
        return {-1, "no capture file"};
    std::fflush(stderr);
    const int saved = ::dup(2);
    ::dup2(capture.handle(), 2);
    const ArgumentBlock arguments = SplitCommandLine(command.toUtf8());
    const int code = entry(arguments.count(), arguments.vector());
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    capture.seek(0);
    return {code, capture.readAll()};
}

EngineOutcome RunEngineInChild(const QString& command, const ChildJobOptions& options)
{
    QStringList arguments;
    if (options.fileSizeLimit >= 0)
        arguments << QStringLiteral("--file-size-limit") << QString::number(options.fileSizeLimit);
    if (options.dieAtLimit)
        arguments << QStringLiteral("--die-at-limit");
    arguments << QStringLiteral("--") << argumentsOf(command);

    QProcess job;
    job.start(QDir(QCoreApplication::applicationDirPath()).filePath("velumarc_enginejob"),
              arguments);
    if (!job.waitForStarted())
        return {-1, job.errorString().toUtf8()};
    EngineOutcome outcome;
    if (!job.waitForFinished(options.timeoutMs)) {
        job.kill();
        job.waitForFinished();
        outcome.finished = false;
    }
    outcome.killed = job.exitStatus() == QProcess::CrashExit;
    outcome.code = job.exitCode();
    outcome.errorText = job.readAllStandardError();
    return outcome;
}

QByteArray ReadFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray WithoutDocumentId(QByteArray pdf)
{
    static const QRegularExpression id(QStringLiteral("/ID \\[<[0-9a-f]*><[0-9a-f]*>\\]"));
    QString text = QString::fromLatin1(pdf);
    text.replace(id, QStringLiteral("/ID []"));
    return text.toLatin1();
}

QStringList FolderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

void WriteWithTextField(const QString& source, const QString& target, int pageIndex)
{
    QPDF pdf;
    pdf.processFile(QFile::encodeName(source).constData());
    QPDFPageObjectHelper page = QPDFPageDocumentHelper(pdf).getAllPages().at(pageIndex);
    QPDFObjectHandle field = pdf.makeIndirectObject(
        QPDFObjectHandle::parse("<< /Type /Annot /Subtype /Widget /FT /Tx /T (name) /V (Anna)"
                                " /Rect [72 600 300 630] /F 4 >>"));
    field.replaceKey("/P", page.getObjectHandle());
    page.getObjectHandle().replaceKey("/Annots", QPDFObjectHandle::newArray({field}));
    QPDFObjectHandle form = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    form.replaceKey("/Fields", QPDFObjectHandle::newArray({field}));
    pdf.getRoot().replaceKey("/AcroForm", form);
    const QByteArray name = QFile::encodeName(target);
    QPDFWriter writer(pdf, name.constData());
    writer.write();
}
