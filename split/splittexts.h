#pragma once

#include "split/splitcheck.h"
#include "split/splitmode.h"
#include "split/splitoptions.h"
#include "split/splitsession.h"

#include "common/lazytext.h"

#include <QString>

// What the split pages tell the user about their checks, worded once for
// the wizard and the shell.

// The notice for a path that is no file to split.
inline constexpr LazyText NoValidSplitSource{
    "SplitTexts",
    QT_TRANSLATE_NOOP("SplitTexts", "Please select valid PDF file to continue the split process.")};

// The notice for what a page-range check found; empty for Valid.
QString PageRangeText(PageRangeCheck check);

// Why a file cannot be split by bookmarks: it has none.
QString NoBookmarksText();

// The notice for a refused parameter of mode; empty for None.
QString SplitOptionsText(SplitMode mode, SplitOptionsRefusal refusal);

// Checks the parameter typed for mode and words what is wrong, as the
// options page shows it; empty when the options can go on.
QString CheckSplitOptions(SplitMode mode, const QString& parameter, int pageCount, float sizeInKb);

// The notice for a refusal of the run page's output settings.
QString OutputSettingsText(const OutputSettingsRefusal& refusal);

// The notice for a split request that cannot be run.
QString SplitRefusalText(const SplitSession::Refusal& refusal, SplitMode mode);
