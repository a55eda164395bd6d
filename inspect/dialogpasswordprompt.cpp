#include "dialogpasswordprompt.h"

#include "inspect/passworddialog.h"

std::optional<PasswordAnswer> DialogPasswordPrompt::ask(const QString& path, QObject*)
{
    // The dialog has no owner window of its own; it is modal to the application.
    CTamberPDFFilePasswordDlg dialog;
    dialog.setFilePath(path);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return PasswordAnswer{dialog.password(), dialog.unlockedCopy()};
}
