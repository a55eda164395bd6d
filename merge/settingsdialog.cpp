/*
 * Runs the dialog in which the pages of one file are picked for a merge. The constructor builds
 * the controls, fills them with page numbers and checks All Pages; from then on the id of the
 * checked radio button decides which controls are enabled, which pages are marked and what OK
 * hands back. Ranges are held twice, in m_spans and as rows of m_ranges, and a change must touch
 * both at the same index. Ticked pages live in the page list and are read at OK. m_settings is
 * written just before the dialog accepts, so until then it keeps its default.
 */
#include "settingsdialog.h"

#include "common/messages.h"
#include "kit/comboboxname.h"
#include "kit/linklabel.h"
#include "kit/shellactions.h"
#include "merge/mergetexts.h"
#include "thumbnails/pagethumbnaillist.h"

#include "common/lazytext.h"
#include "common/uilanguage.h"

#include <QCoreApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSizeGrip>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

// What the dialog opens at the first time, before the user gives it a size.
const QSize DefaultSize(700, 540);

constexpr int OkImage = 184;
constexpr int CancelImage = 160;
// No translator is installed when a constant is built, so the macro only marks the text for
// extraction; the translation has to be looked up where the caption is used.
constexpr LazyText Caption{"MergeSettingsDialog",
                           QT_TRANSLATE_NOOP("MergeSettingsDialog", "PDF File Merge Setting")};

// The Control id is also the button's id in the group, which lets checkedId() be compared with the
// enum directly.
QRadioButton* makeChoice(QWidget* parent, QButtonGroup* group, int id, const QString& text)
{
    QRadioButton* radio = MakeRadio(parent, id, text);
    group->addButton(radio, id);
    return radio;
}

// The page of the combo box's entry for its text, selecting it (its
// entries are the pages in order); an entry is always taken from the list,
// so typed text that names none falls back to the entry selected before.
// The entries show the locale's digits; a page typed in plain ones is taken
// too. 0 when there is no entry.
int chosenPage(QComboBox* box)
{
    // Entry n - 1 is page n. If the box shows other digits than plain ones, a typed "12" matches
    // no entry, is read as a number and selects index 11. In a box of 10 entries the same "12" is
    // refused, and the text goes back to the entry selected before.
    int typed = box->findText(box->currentText(), Qt::MatchExactly);
    if (typed < 0) {
        bool isNumber = false;
        const int page = box->currentText().trimmed().toInt(&isNumber);
        if (isNumber && page >= 1 && page <= box->count())
            typed = page - 1;
    }
    if (typed >= 0)
        box->setCurrentIndex(typed);
    else if (box->currentIndex() >= 0)
        box->setEditText(box->itemText(box->currentIndex()));
    // An empty box has index -1 and so gives 0, which addRange() takes as no page.
    return box->currentIndex() + 1;
}

} // namespace

CTamberMergeFileSettingsDlg::CTamberMergeFileSettingsDlg(const QString& path, int pageCount,
                                                         QWidget* parent)
    : CTamberMergeFileSettingsDlg(path, pageCount, PageFile{path, {}}, parent)
{
}

CTamberMergeFileSettingsDlg::CTamberMergeFileSettingsDlg(const QString& path, int pageCount,
                                                         const PageFile& pictured, QWidget* parent)
    : FramelessDialog(parent), m_path(path)
{
    setObjectName(QString::number(TemplateId));
    setWindowTitle(Caption);
    addTitleBar(0, CloseId, false, QCoreApplication::translate("MergeSettingsDialog", "Close"), Caption);
    body()->setSpacing(8);
    // Escape leaves as Cancel does: nothing chosen here is lost by it.
    setEscapeRejects(true);
    // The order matters: fill() needs the combo boxes and the page list made here, and checking
    // All Pages fires idToggled, whose marks are worked out from the page count that fill()
    // stores.
    buildControls();
    // A negative count is treated as a file without pages: the boxes stay empty and no pictures
    // are asked for.
    fill(std::max(pageCount, 0));
    m_allPages->setChecked(true);
    applyEnabling();
    if (m_pageCount > 0)
        m_pages->showPicturesOf(pictured.path, pictured.password);

    // A larger dialog gives the page list more room; the next one opens at
    // the size the user gave the last.
    // The pictures want room whatever the path: the dialog no longer takes
    // its width from it.
    resize(lastSize().isValid() ? lastSize() : sizeHint().expandedTo(DefaultSize));
    // The grip exists only once it is enabled, so it can be looked up and named only after this
    // call.
    setSizeGripEnabled(true);
    if (auto* grip = findChild<QSizeGrip*>())
        grip->setObjectName(QString::number(SizeGripId));
}

