/*
 * Builds the modal list shown after a split run: a headline, a short form with two links and the
 * count, a table with one row per output, and OK. The static headline functions work from their
 * arguments alone, so the text can be had without a dialog. The constructor lays everything out
 * once and has fillList() load the table, whose row numbers then serve as indexes into
 * m_outputFiles. A double click and Enter both end in openOutput(), while the links open the
 * stored source path and folder.
 */
#include "splitresultdialog.h"

#include "common/uilanguage.h"
#include "kit/linklabel.h"
#include "kit/pathdelegate.h"
#include "kit/shellactions.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

// With 12 missing files the headline names the first ten and counts the other 2.
constexpr int NamesShownAtMost = 10;

} // namespace

// Chooses among three messages: success when nothing is missing, all names for up to
// NamesShownAtMost files, and the first names plus a count beyond that.
QString CTamberPDFOutputSplitFilesDlg::headline(const QStringList& missingFiles)
{
    if (missingFiles.isEmpty())
        return QCoreApplication::translate("SplitResultDialog", "PDF Splitting process is completed successfully.");
    QStringList names;
    // mid() stops at the end of a shorter list, so a list of three needs no length check here.
    for (const QString& path : missingFiles.mid(0, NamesShownAtMost))
        names << Isolated(QFileInfo(path).fileName());
    const QString shown = names.join(QStringLiteral(", "));
    // With 13 missing files the count passed on is 3; with exactly ten this branch is skipped, so
    // the text never speaks of 0 more. The names go in last, after CountText() has done its work,
    // so a "%" in a file name is not taken for a placeholder.
    if (missingFiles.size() > NamesShownAtMost)
        return CountText("SplitResultDialog",
                         QT_TRANSLATE_N_NOOP("SplitResultDialog",
                                             "PDF Splitting process is completed, but these output "
                                             "PDF files could not be written: %1 and %n more."),
                         missingFiles.size() - NamesShownAtMost)
            .arg(shown);
    return QCoreApplication::translate("SplitResultDialog",
                                       "PDF Splitting process is completed, but these output PDF "
                                       "files could not be written: %1.")
        .arg(shown);
}

// A run that was not stopped is judged by its missing files alone. A stopped one tells how far it
// came, and missingFiles is then left unused.
QString CTamberPDFOutputSplitFilesDlg::headline(const QStringList& outputFiles,
                                               const QStringList& missingFiles, SplitRunEnding ending)
{
    if (!ending.stopped)
        return headline(missingFiles);
    // The count handed over for %n is the planned total, and %1 gets the number written: 3 files
    // out of a plan of 8 read as 3 of 8. A planned value of 0 still comes here, since the test
    // asks whether there is a value.
    if (ending.planned)
        return CountText("SplitResultDialog",
                         QT_TRANSLATE_N_NOOP("SplitResultDialog",
                                             "PDF Splitting process is stopped: %1 of %n output "
                                             "PDF files were written."),
                         *ending.planned)
            .arg(UiLanguage::Locale().toString(outputFiles.size()));
    // Without a known plan only the number written can be told.
    return CountText("SplitResultDialog",
                     QT_TRANSLATE_N_NOOP("SplitResultDialog", "PDF Splitting process is stopped: "
                                                              "%n output PDF files were written."),
                     outputFiles.size());
}

