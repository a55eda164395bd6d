/*
 * Turns a typed password into the byte strings a PDF may have been encrypted with.
 * PasswordByteForms picks the candidates by kind of encryption and collects them without
 * duplicates, from the PDFDocEncoding lookup, the SASLprep preparation and Qt's own conversions.
 * The lookup and the preparation go by whole code points, so a surrogate pair is judged as one
 * character.
 */
#include "pdfpassword.h"

#include <algorithm>

namespace
{

// RFC 3454 table C.1.2: spaces that are not U+0020.
bool isNonAsciiSpace(char32_t c)
{
    // U+200B counts as a space here, so the ranges of isMappedToNothing, which is asked first,
    // must leave it out.
    return c == 0x00A0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200B) || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// RFC 3454 table B.1: commonly mapped to nothing.
bool isMappedToNothing(char32_t c)
{
    return c == 0x00AD || c == 0x034F || c == 0x1806 || (c >= 0x180B && c <= 0x180D) ||
           (c >= 0x200C && c <= 0x200D) || c == 0x2060 || (c >= 0xFE00 && c <= 0xFE0F) ||
           c == 0xFEFF;
}

// What SASLprep forbids in its output (RFC 4013 section 2.3): controls
// (C.2.1, C.2.2), private use (C.3), non-characters (C.4), surrogates
// (C.5), and the characters of tables C.6 to C.9.
bool isProhibited(char32_t c)
{
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F))
        return true;
    if (c == 0x06DD || c == 0x070F || c == 0x180E || (c >= 0x200C && c <= 0x200F) ||
        (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF ||
        (c >= 0xFFF9 && c <= 0xFFFD) || (c >= 0x1D173 && c <= 0x1D17A))
        return true;
    if ((c >= 0xE000 && c <= 0xF8FF) || (c >= 0xF0000 && c <= 0xFFFFD) ||
        (c >= 0x100000 && c <= 0x10FFFD))
        return true;
    // The mask catches the last two code points of every plane: 0x1FFFE and 0x1FFFF both give
    // 0xFFFE.
    if ((c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE)
        return true;
    if ((c >= 0xD800 && c <= 0xDFFF) || (c >= 0x2FF0 && c <= 0x2FFB) || c == 0x0340 ||
        c == 0x0341 || c == 0x200E || c == 0x200F || (c >= 0xE0001 && c <= 0xE007F))
        return true;
    return false;
}

// PDFDocEncoding differs from Latin-1 in these two ranges.
constexpr char16_t Diacritics18To1F[] = {u'\u02D8', u'\u02C7', u'\u02C6', u'\u02D9',
                                         u'\u02DD', u'\u02DB', u'\u02DA', u'\u02DC'};
// The index is the byte less 0x80, so the order matters: U+20AC at index 32 gives 0xA0. The 0 at
// index 31 holds the place of 0x9F, which has no character.
constexpr char16_t Punctuation80ToA0[] = {
    u'\u2022', u'\u2020', u'\u2021', u'\u2026', u'\u2014', u'\u2013', u'\u0192',
    u'\u2044', u'\u2039', u'\u203A', u'\u2212', u'\u2030', u'\u201E', u'\u201C',
    u'\u201D', u'\u2018', u'\u2019', u'\u201A', u'\u2122', u'\uFB01', u'\uFB02',
    u'\u0141', u'\u0152', u'\u0160', u'\u0178', u'\u017D', u'\u0131', u'\u0142',
    u'\u0153', u'\u0161', u'\u017E', 0,        u'\u20AC'};

// The tables are searched first, since their characters lie above 0xFF or, if not, would fail the
// range test below. U+00E9 becomes 0xE9, but U+00A0 has no byte because 0xA0 is taken by U+20AC.
std::optional<char> pdfDocByte(char32_t c)
{
    for (int i = 0; i < 8; ++i)
        if (Diacritics18To1F[i] == c)
            return char(0x18 + i);
    for (int i = 0; i < 33; ++i)
        if (Punctuation80ToA0[i] != 0 && Punctuation80ToA0[i] == c)
            return char(0x80 + i);
    // Every other byte stands for the code point of its value, but for the
    // two ranges above, 0x7F and 0xAD, which stand for nothing.
    if (c >= 0x100 || (c >= 0x18 && c <= 0x1F) || (c >= 0x7F && c <= 0xA0) || c == 0xAD)
        return std::nullopt;
    return char(c);
}

void appendOnce(QList<QByteArray>& forms, const QByteArray& form)
{
    if (!forms.contains(form))
        forms.append(form);
}

} // namespace

QString PreparedAes256Password(const QString& password)
{
    QString mapped;
    for (const char32_t c : password.toUcs4()) {
        if (isMappedToNothing(c))
            continue;
        const char32_t kept = isNonAsciiSpace(c) ? U' ' : c;
        mapped += QString::fromUcs4(&kept, 1);
    }
    const QString prepared = mapped.normalized(QString::NormalizationForm_KC);
    const QList<uint> points = prepared.toUcs4();
    // Tested after normalization, on the text that would be used. A single forbidden character
    // also undoes the mapping: the typed text comes back with its special spaces and dropped
    // characters.
    if (std::any_of(points.cbegin(), points.cend(), [](uint c) { return isProhibited(c); }))
        return password;
    return prepared;
}

std::optional<QByteArray> PdfDocEncodedPassword(const QString& password)
{
    QByteArray bytes;
    for (const char32_t c : password.toUcs4()) {
        // One character without a byte fails the whole password, as a shortened one would be a
        // different password. An empty password gives empty bytes, not nothing.
        const std::optional<char> byte = pdfDocByte(c);
        if (!byte)
            return std::nullopt;
        bytes += *byte;
    }
    return bytes;
}

QList<QByteArray> PasswordByteForms(const QString& password, PasswordKind kind)
{
    QList<QByteArray> forms;
    // Both conditions exclude the other kind rather than name their own, so that Unknown passes
    // through both blocks.
    if (kind != PasswordKind::Aes256) {
        if (const std::optional<QByteArray> pdfDoc = PdfDocEncodedPassword(password))
            appendOnce(forms, *pdfDoc);
        appendOnce(forms, password.toUtf8());
        // Checked beforehand because toLatin1 would put substitutes for characters it lacks. For
        // U+00E9 the result repeats the PDFDocEncoding byte and is dropped; for U+00A0, which has
        // no such byte, it adds 0xA0.
        const bool latin1 = std::all_of(password.cbegin(), password.cend(),
                                        [](QChar c) { return c.unicode() <= 0xFF; });
        if (latin1)
            appendOnce(forms, password.toLatin1());
    }
    if (kind != PasswordKind::SingleByte) {
        appendOnce(forms, PreparedAes256Password(password).toUtf8());
        appendOnce(forms, password.toUtf8());
    }
    return forms;
}
