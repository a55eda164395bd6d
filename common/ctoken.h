#pragma once

#include <QString>

// Cuts a text into pieces at a separator. A text that ends with the separator
// yields one last empty piece: "1-3;5;" cut at ';' gives "1-3", "5" and "".
// Callers decide whether they drop empty pieces.
class CToken
{
public:
    explicit CToken(const QString& text, const QString& separator = QStringLiteral(" "));

    void setSeparator(const QString& separator);
    bool hasMoreTokens() const;
    QString nextToken();

private:
    QString m_remaining;
    QString m_separator;
    bool m_lastPending = false;
};
