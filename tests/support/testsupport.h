#pragma once

#include "common/messages.h"
#include "common/services.h"
#include "kit/wizardpage.h"

#include <QList>
#include <QString>
#include <QStringList>

// Stands in for the message boxes: records every message and answers
// questions from a script (No when the script has run out).
class ScriptedMessages : public MessagePresenter
{
public:
    ScriptedMessages();
    ~ScriptedMessages() override;

    struct Shown {
        QString text;
        MessageKind kind;
        QObject* owner;
    };

    void answer(MessageResult result) { m_answers.append(result); }
    QList<Shown> shown() const { return m_shown; }
    QStringList texts() const;
    QString lastText() const { return m_shown.isEmpty() ? QString() : m_shown.last().text; }
    void clear() { m_shown.clear(); }

    MessageResult present(QObject* owner, const QString& text, MessageKind kind) override;

private:
    Installed<MessagePresenter> m_installed{this};
    QList<Shown> m_shown;
    QList<MessageResult> m_answers;
};

// Stands in for ending the program: counts the requests.
class CountedExit : public ProgramExit
{
public:
    void exitProgram() override { ++count; }
    int count = 0;
};
