#pragma once

#include <QCoreApplication>
#include <QString>

#include <utility>

// A text of the program that is translated each time it is read, so a
// translation installed at start-up reaches texts defined before it. lupdate
// finds the source through QT_TRANSLATE_NOOP at the definition.
class LazyText
{
public:
    constexpr LazyText(const char* context, const char* source)
        : m_context(context), m_source(source)
    {
    }

    QString text() const { return QCoreApplication::translate(m_context, m_source); }
    operator QString() const { return text(); }

    template <typename... Args>
    QString arg(Args&&... args) const
    {
        return text().arg(std::forward<Args>(args)...);
    }

private:
    const char* m_context;
    const char* m_source;
};
