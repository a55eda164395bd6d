/*
 * Lets the user choose how to split the file and passes the choice on to the run page. The
 * constructor adds one grid row per mode and keeps its controls in m_modes, which the other
 * methods search for the checked button instead of storing the choice a second time. A change of
 * button enables the input that belongs to it. Next reads the mode and its text, puts numbers into
 * plain form, has them checked, and either shows the refusal and stays or opens the run page with
 * copies of everything it needs.
 */
#include "splitoptionspage.h"

#include "common/messages.h"
#include "common/uilanguage.h"
#include "inspect/pdfoutline.h"
#include "kit/artwork.h"
#include "split/decimaltext.h"
#include "split/splitinfopage.h"
#include "split/splitoptions.h"
#include "split/splitrunpage.h"
#include "split/splittexts.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QToolTip>

namespace
{

// Tooltips of rich text wrap at a readable width; the blanks stay as written.
QString wrappedTip(const QString& text)
{
    // Each line becomes its own paragraph. Escaping keeps characters such as "<" or "&" in a text
    // from being taken as markup.
    QString html;
    for (const QString& line : text.split(u'\n'))
        html += QStringLiteral("<p style=\"white-space:pre-wrap; margin:0\">%1</p>")
                    .arg(line.toHtmlEscaped());
    return html;
}

} // namespace

// Returns plain text with line breaks; addMode() sends it through wrappedTip() before showing it.
QString CTamberPDFSplitOptionsDlg::helpText(SplitMode mode)
{
    switch (mode) {
    case SplitMode::PageRange:
        return QCoreApplication::translate("SplitOptionsPage", "Select this option to split original PDF file into different page range where "
            "semicolon denotes separate output PDF files,comma extracts specified pages from the "
            "original PDF file,and hyphen denotes a page range.For example:\n"
            " 4;8; = Create separate PDF files in which first PDF file contain only page number 4 "
            "and second PDF file contain only page number 8.\n"
            "5,7; = Create a new PDF file which contains page number 5 and 7 of the original PDF "
            "file.\n"
            "7; = Create PDF file which contain only page number 7 of the original PDF file.\n"
            "1-9; = Create PDF file which contain 9 intial pages of the original PDF file.");
    case SplitMode::FileSize:
        return QCoreApplication::translate("SplitOptionsPage", "Select this option to split original PDF file into output PDF files according to "
            "given size in KB.For example if  original PDF file size is 200KB and you entered "
            "50KB then 4 PDF files each having size 50KB will be generated as output.");
    case SplitMode::PageCount:
        return QCoreApplication::translate("SplitOptionsPage", "Select this option to split original PDF file into given number of pages.For "
            "example if number of pages entered is 4, then the original PDF file will get split "
            "into multiple PDF files in which each output PDF file contain 4 pages.");
    case SplitMode::EvenPages:
        return QCoreApplication::translate("SplitOptionsPage", "Select this option to create new PDF file which contain only even "
                              "pages of the original PDF file.");
    case SplitMode::OddPages:
        return QCoreApplication::translate("SplitOptionsPage", "Select this option to create new PDF file which contain only odd "
                              "pages of the original PDF file.");
    case SplitMode::Bookmarks:
        return QCoreApplication::translate("SplitOptionsPage", "Select this option to split original PDF file at its bookmarks: a new output PDF "
            "file starts at every page that a bookmark of the chosen level or above points to, "
            "and is named after that bookmark. For example, if level 1 is chosen and the "
            "bookmarks \"Introduction\" and \"Utilities\" point to pages 3 and 9 of a file "
            "of 12 pages, then 3 PDF files with pages 1-2, 3-8 and 9-12 will be generated: "
            "Split.0.pdf, Split.1 Introduction.pdf and Split.2 Utilities.pdf.");
    }
    return {};
}

