/*
 * Builds the password prompt and runs its OK: the typed text is judged against the file set by
 * setFilePath, and the dialog closes only when the answer to the verdict allows it. The path must
 * be set before OK is pressed, since judging opens that file. The password and the unprotected
 * copy stay empty until an OK succeeds, and the caller reads them after the dialog has closed.
 */
#include "passworddialog.h"

#include "inspect/passwordcheck.h"
#include "kit/busycursor.h"
#include "kit/linklabel.h"
#include "kit/shellactions.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

constexpr int OkImage = 184;
constexpr int CancelImage = 160;

// Control ids serve as object names in decimal: PasswordEditId becomes "1012".
QString idName(int id)
{
    return QString::number(id);
}

} // namespace

CTamberPDFFilePasswordDlg::CTamberPDFFilePasswordDlg(QWidget* parent) : FramelessDialog(parent)
{
    setObjectName(idName(TemplateId));
    addTitleBar(0, CloseId, false, QCoreApplication::translate("PasswordDialog", "Close"));
    setMinimumWidth(460);
    body()->setSpacing(8);
    buildControls();
    // Needs the edit and the check box that buildControls makes. The box is checked before its
    // signal is connected, so without this call the password would start out readable.
    applyMasking();
    // The password is what the user came to type, not the link above it.
    m_passwordEdit->setFocus();
}

void CTamberPDFFilePasswordDlg::buildControls()
{
    body()->addWidget(new QLabel(QCoreApplication::translate("PasswordDialog", "Selected PDF file is password protected"), this));

    m_pathLink = new LinkLabel(PathLinkId, this);
    connect(m_pathLink, &LinkLabel::linkClicked, this, [this] { showFileInFolder(); });
    body()->addWidget(m_pathLink);

    auto* passwordLabel = new QLabel(QCoreApplication::translate("PasswordDialog", "Enter &Password:"), this);
    passwordLabel->setObjectName(idName(PasswordLabelId));
    m_passwordEdit = new QLineEdit(this);
    m_passwordEdit->setObjectName(idName(PasswordEditId));
    // Masked characters show as "*", whatever the style would draw.
    m_passwordEdit->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    // The buddy makes the label's "&P" shortcut move the focus into the edit.
    passwordLabel->setBuddy(m_passwordEdit);
    auto* passwordRow = new QHBoxLayout;
    passwordRow->addWidget(passwordLabel);
    passwordRow->addWidget(m_passwordEdit, 1);
    body()->addLayout(passwordRow);

    m_hidePassword = new QCheckBox(QCoreApplication::translate("PasswordDialog", "&Hide Password"), this);
    m_hidePassword->setObjectName(idName(HidePasswordId));
    m_hidePassword->setChecked(true);
    connect(m_hidePassword, &QCheckBox::toggled, this, [this] { applyMasking(); });
    body()->addWidget(m_hidePassword);

    QPushButton* ok = MakeButton(this, OkId, QCoreApplication::translate("PasswordDialog", "&OK"), QCoreApplication::translate("PasswordDialog", "OK"), OkImage);
    QPushButton* cancel =
        MakeButton(this, CancelId, QCoreApplication::translate("PasswordDialog", "&Cancel"), QCoreApplication::translate("PasswordDialog", "Cancel"), CancelImage);
    // The prompt asks one thing: Enter answers it, Escape takes it back.
    setEnterButton(ok);
    setEscapeRejects(true);
    connect(ok, &QPushButton::clicked, this, [this] { okClicked(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(ok);
    buttonRow->addWidget(cancel);
    body()->addLayout(buttonRow);
}

void CTamberPDFFilePasswordDlg::setFilePath(const QString& path)
{
    m_filePath = path;
    m_pathLink->setText(path);
}

void CTamberPDFFilePasswordDlg::applyMasking()
{
    // Changes only how the text is drawn; text() returns what was typed in either mode.
    m_passwordEdit->setEchoMode(m_hidePassword->isChecked() ? QLineEdit::Password
                                                            : QLineEdit::Normal);
}

void CTamberPDFFilePasswordDlg::okClicked()
{
    // Read once, so that the password judged is also the one handed back.
    const QString typed = m_passwordEdit->text();
    PasswordVerdict verdict;
    {
        // The busy cursor covers the file work only, not the messages after it.
        BusyCursor busy;
        verdict = JudgePassword(m_filePath, typed);
    }
    const PasswordCheck check = AnswerPasswordVerdict(verdict, typed, this);
    // Empty, Wrong and OpenFailed end here once their message is shown; the typed text stays in
    // the edit for another try.
    if (!check.closeWithOk)
        return;
    // Both are stored before accept closes the dialog. After NotNeeded, ReadFailed or
    // UnexpectedFailure both are empty, though the dialog still ends with OK.
    m_password = check.password;
    m_unlockedCopy = check.unlockedCopy;
    accept();
}

void CTamberPDFFilePasswordDlg::showFileInFolder()
{
    Shell::showInFolder(m_pathLink->text(), this);
}
