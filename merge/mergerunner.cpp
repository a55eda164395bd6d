#include "mergerunner.h"

#include "common/setaside.h"
#include "common/texts.h"
#include "common/workfolder.h"
#include "engine/enginerunner.h"
#include "engine/finishing.h"
#include "engine/runcontext.h"
#include "inspect/pdfdocument.h"
#include "merge/mergetexts.h"

#include <QFile>
#include <QFileInfo>

namespace
{

MergeOutcome failed(const QString& input = {})
{
    return {MergeOutcome::Kind::Failed, {}, input};
}

void removeCopies(const std::vector<QString>& copies)
{
    for (const QString& copy : copies)
        if (!copy.isEmpty())
            QFile::remove(copy);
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

QString MergeOutcome::message() const
{
    if (completed())
        return MergeTexts::Completed(outputPath);
    if (failedInput.isEmpty())
        return MergeTexts::Failed;
    return MergeTexts::Failed + QLatin1Char('\n') + failedInput;
}

MergeOutcome MergeRunner::run(const MergeJob& job)
{
    MergeOutcome outcome;
    try {
        outcome = runItems(job);
    } catch (const WorkFolderError& error) {
        m_run.tell(error.message());
        outcome = failed();
    } catch (const std::exception&) {
        outcome = failed();
    }
    CleanWorkFolder();
    return outcome;
}

MergeOutcome MergeRunner::runItems(const MergeJob& job)
{
    std::vector<Prepared> items;
    const auto copies = [&items] {
        std::vector<QString> result;
        for (const Prepared& item : items)
            result.push_back(item.copy);
        return result;
    };
    for (const MergeItem& item : job.items) {
        if (m_run.stopRequested())
            break;
        m_run.drain();
        Prepared prepared;
        prepared.source = item.path;
        switch (prepare(item, prepared)) {
        case Preparation::Done:
            break;
        case Preparation::Failed:
            removeCopies(copies());
            return failed(item.path);
        case Preparation::EngineMissing:
            removeCopies(copies());
            return failed();
        }
        m_run.drain();
        prepared.pieces = item.pageSelection.pieces();
        items.push_back(prepared);
    }

    MergeOutcome joinFailure;
    const QString result = joinedResult(items, job.bookmarkEachFile, joinFailure);
    removeCopies(copies());
    m_run.drain();
    if (result.isEmpty())
        return joinFailure;

    const bool finished = finish(result, job);
    if (!job.infoFilePath.isEmpty())
        QFile::remove(job.infoFilePath);
    QFile::remove(result);
    if (!finished)
        return failed();
    return {MergeOutcome::Kind::Completed, job.outputPath, {}};
}

// Copies the joined result to the output. The output may be one of the
// inputs: the file there was read by the join and is moved aside only now.
bool MergeRunner::finish(const QString& result, const MergeJob& job)
{
    std::optional<SetAsideFile> previous;
    if (SetAsideFile::canMoveAside(job.outputPath))
        previous.emplace(job.outputPath);
    if (!previous || !previous->ok()) {
        m_run.tell(MergeTexts::FileInUse);
        return false;
    }
    const std::optional<QString> infoFile =
        job.infoFilePath.isEmpty() ? std::nullopt : std::optional(job.infoFilePath);
    const std::optional<QString> password =
        job.userPassword.isEmpty() ? std::nullopt : std::optional(job.userPassword);
    FinishOutput(m_run.engine(), result, job.outputPath, infoFile, password);
    // Judged by the file on disk: the engine reports nothing about its work.
    // Read before settling, which puts the old file back when none came.
    const bool written = QFileInfo(job.outputPath).isFile();
    previous->settle();
    return written;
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
        m_run.tell(Texts::EngineMissing);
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
            m_run.tell(Texts::EngineMissing);
            return Preparation::EngineMissing;
        }
    }
    if (QFileInfo::exists(copy) || rewriteUnlocked(item.path, item.password, copy)) {
        prepared.copy = copy;
    }
    return Preparation::Done;
}

QString MergeRunner::joinedResult(const std::vector<Prepared>& items, bool bookmarkEachFile,
                                  MergeOutcome& failure)
{
    failure = failed();
    PageJob join;
    for (const Prepared& item : items) {
        if (item.pieces.isEmpty()) // an item that selects no page adds nothing
            continue;
        // Named after the file the user chose, not the copy the join reads.
        std::optional<QString> title;
        if (bookmarkEachFile)
            title = FileBookmarkTitle(item.source);
        join.inputs.push_back({item.input(), item.pieces, {}, title});
    }
    if (join.inputs.empty())
        return {};
    join.output = NewTempPdfName();
    join.scratchOutput = true; // the running result; only the finished output must be durable
    if (m_run.engine().run(join) == EngineReport::LibraryMissing) {
        m_run.tell(Texts::EngineMissing);
        return {};
    }
    if (QFileInfo::exists(join.output))
        return join.output;
    failure.failedInput = unreadableInput(items);
    return {};
}

// Which input made the join fail: the first that the engine cannot take
// alone. Asked only after a failed join, so a good run pays nothing for it.
QString MergeRunner::unreadableInput(const std::vector<Prepared>& items)
{
    for (const Prepared& item : items) {
        if (item.pieces.isEmpty())
            continue;
        m_run.drain();
        const QString probe = NewTempPdfName();
        m_run.engine().run(PageJobs::Pages(item.input(), item.pieces, probe).withScratchOutput());
        const bool read = QFileInfo::exists(probe);
        QFile::remove(probe);
        if (!read)
            return item.source;
    }
    return {};
}