CTamberPDFSplitOptionsDlg::CTamberPDFSplitOptionsDlg(WizardPage* owner, const PdfFileInfo& file)
    : WizardPage(owner, TemplateId), m_file(file)
{
    setAccessibleDescription(QCoreApplication::translate("SplitOptionsPage", "Split PDF file, step 3 of 4: how to split it"));
    addTitleBar(MinimizeId, TitleCloseId, true);

    // The row comes without a parent and gets its place in the page here.
    body()->addLayout(MakeFileNameRow(this, m_file.path, NameLinkId));

    auto* group = new QGroupBox(QCoreApplication::translate("SplitOptionsPage", "Select PDF Split Options"), this);
    m_grid = new QGridLayout(group);
    m_grid->setHorizontalSpacing(8);
    m_grid->setVerticalSpacing(10);
    // The column of the text boxes and the level list takes all spare width; the buttons keep
    // their own size.
    m_grid->setColumnStretch(2, 1);
    addMode(SplitMode::PageCount, PageCountRadioId,
            QCoreApplication::translate("SplitOptionsPage", "Split PDF file by number of &pages"), PageCountInfoId, PageCountEditId);
    addMode(SplitMode::FileSize, FileSizeRadioId, QCoreApplication::translate("SplitOptionsPage", "Split PDF file by si&ze(KB)"),
            FileSizeInfoId, FileSizeEditId);
    addMode(SplitMode::PageRange, PageRangeRadioId, QCoreApplication::translate("SplitOptionsPage", "Split PDF file by page &range"),
            PageRangeInfoId, PageRangeEditId);
    addMode(SplitMode::EvenPages, EvenPagesRadioId, QCoreApplication::translate("SplitOptionsPage", "Split PDF file by &even pages"),
            EvenPagesInfoId, 0);
    addMode(SplitMode::OddPages, OddPagesRadioId, QCoreApplication::translate("SplitOptionsPage", "Split PDF file by o&dd pages"),
            OddPagesInfoId, 0);
    // Must follow the creation of m_grid like the calls above; it adds its own row through
    // addMode() and then the list.
    addBookmarksMode();
    body()->addSpacing(10);
    body()->addWidget(group);

    // The boxes exist only once addMode() has run for their modes. The box for the size has no
    // start value and stays empty.
    m_modes[SplitMode::PageCount].edit->setText(QStringLiteral("1"));
    m_modes[SplitMode::PageRange].edit->setText(QStringLiteral("1;"));
    // Even pages needs no text and its button is never disabled, so the page starts with a choice
    // that is complete.
    m_modes[SplitMode::EvenPages].radio->setChecked(true);
    applyEnabling();

    Navigation nav;
    nav.help = HelpId;
    nav.helpTooltip = QCoreApplication::translate("SplitOptionsPage", "Help for the software");
    nav.home = HomeId;
    nav.back = BackId;
    nav.next = NextId;
    nav.nextTooltip = QCoreApplication::translate("SplitOptionsPage", "Click next to continue the process....");
    nav.close = CloseId;
    addNavigation(nav);
}

// Adds the row of one mode: radio button, help button and, unless editId is 0, a text box. The
// widgets belong to the group box, while m_modes keeps plain pointers to them. The grid must
// already exist, since both the parent and the row number are taken from it.
void CTamberPDFSplitOptionsDlg::addMode(SplitMode mode, int radioId, const QString& caption,
                                        int infoId, int editId)
{
    auto* group = static_cast<QWidget*>(m_grid->parent());
    // One past the last row, so each call opens a new one. A new grid already counts one row,
    // which leaves row 0 empty.
    const int row = m_grid->rowCount();
    ModeControls controls;
    controls.radio = MakeRadio(group, radioId, caption);
    // Switching modes signals twice, for the button that goes off and for the one that goes on.
    // That does no harm, because applyEnabling() works everything out afresh from the buttons.
    connect(controls.radio, &QRadioButton::toggled, this, [this] { applyEnabling(); });
    m_grid->addWidget(controls.radio, row, 0);

    controls.info = new QToolButton(group);
    controls.info->setObjectName(QString::number(infoId));
    controls.info->setIcon(Artwork::buttonIcon(167));
    controls.info->setAutoRaise(true);
    // The "&" marks the shortcut letter and would be read out: "si&ze(KB)" becomes "size(KB)".
    const QString shown = QString(caption).remove(u'&');
    controls.info->setAccessibleName(QCoreApplication::translate("SplitOptionsPage", "Help on: %1").arg(shown));
    const QString tip = wrappedTip(helpText(mode));
    controls.info->setToolTip(tip);
    // Pressing it shows its help at once instead of waiting for the pointer to rest.
    QToolButton* info = controls.info;
    connect(info, &QToolButton::clicked, this, [this, info, tip] {
        handleEvenWhenBusy([info, tip] {
            QToolTip::showText(info->mapToGlobal(info->rect().bottomLeft()), tip, info);
        });
    });
    m_grid->addWidget(controls.info, row, 1);

    // A mode without a box is recognised later by its null edit, in applyEnabling() and
    // typedParameter().
    if (editId != 0) {
        controls.edit = new QLineEdit(group);
        controls.edit->setObjectName(QString::number(editId));
        // The radio button is the edit's label.
        controls.edit->setAccessibleName(shown);
        m_grid->addWidget(controls.edit, row, 2);
        // Moves the box directly behind its radio button; in order of creation the help button
        // would come between them.
        setTabOrder(controls.radio, controls.edit);
    }
    m_modes[mode] = controls;
}

