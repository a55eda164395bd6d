#include "mergerunner.h"

#include "common/pathnames.h"
#include "common/workfolder.h"
#include "engine/enginerunner.h"
#include "engine/finishing.h"
#include "engine/runcontext.h"
#include "inspect/pdfdocument.h"

#include <QFile>
#include <QFileInfo>

#include <utility>

namespace
{

MergeOutcome failed(const QString& input = {})
{
    return {MergeOutcome::Kind::Failed, {}, input, {}, false};
}

// Whether text names path: the path stands there whole, not as part of a
// longer one.
bool names(const QString& text, const QString& path)
{
    for (qsizetype at = text.indexOf(path); at >= 0; at = text.indexOf(path, at + 1)) {
        const qsizetype end = at + path.size();
        const bool startsWord = at == 0 || text[at - 1].isSpace();
        const bool endsWord =
            end == text.size() || text[end].isSpace() || text[end] == u':' || text[end] == u',';
        if (startsWord && endsWord)
            return true;
    }
    return false;
}

// An unprotected copy of a file that needs password, made by PoDoFo. False,
// with nothing left at copy, when any step fails.
bool rewriteUnlocked(const QString& path, const QString& password, const QString& copy)
{
    try {
        LoadedPdf document;
        if (document.load(path) != PdfOpenError::PasswordNeeded)
            return false;
        if (document.applyPassword(password) != PasswordOutcome::Accepted)
            return false;
        UnprotectedPdf rewritten;
        rewritten.appendAllPagesOf(document);
        rewritten.write(copy);
        if (QFileInfo::exists(copy))
            return true;
    } catch (...) {
    }
    QFile::remove(copy);
    return false;
}

} // namespace

QString FileBookmarkTitle(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const QLatin1String ending(".pdf");
    if (name.size() > ending.size() && name.endsWith(ending, Qt::CaseInsensitive))
        return name.chopped(ending.size());
    return name;
}

QStringList ItemsSelectingNoPage(const std::vector<MergeItem>& items)
{
    QStringList paths;
    for (const MergeItem& item : items) {
        const int pages = item.pageCountText.toInt();
        const bool even = item.pageSelection.text() == PageSelection::EvenPages;
        const bool odd = item.pageSelection.text() == PageSelection::OddPages;
        if ((even && pages < 2) || (odd && pages < 1))
            paths << item.path;
    }
    return paths;
}

MergeOutcome MergeRunner::run(const MergeJob& job)
{
    MergeOutcome outcome;
    try {
        outcome = runItems(job);
    } catch (const WorkFolderError& error) {
        m_run.notify({RunNotice::Kind::WorkFolderUnusable, {}, {}, error.message()});
        outcome = failed();
    } catch (const std::exception&) {
        outcome = failed();
    }
    CleanWorkFolder();
    return outcome;
}

MergeOutcome MergeRunner::runItems(const MergeJob& job)
{
    // Joined batches and the copies of the batch being filled are the run's
    // own files; whatever happens, none outlives it.
    struct WorkFiles {
        std::vector<QString> parts;
        std::vector<Prepared> batch;
        ~WorkFiles()
        {
            for (const QString& part : parts)
                QFile::remove(part);
            for (const Prepared& item : batch)
                if (!item.copy.isEmpty())
                    QFile::remove(item.copy);
        }
    } work;
    qint64 batchBytes = 0;

    int files = 0;
    for (const MergeItem& item : job.items) {
        if (m_run.stopRequested())
            break;
        m_run.setProgress(++files); // the file being taken
        Prepared prepared;
        prepared.source = item.path;
        switch (prepare(item, prepared)) {
        case Preparation::Done:
            break;
        case Preparation::Failed:
            return failed(item.path);
        case Preparation::EngineMissing:
            return failed();
        }
        prepared.pieces = item.pageSelection.pieces();
        work.batch.push_back(prepared);
        if (prepared.pieces.isEmpty()) // it adds nothing
            continue;
        batchBytes += QFileInfo(prepared.input()).size();
        if (int(work.batch.size()) < BatchInputs && batchBytes < BatchBytes)
            continue;
        // The batch is full: its pages go into a part of the result, and
        // its copies are no longer needed.
        MergeOutcome failure;
        const QString part = joinedPart(work.batch, job.bookmarkEachFile, failure);
        if (part.isEmpty())
            return failure;
        work.parts.push_back(part);
        for (const Prepared& joined : std::exchange(work.batch, {}))
            if (!joined.copy.isEmpty())
                QFile::remove(joined.copy);
        batchBytes = 0;
    }

    MergeOutcome outcome = writeOutput(work.parts, work.batch, job);
    if (!job.infoFilePath.isEmpty())
        QFile::remove(job.infoFilePath);
    return outcome;
}

// The inputs of a join: the parts joined so far, whole, with their
// bookmarks as they are, then the items not yet joined with their own
// pages, each under a bookmark of its own when asked (named after the file
// the user chose, not the copy the join reads); an item whose choice takes
// no page adds nothing.
PageJob MergeRunner::joinOf(const std::vector<QString>& parts, const std::vector<Prepared>& items,
                            bool bookmarkEachFile)
{
    PageJob join;
    for (const QString& part : parts)
        join.inputs.push_back({part, {PageSelection().rangeText()}, {}, std::nullopt});
    for (const Prepared& item : items) {
        if (item.pieces.isEmpty())
            continue;
        std::optional<QString> title;
        if (bookmarkEachFile)
            title = FileBookmarkTitle(item.source);
        join.inputs.push_back({item.input(), item.pieces, {}, title});
    }
    return join;
}

