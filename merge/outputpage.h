#pragma once

#include "common/pathnames.h"
#include "kit/wizardpage.h"
#include "merge/mergeitem.h"
#include "merge/mergesession.h"
#include "merge/outputcheck.h"

#include <optional>
#include <vector>

class BusyAnimation;
class DescriptionFields;
class PasswordEntry;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct MergeOutcome;

// The last page of the merge path (template 221): the description, whether
// each file gets a bookmark of its own and a blank page after an odd page
// count, the output folder and name and an
// optional password; Merge runs the merge and tells how it went, then the
// wizard returns to the start page.
class CTamberPDFMergePDFOutputPathDlg : public WizardPage
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 221;
    enum Control : int {
        FileCountId = 1099,
        DescriptionId = 1105,
        TitleId = 1012,
        AuthorId = 1106,
        SubjectId = 1107,
        KeywordsId = 1108,
        BookmarkEachFileId = 1109,
        BlankAfterOddId = 1111,
        OutputGroupId = 1092,
        FolderId = 1101,
        BrowseId = 1103,
        NameId = 1102,
        ProtectId = 1016,
        PasswordId = 1014,
        MaskId = 1100,
        AnimationId = 1075,
        StatusId = 1074,
        FileCountTextId = 1076,
        HelpId = 1001,
        HomeId = 1048,
        BackId = 1049,
        MergeId = 1011,
        StopId = 1010,
        CloseId = 1098,
        MinimizeId = 1034,
        TitleCloseId = 1035,
    };

    CTamberPDFMergePDFOutputPathDlg(WizardPage* owner, std::vector<MergeItem> items);

    const std::vector<MergeItem>& items() const { return m_items; }

private:
    void buildControls();
    QWidget* buildOutputGroup();
    void buildBottomRow();
    void applyPasswordEnabling();
    MergeOutputForm form() const;

    void mergeClicked();
    static QString refusalText(const MergeSession::Refusal& refusal);
    MergeOutcome runMerge(const MergeSession::Plan& plan);
    void stopClicked();
    void browseClicked();
    void setBusyLook(bool busy);

    std::vector<MergeItem> m_items;
    std::atomic<bool> m_stopRequested = false;
    bool m_askingToStop = false;

    QLabel* m_fileCount = nullptr;
    DescriptionFields* m_description = nullptr;
    QCheckBox* m_bookmarkEachFile = nullptr;
    QCheckBox* m_blankAfterOdd = nullptr;
    QLineEdit* m_folder = nullptr;
    QLineEdit* m_name = nullptr;
    QCheckBox* m_protect = nullptr;
    PasswordEntry* m_password = nullptr;
    BusyAnimation* m_animation = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_runCount = nullptr; // "file N of M" while a merge runs
    QPushButton* m_merge = nullptr;
    QPushButton* m_stop = nullptr;
};
