#pragma once

#include "kit/framelessdialog.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAbstractButton;
class QHBoxLayout;
class QPushButton;
class WizardPage;

// How the program ends, a service (common/services.h). Without one installed
// the application's event loop is left with status 0; tests install one that
// counts the requests.
class ProgramExit
{
public:
    virtual ~ProgramExit() = default;
    virtual void exitProgram() = 0;
};

// What the pages of one wizard share. Handlers of the pages may wait on
// long work while the window keeps serving events, so other handlers run
// in the middle of them; the chain keeps that safe:
// - while a page is busy, every handler of the chain refuses, except the few
//   that only read (Help, minimise) or only ask to stop (Stop);
// - a page taken out of the chain is deleted only when no handler is on the
//   stack any more;
// - ending the program is requested, and happens once the stack is empty.
class PageChain
{
public:
    ~PageChain();

    bool busy() const { return m_busyScopes > 0; }
    bool handlerRunning() const { return m_handlerDepth > 0; }
    bool exitRequested() const { return m_exitRequested; }

    // What the Help menu's About shows; the application sets it.
    std::function<void()> showAbout;

    // Counts a handler on the chain's stack for as long as it lives. It
    // shares the chain, which so outlives the handler even when every page
    // goes meanwhile.
    class Handler
    {
    public:
        explicit Handler(std::shared_ptr<PageChain> chain);
        ~Handler();
        Handler(const Handler&) = delete;
        Handler& operator=(const Handler&) = delete;

    private:
        std::shared_ptr<PageChain> m_chain;
    };

private:
    friend class WizardPage;
    void retire(std::unique_ptr<WizardPage> page);
    void requestExit();
    void settle();

    int m_handlerDepth = 0;
    int m_busyScopes = 0;
    std::vector<std::atomic<bool>*> m_stopFlags;
    std::vector<std::unique_ptr<WizardPage>> m_retired;
    bool m_exitRequested = false;
};

// A page of the wizard. Every page is owned by the page before it (the start
// page owns none and is owned by nobody) and owns the pages its Next opened,
// at most one per page kind. Back, Home, Close and the Help menu behave the
// same on every page and are written here once.
class WizardPage : public FramelessDialog
{
    Q_OBJECT

public:
    WizardPage(WizardPage* owner, int templateId);
    ~WizardPage() override;

    WizardPage* owner() const { return m_owner; }
    int templateId() const { return m_templateId; }
    // How many owners lie between this page and the start page.
    int depth() const { return m_depth; }
    WizardPage* ownedPage(int templateId) const;
    // Set once Back or Home took the page off screen; it is never shown again.
    bool isWindowDestroyed() const { return m_windowDestroyed; }
    PageChain& chain() const { return *m_chain; }

    void goBack();
    void goHome();
    void closeApplication();

    // Marks the chain busy for as long as it lives; a long handler holds one
    // around its work. The optional flag is set when the user ends the
    // program meanwhile, so the work stops at its next step.
    class BusyScope
    {
    public:
        explicit BusyScope(WizardPage* page, std::atomic<bool>* stopFlag = nullptr);
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        PageChain& m_chain;
        std::atomic<bool>* m_stopFlag;
    };

    // Runs handler as a handler of the chain: refused while the chain is busy
    // (showing busyMessage, when there is one), and counted on the handler
    // stack. Every command of a page goes through here.
    void handle(const std::function<void()>& handler, const QString& busyMessage = {});
    // The same for commands that act while the chain is busy: Stop, Help.
    void handleEvenWhenBusy(const std::function<void()>& handler);
    // Connects a button's click to handle().
    void onClicked(QAbstractButton* button, std::function<void()> handler,
                   const QString& busyMessage = {});

protected:
    // The controls a page has in its bottom row; an id of 0 leaves one out.
    // The busy texts are what Home and Back, Close and Next say when they
    // refuse while the chain is busy; without a closing text Close still
    // asks, and a Yes ends the program once the busy work has stopped.
    struct Navigation {
        int help = 0;
        int home = 0;
        int back = 0;
        int next = 0;
        int close = 0;
        // Empty for the usual "Help" and "Click next to continue the application".
        QString helpTooltip;
        QString nextTooltip;
        QString busyLeaving;
        QString busyClosing;
        QString busyNext;
    };
    void addNavigation(const Navigation& ids);
    QPushButton* navigationButton(int id) const;
    // Puts a page's own button into the navigation row, just before the
    // navigation button of beforeId.
    void addNavigationWidget(QWidget* widget, int beforeId);

    using PageFactory = std::function<std::unique_ptr<WizardPage>(WizardPage* owner)>;
    // Makes a page with make, puts it in place of the page of that kind this
    // page owned, shows it and hides this page. When make throws, the user is
    // told and nothing changes. The page replaced is deleted once no handler
    // is running.
    WizardPage* openNextPage(int templateId, const PageFactory& make);

    // What a page clears of its own data on Back and Home.
    virtual void reset() {}
    // Whether Back empties the work folder on this page.
    virtual bool cleansWorkFolderOnBack() const { return true; }
    // What Close clears before the program ends.
    virtual void clearOnClose() {}
    virtual void nextClicked() {}

    void titleBarCloseClicked() override;
    // A close from the window manager (Alt+F4) is the title-bar close.
    void closeEvent(QCloseEvent* event) override;

private:
    void showHelpMenuActions(QPushButton* helpButton);
    WizardPage* startPage();
    void showInMyPlace(WizardPage* page);
    void destroyWindow();

    WizardPage* m_owner;
    std::shared_ptr<PageChain> m_chain;
    int m_templateId;
    int m_depth;
    bool m_windowDestroyed = false;
    Navigation m_navigation;
    QHBoxLayout* m_navigationRow = nullptr;
    std::map<int, std::unique_ptr<WizardPage>> m_ownedPages;
};
