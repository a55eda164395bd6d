#include "splitsourcepage.h"

#include "common/messages.h"
#include "common/workfolder.h"
#include "kit/busycursor.h"
#include "kit/pickers.h"
#include "split/splitinfopage.h"
#include "split/splitsource.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

CTamberSelectPDFFileToSplitDlg::CTamberSelectPDFFileToSplitDlg(WizardPage* owner)
    : WizardPage(owner, TemplateId)
{
    addTitleBar(MinimizeId, TitleCloseId, true);

    auto* group = new QGroupBox(QStringLiteral("Select PDF to Split"), this);
    auto* row = new QHBoxLayout(group);
    m_pathEdit = new QLineEdit(group);
    m_pathEdit->setObjectName(QString::number(PathEditId));
    // The group's title is the edit's label.
    m_pathEdit->setAccessibleName(group->title());
    QPushButton* select =
        MakeButton(group, SelectFileId, QStringLiteral("Select File"),
                   QStringLiteral("Select PDF file to split into multiple PDF files"), 153);
    onClicked(select, [this] { selectFile(); });
    row->addWidget(m_pathEdit, 1);
    row->addWidget(select);
    body()->addSpacing(40);
    body()->addWidget(group);

    Navigation nav;
    nav.help = HelpId;
    nav.back = BackId;
    nav.next = NextId;
    nav.close = CloseId;
    addNavigation(nav);
    m_pathEdit->setFocus();
}

QString CTamberSelectPDFFileToSplitDlg::pathText() const
{
    return m_pathEdit->text();
}

void CTamberSelectPDFFileToSplitDlg::continueWithFile(const QString& path)
{
    m_pathEdit->setText(path);
    handle([this] { nextClicked(); });
}

void CTamberSelectPDFFileToSplitDlg::selectFile()
{
    BusyCursor busy;
    const QString chosen = CurrentPickers().openFile(this, QStringLiteral(".PDF Files (*.pdf)"));
    if (!chosen.isEmpty())
        m_pathEdit->setText(chosen);
}

void CTamberSelectPDFFileToSplitDlg::nextClicked()
{
    BusyCursor cursor;
    const QString path = m_pathEdit->text();
    if (!IsSplitSourceCandidate(path)) {
        // The inspection starts afresh the same way.
        m_info.reset();
        CleanWorkFolder();
        ShowMessage(this, NoValidSplitSource);
        return;
    }

    SplitSourceResult opened = SplitSourceResult::MessageShown;
    {
        BusyScope busy(this);
        opened = OpenSplitSource(path, this, m_info);
    }
    if (opened != SplitSourceResult::Opened)
        return;

    const PdfFileInfo handedOver = m_info;
    openNextPage(CTamberPDFFileSplitInfoDlg::TemplateId, [handedOver](WizardPage* owner) {
        return std::make_unique<CTamberPDFFileSplitInfoDlg>(owner, handedOver);
    });
}

void CTamberSelectPDFFileToSplitDlg::reset()
{
    m_info.reset();
}

void CTamberSelectPDFFileToSplitDlg::clearOnClose()
{
    m_info.documentInformation.clear();
}
