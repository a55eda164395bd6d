#pragma once

#include <QStringList>

// The English texts of the man pages, the desktop entry and the metainfo
// that are translated, each in its context: the same translation files as
// the programs' own carry them. The English files in packaging/ stay the
// source; every text the build takes out of them must be listed here, so
// that none is left out of the translations.
namespace LocalizedTexts
{
inline constexpr char ManPageContext[] = "ManPage";
inline constexpr char DesktopEntryContext[] = "DesktopEntry";
inline constexpr char MetainfoContext[] = "Metainfo";

// The texts listed for context.
QStringList Listed(const char* context);
} // namespace LocalizedTexts
