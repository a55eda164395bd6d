// velumarc-localize: writes the translated man pages, and the desktop entry
// and metainfo with every language's keys, from the English files and the
// compiled translations (.qm). Run by the build; it needs no display.
//
//   velumarc-localize man IN.1 OUT.1 [QM]
//   velumarc-localize desktop IN.desktop OUT.desktop LANG=QM...
//   velumarc-localize metainfo IN.xml OUT.xml LANG=QM...
//   velumarc-localize texts man|desktop|metainfo IN   (the texts to list)

#include "localizedtexts.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>
#include <QTranslator>

#include <memory>
#include <optional>

namespace
{

// A part of a file: written as it stands, or a text to translate.
struct Piece {
    QString text;
    bool translated = false;
};

using Pieces = QList<Piece>;

// The macros that only set a font; they may stand inside a paragraph.
bool isFontMacro(const QString& line)
{
    static const QStringList fonts = {".B", ".I", ".BR", ".RB", ".IR", ".RI", ".BI", ".IB", ".SM"};
    return fonts.contains(line.section(u' ', 0, 0));
}

// Cuts a man page into its parts. Running text is translated a paragraph
// at a time, with the font macros inside it; headings are translated but
// for a command's name. What a user types stays as it stands: the
// synopsis, examples (.nf to .fi), the tag of each .TP and the program's
// name in NAME.
Pieces manPagePieces(const QString& roff)
{
    Pieces pieces;
    QStringList paragraph;
    const auto raw = [&](const QString& text) { pieces.append({text, false}); };
    const auto flush = [&]() {
        if (paragraph.isEmpty())
            return;
        const bool words = std::any_of(paragraph.begin(), paragraph.end(),
                                       [](const QString& line) { return !line.startsWith(u'.'); });
        if (words)
            pieces.append({paragraph.join(u'\n'), true});
        else
            raw(paragraph.join(u'\n'));
        raw(QStringLiteral("\n"));
        paragraph.clear();
    };
    static const QRegularExpression commandName(QStringLiteral("^[a-z]+$"));
    QString section;
    bool noFill = false;
    bool tagNext = false;
    QStringList lines = roff.split(u'\n');
    const bool endsInLineFeed = roff.endsWith(u'\n');
    if (endsInLineFeed)
        lines.removeLast();
    for (const QString& line : lines) {
        const bool verbatim = noFill || section == QLatin1String("SYNOPSIS");
        if (tagNext) {
            flush();
            raw(line + u'\n');
            tagNext = false;
        } else if (line.startsWith(u'.')) {
            const QString macro = line.section(u' ', 0, 0);
            if (isFontMacro(line) && !verbatim) {
                paragraph << line;
                continue;
            }
            flush();
            if ((macro == QLatin1String(".SH") || macro == QLatin1String(".SS")) &&
                line.size() > 4) {
                const QString heading = line.mid(4);
                if (macro == QLatin1String(".SH"))
                    section = heading;
                raw(macro + u' ');
                pieces.append({heading, !commandName.match(heading).hasMatch()});
                raw(QStringLiteral("\n"));
                continue;
            }
            if (macro == QLatin1String(".nf"))
                noFill = true;
            else if (macro == QLatin1String(".fi"))
                noFill = false;
            else if (macro == QLatin1String(".TP"))
                tagNext = true;
            raw(line + u'\n');
        } else if (verbatim) {
            raw(line + u'\n');
        } else if (const qsizetype dash = line.indexOf(QLatin1String(" \\- "));
                   section == QLatin1String("NAME") && dash > 0) {
            raw(line.left(dash + 4));
            pieces.append({line.mid(dash + 4), true});
            raw(QStringLiteral("\n"));
        } else {
            paragraph << line;
        }
    }
    flush();
    if (!endsInLineFeed && !pieces.isEmpty() && pieces.last().text == QLatin1String("\n"))
        pieces.removeLast();
    return pieces;
}

// Chinese and Japanese text, which runs without blanks and may break
// between any two of its characters.
bool breaksAnywhere(char32_t c)
{
    return (c >= 0x3040 && c <= 0x30ff) || (c >= 0x3400 && c <= 0x4dbf) ||
           (c >= 0x4e00 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff);
}

// Punctuation a line may not start with.
bool closes(char32_t c)
{
    return c <= 0xffff && QStringView(u"\u3001\u3002\uff0c\uff0e\uff09\u300d\u300f\uff1a\uff1b\uff01\uff1f\u30fc\u30fb")
        .contains(QChar(char16_t(c)));
}

// Brackets a line may not end with.
bool opens(char32_t c)
{
    return c <= 0xffff && QStringView(u"\uff08\u300c\u300e").contains(QChar(char16_t(c)));
}

// A character beyond ASCII as roff's Unicode escape, which groff reads
// without preconv; between two characters of a text that runs without
// blanks, a break point, so that its lines can be filled.
QString asRoffCharacters(const QString& line)
{
    const QList<uint> characters = line.toUcs4();
    QString written;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const char32_t c = characters[i];
        if (c < 0x80) {
            written += QLatin1Char(char(c));
            continue;
        }
        written += QStringLiteral("\\[u%1]")
                       .arg(QString::number(uint(c), 16).toUpper().rightJustified(4, u'0'));
        const char32_t next = i + 1 < characters.size() ? characters[i + 1] : 0;
        // A word of Latin letters after such a text may start a line too
        // ("、"owner-password-only""), or a line could not be broken there.
        const bool latinWord = next > u' ' && next < 0x80;
        if (next && (breaksAnywhere(c) || closes(c)) && !opens(c) && !closes(next) &&
            (breaksAnywhere(next) || opens(next) || latinWord))
            written += QLatin1String("\\:");
    }
    return written;
}

