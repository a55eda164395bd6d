#include "testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>

#include <memory>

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

void WhenModalShown(std::function<void(QWidget*)> act, int closeResult)
{
    auto* poll = new QTimer(qApp);
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, tries, act, closeResult] {
        QWidget* window = QApplication::activeModalWidget();
        if (!window && ++*tries < 500)
            return;
        poll->stop();
        poll->deleteLater();
        if (!window)
            return;
        act(window);
        if (window->isVisible()) {
            if (auto* dialog = qobject_cast<QDialog*>(window))
                dialog->done(closeResult);
            else
                window->close();
        }
    });
    poll->start(10);
}

QStringList ScriptedPickers::next()
{
    return answers.isEmpty() ? QStringList() : answers.takeFirst();
}

QString ScriptedPickers::openFile(QWidget*, const QString& filter)
{
    asked << filter;
    return next().value(0);
}

QStringList ScriptedPickers::openFiles(QWidget*, const QString& filter)
{
    asked << filter;
    return next();
}

QString ScriptedPickers::folder(QWidget*, const QString& title)
{
    asked << title;
    return next().value(0);
}

QStringList CutTexts(QWidget* window)
{
    QStringList cut;
    const auto note = [&cut](const QWidget* widget, const QString& text) {
        cut << QStringLiteral("%1 \"%2\"").arg(widget->objectName(), text);
    };
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const bool fits = label->wordWrap()
                              ? label->heightForWidth(label->width()) <= label->height()
                              : label->sizeHint().width() <= label->width();
        if (!fits)
            note(label, label->text());
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && !button->text().isEmpty() &&
            button->minimumSizeHint().width() > button->width())
            note(button, button->text());
    }
    return cut;
}
