#pragma once

#include "kit/wizardpage.h"

// The first page of the merge path, where the user collects the files to merge.
class CTamberPDFMergeFilesDlg1 : public WizardPage
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 200;
    explicit CTamberPDFMergeFilesDlg1(WizardPage* owner);
};
