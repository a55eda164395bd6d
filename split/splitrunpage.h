#pragma once

#include "inspect/inspect.h"
#include "kit/wizardpage.h"
#include "split/splitcheck.h"
#include "split/splitjob.h"
#include "split/splitmode.h"
#include "split/splitresultdialog.h"

class BusyAnimation;
class DescriptionFields;
class PasswordEntry;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

// The last page of the split path: where the outputs go, their description
// and password. Split checks them and runs the split of the chosen mode,
// showing its progress; Stop ends it between steps. A completed run shows
// the list of outputs, and the wizard returns to its start page.
class CTamberFinalPDFSplitDlg : public WizardPage
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 58112;
    enum Control : int {
        NameLabelId = 1095,
        NameLinkId = 1070,
        DescriptionCheckId = 1105,
        TitleId = 1015,
        AuthorId = 1106,
        SubjectId = 1107,
        KeywordsId = 1108,
        PasswordGroupId = 1115,
        KeepPasswordId = 1007,
        NoPasswordId = 1008,
        NewPasswordId = 1113,
        PasswordEditId = 1014,
        MaskPasswordId = 1100,
        DestinationGroupId = 1092,
        FolderEditId = 1012,
        BrowseId = 1050,
        FileNameEditId = 1013,
        ProgressId = 1073,
        WaitTextId = 1074,
        AnimationId = 1075,
        PageCountTextId = 1076,
        SplitId = 1009,
        StopId = 1010,
        HelpId = 1001,
        HomeId = 1048,
        BackId = 1049,
        CloseId = 2,
        MinimizeId = 1034,
        TitleCloseId = 1035,
    };

    CTamberFinalPDFSplitDlg(WizardPage* owner, const PdfFileInfo& file, SplitMode mode,
                            const SplitParameters& parameters);

    SplitMode mode() const { return m_mode; }
    const SplitParameters& parameters() const { return m_parameters; }
    const PdfFileInfo& fileInfo() const { return m_file; }
    PasswordChoice passwordChoice() const;
    bool isRunning() const { return m_running; }

protected:
    void reset() override;
    bool cleansWorkFolderOnBack() const override { return false; }
    void clearOnClose() override;

private:
    QWidget* buildDestination();
    QGroupBox* buildPassword();
    QLayout* buildRunRow();

    void applyPasswordEnabling();
    void browseForFolder();
    void splitClicked();
    void stopClicked();
    // Shows the run going on (inputs locked, Stop, progress) or ended.
    void setRunning(bool running);
    void showProgress(int pagesDone);
    void showResult(const SplitResult& result, const QString& location,
                    SplitRunEnding ending);

    PdfFileInfo m_file;
    SplitMode m_mode;
    SplitParameters m_parameters;
    bool m_running = false;
    std::atomic<bool> m_stopRequested = false;
    bool m_askingToStop = false;

    DescriptionFields* m_description;
    QRadioButton* m_keepPassword;
    QRadioButton* m_noPassword;
    QRadioButton* m_newPassword;
    PasswordEntry* m_password;
    QLineEdit* m_folder;
    QPushButton* m_browse;
    QLineEdit* m_fileName;
    QProgressBar* m_progress;
    QLabel* m_pageCount; // "page N of M" beside the bar
    QLabel* m_waitText;
    BusyAnimation* m_animation;
    QPushButton* m_split;
    QPushButton* m_stop;
};
