#include "inspect.h"

#include "common/messages.h"
#include "common/texts.h"
#include "common/workfolder.h"
#include "engine/enginerunner.h"
#include "inspect/passwordprompt.h"
#include "inspect/pdfdocument.h"
#include "inspect/sizetext.h"

#include <QFileInfo>

namespace
{

enum class CopyOutcome { Made, EngineMissing };

// An engine that throws is treated like one that wrote nothing. A password
// the engine's language cannot carry gets no engine copy (NotRun), so the
// PoDoFo copy is made instead.
EngineReport runDecryptJobQuietly(const QString& source, const QString& password,
                                  const QString& target)
{
    try {
        return CurrentEngineRunner().run(PageJobs::DecryptedCopy(source, password, target));
    } catch (...) {
        return EngineReport::Loaded;
    }
}

// The engine's copy when it made one, PoDoFo's otherwise. Throws when the
// PoDoFo copy cannot be made.
CopyOutcome makeWorkingCopy(const LoadedPdf& unlocked, const QString& password, QString& copy)
{
    copy = NewTempPdfName();
    if (runDecryptJobQuietly(unlocked.path(), password, copy) == EngineReport::LibraryMissing)
        return CopyOutcome::EngineMissing;
    if (QFileInfo::exists(copy))
        return CopyOutcome::Made;

    DeletePdfFilesInWorkFolder();
    copy = NewTempPdfName();
    UnprotectedPdf rewritten;
    rewritten.appendAllPagesOf(unlocked);
    rewritten.write(copy);
    return CopyOutcome::Made;
}

std::optional<InspectResult> unlockWithPrompt(LoadedPdf& document, QObject* owner,
                                              PdfFileInfo& info)
{
    const std::optional<QString> password = AskForPassword(document.path(), owner);
    if (!password)
        return InspectResult::FailedWithoutMessage;
    info.password = *password;
    try {
        if (document.applyPassword(*password) != PasswordOutcome::Accepted)
            return InspectResult::FailedWithoutMessage;
        QString copy;
        switch (makeWorkingCopy(document, *password, copy)) {
        case CopyOutcome::EngineMissing:
            ShowMessage(owner, Texts::EngineMissing);
            return InspectResult::FailedMessageShown;
        case CopyOutcome::Made:
            break;
        }
        info.workingCopy = copy;
        info.path = document.path();
        return std::nullopt;
    } catch (const WorkFolderError& error) {
        // Say why no copy can be made rather than blame the file.
        ShowMessage(owner, error.message());
        return InspectResult::FailedMessageShown;
    } catch (...) {
        return InspectResult::FailedWithoutMessage;
    }
}

void readSizeText(const LoadedPdf& document, PdfFileInfo& info)
{
    const FileSizeText size = MakeFileSizeText(document.fileSize());
    info.sizeText = size.text;
    info.sizeInKb = size.kilobytes;
}

void readPageCountText(const LoadedPdf& document, PdfFileInfo& info)
{
    info.pageCountText = QString::number(document.pageCount());
}

void readFacts(const LoadedPdf& document, PdfFileInfo& info)
{
    try {
        info.documentInformation = document.documentInformation();
        try {
            readSizeText(document, info);
        } catch (const PdfReadError&) {
        }
        try {
            readPageCountText(document, info);
        } catch (const PdfReadError&) {
        }
    } catch (...) {
        // Whatever broke, size and page count are what the split needs.
        try {
            readSizeText(document, info);
            readPageCountText(document, info);
        } catch (...) {
            info.unreadable = true;
        }
    }
}

} // namespace

InspectResult InspectPdfFile(const QString& path, QObject* owner, PdfFileInfo& info)
{
    info.reset();
    CleanWorkFolder();

    LoadedPdf document;
    PdfOpenError opened = PdfOpenError::Unsupported;
    try {
        opened = document.load(path);
    } catch (...) {
        // A failure that is no PoDoFo error still means the file cannot be read.
    }

    if (opened == PdfOpenError::PasswordNeeded) {
        if (const std::optional<InspectResult> failed = unlockWithPrompt(document, owner, info))
            return *failed;
    } else if (opened != PdfOpenError::None) {
        ShowMessage(owner, OpenErrorMessage(opened));
        return InspectResult::FailedMessageShown;
    } else {
        info.encrypted = document.carriesEncryption();
        info.path = path;
    }

    readFacts(document, info);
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

    UnprotectedPdf rewritten;
    try {
        rewritten.appendAllPagesOf(document);
    } catch (...) {
        // The copy is handed back all the same; reading it later shows what it lacks.
    }
    try {
        rewritten.write(copy);
    } catch (...) {
    }
    return copy;
}
