#include "kit/messagebox.h"
#include "shellrecorder.h"
#include "testsupport.h"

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
                button->setFocus();
                QTest::keyClick(button, Qt::Key_Return);
                QTest::keyClick(button, Qt::Key_Enter);
                QTest::keyClick(button, Qt::Key_Escape);
            }
            box->close();
            openAfterKeys = box->isVisible();
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        });
        QCOMPARE(presenter.present(nullptr, QStringLiteral("Go on?"), kind), MessageResult::Yes);
        QCOMPARE(title, QStringLiteral("Velumarc"));
        QCOMPARE(shownIcon, icon);
        QVERIFY(openAfterKeys);
        QVERIFY(!hasCloseButton);

        WhenModalShown([](QWidget* window) {
            if (auto* box = qobject_cast<QMessageBox*>(window))
                QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
        });
        QCOMPARE(presenter.present(nullptr, QStringLiteral("Go on?"), kind), MessageResult::No);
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
        qsizetype buttons = 0;
        WhenModalShown([&](QWidget* window) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (!box)
                return;
            shownIcon = box->icon();
            buttons = box->buttons().size();
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        QCOMPARE(presenter.present(nullptr, QStringLiteral("Done."), kind), MessageResult::Ok);
        QCOMPARE(shownIcon, icon);
        QCOMPARE(buttons, 1);
    }

    void linkInTheTextOpensThroughTheShell()
    {
        ShellRecorder shell;
        MessageBoxPresenter presenter;
        const QString target = QStringLiteral("/tmp/out put.pdf");
        QString labelText;
        WhenModalShown([&](QWidget* window) {
            auto* label = window->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            if (!label)
                return;
            labelText = label->text();
            emit label->linkActivated(target);
        });
        presenter.present(nullptr,
                          QStringLiteral("Merged.\nOpen <a href=\"%1\">the file</a>").arg(target),
                          MessageKind::Notice);
        QVERIFY(labelText.contains(QStringLiteral("<br>")));
        QCOMPARE(shell.opened.size(), 1);
        QCOMPARE(shell.opened[0], QUrl::fromLocalFile(target));
    }
};

QTEST_MAIN(TestMessageBox)
#include "test_messagebox.moc"
