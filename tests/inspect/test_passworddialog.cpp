/*
 * Drives the password dialog with simulated keys and clicks and checks what it shows, returns and
 * leaves open. Controls are found by their numeric ids, and typeAndPressOk performs one attempt
 * against a real encrypted file. Messages go to a recorder, so a refused attempt does not block,
 * and the dialog is opened with open() or show() so that the test keeps control. The last test
 * goes through AskForPassword instead, where the dialog is modal and the typing has to be arranged
 * before the call.
 */
#include "inspect/dialogpasswordprompt.h"
#include "inspect/passworddialog.h"
#include "inspect/passwordprompt.h"
#include "inspect/pdflibrary.h"
#include "inspectfixtures.h"
#include "kit/linklabel.h"
#include "shellrecorder.h"
#include "testsupport.h"
#include "widgetdriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>

namespace
{

using Dialog = CTamberPDFFilePasswordDlg;

// Replaces the edit box's text the way a user would, then presses OK.
void typeAndPressOk(QWidget* dialog, const QString& text)
{
    // Both lookups are checked together before use. qFatal ends the program, whereas a QVERIFY in
    // a helper would return from the helper alone and let the calling test go on.
    auto* edit = control<QLineEdit>(dialog, Dialog::PasswordEditId);
    auto* ok = control<QPushButton>(dialog, Dialog::OkId);
    if (!edit || !ok)
        qFatal("the password prompt lacks its edit box or its OK button");
    // A refused attempt leaves its text in the box, so the box is emptied first. With an empty
    // text keyClicks types nothing, and OK is then pressed on an empty box.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::mouseClick(ok, Qt::LeftButton);
}

} // namespace

