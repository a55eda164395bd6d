/*
 * Runs the page where the user gathers PDF files, puts them in order and chooses their page ranges
 * before going on to the output page. Buttons, menu entries, double clicks and drops end in the
 * same few command functions, which change the rows through the model and then set the table's
 * selection to match. Files chosen, dropped or found in a folder pass through runAdding(), which
 * keeps the page busy, reads each file through inspection() and shows the new rows in batches. A
 * shared stop flag, set by Stop and tested before each file is read, ends the adding early.
 */
#include "mergelistpage.h"

#include "kit/messagequeue.h"
#include "kit/windowrun.h"

#include "common/messages.h"
#include "common/nativenames.h"
#include "common/texts.h"
#include "common/uilanguage.h"
#include "engine/runcontext.h"
#include "inspect/mergeinspect.h"
#include "kit/artwork.h"
#include "kit/busycursor.h"
#include "kit/filedrops.h"
#include "kit/pathdelegate.h"
#include "kit/pickers.h"
#include "kit/shellactions.h"
#include "merge/mergelisttable.h"
#include "merge/mergetexts.h"
#include "merge/outputpage.h"
#include "merge/readahead.h"
#include "merge/settingsdialog.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

constexpr int StopImage = 205;
constexpr int InfoImage = 167;
// The folder search counts rows against a fixed range: how many files it
// will find is not known beforehand.
constexpr int FolderProgressRange = 300;
// How often rows being added are shown, in milliseconds.
constexpr qint64 RowsShownEveryMs = 100;
const QString FileFilter = QStringLiteral("PDF files (*.pdf *.PDF);;All files (*)");

// Controls carry their number as object name, and connectCommands() finds the buttons by it.
QString idName(int id)
{
    return QString::number(id);
}

// The context must be the one used in the QT_TRANSLATE_NOOP marks below; under another, the lookup
// would find no translation and return the English text.
QString translated(const char* text)
{
    return QCoreApplication::translate("MergeListPage", text);
}

} // namespace

CTamberPDFMergeFilesDlg1::CTamberPDFMergeFilesDlg1(WizardPage* owner)
    : WizardPage(owner, TemplateId),
      m_rows(new MergeListModel(Artwork::pixmap(Artwork::ListRowIcon), this))
{
    addTitleBar(MinimizeId, TitleCloseId, true);
    // Builds the table, the menu and the status strip, which connectCommands() and setAddingLook()
    // use further down.
    buildControls();

    Navigation nav;
    nav.help = HelpId;
    nav.helpTooltip = QCoreApplication::translate("MergeListPage", "Help for Velumarc");
    nav.back = BackId;
    nav.next = NextId;
    nav.nextTooltip = QCoreApplication::translate("MergeListPage", "Click Next to continue the application");
    nav.close = CloseId;
    nav.busyLeaving = MergeTexts::Adding;
    addNavigation(nav);
    // The navigation buttons can be fetched only after addNavigation() has been given their
    // numbers.
    m_next = navigationButton(NextId);
    m_stop = MakeButton(this, StopId, QCoreApplication::translate("MergeListPage", "S&top"),
                        QCoreApplication::translate("MergeListPage", "Click Stop to stop the PDF merging process."), StopImage);
    addNavigationWidget(m_stop, NextId);
    // Tab reaches Stop where it shows, in Next's place.
    setTabOrder(navigationButton(BackId), m_stop);
    setTabOrder(m_stop, m_next);
    // Comes after all controls exist, because it looks buttons up by name and connects to Stop,
    // the menu and the table.
    connectCommands();

    // The start page emptied the work folder as it opened this page.
    setAddingLook(false);
    hideCounter();
}