// A translated paragraph as roff: a line that would start with a control
// character and is no font macro is escaped, so it stays text.
QString asRoffText(const QString& text)
{
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        if ((line.startsWith(u'.') && !isFontMacro(line)) || line.startsWith(u'\''))
            line.prepend(QLatin1String("\\&"));
        line = asRoffCharacters(line);
    }
    return lines.join(u'\n');
}

// The keys of the desktop entry that are translated.
const QStringList DesktopKeys = {QStringLiteral("Name"), QStringLiteral("GenericName"),
                                 QStringLiteral("Comment"), QStringLiteral("Keywords")};

std::optional<std::pair<QString, QString>> desktopKey(const QString& line)
{
    const qsizetype equals = line.indexOf(u'=');
    if (equals <= 0 || !DesktopKeys.contains(line.left(equals)))
        return std::nullopt;
    return std::pair(line.left(equals), line.mid(equals + 1));
}

// The metainfo elements that are translated, on lines of their own:
// <name>, <summary>, <caption>, <li> on one line, <p> over several.
const QRegularExpression
    OneLineElement(QStringLiteral("^(\\s*)<(name|summary|caption|li)>(.*)</\\2>$"));

QString xmlUnescaped(QString text)
{
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

QString xmlEscaped(const QString& text)
{
    return text.toHtmlEscaped();
}

struct Language {
    QString code;
    std::shared_ptr<QTranslator> translator;
};

class Localizer
{
public:
    explicit Localizer(const char* context)
        : m_context(context), m_listed(LocalizedTexts::Listed(context))
    {
    }

    // The translation of text, empty when the language has none. A text not
    // listed is a fault: it would never reach a translator.
    QString translated(const QTranslator& translator, const QString& text)
    {
        check(text);
        return translator.translate(m_context, text.toUtf8().constData());
    }

    void check(const QString& text)
    {
        if (!m_listed.contains(text) && !m_unlisted.contains(text))
            m_unlisted << text;
    }

    bool reportUnlisted() const
    {
        for (const QString& text : m_unlisted)
            QTextStream(stderr)
                << "velumarc-localize: a text not listed in packaging/localizedtexts.cpp"
                   " (context "
                << m_context << "):\n"
                << text << "\n";
        return m_unlisted.isEmpty();
    }

private:
    const char* m_context;
    QStringList m_listed;
    QStringList m_unlisted;
};

std::optional<QString> readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QTextStream(stderr) << "velumarc-localize: " << path << ": " << file.errorString() << "\n";
        return std::nullopt;
    }
    return QString::fromUtf8(file.readAll());
}

