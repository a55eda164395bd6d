#include "inspect.h"

#include "common/workfolder.h"
#include "inspect/enginecopy.h"
#include "inspect/pdfinspection.h"
#include "inspect/sizetext.h"

namespace
{

void readSizeText(const PdfInspection& inspection, PdfFileInfo& info)
{
    const quint64 bytes = inspection.fileSize();
    info.sizeBytes = qint64(bytes);
    info.sizeInKb = MakeFileSizeText(bytes).kilobytes;
}

void readPageCountText(const LoadedPdf& document, PdfFileInfo& info)
{
    info.pageCount = int(document.pageCount());
}

void readFacts(const PdfInspection& inspection, PdfFileInfo& info)
{
    const LoadedPdf& document = inspection.document();
    try {
        info.documentInformation = document.documentInformation();
        try {
            readSizeText(inspection, info);
        } catch (const PdfReadError&) {
        }
        try {
            readPageCountText(document, info);
        } catch (const PdfReadError&) {
        }
    } catch (...) {
        // Whatever broke, size and page count are what the split needs.
        try {
            readSizeText(inspection, info);
            readPageCountText(document, info);
        } catch (...) {
            info.unreadable = true;
        }
    }
}

} // namespace

InspectResult InspectPdfFile(const QString& path, QObject* owner, PdfFileInfo& info,
                             InspectionRefusal* refusal)
{
    info.reset();
    CleanWorkFolder();

    PdfInspection inspection(path, owner, InspectionPurpose::SplitSource);
    switch (inspection.open()) {
    case PdfInspection::Opened:
        break;
    case PdfInspection::Rejected:
        if (refusal)
            *refusal = inspection.refusal();
        return InspectResult::FailedMessageShown;
    case PdfInspection::Declined:
        return InspectResult::FailedWithoutMessage;
    }
    info.path = path;
    info.workingCopy = inspection.workingCopy();
    info.password = inspection.password();
    info.encrypted = inspection.encrypted();
    readFacts(inspection, info);
    return InspectResult::Succeeded;
}

std::optional<QString> MakeUnprotectedCopy(const QString& path)
{
    QString copy;
    LoadedPdf document;
    try {
        DeletePdfFilesInWorkFolder();
        copy = NewTempPdfName();
        if (document.load(path) != PdfOpenError::None)
            return std::nullopt;
        document.pageCount();
    } catch (...) {
        return std::nullopt;
    }
    // The engine's copy keeps what PoDoFo's rewrite loses: the named
    // destinations of bookmarks and links.
    const EngineCopy engineCopy = CopyWithEngine(path, {});
    if (!engineCopy.path.isEmpty())
        return engineCopy.path;
    // The copy is handed back all the same; reading it later shows what it lacks.
    UnprotectedPdf::writeWhatCanBeTaken(document, copy);
    return copy;
}
