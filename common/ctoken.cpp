/*
 * Cuts pieces off the front of the remaining text, with m_lastPending marking that what is left is
 * the final piece.
 */
#include "ctoken.h"

#include <utility>

CToken::CToken(const QString& text, const QString& separator)
    : m_remaining(text), m_separator(separator)
{
}

void CToken::setSeparator(const QString& separator)
{
    m_separator = separator;
}

bool CToken::hasMoreTokens() const
{
    return m_lastPending || m_remaining.contains(m_separator);
}

QString CToken::nextToken()
{
    if (m_lastPending) {
        m_lastPending = false;
        return std::exchange(m_remaining, QString());
    }
    const qsizetype at = m_remaining.indexOf(m_separator);
    if (at < 0)
        return {};
    const QString piece = m_remaining.left(at);
    m_remaining = m_remaining.mid(at + m_separator.size());
    // For "1-3;5" the first call returns "1-3" and sets this, so the next returns "5".
    m_lastPending = !m_remaining.contains(m_separator);
    return piece;
}