// The source path, location and output list are kept as copies because the click handlers use them
// after the constructor has returned. missingFiles only feeds the headline and is not stored.
CTamberPDFOutputSplitFilesDlg::CTamberPDFOutputSplitFilesDlg(const QStringList& outputFiles,
                                                             const QStringList& missingFiles,
                                                             const QString& sourcePath,
                                                             const QString& location,
                                                             QWidget* parent, SplitRunEnding ending)
    : FramelessDialog(parent), m_sourcePath(sourcePath), m_location(location),
      m_outputFiles(outputFiles)
{
    setObjectName(QString::number(TemplateId));
    setModal(true);
    addTitleBar(0, CloseId, false, QCoreApplication::translate("SplitResultDialog", "Close"));
    setFixedWidth(560);
    body()->setSpacing(10);
    setAccessibleDescription(QCoreApplication::translate("SplitResultDialog", "Split, done: the output PDF files written"));
    setEscapeRejects(true);

    // The class name is needed here: the local variable headline hides the static function of that
    // name.
    auto* headline = new QLabel(
        CTamberPDFOutputSplitFilesDlg::headline(outputFiles, missingFiles, ending), this);
    headline->setTextFormat(Qt::PlainText); // it names files
    // Ten file names can be far longer than the fixed width of the dialog.
    headline->setWordWrap(true);
    QFont bold = headline->font();
    bold.setBold(true);
    headline->setFont(bold);
    body()->addWidget(headline);

    auto* form = new QFormLayout;
    // Shows the bare file name, while a click opens the full m_sourcePath.
    auto* source = new LinkLabel(SourceLinkId, this);
    source->setText(QFileInfo(sourcePath).fileName());
    auto* folder = new LinkLabel(LocationLinkId, this);
    folder->setText(location);
    folder->setWordWrap(true);
    auto* count = new QLabel(ShownNumber(outputFiles.size()), this);
    count->setObjectName(QString::number(CountId));
    // A screen reader hears each value with its caption.
    const auto addRow = [this, form](const QString& caption, QLabel* value) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(value);
        // Built from the text the value has now, so each value must have its text before addRow()
        // is called.
        value->setAccessibleName(caption + u' ' + value->text());
        form->addRow(label, value);
    };
    addRow(QCoreApplication::translate("SplitResultDialog", "Source PDF File:"), source);
    addRow(QCoreApplication::translate("SplitResultDialog", "Split PDF File Location:"), folder);
    addRow(QCoreApplication::translate("SplitResultDialog", "Total Number of output PDF files:"), count);
    body()->addLayout(form);
    connect(source, &LinkLabel::linkClicked, this, [this] { Shell::open(m_sourcePath, this); });
    connect(folder, &LinkLabel::linkClicked, this, [this] { Shell::open(m_location, this); });

    // The member has no initial value in the class, so nothing that uses m_list, fillList()
    // included, may run before this.
    m_list = new QTableWidget(this);
    m_list->setObjectName(QString::number(ListId));
    m_list->setAccessibleName(QCoreApplication::translate("SplitResultDialog", "Output PDF files"));
    m_list->setAccessibleDescription(
        QCoreApplication::translate("SplitResultDialog", "In %1; Enter or a double click opens one").arg(Isolated(location)));
    fillList(outputFiles);
    body()->addWidget(m_list, 1);
    // The column is ignored: a double click on the number opens the file as one on the name does.
    connect(m_list, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { openOutput(row); });

    QPushButton* ok = MakeButton(this, OkId, QCoreApplication::translate("SplitResultDialog", "&OK"), QCoreApplication::translate("SplitResultDialog", "OK"), 184);
    // The run page ignores what exec() returns, so accepting does no more than close the list.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    body()->addLayout(buttons);
    // The width is already fixed, so this only chooses the starting height.
    resize(560, 440);
}

// Fills the rows in the order of outputFiles, so that row r stands for m_outputFiles[r].
// openOutput() relies on this: sorting the table or leaving out a row would open the wrong file.
void CTamberPDFOutputSplitFilesDlg::fillList(const QStringList& outputFiles)
{
    m_list->setColumnCount(2);
    m_list->setHorizontalHeaderLabels(
        {QCoreApplication::translate("SplitResultDialog", "File No."), QCoreApplication::translate("SplitResultDialog", "Splitted PDF Files Names")});
    // The number column is as wide as its caption needs, in every language.
    m_list->setColumnWidth(0, std::max(50, m_list->horizontalHeader()->sectionSizeHint(0)));
    m_list->setColumnWidth(1, 420);
    // The last column takes whatever width is left, whatever was set for it above.
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->verticalHeader()->hide();
    m_list->setShowGrid(true);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setWordWrap(false);
    // Rows differ at the end of a name (Split.10.pdf, Split.11.pdf), so a
    // long one loses its middle.
    m_list->setTextElideMode(Qt::ElideMiddle);
    // A view does not own its delegate; m_list as the parent deletes it.
    m_list->setItemDelegateForColumn(1, new PathDelegate(Qt::ElideMiddle, m_list));
    // Tab leaves the list; the arrows move inside it.
    m_list->setTabKeyNavigation(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows and columns must exist before setItem() can place anything in them.
    m_list->setRowCount(int(outputFiles.size()));
    for (int row = 0; row < outputFiles.size(); ++row) {
        auto* number = new QTableWidgetItem(ShownNumber(row + 1));
        auto* name = new QTableWidgetItem(QFileInfo(outputFiles[row]).fileName());
        // The whole path can be read where the name is cut.
        name->setToolTip(outputFiles[row]);
        name->setData(Qt::UserRole, outputFiles[row]);
        // The table takes ownership of both items.
        m_list->setItem(row, 0, number);
        m_list->setItem(row, 1, name);
    }
    // Gives currentRow() a row from the start, so Enter in the list opens the first output at
    // once. An empty list has no current row.
    if (!outputFiles.isEmpty())
        m_list->setCurrentCell(0, 1);
}

// A row outside the list does nothing, such as the -1 that currentRow() gives when there is no
// current cell.
void CTamberPDFOutputSplitFilesDlg::openOutput(int row)
{
    if (row >= 0 && row < m_outputFiles.size())
        Shell::open(m_outputFiles[row], this);
}

// Lets the focus decide what Enter means: inside the list it opens the current row, anywhere else,
// or with no focus at all, the base dialog handles it.
void CTamberPDFOutputSplitFilesDlg::enterPressed(QWidget* focus)
{
    if (focus == m_list || (focus && m_list->isAncestorOf(focus))) {
        openOutput(m_list->currentRow());
        // Without this return the base dialog would act on the same key press too.
        return;
    }
    FramelessDialog::enterPressed(focus);
}
