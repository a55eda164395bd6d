/*
 * Finds file names that would change when turned into text and back, and makes such names
 * readable. The search works on raw bytes throughout, because a path decoded on the way might no
 * longer open. It goes depth first, tests the entries it meets with NameSurvivesDecoding, and
 * stops at the first hit, whose path is handed up through the recursion. ShownNativeName checks
 * for UTF-8 by its own rules, so its result does not depend on the locale.
 */
#include "nativenames.h"

#include <QFileInfo>

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <set>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace
{

// The length of the well-formed UTF-8 sequence at bytes[at], 0 when none starts there.
qsizetype utf8SequenceAt(const QByteArray& bytes, qsizetype at)
{
    // The cast keeps bytes from 0x80 up positive; as signed chars they would be negative and pass
    // for ASCII in the first test.
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII; like stray
    // continuation bytes, they end in the last branch and give 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // no overlong forms
        if (lead == 0xED)
            high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F; // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    for (qsizetype i = 1; i < length; ++i) {
        const unsigned char next = byte(at + i);
        // Only the second byte has a narrowed range: E0 80 80 gives 0 because 0x80 is below 0xA0,
        // while E0 A0 80 gives 3.
        const unsigned char from = i == 1 ? low : 0x80;
        const unsigned char to = i == 1 ? high : 0xBF;
        if (next < from || next > to)
            return 0;
    }
    return length;
}

bool endsInPdf(const char* name)
{
    const std::size_t length = std::strlen(name);
    return length >= 4 && strncasecmp(name + length - 4, ".pdf", 4) == 0;
}

class UndecodableSearch
{
public:
    std::optional<QByteArray> search(const QByteArray& folder)
    {
        struct stat info {
        };
        if (::stat(folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
            return std::nullopt;
        // Device and inode name the folder however it was reached, so a link back to a parent ends
        // here instead of recursing without end.
        if (!m_visited.insert({info.st_dev, info.st_ino}).second)
            return std::nullopt;
        for (const auto& [name, kind] : entriesOf(folder)) {
            const QByteArray path = folder.endsWith('/') ? folder + name : folder + '/' + name;
            const bool isFolder = kind == Kind::Folder;
            const bool searched = isFolder || (kind == Kind::File && endsInPdf(name.constData()));
            // The name is tested before the descent, so an undecodable folder is itself the
            // answer, not something inside it.
            if (searched && !NameSurvivesDecoding(name))
                return path;
            if (isFolder)
                if (std::optional<QByteArray> found = search(path))
                    return found;
        }
        return std::nullopt;
    }

private:
    // What an entry leads to, through links: special files (pipes,
    // devices) and links to nothing are not searched.
    enum class Kind { Folder, File, Other };

    // The entries of folder but "." and "..", by name, each with what it leads to.
    static std::vector<std::pair<QByteArray, Kind>> entriesOf(const QByteArray& folder)
    {
        std::vector<std::pair<QByteArray, Kind>> entries;
        DIR* listing = ::opendir(folder.constData());
        // A folder that cannot be listed counts as empty, and the search goes on with its
        // siblings.
        if (!listing)
            return entries;
        while (const dirent* entry = ::readdir(listing)) {
            if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
                continue;
            struct stat info {
            };
            const QByteArray name(entry->d_name);
            const QByteArray path = folder + '/' + name;
            Kind kind = Kind::Other;
            if (::stat(path.constData(), &info) == 0)
                kind = S_ISDIR(info.st_mode)   ? Kind::Folder
                       : S_ISREG(info.st_mode) ? Kind::File
                                               : Kind::Other;
            entries.emplace_back(name, kind);
        }
        ::closedir(listing);
        // readdir() promises no order; sorting makes the first hit the same each time an unchanged
        // folder is searched.
        std::sort(entries.begin(), entries.end());
        return entries;
    }

    std::set<std::pair<dev_t, ino_t>> m_visited;
};

} // namespace

bool NameSurvivesDecoding(const QByteArray& native)
{
    return QFile::encodeName(QFile::decodeName(native)) == native;
}

QString ShownNativeName(const QByteArray& native)
{
    QString shown;
    for (qsizetype at = 0; at < native.size();) {
        if (native[at] == '\\') {
            shown += QLatin1String("\\\\");
            ++at;
            continue;
        }
        const auto byte = static_cast<unsigned char>(native[at]);
        const bool control = byte < 0x20 || byte == 0x7F;
        // A control character skips the sequence check, which would accept it as a valid sequence
        // of one byte.
        if (const qsizetype length = control ? 0 : utf8SequenceAt(native, at); length > 0) {
            shown += QString::fromUtf8(native.constData() + at, length);
            at += length;
            continue;
        }
        // One byte is escaped at a time, then decoding is tried again at the next: the bytes 61 E9
        // 0A come out as "a\xe9\x0a", since E9 would need two more bytes and only one follows.
        shown += QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0'));
        ++at;
    }
    return shown;
}

bool LostInDecoding(const QString& path)
{
    // The character alone proves nothing, as a real name may contain it. exists() follows links,
    // so a link that leads nowhere needs the second lookup to count as present.
    return path.contains(QChar::ReplacementCharacter) && !QFileInfo::exists(path) &&
           !QFileInfo(path).isSymLink();
}

std::optional<QByteArray> FirstUndecodablePdfName(const QByteArray& folder)
{
    return UndecodableSearch().search(folder);
}
