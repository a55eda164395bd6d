/*
 * Turns the refusals, faults and questions of a run into translated sentences. RunNoticeText picks
 * by the notice's kind and leaves most of the wording to the functions that callers can also use
 * directly, so the same fault reads the same wherever it is reported. ExceptionText joins the same
 * path for work folder errors. File and folder names pass through Isolated before they enter a
 * sentence.
 */
#include "runtexts.h"

#include "common/texts.h"
#include "common/uilanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString OverwriteQuestion(const QString& fileName)
{
    return QCoreApplication::translate("RunTexts", "%1 file already exist,Do you want to overwrite it?")
        .arg(Isolated(fileName));
}

QString OutputFolderRefusalText(const QString& folder, const QString& reason)
{
    // Both values go into a single arg() call, so a folder name that contains "%2" is not filled
    // with the reason. cleanPath() tidies the typed path first: "/home/me//out/" is shown as
    // "/home/me/out".
    return QCoreApplication::translate("RunTexts", "PDF files cannot be written into the folder %1 (%2). Please choose "
                          "another folder.")
        .arg(Isolated(QDir::toNativeSeparators(QDir::cleanPath(folder))), reason);
}

QString ReplaceRefusalText(ReplaceRefusal refusal, const QString& name)
{
    const QString fileName = Isolated(name);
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
    // Reached for None, which has nothing to tell. The switch has no default, so a compiler that
    // warns about unhandled enumerators can point out a new refusal without words.
    return {};
}

QString SplitCannotGoOn(const QString& reason)
{
    // The reason is put in as it stands, so it must already be worded for the user.
    return QCoreApplication::translate("RunTexts", "The PDF splitting process could not go on: %1").arg(reason);
}

QString RunNoticeText(const RunNotice& notice)
{
    switch (notice.kind) {
    case RunNotice::Kind::EngineMissing:
        return Texts::EngineMissing;
    case RunNotice::Kind::NotReplaceable:
        // Only the last part of the path is shown: "/home/me/a.pdf" gives "a.pdf". A path ending
        // in "/" would leave the name empty.
        return ReplaceRefusalText(notice.refusal, QFileInfo(notice.path).fileName());
    case RunNotice::Kind::CannotGoOn:
        return SplitCannotGoOn(notice.reason);
    case RunNotice::Kind::WorkFolderUnusable:
        return WorkFolderFaultText(notice.workFolder);
    }
    return {};
}

QString WorkFolderFaultText(const WorkFolderFault& fault)
{
    const QString folder = Isolated(fault.folder);
    switch (fault.kind) {
    case WorkFolderFault::Kind::None:
        break;
    case WorkFolderFault::Kind::CannotCreate:
        return QCoreApplication::translate("RunTexts", "The temporary folder %1 cannot be created.")
            .arg(folder);
    case WorkFolderFault::Kind::NotPrivate:
        return QCoreApplication::translate("RunTexts",
                                           "The temporary folder %1 cannot be used safely: it is "
                                           "not a private folder of the current user. Please "
                                           "remove it and try again.")
            .arg(folder);
    case WorkFolderFault::Kind::CannotMakePrivate:
        return QCoreApplication::translate("RunTexts",
                                           "The temporary folder %1 cannot be made private.")
            .arg(folder);
    case WorkFolderFault::Kind::NoFolderInside:
        return QCoreApplication::translate("RunTexts",
                                           "No temporary folder can be created in %1.")
            .arg(folder);
    }
    // An empty text means there is no fault to report, as with ReplaceRefusalText.
    return {};
}

QString UndecodableNameReason()
{
    // Starts in lower case and has no full stop, so it can follow a colon inside another sentence,
    // as the reason in SplitCannotGoOn does.
    return QCoreApplication::translate("RunTexts",
                                       "the name is not UTF-8 text, and it would change on its "
                                       "way through the program, naming another file; rename "
                                       "it (for example with convmv) and try again");
}

QString ExceptionText(const std::exception& error)
{
    // Casting a pointer gives null for other exceptions instead of throwing, so they go on to the
    // line that uses what().
    if (const auto* workFolder = dynamic_cast<const WorkFolderError*>(&error))
        return WorkFolderFaultText(workFolder->fault());
    // what() gives plain bytes, read here in the local encoding; the text is shown untranslated.
    return QString::fromLocal8Bit(error.what());
}
