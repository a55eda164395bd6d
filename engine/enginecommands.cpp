/*
 * Builds the command text for the engine piece by piece, starting with the program word. Each
 * appending call checks its piece and returns the object for chaining. One unacceptable piece
 * marks the whole command refused for good, and text() then yields nothing, so callers need to
 * check only once, at the end.
 */
#include "enginecommands.h"

#include "engine/enginelanguage.h"

namespace
{

const QChar Quote(u'"');
const QChar Zero(0);

// Whether a value reaches the engine whole between quotes: the language has
// no escape for a quote, and an argument ends at its first zero byte.
bool carried(const QString& value)
{
    return !value.contains(Quote) && !value.contains(Zero);
}

bool isSafeWord(const QString& word)
{
    if (word.isEmpty())
        return false;
    // isSpace also covers Unicode spaces, which is stricter than the four separators
    // SplitCommandLine cuts at.
    for (const QChar c : word)
        if (c == Quote || c == Zero || c.isSpace())
            return false;
    return true;
}

bool isHandle(const QString& handle)
{
    if (handle.isEmpty())
        return false;
    for (const QChar c : handle)
        if (c < u'A' || c > u'Z')
            return false;
    return true;
}
} // namespace

EngineCommand::EngineCommand() : m_text(QLatin1String(EngineLanguage::Program)) {}

EngineCommand& EngineCommand::word(const QString& word)
{
    m_refused = m_refused || !isSafeWord(word);
    m_text += QLatin1Char(' ') + word;
    return *this;
}

EngineCommand& EngineCommand::value(const QString& value)
{
    m_refused = m_refused || !carried(value);
    m_text += QLatin1Char(' ') + Quote + value + Quote;
    return *this;
}

EngineCommand& EngineCommand::input(const QString& handle, const QString& path)
{
    m_refused = m_refused || !carried(path) || !isHandle(handle);
    // The quote opens inside the word, so SplitCommandLine keeps handle and path together as one
    // argument, even when the path has blanks.
    m_text += QLatin1Char(' ') + handle + QLatin1Char('=') + Quote + path + Quote;
    return *this;
}

EngineCommand& EngineCommand::encoded(const QString& handle, const QString& text)
{
    // Only the handle can cause refusal here, since quotes and zero bytes in the text become %22
    // and %00.
    m_refused = m_refused || !isHandle(handle);
    static const char digits[] = "0123456789ABCDEF";
    QString word;
    for (const char c : text.toUtf8()) {
        // Unsigned, so bytes from 128 up give digit indexes 0 to 15: é becomes %C3%A9.
        const auto byte = static_cast<unsigned char>(c);
        if (byte > 0x20 && byte < 0x7F && byte != '%' && byte != '"') {
            word += QLatin1Char(c);
        } else {
            word += QLatin1Char('%');
            word += QLatin1Char(digits[byte >> 4]);
            word += QLatin1Char(digits[byte & 0x0F]);
        }
    }
    m_text += QLatin1Char(' ') + handle + QLatin1Char('=') + word;
    return *this;
}

std::optional<QString> EngineCommand::text() const
{
    if (m_refused)
        return std::nullopt;
    return m_text;
}
