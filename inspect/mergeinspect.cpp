#include "mergeinspect.h"

#include "inspect/pdfinspection.h"

std::optional<MergeFileFacts> InspectMergeFile(const QString& path, QObject* owner,
                                               const std::function<void()>& drain,
                                               InspectionRefusal* refusal)
{
    PdfInspection inspection(path, owner, InspectionPurpose::MergeItem, drain);
    if (inspection.open() != PdfInspection::Opened) {
        if (refusal)
            *refusal = inspection.refusal();
        return std::nullopt;
    }

    MergeFileFacts facts;
    try {
        facts.sizeBytes = inspection.fileSize();
    } catch (...) {
    }
    if (drain)
        drain();
    try {
        facts.pageCount = inspection.document().pageCount();
    } catch (...) {
    }
    if (inspection.passwordAsked())
        facts.password = PasswordState::user(inspection.password());
    else if (inspection.encrypted())
        facts.password = PasswordState::ownerOnly();
    facts.workingCopy = inspection.workingCopy();
    return facts;
}
