/*
 * These tests open real message boxes through MessageBoxPresenter and check their icon, buttons,
 * text and result. Each test first hands WhenModalShown a function that will act on the box, and
 * then calls present, which comes back with the answer once the box is gone. The function copies
 * what it sees into the test's local variables and ends most boxes with a mouse click. The checks
 * follow after present, where a failed one leaves the test itself and not just the function.
 */
#include "kit/messagebox.h"
#include "shellrecorder.h"
#include "testsupport.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

// The real message boxes, driven by keys and clicks. What a box shows is
// recorded while it is up and checked once it is gone.
class TestMessageBox : public QObject
{
    Q_OBJECT

private slots:
    // The two kinds take the same answers and differ in the icon: a stop question carries the
    // information icon, not the question mark.
    void questionIsLeftOnlyByYesOrNo_data()
    {
        QTest::addColumn<MessageKind>("kind");
        QTest::addColumn<QMessageBox::Icon>("icon");
        QTest::newRow("question") << MessageKind::Question << QMessageBox::Question;
        QTest::newRow("stop question") << MessageKind::StopQuestion << QMessageBox::Information;
    }

    void questionIsLeftOnlyByYesOrNo()
    {
        QFETCH(MessageKind, kind);
        QFETCH(QMessageBox::Icon, icon);
        MessageBoxPresenter presenter;
        QString title;
        QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
        // The starting values are the opposite of what is expected, so the test fails if the
        // function below never meets a message box.
        bool openAfterKeys = false;
        bool hasCloseButton = true;
        WhenModalShown([&](QWidget* window) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (!box)
                return;
            title = box->windowTitle();
            shownIcon = box->icon();
            hasCloseButton = box->windowFlags() & Qt::WindowCloseButtonHint;
            // Neither key answers, whichever button has the focus; nor does closing.
            for (QAbstractButton* button : box->buttons()) {
                // Focus goes to each button in turn because Return would normally press the
                // focused button, so one button alone would not prove the rule.
                button->setFocus();
                QTest::keyClick(button, Qt::Key_Return);
                QTest::keyClick(button, Qt::Key_Enter);
                QTest::keyClick(button, Qt::Key_Escape);
            }
            // A box that accepted the close would be hidden by the next line, and openAfterKeys
            // would stay false.
            box->close();
            openAfterKeys = box->isVisible();
            // The mouse click is what ends the box, so the Yes that present returns comes from
            // here and not from a key.
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        });
        QCOMPARE(presenter.present(nullptr, QStringLiteral("Go on?"), kind, MessageFormat::Plain), MessageResult::Yes);
        QCOMPARE(title, QStringLiteral("Velumarc"));
        QCOMPARE(shownIcon, icon);
        QVERIFY(openAfterKeys);
        QVERIFY(!hasCloseButton);

