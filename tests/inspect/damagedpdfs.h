#pragma once

#include "pdffixtures.h"

#include <QMetaType>
#include <QString>

// Faults met in real files: PoDoFo refuses these files or finds no page in
// them, while the page engine reads them (it rebuilds a broken
// cross-reference table), except the file that truly has no pages.
enum class PdfDamage {
    // An update whose trailer's /Prev points back at its own cross-reference
    // section; the update restates only the catalog.
    XrefLoop,
    // The page tree node lacks "endobj", and its cross-reference entry points
    // a few bytes before the object.
    PageTreeWithoutEndobj,
    // Cross-reference entries of 19 bytes, without the blank before the line feed.
    ShortXrefEntries,
    // No cross-reference section where startxref points.
    MissingXref,
    // A page tree without pages.
    NoPages,
    // AES-256 with an owner password only and no /ID in the trailer (the
    // handler of that revision needs none).
    OwnerPasswordWithoutId,
};

Q_DECLARE_METATYPE(PdfDamage)

// Writes a fixture made by WriteFixturePdf with options, its bytes rewritten
// to show the damage, into folder and returns its path. Options may protect
// the file, except for OwnerPasswordWithoutId, which sets its own protection.
// Throws std::exception when the fixture's bytes are not laid out as
// expected, so a test never runs on a fixture that lacks its fault.
QString WriteDamagedPdf(PdfDamage damage, const QString& folder,
                        const PdfFixtureOptions& options = {});
