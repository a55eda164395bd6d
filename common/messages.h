#pragma once

#include <QString>

class QObject;
struct InspectionNotice;

// The four kinds of message the program shows. Every message carries the
// product title as caption.
enum class MessageKind {
    Notice,       // OK, information icon
    Question,     // Yes and No, question icon
    Warning,      // OK, exclamation icon
    StopQuestion, // Yes and No, information icon
    // A question that more of its kind may follow: Yes, Yes to All, No and
    // No to All, question icon.
    QuestionForMany,
};

// Whether a message of kind asks something, rather than tells.
inline bool IsQuestion(MessageKind kind)
{
    return kind != MessageKind::Notice && kind != MessageKind::Warning;
}

// How a message's text is shown. Plain text is shown exactly as it is, file
// names included, each line break a line of its own; markup is for the few
// messages that hold a link, and every name in it must be escaped.
enum class MessageFormat { Plain, Markup };

// The button the user pressed, with the codes callers have always compared against.
// YesToAll and NoToAll answer only a QuestionForMany.
enum class MessageResult { Ok = 1, Yes = 6, No = 7, YesToAll = 10, NoToAll = 11 };

// Where messages go, a service (common/services.h). The application installs
// one that shows real message boxes; tests install one that records the texts
// and scripts the answers.
class MessagePresenter
{
public:
    virtual ~MessagePresenter() = default;
    virtual MessageResult present(QObject* owner, const QString& text, MessageKind kind,
                                  MessageFormat format) = 0;
    // A notice the core tells by kind, which the presenter words
    // (WordingPresenter, inspect/inspecttexts.h).
    virtual MessageResult tell(QObject* owner, const InspectionNotice& notice) = 0;
};

// Shows a message modally through the installed presenter and returns the
// pressed button. Without a presenter
// a notice counts as OK and a question as No, so nothing goes on unconfirmed.
MessageResult ShowMessage(QObject* owner, const QString& text,
                          MessageKind kind = MessageKind::Notice,
                          MessageFormat format = MessageFormat::Plain);

// Tells a notice of the core through the installed presenter, as ShowMessage
// shows a text.
MessageResult ShowMessage(QObject* owner, const InspectionNotice& notice);

inline bool AskYes(QObject* owner, const QString& question)
{
    return ShowMessage(owner, question, MessageKind::Question) == MessageResult::Yes;
}
