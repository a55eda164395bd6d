#include "wizardpage.h"

#include "common/messages.h"
#include "common/runtexts.h"
#include "common/services.h"
#include "common/texts.h"
#include "common/workfolder.h"
#include "kit/busycursor.h"
#include "kit/shellactions.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

void exitProgram()
{
    if (ProgramExit* installed = Current<ProgramExit>())
        installed->exitProgram();
    else
        QCoreApplication::exit(0);
}

// A box that a menu command opened took the pointer away without the button
// hearing of it, so the button would keep its pressed or hover look until the
// pointer next crossed it. It takes the look of where the pointer is now.
void settleButtonLook(QPushButton* button)
{
    button->setDown(false);
    const bool pointerOver = button->rect().contains(button->mapFromGlobal(QCursor::pos()));
    if (button->underMouse() && !pointerOver) {
        button->setAttribute(Qt::WA_UnderMouse, false);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(button, &leave);
    }
    button->update();
}

} // namespace

PageChain::~PageChain() = default;

PageChain::Handler::Handler(std::shared_ptr<PageChain> chain) : m_chain(std::move(chain))
{
    ++m_chain->m_handlerDepth;
}

PageChain::Handler::~Handler()
{
    --m_chain->m_handlerDepth;
    m_chain->settle();
}

void PageChain::retire(std::unique_ptr<WizardPage> page)
{
    page->hide();
    m_retired.push_back(std::move(page));
    settle();
}

void PageChain::requestExit()
{
    m_exitRequested = true;
    for (std::atomic<bool>* stop : m_stopFlags)
        *stop = true;
}

// Runs when a handler returned: only with an empty stack can pages go and
// the program end.
void PageChain::settle()
{
    if (m_handlerDepth > 0)
        return;
    // Deleting a page may run handlers of its own (none do today); take the
    // list first so that nothing is deleted twice.
    std::vector<std::unique_ptr<WizardPage>> retired;
    retired.swap(m_retired);
    retired.clear();
    if (m_exitRequested) {
        CleanWorkFolder();
        exitProgram();
    }
}

WizardPage::BusyScope::BusyScope(WizardPage* page, std::atomic<bool>* stopFlag)
    : m_chain(page->chain()), m_stopFlag(stopFlag)
{
    ++m_chain.m_busyScopes;
    if (m_stopFlag)
        m_chain.m_stopFlags.push_back(m_stopFlag);
}

WizardPage::BusyScope::~BusyScope()
{
    --m_chain.m_busyScopes;
    auto& flags = m_chain.m_stopFlags;
    flags.erase(std::remove(flags.begin(), flags.end(), m_stopFlag), flags.end());
}

WizardPage::WizardPage(WizardPage* owner, int templateId)
    // No parent object: the owner holds its pages in one place only.
    : FramelessDialog(nullptr), m_owner(owner),
      m_chain(owner ? owner->m_chain : std::make_shared<PageChain>()), m_templateId(templateId),
      m_depth(owner ? owner->depth() + 1 : 0)
{
    setObjectName(QString::number(templateId));
    // Every page has the same title; its role (X11's WM_WINDOW_ROLE) tells
    // the window manager, and scripts that look at the screen, which it is.
    setWindowRole(objectName());
    // The least size; the user may give the window more, or maximise it.
    setMinimumSize(660, 490);
    resize(minimumSize());
    makeResizable();
    // A page is a window of its own, not a dialog over its owner.
    setWindowModality(Qt::NonModal);
}

WizardPage::~WizardPage()
{
    m_ownedPages.clear();
    if (!m_owner)
        m_chain->m_retired.clear(); // the start page goes last
}

WizardPage* WizardPage::ownedPage(int templateId) const
{
    const auto it = m_ownedPages.find(templateId);
    return it == m_ownedPages.end() ? nullptr : it->second.get();
}

void WizardPage::handle(const std::function<void()>& handler, const QString& busyMessage)
{
    if (m_chain->exitRequested())
        return;
    if (m_chain->busy()) {
        if (!busyMessage.isEmpty()) {
            PageChain::Handler running(m_chain);
            ShowMessage(this, busyMessage);
        }
        return;
    }
    handleEvenWhenBusy(handler);
}

void WizardPage::handleEvenWhenBusy(const std::function<void()>& handler)
{
    if (m_chain->exitRequested())
        return;
    PageChain::Handler running(m_chain);
    try {
        handler();
    } catch (const std::exception& error) {
        // Nothing may leave a handler into the event loop; say what went wrong.
        ShowMessage(this, QCoreApplication::translate("WizardPage", "The operation could not be completed: %1")
                              .arg(ExceptionText(error)));
    }
}

void WizardPage::onClicked(QAbstractButton* button, std::function<void()> handler,
                           const QString& busyMessage)
{
    connect(button, &QAbstractButton::clicked, this,
            [this, handler = std::move(handler), busyMessage] { handle(handler, busyMessage); });
}

