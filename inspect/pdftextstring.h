#pragma once

#include <QByteArray>
#include <QString>

// Decodes the bytes of a PDF text string (a document information value) into
// Unicode: UTF-16BE or UTF-8 when the bytes start with their byte-order mark,
// PDFDocEncoding otherwise. The text ends at the first zero character.
QString DecodePdfTextString(const QByteArray& bytes);

// Removes the block-cipher padding (1 to 16 trailing bytes, each holding the
// padding length) that PoDoFo leaves on strings it decrypted from AES-256
// documents. Bytes that do not end in valid padding come back unchanged.
QByteArray StripAesPadding(const QByteArray& bytes);