// Adds the bookmarks row, whose input is a list of levels instead of a text box. The list offers
// the levels from 1 to the depth of the outline, so a level deeper than the file has cannot be
// chosen.
void CTamberPDFSplitOptionsDlg::addBookmarksMode()
{
    const QString caption = QCoreApplication::translate("SplitOptionsPage", "Split PDF file by boo&kmarks");
    addMode(SplitMode::Bookmarks, BookmarksRadioId, caption, BookmarksInfoId, 0);
    auto* group = static_cast<QWidget*>(m_grid->parent());
    m_levels = new QComboBox(group);
    m_levels->setObjectName(QString::number(BookmarkLevelListId));
    m_levels->setAccessibleName(QCoreApplication::translate("SplitOptionsPage", "Bookmark level"));
    // The outline of the file the split reads, which for a protected file is
    // its unprotected copy.
    const QString source = m_file.workingCopy.isEmpty() ? m_file.path : m_file.workingCopy;
    const int depth = ReadPdfOutlineDepth(source);
    // The level number is stored as the item's data, apart from the translated caption, and
    // typedParameter() reads it from there. An outline of depth 3 gives three items with the data
    // 1, 2 and 3; depth 0 gives an empty list.
    for (int level = 1; level <= depth; ++level)
        m_levels->addItem(level == 1 ? QCoreApplication::translate("SplitOptionsPage", "Level 1 (top)")
                                     : QCoreApplication::translate("SplitOptionsPage", "Level %1").arg(ShownNumber(level)),
                          level);
    QRadioButton* radio = m_modes[SplitMode::Bookmarks].radio;
    // Without bookmarks the mode cannot be picked, and both controls say why. The list itself is
    // disabled by applyEnabling(), which finds it empty.
    if (depth == 0) {
        const QString why = NoBookmarksText();
        radio->setEnabled(false);
        radio->setToolTip(why);
        m_levels->setToolTip(why);
    }
    // The last row is the one addMode() has just opened, so no other row may be added between that
    // call and this line.
    m_grid->addWidget(m_levels, m_grid->rowCount() - 1, 2);
    setTabOrder(radio, m_levels);
}

// The radio buttons are the one record of the choice. With none checked the answer is EvenPages,
// the same mode the page starts with.
SplitMode CTamberPDFSplitOptionsDlg::mode() const
{
    for (const auto& [mode, controls] : m_modes)
        if (controls.radio->isChecked())
            return mode;
    return SplitMode::EvenPages;
}

// Leaves just the chosen mode's input enabled. Disabled boxes keep their text, so it is still
// there when the user returns to that mode.
void CTamberPDFSplitOptionsDlg::applyEnabling()
{
    const SplitMode chosen = mode();
    for (const auto& [mode, controls] : m_modes)
        if (controls.edit)
            controls.edit->setEnabled(mode == chosen);
    // The list is made after the other rows, so it is tested before use.
    if (m_levels)
        m_levels->setEnabled(chosen == SplitMode::Bookmarks && m_levels->count() > 0);
}

QString CTamberPDFSplitOptionsDlg::typedParameter() const
{
    // The number stored with the item is returned as text, such as "2" for the second level, which
    // is the form checkBookmarkLevel() reads. An empty list gives empty text.
    if (mode() == SplitMode::Bookmarks)
        return m_levels->count() > 0 ? m_levels->currentData().toString() : QString();
    // at() needs an entry for the mode; the constructor has added one for each mode that mode()
    // can return.
    const QLineEdit* edit = m_modes.at(mode()).edit;
    if (!edit)
        return {};
    // Typed in the window's language: "1,5" KB in German is 1.5.
    return PlainNumberText(edit->text(), UiLanguage::Locale(), mode() == SplitMode::FileSize);
}

SplitParameters CTamberPDFSplitOptionsDlg::parameters() const
{
    // Only the chosen mode's text goes on, exactly as typed.
    return SplitParameters::of(mode(), typedParameter());
}

void CTamberPDFSplitOptionsDlg::nextClicked()
{
    const SplitMode chosen = mode();
    const SplitParameters typed = parameters();
    // An unknown page count goes into the check as 0. An empty answer means that nothing was
    // refused.
    const QString refusal =
        CheckSplitOptions(chosen, typedParameter(), m_file.pageCount.value_or(0), m_file.sizeInKb);
    if (!refusal.isEmpty()) {
        ShowMessage(this, refusal);
        // The page stays open with its controls unchanged, so the user can correct the text and
        // press Next again.
        return;
    }
    // Everything the new page gets is captured by value, so it does not depend on this page's
    // fields once it is open.
    const PdfFileInfo file = m_file;
    openNextPage(CTamberFinalPDFSplitDlg::TemplateId, [file, chosen, typed](WizardPage* owner) {
        return std::make_unique<CTamberFinalPDFSplitDlg>(owner, file, chosen, typed);
    });
}

// Clears the file's data held here; the controls and the text in them are not touched.
void CTamberPDFSplitOptionsDlg::reset()
{
    m_file.reset();
}

// Drops only the document information, while the path, page count and size stay available.
void CTamberPDFSplitOptionsDlg::clearOnClose()
{
    m_file.documentInformation.clear();
}
