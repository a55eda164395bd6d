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

    // Opens the program on files handed to it, as the desktop's "Open With"
    // does: one file goes to the split path with its Next pressed, several
    // to the merge list, added as Select File(s) adds them.
    void openFiles(const QStringList& paths);

protected:
    void nextClicked() override;

private:
    void choose(bool split);

    QRadioButton* m_split;
    QRadioButton* m_merge;
};
