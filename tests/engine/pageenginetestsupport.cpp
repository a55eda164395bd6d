/*
 * Runs jobs of the page engine, in the test's own process or in a child, and builds and reads the
 * PDFs those jobs work on. The command builders return a text that both runners cut into arguments
 * with SplitCommandLine, and both runners answer with an EngineOutcome. The fixture writers and
 * the readers work on files through the qpdf library, without calling the engine's entry. The
 * helpers share no state, but CallEngineDirectly redirects the whole process's standard error
 * while the engine runs.
 */
#include "pageenginetestsupport.h"

#include "common/pathnames.h"
#include "engine/commandline.h"
#include "engine/enginebridge.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QProcess>
#include <QTemporaryFile>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageLabelDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <cstdio>
#include <unistd.h>

namespace
{

// Cuts the text here because QProcess takes a list of arguments. The first word stays in, since
// the engine's entry expects a full argv: "pgePS" lands at index 0.
QStringList argumentsOf(const QString& command)
{
    const ArgumentBlock block = SplitCommandLine(command.toUtf8());
    QStringList arguments;
    for (int i = 0; i < block.count(); ++i)
        arguments << QString::fromUtf8(block.vector()[i]);
    return arguments;
}

} // namespace

// Descriptor 2 itself is swapped for a temporary file, so output is caught whether it goes through
// stdio or straight to the descriptor. A missing library, entry or capture file gives code -1 with
// the reason in errorText.
EngineOutcome CallEngineDirectly(const QString& command)
{
    using Entry = int (*)(int, char**);
    // QLibrary does not unload on destruction, so the engine stays loaded after this call and
    // keeps its static state for the next one.
    QLibrary library(
        QDir(QCoreApplication::applicationDirPath()).filePath(EngineLibraryFileName()));
    // resolve() loads the library first if needed, so null covers both a library that fails to
    // load and one without the symbol; errorString() tells which.
    const auto entry = reinterpret_cast<Entry>(library.resolve("main"));
    if (!entry)
        return {-1, library.errorString().toUtf8()};

    QTemporaryFile capture;
    if (!capture.open())
        return {-1, "no capture file"};
    // Text stdio still holds for standard error belongs to the test, so it goes out before the
    // swap and not into the capture.
    std::fflush(stderr);
    // The duplicate keeps the real standard error open, as dup2 closes what descriptor 2 referred
    // to.
    const int saved = ::dup(2);
    ::dup2(capture.handle(), 2);
    // Held in a local so that the vector passed to the entry stays valid for the whole call.
    const ArgumentBlock arguments = SplitCommandLine(command.toUtf8());
    const int code = entry(arguments.count(), arguments.vector());
    // Flushed while descriptor 2 is still the capture; any later and buffered engine output would
    // land on the real standard error.
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    // Both descriptors share one file offset, which the engine's writes have moved to the end.
    capture.seek(0);
    return {code, capture.readAll()};
}

// Options turn into switches before "--", and the command's words follow it. A job stopped for
// time comes back with finished false and also killed true, because kill() ends it by a signal, so
// test finished first. A job that could not start has code -1 with finished still true.
EngineOutcome RunEngineInChild(const QString& command, const ChildJobOptions& options)
{
    QStringList arguments;
    // Zero is a real limit and is passed on; only a negative value means none.
    if (options.fileSizeLimit >= 0)
        arguments << QStringLiteral("--file-size-limit") << QString::number(options.fileSizeLimit);
    if (options.dieAtLimit)
        arguments << QStringLiteral("--die-at-limit");
    if (options.logSyncs)
        arguments << QStringLiteral("--log-syncs");
    if (options.addressSpaceLimit >= 0)
        arguments << QStringLiteral("--address-space-limit")
                  << QString::number(options.addressSpaceLimit);
    if (!options.atCommit.isEmpty())
        arguments << QStringLiteral("--at-commit") << options.atCommit;
    if (options.noUnnamedFiles)
        arguments << QStringLiteral("--no-unnamed-files");
    if (options.noRenameFlags)
        arguments << QStringLiteral("--no-rename-flags");
    arguments << QStringLiteral("--") << argumentsOf(command);

    QProcess job;
    job.start(QDir(QCoreApplication::applicationDirPath()).filePath("velumarc_enginejob"),
              arguments);
    if (!job.waitForStarted())
        return {-1, job.errorString().toUtf8()};
    EngineOutcome outcome;
    if (!job.waitForFinished(options.timeoutMs)) {
        job.kill();
        // Waits for the killed process to be gone, so that the exit status and remaining output
        // read below are final.
        job.waitForFinished();
        outcome.finished = false;
    }
    outcome.killed = job.exitStatus() == QProcess::CrashExit;
    outcome.code = job.exitCode();
    outcome.errorText = job.readAllStandardError();
    outcome.outputText = job.readAllStandardOutput();
    return outcome;
}