void CTamberPDFMergeFilesDlg1::buildControls()
{
    auto* headingRow = new QHBoxLayout;
    auto* heading = new QLabel(QCoreApplication::translate("MergeListPage", "Select PDF file(s) to merge and click Merge Setting "
                                              "button to specify PDF page range."),
                               this);
    heading->setObjectName(idName(HeadingId));
    QFont headingFont(QStringLiteral("Times New Roman"));
    headingFont.setStyleHint(QFont::Serif);
    headingFont.setPixelSize(16);
    headingFont.setWeight(QFont::Normal);
    heading->setFont(headingFont);
    heading->setWordWrap(true);
    headingRow->addWidget(heading, 1);
    auto* helpIcon = new QToolButton(this);
    helpIcon->setObjectName(idName(HelpIconId));
    helpIcon->setToolTip(QCoreApplication::translate("MergeListPage", "Help for the software"));
    helpIcon->setAccessibleName(helpIcon->toolTip());
    helpIcon->setIcon(Artwork::buttonIcon(InfoImage));
    helpIcon->setIconSize(QSize(20, 20));
    helpIcon->setAutoRaise(true);
    // Help stays within reach while files are being added.
    connect(helpIcon, &QToolButton::clicked, this,
            [this] { handleEvenWhenBusy([this] { Shell::openHelpFile(this); }); });
    headingRow->addWidget(helpIcon);
    body()->addLayout(headingRow);

    auto* commands = new QHBoxLayout;
    // The texts are only marked for translation here; the loop below translates them as it makes
    // each button.
    const QList<std::tuple<int, const char*, const char*>> commandButtons{
        {SelectFilesId, QT_TRANSLATE_NOOP("MergeListPage", "&Select File(s)"),
         QT_TRANSLATE_NOOP("MergeListPage", "Add PDF file(s) to merge")},
        {AddFolderId, QT_TRANSLATE_NOOP("MergeListPage", "&Add Folder"),
         QT_TRANSLATE_NOOP("MergeListPage", "Search PDF file(s) in selected folder")},
        {RemoveFileId, QT_TRANSLATE_NOOP("MergeListPage", "&Remove File"),
         QT_TRANSLATE_NOOP("MergeListPage", "Remove selected PDF file(s) from the list")},
        {RemoveAllId, QT_TRANSLATE_NOOP("MergeListPage", "R&emove All"),
         QT_TRANSLATE_NOOP("MergeListPage", "Remove all PDF files from the list")},
        {PageRangeSettingId, QT_TRANSLATE_NOOP("MergeListPage", "&Page Range Setting"),
         QT_TRANSLATE_NOOP("MergeListPage", "Click Page Range setting to select page range for "
                                            "the selected PDF file.")}};
    for (const auto& [id, caption, tooltip] : commandButtons)
        commands->addWidget(MakeButton(this, id, translated(caption), translated(tooltip)));
    commands->addStretch(1);
    body()->addLayout(commands);

    auto* listRow = new QHBoxLayout;
    listRow->addWidget(buildList(), 1);
    auto* moves = new QVBoxLayout;
    const QList<std::tuple<int, const char*, const char*>> moveButtons{
        {UpId, QT_TRANSLATE_NOOP("MergeListPage", "&UP"),
         QT_TRANSLATE_NOOP("MergeListPage",
                           "Click Up to move selected PDF file one position upwards in the list.")},
        {DownId, QT_TRANSLATE_NOOP("MergeListPage", "&Down"),
         QT_TRANSLATE_NOOP("MergeListPage",
                           "Click Down to move selected PDF file one position onwards in the list.")},
        {MoveFirstId, QT_TRANSLATE_NOOP("MergeListPage", "Move &First"),
         QT_TRANSLATE_NOOP("MergeListPage",
                           "Click Move First to move selected PDF file to first position in the list.")},
        {MoveLastId, QT_TRANSLATE_NOOP("MergeListPage", "Move &Last"),
         QT_TRANSLATE_NOOP("MergeListPage",
                           "Click Move Last to move selected PDF file to last position in the list.")}};
    for (const auto& [id, caption, tooltip] : moveButtons)
        moves->addWidget(MakeButton(this, id, translated(caption), translated(tooltip)));
    moves->addStretch(1);
    listRow->addLayout(moves);
    // The list takes the page's spare height.
    body()->addLayout(listRow, 100);

    buildStatusStrip();
}

