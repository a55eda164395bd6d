#include "mergerows.h"

#include "merge/mergelistpage.h"
#include "merge/settingsdialog.h"
#include "testsupport.h"
#include "widgetdriver.h"

#include <QDialog>
#include <QTableWidget>
#include <QTest>

using ListPage = CTamberPDFMergeFilesDlg1;
using Settings = CTamberMergeFileSettingsDlg;

void ClickMergeRow(QWidget* page, int row)
{
    auto* list = control<QTableWidget>(page, ListPage::ListId);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row, 1)).center());
}

void SetMergePages(QWidget* page, int row, std::function<void(QWidget*)> choose)
{
    ClickMergeRow(page, row);
    WhenModalShown(
        [choose](QWidget* dialog) {
            choose(dialog);
            click(dialog, Settings::OkId);
        },
        QDialog::Rejected);
    click(page, ListPage::PageRangeSettingId);
}