bool writeText(const QString& path, const QString& text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        QTextStream(stderr) << "velumarc-localize: " << path << ": " << file.errorString() << "\n";
        return false;
    }
    return true;
}

std::optional<QList<Language>> loadLanguages(const QStringList& arguments)
{
    QList<Language> languages;
    for (const QString& argument : arguments) {
        const QString code = argument.section(u'=', 0, 0);
        const QString path = argument.section(u'=', 1);
        auto translator = std::make_shared<QTranslator>();
        if (code.isEmpty() || !translator->load(path)) {
            QTextStream(stderr) << "velumarc-localize: cannot load " << argument << "\n";
            return std::nullopt;
        }
        languages.append({code, translator});
    }
    return languages;
}

QString manPage(const QString& roff, const QTranslator& translator, Localizer& localizer)
{
    QString page;
    bool breaksBetweenCharacters = false;
    for (const Piece& piece : manPagePieces(roff)) {
        if (!piece.translated) {
            page += piece.text;
            continue;
        }
        const QString translated = localizer.translated(translator, piece.text);
        page += translated.isEmpty() ? piece.text : asRoffText(translated);
        for (const uint c : translated.toUcs4())
            breaksBetweenCharacters = breaksBetweenCharacters || breaksAnywhere(c);
    }
    // A Chinese or Japanese line broken between two characters has no blank
    // to stretch: such a page is set flush left, as groff cannot justify it.
    if (breaksBetweenCharacters) {
        const qsizetype firstLineEnd = page.indexOf(u'\n');
        if (firstLineEnd >= 0)
            page.insert(firstLineEnd + 1, QLatin1String("'ad l\n"));
    }
    // groff hyphenates by English patterns, which break other languages'
    // words in the wrong places: a translated page is not hyphenated.
    if (!translator.isEmpty() && page.startsWith(QLatin1String(".TH "))) {
        const qsizetype header = page.indexOf(u'\n') + 1;
        if (header > 0)
            page.insert(header, QLatin1String(".nh\n"));
    }
    return page;
}

QString desktopEntry(const QString& entry, const QList<Language>& languages, Localizer& localizer)
{
    QStringList lines = entry.split(u'\n');
    QStringList written;
    for (const QString& line : lines) {
        written << line;
        const auto key = desktopKey(line);
        if (!key)
            continue;
        localizer.check(key->second);
        for (const Language& language : languages) {
            QString text = localizer.translated(*language.translator, key->second).simplified();
            if (text.isEmpty())
                continue;
            // A list ends in a semicolon, as the English one does.
            if (key->first == QLatin1String("Keywords") && !text.endsWith(u';'))
                text += u';';
            written << QStringLiteral("%1[%2]=%3").arg(key->first, language.code, text);
        }
    }
    return written.join(u'\n');
}

QString metainfo(const QString& xml, const QList<Language>& languages, Localizer& localizer)
{
    QStringList written;
    const auto addTranslations = [&](const QString& indent, const QString& element,
                                     const QString& text) {
        localizer.check(text);
        for (const Language& language : languages) {
            const QString translated =
                localizer.translated(*language.translator, text).simplified();
            if (!translated.isEmpty())
                written << QStringLiteral("%1<%2 xml:lang=\"%3\">%4</%2>")
                               .arg(indent, element, language.code, xmlEscaped(translated));
        }
    };
    QStringList paragraph; // the lines of a <p> being read
    QString paragraphIndent;
    for (const QString& line : xml.split(u'\n')) {
        written << line;
        const QString trimmed = line.trimmed();
        if (trimmed == QLatin1String("<p>")) {
            paragraph = {QString()};
            paragraphIndent = line.left(line.indexOf(u'<'));
        } else if (trimmed == QLatin1String("</p>") && !paragraph.isEmpty()) {
            addTranslations(paragraphIndent, QStringLiteral("p"),
                            xmlUnescaped(paragraph.join(u' ').simplified()));
            paragraph.clear();
        } else if (!paragraph.isEmpty()) {
            paragraph << trimmed;
        } else if (const QRegularExpressionMatch match = OneLineElement.match(line);
                   match.hasMatch()) {
            addTranslations(match.captured(1), match.captured(2), xmlUnescaped(match.captured(3)));
        }
    }
    return written.join(u'\n');
}