QWidget* CTamberPDFMergeFilesDlg1::buildList()
{
    m_table = new MergeListTable(this);
    m_table->setObjectName(idName(ListId));
    m_table->setAccessibleName(QCoreApplication::translate("MergeListPage", "PDF files to merge"));
    // The model comes before the column setup: a resize mode can be set for a single column only
    // once the header has that column, and the table's selection model is made here too.
    m_table->setModel(m_rows);
    // Every column but the name is as wide as its texts; the name takes the
    // rest, so a larger window shows every column whole without scrolling.
    QHeaderView* columns = m_table->horizontalHeader();
    // Sets the mode of all columns, so the exception for the name has to follow it.
    columns->setSectionResizeMode(QHeaderView::ResizeToContents);
    columns->setSectionResizeMode(FileNameColumn, QHeaderView::Stretch);
    // The header hears of new rows and changed texts only through this.
    const auto fitColumns = [columns] {
        // Queued, so the header measures after the model's signal has reached its other receivers.
        // The slot is protected in QHeaderView, which is why it is called by name.
        QMetaObject::invokeMethod(columns, "resizeSections", Qt::QueuedConnection);
    };
    connect(m_rows, &QAbstractItemModel::rowsInserted, columns, fitColumns);
    connect(m_rows, &QAbstractItemModel::rowsRemoved, columns, fitColumns);
    connect(m_rows, &QAbstractItemModel::dataChanged, columns, fitColumns);
    connect(m_rows, &QAbstractItemModel::modelReset, columns, fitColumns);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(24);
    m_table->setIconSize(QSize(20, 20));
    m_table->setShowGrid(true);
    m_table->setWordWrap(false);
    // A path cut short keeps its end, where the file's name is.
    m_table->setItemDelegateForColumn(FileNameColumn, new PathDelegate(Qt::ElideLeft, m_table));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    // Mouse events over the rows go to the viewport, not to the table itself, so eventFilter() has
    // to watch that.
    m_table->viewport()->installEventFilter(this);

    // A drop may run long and ask questions: it is handled once the drag is over.
    connect(m_table, &MergeListTable::filesDropped, this, &CTamberPDFMergeFilesDlg1::addDropped,
            Qt::QueuedConnection);
    connect(m_table, &MergeListTable::rowDropped, this, &CTamberPDFMergeFilesDlg1::moveDroppedRow,
            Qt::QueuedConnection);
    // The page itself takes drops too, through the drag and drop handlers below.
    setAcceptDrops(true);

    m_menu = new QMenu(this);
    m_menu->setObjectName(idName(ListMenuId));
    m_menu->setTitle(QStringLiteral("List_Menu"));
    return m_table;
}

void CTamberPDFMergeFilesDlg1::buildStatusStrip()
{
    auto* strip = new QHBoxLayout;
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(idName(ProgressId));
    m_progress->setTextVisible(false);
    m_progress->setFixedHeight(16);
    strip->addWidget(m_progress, 1);
    m_counterLabel = new QLabel(QCoreApplication::translate("MergeListPage", "Number of files:"), this);
    m_counterLabel->setObjectName(idName(CounterLabelId));
    m_counter = new QLabel(this);
    m_counter->setObjectName(idName(CounterId));
    strip->addWidget(m_counterLabel);
    strip->addWidget(m_counter);
    strip->addStretch(1);
    m_status =
        new QLabel(QCoreApplication::translate("MergeListPage", "Please wait while file is adding in the list....."), this);
    m_status->setObjectName(idName(StatusId));
    strip->addWidget(m_status);
    // The strip keeps its height and the status line its place, whatever shows.
    QSizePolicy keepPlace = m_status->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    m_status->setSizePolicy(keepPlace);
    m_counterLabel->setMinimumHeight(m_progress->height());
    body()->addLayout(strip);
}

void CTamberPDFMergeFilesDlg1::connectCommands()
{
    // Finds a button by the object name made from its number.
    const auto button = [this](int id) { return findChild<QPushButton*>(idName(id)); };
    const QString& adding = MergeTexts::Adding;
    onClicked(
        button(SelectFilesId), [this] { selectFilesClicked(); }, adding);
    onClicked(
        button(AddFolderId), [this] { addFolderClicked(); }, adding);
    onClicked(
        button(RemoveFileId), [this] { removeFileClicked(); }, adding);
    onClicked(
        button(RemoveAllId), [this] { removeAllClicked(); }, adding);
    onClicked(
        button(PageRangeSettingId), [this] { pageRangeSettingClicked(); }, adding);
    onClicked(
        button(UpId), [this] { moveClicked(MoveCommand::Up); }, adding);
    onClicked(
        button(DownId), [this] { moveClicked(MoveCommand::Down); }, adding);
    onClicked(
        button(MoveFirstId), [this] { moveClicked(MoveCommand::First); }, adding);
    onClicked(
        button(MoveLastId), [this] { moveClicked(MoveCommand::Last); }, adding);
    // Stop has work to do only while the page is busy, so it must not go through the path that
    // refuses commands then.
    connect(m_stop, &QPushButton::clicked, this,
            [this] { handleEvenWhenBusy([this] { stopClicked(); }); });

    const auto addMenuCommand = [this, &adding](int id, const QString& caption,
                                                std::function<void()> command) {
        QAction* action = m_menu->addAction(caption);
        action->setObjectName(idName(id));
        // The connection outlives this function, so it holds its own copies of the command and the
        // notice instead of references to the parameters.
        connect(action, &QAction::triggered, this,
                [this, command = std::move(command), adding] { handle(command, adding); });
    };
    addMenuCommand(MenuPageRangeSettingId, QCoreApplication::translate("MergeListPage", "Page Range Setting"),
                   [this] { pageRangeSettingClicked(); });
    addMenuCommand(MenuRemoveFileId, QCoreApplication::translate("MergeListPage", "Remove File"),
                   [this] { removeFileClicked(); });
    addMenuCommand(MenuRemoveAllId, QCoreApplication::translate("MergeListPage", "Remove All"), [this] { removeAllClicked(); });
    // The menu may open while files are being added; its entries still go through handle(), which
    // is given the adding notice.
    connect(m_table, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { handleEvenWhenBusy([this, at] { showContextMenu(at); }); });
}

