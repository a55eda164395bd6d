/*
 * Shows the last merge page, gathers its fields into a request and runs the merge. Pressing Merge
 * takes the request through MergeSession: prepare gives a refusal or a plan, an existing output is
 * asked about, then runMerge does the work off the window thread while Stop stays usable. Stopping
 * goes through m_stopRequested, which stopClicked sets after a question and the run is given.
 * setBusyLook switches the page between its idle and running looks and needs the controls to be
 * built first.
 */
#include "outputpage.h"

#include "common/runtexts.h"
#include "common/uilanguage.h"
#include "kit/windowrun.h"

#include "common/messages.h"
#include "common/outputplace.h"
#include "common/pathnames.h"
#include "common/texts.h"
#include "common/workfolder.h"
#include "engine/enginebridge.h"
#include "engine/finishing.h"
#include "engine/runcontext.h"
#include "kit/busyanimation.h"
#include "kit/descriptionfields.h"
#include "kit/passwordentry.h"
#include "kit/pickers.h"
#include "merge/mergerunner.h"
#include "merge/mergetexts.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace
{

constexpr int StopImage = 205;
// How far the description group's content stands in from the group's edge:
// its frame, its padding and its layout's margin.
constexpr int GroupContentIndent = 18;
const QColor AnimationBackground(213, 228, 242);

// Object names are the control numbers in decimal, so FolderId gives "1101" and a control can be
// found by its number.
QString idName(int id)
{
    return QString::number(id);
}

} // namespace

CTamberPDFMergePDFOutputPathDlg::CTamberPDFMergePDFOutputPathDlg(WizardPage* owner,
                                                                 std::vector<MergeItem> items)
    : WizardPage(owner, TemplateId), m_items(std::move(items))
{
    setAccessibleDescription(QCoreApplication::translate("MergeOutputPage", "Merge PDF files, step 2 of 2: where the merged file goes, its description and password"));
    addTitleBar(MinimizeId, TitleCloseId, true);
    // The order counts from here on: the defaults below need the controls, navigationButton needs
    // addNavigation, and buildBottomRow places its buttons by the navigation's Close button.
    buildControls();

    Navigation nav;
    nav.help = HelpId;
    nav.helpTooltip = QCoreApplication::translate("MergeOutputPage", "Help for Velumarc");
    nav.home = HomeId;
    nav.back = BackId;
    nav.close = CloseId;
    nav.busyLeaving = MergeTexts::WaitForRun;
    nav.busyClosing = Texts::StopToClose;
    addNavigation(nav);
    navigationButton(BackId)->setToolTip(
        QCoreApplication::translate("MergeOutputPage", "Click Back to get on the previous page of the software"));
    buildBottomRow();

    CleanWorkFolder();
    // An empty list leaves the count label blank rather than showing 0.
    if (!m_items.empty())
        m_fileCount->setText(ShownNumber(m_items.size()));
    m_name->setText(MergeSession::DefaultOutputName);
    m_protect->setChecked(false);
    m_password->mask()->setChecked(true);
    // The box was already unticked, so setChecked above sent no toggled signal; the password entry
    // has to be brought in line by hand.
    applyPasswordEnabling();
    m_description->setChecked(true);
    m_description->setValues(MergeSession::DefaultDescription);
    // Hides Stop, the animation and the run texts, which would otherwise show before the first
    // run.
    setBusyLook(false);
}

