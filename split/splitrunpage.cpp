#include "splitrunpage.h"

#include "common/messages.h"
#include "common/texts.h"
#include "common/workfolder.h"
#include "engine/enginebridge.h"
#include "engine/finishing.h"
#include "engine/runcontext.h"
#include "kit/busyanimation.h"
#include "kit/descriptionfields.h"
#include "kit/passwordentry.h"
#include "kit/pickers.h"
#include "split/decimaltext.h"
#include "split/splitinfopage.h"
#include "split/splitoutputs.h"
#include "split/splitresultdialog.h"
#include "split/splitstrategy.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace
{

const QString SplitBusy =
    QStringLiteral("Please wait,while PDF splitting process is in progress....");
const QString StopQuestion = QStringLiteral("Do you want to stop the PDF Splitting process?");

bool hasOneOutput(SplitMode mode)
{
    return mode == SplitMode::EvenPages || mode == SplitMode::OddPages;
}

} // namespace

CTamberFinalPDFSplitDlg::CTamberFinalPDFSplitDlg(WizardPage* owner, const PdfFileInfo& file,
                                                 SplitMode mode, const SplitParameters& parameters)
    : WizardPage(owner, TemplateId), m_file(file), m_mode(mode), m_parameters(parameters)
{
    addTitleBar(MinimizeId, TitleCloseId, true);
    body()->setSpacing(6);

    body()->addLayout(MakeFileNameRow(this, m_file.path, NameLinkId, NameLabelId));

    m_description = new DescriptionFields(TitleId, this);
    m_description->setValues(m_file.documentInformation);
    m_description->setChecked(true);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(12);
    columns->addWidget(m_description, 1);
    columns->addWidget(buildDestination(), 1);
    body()->addLayout(columns);
    body()->addWidget(buildPassword());
    body()->addLayout(buildRunRow());

    Navigation nav;
    nav.help = HelpId;
    nav.helpTooltip = QStringLiteral("Help for the software");
    nav.home = HomeId;
    nav.back = BackId;
    nav.close = CloseId;
    nav.busyLeaving = QStringLiteral("Please wait while PDF splitting process is running.");
    nav.busyClosing = Texts::StopToClose;
    addNavigation(nav);

    // Read as the run needs it: description, password, then where to.
    QList<QWidget*> order;
    for (int id : {DescriptionCheckId, TitleId, AuthorId, SubjectId, KeywordsId})
        order << m_description->findChild<QWidget*>(QString::number(id));
    order << m_keepPassword << m_noPassword << m_newPassword << m_password->edit()
          << m_password->mask() << m_folder << m_browse << m_fileName << m_split << m_stop;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

QWidget* CTamberFinalPDFSplitDlg::buildDestination()
{
    auto* group = new QGroupBox(this);
    group->setObjectName(QString::number(DestinationGroupId));
    group->setTitle(QStringLiteral("Select destination path to save the splitted PDF files"));
    auto* grid = new QGridLayout(group);
    m_folder = new QLineEdit(group);
    m_folder->setObjectName(QString::number(FolderEditId));
    // The group's title is the folder edit's label.
    m_folder->setAccessibleName(group->title());
    m_browse = MakeButton(group, BrowseId, QStringLiteral("....."),
                          QStringLiteral("Select destination path to save output PDF files"), 185);
    m_browse->setStyleSheet(QStringLiteral("min-width: 0px; padding: 4px 6px;"));
    onClicked(m_browse, [this] { browseForFolder(); });
    auto* nameLabel = new QLabel(QStringLiteral("Output PDF file name:"), group);
    m_fileName = new QLineEdit(QStringLiteral("Split.pdf"), group);
    m_fileName->setObjectName(QString::number(FileNameEditId));
    nameLabel->setBuddy(m_fileName);
    grid->addWidget(m_folder, 0, 0, 1, 2);
    grid->addWidget(m_browse, 0, 2);
    grid->addWidget(nameLabel, 1, 0);
    grid->addWidget(m_fileName, 1, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
    return group;
}

QGroupBox* CTamberFinalPDFSplitDlg::buildPassword()
{
    auto* group = new QGroupBox(QStringLiteral("Apply password on the output PDF file(s)"), this);
    group->setObjectName(QString::number(PasswordGroupId));
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(4);
    m_keepPassword = MakeRadio(group, KeepPasswordId,
                               QStringLiteral("Apply existing password in the output PDF file(s)"));
    m_noPassword = MakeRadio(group, NoPasswordId,
                             QStringLiteral("Apply no password in the output PDF file(s)"));
    m_newPassword = MakeRadio(group, NewPasswordId,
                              QStringLiteral("Apply new Password in the output PDF file(s)"));
    m_password = new PasswordEntry(group);
    grid->addWidget(m_keepPassword, 0, 0);
    grid->addWidget(m_noPassword, 1, 0);
    grid->addWidget(m_newPassword, 2, 0);
    grid->addWidget(m_password, 3, 0);
    for (QRadioButton* radio : {m_keepPassword, m_noPassword, m_newPassword})
        connect(radio, &QRadioButton::toggled, this, [this] { applyPasswordEnabling(); });
    (m_file.password.isEmpty() ? m_noPassword : m_keepPassword)->setChecked(true);
    applyPasswordEnabling();
    return group;
}

QLayout* CTamberFinalPDFSplitDlg::buildRunRow()
{
    auto* row = new QHBoxLayout;
    m_waitText = new QLabel(QStringLiteral("Please wait for the running process..."), this);
    m_waitText->setObjectName(QString::number(WaitTextId));
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QString::number(ProgressId));
    m_progress->setRange(0, std::max(0, LeadingInteger(m_file.pageCountText)));
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_animation = new BusyAnimation(AnimationId, this);
    m_split =
        MakeButton(this, SplitId, QStringLiteral("Split"),
                   QStringLiteral("Click Split button to start the PDF splitting process."), 203);
    m_stop =
        MakeButton(this, StopId, QStringLiteral("Stop"),
                   QStringLiteral("Click Stop button to stop the PDF splitting process."), 205);
    onClicked(
        m_split, [this] { splitClicked(); }, SplitBusy);
    connect(m_stop, &QPushButton::clicked, this,
            [this] { handleEvenWhenBusy([this] { stopClicked(); }); });

    auto* progressColumn = new QVBoxLayout;
    progressColumn->setSpacing(2);
    progressColumn->addWidget(m_waitText);
    progressColumn->addWidget(m_progress);
    row->addLayout(progressColumn, 1);
    row->addWidget(m_animation);
    row->addWidget(m_split);
    row->addWidget(m_stop);
    // Keeps the row's height while everything but Split is hidden.
    row->addStrut(m_split->sizeHint().height() + 18);

    m_waitText->hide();
    m_progress->hide();
    m_stop->hide();
    return row;
}

PasswordChoice CTamberFinalPDFSplitDlg::passwordChoice() const
{
    if (m_keepPassword->isChecked())
        return PasswordChoice::KeepSourcePassword;
    if (m_newPassword->isChecked())
        return PasswordChoice::NewPassword;
    return PasswordChoice::NoPassword;
}

void CTamberFinalPDFSplitDlg::applyPasswordEnabling()
{
    m_password->setEntryEnabled(passwordChoice() == PasswordChoice::NewPassword && !m_running);
}

void CTamberFinalPDFSplitDlg::browseForFolder()
{
    const QString chosen = PickExistingFolder(this, Texts::OutputFolderPickerTitle);
    if (!chosen.isEmpty())
        m_folder->setText(chosen);
}

void CTamberFinalPDFSplitDlg::splitClicked()
{
    SplitOutputSettings settings;
    settings.folderText = m_folder->text();
    settings.fileName = m_fileName->text();
    settings.passwordChoice = passwordChoice();
    settings.typedPassword = m_password->text();
    settings.sourcePassword = m_file.password;
    if (const QString refusal = CheckSplitOutputSettings(settings); !refusal.isEmpty()) {
        ShowMessage(this, refusal);
        return;
    }
    if (!EngineLibraryAvailable()) {
        ShowMessage(this, Texts::EngineMissing);
        return;
    }

    SplitJob job = MakeSplitJob(m_file, m_mode, m_parameters, settings);

    // The numbered modes ask for each output as they come to it.
    if (hasOneOutput(m_mode)) {
        InteractiveRunContext asking(this, {}, {});
        SplitOutputs outputs(job, asking);
        if (!outputs.mayWrite(job.outputPath))
            return;
        job.agreedReplacements = outputs.agreedReplacements();
    }
    if (m_description->isChecked()) {
        job.infoFile = WriteInfoFile(m_description->values());
        if (!job.infoFile)
            return;
    }

    SplitResult result;
    QString failure;
    {
        m_stopRequested = false;
        BusyScope busy(this, &m_stopRequested);
        setRunning(true);
        InteractiveRunContext context(
            this, [this] { return m_stopRequested; },
            [this](int page) { m_progress->setValue(page); });
        try {
            job.tempPath = NewTempPdfName();
            result = RunSplit(job, context);
        } catch (const std::exception& error) {
            failure = QString::fromUtf8(error.what());
            result.outcome = SplitOutcome::Stopped;
        }
        setRunning(false);
    }
    CleanWorkFolder();
    if (!failure.isEmpty())
        ShowMessage(this, SplitCannotGoOn(failure));
    if (result.outcome == SplitOutcome::Completed)
        showResult(result, settings.folderText);
    goHome();
}

void CTamberFinalPDFSplitDlg::stopClicked()
{
    if (!m_running || m_stopRequested || m_askingToStop)
        return;
    m_askingToStop = true;
    const bool stop = AskYes(this, StopQuestion);
    m_askingToStop = false;
    if (stop)
        m_stopRequested = true;
}

void CTamberFinalPDFSplitDlg::setRunning(bool running)
{
    m_running = running;
    // Inputs are locked before Split hides and unlocked after it is back, so
    // that focus moves to the button that stays.
    const auto lockInputs = [this](bool locked) {
        m_description->setLocked(locked);
        for (QWidget* input : std::initializer_list<QWidget*>{
                 m_keepPassword, m_noPassword, m_newPassword, m_folder, m_browse, m_fileName})
            input->setEnabled(!locked);
        applyPasswordEnabling();
    };
    if (running)
        lockInputs(true);
    m_waitText->setVisible(running);
    (running ? m_split : m_stop)->hide();
    (running ? m_stop : m_split)->show();
    const bool animated = running && hasOneOutput(m_mode);
    if (animated)
        m_animation->start();
    else
        m_animation->stop();
    m_progress->setValue(0);
    m_progress->setVisible(running && !animated);
    if (!running)
        lockInputs(false);
}

void CTamberFinalPDFSplitDlg::showResult(const SplitResult& result, const QString& location)
{
    CTamberPDFOutputSplitFilesDlg list(result.outputFiles, result.missingFiles, m_file.path,
                                       location, this);
    list.exec();
}

void CTamberFinalPDFSplitDlg::reset()
{
    m_file.reset();
    m_parameters = {};
}

void CTamberFinalPDFSplitDlg::clearOnClose()
{
    m_file.documentInformation.clear();
}
