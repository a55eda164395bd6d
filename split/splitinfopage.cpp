/*
 * Shows the facts about the chosen file and passes them on to the options page. The page works on
 * its own copy of the file's data: the constructor builds the empty value labels, showFields()
 * fills them from that copy, and Next hands a further copy to the following page. The name and
 * location double as links that open the file or show it in its folder. Two helpers for file names
 * are shared with later pages.
 */
#include "splitinfopage.h"

#include "common/uilanguage.h"
#include "inspect/inspecttexts.h"

#include "kit/busycursor.h"
#include "kit/linklabel.h"
#include "kit/shellactions.h"
#include "split/splitoptionspage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

QString FileNameOf(const QString& path)
{
    return QFileInfo(path).fileName();
}

// The two labels belong to page, but the row itself has no parent yet: the caller must add it to
// one of the page's layouts.
QHBoxLayout* MakeFileNameRow(WizardPage* page, const QString& path, int linkId, int labelId)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    auto* label = new QLabel(QCoreApplication::translate("SplitInfoPage", "PDF File Name:"), page);
    if (labelId != 0)
        label->setObjectName(QString::number(labelId));
    auto* link = new LinkLabel(linkId, page);
    link->setText(FileNameOf(path));
    label->setBuddy(link);
    // Put together once from both texts, so it must follow setText(); a later change of the link's
    // text would not reach it.
    link->setAccessibleName(label->text() + u' ' + link->text());
    row->addWidget(label);
    row->addWidget(link, 1);
    // The path is captured by value because the link outlives this call. With page as the context
    // object, the connection ends when the page is destroyed.
    QObject::connect(link, &LinkLabel::linkClicked, page,
                     [page, path] { page->handle([path] { Shell::open(path, nullptr); }); });
    return row;
}

CTamberPDFFileSplitInfoDlg::CTamberPDFFileSplitInfoDlg(WizardPage* owner, const PdfFileInfo& file)
    : WizardPage(owner, TemplateId), m_file(file)
{
    // The flags served the source page; they are not handed on.
    m_file.encrypted = false;
    m_file.unreadable = false;
    setAccessibleDescription(
        QCoreApplication::translate("SplitInfoPage", "Split PDF file, step 2 of 4: about the file to split"));
    addTitleBar(MinimizeId, TitleCloseId, true);

    auto* group = new QGroupBox(QCoreApplication::translate("SplitInfoPage", "Selected PDF File Information"), this);
    auto* form = new QFormLayout(group);
    form->setHorizontalSpacing(16);
    form->setVerticalSpacing(12);
    form->setLabelAlignment(Qt::AlignRight);
    m_location = new LinkLabel(LocationLinkId, group);
    m_location->setWordWrap(true);
    m_name = new LinkLabel(NameLinkId, group);
    m_name->setWordWrap(true);
    m_size = new QLabel(group);
    m_size->setObjectName(QString::number(SizeId));
    m_pageCount = new QLabel(group);
    m_pageCount->setObjectName(QString::number(PageCountId));
    // Each caption is its value's buddy, so a screen reader hears them together.
    for (const auto& [caption, value] :
         {std::pair<QString, QLabel*>{QCoreApplication::translate("SplitInfoPage", "PDF File Location:"), m_location},
          {QCoreApplication::translate("SplitInfoPage", "PDF File Name:"), m_name},
          {QCoreApplication::translate("SplitInfoPage", "PDF File Size:"), m_size},
          {QCoreApplication::translate("SplitInfoPage", "No. of Pages:"), m_pageCount}}) {
        auto* label = new QLabel(caption, group);
        label->setBuddy(value);
        form->addRow(label, value);
    }
    body()->addSpacing(16);
    body()->addWidget(group);

    connect(m_location, &LinkLabel::linkClicked, this,
            [this] { handle([this] { Shell::showInFolder(m_location->text(), this); }); });
    // The label shows the bare name, so the full path has to come from m_file.
    connect(m_name, &LinkLabel::linkClicked, this,
            [this] { handle([this] { Shell::open(m_file.path, nullptr); }); });

    Navigation nav;
    nav.help = HelpId;
    nav.home = HomeId;
    nav.back = BackId;
    nav.next = NextId;
    nav.close = CloseId;
    addNavigation(nav);
    // Must come after the form is filled, because showFields() finds each caption through the
    // form's layout.
    showFields();
}

// Fills the value labels and then gives each an accessible name made of its caption and value.
// Without a path the labels stay empty. A size or page count that is not known is shown as blank
// rather than as 0, so that it cannot be mistaken for a real value.
void CTamberPDFFileSplitInfoDlg::showFields()
{
    if (m_file.path.isEmpty())
        return;
    m_location->setText(m_file.path);
    m_name->setText(FileNameOf(m_file.path));
    m_size->setText(m_file.sizeBytes ? ShownFileSize(quint64(*m_file.sizeBytes)) : QString());
    m_pageCount->setText(m_file.pageCount ? ShownNumber(*m_file.pageCount) : QString());
    // The casts give the list one element type, since two of the labels are LinkLabels. The
    // parent's layout is the form built in the constructor; a value moved to another kind of
    // layout would break the cast below.
    for (QLabel* value : {static_cast<QLabel*>(m_location), static_cast<QLabel*>(m_name), m_size,
                          m_pageCount})
        if (QLabel* caption = qobject_cast<QLabel*>(
                static_cast<QFormLayout*>(value->parentWidget()->layout())->labelForField(value)))
            value->setAccessibleName(caption->text() + u' ' + value->text());
}

void CTamberPDFFileSplitInfoDlg::nextClicked()
{
    BusyCursor busy;
    // The lambda carries its own copy, so the new page does not depend on this page's m_file,
    // which reset() may clear.
    const PdfFileInfo file = m_file;
    openNextPage(CTamberPDFSplitOptionsDlg::TemplateId, [file](WizardPage* owner) {
        return std::make_unique<CTamberPDFSplitOptionsDlg>(owner, file);
    });
}

void CTamberPDFFileSplitInfoDlg::reset()
{
    m_file.reset();
}

// Drops just the document information; the path and the other facts stay in m_file, unlike in
// reset().
void CTamberPDFFileSplitInfoDlg::clearOnClose()
{
    m_file.documentInformation.clear();
}
