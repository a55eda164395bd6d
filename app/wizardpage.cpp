/*
 * Implements the movement between wizard pages. Each page keeps the pages it opened in a map and
 * points back to its owner, so Next goes down this chain and Back and Home go up it, handing the
 * window position along. Leaving a page hides it without deleting it; the object stays in its
 * owner's map until a page of the same kind replaces it or the owner goes. Back, Home and Close
 * first ask refuseToLeave, before anything is cleared.
 */
#include "wizardpage.h"

#include "app/aboutdialog.h"
#include "app/busycursor.h"
#include "app/shellactions.h"
#include "common/messages.h"
#include "common/workfolder.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// Returns a reference so that SetQuitHandler can replace the stored function, which is created on
// first use.
std::function<void()>& quitHandler()
{
    static std::function<void()> handler = [] { QCoreApplication::exit(0); };
    return handler;
}

const QString CloseQuestion = QStringLiteral("Are you sure to close the application?");

} // namespace

// The handler must be callable, since QuitApplication calls it without a test and an empty one
// would throw.
void SetQuitHandler(std::function<void()> handler)
{
    quitHandler() = std::move(handler);
}

void QuitApplication()
{
    quitHandler()();
}

// Depth counts from the start page: 0 there, 1 for the page it opens, 2 for the next.
WizardPage::WizardPage(WizardPage* owner, int templateId)
    : FramelessDialog(owner), m_owner(owner), m_templateId(templateId),
      m_depth(owner ? owner->depth() + 1 : 0)
{
    setObjectName(QString::number(templateId));
    setFixedSize(660, 490);
    // A page is a window of its own, not a dialog over its owner.
    setWindowModality(Qt::NonModal);
}

WizardPage::~WizardPage() = default;

// The pointer is borrowed and goes stale when openNextPage replaces that kind of page.
WizardPage* WizardPage::ownedPage(int templateId) const
{
    const auto it = m_ownedPages.find(templateId);
    return it == m_ownedPages.end() ? nullptr : it->second.get();
}

// Call it after the page's content is in place, because the row is appended to the body below a
// stretch.
void WizardPage::addNavigation(const Navigation& ids)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    if (ids.help) {
        QPushButton* help =
            MakeButton(this, ids.help, QStringLiteral("Help"), ids.helpTooltip, 168);
        showHelpMenuActions(help);
        row->addWidget(help);
    }
    if (ids.home) {
        QPushButton* home =
            MakeButton(this, ids.home, QStringLiteral("Home"),
                       QStringLiteral("Click Home to get on the software home page"), 171);
        connect(home, &QPushButton::clicked, this, &WizardPage::goHome);
        row->addWidget(home);
    }
    row->addStretch(1);
    if (ids.back) {
        QPushButton* back =
            MakeButton(this, ids.back, QStringLiteral("Back"),
                       QStringLiteral("Click back to get on the previous page"), 156);
        connect(back, &QPushButton::clicked, this, &WizardPage::goBack);
        row->addWidget(back);
    }
    if (ids.next) {
        QPushButton* next =
            MakeButton(this, ids.next, QStringLiteral("Next"), ids.nextTooltip, 182);
        next->setLayoutDirection(Qt::RightToLeft); // arrow after the caption
        connect(next, &QPushButton::clicked, this, [this] { nextClicked(); });
        row->addWidget(next);
    }
    if (ids.close) {
        QPushButton* close = MakeButton(this, ids.close, QStringLiteral("Close"),
                                        QStringLiteral("Close the application"), 165);
        connect(close, &QPushButton::clicked, this, &WizardPage::closeApplication);
        row->addWidget(close);
    }
    body()->addStretch(1);
    body()->addLayout(row);
}

QPushButton* WizardPage::navigationButton(int id) const
{
    // Owned pages are children of this one and may use the same ids, so the search must not go
    // down into them.
    return findChild<QPushButton*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

void WizardPage::showHelpMenuActions(QPushButton* helpButton)
{
    auto* menu = new QMenu(helpButton);
    menu->setObjectName(QStringLiteral("138"));
    QAction* help =
        menu->addAction(QStringLiteral("Help"), this, [this] { Shell::openHelpFile(this); });
    help->setObjectName(QStringLiteral("32771"));
    QAction* webPage = menu->addAction(QStringLiteral("Software Webpage"), this,
                                       [this] { Shell::openProductWebPage(this); });
    webPage->setObjectName(QStringLiteral("32775"));
    QAction* about = menu->addAction(QStringLiteral("About"), this, [] {
        CTamberAboutDlg box;
        box.exec();
    });
    about->setObjectName(QStringLiteral("32773"));
    helpButton->setMenu(menu);
}

WizardPage* WizardPage::openNextPage(int templateId, const PageFactory& make)
{
    try {
        // The old page goes first, along with the pages it owns, before make builds the new one.
        m_ownedPages.erase(templateId);
        std::unique_ptr<WizardPage> page = make(this);
        WizardPage* next = page.get();
        m_ownedPages[templateId] = std::move(page);
        next->move(pos()); // the wizard reads as one window moving through its pages
        next->show();
        // Hiding comes last, so a page that fails to open leaves this one on screen.
        hide();
        return next;
    } catch (const std::exception&) {
        m_ownedPages.erase(templateId);
        return nullptr;
    }
}

void WizardPage::goBack()
{
    if (refuseToLeave())
        return;
    BusyCursor busy;
    // The page lets go of its own data before the files in the work folder are deleted.
    reset();
    if (cleansWorkFolderOnBack())
        CleanWorkFolder();
    if (m_owner)
        showInMyPlace(m_owner);
    destroyWindow();
}

void WizardPage::goHome()
{
    if (refuseToLeave())
        return;
    reset();
    CleanWorkFolder();
    showInMyPlace(startPage());
    destroyWindow();
}

void WizardPage::closeApplication()
{
    if (refuseToLeave())
        return;
    // Nothing has been cleared yet, so answering no leaves the page as it was.
    if (!AskYes(this, CloseQuestion))
        return;
    clearOnClose();
    CleanWorkFolder();
    QuitApplication();
}

WizardPage* WizardPage::startPage()
{
    WizardPage* page = this;
    // From depth 2 this takes two steps up; the owner test ends the walk early if the chain is
    // shorter.
    for (int step = 0; step < m_depth && page->m_owner; ++step)
        page = page->m_owner;
    return page;
}

void WizardPage::showInMyPlace(WizardPage* page)
{
    page->move(pos());
    page->show();
}

void WizardPage::destroyWindow()
{
    // Only hides: this runs inside the page's own button handler, where deleting the page would
    // pull the object from under the running call.
    m_windowDestroyed = true;
    hide();
}
