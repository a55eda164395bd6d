#include "splitresultdialog.h"

#include "kit/linklabel.h"
#include "kit/shellactions.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{

constexpr int NamesShownAtMost = 10;

} // namespace

QString CTamberPDFOutputSplitFilesDlg::headline(const QStringList& missingFiles)
{
    if (missingFiles.isEmpty())
        return QStringLiteral("PDF Splitting process is completed successfully.");
    QStringList names;
    for (const QString& path : missingFiles.mid(0, NamesShownAtMost))
        names << QFileInfo(path).fileName();
    QString text = QStringLiteral("PDF Splitting process is completed, but these output PDF files "
                                  "could not be written: %1")
                       .arg(names.join(QStringLiteral(", ")));
    if (missingFiles.size() > NamesShownAtMost)
        text += QStringLiteral(" and %1 more").arg(missingFiles.size() - NamesShownAtMost);
    return text + u'.';
}

CTamberPDFOutputSplitFilesDlg::CTamberPDFOutputSplitFilesDlg(const QStringList& outputFiles,
                                                             const QStringList& missingFiles,
                                                             const QString& sourcePath,
                                                             const QString& location,
                                                             QWidget* parent)
    : FramelessDialog(parent), m_sourcePath(sourcePath), m_location(location)
{
    setObjectName(QString::number(TemplateId));
    setModal(true);
    addTitleBar(0, CloseId, false, QStringLiteral("Close"));
    setFixedWidth(560);
    body()->setSpacing(10);

    auto* headline = new QLabel(CTamberPDFOutputSplitFilesDlg::headline(missingFiles), this);
    headline->setTextFormat(Qt::PlainText); // it names files
    headline->setWordWrap(true);
    QFont bold = headline->font();
    bold.setBold(true);
    headline->setFont(bold);
    body()->addWidget(headline);

    auto* form = new QFormLayout;
    auto* source = new LinkLabel(SourceLinkId, this);
    source->setText(QFileInfo(sourcePath).fileName());
    auto* folder = new LinkLabel(LocationLinkId, this);
    folder->setText(location);
    folder->setWordWrap(true);
    auto* count = new QLabel(QString::number(outputFiles.size()), this);
    count->setObjectName(QString::number(CountId));
    form->addRow(QStringLiteral("Source PDF File:"), source);
    form->addRow(QStringLiteral("Split PDF File Location:"), folder);
    form->addRow(QStringLiteral("Total Number of output PDF files:"), count);
    body()->addLayout(form);
    connect(source, &LinkLabel::linkClicked, this, [this] { Shell::open(m_sourcePath, this); });
    connect(folder, &LinkLabel::linkClicked, this, [this] { Shell::open(m_location, this); });

    m_list = new QTableWidget(this);
    m_list->setObjectName(QString::number(ListId));
    m_list->setAccessibleName(QStringLiteral("Output PDF files"));
    fillList(outputFiles);
    body()->addWidget(m_list, 1);

    QPushButton* ok = MakeButton(this, OkId, QStringLiteral("OK"), QStringLiteral("OK"), 184);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    body()->addLayout(buttons);
    resize(560, 440);
}

void CTamberPDFOutputSplitFilesDlg::fillList(const QStringList& outputFiles)
{
    m_list->setColumnCount(2);
    m_list->setHorizontalHeaderLabels(
        {QStringLiteral("File No."), QStringLiteral("Splitted PDF Files Names")});
    m_list->setColumnWidth(0, 50);
    m_list->setColumnWidth(1, 420);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->verticalHeader()->hide();
    m_list->setShowGrid(true);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setWordWrap(false);
    m_list->setRowCount(int(outputFiles.size()));
    for (int row = 0; row < outputFiles.size(); ++row) {
        auto* number = new QTableWidgetItem(QString::number(row + 1));
        auto* path = new QTableWidgetItem(outputFiles[row]);
        // A path cut off at the column's end can be read in full.
        path->setToolTip(outputFiles[row]);
        m_list->setItem(row, 0, number);
        m_list->setItem(row, 1, path);
    }
}
