#include "mergelistpage.h"

#include <QPushButton>

CTamberPDFMergeFilesDlg1::CTamberPDFMergeFilesDlg1(WizardPage* owner)
    : WizardPage(owner, TemplateId)
{
    addTitleBar(1053, 1052, true);
    Navigation nav;
    nav.help = 1009;
    nav.helpTooltip = QStringLiteral("Help for Velumarc");
    nav.back = 1011;
    nav.next = 1010;
    nav.nextTooltip = QStringLiteral("Click Next to continue the application");
    nav.close = 2;
    addNavigation(nav);
    // Collecting the files comes next; until then there is nothing to go on with.
    navigationButton(nav.next)->setEnabled(false);
}
