/*
 * Screens a path by its name, then inspects the file and reduces the outcome to opened, already
 * told to the user, or left for the caller to tell.
 */
#include "splitsource.h"

#include "common/messages.h"
#include "inspect/inspectionnotice.h"

#include <QFileInfo>

bool IsSplitSourceCandidate(const QString& path)
{
    // "Report.PDF" and "mypdf" pass when they exist, "report.pdf.bak" does not.
    return QFileInfo::exists(path) && path.size() >= 3 &&
           path.right(3).compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
}

SplitSourceResult OpenSplitSource(const QString& path, QObject* owner, PdfFileInfo& info,
                                  InspectionRefusal* refusal)
{
    const InspectResult inspected = InspectPdfFile(path, owner, info, refusal);
    if (inspected == InspectResult::FailedMessageShown)
        return SplitSourceResult::MessageShown;
    if (inspected == InspectResult::FailedWithoutMessage) {
        ShowMessage(owner, InspectionNotice{InspectionNotice::Kind::NotOpened});
        return SplitSourceResult::MessageShown;
    }
    // The inspection itself succeeded here, so the refusal has to be made up on the spot for both
    // the caller and the message.
    if (info.unreadable) {
        const InspectionRefusal unreadable{InspectionRefusal::Kind::OpenError,
                                           PdfOpenError::Unsupported};
        if (refusal)
            *refusal = unreadable;
        ShowMessage(owner, InspectionNotice{InspectionNotice::Kind::Refused, unreadable});
        return SplitSourceResult::MessageShown;
    }
    if (info.encrypted) {
        // Opens without a password yet carries encryption: the split reads a plain copy.
        const std::optional<QString> copy = MakeUnprotectedCopy(path);
        if (!copy)
            return SplitSourceResult::NoUnprotectedCopy;
        // The original path stays in info; SplitSession::prepare() prefers the working copy
        // whenever it is not empty.
        info.workingCopy = *copy;
    }
    return SplitSourceResult::Opened;
}