// The System flag also brings in entries such as dangling links. Subfolders are left out, as
// QDir::Dirs is not asked for.
QStringList FolderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Needs the qpdf program on the search path; if it cannot start, the answer is the same as after a
// minute without finishing.
QString QpdfCheckFaults(const QString& path, const QString& password)
{
    QProcess qpdf;
    QStringList arguments{QStringLiteral("--check")};
    if (!password.isEmpty())
        arguments << QStringLiteral("--password=") + password;
    qpdf.start(QStringLiteral("qpdf"), arguments << path);
    if (!qpdf.waitForFinished(60000))
        return QStringLiteral("qpdf did not finish");
    // Both streams are joined so that one search covers warnings and the closing phrase, wherever
    // each was printed.
    const QString said = QString::fromUtf8(qpdf.readAllStandardOutput() + qpdf.readAllStandardError());
    if (qpdf.exitCode() != 0 || said.contains(QStringLiteral("WARNING")) ||
        !said.contains(QStringLiteral("No syntax or stream encoding errors")))
        return said;
    return {};
}

// One dictionary serves as both form field and widget annotation. pageIndex counts from 0, and
// at() throws when it is out of range. Annotations already on that page and any form in the source
// are replaced, not added to.
void WriteWithTextField(const QString& source, const QString& target, int pageIndex)
{
    QPDF pdf;
    pdf.processFile(QFile::encodeName(source).constData());
    QPDFPageObjectHelper page = QPDFPageDocumentHelper(pdf).getAllPages().at(pageIndex);
    // Made indirect so that the page's /Annots and the form's /Fields refer to the same object.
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

namespace
{

// qpdf may still read from the source while writing, so target must be a different file.
void writePdf(QPDF& pdf, const QString& target)
{
    const QByteArray name = QFile::encodeName(target);
    QPDFWriter writer(pdf, name.constData());
    writer.write();
}

} // namespace

// Every page ends up pointing at the same indirect dictionary, so its old resources are dropped,
// apart from the first page's fonts, which now serve all pages.
void WriteWithSharedResources(const QString& source, const QString& target)
{
    QPDF pdf;
    pdf.processFile(QFile::encodeName(source).constData());
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
    QPDFObjectHandle xobjects = QPDFObjectHandle::newDictionary();
    QPDFObjectHandle shared = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::string name = "/X" + std::to_string(i + 1);
        QPDFObjectHandle form = QPDFObjectHandle::newStream(&pdf, "0 0 10 10 re f\n");
        form.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
        form.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
        form.getDict().replaceKey("/BBox", QPDFObjectHandle::parse("[0 0 10 10]"));
        xobjects.replaceKey(name, form);
        QPDFObjectHandle page = pages[i].getObjectHandle();
        // Must run before /Resources is replaced below. getKey() sees only the page's own
        // dictionary, so fonts inherited from the page tree are not found.
        if (i == 0)
            shared.replaceKey("/Font", page.getKey("/Resources").getKey("/Font"));
        page.replaceKey("/Resources", shared);
        // The false appends the stream after the existing content; page 2 gets "q /X2 Do Q".
        pages[i].addPageContents(QPDFObjectHandle::newStream(&pdf, "q " + name + " Do Q\n"), false);
    }
    // Added once at the end and still seen by all pages, since they share the object.
    shared.replaceKey("/XObject", xobjects);
    writePdf(pdf, target);
}

void WriteWithPageLabels(const QString& source, const QString& target)
{
    QPDF pdf;
    pdf.processFile(QFile::encodeName(source).constData());
    // The keys in /Nums are page indexes from 0. Without /St each range starts at 1, so index 2 is
    // "A-1" and index 3 is "A-2".
    pdf.getRoot().replaceKey("/PageLabels",
                             QPDFObjectHandle::parse("<< /Nums [0 << /S /r >> 2 << /S /D /P (A-) "
                                                     ">>] >>"));
    writePdf(pdf, target);
}

QStringList ReadPageLabels(const QString& path)
{
    QPDF pdf;
    pdf.processFile(QFile::encodeName(path).constData());
    QPDFPageLabelDocumentHelper labels(pdf);
    QStringList result;
    const std::size_t count = QPDFPageDocumentHelper(pdf).getAllPages().size();
    for (std::size_t index = 0; index < count; ++index) {
        // qpdf works out the number for this very page: index 1 in a range of /r from 0 yields /S
        // /r with /St 2, read as "r2".
        QPDFObjectHandle label = labels.getLabelForPage(static_cast<long long>(index));
        QString text;
        if (label.isDictionary()) {
            const QString prefix = label.getKey("/P").isString()
                                       ? QString::fromStdString(label.getKey("/P").getUTF8Value())
                                       : QString();
            // mid(1) drops the slash that qpdf keeps at the front of a name.
            const QString style = label.getKey("/S").isName()
                                      ? QString::fromStdString(label.getKey("/S").getName()).mid(1)
                                      : QString();
            const long long start =
                label.getKey("/St").isInteger() ? label.getKey("/St").getIntValue() : 1;
            text = prefix + style + QString::number(start);
        }
        result << text;
    }
    return result;
}

