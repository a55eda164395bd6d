#include "inspecttexts.h"

#include "common/runtexts.h"
#include "common/texts.h"
#include "common/uilanguage.h"
#include "inspect/sizetext.h"

#include <QCoreApplication>

QString OpenErrorMessage(PdfOpenError error)
{
    switch (error) {
    case PdfOpenError::None:
    case PdfOpenError::PasswordNeeded:
        return {};
    case PdfOpenError::FileNotFound:
        return QCoreApplication::translate("InspectTexts", "Selected PDF file is not found");
    case PdfOpenError::NotPdf:
        return QCoreApplication::translate("InspectTexts", "Selected file is not PDF file");
    case PdfOpenError::Unsupported:
        break;
    }
    return QCoreApplication::translate("InspectTexts",
                                       "Selected PDF file format is not supported by the software.");
}

QString NoPagesMessage()
{
    return QCoreApplication::translate("InspectTexts", "Selected PDF file has no pages.");
}

QString InspectionRefusalText(const InspectionRefusal& refusal)
{
    switch (refusal.kind) {
    case InspectionRefusal::Kind::None:
        return {};
    case InspectionRefusal::Kind::OpenError:
        return OpenErrorMessage(refusal.error);
    case InspectionRefusal::Kind::NoPages:
        return NoPagesMessage();
    case InspectionRefusal::Kind::EngineMissing:
        return Texts::EngineMissing;
    case InspectionRefusal::Kind::WorkFolderUnusable:
        return WorkFolderFaultText(refusal.workFolder);
    }
    return {};
}

QString InspectionNoticeText(const InspectionNotice& notice)
{
    switch (notice.kind) {
    case InspectionNotice::Kind::Refused:
        // A file of the merge list is named on a line of its own.
        if (!notice.path.isEmpty())
            return Isolated(notice.path) + QLatin1Char('\n') + InspectionRefusalText(notice.refusal);
        return InspectionRefusalText(notice.refusal);
    case InspectionNotice::Kind::NoPassword:
        return QCoreApplication::translate("InspectTexts", "Please enter the password.");
    case InspectionNotice::Kind::WrongPassword:
        return QCoreApplication::translate("InspectTexts", "Please enter valid password.");
    case InspectionNotice::Kind::NotOpened:
        return QCoreApplication::translate("SplitSource", "Please select valid PDF file to Split.");
    }
    return {};
}

MessageKind InspectionNoticeKind(const InspectionNotice& notice)
{
    return notice.kind == InspectionNotice::Kind::NoPassword ? MessageKind::Warning
                                                             : MessageKind::Notice;
}

QString ShownFileSize(quint64 bytes)
{
    const FileSizeText size = MakeFileSizeText(bytes);
    switch (size.unit) {
    case FileSizeText::Unit::Bytes:
        return QCoreApplication::translate("SizeTexts", "%1(Bytes)").arg(ShownNumber(qint64(bytes)));
    case FileSizeText::Unit::Kilobytes:
        return QCoreApplication::translate("SizeTexts", "%1(KB)").arg(ShownDecimal(size.amount, 2));
    case FileSizeText::Unit::Megabytes:
        break;
    }
    return QCoreApplication::translate("SizeTexts", "%1(MB)").arg(ShownDecimal(size.amount, 2));
}

MessageResult WordingPresenter::tell(QObject* owner, const InspectionNotice& notice)
{
    return present(owner, InspectionNoticeText(notice), InspectionNoticeKind(notice),
                   MessageFormat::Plain);
}
