/*
 * Drives the wizard's pages the way a user would, clicking controls by number and then checking
 * which page is visible, who owns it, what was asked and whether the program would have ended.
 * Before each test, init puts recorders in place for messages and opened links and builds a fresh
 * start page; cleanup takes them down in reverse. Program exits are counted instead of carried
 * out, so a test can go on after a confirmed close. Tests of long chains and of work in progress
 * use ChainPage, whose Next can serve events while the test acts from inside it. A marker file in
 * the work folder shows when that folder is emptied.
 */
#include "app/aboutdialog.h"
#include "app/startpage.h"
#include "common/settings.h"
#include "common/workfolder.h"
#include "kit/messagequeue.h"
#include "merge/mergelistpage.h"
#include "shellrecorder.h"
#include "split/splitsourcepage.h"
#include "testfiles.h"
#include "testsupport.h"
#include "widgetdriver.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace
{

// A marker file in the work folder tells whether the folder was emptied.
QString putMarkerInWorkFolder()
{
    // No separator is added, so this relies on WorkFolder() ending in one.
    const QString marker = WorkFolder() + QStringLiteral("marker.pdf");
    MakeFile(marker);
    return marker;
}

// Finds the action by its object name, which is the command number in decimal, and triggers it
// without opening the menu. A failed check leaves just this helper: the test is marked as failed,
// but its remaining lines still run.
void triggerMenuItem(QWidget* page, int helpButtonId, int commandId)
{
    auto* help = control<QPushButton>(page, helpButtonId);
    QVERIFY(help && help->menu());
    QAction* action = help->menu()->findChild<QAction*>(QString::number(commandId));
    QVERIFY(action);
    action->trigger();
}

// A bare page whose Next opens another bare page, to walk deep chains. Its
// Next (1010) can instead run long work that waits, serving events, until
// the test lets it end.
class ChainPage : public WizardPage
{
public:
    enum Control : int { NextId = 1010, BackId = 1011, HomeId = 1025, CloseId = 2 };

    // The number given to the base grows with the depth: 900 without an owner, 901 under an owner
    // of depth 0. Pages are nevertheless opened and looked up under 900, whatever their depth.
    // With busyClosing left empty, a close during work asks the usual question; with a text, that
    // text is shown and the close is refused.
    explicit ChainPage(WizardPage* owner, const QString& busyClosing = {})
        : WizardPage(owner, 900 + (owner ? owner->depth() + 1 : 0))
    {
        addTitleBar(0, 1002, true);
        Navigation nav;
        nav.next = NextId;
        nav.back = BackId;
        nav.home = HomeId;
        nav.close = CloseId;
        nav.busyLeaving = QStringLiteral("busy, stay");
        nav.busyNext = QStringLiteral("busy, no next");
        nav.busyClosing = busyClosing;
        addNavigation(nav);
    }

    // Long work as a run does it: busy (or not), serving events until
    // released or stopped.
    bool busyWork = true;
    bool released = false;
    // BusyScope is given the address of this flag, and a confirmed close during the work sets it,
    // which ends the loop in nextClicked().
    std::atomic<bool> stopRequested = false;
    bool workEnded = false;
    std::function<void()> meanwhile; // runs once, inside the work

    // Stays on the stack, serving events, until released or stopRequested is set. A test has to
    // arrange for one of them, in most cases through meanwhile, or the click that started the work
    // does not return.
    void nextClicked() override
    {
        // Optional, so that the page counts as busy just when busyWork is set. The scope lasts
        // until the handler returns, and so covers the whole wait.
        std::optional<BusyScope> busy;
        if (busyWork)
            busy.emplace(this, &stopRequested);
        // The member is emptied before the call is scheduled, so a second Next cannot run it
        // again. The zero timer fires from the event loop below, which puts the test's code inside
        // the running handler.
        if (auto once = std::exchange(meanwhile, nullptr))
            QTimer::singleShot(0, this, once);
        while (!released && !stopRequested)
            DrainMessageQueue();
        workEnded = true;
    }
    // The page is owned under the number 900, so a second call on the same owner replaces the page
    // opened by the first.
    ChainPage* openNext()
    {
        return static_cast<ChainPage*>(openNextPage(
            900, [](WizardPage* owner) { return std::make_unique<ChainPage>(owner); }));
    }
    // For a page built with other arguments. The cast is unchecked, so the factory must make a
    // ChainPage.
    ChainPage* openWith(const PageFactory& make)
    {
        return static_cast<ChainPage*>(openNextPage(900, make));
    }
    ChainPage* openBroken()
    {
        // The return type is spelled out because a body that just throws would be deduced as void
        // and would not fit the factory type.
        return static_cast<ChainPage*>(
            openNextPage(900, [](WizardPage*) -> std::unique_ptr<WizardPage> {
                throw std::runtime_error("x");
            }));
    }
    // Counts the calls to reset(), so a test can tell that going home reset the page it left.
    int resets = 0;

protected:
    void reset() override { ++resets; }
};

} // namespace

