#include "dialogpasswordprompt.h"

#include "inspect/passworddialog.h"
#include "kit/busycursor.h"

std::optional<PasswordAnswer> DialogPasswordPrompt::ask(const QString& path, QObject*)
{
    // The dialog has no owner window of its own; it is modal to the application.
    const BusyCursorPause ordinaryCursor; // the prompt waits for the user
    CTamberPDFFilePasswordDlg dialog;
    dialog.setFilePath(path);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return PasswordAnswer{dialog.password(), dialog.unlockedCopy()};
}
