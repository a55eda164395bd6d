#include "testsupport.h"

ScriptedMessages::ScriptedMessages() = default;
ScriptedMessages::~ScriptedMessages() = default;

QStringList ScriptedMessages::texts() const
{
    QStringList result;
    for (const Shown& s : m_shown)
        result << s.text;
    return result;
}

MessageResult ScriptedMessages::present(QObject* owner, const QString& text, MessageKind kind)
{
    m_shown.append({text, kind, owner});
    if (kind == MessageKind::Question || kind == MessageKind::StopQuestion)
        return m_answers.isEmpty() ? MessageResult::No : m_answers.takeFirst();
    return MessageResult::Ok;
}