class TestWizard : public QObject
{
    Q_OBJECT

private:
    // Created in init() and deleted in cleanup(), so texts and scripted answers do not carry over
    // from one test to the next.
    ScriptedMessages* messages = nullptr;
    ShellRecorder* shell = nullptr;
    CountedExit exits;
    // Declared after exits because it takes its address: members are built in this order and
    // destroyed in reverse, so the counter outlives its installation.
    Installed<ProgramExit> installedExit{&exits};
    std::unique_ptr<CVelumarcProjDlg> start;

    // Relies on split being the option chosen on a fresh start page. Gives null if no such page
    // was opened, so a test that uses the page directly depends on Next having worked.
    WizardPage* goToSplitSource()
    {
        click(start.get(), 1000);
        return start->ownedPage(CTamberSelectPDFFileToSplitDlg::TemplateId);
    }

private slots:
    // Runs before each test function and each of its data rows. The recorders come before the
    // page, so they are in place from its construction on. The exit counter is a member that lives
    // through the whole run and has to be set back by hand.
    void init()
    {
        messages = new ScriptedMessages;
        shell = new ShellRecorder;
        exits.count = 0;
        start = std::make_unique<CVelumarcProjDlg>();
        start->show();
    }

    void cleanup()
    {
        // The page goes first, while the recorders it may still call exist.
        start.reset();
        delete shell;
        delete messages;
    }

    void startPageOffersSplitFirst()
    {
        // goToSplitSource() builds on this default.
        QVERIFY(start->splitChosen());
        QVERIFY(!start->mergeChosen());
        QCOMPARE(start->windowTitle(), QStringLiteral("Velumarc"));
        QVERIFY(start->windowFlags() & Qt::FramelessWindowHint);
        for (int id : {1001, 1000, 2, 1010, 1002, 1008, 1007})
            QVERIFY2(control(start.get(), id), qPrintable(QString::number(id)));
        QVERIFY(control(start.get(), 194)); // the banner
        // Each option and button has a letter of its own, and a name heard.
        QCOMPARE(MnemonicFaults(start.get()).join(u'\n'), QString());
        QCOMPARE(BadAccessibleNames(start.get()), QStringList());
    }

    void radiosUncheckEachOther()
    {
        auto* split = control<QRadioButton>(start.get(), 1008);
        auto* merge = control<QRadioButton>(start.get(), 1007);
        click(start.get(), 1007);
        QVERIFY(merge->isChecked());
        QVERIFY(!split->isChecked());
        // Clicking the checked one again keeps exactly one checked.
        click(start.get(), 1007);
        QVERIFY(merge->isChecked());
        QVERIFY(!split->isChecked());
        click(start.get(), 1008);
        QVERIFY(split->isChecked());
        QVERIFY(!merge->isChecked());
    }

    void nextOpensTheChosenPath_data()
    {
        QTest::addColumn<int>("radio");
        QTest::addColumn<int>("expectedTemplate");
        QTest::newRow("split") << 1008 << CTamberSelectPDFFileToSplitDlg::TemplateId;
        QTest::newRow("merge") << 1007 << CTamberPDFMergeFilesDlg1::TemplateId;
    }

    void nextOpensTheChosenPath()
    {
        QFETCH(int, radio);
        QFETCH(int, expectedTemplate);
        // Put down before Next is clicked, since opening a page is what empties the folder.
        const QString marker = putMarkerInWorkFolder();
        click(start.get(), radio);
        click(start.get(), 1000);

        WizardPage* page = start->ownedPage(expectedTemplate);
        QVERIFY(page);
        QVERIFY(page->isVisible());
        // The start page is hidden, not destroyed: it owns the new page and is shown again on
        // Back.
        QVERIFY(!start->isVisible());
        QCOMPARE(page->owner(), start.get());
        QCOMPARE(page->depth(), 1);
        QCOMPARE(page->objectName(), QString::number(expectedTemplate));
        QVERIFY(!QFileInfo::exists(marker));
    }