bool CTamberPDFMergeFilesDlg1::eventFilter(QObject* watched, QEvent* event)
{
    // Once the list has taken the click, so that the row under it is the current one.
    if (watched == m_table->viewport() && event->type() == QEvent::MouseButtonDblClick)
        QMetaObject::invokeMethod(
            this, [this] { handle([this] { pageRangeSettingClicked(); }, MergeTexts::Adding); },
            Qt::QueuedConnection);
    // The double click is passed on rather than consumed, so the table handles it as well.
    return WizardPage::eventFilter(watched, event);
}

// Adds files handed over by a caller, by the same steps as files picked with the button. The paths
// are captured by value, so the command does not depend on the caller's list.
void CTamberPDFMergeFilesDlg1::addFiles(const QStringList& paths)
{
    handle(
        [this, paths] {
            hideCounter();
            addChosenFiles(paths);
        },
        MergeTexts::Adding);
}

// Both ways of dropping files arrive here, from the table's signal and from dropEvent(), each
// through a queued call.
void CTamberPDFMergeFilesDlg1::addDropped(const QStringList& paths)
{
    handle([this, paths] { addDroppedPaths(paths); }, MergeTexts::Adding);
}

void CTamberPDFMergeFilesDlg1::addDroppedPaths(const QStringList& paths)
{
    hideCounter();
    // One folder among the paths is enough to send the whole drop through the folder search. Three
    // files alone give a progress range of 0 to 3; two files and a folder give 0 to 300.
    const bool folders = std::any_of(paths.cbegin(), paths.cend(),
                                     [](const QString& path) { return QFileInfo(path).isDir(); });
    if (!folders) {
        addChosenFiles(paths);
        return;
    }
    runAdding(FolderProgressRange, [&paths](MergeFileAdder& adder) { adder.addDropped(paths); });
    // Told after the adding has ended, once for each dropped folder that has such a name.
    for (const QString& path : paths)
        if (QFileInfo(path).isDir())
            tellLostNames(path);
    showCounter();
}

// The folder search passes over a name it cannot hold; the first one met
// is named, with its bytes as they are.
void CTamberPDFMergeFilesDlg1::tellLostNames(const QString& folder)
{
    // The path is turned back into the file system's own bytes, because a name that cannot be
    // decoded can be told apart only there.
    if (const std::optional<QByteArray> lost = FirstUndecodablePdfName(QFile::encodeName(folder)))
        ShowMessage(this, ShownNativeName(*lost) + QLatin1Char('\n') + Texts::UnreadableFileName);
}

void CTamberPDFMergeFilesDlg1::moveDroppedRow(int row, int before)
{
    handle(
        [this, row, before] {
            // The drop names the row to stand before, counted while the dragged row is still in
            // place, but moveRow() wants the final position. Row 1 dropped before row 4 ends at 3,
            // since taking it out moves the later rows up; row 3 dropped before row 1 ends at 1.
            const int moved = m_rows->moveRow(row, before > row ? before - 1 : before);
            if (moved < 0)
                return;
            // The move has reset the model, so old selection and current row are cleared first and
            // the moved row is then selected at its new place.
            showAllRowsUnselected();
            m_table->selectionModel()->setCurrentIndex(m_rows->index(moved, 0),
                                                       QItemSelectionModel::ClearAndSelect |
                                                           QItemSelectionModel::Rows);
            scrollToRow(moved);
            m_table->setFocus();
        },
        MergeTexts::Adding);
}