        // The second round answers No, which shows that the result follows the button and is not a
        // fixed Yes.
        WhenModalShown([](QWidget* window) {
            if (auto* box = qobject_cast<QMessageBox*>(window))
                QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
        });
        QCOMPARE(presenter.present(nullptr, QStringLiteral("Go on?"), kind, MessageFormat::Plain), MessageResult::No);
    }

    void noticeAndWarningHaveOk_data()
    {
        QTest::addColumn<MessageKind>("kind");
        QTest::addColumn<QMessageBox::Icon>("icon");
        QTest::newRow("notice") << MessageKind::Notice << QMessageBox::Information;
        QTest::newRow("warning") << MessageKind::Warning << QMessageBox::Warning;
    }

    void noticeAndWarningHaveOk()
    {
        QFETCH(MessageKind, kind);
        QFETCH(QMessageBox::Icon, icon);
        MessageBoxPresenter presenter;
        QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
        // The count starts at zero and must come out as one: Ok with no other button beside it.
        qsizetype buttons = 0;
        WhenModalShown([&](QWidget* window) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (!box)
                return;
            shownIcon = box->icon();
            buttons = box->buttons().size();
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        QCOMPARE(presenter.present(nullptr, QStringLiteral("Done."), kind, MessageFormat::Plain), MessageResult::Ok);
        QCOMPARE(shownIcon, icon);
        QCOMPARE(buttons, 1);
    }

    // Every box's buttons have letters of their own that Alt presses, and
    // names a screen reader can say.
    void everyButtonHasAMnemonic_data()
    {
        QTest::addColumn<MessageKind>("kind");
        QTest::newRow("notice") << MessageKind::Notice;
        QTest::newRow("warning") << MessageKind::Warning;
        QTest::newRow("question") << MessageKind::Question;
        QTest::newRow("stop question") << MessageKind::StopQuestion;
        QTest::newRow("question for many") << MessageKind::QuestionForMany;
    }

    void everyButtonHasAMnemonic()
    {
        QFETCH(MessageKind, kind);
        MessageBoxPresenter presenter;
        // The list starts with a fault that the function replaces as a whole. If no box appears,
        // that entry stays and fails the test.
        QStringList faults{QStringLiteral("no box shown")};
        QStringList captions;
        WhenModalShown([&](QWidget* window) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (!box)
                return;
            // Both checks run while the box is up, as its buttons are gone once present returns.
            faults = MnemonicFaults(box) + BadAccessibleNames(box);
            for (QAbstractButton* button : box->buttons())
                captions << button->text();
            // Questions are left by No and the other kinds by Ok, so the button to click depends
            // on the kind.
            QAbstractButton* answer = IsQuestion(kind) ? box->button(QMessageBox::No)
                                                       : box->button(QMessageBox::Ok);
            QTest::mouseClick(answer, Qt::LeftButton);
        });
        presenter.present(nullptr, QStringLiteral("Go on?"), kind, MessageFormat::Plain);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n') + u' ' + captions.join(u' ')));
    }

    void linkInTheTextOpensThroughTheShell()
    {
        // The recorder is in place before the box opens, so the link's target ends up in its list.
        ShellRecorder shell;
        MessageBoxPresenter presenter;
        // The blank in the name shows that the path reaches the shell whole, as a proper file URL.
        const QString target = QStringLiteral("/tmp/out put.pdf");
        QString labelText;
        WhenModalShown([&](QWidget* window) {
            // This is the object name Qt itself gives the text label inside a QMessageBox.
            auto* label = window->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            if (!label)
                return;
            labelText = label->text();
            // The signal is sent directly, which avoids having to find the link's place in the
            // laid-out text for a click.
            emit label->linkActivated(target);
        });
        presenter.present(nullptr,
                          QStringLiteral("Merged.<br>Open <a href=\"%1\">the file</a>").arg(target),
                          MessageKind::Notice, MessageFormat::Markup);
        // The line break is still a tag in the label, so text given as Markup is not escaped on
        // its way.
        QVERIFY(labelText.contains(QStringLiteral("<br>")));
        QCOMPARE(shell.opened.size(), 1);
        QCOMPARE(shell.opened[0], QUrl::fromLocalFile(target));
    }

    // File names are shown as they are, never read as markup, and each line
    // of a message stays a line: what the box shows is what a screen reader
    // reads from it.
    void namesAreShownAsTheyAre_data()
    {
        // Each row would come out changed if it were read as markup: the draft tag would vanish,
        // the entity would shrink to a bare ampersand, the bold tags would be dropped, and the
        // line break and double blank would each collapse to one blank.
        QTest::addColumn<QString>("text");
        QTest::newRow("angle brackets") << QStringLiteral("/home/ann/Report <draft>.pdf");
        QTest::newRow("an entity") << QStringLiteral("/home/ann/Q&amp;A.pdf");
        QTest::newRow("a tag") << QStringLiteral("/home/ann/<b>bold</b>.pdf");
        QTest::newRow("two lines and double blanks")
            << QStringLiteral("/home/ann/a  b.pdf\nSelected file is not PDF file");
    }

    void namesAreShownAsTheyAre()
    {
        QFETCH(QString, text);
        MessageBoxPresenter presenter;
        QString shown;
        WhenModalShown([&shown](QWidget* window) {
            auto* label = window->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            if (!label)
                return;
            // The accessible name is compared because the label's own text may hold escapes. With
            // no interface the string stays empty, which matches no row.
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(label);
            shown = read ? read->text(QAccessible::Name) : QString();
        });
        presenter.present(nullptr, text, MessageKind::Notice, MessageFormat::Plain);
        QCOMPARE(shown, text);
    }
};

QTEST_MAIN(TestMessageBox)
#include "test_messagebox.moc"