    void backShowsTheOwnerAndCleansTheWorkFolder()
    {
        WizardPage* page = goToSplitSource();
        QVERIFY(page);
        // Put down after the page was opened, because opening it had already emptied the folder;
        // what removes this marker is Back.
        const QString marker = putMarkerInWorkFolder();
        click(page, 1011);
        QVERIFY(start->isVisible());
        QVERIFY(!page->isVisible());
        QVERIFY(page->isWindowDestroyed());
        // The object stays with its owner until the owner's next Next.
        QCOMPARE(start->ownedPage(CTamberSelectPDFFileToSplitDlg::TemplateId), page);
        QVERIFY(!QFileInfo::exists(marker));
    }

    void nextAgainReplacesTheOwnedPage()
    {
        // A QPointer turns null when its page is deleted, so the test can ask about a page that
        // may be gone.
        QPointer<WizardPage> first = goToSplitSource();
        click(first, 1011);
        QPointer<WizardPage> second = goToSplitSource();
        QVERIFY(first.isNull());
        QVERIFY(second);
        QVERIFY(second->isVisible());

        // A merge page is owned beside the split page, one of each.
        click(second, 1011);
        click(start.get(), 1007);
        click(start.get(), 1000);
        QVERIFY(start->ownedPage(CTamberPDFMergeFilesDlg1::TemplateId));
        // Pages are owned by template number. Opening the merge page therefore leaves the split
        // page in place, although a second split page would have replaced it.
        QCOMPARE(start->ownedPage(CTamberSelectPDFFileToSplitDlg::TemplateId), second.data());
    }

    void homeWalksUpToTheStartPage()
    {
        // Without an owner this page is the top of the chain, the place where goHome() ends.
        ChainPage root(nullptr);
        root.show();
        QPointer<ChainPage> one = root.openNext();
        QPointer<ChainPage> two = one->openNext();
        QPointer<ChainPage> three = two->openNext();
        QCOMPARE(three->depth(), 3);
        QVERIFY(three->isVisible() && !two->isVisible() && !one->isVisible() && !root.isVisible());

        const QString marker = putMarkerInWorkFolder();
        three->goHome();
        QVERIFY(root.isVisible());
        QVERIFY(!one->isVisible() && !two->isVisible() && !three->isVisible());
        // The page that Home was called on is reset once on the way.
        QCOMPARE(three->resets, 1);
        QVERIFY(!QFileInfo::exists(marker));

        // Going forward again builds a fresh chain; the old one is gone.
        QPointer<ChainPage> fresh = root.openNext();
        // Replacing the first page is enough to delete the three: one owns two, and two owns
        // three.
        QVERIFY(one.isNull() && two.isNull() && three.isNull());
        QVERIFY(fresh->isVisible());
    }

    void aFailingNextLeavesThePageAsItWas()
    {
        ChainPage root(nullptr);
        root.show();
        QPointer<ChainPage> first = root.openNext();
        // Opening the first page hid the root. It is shown again by hand, so that the check below
        // can tell whether the failed attempt left it visible.
        root.show();
        QVERIFY(!root.openBroken());
        QVERIFY(root.isVisible());
        // The page owned before stays, and the user is told why nothing opened.
        QCOMPARE(root.ownedPage(900), first.data());
        QCOMPARE(messages->texts(),
                 QStringList{QStringLiteral("The next page cannot be shown: x")});
    }

    void closeAnsweredNoChangesNothing()
    {
        WizardPage* page = goToSplitSource();
        const QString marker = putMarkerInWorkFolder();
        // The answer is set beforehand because the question is asked and answered within the
        // click.
        messages->answer(MessageResult::No);
        click(page, 2);
        QCOMPARE(messages->lastText(), QStringLiteral("Are you sure to close the application?"));
        QCOMPARE(messages->shown().last().kind, MessageKind::Question);
        QCOMPARE(exits.count, 0);
        QVERIFY(page->isVisible());
        QVERIFY(QFileInfo::exists(marker));
    }

    void closeAnsweredYesCleansAndQuits_data()
    {
        QTest::addColumn<bool>("onStartPage");
        QTest::addColumn<int>("closeId");
        QTest::newRow("start page, Close") << true << 2;
        // The title bar's close button is 1002 on the start page but 1023 on the split source
        // page, while the Close button is 2 on both.
        QTest::newRow("start page, title bar") << true << 1002;
        QTest::newRow("later page, Close") << false << 2;
        QTest::newRow("later page, title bar") << false << 1023;
    }

    void closeAnsweredYesCleansAndQuits()
    {
        QFETCH(bool, onStartPage);
        QFETCH(int, closeId);
        QWidget* page = onStartPage ? static_cast<QWidget*>(start.get()) : goToSplitSource();
        const QString marker = putMarkerInWorkFolder();
        messages->answer(MessageResult::Yes);
        click(page, closeId);
        // The exit is counted and not carried out, so the state left behind can still be checked.
        QCOMPARE(exits.count, 1);
        QVERIFY(!QFileInfo::exists(marker));
    }

