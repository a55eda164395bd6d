#pragma once

#include "kit/wizardpage.h"
#include "merge/fileadding.h"
#include "merge/mergelist.h"
#include "merge/mergelistmodel.h"

#include <QStringList>

#include <functional>

class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class MergeListTable;
class MergeReadAhead;

// The first page of the merge path (template 200): the user collects the
// files to merge, one by one or by searching a folder, sees each file's
// size, page count and password state, chooses each file's pages, orders
// and removes rows, and goes on with Next. Files and folders dropped on the
// page are added as Select File(s) and Add Folder add them; a row dragged
// inside the list moves there.
class CTamberPDFMergeFilesDlg1 : public WizardPage
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 200;
    enum Control : int {
        HeadingId = 1059,
        HelpIconId = 1058,
        SelectFilesId = 1024,
        AddFolderId = 1050,
        RemoveFileId = 1055,
        RemoveAllId = 1057,
        PageRangeSettingId = 1076,
        ListId = 1056,
        UpId = 1077,
        DownId = 1078,
        MoveLastId = 1064,
        MoveFirstId = 1062,
        ProgressId = 1073,
        CounterLabelId = 1081,
        CounterId = 1082,
        StatusId = 1074,
        HelpId = 1009,
        BackId = 1011,
        NextId = 1010,
        CloseId = 2,
        StopId = 1083,
        MinimizeId = 1053,
        TitleCloseId = 1052,
        // The list's context menu and its commands.
        ListMenuId = 220,
        MenuPageRangeSettingId = 32780,
        MenuRemoveFileId = 32781,
        MenuRemoveAllId = 32782,
    };
    enum Column : int {
        FileNameColumn = MergeListModel::FileNameColumn,
        SizeColumn = MergeListModel::SizeColumn,
        PagesColumn = MergeListModel::PagesColumn,
        PasswordColumn = MergeListModel::PasswordColumn,
        RangeColumn = MergeListModel::RangeColumn,
    };

    explicit CTamberPDFMergeFilesDlg1(WizardPage* owner);

    // Adds the files at paths, in this order, exactly as Select File(s) adds
    // the files chosen in its picker. Refused, with the notice, while files
    // are being added.
    void addFiles(const QStringList& paths);
    // What a drop of files and folders from a file manager does: files are
    // added as Select File(s) adds them, folders searched as Add Folder
    // searches them. Refused, with the notice, while files are being added.
    void addDropped(const QStringList& paths);
    // What dropping the row dragged before the row before does (rowCount
    // for after the last): the row moves there and becomes the current
    // one. Refused, with the notice, while files are being added.
    void moveDroppedRow(int row, int before);

    const MergeList& list() const { return m_rows->list(); }
    // The row commands act on, -1 for none.
    int currentRow() const;

protected:
    void nextClicked() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildControls();
    QWidget* buildList();
    void buildStatusStrip();
    void connectCommands();

    void selectFilesClicked();
    void addFolderClicked();
    void addDroppedPaths(const QStringList& paths);
    void addChosenFiles(const QStringList& paths);
    void runAdding(int progressMaximum, const std::function<void(MergeFileAdder&)>& add);
    MergeInspection inspection(MergeReadAhead& readAhead);
    void tellLostNames(const QString& folder);
    void stopClicked();

    void removeFileClicked();
    void removeAllClicked();
    void pageRangeSettingClicked();
    void moveClicked(MoveCommand command);
    void showContextMenu(const QPoint& at);

    void showAllRowsUnselected();
    void scrollToRow(int row);
    void setCurrentRow(int row);
    void setAddingLook(bool adding);
    void hideCounter();
    void showCounter();
    void updateCounter();

    MergeListModel* m_rows = nullptr;
    std::atomic<bool> m_stopRequested = false;

    MergeListTable* m_table = nullptr;
    QMenu* m_menu = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_counterLabel = nullptr;
    QLabel* m_counter = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_stop = nullptr;
};
