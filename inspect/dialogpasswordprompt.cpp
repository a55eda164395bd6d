#include "dialogpasswordprompt.h"

#include "inspect/passworddialog.h"
#include "inspect/passwordprompt.h"

namespace
{

class DialogPasswordPrompt : public PasswordPrompt
{
public:
    std::optional<QString> ask(const QString& path, QObject*) override
    {
        // The dialog has no owner window of its own; it is modal to the application.
        CTamberPDFFilePasswordDlg dialog;
        dialog.setFilePath(path);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.password();
    }
};

} // namespace

void InstallPasswordDialogPrompt()
{
    static DialogPasswordPrompt prompt;
    SetPasswordPrompt(&prompt);
}