// The password prompt driven like a user drives it.
class TestPasswordDialog : public QObject
{
    Q_OBJECT

private slots:
    // Writes one encrypted file with the user password "user" and keeps its path for the tests
    // that need no special password.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        PreparePdfLibrary();
        m_protected = protectedFixture(QStringLiteral("user"));
        QVERIFY(QFileInfo::exists(m_protected));
    }

    void showsItsControls()
    {
        CTamberPDFFilePasswordDlg dialog;
        dialog.setFilePath(m_protected);
        QCOMPARE(dialog.objectName(), QStringLiteral("199"));
        auto* link = control<LinkLabel>(&dialog, Dialog::PathLinkId);
        QVERIFY(link);
        QCOMPARE(link->text(), m_protected);
        auto* label = control<QLabel>(&dialog, Dialog::PasswordLabelId);
        QCOMPARE(ShownText(label), QStringLiteral("Enter Password:"));
        // The buddy is the widget that receives the focus when the label's mnemonic is pressed, so
        // it has to be the edit box.
        QCOMPARE(label->buddy(), control<QLineEdit>(&dialog, Dialog::PasswordEditId));
        auto* hide = control<QCheckBox>(&dialog, Dialog::HidePasswordId);
        QCOMPARE(ShownText(hide), QStringLiteral("Hide Password"));
        // The box starts checked and the echo mode has to agree with it from the start, before any
        // toggle has run.
        QVERIFY(hide->isChecked());
        QCOMPARE(control<QLineEdit>(&dialog, Dialog::PasswordEditId)->echoMode(),
                 QLineEdit::Password);
        QCOMPARE(ShownText(control<QPushButton>(&dialog, Dialog::OkId)), QStringLiteral("OK"));
        QCOMPARE(control<QPushButton>(&dialog, Dialog::OkId)->toolTip(), QStringLiteral("OK"));
        QCOMPARE(ShownText(control<QPushButton>(&dialog, Dialog::CancelId)),
                 QStringLiteral("Cancel"));
        QCOMPARE(control<QPushButton>(&dialog, Dialog::CancelId)->toolTip(),
                 QStringLiteral("Cancel"));
        QCOMPARE(control<QToolButton>(&dialog, Dialog::CloseId)->toolTip(),
                 QStringLiteral("Close"));
        // This label is looked for by its text among all labels of the dialog, not by an id.
        const auto labels = dialog.findChildren<QLabel*>();
        QVERIFY(std::any_of(labels.cbegin(), labels.cend(), [](const QLabel* l) {
            return l->text() == QStringLiteral("Selected PDF file is password protected");
        }));
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(BadAccessibleNames(&dialog), QStringList());
        // The faults are joined into one string so that a failing comparison prints them; an empty
        // string means none were found.
        QCOMPARE(MnemonicFaults(&dialog).join(u'\n'), QString());
        QVERIFY(!dialog.parent());
    }

    // The letters stay apart in every language the program speaks.
    void mnemonicsStayApartInEveryLanguage_data() { AddLanguageRows(); }

    void mnemonicsStayApartInEveryLanguage()
    {
        QFETCH(QString, language);
        // Installed before the dialog is built, so that the texts the dialog creates are already
        // in this language. The check on loaded() keeps a translation that failed to load from
        // passing on the untranslated texts.
        const InstalledTranslation translation(language);
        QVERIFY(translation.loaded());
        CTamberPDFFilePasswordDlg dialog;
        dialog.setFilePath(m_protected);
        QCOMPARE(MnemonicFaults(&dialog).join(u'\n'), QString());
    }

    // Text is typed once and then masked, shown and masked again. The five characters of "abc d",
    // blank included, give five stars, and toggling must not alter the text itself.
    void hidePasswordMasksWithStars()
    {
        CTamberPDFFilePasswordDlg dialog;
        dialog.show();
        auto* edit = control<QLineEdit>(&dialog, Dialog::PasswordEditId);
        auto* hide = control<QCheckBox>(&dialog, Dialog::HidePasswordId);
        QTest::keyClicks(edit, QStringLiteral("abc d"));
        QCOMPARE(edit->displayText(), QStringLiteral("*****"));
        // Clicks near the left edge at half height, where the check mark is. A check box reacts
        // only over its mark and label, so a click in the middle of a wide one could miss.
        QTest::mouseClick(hide, Qt::LeftButton, {}, QPoint(5, hide->height() / 2));
        QVERIFY(!hide->isChecked());
        QCOMPARE(edit->displayText(), QStringLiteral("abc d"));
        QTest::mouseClick(hide, Qt::LeftButton, {}, QPoint(5, hide->height() / 2));
        QCOMPARE(edit->displayText(), QStringLiteral("*****"));
    }

    // Attempts are played in order on one dialog, and each refused one adds a message. In "wrong
    // twice, then right" the attempts "wrong", "" and "user" give two messages, and the third
    // closes the dialog.
    void okLoop_data()
    {
        QTest::addColumn<QString>("userPassword");
        QTest::addColumn<QStringList>("attempts");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("password");
        const QString valid = QStringLiteral("Please enter valid password.");
        QTest::newRow("empty stays") << "user" << QStringList{""}
                                     << QStringList{"Please enter the password."} << false << "";
        QTest::newRow("wrong stays")
            << "user" << QStringList{"wrong"} << QStringList{valid} << false << "";
        QTest::newRow("wrong twice, then right")
            << "user" << QStringList{"wrong", "", "user"}
            << QStringList{valid, "Please enter the password."} << true << "user";
        // The file's password is " se cret " with its blanks. The attempt without the outer blanks
        // is refused, and the accepted one is returned unchanged.
        QTest::newRow("right with blanks, exactly as typed")
            << " se cret " << QStringList{"se cret", " se cret "} << QStringList{valid} << true
            << " se cret ";
    }

    void okLoop()
    {
        QFETCH(QString, userPassword);
        QFETCH(QStringList, attempts);
        QFETCH(QStringList, messages);
        QFETCH(bool, accepted);
        QFETCH(QString, password);

        ScriptedMessages shown;
        CTamberPDFFilePasswordDlg dialog;
        dialog.setFilePath(protectedFixture(userPassword));
        // open() shows the dialog and returns at once, unlike exec(), so the loop below can type
        // into it.
        dialog.open();
        for (const QString& attempt : attempts)
            typeAndPressOk(&dialog, attempt);

        QCOMPARE(shown.texts(), messages);
        for (const ScriptedMessages::Shown& message : shown.shown())
            QCOMPARE(message.owner, &dialog);
        // Visibility tells a refusal from a closed dialog. The result alone cannot, since a dialog
        // still open has 0, which is also the value of QDialog::Rejected.
        QCOMPARE(dialog.isVisible(), !accepted);
        QCOMPARE(dialog.result(), accepted ? int(QDialog::Accepted) : 0);
        // Stays empty until an attempt is accepted, even though the edit box may hold text.
        QCOMPARE(dialog.password(), password);
        if (!accepted) // the edit box keeps what was typed
            QCOMPARE(control<QLineEdit>(&dialog, Dialog::PasswordEditId)->text(), attempts.last());
    }

    void openErrorsKeepTheDialogOpen_data()
    {
        QTest::addColumn<BadInput>("input");
        QTest::addColumn<QString>("message");
        QTest::newRow("gone") << BadInput::Missing << "Selected PDF file is not found";
        QTest::newRow("not a PDF") << BadInput::Text << "Selected file is not PDF file";
        QTest::newRow("unreadable")
            << BadInput::Truncated << "Selected PDF file format is not supported by the software.";
    }

    void openErrorsKeepTheDialogOpen()
    {
        QFETCH(BadInput, input);
        QFETCH(QString, message);
        ScriptedMessages shown;
        CTamberPDFFilePasswordDlg dialog;
        dialog.setFilePath(MakeBadInput(input, m_dir.path()));
        dialog.open();
        typeAndPressOk(&dialog, QStringLiteral("user"));
        // One message in all, so setting the path and opening the dialog add none of their own for
        // a bad file.
        QCOMPARE(shown.texts(), QStringList{message});
        QVERIFY(dialog.isVisible());
    }

    // The typed text is dropped when the file needs no password: the dialog is accepted, says
    // nothing and returns an empty password.
    void fileWithoutPasswordClosesWithEmptyPassword()
    {
        const QString path = m_dir.filePath(QStringLiteral("plain.pdf"));
        WriteFixturePdf(path);
        ScriptedMessages shown;
        CTamberPDFFilePasswordDlg dialog;
        dialog.setFilePath(path);
        dialog.open();
        typeAndPressOk(&dialog, QStringLiteral("anything"));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.password().isEmpty());
        QVERIFY(shown.texts().isEmpty());
    }

    // Enter presses OK wherever the focus is but on Cancel; Escape cancels.
    void enterPressesOkEscapeCancels_data()
    {
        // The result column holds 1 for QDialog::Accepted and 0 for QDialog::Rejected. Ids and
        // keys are cast to int because QTest wants the streamed type to match the column exactly.
        QTest::addColumn<int>("focusId");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("password");
        const int edit = Dialog::PasswordEditId;
        QTest::newRow("Return in the edit") << edit << int(Qt::Key_Return) << 1 << "user";
        QTest::newRow("keypad Enter in the edit") << edit << int(Qt::Key_Enter) << 1 << "user";
        QTest::newRow("Return on Hide Password")
            << int(Dialog::HidePasswordId) << int(Qt::Key_Return) << 1 << "user";
        QTest::newRow("Return on Cancel presses Cancel")
            << int(Dialog::CancelId) << int(Qt::Key_Return) << 0 << "";
        QTest::newRow("Escape in the edit") << edit << int(Qt::Key_Escape) << 0 << "";
        QTest::newRow("Escape on OK") << int(Dialog::OkId) << int(Qt::Key_Escape) << 0 << "";
    }

    void enterPressesOkEscapeCancels()
    {
        QFETCH(int, focusId);
        QFETCH(int, key);
        QFETCH(int, result);
        QFETCH(QString, password);
        ScriptedMessages shown;
        CTamberPDFFilePasswordDlg dialog;
        dialog.setFilePath(m_protected);
        dialog.open();
        // The right password is typed in each row, including those that cancel, so an empty
        // password at the end means it was discarded and not that it was never entered.
        QTest::keyClicks(control<QLineEdit>(&dialog, Dialog::PasswordEditId),
                         QStringLiteral("user"));
        // Fetched as a plain QWidget because the rows name an edit box, a check box and buttons.
        QWidget* focus = control(&dialog, focusId);
        QVERIFY(focus);
        // The key goes straight to this widget; the focus is moved first so that the dialog's own
        // idea of the focused control agrees with it.
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key(key));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), result);
        QCOMPARE(dialog.password(), password);
        QVERIFY(shown.texts().isEmpty());
    }

    // A wrong password typed and sent with Enter is told, and the prompt stays.
    void enterWithAWrongPasswordStays()
    {
        ScriptedMessages shown;
        CTamberPDFFilePasswordDlg dialog;
        dialog.setFilePath(m_protected);
        dialog.open();
        auto* edit = control<QLineEdit>(&dialog, Dialog::PasswordEditId);
        QTest::keyClicks(edit, QStringLiteral("wrong"));
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QCOMPARE(shown.texts(), QStringList{QStringLiteral("Please enter valid password.")});
        // The refused attempt left the dialog open, so it is closed here by hand.
        dialog.reject();
    }

    void cancelAndCloseCancel_data()
    {
        QTest::addColumn<int>("id");
        QTest::newRow("Cancel") << int(Dialog::CancelId);
        QTest::newRow("title-bar close") << int(Dialog::CloseId);
    }

    void cancelAndCloseCancel()
    {
        QFETCH(int, id);
        CTamberPDFFilePasswordDlg dialog;
        dialog.setFilePath(m_protected);
        dialog.open();
        QTest::keyClicks(control<QLineEdit>(&dialog, Dialog::PasswordEditId),
                         QStringLiteral("user"));
        // QAbstractButton is the common base of the push button Cancel and the tool button in the
        // title bar. The lookup uses the id written in decimal as the object name.
        QTest::mouseClick(dialog.findChild<QAbstractButton*>(QString::number(id)), Qt::LeftButton);
        // Needed beside the result check, because the result is 0 before anything is pressed too.
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(dialog.password().isEmpty());
    }

    // The recorder notes the request to show the file in its folder, and following the link must
    // not close the prompt.
    void linkShowsTheFileInItsFolder()
    {
        ShellRecorder shell;
        CTamberPDFFilePasswordDlg dialog;
        dialog.setFilePath(m_protected);
        dialog.show();
        QTest::mouseClick(control<LinkLabel>(&dialog, Dialog::PathLinkId), Qt::LeftButton);
        QCOMPARE(shell.shownInFolder, QStringList{m_protected});
        QVERIFY(dialog.isVisible());
    }

    void opensWithTheFocusOnThePassword()
    {
        CTamberPDFFilePasswordDlg dialog;
        dialog.setFilePath(m_protected);
        dialog.show();
        // The application has no focus widget for this dialog until its window is active, so the
        // wait comes before the check on QApplication::focusWidget().
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* edit = control<QLineEdit>(&dialog, Dialog::PasswordEditId);
        QCOMPARE(dialog.focusWidget(), edit);
        QCOMPARE(QApplication::focusWidget(), edit);
    }

    // Checks both ways out of AskForPassword: a password after a refused attempt, and no value
    // after Cancel.
    void promptAsksThroughTheDialog()
    {
        DialogPasswordPrompt prompt;
        Installed<PasswordPrompt> installed(&prompt);
        ScriptedMessages shown;
        bool dialogSeen = false;
        // Has to be arranged before AskForPassword, which does not return until the dialog is
        // closed. The callback works on the dialog while that call is still waiting.
        WhenModalShown([&dialogSeen](QWidget* window) {
            dialogSeen = qobject_cast<Dialog*>(window) != nullptr;
            if (!dialogSeen)
                return;
            // The first attempt is refused and leaves the same dialog open, which the second then
            // closes.
            typeAndPressOk(window, QStringLiteral("wrong"));
            typeAndPressOk(window, QStringLiteral("user"));
        });
        QCOMPARE(AskForPassword(m_protected, this), std::optional<QString>(QStringLiteral("user")));
        QVERIFY(dialogSeen);
        QCOMPARE(shown.texts(), QStringList{QStringLiteral("Please enter valid password.")});

        QString pathAsked, pathShown;
        WhenModalShown([&](QWidget* window) {
            auto* dialog = qobject_cast<Dialog*>(window);
            if (!dialog)
                return;
            // Path and link text are copied out while the dialog is up and compared after the call
            // has returned.
            pathAsked = dialog->filePath();
            if (auto* link = control<LinkLabel>(dialog, Dialog::PathLinkId))
                pathShown = link->text();
            if (auto* cancel = control<QPushButton>(dialog, Dialog::CancelId))
                QTest::mouseClick(cancel, Qt::LeftButton);
        });
        // Cancelling yields no value at all, which a caller can tell from an empty password.
        QCOMPARE(AskForPassword(m_protected, this), std::nullopt);
        QCOMPARE(pathAsked, m_protected);
        QCOMPARE(pathShown, m_protected);
    }

private:
    // Fixes the cipher to AES-256, so the tests here differ in the user password alone.
    QString protectedFixture(const QString& userPassword)
    {
        return WriteProtectedFixture(m_dir.path(), FixtureProtection::Aes256, userPassword);
    }

    QTemporaryDir m_dir;
    QString m_protected;
};

// Creates a full QApplication, which widgets require.
QTEST_MAIN(TestPasswordDialog)
#include "test_passworddialog.moc"
