#pragma once

#include "common/workfolder.h"
#include "engine/runcontext.h"

#include "common/lazytext.h"

#include <QString>

#include <exception>

// The words of the questions and notices of a run, as the wizard shows them
// (the shell reuses them where it reports the same thing).

// The question asked before an existing output is replaced, made of the
// file's name (not its path).
QString OverwriteQuestion(const QString& fileName);

// Told instead of starting a run that writes into folder, with the system's
// reason.
QString OutputFolderRefusalText(const QString& folder, const QString& reason);

// Told instead of the overwrite question when the file named fileName
// cannot be replaced.
QString ReplaceRefusalText(ReplaceRefusal refusal, const QString& fileName);

// Why a run did not start: its description could not be written.
inline constexpr LazyText DescriptionNotWrittenReason{
    "RunTexts", QT_TRANSLATE_NOOP("RunTexts", "the description cannot be written into the work folder")};

// The notice that ends a split which cannot go on, with the reason.
QString SplitCannotGoOn(const QString& reason);

// A run's notice as the wizard words it.
QString RunNoticeText(const RunNotice& notice);

// Why the work folder cannot be used, naming the folder.
QString WorkFolderFaultText(const WorkFolderFault& fault);

// What went wrong, from an exception that reached a page or a command: the
// work folder's fault worded, else the exception's own text.
QString ExceptionText(const std::exception& error);

// Why a file whose name is not UTF-8 text is not taken under that name.
QString UndecodableNameReason();