    // Where Enter and Escape land on the start page and the page after it,
    // by the control that has the focus.
    void enterAndEscape_data()
    {
        QTest::addColumn<bool>("onSourcePage");
        QTest::addColumn<int>("focusId");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("lands"); // "next", "close question", "nothing"
        // Takes lands as plain text and converts it, because the value streamed into a row must
        // have exactly the type of its column.
        const auto row = [](const char* name, bool source, int focus, int key, const char* lands) {
            QTest::newRow(name) << source << focus << key << QString::fromLatin1(lands);
        };
        row("start, Enter on Split", false, CVelumarcProjDlg::SplitId, Qt::Key_Return, "next");
        row("start, keypad Enter on Merge", false, CVelumarcProjDlg::MergeId, Qt::Key_Enter,
            "next");
        row("start, Enter on Next", false, CVelumarcProjDlg::NextId, Qt::Key_Return, "next");
        row("start, Enter on Close asks", false, CVelumarcProjDlg::CloseId, Qt::Key_Return,
            "close question");
        row("start, Escape on Split", false, CVelumarcProjDlg::SplitId, Qt::Key_Escape,
            "nothing");
        row("start, Escape on Close", false, CVelumarcProjDlg::CloseId, Qt::Key_Escape,
            "nothing");
        row("source, Enter in the path", true, CTamberSelectPDFFileToSplitDlg::PathEditId,
            Qt::Key_Return, "next");
        row("source, Escape in the path", true, CTamberSelectPDFFileToSplitDlg::PathEditId,
            Qt::Key_Escape, "nothing");
    }

