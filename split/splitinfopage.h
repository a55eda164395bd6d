#pragma once

#include "inspect/inspect.h"
#include "kit/wizardpage.h"

class LinkLabel;
class QHBoxLayout;
class QLabel;

// The second page of the split path: where the chosen file is, its name,
// size and page count. Next opens the split options page.
class CTamberPDFFileSplitInfoDlg : public WizardPage
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 196;
    enum Control : int {
        LocationLinkId = 1029,
        NameLinkId = 1070,
        SizeId = 1030,
        PageCountId = 1031,
        HelpId = 1009,
        HomeId = 1025,
        BackId = 1010,
        NextId = 1011,
        CloseId = 2,
        MinimizeId = 1026,
        TitleCloseId = 1027,
    };

    CTamberPDFFileSplitInfoDlg(WizardPage* owner, const PdfFileInfo& file);

    const PdfFileInfo& fileInfo() const { return m_file; }

protected:
    void nextClicked() override;
    void reset() override;
    void clearOnClose() override;

private:
    void showFields();

    PdfFileInfo m_file;
    LinkLabel* m_location;
    LinkLabel* m_name;
    QLabel* m_size;
    QLabel* m_pageCount;
};

// The name of the file at path, without its folder.
QString FileNameOf(const QString& path);

// The row "PDF File Name: <name>" of the later split pages, for page's body:
// the name of the file at path, as a link that opens the file. A labelId
// other than 0 names the caption.
QHBoxLayout* MakeFileNameRow(WizardPage* page, const QString& path, int linkId, int labelId = 0);
