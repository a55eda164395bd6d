#include "mergeinspect.h"

#include "inspect/pdfinspection.h"
#include "inspect/sizetext.h"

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
        facts.sizeText = MergeSizeText(inspection.fileSize());
    } catch (...) {
    }
    if (drain)
        drain();
    try {
        facts.pageCountText = QString::number(inspection.document().pageCount());
    } catch (...) {
    }
    if (inspection.passwordAsked())
        facts.password = inspection.password();
    else
        facts.password = inspection.encrypted() ? MergePassword::OwnerOnly : MergePassword::None;
    facts.workingCopy = inspection.workingCopy();
    return facts;
}
