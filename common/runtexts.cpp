#include "runtexts.h"

#include "common/texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString OverwriteQuestion(const QString& fileName)
{
    return QCoreApplication::translate("RunTexts", "%1 file already exist,Do you want to overwrite it?")
        .arg(fileName);
}

QString OutputFolderRefusalText(const QString& folder, const QString& reason)
{
    return QCoreApplication::translate("RunTexts", "PDF files cannot be written into the folder %1 (%2). Please choose "
                          "another folder.")
        .arg(QDir::toNativeSeparators(QDir::cleanPath(folder)), reason);
}

QString ReplaceRefusalText(ReplaceRefusal refusal, const QString& fileName)
{
    switch (refusal) {
    case ReplaceRefusal::None:
        break;
    case ReplaceRefusal::Folder:
        return QCoreApplication::translate("RunTexts", "%1 is a folder; an output PDF file cannot replace it.")
            .arg(fileName);
    case ReplaceRefusal::OtherUsersFile:
        return QCoreApplication::translate("RunTexts", "%1 belongs to another user and cannot be replaced in this folder.")
            .arg(fileName);
    case ReplaceRefusal::SplitSource:
        // One argument only: a "%" in the name is never taken for a placeholder.
        return QCoreApplication::translate(
                   "RunTexts", "%1 is the PDF file being split; it cannot be replaced by an output.")
            .arg(fileName);
    }
    return {};
}

QString SplitCannotGoOn(const QString& reason)
{
    return QCoreApplication::translate("RunTexts", "The PDF splitting process could not go on: %1").arg(reason);
}

QString RunNoticeText(const RunNotice& notice)
{
    switch (notice.kind) {
    case RunNotice::Kind::EngineMissing:
        return Texts::EngineMissing;
    case RunNotice::Kind::NotReplaceable:
        return ReplaceRefusalText(notice.refusal, QFileInfo(notice.path).fileName());
    case RunNotice::Kind::CannotGoOn:
        return SplitCannotGoOn(notice.reason);
    case RunNotice::Kind::WorkFolderUnusable:
        return notice.reason;
    }
    return {};
}
