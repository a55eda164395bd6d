/*
 * Builds a modal QMessageBox for a message, runs it and turns the button pressed into a
 * MessageResult. The kind picks the icon and the set of buttons, while the format decides whether
 * the text is read as markup. Questions also get an event filter of their own, which swallows
 * closing and Escape so that the answer comes from a button.
 */
#include "messagebox.h"

#include "common/product.h"
#include "kit/busycursor.h"
#include "kit/framelessdialog.h"
#include "kit/shellactions.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>

namespace
{

QMessageBox::Icon iconFor(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Question:
    case MessageKind::QuestionForMany:
        return QMessageBox::Question;
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Notice:
    case MessageKind::StopQuestion:
        return QMessageBox::Information;
    }
    // A kind not listed above still gets the information icon.
    return QMessageBox::Information;
}

// A question is answered by Yes or No only: Escape and closing the window do nothing.
class AnswerOnlyFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        // Qt offers a key as ShortcutOverride before it sends the KeyPress, so Escape is stopped
        // in both; other keys give false here and go on to the box.
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)
            return static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
        return false;
    }
};


} // namespace

MessageResult MessageBoxPresenter::present(QObject* owner, const QString& text, MessageKind kind,
                                          MessageFormat format)
{
    QMessageBox box(iconFor(kind), Product::Title, text, QMessageBox::NoButton,
                    qobject_cast<QWidget*>(owner));
    // A file name is shown as it is, never read as markup.
    box.setTextFormat(format == MessageFormat::Markup ? Qt::RichText : Qt::PlainText);
    box.setStyleSheet(QStringLiteral("QMessageBox { background: rgb(237, 244, 250); }"));
    // The label is found by the object name Qt gives it inside the box; if none is found, the text
    // is still shown, without this link handling.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        // Links open through the shell like every other target.
        label->setOpenExternalLinks(false);
        label->setTextInteractionFlags(Qt::TextBrowserInteraction);
        QObject::connect(label, &QLabel::linkActivated, &box,
                         [&box](const QString& link) { Shell::open(link, &box); });
    }
    InstallEnterEscapeFilter();
    const BusyCursorPause ordinaryCursor; // the box waits for the user, not the work
    // Declared after the box, so it is destroyed first; a destroyed QObject drops out of the
    // filter lists it was in.
    AnswerOnlyFilter answerOnly;
    if (IsQuestion(kind)) {
        box.addButton(QMessageBox::Yes);
        if (kind == MessageKind::QuestionForMany)
            box.addButton(QMessageBox::YesToAll);
        box.addButton(QMessageBox::No);
        if (kind == MessageKind::QuestionForMany)
            box.addButton(QMessageBox::NoToAll);
        // The hint only asks the window manager to leave the close button out; a close request
        // that comes another way is stopped by the filter.
        box.setWindowFlags(box.windowFlags() & ~Qt::WindowCloseButtonHint);
        box.installEventFilter(&answerOnly);
    } else {
        // Qt's own OK has no mnemonic, unlike its Yes and No.
        box.addButton(QMessageBox::Ok)->setText(QCoreApplication::translate("MessageBox", "&OK"));
    }
    box.exec();
    // A message that asks nothing has one result, however its box was left.
    if (!IsQuestion(kind))
        return MessageResult::Ok;
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes:
        return MessageResult::Yes;
    case QMessageBox::YesToAll:
        return MessageResult::YesToAll;
    case QMessageBox::NoToAll:
        return MessageResult::NoToAll;
    // No clicked button maps to NoButton, which lands here too and counts as No.
    default:
        return MessageResult::No;
    }
}