void WizardPage::addNavigation(const Navigation& ids)
{
    m_navigation = ids;
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    if (ids.help) {
        QPushButton* help =
            MakeButton(this, ids.help, QCoreApplication::translate("WizardPage", "&Help"),
                       ids.helpTooltip.isEmpty() ? QCoreApplication::translate("WizardPage", "Help")
                                                 : ids.helpTooltip,
                       168);
        showHelpMenuActions(help);
        row->addWidget(help);
    }
    if (ids.home) {
        QPushButton* home =
            MakeButton(this, ids.home, QCoreApplication::translate("WizardPage", "H&ome"),
                       QCoreApplication::translate("WizardPage", "Click Home to get on the software home page"), 171);
        connect(home, &QPushButton::clicked, this, &WizardPage::goHome);
        row->addWidget(home);
    }
    row->addStretch(1);
    if (ids.back) {
        QPushButton* back =
            MakeButton(this, ids.back, QCoreApplication::translate("WizardPage", "&Back"),
                       QCoreApplication::translate("WizardPage", "Click back to get on the previous page"), 156);
        connect(back, &QPushButton::clicked, this, &WizardPage::goBack);
        row->addWidget(back);
    }
    if (ids.next) {
        QPushButton* next =
            MakeButton(this, ids.next, QCoreApplication::translate("WizardPage", "&Next"),
                       ids.nextTooltip.isEmpty()
                           ? QCoreApplication::translate("WizardPage",
                                                         "Click next to continue the application")
                           : ids.nextTooltip,
                       182);
        // The arrow after the caption, whichever way the window reads.
        next->setLayoutDirection(next->isRightToLeft() ? Qt::LeftToRight : Qt::RightToLeft);
        onClicked(
            next, [this] { nextClicked(); }, ids.busyNext);
        row->addWidget(next);
        // Enter goes on, as in any wizard; a page without Next ignores it.
        setEnterButton(next);
    }
    if (ids.close) {
        QPushButton* close = MakeButton(this, ids.close, QCoreApplication::translate("WizardPage", "&Close"),
                                        QCoreApplication::translate("WizardPage", "Close the application"), 165);
        connect(close, &QPushButton::clicked, this, &WizardPage::closeApplication);
        row->addWidget(close);
    }
    body()->addStretch(1);
    body()->addLayout(row);
    m_navigationRow = row;
}

QPushButton* WizardPage::navigationButton(int id) const
{
    return findChild<QPushButton*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

void WizardPage::addNavigationWidget(QWidget* widget, int beforeId)
{
    m_navigationRow->insertWidget(m_navigationRow->indexOf(navigationButton(beforeId)), widget);
}

void WizardPage::showHelpMenuActions(QPushButton* helpButton)
{
    auto* menu = new QMenu(helpButton);
    menu->setObjectName(QStringLiteral("138"));
    // The menu's commands only show things, so they work while the chain is busy.
    const auto add = [this, menu, helpButton](const QString& caption, int id,
                                              std::function<void()> command) {
        QAction* action = menu->addAction(
            caption, this, [this, button = QPointer(helpButton), command = std::move(command)] {
                handleEvenWhenBusy(command);
                if (button)
                    settleButtonLook(button);
            });
        action->setObjectName(QString::number(id));
    };
    add(QCoreApplication::translate("WizardPage", "Help"), 32771, [this] { Shell::openHelpFile(this); });
    add(QCoreApplication::translate("WizardPage", "Software Webpage"), 32775, [this] { Shell::openProductWebPage(this); });
    add(QCoreApplication::translate("WizardPage", "About"), 32773, [this] {
        if (m_chain->showAbout)
            m_chain->showAbout();
    });
    helpButton->setMenu(menu);
}

WizardPage* WizardPage::openNextPage(int templateId, const PageFactory& make)
{
    std::unique_ptr<WizardPage> page;
    try {
        page = make(this);
    } catch (const std::exception& error) {
        ShowMessage(this, QCoreApplication::translate("WizardPage", "The next page cannot be shown: %1")
                              .arg(ExceptionText(error)));
        return nullptr;
    }
    if (auto old = m_ownedPages.extract(templateId))
        m_chain->retire(std::move(old.mapped()));
    WizardPage* next = page.get();
    m_ownedPages[templateId] = std::move(page);
    // The wizard reads as one window moving through its pages.
    showInMyPlace(next);
    hide();
    return next;
}

void WizardPage::goBack()
{
    handle(
        [this] {
            BusyCursor busy;
            reset();
            if (cleansWorkFolderOnBack())
                CleanWorkFolder();
            if (m_owner)
                showInMyPlace(m_owner);
            destroyWindow();
        },
        m_navigation.busyLeaving);
}

void WizardPage::goHome()
{
    handle(
        [this] {
            reset();
            CleanWorkFolder();
            showInMyPlace(startPage());
            destroyWindow();
        },
        m_navigation.busyLeaving);
}

void WizardPage::closeApplication()
{
    if (m_chain->busy() && !m_navigation.busyClosing.isEmpty()) {
        handle({}, m_navigation.busyClosing);
        return;
    }
    // Asked even while busy: a Yes stops the work and the program ends once
    // it has returned.
    handleEvenWhenBusy([this] {
        if (!AskYes(this, Texts::CloseQuestion))
            return;
        clearOnClose();
        m_chain->requestExit();
    });
}

void WizardPage::titleBarCloseClicked()
{
    closeApplication();
}

void WizardPage::closeEvent(QCloseEvent* event)
{
    // The window stays; the program ends only by a Yes to the close question.
    event->ignore();
    closeApplication();
}

WizardPage* WizardPage::startPage()
{
    WizardPage* page = this;
    for (int step = 0; step < m_depth && page->m_owner; ++step)
        page = page->m_owner;
    return page;
}

void WizardPage::showInMyPlace(WizardPage* page)
{
    // The page takes this one's place and size, maximised or not.
    if (isMaximized())
        page->showMaximized();
    else
        page->showNormalAt(geometry());
}

void WizardPage::destroyWindow()
{
    m_windowDestroyed = true;
    hide();
}
