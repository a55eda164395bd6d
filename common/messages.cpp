#include "messages.h"

#include "common/services.h"
#include "common/threadhop.h"

MessageResult ShowMessage(QObject* owner, const QString& text, MessageKind kind,
                          MessageFormat format)
{
    // Windows live on the application's thread; a run on a thread of its
    // own waits there for the answer.
    return OnApplicationThread([&] {
        if (MessagePresenter* presenter = Current<MessagePresenter>())
            return presenter->present(owner, text, kind, format);
        return IsQuestion(kind) ? MessageResult::No : MessageResult::Ok;
    });
}

MessageResult ShowMessage(QObject* owner, const InspectionNotice& notice)
{
    return OnApplicationThread([&] {
        if (MessagePresenter* presenter = Current<MessagePresenter>())
            return presenter->tell(owner, notice);
        return MessageResult::Ok;
    });
}
