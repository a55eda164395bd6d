/*
 * Turns a typed password into a verdict, and the verdict into what the prompt does. The password
 * is tried on the file's own security handler first; the page engine is asked only when that gives
 * no answer, and the copy it makes travels in the verdict to the PasswordCheck. Judging shows no
 * message, so a caller can do it under a busy cursor and answer afterwards.
 */
#include "passwordcheck.h"

#include "common/messages.h"
#include "inspect/enginecopy.h"
#include "inspect/inspectionnotice.h"

namespace
{

PasswordVerdict judgeLockedPassword(LoadedPdf& document, const QString& typed)
{
    switch (document.checkPassword(typed)) {
    case PasswordOutcome::Accepted:
        return {PasswordVerdict::Accepted};
    case PasswordOutcome::Rejected:
        return {PasswordVerdict::Wrong};
    // No answer about the password itself: a non-ASCII one refused by an AES-256 handler, for
    // instance, ends here and goes to the engine.
    case PasswordOutcome::Failed:
        break;
    }
    return JudgePasswordByEngine(document.path(), typed);
}

} // namespace

PasswordVerdict JudgePassword(const QString& path, const QString& typed)
{
    // Tested before the file is opened, so an empty entry gives Empty even for a file that needs
    // no password.
    if (typed.isEmpty())
        return {PasswordVerdict::Empty};
    try {
        LoadedPdf document;
        const PdfOpenError opened = document.load(path);
        if (opened == PdfOpenError::None)
            return {PasswordVerdict::NotNeeded};
        if (opened != PdfOpenError::PasswordNeeded)
            return {PasswordVerdict::OpenFailed, opened};
        return judgeLockedPassword(document, typed);
    } catch (...) {
        // Also takes in what the engine's judging throws, such as WorkFolderError.
        return {PasswordVerdict::UnexpectedFailure};
    }
}

PasswordVerdict JudgePasswordByEngine(const QString& path, const QString& typed)
{
    const EngineCopy copy = CopyWithEngine(path, typed);
    // Tested before the path: a refusal that came without a copy would otherwise count as
    // ReadFailed, which closes the prompt.
    if (copy.passwordRefused)
        return {PasswordVerdict::Wrong};
    if (copy.path.isEmpty())
        return {PasswordVerdict::ReadFailed};
    return {PasswordVerdict::Accepted, PdfOpenError::None, copy.path};
}

PasswordCheck AnswerPasswordVerdict(const PasswordVerdict& verdict, const QString& typed,
                                    QObject* owner)
{
    switch (verdict.kind) {
    case PasswordVerdict::Empty:
        ShowMessage(owner, InspectionNotice{InspectionNotice::Kind::NoPassword});
        return {false, {}, {}};
    case PasswordVerdict::Wrong:
        ShowMessage(owner, InspectionNotice{InspectionNotice::Kind::WrongPassword});
        return {false, {}, {}};
    case PasswordVerdict::OpenFailed:
        ShowMessage(owner, InspectionNotice{InspectionNotice::Kind::Refused,
                                            {InspectionRefusal::Kind::OpenError, verdict.openError}});
        return {false, {}, {}};
    case PasswordVerdict::Accepted:
        return {true, typed, verdict.unlockedCopy};
    case PasswordVerdict::NotNeeded:
    case PasswordVerdict::ReadFailed:
    case PasswordVerdict::UnexpectedFailure:
        break;
    }
    // The prompt cannot help with these; the caller finds out when it applies
    // the (empty) password itself.
    return {true, {}, {}};
}

PasswordCheck CheckTypedPassword(const QString& path, const QString& typed, QObject* owner)
{
    return AnswerPasswordVerdict(JudgePassword(path, typed), typed, owner);
}
