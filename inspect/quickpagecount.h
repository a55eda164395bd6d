#pragma once

#include <QString>

#include <optional>

// The page count of a plain PDF read from its cross-reference and its page
// tree alone, without parsing the other objects: what adding a file to a
// merge needs, many times cheaper than loading the file with PoDoFo, which
// parses every object of every object stream. Counted from the page tree's
// leaves as LoadedPdf::pageCount does, with the same guards.
//
// Nothing whenever the file is anything but clean: no "%PDF-" at its start,
// encryption, a cross-reference that does not lead exactly to the objects,
// an unknown filter, a page tree that cannot be trusted. The caller then
// reads the file the full way, which judges it.
std::optional<int> QuickPageCount(const QString& path);
