#pragma once

#include "app/framelessdialog.h"

#include <functional>
#include <map>
#include <memory>

class QPushButton;

// Ends the application. Tests replace it to watch a page close the program.
void SetQuitHandler(std::function<void()> handler);
void QuitApplication();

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

    void goBack();
    void goHome();
    void closeApplication();

protected:
    // The controls a page has in its bottom row; an id of 0 leaves one out.
    struct Navigation {
        int help = 0;
        int home = 0;
        int back = 0;
        int next = 0;
        int close = 0;
        QString helpTooltip = QStringLiteral("Help");
        QString nextTooltip = QStringLiteral("Click next to continue the application");
    };
    void addNavigation(const Navigation& ids);
    QPushButton* navigationButton(int id) const;

    using PageFactory = std::function<std::unique_ptr<WizardPage>(WizardPage* owner)>;
    // Replaces the page of that kind this page owns by a new one made by make,
    // shows it and hides this page. When anything throws, nothing changes.
    WizardPage* openNextPage(int templateId, const PageFactory& make);

    // What a page clears of its own data on Back and Home.
    virtual void reset() {}
    // Whether Back empties the work folder on this page.
    virtual bool cleansWorkFolderOnBack() const { return true; }
    // What Close clears before the program ends.
    virtual void clearOnClose() {}
    // A page that is running something tells the user and refuses to leave.
    virtual bool refuseToLeave() { return false; }
    virtual void nextClicked() {}

    void titleBarCloseClicked() override { closeApplication(); }

private:
    void showHelpMenuActions(QPushButton* helpButton);
    WizardPage* startPage();
    void showInMyPlace(WizardPage* page);
    void destroyWindow();

    WizardPage* m_owner;
    int m_templateId;
    int m_depth;
    bool m_windowDestroyed = false;
    std::map<int, std::unique_ptr<WizardPage>> m_ownedPages;
};
