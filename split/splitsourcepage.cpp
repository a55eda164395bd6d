#include "splitsourcepage.h"

#include "common/messages.h"
#include "common/workfolder.h"
#include "inspect/pdfdocument.h"
#include "kit/busycursor.h"
#include "kit/filedrops.h"
#include "kit/pickers.h"
#include "split/splitinfopage.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace
{

const QString NoValidFile =
    QStringLiteral("Please select valid PDF file to continue the split process.");
const QString OneFileToDrop = QStringLiteral("Please drop only one PDF file to split.");

// Only the last three letters count; a dot before them is not required.
bool endsInPdf(const QString& path)
{
    return path.size() >= 3 &&
           path.right(3).compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
}

} // namespace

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
    // A file dropped on the edit box is taken as dropped on the page.
    m_pathEdit->setAcceptDrops(false);
    setAcceptDrops(true);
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

void CTamberSelectPDFFileToSplitDlg::takeDropped(const QStringList& paths)
{
    handle([this, paths] {
        if (paths.size() > 1) {
            ShowMessage(this, OneFileToDrop);
            return;
        }
        const QString path = paths.value(0);
        if (!QFileInfo(path).isFile() || !endsInPdf(path)) {
            ShowMessage(this, NoValidFile);
            return;
        }
        m_pathEdit->setText(path);
    });
}

void CTamberSelectPDFFileToSplitDlg::dragEnterEvent(QDragEnterEvent* event)
{
    AcceptFileDrag(event);
}

void CTamberSelectPDFFileToSplitDlg::dragMoveEvent(QDragMoveEvent* event)
{
    AcceptFileDrag(event);
}

void CTamberSelectPDFFileToSplitDlg::dropEvent(QDropEvent* event)
{
    // A notice must not hold the file manager's drag open.
    if (const QStringList paths = TakeFileDrop(event); !paths.isEmpty())
        QMetaObject::invokeMethod(
            this, [this, paths] { takeDropped(paths); }, Qt::QueuedConnection);
}

void CTamberSelectPDFFileToSplitDlg::nextClicked()
{
    BusyCursor cursor;
    const QString path = m_pathEdit->text();
    if (!QFileInfo::exists(path) || !endsInPdf(path)) {
        // The inspection starts afresh the same way.
        m_info.reset();
        CleanWorkFolder();
        ShowMessage(this, NoValidFile);
        return;
    }

    InspectResult inspected = InspectResult::FailedWithoutMessage;
    {
        BusyScope busy(this);
        inspected = InspectPdfFile(path, this, m_info);
        if (inspected == InspectResult::Succeeded && !m_info.unreadable && m_info.encrypted) {
            // Opens without a password yet carries encryption: the split reads a plain copy.
            const std::optional<QString> copy = MakeUnprotectedCopy(path);
            if (!copy)
                return;
            m_info.workingCopy = *copy;
        }
    }
    if (inspected == InspectResult::FailedMessageShown)
        return;
    if (inspected == InspectResult::FailedWithoutMessage) {
        ShowMessage(this, QStringLiteral("Please select valid PDF file to Split."));
        return;
    }
    if (m_info.unreadable) {
        ShowMessage(this, OpenErrorMessage(PdfOpenError::Unsupported));
        return;
    }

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
