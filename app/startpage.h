#pragma once

#include "kit/wizardpage.h"

class QRadioButton;

// The start page: the user chooses between splitting one file and merging
// several. It lives as long as the program and owns the first page of each path.
class CVelumarcProjDlg : public WizardPage
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 102;
    enum Control : int {
        NextId = 1000,
        HelpId = 1001,
        CloseId = 2,
        MinimizeId = 1010,
        TitleCloseId = 1002,
        SplitId = 1008,
        MergeId = 1007,
    };
    explicit CVelumarcProjDlg(QWidget* parent = nullptr);

    bool splitChosen() const;
    bool mergeChosen() const;

protected:
    void nextClicked() override;

private:
    void choose(bool split);

    QRadioButton* m_split;
    QRadioButton* m_merge;
};