// Files dropped beside the list count as dropped on it.
void CTamberPDFMergeFilesDlg1::dragEnterEvent(QDragEnterEvent* event)
{
    AcceptFileDrag(event);
}

void CTamberPDFMergeFilesDlg1::dragMoveEvent(QDragMoveEvent* event)
{
    AcceptFileDrag(event);
}

void CTamberPDFMergeFilesDlg1::dropEvent(QDropEvent* event)
{
    // Queued so that the drop event returns before the adding starts. The lambda owns a copy of
    // the paths, as the local list is gone by then.
    if (const QStringList paths = TakeFileDrop(event); !paths.isEmpty())
        QMetaObject::invokeMethod(
            this, [this, paths] { addDropped(paths); }, Qt::QueuedConnection);
}

void CTamberPDFMergeFilesDlg1::selectFilesClicked()
{
    hideCounter();
    // An empty choice adds nothing, yet the counter comes back, unlike after a cancelled folder
    // choice.
    addChosenFiles(CurrentPickers().openFiles(this, FileFilter));
}

void CTamberPDFMergeFilesDlg1::addChosenFiles(const QStringList& paths)
{
    // The number of files is known here, so the progress bar counts them exactly. An empty list
    // skips the adding, and with it the busy state and the change of buttons.
    if (!paths.isEmpty())
        runAdding(int(paths.size()), [&paths](MergeFileAdder& adder) { adder.addFiles(paths); });
    showCounter();
}

void CTamberPDFMergeFilesDlg1::addFolderClicked()
{
    hideCounter();
    const QString folder = PickExistingFolder(this, MergeTexts::FolderPickerTitle);
    // Cancelled, or no folder: the counter stays hidden until the next adding.
    if (folder.isEmpty())
        return;
    runAdding(FolderProgressRange, [&folder](MergeFileAdder& adder) { adder.addFolder(folder); });
    // Follows the search, so that the files which could be added are already in the list when a
    // lost name is reported.
    tellLostNames(folder);
    showCounter();
}

// Adding keeps the page busy: every other command refuses with the adding
// notice, Stop asks and ends the adding after the file in hand.
void CTamberPDFMergeFilesDlg1::runAdding(int progressMaximum,
                                         const std::function<void(MergeFileAdder&)>& add)
{
    // Cleared first, or a Stop from an earlier adding would end this one before its first file.
    m_stopRequested = false;
    BusyScope busy(this, &m_stopRequested);
    // The page still takes Stop: the arrow with the busy sign.
    BusyCursor cursor(Qt::BusyCursor);
    m_progress->setRange(0, progressMaximum);
    m_progress->setValue(0);
    setAddingLook(true);
    // Positions past the range hold the bar at its end: with a range of 300, the 340th position
    // still shows 300.
    WindowRunContext run(this, m_stopRequested, [this](int position) {
        m_progress->setValue(std::min(position, m_progress->maximum()));
    });
    // New rows are shown a few times a second: painting the table for every
    // row would cost more than reading its file.
    QElapsedTimer sinceShown;
    sinceShown.start();
    // The next files are read while one is added; each still joins in its turn.
    MergeReadAhead readAhead;
    // The adder writes straight into the model's list, so its rows stay unseen until
    // showAppendedRows(). Its callbacks refer to the timer and the read-ahead by reference; both
    // are declared earlier and so outlive it.
    MergeFileAdder adder(
        m_rows->listToAppendTo(), run, inspection(readAhead),
        [this, &sinceShown](int) {
            // A row added 40 ms after the last showing waits for a later row to bring it in, or
            // for the showing after the adding.
            if (sinceShown.elapsed() < RowsShownEveryMs)
                return;
            m_rows->showAppendedRows();
            sinceShown.restart();
        },
        [&readAhead](const QString& path) {
            // Names damaged in decoding are not read ahead; inspection() reports them when their
            // turn comes.
            if (!LostInDecoding(path))
                readAhead.foresee(path);
        });
    add(adder);
    // Shows the rows still held back by the time limit. Without it the last files could be in the
    // list and in the count but not in the table.
    m_rows->showAppendedRows();
    setAddingLook(false);
}

