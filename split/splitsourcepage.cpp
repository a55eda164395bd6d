#include "splitsourcepage.h"

#include <QPushButton>

CTamberSelectPDFFileToSplitDlg::CTamberSelectPDFFileToSplitDlg(WizardPage* owner)
    : WizardPage(owner, TemplateId)
{
    addTitleBar(1021, 1023, true);
    Navigation nav;
    nav.help = 1009;
    nav.back = 1011;
    nav.next = 1010;
    nav.close = 2;
    addNavigation(nav);
    // Choosing the file comes next; until then there is nothing to go on with.
    navigationButton(nav.next)->setEnabled(false);
}
