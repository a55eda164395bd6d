#include "runtexts.h"

#include "common/texts.h"

#include <QDir>
#include <QFileInfo>

QString OverwriteQuestion(const QString& fileName)
{
    return fileName + QStringLiteral(" file already exist,Do you want to overwrite it?");
}

QString OutputFolderRefusalText(const QString& folder, const QString& reason)
{
    return QStringLiteral("PDF files cannot be written into the folder %1 (%2). Please choose "
                          "another folder.")
        .arg(QDir::toNativeSeparators(QDir::cleanPath(folder)), reason);
}

QString ReplaceRefusalText(ReplaceRefusal refusal, const QString& fileName)
{
    switch (refusal) {
    case ReplaceRefusal::None:
        break;
    case ReplaceRefusal::Folder:
        return QStringLiteral("%1 is a folder; an output PDF file cannot replace it.")
            .arg(fileName);
    case ReplaceRefusal::OtherUsersFile:
        return QStringLiteral("%1 belongs to another user and cannot be replaced in this folder.")
            .arg(fileName);
    case ReplaceRefusal::SplitSource:
        // Put together piece by piece: a "%" in the name is no placeholder.
        return fileName +
               QStringLiteral(" is the PDF file being split; it cannot be replaced by an output.");
    }
    return {};
}

QString SplitCannotGoOn(const QString& reason)
{
    return QStringLiteral("The PDF splitting process could not go on: %1").arg(reason);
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