// The list is the window's, so the adding runs on the window's thread; each
// file is read off it while the window is served: a plain one read ahead,
// any other in full at its turn. A Stop pressed before a file's turn leaves
// it out.
MergeInspection CTamberPDFMergeFilesDlg1::inspection(MergeReadAhead& readAhead)
{
    // An empty result means that the file does not join the list. The function keeps a reference
    // to the read-ahead, so it must not be used after runAdding() ends.
    return [this, &readAhead](const QString& path) -> std::optional<MergeItem> {
        // Waiting messages are handled before the flag is tested, so a Stop already clicked counts
        // for this file.
        DrainMessageQueue();
        if (m_stopRequested)
            return std::nullopt;
        if (LostInDecoding(path)) {
            ShowMessage(this, path + QLatin1Char('\n') + Texts::UnreadableFileName);
            return std::nullopt;
        }
        std::optional<MergeFileFacts> facts = readAhead.take(path);
        // Nothing was read ahead for this path, so it is inspected now. The result is written into
        // facts by reference and tested right after, so the work has to be finished when this call
        // returns.
        if (!facts)
            RunOffWindowThread([&] { facts = InspectMergeFile(path, this, {}); });
        if (!facts)
            return std::nullopt;
        // The page selection starts at its default; pageRangeSettingClicked() changes it later.
        MergeItem item{path, facts->sizeBytes, facts->pageCount, facts->password, {}};
        item.workingCopy = facts->workingCopy;
        return item;
    };
}

void CTamberPDFMergeFilesDlg1::stopClicked()
{
    // Outside an adding there is nothing to stop, and no question is asked.
    if (!chain().busy())
        return;
    // Yes only raises the flag; the adding ends when inspection() or the run context next looks at
    // it.
    if (ShowMessage(this, MergeTexts::StopQuestion, MessageKind::StopQuestion) ==
        MessageResult::Yes)
        m_stopRequested = true;
}

void CTamberPDFMergeFilesDlg1::removeFileClicked()
{
    if (list().isEmpty()) {
        ShowMessage(this, MergeTexts::NothingToRemove);
        return;
    }
    // The row numbers are collected before anything is removed, because the removal resets the
    // model and its indexes lose their meaning.
    QList<int> rows;
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows())
        rows << index.row();
    if (rows.isEmpty()) {
        ShowMessage(this, MergeTexts::NoneSelectedToRemove);
        return;
    }
    m_rows->remove(rows);
    showAllRowsUnselected();
    // Rewrites the number without showing the counter, which stays hidden if it was.
    updateCounter();
}

void CTamberPDFMergeFilesDlg1::removeAllClicked()
{
    if (list().isEmpty()) {
        ShowMessage(this, MergeTexts::NothingToRemoveAll);
        return;
    }
    // Any answer but Yes leaves rows and selection as they are.
    if (AskYes(this, MergeTexts::RemoveAllQuestion)) {
        m_rows->clear();
        showAllRowsUnselected();
    }
    updateCounter();
}

void CTamberPDFMergeFilesDlg1::pageRangeSettingClicked()
{
    // Several rows may be selected, but the dialog opens for the current one alone.
    const int row = currentRow();
    if (row < 0) {
        ShowMessage(this, MergeTexts::NoCurrentRow);
        return;
    }
    const MergeItem& item = list().at(row);
    // The dialog gets the listed path for the file and, separately, the file to picture, which may
    // be the working copy.
    CTamberMergeFileSettingsDlg dialog(item.path, item.pages(), PicturedFile(item), this);
    if (dialog.exec() == QDialog::Accepted) {
        // A cancelled dialog changes no selection. An accepted one sets this row, or every row
        // when the user chose to apply it to all.
        const MergeFileSettings& settings = dialog.settings();
        if (settings.applyToAll)
            m_rows->setPageSelectionOfAll(settings.selection);
        else
            m_rows->setPageSelection(row, settings.selection);
    }
    // Done after Cancel too. The row stays highlighted but is no longer current, so another click
    // on Page Range Setting asks for a row until one is chosen again.
    setCurrentRow(-1);
}