void CTamberPDFMergePDFOutputPathDlg::buildControls()
{
    auto* countRow = new QHBoxLayout;
    countRow->setSpacing(6);
    countRow->addWidget(new QLabel(QCoreApplication::translate("MergeOutputPage", "Total number of PDF files to merge:"), this));
    m_fileCount = new QLabel(this);
    m_fileCount->setObjectName(idName(FileCountId));
    countRow->addWidget(m_fileCount);
    countRow->addStretch(1);
    body()->addLayout(countRow);

    auto* descriptionGroup = new QGroupBox(this);
    // Its check box is its caption: no room kept for a title above it.
    descriptionGroup->setStyleSheet(
        QStringLiteral("QGroupBox { margin-top: 4px; padding: 4px 8px; }"));
    auto* descriptionColumn = new QVBoxLayout(descriptionGroup);
    descriptionColumn->setContentsMargins(8, 0, 8, 4);
    m_description = new DescriptionFields(TitleId, descriptionGroup);
    descriptionColumn->addWidget(m_description);
    body()->addWidget(descriptionGroup);

    // The files' own bookmarks are kept in any case; this puts each file's
    // under one entry named after it. In line with the description's check
    // box, with room kept from the output group's caption below.
    m_bookmarkEachFile = new QCheckBox(QCoreApplication::translate("MergeOutputPage", "Add a bookmark for each &file"), this);
    m_bookmarkEachFile->setObjectName(idName(BookmarkEachFileId));
    m_bookmarkEachFile->setToolTip(
        QCoreApplication::translate("MergeOutputPage", "Put the bookmarks of each file under one bookmark named after the file"));
    auto* bookmarkRow = new QHBoxLayout;
    bookmarkRow->setContentsMargins(GroupContentIndent, 2, 0, 0);
    bookmarkRow->addWidget(m_bookmarkEachFile);
    bookmarkRow->addStretch(1);
    body()->addLayout(bookmarkRow);

    m_blankAfterOdd = new QCheckBox(MergeTexts::BlankAfterOdd, this);
    m_blankAfterOdd->setObjectName(idName(BlankAfterOddId));
    m_blankAfterOdd->setToolTip(MergeTexts::BlankAfterOddTip);
    auto* blankRow = new QHBoxLayout;
    blankRow->setContentsMargins(GroupContentIndent, 2, 0, 6);
    blankRow->addWidget(m_blankAfterOdd);
    blankRow->addStretch(1);
    body()->addLayout(blankRow);

    body()->addWidget(buildOutputGroup());
}

QWidget* CTamberPDFMergePDFOutputPathDlg::buildOutputGroup()
{
    auto* group = new QGroupBox(
        QCoreApplication::translate("MergeOutputPage", "Select output directory path to save the output PDF files"), this);
    group->setObjectName(idName(OutputGroupId));
    auto* column = new QVBoxLayout(group);

    auto* folderRow = new QHBoxLayout;
    // The merged file goes beside the first file unless the user says otherwise.
    m_folder = new QLineEdit(m_items.empty() ? QString() : QFileInfo(m_items.front().path).absolutePath(),
                             group);
    m_folder->setObjectName(idName(FolderId));
    // The group's caption says what the field is for.
    m_folder->setAccessibleName(group->title());
    QPushButton* browse =
        MakeButton(group, BrowseId, QStringLiteral("....."),
                   QCoreApplication::translate("MergeOutputPage", "Select directory path to save output PDF file"));
    browse->setAccessibleName(QCoreApplication::translate("MergeOutputPage", "Browse for the output folder"));
    // Both minimum widths are lifted, the widget's and the style's, so the button can be as narrow
    // as its dots.
    browse->setMinimumWidth(0);
    browse->setStyleSheet(QStringLiteral("min-width: 0; padding: 3px 8px;"));
    onClicked(
        browse, [this] { browseClicked(); }, MergeTexts::WaitForRun);
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(browse);
    column->addLayout(folderRow);

    auto* nameRow = new QHBoxLayout;
    auto* nameLabel = new QLabel(QCoreApplication::translate("MergeOutputPage", "Output PDF file n&ame:"), group);
    m_name = new QLineEdit(group);
    m_name->setObjectName(idName(NameId));
    // The buddy makes the label's Alt+A put the cursor in the name field.
    nameLabel->setBuddy(m_name);
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(m_name, 1);
    column->addLayout(nameRow);

    m_protect = new QCheckBox(
        QCoreApplication::translate("MergeOutputPage", "User Pass&word (Require a password to open a document)"), group);
    m_protect->setObjectName(idName(ProtectId));
    // Ticking the box opens the password entry and unticking closes it.
    connect(m_protect, &QCheckBox::toggled, this, [this] { applyPasswordEnabling(); });
    column->addWidget(m_protect);
    m_password = new PasswordEntry(group);
    column->addWidget(m_password);
    return group;
}