// Joins a full batch into a part in the work folder; empty when it fails.
QString MergeRunner::joinedPart(const std::vector<Prepared>& batch, bool bookmarkEachFile,
                                MergeOutcome& failure)
{
    PageJob join = joinOf({}, batch, bookmarkEachFile);
    join.output = NewTempPdfName();
    join.scratchOutput = true; // a part; only the finished output must be durable
    const EngineReport report = m_run.engine().run(join);
    if (report.succeeded() && QFileInfo::exists(join.output))
        return join.output;
    QFile::remove(join.output);
    failure = failureOf(report, batch);
    return {};
}

// The last join writes the output itself, with the description and the
// password: the parts, then the items of the batch not yet joined. The
// output may be one of the inputs; the engine reads it before it renames
// the complete new file over it.
MergeOutcome MergeRunner::writeOutput(const std::vector<QString>& parts,
                                      const std::vector<Prepared>& rest, const MergeJob& job)
{
    PageJob last = joinOf(parts, rest, job.bookmarkEachFile);
    if (last.inputs.empty())
        return failed(); // nothing was joined: Stop before the first item, or no page taken
    last.output = job.outputPath;
    if (!job.infoFilePath.isEmpty())
        last.infoFile = job.infoFilePath;
    if (!job.userPassword.isEmpty())
        last.userPassword = job.userPassword;
    const FinishedOutput finished = RunOutputJob(m_run.engine(), last);
    if (!finished.written)
        return failureOf(finished.report, rest);
    SyncFileSystemOf(job.outputFolder);
    return {MergeOutcome::Kind::Completed, job.outputPath, {}, {}, false};
}

// Why a join failed, as the engine says it. Only an input the engine names
// is blamed: a full work folder or a failing disk is no fault of any input.
// A prepared copy is named by the file it was made from.
MergeOutcome MergeRunner::failureOf(const EngineReport& report, const std::vector<Prepared>& items)
{
    MergeOutcome failure = failed();
    if (report == EngineReport::LibraryMissing) {
        m_run.notify({RunNotice::Kind::EngineMissing, {}, {}, {}});
        return failure;
    }
    failure.reason = report.reason;
    for (const Prepared& item : items)
        if (names(report.reason, item.input())) {
            failure.failedInput = item.source;
            failure.reason.replace(item.input(), item.source);
            break;
        }
    return failure;
}

MergeRunner::Preparation MergeRunner::prepare(const MergeItem& item, Prepared& prepared)
{
    if (item.password == MergePassword::None)
        return Preparation::Done;
    if (item.password == MergePassword::OwnerOnly)
        return prepareOwnerOnly(item, prepared);
    return prepareWithPassword(item, prepared);
}

// A file that opens without a password but carries encryption gets an
// unprotected copy: the engine's, which keeps what PoDoFo's rewrite loses
// (the named destinations of bookmarks and links), or PoDoFo's when the
// engine wrote none. Only a file PoDoFo cannot load any more fails the run.
MergeRunner::Preparation MergeRunner::prepareOwnerOnly(const MergeItem& item, Prepared& prepared)
{
    LoadedPdf document;
    try {
        if (document.load(item.path) != PdfOpenError::None)
            return Preparation::Failed;
    } catch (...) {
        return Preparation::Failed;
    }
    prepared.copy = NewTempPdfName();
    if (m_run.engine().run(PageJobs::WholeCopy(item.path, prepared.copy).withScratchOutput()) ==
        EngineReport::LibraryMissing) {
        m_run.notify({RunNotice::Kind::EngineMissing, {}, {}, {}});
        return Preparation::EngineMissing;
    }
    if (QFileInfo::exists(prepared.copy))
        return Preparation::Done;
    // What was copied is written all the same; the join shows what it lacks.
    UnprotectedPdf::writeWhatCanBeTaken(document, prepared.copy);
    return Preparation::Done;
}

// A file opened with a user password gets a decrypted copy from the engine,
// or from PoDoFo when the engine wrote none or cannot be handed the password.
// Without any copy the file goes to the join as it is.
MergeRunner::Preparation MergeRunner::prepareWithPassword(const MergeItem& item, Prepared& prepared)
{
    const QString copy = NewTempPdfName();
    const PageJob decrypt =
        PageJobs::DecryptedCopy(item.path, item.password, copy).withScratchOutput();
    if (decrypt.refusal().isEmpty()) {
        if (m_run.engine().run(decrypt) == EngineReport::LibraryMissing) {
            m_run.notify({RunNotice::Kind::EngineMissing, {}, {}, {}});
            return Preparation::EngineMissing;
        }
    }
    if (QFileInfo::exists(copy) || rewriteUnlocked(item.path, item.password, copy)) {
        prepared.copy = copy;
    }
    return Preparation::Done;
}
