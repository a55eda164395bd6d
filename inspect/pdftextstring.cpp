/*
 * Turns the raw bytes of a PDF string into a QString, and takes the padding off decrypted strings.
 * The decoder looks for a byte-order mark, drops it, decodes the rest to match and cuts the text
 * at its first zero; without a mark, each byte is mapped on its own through two small tables.
 * Removing padding is a separate step that the decoder does not take itself. No state is kept
 * between calls.
 */
#include "pdftextstring.h"

#include <QStringDecoder>

#include <array>

namespace
{

constexpr char16_t Undefined = 0;

// PDFDocEncoding differs from Latin-1 only in these two ranges; every other
// byte stands for the code point of the same value.
constexpr std::array<char16_t, 8> Diacritics18To1F = {u'\u02D8', u'\u02C7', u'\u02C6', u'\u02D9',
                                                      u'\u02DD', u'\u02DB', u'\u02DA', u'\u02DC'};

constexpr std::array<char16_t, 33> Punctuation80ToA0 = {
    u'\u2022', u'\u2020', u'\u2021', u'\u2026', u'\u2014', u'\u2013', u'\u0192',
    u'\u2044', u'\u2039', u'\u203A', u'\u2212', u'\u2030', u'\u201E', u'\u201C',
    u'\u201D', u'\u2018', u'\u2019', u'\u201A', u'\u2122', u'\uFB01', u'\uFB02',
    u'\u0141', u'\u0152', u'\u0160', u'\u0178', u'\u017D', u'\u0131', u'\u0142',
    u'\u0153', u'\u0161', u'\u017E', Undefined, u'\u20AC'};

char16_t pdfDocEncodingChar(unsigned char byte)
{
    if (byte >= 0x18 && byte <= 0x1F)
        return Diacritics18To1F[byte - 0x18];
    if (byte >= 0x80 && byte <= 0xA0) {
        const char16_t mapped = Punctuation80ToA0[byte - 0x80];
        // The one Undefined slot is index 31, byte 0x9F. It comes through as U+009F, since a zero
        // here would make upToFirstZero() cut the text at that byte.
        return mapped == Undefined ? char16_t(byte) : mapped;
    }
    return char16_t(byte);
}

QString decodePdfDocEncoding(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text.append(QChar(pdfDocEncodingChar(static_cast<unsigned char>(byte))));
    return text;
}

QString decodeWith(QStringDecoder::Encoding encoding, const QByteArray& bytesAfterMark)
{
    // Each call gets a whole string, so no half-read sequence is carried over to a later one.
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    return decoder.decode(bytesAfterMark);
}

QString decodeUtf16(QByteArray bytesAfterMark)
{
    // A lone last byte is no character; it is dropped rather than shown as one.
    if (bytesAfterMark.size() % 2 != 0)
        bytesAfterMark.chop(1);
    return decodeWith(QStringDecoder::Utf16BE, bytesAfterMark);
}

QString upToFirstZero(const QString& text)
{
    const qsizetype zero = text.indexOf(QChar(0));
    return zero < 0 ? text : text.left(zero);
}

} // namespace

QString DecodePdfTextString(const QByteArray& bytes)
{
    static const QByteArray utf16Mark("\xFE\xFF", 2);
    static const QByteArray utf8Mark("\xEF\xBB\xBF", 3);
    if (bytes.startsWith(utf16Mark))
        return upToFirstZero(decodeUtf16(bytes.mid(utf16Mark.size())));
    if (bytes.startsWith(utf8Mark))
        return upToFirstZero(decodeWith(QStringDecoder::Utf8, bytes.mid(utf8Mark.size())));
    return upToFirstZero(decodePdfDocEncoding(bytes));
}

QByteArray StripAesPadding(const QByteArray& bytes)
{
    constexpr int AesBlockSize = 16;
    if (bytes.isEmpty())
        return bytes;
    // The last byte gives the length to check: bytes ending in 03 03 03 lose three, bytes ending
    // in 01 03 03 come back whole. Sixteen bytes of 0x10 leave an empty result.
    const int padding = static_cast<unsigned char>(bytes.back());
    if (padding < 1 || padding > AesBlockSize || padding > bytes.size())
        return bytes;
    for (qsizetype i = bytes.size() - padding; i < bytes.size(); ++i) {
        if (static_cast<unsigned char>(bytes[i]) != padding)
            return bytes;
    }
    return bytes.left(bytes.size() - padding);
}
