#include "mergerunner.h"

#include "common/pathnames.h"
#include "common/workfolder.h"
#include "engine/enginerunner.h"
#include "engine/finishing.h"
#include "engine/runcontext.h"
#include "inspect/pdfdocument.h"

#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>


namespace
{

// How often Stop is looked at while the join runs.
constexpr auto StopLookInterval = std::chrono::milliseconds(20);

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
        const int pages = item.pages();
        const bool even = item.pageSelection.kind() == PageSelection::Kind::Even;
        const bool odd = item.pageSelection.kind() == PageSelection::Kind::Odd;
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
        m_run.notify({RunNotice::Kind::WorkFolderUnusable, {}, {}, {}, error.fault()});
        outcome = failed();
    } catch (const std::exception&) {
        outcome = failed();
    }
    CleanWorkFolder();
    return outcome;
}

MergeOutcome MergeRunner::runItems(const MergeJob& job)
{
    // The prepared copies are the run's own files; whatever happens, none
    // outlives it.
    struct WorkFiles {
        std::vector<Prepared> items;
        ~WorkFiles()
        {
            for (const Prepared& item : items)
                if (!item.copy.isEmpty())
                    QFile::remove(item.copy);
        }
    } work;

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
        work.items.push_back(prepared);
    }

    MergeOutcome outcome = writeOutput(work.items, job);
    if (!job.infoFilePath.isEmpty())
        QFile::remove(job.infoFilePath);
    return outcome;
}

// The inputs of the join: the items with their own pages, each under a
// bookmark of its own when asked (named after the file the user chose, not
// the copy the join reads); an item whose choice takes no page adds nothing.
PageJob MergeRunner::joinOf(const std::vector<Prepared>& items, bool bookmarkEachFile)
{
    PageJob join;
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

// One join writes the output, with the description and the password. The
// output may be one of the inputs; the engine reads it before it renames
// the complete new file over it.
MergeOutcome MergeRunner::writeOutput(const std::vector<Prepared>& items, const MergeJob& job)
{
    PageJob join = joinOf(items, job.bookmarkEachFile);
    if (join.inputs.empty())
        return failed(); // nothing was joined: Stop before the first item, or no page taken
    join.output = job.outputPath;
    if (!job.infoFilePath.isEmpty())
        join.infoFile = job.infoFilePath;
    if (!job.userPassword.isEmpty())
        join.userPassword = job.userPassword;
    join.replaces = job.agreedReplacement;
    join.blankAfterOdd = job.blankAfterOdd;
    // The engine looks for this file between inputs; a watcher of its own
    // puts it there once Stop is seen, while this thread waits on the engine.
    join.stopFile = NewTempPdfName() + QStringLiteral(".stop");
    std::mutex watching;
    std::condition_variable jobEnded;
    bool ended = false;
    std::thread stopWatch([this, &join, &watching, &jobEnded, &ended] {
        std::unique_lock lock(watching);
        while (!jobEnded.wait_for(lock, StopLookInterval, [&ended] { return ended; }))
            if (m_run.stopRequested()) {
                QFile(*join.stopFile).open(QIODevice::WriteOnly);
                return;
            }
    });
    FinishedOutput finished;
    try {
        finished = RunOutputJob(m_run.engine(), join);
    } catch (...) {
        finished = {};
    }
    {
        std::lock_guard lock(watching);
        ended = true;
    }
    jobEnded.notify_one();
    stopWatch.join();
    QFile::remove(*join.stopFile);
    if (!finished.written)
        return failureOf(finished.report, items);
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
    switch (item.password.kind) {
    case PasswordState::Kind::None:
        return Preparation::Done;
    case PasswordState::Kind::OwnerOnly:
        return prepareOwnerOnly(item, prepared);
    case PasswordState::Kind::User:
        break;
    }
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
        PageJobs::DecryptedCopy(item.path, item.password.userPassword, copy).withScratchOutput();
    if (decrypt.refusal().isEmpty()) {
        if (m_run.engine().run(decrypt) == EngineReport::LibraryMissing) {
            m_run.notify({RunNotice::Kind::EngineMissing, {}, {}, {}});
            return Preparation::EngineMissing;
        }
    }
    if (QFileInfo::exists(copy) || rewriteUnlocked(item.path, item.password.userPassword, copy)) {
        prepared.copy = copy;
    }
    return Preparation::Done;
}
