#pragma once

#include "inspect/inspect.h"
#include "kit/wizardpage.h"

class QLineEdit;

// The first page of the split path: the user types or picks the PDF file to
// split. Next inspects it (asking for its password when it has one) and
// opens the file information page.
class CTamberSelectPDFFileToSplitDlg : public WizardPage
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 195;
    enum Control : int {
        PathEditId = 1012,
        SelectFileId = 1024,
        HelpId = 1009,
        BackId = 1011,
        NextId = 1010,
        CloseId = 2,
        MinimizeId = 1021,
        TitleCloseId = 1023,
    };

    explicit CTamberSelectPDFFileToSplitDlg(WizardPage* owner);

    // Goes on with the file at path as if the user had typed it and pressed
    // Next, for a program opened with a file to split.
    void continueWithFile(const QString& path);

    // What a drop of paths from a file manager does: one PDF file fills in
    // the path; anything else is refused with a notice.
    void takeDropped(const QStringList& paths);

    QString pathText() const;
    const PdfFileInfo& fileInfo() const { return m_info; }

protected:
    void nextClicked() override;
    void reset() override;
    void clearOnClose() override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void selectFile();

    QLineEdit* m_pathEdit;
    PdfFileInfo m_info;
};
