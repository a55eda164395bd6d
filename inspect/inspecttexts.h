#pragma once

#include "common/messages.h"
#include "inspect/inspectionnotice.h"
#include "inspect/pdfdocument.h"

#include <QString>

// What the inspection of a chosen file tells the user, worded once for the
// wizard and the shell.

// The notice for a failed open; empty for None and PasswordNeeded, which are
// no failures to report.
QString OpenErrorMessage(PdfOpenError error);

// The notice for a file in which no page can be found.
QString NoPagesMessage();

// The notice for a refusal, without the file's path.
QString InspectionRefusalText(const InspectionRefusal& refusal);

// An inspection's notice as the wizard shows it, and in which kind of box.
QString InspectionNoticeText(const InspectionNotice& notice);
MessageKind InspectionNoticeKind(const InspectionNotice& notice);

// A file's size as the window shows it, with its unit ("1.50(KB)"), in the
// locale's digits and decimal point.
QString ShownFileSize(quint64 bytes);

// A message presenter that words the core's notices the one way every
// presenter shows them: as the text of a message of their kind.
class WordingPresenter : public MessagePresenter
{
public:
    MessageResult tell(QObject* owner, const InspectionNotice& notice) final;
};