void CTamberPDFMergePDFOutputPathDlg::buildBottomRow()
{
    m_merge = MakeButton(this, MergeId, QCoreApplication::translate("MergeOutputPage", "&Merge"),
                         QCoreApplication::translate("MergeOutputPage", "Click Merge to combine PDF documents into single PDF "
                                        "document"),
                         182);
    m_stop = MakeButton(this, StopId, QCoreApplication::translate("MergeOutputPage", "S&top"),
                        QCoreApplication::translate("MergeOutputPage", "Click Stop to abort the PDF merging process."), StopImage);
    onClicked(
        m_merge, [this] { mergeClicked(); }, Texts::StopToClose);
    // Connected apart from the other buttons, through handleEvenWhenBusy, because Stop has a use
    // only while the page is busy.
    connect(m_stop, &QPushButton::clicked, this,
            [this] { handleEvenWhenBusy([this] { stopClicked(); }); });
    // Both stand by Close, but setBusyLook shows only one of them at a time.
    addNavigationWidget(m_merge, CloseId);
    addNavigationWidget(m_stop, CloseId);

    // The picture and the status line just above the bottom row, in its
    // middle; their place is kept while they are hidden, so nothing moves
    // when a run starts.
    m_animation = new BusyAnimation(AnimationId, this);
    m_animation->setBackground(AnimationBackground);
    m_status = new QLabel(QCoreApplication::translate("MergeOutputPage", "Please wait for the running process.."), this);
    m_status->setObjectName(idName(StatusId));
    m_runCount = new QLabel(this);
    m_runCount->setObjectName(idName(FileCountTextId));
    for (QWidget* shown : {static_cast<QWidget*>(m_animation), static_cast<QWidget*>(m_status),
                           static_cast<QWidget*>(m_runCount)}) {
        // sizePolicy returns a copy, so the changed policy has to be set again.
        QSizePolicy policy = shown->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        shown->setSizePolicy(policy);
    }
    auto* busyRow = new QHBoxLayout;
    busyRow->addStretch(1);
    busyRow->addWidget(m_animation);
    busyRow->addWidget(m_status);
    busyRow->addWidget(m_runCount);
    busyRow->addStretch(1);
    // Goes in before the body's last item, so the bottom row has to be in the body by now.
    body()->insertLayout(body()->count() - 1, busyRow);
}

void CTamberPDFMergePDFOutputPathDlg::applyPasswordEnabling()
{
    // A run disables the tick box without unticking it, so both states count: the entry is closed
    // during a merge even when the box is ticked.
    m_password->setEntryEnabled(m_protect->isChecked() && m_protect->isEnabled());
}

MergeOutputForm CTamberPDFMergePDFOutputPathDlg::form() const
{
    // trimPassword is left out and keeps its default of true, so " abc " is used as "abc".
    return {m_folder->text(), m_name->text(), m_protect->isChecked(), m_password->text()};
}

void CTamberPDFMergePDFOutputPathDlg::mergeClicked()
{
    MergeSession::Request request;
    request.items = m_items;
    request.output = form();
    request.bookmarkEachFile = m_bookmarkEachFile->isChecked();
    request.blankAfterOdd = m_blankAfterOdd->isChecked();
    // When unticked, the request keeps the description it was constructed with, and whatever
    // stands in the fields is ignored.
    if (m_description->isChecked())
        request.description = m_description->values();
    // The result holds either a Refusal or a Plan. A refusal leaves the page as it is, so the user
    // can correct the fields and press Merge again.
    const auto prepared = MergeSession::prepare(request);
    if (const auto* refusal = std::get_if<MergeSession::Refusal>(&prepared)) {
        ShowMessage(this, refusalText(*refusal));
        return;
    }
    // A copy, as prepared is const and agreeToReplace needs a plan it can change.
    MergeSession::Plan plan = std::get<MergeSession::Plan>(prepared);

    // The engine replaces an existing output by renaming the new one over
    // it, so the old file stays whole until the new one is complete; it may
    // even be one of the inputs. A folder is never replaced.
    if (const std::optional<MergeSession::StandingOutput> standing =
            MergeSession::standingOutput(plan)) {
        // A folder ends the attempt before any question, since a yes could not help.
        if (standing->refusal == ReplaceRefusal::Folder) {
            ShowMessage(this, ReplaceRefusalText(standing->refusal, plan.job.outputName));
            return;
        }
        // The file asked about is the one file the merge may replace.
        if (!AskYes(this, OverwriteQuestion(plan.job.outputName)))
            return;
        // Another user's file is still asked about first; this notice follows a yes and ends the
        // attempt.
        if (standing->refusal == ReplaceRefusal::OtherUsersFile) {
            ShowMessage(this, MergeTexts::FileInUse, MessageKind::Question);
            return;
        }
        // Has to come before runMerge, which takes the plan as const.
        MergeSession::agreeToReplace(plan, *standing);
    }

    const MergeOutcome outcome = runMerge(plan);
    if (chain().exitRequested())
        return; // the program ends now; nobody is left to read the outcome
    // This failure leaves the user on the page with the fields as they were; the outcomes below go
    // on to goHome.
    if (outcome.descriptionNotWritten) {
        ShowMessage(this, MergeTexts::Failed + QLatin1Char('\n') + DescriptionNotWrittenReason);
        return;
    }
    ShowMessage(this, MergeTexts::OutcomeText(outcome), MessageKind::Notice,
                MergeTexts::OutcomeFormat(outcome));
    // Reached after a merge that failed as well as after a completed one.
    goHome();
}

