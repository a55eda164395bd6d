#pragma once

#include "kit/wizardpage.h"

// The first page of the split path, where the user chooses the file to split.
class CTamberSelectPDFFileToSplitDlg : public WizardPage
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 195;
    explicit CTamberSelectPDFFileToSplitDlg(WizardPage* owner);
};
