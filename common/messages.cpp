#include "messages.h"

namespace
{
MessagePresenter* g_presenter = nullptr;
}

MessagePresenter* SetMessagePresenter(MessagePresenter* presenter)
{
    MessagePresenter* previous = g_presenter;
    g_presenter = presenter;
    return previous;
}

MessageResult ShowMessage(QObject* owner, const QString& text, MessageKind kind)
{
    if (g_presenter)
        return g_presenter->present(owner, text, kind);
    const bool asks = kind == MessageKind::Question || kind == MessageKind::StopQuestion;
    return asks ? MessageResult::No : MessageResult::Ok;
}