QString CTamberPDFMergePDFOutputPathDlg::refusalText(const MergeSession::Refusal& refusal)
{
    switch (refusal.kind) {
    case MergeSession::Refusal::Kind::NoFiles:
        return MergeTexts::NoFiles;
    case MergeSession::Refusal::Kind::OneFile:
        return MergeTexts::OneFile;
    // The form's refusal is nested in this one and has its own set of texts in MergeTexts.
    case MergeSession::Refusal::Kind::OutputForm:
        return MergeTexts::OutputFormText(refusal.output);
    case MergeSession::Refusal::Kind::EngineMissing:
        return Texts::EngineMissing;
    case MergeSession::Refusal::Kind::SelectsNoPage:
        return MergeTexts::SelectNoPage(refusal.paths);
    }
    return {};
}

MergeOutcome CTamberPDFMergePDFOutputPathDlg::runMerge(const MergeSession::Plan& plan)
{
    // Cleared before the scope and the run are given it: a yes left from an earlier run would stop
    // this one.
    m_stopRequested = false;
    // Keeps the page busy until this method returns; stopClicked does nothing unless
    // chain().busy() holds.
    BusyScope busy(this, &m_stopRequested);
    setBusyLook(true);
    const int files = int(plan.job.items.size());
    const auto showFile = [this, files](int file) {
        m_runCount->setText(QCoreApplication::translate("MergeOutputPage", "file %1 of %2")
                                .arg(ShownNumber(file), ShownNumber(files)));
    };
    // Shows "file 0 of 3" for three files until the run reports its first.
    showFile(0);
    WindowRunContext run(this, m_stopRequested, showFile);
    MergeOutcome outcome;
    // The lambda captures by reference and outcome is read right after, so this call must not
    // return before the work is done. The window goes on serving events meanwhile, which is what
    // lets a press on Stop arrive.
    RunOffWindowThread([&] { outcome = MergeSession::run(plan, run); });
    setBusyLook(false);
    return outcome;
}

void CTamberPDFMergePDFOutputPathDlg::stopClicked()
{
    // Asked once: a press that reaches the page while the question is open
    // (the run serves events meanwhile) does nothing.
    if (!chain().busy() || m_stopRequested || m_askingToStop)
        return;
    m_askingToStop = true;
    const bool stop = AskYes(this, MergeTexts::StopRunQuestion);
    m_askingToStop = false;
    // If the run ended while the question was open, the flag stops nothing and the next runMerge
    // clears it.
    if (stop)
        m_stopRequested = true;
}

void CTamberPDFMergePDFOutputPathDlg::browseClicked()
{
    const QString chosen = PickExistingFolder(this, Texts::OutputFolderPickerTitle);
    // An empty choice means the picker was cancelled; the folder already in the field stays.
    if (!chosen.isEmpty())
        m_folder->setText(chosen);
}

void CTamberPDFMergePDFOutputPathDlg::setBusyLook(bool busy)
{
    m_stop->setVisible(busy);
    m_merge->setVisible(!busy);
    m_status->setVisible(busy);
    m_runCount->setVisible(busy);
    m_animation->setVisible(busy);
    if (busy)
        m_animation->start();
    else
        m_animation->stop();
    // The inputs are closed during a run so that they go on showing what the merge was given;
    // form() was read before it began.
    for (QWidget* input :
         {static_cast<QWidget*>(m_folder), static_cast<QWidget*>(m_name),
          static_cast<QWidget*>(m_protect), static_cast<QWidget*>(m_bookmarkEachFile),
          static_cast<QWidget*>(m_blankAfterOdd)})
        input->setEnabled(!busy);
    m_description->setLocked(busy);
    // Has to follow the loop, as it reads whether m_protect is enabled.
    applyPasswordEnabling();
}
