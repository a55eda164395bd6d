#pragma once

#include "inspect/inspect.h"
#include "kit/wizardpage.h"
#include "split/splitmode.h"

#include <map>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QRadioButton;
class QToolButton;

// The third page of the split path: how to split the file, with the
// number of pages, the size or the page ranges the mode needs. Next checks
// them and opens the split run page.
class CTamberPDFSplitOptionsDlg : public WizardPage
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 197;
    enum Control : int {
        NameLinkId = 1070,
        PageCountRadioId = 1036,
        FileSizeRadioId = 1008,
        PageRangeRadioId = 1007,
        EvenPagesRadioId = 1037,
        OddPagesRadioId = 1038,
        BookmarksRadioId = 1060,
        PageCountInfoId = 1041,
        FileSizeInfoId = 1040,
        PageRangeInfoId = 1039,
        EvenPagesInfoId = 1042,
        OddPagesInfoId = 1043,
        BookmarksInfoId = 1061,
        PageCountEditId = 1014,
        FileSizeEditId = 1013,
        PageRangeEditId = 1012,
        BookmarkLevelListId = 1062, // the levels the file's outline has
        HelpId = 1009,
        HomeId = 1011,
        BackId = 1010,
        NextId = 1032,
        CloseId = 2,
        MinimizeId = 1034,
        TitleCloseId = 1035,
    };

    CTamberPDFSplitOptionsDlg(WizardPage* owner, const PdfFileInfo& file);

    SplitMode mode() const;
    const PdfFileInfo& fileInfo() const { return m_file; }

    // The help text an information button shows, as plain text.
    static QString helpText(SplitMode mode);

protected:
    void nextClicked() override;
    void reset() override;
    bool cleansWorkFolderOnBack() const override { return false; }
    void clearOnClose() override;

private:
    struct ModeControls {
        QRadioButton* radio = nullptr;
        QToolButton* info = nullptr;
        QLineEdit* edit = nullptr; // none for the even and odd pages
    };
    void addMode(SplitMode mode, int radioId, const QString& caption, int infoId, int editId);
    void addBookmarksMode();
    void applyEnabling();
    QString typedParameter() const;
    SplitParameters parameters() const;

    PdfFileInfo m_file;
    std::map<SplitMode, ModeControls> m_modes;
    QComboBox* m_levels = nullptr;
    QGridLayout* m_grid = nullptr;
};