// One size shared by every dialog of this class in the process. A default QSize is invalid, which
// is how the constructor tells that no dialog has been closed yet or that forgetLastSize() was
// called.
QSize& CTamberMergeFileSettingsDlg::lastSize()
{
    static QSize size;
    return size;
}

// QDialog sends both accept() and reject() through here, so the size is kept after Cancel and
// Escape as well as after OK.
void CTamberMergeFileSettingsDlg::done(int result)
{
    lastSize() = size();
    FramelessDialog::done(result);
}

void CTamberMergeFileSettingsDlg::buildControls()
{
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel(QCoreApplication::translate("MergeSettingsDialog", "Selected PDF file:"), this));
    auto* link = new LinkLabel(PathLinkId, this);
    // A deep path is cut in the middle rather than made the dialog's width.
    link->setTextElidedInTheMiddle(m_path);
    connect(link, &LinkLabel::linkClicked, this, [this] { Shell::showInFolder(m_path, this); });
    fileRow->addWidget(link, 1);
    body()->addLayout(fileRow);

    // Radio buttons exclude each other by themselves only within one parent. These stand in two
    // frames, so the shared group is what keeps a single one checked; it must exist before the
    // frames are built, as makeChoice() adds to it.
    m_choices = new QButtonGroup(this);
    m_choices->setExclusive(true);
    body()->addWidget(buildFixedChoices());
    body()->addWidget(buildListChoices(), 1);
    // A switch fires this twice, once for the button going off and once for the one going on.
    // Acting on the second alone updates the controls once, when checkedId() already names the new
    // choice.
    connect(m_choices, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            applyEnabling();
    });

    QPushButton* ok = MakeButton(this, OkId, QCoreApplication::translate("MergeSettingsDialog", "&OK"), QCoreApplication::translate("MergeSettingsDialog", "OK"), OkImage);
    QPushButton* cancel =
        MakeButton(this, CancelId, QCoreApplication::translate("MergeSettingsDialog", "&Cancel"), QCoreApplication::translate("MergeSettingsDialog", "Close"), CancelImage);
    // OK goes through okClicked() rather than straight to accept(), so that a refused choice
    // leaves the dialog open. Cancel needs no check, as m_settings has not been touched.
    connect(ok, &QPushButton::clicked, this, [this] { okClicked(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    body()->addLayout(buttons);
}

QWidget* CTamberMergeFileSettingsDlg::buildFixedChoices()
{
    auto* frame = new QGroupBox(this);
    auto* grid = new QGridLayout(frame);
    // Only this button is kept in a member, for the constructor to check; the other choices are
    // told apart by their ids.
    m_allPages = makeChoice(frame, m_choices, AllPagesId, QCoreApplication::translate("MergeSettingsDialog", "A&ll Pages"));
    grid->addWidget(m_allPages, 0, 0);
    grid->addWidget(makeChoice(frame, m_choices, EvenPagesId, QCoreApplication::translate("MergeSettingsDialog", "Select &Even Pages")),
                    0, 1);
    grid->addWidget(makeChoice(frame, m_choices, OddPagesId, QCoreApplication::translate("MergeSettingsDialog", "Select O&dd Pages")), 0,
                    2);
    m_applyToAll = new QCheckBox(QCoreApplication::translate("MergeSettingsDialog", "Appl&y this setting to all PDF file(s)"), frame);
    m_applyToAll->setObjectName(QString::number(ApplyToAllId));
    grid->addWidget(m_applyToAll, 1, 0, 1, 3);
    return frame;
}

QWidget* CTamberMergeFileSettingsDlg::buildListChoices()
{
    auto* frame = new QGroupBox(this);
    auto* columns = new QHBoxLayout(frame);
    columns->setSpacing(16);

    // Ranges: From and To, the list of ranges and its buttons.
    auto* ranges = new QVBoxLayout;
    ranges->addWidget(
        makeChoice(frame, m_choices, PageRangeId, QCoreApplication::translate("MergeSettingsDialog", "Select Page &Range")));
    auto* bounds = new QHBoxLayout;
    // Builds the From and the To box alike and appends each with its label to the bounds row, so
    // the order of the two calls is the order on screen.
    const auto pageBox = [frame, bounds](int id, const QString& caption) {
        auto* label = new QLabel(caption, frame);
        auto* box = new QComboBox(frame);
        box->setObjectName(QString::number(id));
        box->setEditable(true);
        // Typed text must not become an entry: chosenPage() relies on the entries being exactly
        // the pages in order.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setMinimumContentsLength(4);
        // The buddy makes the caption's shortcut letter move the focus into the box.
        label->setBuddy(box);
        // Heard by its caption, not by the page it holds.
        NameComboBox(box, QString(caption).remove(u'&'));
        bounds->addWidget(label);
        bounds->addWidget(box);
        return box;
    };
    m_from = pageBox(FromId, QCoreApplication::translate("MergeSettingsDialog", "&From:"));
    m_to = pageBox(ToId, QCoreApplication::translate("MergeSettingsDialog", "&To:"));
    bounds->addStretch(1);
    ranges->addLayout(bounds);

    m_ranges = new QTableWidget(0, 2, frame);
    m_ranges->setObjectName(QString::number(RangeListId));
    m_ranges->setAccessibleName(QCoreApplication::translate("MergeSettingsDialog", "Page ranges"));
    m_ranges->setHorizontalHeaderLabels({QCoreApplication::translate("MergeSettingsDialog", "From Page"), QCoreApplication::translate("MergeSettingsDialog", "To Page")});
    m_ranges->setColumnWidth(0, 100);
    m_ranges->setColumnWidth(1, 100);
    m_ranges->verticalHeader()->hide();
    m_ranges->verticalHeader()->setDefaultSectionSize(m_ranges->fontMetrics().height() + 8);
    m_ranges->setShowGrid(true);
    // removeRanges() asks for selectedRows(), which reports a row only when all its cells are
    // selected, so a click has to take the whole row.
    m_ranges->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_ranges->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // An edit in a cell would not reach m_spans, and the table would then show other ranges than
    // those handed back.
    m_ranges->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ranges->addWidget(m_ranges, 1);

    m_addRange = MakeButton(frame, AddRangeId, QCoreApplication::translate("MergeSettingsDialog", "&Add"),
                            QCoreApplication::translate("MergeSettingsDialog", "Add page range in the list"));
    m_removeRange = MakeButton(frame, RemoveRangeId, QCoreApplication::translate("MergeSettingsDialog", "Re&move"),
                               QCoreApplication::translate("MergeSettingsDialog", "Remove page range from the list"));
    connect(m_addRange, &QPushButton::clicked, this, [this] { addRange(); });
    connect(m_removeRange, &QPushButton::clicked, this, [this] { removeRanges(); });
    auto* rangeButtons = new QHBoxLayout;
    rangeButtons->addWidget(m_addRange);
    rangeButtons->addWidget(m_removeRange);
    rangeButtons->addStretch(1);
    ranges->addLayout(rangeButtons);
    // The page list takes the width the dialog gains.
    columns->addLayout(ranges, 0);

    // Single pages ticked in a list.
    auto* pages = new QVBoxLayout;
    pages->addWidget(
        makeChoice(frame, m_choices, PdfFilePagesId, QCoreApplication::translate("MergeSettingsDialog", "Select &PDF File Pages")));
    m_pages = new PageThumbnailList(frame);
    m_pages->setObjectName(QString::number(PageListId));
    m_pages->setViewMode(QListView::ListMode);
    m_pages->setFlow(QListView::TopToBottom);
    // Items run down and then on into further columns; with Adjust they are laid out anew whenever
    // the list is resized.
    m_pages->setWrapping(true);
    m_pages->setResizeMode(QListView::Adjust);
    // Lets the view measure one item for all of them, which keeps long files quick but requires
    // every item to have the same size.
    m_pages->setUniformItemSizes(true);
    m_pages->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pages->setAccessibleName(QCoreApplication::translate("MergeSettingsDialog", "Pages"));
    pages->addWidget(m_pages, 1);
    m_invert = MakeButton(frame, InvertId, QCoreApplication::translate("MergeSettingsDialog", "&Invert Selection"),
                          QCoreApplication::translate("MergeSettingsDialog", "Invert pages selection in the list"));
    m_deselectAll = MakeButton(frame, DeselectAllId, QCoreApplication::translate("MergeSettingsDialog", "De&select All"),
                               QCoreApplication::translate("MergeSettingsDialog", "DeSelect pages in the list"));
    connect(m_invert, &QPushButton::clicked, this, [this] { invertPages(); });
    connect(m_deselectAll, &QPushButton::clicked, this, [this] { deselectAllPages(); });
    auto* pageButtons = new QHBoxLayout;
    pageButtons->addWidget(m_invert);
    pageButtons->addWidget(m_deselectAll);
    pageButtons->addStretch(1);
    pages->addLayout(pageButtons);
    columns->addLayout(pages, 1);
    return frame;
}

// Appends to the boxes without clearing them, so it is meant to run once for each dialog.
void CTamberMergeFileSettingsDlg::fill(int pageCount)
{
    m_pageCount = pageCount;
    for (int page = 1; page <= pageCount; ++page) {
        const QString number = ShownNumber(page);
        m_from->addItem(number);
        m_to->addItem(number);
    }
    m_pages->pages()->setPageCount(pageCount);
    // The boxes start at the first two pages: a file of 10 pages offers 1 to 2, a file of one page
    // 1 to 1. Without pages both indexes are -1, meaning no entry.
    m_from->setCurrentIndex(pageCount > 0 ? 0 : -1);
    m_to->setCurrentIndex(pageCount > 1 ? 1 : pageCount - 1);
}

PageSelection CTamberMergeFileSettingsDlg::fixedChoice() const
{
    // All Pages has no case of its own: the default serves it, and the two list choices as well.
    // Callers handle those two before they ask.
    switch (m_choices->checkedId()) {
    case EvenPagesId:
        return PageSelection::even();
    case OddPagesId:
        return PageSelection::odd();
    default:
        return PageSelection::all();
    }
}

void CTamberMergeFileSettingsDlg::applyEnabling()
{
    const int chosen = m_choices->checkedId();
    const bool ranges = chosen == PageRangeId;
    const bool pages = chosen == PdfFilePagesId;
    // Only a fixed choice can be applied to every file.
    if (ranges || pages)
        m_applyToAll->setChecked(false);
    // The box is cleared above as well as disabled, because okClicked() reads its tick without
    // asking whether it is enabled. On return to a fixed choice it is enabled again but stays
    // unticked.
    m_applyToAll->setEnabled(!ranges && !pages);
    // The casts give the list one element type; the loop could not deduce it from pointers to
    // different widget classes.
    for (QWidget* control : {static_cast<QWidget*>(m_from), static_cast<QWidget*>(m_to),
                             static_cast<QWidget*>(m_addRange),
                             static_cast<QWidget*>(m_removeRange), static_cast<QWidget*>(m_ranges)})
        control->setEnabled(ranges);
    for (QWidget* control : {static_cast<QWidget*>(m_pages), static_cast<QWidget*>(m_invert),
                             static_cast<QWidget*>(m_deselectAll)})
        control->setEnabled(pages);
    showMarks();
}

// The page list marks the pages the choice takes: the ticked ones when
// pages are picked one by one.
void CTamberMergeFileSettingsDlg::showMarks()
{
    // Marks show which pages are taken, not their order or how often: in a file of 6 pages the
    // ranges 1-2 and 5-4 mark pages 1, 2, 4 and 5. They have to be set again after each change to
    // m_spans or to the checked choice.
    const int chosen = m_choices->checkedId();
    if (chosen == PdfFilePagesId)
        m_pages->setMarks(std::nullopt);
    else if (chosen == PageRangeId)
        m_pages->setMarks(PageSelection::rangeList(m_spans).pagesTaken(m_pageCount));
    else
        m_pages->setMarks(fixedChoice().pagesTaken(m_pageCount));
}

// The range is kept as chosen: 9 to 3 stays downwards, and adding the same range twice gives two
// rows.
void CTamberMergeFileSettingsDlg::addRange()
{
    const int from = chosenPage(m_from);
    const int to = chosenPage(m_to);
    if (from < 1 || to < 1)
        return; // a file without pages has no range to offer
    // Taken before the insertion, the row count is the index of the new row, and append() puts the
    // span at that same index in m_spans.
    const int row = m_ranges->rowCount();
    m_spans.append({from, to});
    m_ranges->insertRow(row);
    m_ranges->setItem(row, 0, new QTableWidgetItem(ShownNumber(from)));
    m_ranges->setItem(row, 1, new QTableWidgetItem(ShownNumber(to)));
    showMarks();
}

void CTamberMergeFileSettingsDlg::removeRanges()
{
    // An empty table and a table with nothing selected get different messages, so this test has to
    // come before the selection is read.
    if (m_ranges->rowCount() == 0) {
        ShowMessage(this, MergeTexts::NoRangeToRemove);
        return;
    }
    QList<int> rows;
    for (const QModelIndex& index : m_ranges->selectionModel()->selectedRows())
        rows << index.row();
    if (rows.isEmpty()) {
        ShowMessage(this, MergeTexts::NoRangeSelected);
        return;
    }
    // The highest row goes first, so that the rows still to be removed keep their numbers. With
    // rows 1 and 3 selected, removing 1 first would move 3 to 2, and the wrong range would go
    // next.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (const int row : rows) {
        m_spans.removeAt(row);
        m_ranges->removeRow(row);
    }
    // Qt moves the current cell to a neighbour when its row is removed; this leaves no row
    // current.
    m_ranges->setCurrentIndex(QModelIndex());
    showMarks();
}

// Only the ticks in the page list's own model change here, and okClicked() reads them from there;
// m_spans is not involved.
void CTamberMergeFileSettingsDlg::invertPages()
{
    m_pages->pages()->invertTicks();
}

void CTamberMergeFileSettingsDlg::deselectAllPages()
{
    m_pages->pages()->untickAll();
}

void CTamberMergeFileSettingsDlg::okClicked()
{
    // Filled as a local copy and stored only after every check has passed, so an early return
    // keeps the dialog open and m_settings as it was.
    MergeFileSettings settings;
    settings.applyToAll = m_applyToAll->isChecked();
    switch (m_choices->checkedId()) {
    case PageRangeId:
        if (m_spans.isEmpty()) {
            ShowMessage(this, MergeTexts::NoRanges);
            return;
        }
        settings.selection = PageSelection::rangeList(m_spans);
        break;
    case PdfFilePagesId:
        settings.selection = PageSelection::pageList(m_pages->pages()->tickedPages());
        // The list is empty when no page is ticked, which includes a file without pages.
        if (settings.selection.pages().isEmpty()) {
            ShowMessage(this, MergeTexts::NoPages);
            return;
        }
        break;
    default:
        settings.selection = fixedChoice();
        break;
    }
    // Asked last, once the choice is known to be complete. It can come up only with a fixed
    // choice, since applyEnabling() unticks the box for the list choices; any answer but yes
    // returns to the dialog.
    if (settings.applyToAll && !AskYes(this, MergeTexts::ApplyToAllQuestion))
        return;
    // Must come before accept(), which ends the dialog and lets the caller read settings().
    m_settings = settings;
    accept();
}