// The texts a file holds for translation, one C++ line each, for the list.
int listTexts(const QString& kind, const QString& text)
{
    QStringList texts;
    const char* context = LocalizedTexts::ManPageContext;
    if (kind == QLatin1String("man")) {
        for (const Piece& piece : manPagePieces(text))
            if (piece.translated)
                texts << piece.text;
    } else if (kind == QLatin1String("desktop")) {
        context = LocalizedTexts::DesktopEntryContext;
        for (const QString& line : text.split(u'\n'))
            if (const auto key = desktopKey(line))
                texts << key->second;
    } else {
        context = LocalizedTexts::MetainfoContext;
        QStringList paragraph;
        for (const QString& line : text.split(u'\n')) {
            const QString trimmed = line.trimmed();
            if (trimmed == QLatin1String("<p>"))
                paragraph = {QString()};
            else if (trimmed == QLatin1String("</p>") && !paragraph.isEmpty())
                texts << xmlUnescaped(std::exchange(paragraph, {}).join(u' ').simplified());
            else if (!paragraph.isEmpty())
                paragraph << trimmed;
            else if (const auto match = OneLineElement.match(line); match.hasMatch())
                texts << xmlUnescaped(match.captured(3));
        }
    }
    QTextStream out(stdout);
    for (QString entry : texts) {
        if (!LocalizedTexts::Listed(context).contains(entry) && !entry.isEmpty()) {
            entry.replace(u'\\', QLatin1String("\\\\")).replace(u'"', QLatin1String("\\\""));
            entry.replace(u'\n', QLatin1String("\\n\"\n    \""));
            out << "    QT_TRANSLATE_NOOP(\"" << context << "\", \"" << entry << "\"),\n";
        }
    }
    return 0;
}

int usage()
{
    QTextStream(stderr) << "usage: velumarc-localize man IN OUT [QM] | desktop IN OUT LANG=QM... | "
                           "metainfo IN OUT LANG=QM... | texts man|desktop|metainfo IN\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() < 3)
        return usage();
    const QString& mode = arguments[0];
    const std::optional<QString> input =
        readText(arguments[mode == QLatin1String("texts") ? 2 : 1]);
    if (!input)
        return 1;
    if (mode == QLatin1String("texts"))
        return listTexts(arguments[1], *input);

    QString written;
    std::optional<Localizer> localizer;
    if (mode == QLatin1String("man") && arguments.size() <= 4) {
        // Without a translation, the English page as its pieces give it.
        QTranslator translator;
        if (arguments.size() == 4 && !translator.load(arguments[3])) {
            QTextStream(stderr) << "velumarc-localize: cannot load " << arguments[3] << "\n";
            return 1;
        }
        localizer.emplace(LocalizedTexts::ManPageContext);
        written = manPage(*input, translator, *localizer);
    } else if (mode == QLatin1String("desktop") || mode == QLatin1String("metainfo")) {
        const std::optional<QList<Language>> languages = loadLanguages(arguments.mid(3));
        if (!languages)
            return 1;
        if (mode == QLatin1String("desktop")) {
            localizer.emplace(LocalizedTexts::DesktopEntryContext);
            written = desktopEntry(*input, *languages, *localizer);
        } else {
            localizer.emplace(LocalizedTexts::MetainfoContext);
            written = metainfo(*input, *languages, *localizer);
        }
    } else {
        return usage();
    }
    if (!localizer->reportUnlisted())
        return 1;
    return writeText(arguments[2], written) ? 0 : 1;
}
