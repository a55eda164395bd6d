#pragma once

#include "inspect/inspecttexts.h"

// Shows messages in real message boxes: rich text with working links, the
// product title as caption, and questions that only Yes or No can answer.
class MessageBoxPresenter : public WordingPresenter
{
public:
    MessageResult present(QObject* owner, const QString& text, MessageKind kind,
                          MessageFormat format) override;
};
