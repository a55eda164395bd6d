#include "mergeinspect.h"

#include "inspect/pdfinspection.h"
#include "inspect/quickpagecount.h"

#include <QFileInfo>

namespace
{

// The facts of a plain, clean file, read from its cross-reference and page
// tree alone; nothing when the file needs the full reading.
std::optional<MergeFileFacts> quickFacts(const QString& path, const std::function<void()>& drain)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return std::nullopt;
    const std::optional<int> pages = QuickPageCount(path);
    if (!pages)
        return std::nullopt;
    MergeFileFacts facts;
    facts.sizeBytes = static_cast<quint64>(file.size());
    if (drain)
        drain();
    facts.pageCount = *pages;
    return facts;
}

} // namespace

std::optional<MergeFileFacts> QuickMergeFileFacts(const QString& path)
{
    return quickFacts(path, {});
}

std::optional<MergeFileFacts> InspectMergeFile(const QString& path, QObject* owner,
                                               const std::function<void()>& drain,
                                               InspectionRefusal* refusal)
{
    if (drain)
        drain();
    if (std::optional<MergeFileFacts> facts = quickFacts(path, drain))
        return facts;
    // The drain before opening came already.
    std::function<void()> laterDrains;
    if (drain)
        laterDrains = [&drain, opened = false]() mutable {
            if (opened)
                drain();
            opened = true;
        };
    PdfInspection inspection(path, owner, InspectionPurpose::MergeItem, laterDrains);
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