// Lists what the resources offer, not what the page draws. Names keep their slash and come sorted;
// a page without /XObject gives an empty list, so indexes still match pages.
QList<QStringList> ReadXObjectNames(const QString& path)
{
    QPDF pdf;
    pdf.processFile(QFile::encodeName(path).constData());
    QList<QStringList> result;
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        QStringList names;
        // getAttribute() also finds resources inherited from the page tree; false asks it not to
        // make a private copy of shared ones.
        QPDFObjectHandle xobjects = page.getAttribute("/Resources", false).getKey("/XObject");
        if (xobjects.isDictionary())
            for (const std::string& key : xobjects.getKeys())
                names << QString::fromStdString(key);
        result << names;
    }
    return result;
}

namespace
{

// Handle "X" with pieces "1-3" and "5" gives "X1-3" and "X5". An empty piece would come out as the
// bare handle, so callers refuse it first.
QStringList withHandle(const QString& handle, const QStringList& pieces)
{
    QStringList words;
    words.reserve(pieces.size());
    for (const QString& piece : pieces)
        words << handle + piece;
    return words;
}

} // namespace

std::optional<QString> DecryptedCopyCommand(const QString& input, const QString& password,
                                            const QString& output)
{
    return EngineCommand()
        .value(input)
        .word(QStringLiteral("input_pw"))
        .value(password)
        .word(QStringLiteral("output"))
        .value(output)
        .text();
}

// An absent option leaves out its keyword as well. One that is present but empty still adds
// keyword and value.
std::optional<QString> FinishingCommand(const QString& input,
                                        const std::optional<QString>& infoFile,
                                        const QString& output,
                                        const std::optional<QString>& userPassword)
{
    EngineCommand command;
    command.value(input);
    if (infoFile)
        command.word(QStringLiteral("update_info")).value(*infoFile);
    command.word(QStringLiteral("output")).value(output);
    if (userPassword)
        command.word(QStringLiteral("user_pw")).value(*userPassword);
    return command.text();
}

std::optional<QString> SingleInputCatCommand(const QString& input, const QString& rangeWord,
                                             const QString& output)
{
    return EngineCommand()
        .value(input)
        .word(QStringLiteral("cat"))
        .word(rangeWord)
        .word(QStringLiteral("output"))
        .value(output)
        .text();
}

// Handles are bound before "cat" because the range words refer to them; whether they match is not
// checked here.
std::optional<QString> HandleCatCommand(const std::vector<HandleInput>& inputs,
                                        const QStringList& rangeWords, const QString& output)
{
    EngineCommand command;
    for (const HandleInput& input : inputs)
        command.input(input.handle, input.path);
    command.word(QStringLiteral("cat"));
    for (const QString& range : rangeWords)
        command.word(range);
    return command.word(QStringLiteral("output")).value(output).text();
}

std::optional<QString> PiecesCommand(const QString& input, const QStringList& pieces,
                                     const QString& output)
{
    // A null and an empty QString compare equal, so either kind of empty piece is caught.
    if (pieces.contains(QString()))
        return std::nullopt; // a bare handle would mean every page
    const QString x = QStringLiteral("X");
    return HandleCatCommand({{x, input}}, withHandle(x, pieces), output);
}

// All of previous comes first, so the merge grows in order: piece "2-4" gives "cat X1-end Y2-4".
std::optional<QString> LaterJoinCommand(const QString& previous, const QString& input,
                                        const QStringList& pieces, const QString& output)
{
    if (pieces.contains(QString()))
        return std::nullopt; // a bare handle would mean every page
    const QString y = QStringLiteral("Y");
    return HandleCatCommand({{QStringLiteral("X"), previous}, {y, input}},
                            QStringList{QStringLiteral("X1-end")} + withHandle(y, pieces), output);
}

// The source is X, yet Y's pages are named first, so the new page goes last: page 7 gives "cat
// Y1-end X7".
std::optional<QString> AppendPageCommand(const QString& source, const QString& previous, int page,
                                         const QString& output)
{
    return HandleCatCommand({{QStringLiteral("X"), source}, {QStringLiteral("Y"), previous}},
                            {QStringLiteral("Y1-end"), QStringLiteral("X%1").arg(page)}, output);
}

// The identity is taken at the time of the call, so call this once the file to be replaced is in
// place. A missing file ends the test program through qFatal.
QString ReplacingFileAt(const QString& command, const QString& path)
{
    const FileIdentity standing = FileIdentity::of(path);
    if (!standing.exists())
        qFatal("nothing stands at %s to be replaced", qPrintable(path));
    return command + QStringLiteral(" replacing ") + standing.key();
}

// Passes a builder's nullopt through, so calls can be nested; the dereferenced text selects the
// overload above.
std::optional<QString> ReplacingFileAt(const std::optional<QString>& command, const QString& path)
{
    if (!command)
        return std::nullopt;
    return ReplacingFileAt(*command, path);
}
