#pragma once

#include "pdffixtures.h"

#include <QMetaType>
#include <QString>

// Faults met in real files: PoDoFo refuses these files or finds no page in
// them, while the page engine reads them (it rebuilds a broken
// cross-reference table, finds a header behind other text, and repairs the
// structure of the copy it makes for the program), except the file that
// truly has no pages.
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
    // An HTTP response's head before "%PDF-", as a web server that sends it
    // twice leaves it; the offsets inside count from the header.
    HttpHeadBeforeHeader,
    // A mail gateway's lines before "%PDF-".
    MailTextBeforeHeader,
    // A UTF-8 byte-order mark before "%PDF-".
    ByteOrderMarkBeforeHeader,
    // 1,023 bytes of text before "%PDF-": the last place a header is looked for.
    HeaderAtByte1023,
    // The page tree root says /Count 0 over its pages.
    PageCountZero,
    // The page tree root is typed /Page.
    PageTreeRootTypedAsPage,
    // The trailer's /Info names an array.
    InfoNotADictionary,
    // A trailer key with a long value puts "trailer" more than 512 bytes
    // before "%%EOF", past where PoDoFo looks for it.
    LongTrailer,
    // The same done by a long first word of /ID.
    LongDocumentId,
    // The same done by the document information written into the trailer,
    // with a long subject.
    LongInfoInsideTrailer,
};

Q_DECLARE_METATYPE(PdfDamage)

// Writes a fixture made by WriteFixturePdf with options, its bytes rewritten
// to show the damage, into folder and returns its path. Options may protect
// the file, except for OwnerPasswordWithoutId, which sets its own protection.
// Throws std::exception when the fixture's bytes are not laid out as
// expected, so a test never runs on a fixture that lacks its fault.
QString WriteDamagedPdf(PdfDamage damage, const QString& folder,
                        const PdfFixtureOptions& options = {});

// The text that stands before "%PDF-" in a fixture with text before its
// header (empty for the other damages).
QByteArray TextBeforeHeader(PdfDamage damage);

// The rows of a table of files that PoDoFo refuses, or finds no page in, and
// that the page engine reads, whose copy must be made readable for PoDoFo:
// column "damage" (PdfDamage) and column "pages" (how many the fixture has).
void AddRowsOnlyTheEngineReads();
