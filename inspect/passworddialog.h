#pragma once

#include "kit/framelessdialog.h"

#include <QString>

class LinkLabel;
class QCheckBox;
class QLineEdit;

// Asks for the user password of a protected PDF (template 199) and lets the
// user go on only with a password that opens the file.
class CTamberPDFFilePasswordDlg : public FramelessDialog
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 199;
    enum Control : int {
        PathLinkId = 1045,
        PasswordLabelId = 1044,
        PasswordEditId = 1012,
        HidePasswordId = 1016,
        OkId = 1,
        CancelId = 2,
        CloseId = 1002,
    };

    explicit CTamberPDFFilePasswordDlg(QWidget* parent = nullptr);

    // Set before the dialog is shown.
    void setFilePath(const QString& path);
    QString filePath() const { return m_filePath; }

    // After OK: the password that opened the file, exactly as typed; empty
    // when the file opened without one.
    QString password() const { return m_password; }
    // After OK: the page engine's unprotected copy of the file, when the
    // engine had to judge the password; empty otherwise.
    QString unlockedCopy() const { return m_unlockedCopy; }

private:
    void buildControls();
    void applyMasking();
    void okClicked();
    void showFileInFolder();

    QString m_filePath;
    QString m_password;
    QString m_unlockedCopy;
    LinkLabel* m_pathLink = nullptr;
    QLineEdit* m_passwordEdit = nullptr;
    QCheckBox* m_hidePassword = nullptr;
};
