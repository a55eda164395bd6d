#include "kit/messagebox.h"
#include "shellrecorder.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace
{

// Runs check on the message box once it is up.
void whenShown(std::function<void(QMessageBox*)> check)
{
    QTimer::singleShot(0, qApp, [check] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        check(box);
    });
}

} // namespace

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
        whenShown([icon](QMessageBox* box) {
            QCOMPARE(box->windowTitle(), QStringLiteral("Velumarc"));
            QCOMPARE(box->icon(), icon);
            QTest::keyClick(box, Qt::Key_Escape);
            box->close();
            QVERIFY(box->isVisible());
            QVERIFY(!(box->windowFlags() & Qt::WindowCloseButtonHint));
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        });
        QCOMPARE(presenter.present(nullptr, QStringLiteral("Go on?"), kind), MessageResult::Yes);

        whenShown([](QMessageBox* box) {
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
        whenShown([icon](QMessageBox* box) {
            QCOMPARE(box->icon(), icon);
            QCOMPARE(box->buttons().size(), 1);
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        QCOMPARE(presenter.present(nullptr, QStringLiteral("Done."), kind), MessageResult::Ok);
    }

    void linkInTheTextOpensThroughTheShell()
    {
        ShellRecorder shell;
        MessageBoxPresenter presenter;
        const QString target = QStringLiteral("/tmp/out put.pdf");
        whenShown([target](QMessageBox* box) {
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(label);
            QVERIFY(label->text().contains(QStringLiteral("<br>")));
            emit label->linkActivated(target);
            box->button(QMessageBox::Ok)->click();
        });
        presenter.present(nullptr,
                          QStringLiteral("Merged.\nOpen <a href=\"%1\">the file</a>").arg(target),
                          MessageKind::Notice);
        QCOMPARE(shell.opened.size(), 1);
        QCOMPARE(shell.opened[0], QUrl::fromLocalFile(target));
    }
};

QTEST_MAIN(TestMessageBox)
#include "test_messagebox.moc"