    void enterAndEscape()
    {
        QFETCH(bool, onSourcePage);
        QFETCH(int, focusId);
        QFETCH(int, key);
        QFETCH(QString, lands);
        WizardPage* page = onSourcePage ? goToSplitSource() : start.get();
        QVERIFY(page);
        QWidget* focus = control(page, focusId);
        QVERIFY(focus);
        // Focus needs an active window, so the page is activated before the control is focused and
        // the key sent.
        page->activateWindow();
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key(key));
        const QString closeQuestion = QStringLiteral("Do you want to close the application?");
        if (lands == QLatin1String("next") && !onSourcePage) {
            // The expected page is read from the checked radio, not from the focused one, since
            // focus alone need not check a radio.
            QVERIFY(start->ownedPage(start->splitChosen() ? CTamberSelectPDFFileToSplitDlg::TemplateId
                                                          : CTamberPDFMergeFilesDlg1::TemplateId));
            QVERIFY(!start->isVisible());
        } else if (lands == QLatin1String("next")) {
            // Next checks the path: nothing was typed.
            QCOMPARE(messages->texts().size(), 1);
            QVERIFY(!messages->texts().first().contains(closeQuestion));
        } else if (lands == QLatin1String("close question")) {
            QCOMPARE(messages->texts().size(), 1);
            QCOMPARE(exits.count, 0); // answered No
        } else {
            QVERIFY(messages->texts().isEmpty());
            QVERIFY(page->isVisible());
            // Asked just for the start page: in the source page rows the start page already owns
            // the split page, as that is how the test got there.
            if (!onSourcePage)
                QVERIFY(!start->ownedPage(CTamberSelectPDFFileToSplitDlg::TemplateId));
        }
        QCOMPARE(exits.count, 0);
    }

    // In the About box Escape does nothing; Enter presses the focused OK.
    void enterAndEscapeInTheAboutBox()
    {
        CTamberAboutDlg about;
        bool openAfterEscape = false;
        // Set up before exec(), which does not return until the box is closed, so the keys have to
        // be pressed from inside it.
        WhenModalShown(
            [&](QWidget* window) {
                QTest::keyClick(window, Qt::Key_Escape);
                // Recorded here because after exec() the box is closed in either case and the
                // effect of Escape can no longer be seen.
                openAfterEscape = window->isVisible();
                if (QWidget* ok = window->findChild<QWidget*>(QStringLiteral("1"))) {
                    ok->setFocus();
                    QTest::keyClick(ok, Qt::Key_Return);
                }
            },
            42);
        QCOMPARE(about.exec(), int(QDialog::Accepted));
        QVERIFY(openAfterEscape);
    }

    void pressOnAnEmptySpotDragsThePage()
    {
        const QPoint before = start->pos();
        // The point has to lie on a part of the page without a control, or the press would not be
        // one on the page itself.
        const QPoint inside(300, 300);
        QMouseEvent press(QEvent::MouseButtonPress, inside, start->mapToGlobal(inside),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(start.get(), &press);
        // (40, 25) is well beyond the usual drag distance of 10 pixels. In page coordinates the
        // pointer goes from (300, 300) to (340, 325).
        const QPoint moved = inside + QPoint(40, 25);
        // A move has no button that caused it, so the first button argument is empty and the
        // second tells that the left one is held.
        QMouseEvent move(QEvent::MouseMove, moved, start->mapToGlobal(moved), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(start.get(), &move);
        // Mapped after the move, this point includes the page's own shift and lies (80, 50) from
        // the press on the screen. The page must still end at (40, 25), so the release may not
        // move it again.
        QMouseEvent release(QEvent::MouseButtonRelease, moved, start->mapToGlobal(moved),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(start.get(), &release);
        QCOMPARE(start->pos(), before + QPoint(40, 25));
    }

    // The page moves only once the pointer has gone a drag's distance, so
    // that a click, or a double click on the banner, leaves it in place.
    void aPressWithoutADragLeavesThePageInPlace()
    {
        const QPoint before = start->pos();
        const QPoint inside(300, 300);
        QMouseEvent press(QEvent::MouseButtonPress, inside, start->mapToGlobal(inside),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(start.get(), &press);
        // Half the distance that starts a drag: with the usual 10 pixels, the pointer moves by 5.
        const QPoint wiggled = inside + QPoint(QApplication::startDragDistance() / 2, 0);
        QMouseEvent move(QEvent::MouseMove, wiggled, start->mapToGlobal(wiggled), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(start.get(), &move);
        QMouseEvent release(QEvent::MouseButtonRelease, wiggled, start->mapToGlobal(wiggled),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(start.get(), &release);
        QCOMPARE(start->pos(), before);
    }

    void aboutTextHasTheTitleAndVersion()
    {
        QCOMPARE(CTamberAboutDlg::versionText(), QStringLiteral("Velumarc  v2.0"));
        CTamberAboutDlg about;
        // The label must show the same text as versionText(), so both are compared with the same
        // literal, two spaces included.
        QCOMPARE(control<QLabel>(&about, 1003)->text(), QStringLiteral("Velumarc  v2.0"));
        QCOMPARE(BadAccessibleNames(&about), QStringList());
        QCOMPARE(MnemonicFaults(&about).join(u'\n'), QString());
        // The two checks differ in the ampersand: ShownText() gives the caption as the user sees
        // it, text() the raw one with its accelerator.
        QCOMPARE(ShownText(control<QPushButton>(&about, CTamberAboutDlg::OkId)), QStringLiteral("OK"));
        QCOMPARE(control<QPushButton>(&about, CTamberAboutDlg::OkId)->text(), QStringLiteral("&OK"));
    }

    // The letters stay apart in every language the program speaks, on the
    // start page and in the About box.
    void mnemonicsStayApartInEveryLanguage_data() { AddLanguageRows(); }

    void mnemonicsStayApartInEveryLanguage()
    {
        QFETCH(QString, language);
        const InstalledTranslation translation(language);
        QVERIFY(translation.loaded());
        // A page of its own, since the one from init() was built before this translation was
        // installed.
        CVelumarcProjDlg page;
        CTamberAboutDlg about;
        // The faults of the page and the box are found separately and then joined: the same letter
        // in both is no clash, as the two lists come from separate calls.
        QCOMPARE((MnemonicFaults(&page) + MnemonicFaults(&about)).join(u'\n'), QString());
    }

    void aboutLinksOpenTheirTargets()
    {
        CTamberAboutDlg about;
        // The order of the clicks is the order in which the recorder lists the addresses, so the
        // comparison below also ties each link to its target.
        for (int id : {1004, 1005, 1006})
            QTest::mouseClick(control(&about, id), Qt::LeftButton);
        QCOMPARE(shell->opened,
                 (QList<QUrl>{QUrl(Settings::CompanyWebSite),
                              QUrl(QStringLiteral("mailto:") + Settings::SupportEmail),
                              QUrl(QStringLiteral("mailto:") + Settings::SalesEmail)}));
        // Each address is a site or a mailbox of its own, so a link that opens
        // another's target cannot pass.
        QVERIFY(Settings::SupportEmail != Settings::SalesEmail);
        QVERIFY(QUrl(Settings::CompanyWebSite) != QUrl(Settings::ProductWebPage));
        QCOMPARE(control(&about, 1005)->toolTip(), shell->opened[1].toString());
    }

    void helpMenuOpensTheHelpDocument()
    {
        // The folder starts empty, so the first trigger meets a missing document: one message, and
        // nothing opened.
        QTemporaryDir folder;
        Shell::setHelpFolder(folder.path());
        triggerMenuItem(start.get(), 1001, 32771);
        QCOMPARE(messages->lastText(),
                 QStringLiteral("Velumarc help file not found, please re-install the software. "));
        QVERIFY(shell->opened.isEmpty());

        // An empty file is enough, as what counts here is that the document exists.
        QFile help(Shell::helpFilePath());
        QVERIFY(help.open(QIODevice::WriteOnly));
        help.close();
        // Drops the message of the first attempt, so that the check below speaks of the second
        // alone.
        messages->clear();
        triggerMenuItem(start.get(), 1001, 32771);
        QVERIFY(messages->shown().isEmpty());
        // value(0) gives an empty address when nothing was opened, so the comparison fails without
        // reading past the end of the list.
        QCOMPARE(shell->opened.value(0), QUrl::fromLocalFile(Shell::helpFilePath()));
        // The help folder is shared by the whole program. Left set, it would send
        // theHelpDocumentShipsNextToTheProgram to a temporary folder that is gone.
        Shell::setHelpFolder({});
    }

    void helpMenuOpensTheWebPageAndAbout()
    {
        WizardPage* page = goToSplitSource();
        // The Help button is 1009 on this page and 1001 on the start page, while the command
        // numbers of its menu are the same.
        triggerMenuItem(page, 1009, 32775);
        QCOMPARE(shell->opened, QList<QUrl>{QUrl(Settings::ProductWebPage)});
        QVERIFY(QUrl(Settings::ProductWebPage) != QUrl(Settings::CompanyWebSite));

        bool aboutShown = false;
        WhenModalShown([&aboutShown](QWidget* window) {
            aboutShown = qobject_cast<CTamberAboutDlg*>(window) != nullptr;
        });
        triggerMenuItem(page, 1009, 32773);
        QVERIFY(aboutShown);
    }

    // The document the Help menu opens is the one written for the program,
    // whole.
    void theHelpDocumentShipsNextToTheProgram()
    {
        const QByteArray written = ReadFileBytes(QStringLiteral(VELUMARC_HELP_SOURCE));
        // Guards the comparison below: if both reads gave nothing, they would be equal and pass.
        QVERIFY(written.contains("<title>"));
        QCOMPARE(ReadFileBytes(Shell::helpFilePath()), written);
    }

    // While a page works, the window serves events: every other command of
    // the chain refuses, and no page is deleted under the running work.
    void noCommandRunsWhileAPageIsBusy()
    {
        ChainPage root(nullptr);
        root.show();
        QPointer<ChainPage> page = root.openNext();
        // Opened and left again with Back, so the working page owns a page that must survive the
        // work along with it.
        QPointer<ChainPage> owned = page->openNext();
        click(owned, ChainPage::BackId);
        QVERIFY(page->isVisible());

        bool aliveMeanwhile = false;
        // Runs during the click on Next further down, which is why it can capture the test's
        // locals by reference.
        page->meanwhile = [&] {
            click(page, ChainPage::BackId);
            click(page, ChainPage::HomeId);
            click(page, ChainPage::NextId);
            // The start page's Next would replace the working page.
            static_cast<QAbstractButton*>(control(&root, ChainPage::NextId))->click();
            // Taken after the four refused commands and before the work is released: the page must
            // still exist and be the one shown.
            aliveMeanwhile = !page.isNull() && page->isVisible() && !root.isVisible();
            page->released = true;
        };
        click(page, ChainPage::NextId);

        QVERIFY(aliveMeanwhile);
        QVERIFY(page && page->workEnded);
        // In the order of the clicks: Back and Home give the text about leaving; the page's own
        // Next and the root's Next give the one about opening.
        QCOMPARE(messages->texts(),
                 (QStringList{QStringLiteral("busy, stay"), QStringLiteral("busy, stay"),
                              QStringLiteral("busy, no next"), QStringLiteral("busy, no next")}));
        // Once the work is over, the page goes when the start page opens a new one.
        QVERIFY(root.openNext());
        QVERIFY(page.isNull() && owned.isNull());
    }

    // A page replaced while one of its handlers waits is deleted only after
    // that handler has returned.
    void aReplacedPageOutlivesItsRunningHandler()
    {
        ChainPage root(nullptr);
        root.show();
        QPointer<ChainPage> page = root.openNext();
        // Without the busy mark the root's openNext() is not refused, so the page can be replaced
        // while its handler still waits.
        page->busyWork = false;
        bool aliveAfterReplacement = false;
        page->meanwhile = [&] {
            root.openNext();
            // The page has lost its place with the root by now, but nextClicked() is still on the
            // stack and reads its members, so the object has to stay.
            aliveAfterReplacement = !page.isNull();
            page->released = true;
        };
        click(page, ChainPage::NextId);
        QVERIFY(aliveAfterReplacement);
        // The deletion is due by the time the click returns, once the handler has finished.
        QVERIFY(page.isNull());
        QVERIFY(root.ownedPage(900));
    }

    // Close answered Yes while work runs stops the work; the program ends once
    // the handler has returned, and only then.
    void closeDuringWorkEndsTheProgramAfterIt()
    {
        ChainPage root(nullptr);
        root.show();
        QPointer<ChainPage> page = root.openNext();
        const QString marker = putMarkerInWorkFolder();
        // Starts at -1, so a callback that did not run cannot pass for one that counted no exits.
        int exitsMeanwhile = -1;
        bool markerMeanwhile = false;
        // Does not set released: the confirmed close has to end the loop by itself, through
        // stopRequested.
        page->meanwhile = [&] {
            messages->answer(MessageResult::Yes);
            click(page, ChainPage::CloseId);
            exitsMeanwhile = exits.count;
            markerMeanwhile = QFileInfo::exists(marker);
        };
        click(page, ChainPage::NextId);
        QVERIFY(page->stopRequested);
        QCOMPARE(exitsMeanwhile, 0);
        QVERIFY(markerMeanwhile); // nothing is cleaned under the running work
        // Counted once the click has returned: the exit waited for the handler, and so did the
        // cleaning of the work folder.
        QCOMPARE(exits.count, 1);
        QVERIFY(!QFileInfo::exists(marker));
        // Nothing runs any more on the way out.
        click(root.ownedPage(900), ChainPage::BackId);
        // The one text is the close question. A Back that still ran or was refused aloud would
        // have added to it or emptied the chain.
        QVERIFY(messages->texts().size() == 1);
    }

    void closeRefusesWhileARunSaysSo()
    {
        ChainPage root(nullptr);
        QPointer<ChainPage> page = root.openWith(
            [](WizardPage* owner) { return std::make_unique<ChainPage>(owner, "stop first"); });
        page->meanwhile = [&] {
            click(page, ChainPage::CloseId);
            page->close(); // the window manager's close, too
            page->released = true;
        };
        click(page, ChainPage::NextId);
        // The button and the window's own close each give the same refusal, and the work goes on
        // until the test releases it.
        QCOMPARE(messages->texts(),
                 (QStringList{QStringLiteral("stop first"), QStringLiteral("stop first")}));
        QCOMPARE(exits.count, 0);
    }

    // Alt+F4 or any close from the window manager is the title-bar close.
    void windowManagerCloseAsksLikeTheCloseButton_data()
    {
        QTest::addColumn<int>("page");
        // 0 stands for the start page itself; the other rows carry the template number of the page
        // to open first.
        QTest::newRow("start page") << 0;
        QTest::newRow("split source page") << int(CTamberSelectPDFFileToSplitDlg::TemplateId);
        QTest::newRow("merge list page") << int(CTamberPDFMergeFilesDlg1::TemplateId);
    }

    void windowManagerCloseAsksLikeTheCloseButton()
    {
        QFETCH(int, page);
        // Split is chosen from the start, so just the merge row has to pick its option before
        // Next.
        if (page == CTamberPDFMergeFilesDlg1::TemplateId)
            click(start.get(), CVelumarcProjDlg::MergeId);
        if (page != 0)
            click(start.get(), CVelumarcProjDlg::NextId);
        WizardPage* shown = page == 0 ? start.get() : start->ownedPage(page);
        QVERIFY(shown && shown->isVisible());

        messages->answer(MessageResult::No);
        // close() gives false when the page turns the close event down, which is how a No reaches
        // the window manager.
        QVERIFY(!shown->close());
        QVERIFY(shown->isVisible());
        QCOMPARE(exits.count, 0);
        messages->answer(MessageResult::Yes);
        shown->close();
        // The question comes twice, once for the No and once for the Yes.
        QCOMPARE(messages->texts(),
                 QStringList(2, QStringLiteral("Are you sure to close the application?")));
        QCOMPARE(exits.count, 1);
    }

    // However a radio is changed, exactly one stays checked, and both show
    // themselves to assistive technology as radio buttons.
    void radiosStayExclusiveForAssistiveTechnology()
    {
        auto* split = control<QRadioButton>(start.get(), CVelumarcProjDlg::SplitId);
        auto* merge = control<QRadioButton>(start.get(), CVelumarcProjDlg::MergeId);
        for (QRadioButton* radio : {split, merge}) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(radio);
            QVERIFY(accessible);
            QCOMPARE(accessible->role(), QAccessible::RadioButton);
        }
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(merge);
        QVERIFY(accessible->actionInterface());
        // Toggles through the accessibility interface, as a screen reader would, without a mouse
        // click on the button.
        accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(merge->isChecked());
        QVERIFY(!split->isChecked());
        merge->setChecked(false); // unchecking the only checked one is refused
        // Tells that exactly one of the two is checked. Which one it is shows below, where Next
        // has to open the merge page.
        QVERIFY(merge->isChecked() != split->isChecked());

        click(start.get(), CVelumarcProjDlg::NextId);
        QVERIFY(start->ownedPage(CTamberPDFMergeFilesDlg1::TemplateId));
        QVERIFY(!start->ownedPage(CTamberSelectPDFFileToSplitDlg::TemplateId));
    }

    void minimizeButtonMinimizes()
    {
        // On the start page 1010 is the minimize button; the same number is Next on a ChainPage.
        click(start.get(), 1010);
        QVERIFY(start->isMinimized());
    }

    void helpButtonRestsAfterItsMenuOpenedABox_data()
    {
        QTest::addColumn<bool>("pointerBackOnTheButton");
        QTest::newRow("pointer left on the box") << false;
        QTest::newRow("pointer back on the button") << true;
    }

    // A box opened from the Help menu takes the pointer away while the page
    // hears nothing of it; once the box is gone, the button looks as the
    // pointer finds it.
    void helpButtonRestsAfterItsMenuOpenedABox()
    {
        QFETCH(bool, pointerBackOnTheButton);
        auto* help = control<QPushButton>(start.get(), CVelumarcProjDlg::HelpId);
        QVERIFY(help);
        // Set by hand because triggerMenuItem() does not open the menu, so the button would
        // otherwise not look pressed.
        help->setDown(true); // pressed, its menu open
        bool aboutShown = false;
        WhenModalShown([&](QWidget* box) {
            aboutShown = qobject_cast<CTamberAboutDlg*>(box) != nullptr;
            // The pointer is placed while the box is open, because the page looks for it once the
            // box has closed.
            QCursor::setPos(pointerBackOnTheButton ? help->mapToGlobal(help->rect().center())
                                                   : box->mapToGlobal(box->rect().center()));
            // Under X11 the page, blocked by the box, is not told that the
            // pointer left; offscreen tells it. Leave the button as X11 does.
            help->setAttribute(Qt::WA_UnderMouse, true);
        });
        triggerMenuItem(start.get(), CVelumarcProjDlg::HelpId, 32773);

        QVERIFY(aboutShown);
        // Confirms that the pointer is where the row wants it; otherwise the check of the button's
        // look would prove nothing.
        QCOMPARE(help->rect().contains(help->mapFromGlobal(QCursor::pos())),
                 pointerBackOnTheButton);
        // underMouse() reads the attribute that was forced on above, so in the row with the
        // pointer on the box the page must have cleared it.
        QCOMPARE(help->underMouse(), pointerBackOnTheButton);
        QVERIFY(!help->isDown());
    }

    void startPageShowsItsTextsWholeAtLargerFonts_data()
    {
        QTest::addColumn<qreal>("points");
        for (const qreal points : {9.0, 11.0, 12.0, 14.0})
            QTest::addRow("%g pt", points) << points;
    }

    void startPageShowsItsTextsWholeAtLargerFonts()
    {
        QFETCH(qreal, points);
        // The font belongs to the whole application, so the old one is kept to be put back for the
        // tests that follow.
        const QFont previous = QApplication::font();
        QFont font = previous;
        font.setPointSizeF(points);
        QApplication::setFont(font);
        // Built after the font was changed, so that its layout is made for the larger text.
        CVelumarcProjDlg page;
        page.show();
        const bool exposed = QTest::qWaitForWindowExposed(&page);
        const QStringList cut = CutTexts(&page);
        // Put back before the first check, since a failing check returns at once and would leave
        // the large font to later tests. For that reason the results are held in locals until
        // here.
        QApplication::setFont(previous);
        QVERIFY(exposed);
        QCOMPARE(cut, QStringList());
        // The page may grow for larger fonts but must not fall below 660 by 490.
        QVERIFY(page.width() >= 660 && page.height() >= 490);
    }
};

// The pages are widgets, so this main sets up a full QApplication.
QTEST_MAIN(TestWizard)
#include "test_wizard.moc"
