#pragma once

#include "kit/framelessdialog.h"
#include "merge/mergeitem.h"
#include "merge/pageselection.h"

#include <QString>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class PageThumbnailList;
class QPushButton;
class QRadioButton;
class QTableWidget;

// What the page settings dialog hands back on OK.
struct MergeFileSettings {
    PageSelection selection;
    bool applyToAll = false; // only with a fixed choice
};

// Chooses which pages of one file of the merge list go into the merge
// (template 209): all, the even or the odd ones, a list of ranges, or single
// pages ticked in a list. Every opening starts afresh from All Pages.
// The page list shows the pages as pictures when they can be drawn; with
// the other choices it marks the pages the choice takes. The dialog can be
// made larger, and the page list takes the room.
class CTamberMergeFileSettingsDlg : public FramelessDialog
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 209;
    enum Control : int {
        PathLinkId = 1070,
        AllPagesId = 1007,
        EvenPagesId = 1008,
        OddPagesId = 1084,
        ApplyToAllId = 1016,
        PageRangeId = 1091,
        FromId = 1085,
        ToId = 1086,
        RangeListId = 1065,
        AddRangeId = 1010,
        RemoveRangeId = 1011,
        PdfFilePagesId = 1088,
        PageListId = 1089,
        InvertId = 1076,
        DeselectAllId = 1090,
        OkId = 1,
        CancelId = 2,
        CloseId = 1002,
        SizeGripId = 1117,
    };

    // pageCount: the row's page count, the number of pages offered.
    // The pictures are drawn from path itself.
    CTamberMergeFileSettingsDlg(const QString& path, int pageCount, QWidget* parent = nullptr);
    // The pictures are drawn from pictured (see PicturedFile).
    CTamberMergeFileSettingsDlg(const QString& path, int pageCount, const PageFile& pictured,
                                QWidget* parent = nullptr);

    // After OK.
    const MergeFileSettings& settings() const { return m_settings; }

    // Remembers its size for the next one opened in this run.
    void done(int result) override;
    // The next one opens at its own size again.
    static void forgetLastSize() { lastSize() = {}; }

private:
    static QSize& lastSize();
    void buildControls();
    QWidget* buildFixedChoices();
    QWidget* buildListChoices();
    void fill(int pageCount);
    void applyEnabling();
    // The fixed choice checked; all pages when a list is.
    PageSelection fixedChoice() const;
    void addRange();
    void removeRanges();
    void invertPages();
    void deselectAllPages();
    void okClicked();
    void showMarks();

    QString m_path;
    MergeFileSettings m_settings;
    QButtonGroup* m_choices = nullptr;
    QRadioButton* m_allPages = nullptr;
    QCheckBox* m_applyToAll = nullptr;
    QComboBox* m_from = nullptr;
    QComboBox* m_to = nullptr;
    QTableWidget* m_ranges = nullptr;
    QList<PageSelection::Span> m_spans; // what m_ranges shows, row by row
    QPushButton* m_addRange = nullptr;
    QPushButton* m_removeRange = nullptr;
    PageThumbnailList* m_pages = nullptr;
    int m_pageCount = 0;
    QPushButton* m_invert = nullptr;
    QPushButton* m_deselectAll = nullptr;
};