void CTamberPDFMergeFilesDlg1::moveClicked(MoveCommand command)
{
    if (list().isEmpty()) {
        ShowMessage(this, MergeTexts::EmptyListForMove(command));
        return;
    }
    // The model exchanges the files and leaves the selection alone, so the highlight is moved here
    // to follow the file. Up on row 2 gives {2, 1, 1, true}: row 2 is deselected, row 1 is
    // selected and becomes current, and the list takes the focus.
    const MoveOutcome outcome = m_rows->move(command, currentRow());
    QItemSelectionModel* selection = m_table->selectionModel();
    const auto rowIndex = [this](int row) { return m_rows->index(row, 0); };
    const auto rowFlags = QItemSelectionModel::Rows;
    if (outcome.deselect >= 0)
        selection->select(rowIndex(outcome.deselect), QItemSelectionModel::Deselect | rowFlags);
    if (outcome.select >= 0)
        selection->select(rowIndex(outcome.select), QItemSelectionModel::Select | rowFlags);
    // With no row to act on, all rows in the outcome are -1 and the current index is left alone.
    // Move First on row 0 does come in here, with -1, and clears it.
    if (outcome.deselect >= 0 || outcome.select >= 0)
        setCurrentRow(outcome.current);
    if (outcome.focusList)
        m_table->setFocus();
    if (outcome.current >= 0)
        scrollToRow(outcome.current);
}

void CTamberPDFMergeFilesDlg1::showContextMenu(const QPoint& at)
{
    // The position is in viewport coordinates, which is what indexAt() expects and why the
    // viewport maps it to the screen below.
    if (!m_table->indexAt(at).isValid())
        return; // only a row has a menu
    m_menu->exec(m_table->viewport()->mapToGlobal(at));
}

void CTamberPDFMergeFilesDlg1::nextClicked()
{
    if (list().isEmpty()) {
        ShowMessage(this, MergeTexts::NoFiles);
        return;
    }
    // A merge needs at least two files, so a single one is refused with its own message.
    if (list().size() == 1) {
        ShowMessage(this, MergeTexts::OneFile);
        return;
    }
    // The output page is made from a copy of the rows. The lambda refers to that local copy, so it
    // may run only before this function returns.
    const std::vector<MergeItem> items = list().items();
    openNextPage(CTamberPDFMergePDFOutputPathDlg::TemplateId, [&items](WizardPage* owner) {
        return std::make_unique<CTamberPDFMergePDFOutputPathDlg>(owner, items);
    });
}

int CTamberPDFMergeFilesDlg1::currentRow() const
{
    // Commands act on the row last chosen, while it stays selected.
    const QModelIndex current = m_table->selectionModel()->currentIndex();
    // The current index can outlast its selection: deselecting row 3 with Ctrl and a click leaves
    // it current but not selected, and -1 is returned.
    if (!current.isValid() || !m_table->selectionModel()->isRowSelected(current.row()))
        return -1;
    return current.row();
}

void CTamberPDFMergeFilesDlg1::setCurrentRow(int row)
{
    const QModelIndex index = row >= 0 ? m_rows->index(row, 0) : QModelIndex();
    // NoUpdate changes the current row without touching the highlight; callers that want both set
    // the selection themselves. A negative row gives an invalid index, which means no current row.
    m_table->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

// After rows went or moved: none selected, no current row.
void CTamberPDFMergeFilesDlg1::showAllRowsUnselected()
{
    // Clearing the selection leaves the current index in place, so that is cleared separately.
    m_table->clearSelection();
    setCurrentRow(-1);
}

void CTamberPDFMergeFilesDlg1::scrollToRow(int row)
{
    m_table->scrollTo(m_rows->index(row, 0));
}

void CTamberPDFMergeFilesDlg1::setAddingLook(bool adding)
{
    // Next and Stop are never shown together; one takes the other's place.
    m_next->setVisible(!adding);
    m_stop->setVisible(adding);
    m_progress->setVisible(adding);
    m_status->setVisible(adding);
    // Emptied at the end, so the next adding does not begin with the old position showing.
    if (!adding)
        m_progress->setValue(0);
}

void CTamberPDFMergeFilesDlg1::hideCounter()
{
    m_counterLabel->hide();
    m_counter->hide();
    // The old number is dropped as well, so it cannot reappear before updateCounter() sets a new
    // one.
    m_counter->clear();
}

void CTamberPDFMergeFilesDlg1::showCounter()
{
    // The number is set before the labels show, so an empty or outdated count is not seen.
    updateCounter();
    m_counterLabel->show();
    m_counter->show();
}

void CTamberPDFMergeFilesDlg1::updateCounter()
{
    // Counts the list itself, not the rows the table has been told of.
    m_counter->setText(ShownNumber(qint64(list().size())));
}
