/*
 * Lets the user type, pick or drop the path of one PDF, and on Next inspects it and opens the
 * information page. Every way of choosing ends in the edit box, and nextClicked() reads the path
 * from there alone. The inspection fills m_info, and the next page gets a copy of it. Picking and
 * dropping only fill the box, while continueWithFile() also goes on as Next does.
 */
#include "splitsourcepage.h"

#include "kit/windowrun.h"

#include "common/messages.h"
#include "common/nativenames.h"
#include "common/texts.h"
#include "common/workfolder.h"
#include "kit/busycursor.h"
#include "kit/filedrops.h"
#include "kit/pickers.h"
#include "split/splitinfopage.h"
#include "split/splittexts.h"
#include "split/splitsource.h"

#include "common/lazytext.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace
{

constexpr LazyText OneFileToDrop{
    "SplitSourcePage", QT_TRANSLATE_NOOP("SplitSourcePage", "Please drop only one PDF file to split.")};

} // namespace

CTamberSelectPDFFileToSplitDlg::CTamberSelectPDFFileToSplitDlg(WizardPage* owner)
    : WizardPage(owner, TemplateId)
{
    setAccessibleDescription(QCoreApplication::translate("SplitSourcePage", "Split PDF file, step 1 of 4: the file to split"));
    addTitleBar(MinimizeId, TitleCloseId, true);

    auto* group = new QGroupBox(QCoreApplication::translate("SplitSourcePage", "Select PDF to Split"), this);
    auto* row = new QHBoxLayout(group);
    m_pathEdit = new QLineEdit(group);
    m_pathEdit->setObjectName(QString::number(PathEditId));
    // The group's title is the edit's label.
    m_pathEdit->setAccessibleName(group->title());
    // A file dropped on the edit box is taken as dropped on the page.
    m_pathEdit->setAcceptDrops(false);
    setAcceptDrops(true);
    QPushButton* select =
        MakeButton(group, SelectFileId, QCoreApplication::translate("SplitSourcePage", "Select &File"),
                   QCoreApplication::translate("SplitSourcePage", "Select PDF file to split into multiple PDF files"), 153);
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
    // Must come before nextClicked(), which takes no path and reads the box.
    m_pathEdit->setText(path);
    handle([this] { nextClicked(); });
}

void CTamberSelectPDFFileToSplitDlg::selectFile()
{
    BusyCursor busy;
    const QString chosen = CurrentPickers().openFile(this, QStringLiteral(".PDF Files (*.pdf)"));
    // An empty choice leaves the path already in the box as it was.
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
        // On an empty list value(0) gives an empty string, which the check below turns down, where
        // indexing would be out of range.
        const QString path = paths.value(0);
        // IsSplitSourceCandidate() is content with a folder whose name ends in "pdf", so a drop is
        // also checked to be a file.
        if (!QFileInfo(path).isFile() || !IsSplitSourceCandidate(path)) {
            ShowMessage(this, NoValidSplitSource);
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

// The queued call runs after this handler has returned to the event loop. It holds its own copy of
// the paths, and with the page as context object Qt drops the call if the page is destroyed first.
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
    // Checked before the path is used to look for a file, since a name that lost characters no
    // longer matches the one on disk.
    if (LostInDecoding(path)) {
        m_info.reset();
        ShowMessage(this, path + QLatin1Char('\n') + Texts::UnreadableFileName);
        return;
    }
    if (!IsSplitSourceCandidate(path)) {
        // The inspection starts afresh the same way.
        m_info.reset();
        CleanWorkFolder();
        ShowMessage(this, NoValidSplitSource);
        return;
    }

    // Starts as a failure, so only an explicit Opened lets the wizard move on.
    SplitSourceResult opened = SplitSourceResult::MessageShown;
    {
        // The inner block ends the busy state before the next page is opened. The work writes
        // opened and m_info by reference, so it relies on RunOffWindowThread() returning only once
        // the work is done.
        BusyScope busy(this);
        RunOffWindowThread([&] { opened = OpenSplitSource(path, this, m_info); });
    }
    if (opened != SplitSourceResult::Opened)
        return;

    // The page factory captures this copy by value, so a later reset() or another inspection that
    // changes m_info does not reach the page it builds.
    const PdfFileInfo handedOver = m_info;
    openNextPage(CTamberPDFFileSplitInfoDlg::TemplateId, [handedOver](WizardPage* owner) {
        return std::make_unique<CTamberPDFFileSplitInfoDlg>(owner, handedOver);
    });
}

void CTamberSelectPDFFileToSplitDlg::reset()
{
    // Only the inspection result is dropped; the path stays in the box.
    m_info.reset();
}

void CTamberSelectPDFFileToSplitDlg::clearOnClose()
{
    // Narrower than reset(): the document information goes, the other fields of m_info stay.
    m_info.documentInformation.clear();
}
