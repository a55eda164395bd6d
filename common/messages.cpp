#include "messages.h"

#include "common/services.h"

MessageResult ShowMessage(QObject* owner, const QString& text, MessageKind kind,
                          MessageFormat format)
{
    if (MessagePresenter* presenter = Current<MessagePresenter>())
        return presenter->present(owner, text, kind, format);
    const bool asks = kind == MessageKind::Question || kind == MessageKind::StopQuestion;
    return asks ? MessageResult::No : MessageResult::Ok;
}
