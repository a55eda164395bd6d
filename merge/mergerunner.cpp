#include "mergerunner.h"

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
    return {MergeOutcome::Kind::Failed, {}, input, {}};
}

// Whether text names path: the path stands there whole, not as part of a
// longer one.
bool names(const QString& text, const QString& path)
{
    for (qsizetype at = text.indexOf(path); at >= 0; at = text.indexOf(path, at + 1)) {
        const qsizetype end = at + path.size();
        const bool startsWord = at == 0 || text[at - 1].isSpace();
        const bool endsWord = end == text.size() || text[end].isSpace() || text[end] == u':' ||
                              text[end] == u',';
        if (startsWord && endsWord)
            return true;
    }
    return false;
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

QString MergeOutcome::message() const
{
    if (completed())
        return MergeTexts::Completed(outputPath);
    // The reason names the input when there is one to name.
    if (!reason.isEmpty())
        return MergeTexts::Failed + QLatin1Char('\n') + reason;
    if (failedInput.isEmpty())
        return MergeTexts::Failed;
    return MergeTexts::Failed + QLatin1Char('\n') + failedInput;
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

    MergeOutcome failure;
    const QString result = joinedResult(items, failure);
    removeCopies(copies());
    m_run.drain();
    if (result.isEmpty())
        return failure;

    const bool finished = finish(result, job, failure);
    if (!job.infoFilePath.isEmpty())
        QFile::remove(job.infoFilePath);
    QFile::remove(result);
    if (!finished)
        return failure;
    return {MergeOutcome::Kind::Completed, job.outputPath, {}, {}};
}

// Copies the joined result to the output. The output may be one of the
// inputs: the file there was read by the join, and the engine replaces it
// only now, by renaming the complete new file over it.
bool MergeRunner::finish(const QString& result, const MergeJob& job, MergeOutcome& failure)
{
    const std::optional<QString> infoFile =
        job.infoFilePath.isEmpty() ? std::nullopt : std::optional(job.infoFilePath);
    const std::optional<QString> password =
        job.userPassword.isEmpty() ? std::nullopt : std::optional(job.userPassword);
    const FinishedOutput finished =
        FinishOutputConfirmed(m_run.engine(), result, job.outputPath, infoFile, password);
    failure = failed();
    failure.reason = finished.report.reason;
    return finished.written;
}

MergeRunner::Preparation MergeRunner::prepare(const MergeItem& item, Prepared& prepared)
{
    if (item.password == MergePassword::None)
        return Preparation::Done;
    if (item.password == MergePassword::OwnerOnly)
        return prepareOwnerOnly(item, prepared);
    return prepareWithPassword(item, prepared);
}

// A file that opens without a password but carries encryption is rewritten
// by PoDoFo. Only a file PoDoFo cannot load any more fails the run.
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

QString MergeRunner::joinedResult(const std::vector<Prepared>& items, MergeOutcome& failure)
{
    failure = failed();
    PageJob join;
    for (const Prepared& item : items)
        if (!item.pieces.isEmpty()) // an item that selects no page adds nothing
            join.inputs.push_back({item.input(), item.pieces, {}});
    if (join.inputs.empty())
        return {};
    join.output = NewTempPdfName();
    join.scratchOutput = true; // the running result; only the finished output must be durable
    const EngineReport report = m_run.engine().run(join);
    if (report == EngineReport::LibraryMissing) {
        m_run.tell(Texts::EngineMissing);
        return {};
    }
    if (report.succeeded() && QFileInfo::exists(join.output))
        return join.output;
    QFile::remove(join.output);
    // Only an input the engine names is blamed: a full work folder or a
    // failing disk is no fault of any input. A prepared copy is named by
    // the file it was made from.
    failure.reason = report.reason;
    for (const Prepared& item : items)
        if (names(report.reason, item.input())) {
            failure.failedInput = item.source;
            failure.reason.replace(item.input(), item.source);
            break;
        }
    return {};
}
