#include "pdfinspection.h"

#include "common/messages.h"
#include "common/workfolder.h"
#include "inspect/enginecopy.h"
#include "inspect/inspectionnotice.h"
#include "inspect/passwordprompt.h"

namespace
{

InspectionRefusal refusalOf(PdfOpenError error)
{
    return {InspectionRefusal::Kind::OpenError, error, {}};
}

// Why a loaded document cannot be used as it is: a page count that cannot
// be read, or no pages. Nothing when it has pages.
std::optional<InspectionRefusal> pagelessReason(const LoadedPdf& document)
{
    try {
        if (document.pageCount() > 0)
            return std::nullopt;
        return InspectionRefusal{InspectionRefusal::Kind::NoPages, PdfOpenError::None, {}};
    } catch (const PdfReadError&) {
        return refusalOf(PdfOpenError::Unsupported);
    }
}

// A failure that is no PoDoFo error still means the file cannot be read.
PdfOpenError loadQuietly(LoadedPdf& document, const QString& path)
{
    try {
        return document.load(path);
    } catch (...) {
        return PdfOpenError::Unsupported;
    }
}

} // namespace

PdfInspection::PdfInspection(QString path, QObject* owner, InspectionPurpose purpose,
                             std::function<void()> drain)
    : m_path(std::move(path)), m_owner(owner), m_purpose(purpose), m_drain(std::move(drain))
{
}

PdfInspection::Outcome PdfInspection::open()
{
    try {
        return openSource();
    } catch (const WorkFolderError& error) {
        // Say why no copy can be made rather than blame the file.
        return reject(
            {InspectionRefusal::Kind::WorkFolderUnusable, PdfOpenError::None, error.fault()});
    } catch (...) {
        return Declined;
    }
}

bool PdfInspection::encrypted() const
{
    return !m_passwordAsked && m_document == &m_source && m_source.carriesEncryption();
}

PdfInspection::Outcome PdfInspection::openSource()
{
    drain();
    const PdfOpenError opened = loadQuietly(m_source, m_path);
    switch (opened) {
    case PdfOpenError::None:
        if (const std::optional<InspectionRefusal> reason = pagelessReason(m_source))
            return openRebuiltCopy({}, reason);
        return accept(m_source, {});
    case PdfOpenError::PasswordNeeded:
        drain();
        return unlock();
    case PdfOpenError::FileNotFound:
    case PdfOpenError::NotPdf:
        return reject(refusalOf(opened));
    case PdfOpenError::Unsupported:
        break;
    }
    return openRebuiltCopy({}, refusalOf(opened));
}

PdfInspection::Outcome PdfInspection::unlock()
{
    const std::optional<PasswordAnswer> answer = AskToUnlock(m_path, m_owner);
    if (!answer)
        return Declined;
    m_passwordAsked = true;
    m_password = answer->password;
    // The prompt needed the engine to judge the password; its copy serves.
    if (!answer->unlockedCopy.isEmpty())
        if (const std::optional<Outcome> outcome = openCopy(answer->unlockedCopy))
            return *outcome;
    return m_purpose == InspectionPurpose::SplitSource ? unlockWithWorkingCopy() : unlockInPlace();
}

PdfInspection::Outcome PdfInspection::unlockWithWorkingCopy()
{
    // The security handler alone tells a wrong password. The facts are read
    // from the engine's copy, which the split needs anyway: PoDoFo would
    // decrypt every object of the file to read them from the file itself.
    if (m_source.checkPassword(m_password) == PasswordOutcome::Rejected)
        return Declined;
    const EngineCopy copy = CopyWithEngine(m_path, m_password);
    if (copy.engineMissing)
        return reject({InspectionRefusal::Kind::EngineMissing, PdfOpenError::None, {}});
    if (!copy.path.isEmpty())
        if (const std::optional<Outcome> outcome = openCopy(copy.path))
            return *outcome;
    return rewriteUnprotected();
}

PdfInspection::Outcome PdfInspection::rewriteUnprotected()
{
    if (m_source.applyPassword(m_password) != PasswordOutcome::Accepted)
        return Declined;
    if (const std::optional<InspectionRefusal> reason = pagelessReason(m_source))
        return reject(*reason);
    DeletePdfFilesInWorkFolder();
    const QString copy = NewTempPdfName();
    UnprotectedPdf rewritten;
    rewritten.appendAllPagesOf(m_source);
    rewritten.write(copy);
    return accept(m_source, copy);
}

PdfInspection::Outcome PdfInspection::unlockInPlace()
{
    const PasswordOutcome applied = m_source.applyPassword(m_password);
    if (applied == PasswordOutcome::Rejected)
        return Declined;
    std::optional<InspectionRefusal> reason;
    if (applied == PasswordOutcome::Accepted) {
        reason = pagelessReason(m_source);
        if (!reason)
            return accept(m_source, {});
    }
    // PoDoFo took the password but cannot read on: the engine's copy may.
    return openRebuiltCopy(m_password, reason);
}

PdfInspection::Outcome
PdfInspection::openRebuiltCopy(const QString& password,
                               const std::optional<InspectionRefusal>& failure)
{
    // A missing engine makes no copy; the file is then judged by what PoDoFo
    // made of it, and the next page job reports the engine.
    const EngineCopy copy = CopyWithEngine(m_path, password);
    if (!copy.path.isEmpty())
        if (const std::optional<Outcome> outcome = openCopy(copy.path))
            return *outcome;
    return failure ? reject(*failure) : Declined;
}

std::optional<PdfInspection::Outcome> PdfInspection::openCopy(const QString& path)
{
    if (loadQuietly(m_copy, path) != PdfOpenError::None)
        return std::nullopt;
    try {
        if (m_copy.pageCount() < 1)
            return reject({InspectionRefusal::Kind::NoPages, PdfOpenError::None, {}});
    } catch (const PdfReadError&) {
        return std::nullopt;
    }
    return accept(m_copy, path);
}

PdfInspection::Outcome PdfInspection::accept(const LoadedPdf& document, const QString& workingCopy)
{
    m_document = &document;
    m_workingCopy = workingCopy;
    return Opened;
}

PdfInspection::Outcome PdfInspection::reject(const InspectionRefusal& refusal)
{
    m_refusal = refusal;
    ShowMessage(m_owner,
                InspectionNotice{InspectionNotice::Kind::Refused, refusal,
                                 m_purpose == InspectionPurpose::MergeItem ? m_path : QString()});
    return Rejected;
}

void PdfInspection::drain() const
{
    if (m_drain)
        m_drain();
}
