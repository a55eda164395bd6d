/*
 * Drives the merge list and its page settings dialog through their controls, found by id, and
 * supplies password rows for data-driven tests. SetMergePages() builds on ClickMergeRow(), since
 * the settings button works on the selected row.
 */
#include "mergerows.h"

#include "merge/mergelistpage.h"
#include "merge/settingsdialog.h"
#include "testsupport.h"
#include "widgetdriver.h"

#include <QDialog>
#include <QTableView>
#include <QTest>

using ListPage = CTamberPDFMergeFilesDlg1;
using Settings = CTamberMergeFileSettingsDlg;

void ClickMergeRow(QWidget* page, int row)
{
    auto* list = control<QTableView>(page, ListPage::ListId);
    // An item view takes mouse events on its viewport, and visualRect() is in the viewport's
    // coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(row, ListPage::SizeColumn)).center());
}

void SetPageTicked(QWidget* dialog, int page, bool ticked)
{
    auto* list = control<QAbstractItemView>(dialog, Settings::PageListId);
    QAbstractItemModel* pages = list->model();
    // Page 1 is row 0. A failed QVERIFY returns from this helper alone; the calling test runs on.
    QVERIFY(pages->setData(pages->index(page - 1, 0), ticked ? Qt::Checked : Qt::Unchecked,
                           Qt::CheckStateRole));
}

void SetMergePages(QWidget* page, int row, std::function<void(QWidget*)> choose)
{
    ClickMergeRow(page, row);
    // Set up before the click, because the handler has to be waiting when the dialog opens.
    WhenModalShown(
        [choose](QWidget* dialog) {
            choose(dialog);
            click(dialog, Settings::OkId);
        },
        QDialog::Rejected);
    click(page, ListPage::PageRangeSettingId);
}

void AddPasswordColumnTextRows()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("the text of a file without encryption") << QStringLiteral("----------");
    QTest::newRow("the text of a file with an owner password only")
        << QStringLiteral("Encrypted File");
    QTest::newRow("the mask of a typed password") << QStringLiteral("********");
    QTest::newRow("ordinary") << QStringLiteral("secret");
    QTest::newRow("with blanks") << QStringLiteral("open the file");
    // Dashes of other lengths than the first row's text.
    QTest::newRow("one dash") << QStringLiteral("-");
    QTest::newRow("eleven dashes") << QStringLiteral("-----------");
}
