/*
 * Collects where the outputs go, their description and their password, and carries one split from
 * the click on Split to the list of results. The constructor builds the widgets group by group,
 * and splitClicked() turns their contents into a request. SplitSession makes a plan of it and runs
 * the plan, both off the window's thread, with questions about existing files settled or announced
 * in between. During the run setRunning() swaps the page's look, showProgress() shows the pages
 * done and stopClicked() raises m_stopRequested, the flag shared with the run context. Afterwards
 * failures are told, the list is shown for a completed or stopped run, and the page goes home.
 */
#include "splitrunpage.h"

#include "common/messages.h"
#include "common/runtexts.h"
#include "common/uilanguage.h"
#include "common/texts.h"
#include "common/workfolder.h"
#include "kit/busyanimation.h"
#include "kit/descriptionfields.h"
#include "kit/passwordentry.h"
#include "kit/pickers.h"
#include "kit/windowrun.h"
#include "split/decimaltext.h"
#include "split/splitinfopage.h"
#include "split/splitresultdialog.h"
#include "split/splitsession.h"
#include "split/splittexts.h"

#include "common/lazytext.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QFileInfo>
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

// QT_TRANSLATE_NOOP only marks the text for the translation tools; a compile-time constant cannot
// hold a translation, as the language is known only at run time.
constexpr LazyText SplitBusy{"SplitRunPage", QT_TRANSLATE_NOOP("SplitRunPage",
    "Please wait,while PDF splitting process is in progress....")};
constexpr LazyText StopQuestion{
    "SplitRunPage", QT_TRANSLATE_NOOP("SplitRunPage", "Do you want to stop the PDF Splitting process?")};

// Picks the modes for which setRunning() shows the animation in place of the bar and page count.
// Whether to ask about an existing file before the run is decided from the plan instead, with
// writesOneOutput().
bool hasOneOutput(SplitMode mode)
{
    return mode == SplitMode::EvenPages || mode == SplitMode::OddPages;
}

} // namespace

// The build methods create the member widgets of their groups, so all of them must have run before
// the tab order at the end is put together.
CTamberFinalPDFSplitDlg::CTamberFinalPDFSplitDlg(WizardPage* owner, const PdfFileInfo& file,
                                                 SplitMode mode, const SplitParameters& parameters)
    : WizardPage(owner, TemplateId), m_file(file), m_mode(mode), m_parameters(parameters)
{
    setAccessibleDescription(QCoreApplication::translate("SplitRunPage", "Split PDF file, step 4 of 4: where the outputs go, their description and password"));
    addTitleBar(MinimizeId, TitleCloseId, true);
    body()->setSpacing(6);

    body()->addLayout(MakeFileNameRow(this, m_file.path, NameLinkId, NameLabelId));

    m_description = new DescriptionFields(TitleId, this);
    // The outputs take over the source's own description unless the user edits the fields or
    // clears the tick, which splitClicked() looks at.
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
    nav.helpTooltip = QCoreApplication::translate("SplitRunPage", "Help for the software");
    nav.home = HomeId;
    nav.back = BackId;
    nav.close = CloseId;
    nav.busyLeaving = QCoreApplication::translate("SplitRunPage", "Please wait while PDF splitting process is running.");
    nav.busyClosing = Texts::StopToClose;
    addNavigation(nav);

    // Read as the run needs it: description, password, then where to.
    QList<QWidget*> order;
    // These fields are reached by object name, which is the control id written as text. An id that
    // matches no child would put a null pointer into the order.
    for (int id : {DescriptionCheckId, TitleId, AuthorId, SubjectId, KeywordsId})
        order << m_description->findChild<QWidget*>(QString::number(id));
    order << m_keepPassword << m_noPassword << m_newPassword << m_password->edit()
          << m_password->mask() << m_folder << m_browse << m_fileName << m_split << m_stop;
    // setTabOrder() links two widgets at a time, so the 15 widgets need 14 calls, each joining a
    // widget to the one before it.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Creates the folder and file name inputs. Neither is checked here: splitClicked() hands their
// text to SplitSession::prepare() as it stands.
QWidget* CTamberFinalPDFSplitDlg::buildDestination()
{
    auto* group = new QGroupBox(this);
    group->setObjectName(QString::number(DestinationGroupId));
    group->setTitle(QCoreApplication::translate("SplitRunPage", "Select destination path to save the splitted PDF files"));
    auto* grid = new QGridLayout(group);
    // The outputs go beside the source unless the user says otherwise.
    m_folder = new QLineEdit(QFileInfo(m_file.path).absolutePath(), group);
    m_folder->setObjectName(QString::number(FolderEditId));
    // The group's title is the folder edit's label.
    m_folder->setAccessibleName(group->title());
    m_browse = MakeButton(group, BrowseId, QStringLiteral("....."),
                          QCoreApplication::translate("SplitRunPage", "Select destination path to save output PDF files"), 185);
    m_browse->setAccessibleName(QCoreApplication::translate("SplitRunPage", "Browse for the output folder"));
    m_browse->setStyleSheet(QStringLiteral("min-width: 0px; padding: 4px 6px;"));
    onClicked(m_browse, [this] { browseForFolder(); });
    auto* nameLabel = new QLabel(QCoreApplication::translate("SplitRunPage", "Output PDF file n&ame:"), group);
    // For numbered outputs NumberedOutputPath() puts the number before the extension: with this
    // name, output 1 becomes Split.1.pdf.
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

// Starts on keeping the source's password when the file has one, and on no password otherwise.
QGroupBox* CTamberFinalPDFSplitDlg::buildPassword()
{
    auto* group = new QGroupBox(QCoreApplication::translate("SplitRunPage", "Apply password on the output PDF file(s)"), this);
    group->setObjectName(QString::number(PasswordGroupId));
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(4);
    m_keepPassword = MakeRadio(group, KeepPasswordId,
                               QCoreApplication::translate("SplitRunPage", "Apply &existing password in the output PDF file(s)"));
    m_noPassword = MakeRadio(group, NoPasswordId,
                             QCoreApplication::translate("SplitRunPage", "Apply no &password in the output PDF file(s)"));
    m_newPassword = MakeRadio(group, NewPasswordId,
                              QCoreApplication::translate("SplitRunPage", "Apply &new Password in the output PDF file(s)"));
    m_password = new PasswordEntry(group);
    grid->addWidget(m_keepPassword, 0, 0);
    grid->addWidget(m_noPassword, 1, 0);
    grid->addWidget(m_newPassword, 2, 0);
    grid->addWidget(m_password, 3, 0);
    // Changing the choice toggles two radios and so calls the handler twice. That is harmless, as
    // applyPasswordEnabling() works from the present state and not from the signal.
    for (QRadioButton* radio : {m_keepPassword, m_noPassword, m_newPassword})
        connect(radio, &QRadioButton::toggled, this, [this] { applyPasswordEnabling(); });
    (m_file.password.isEmpty() ? m_noPassword : m_keepPassword)->setChecked(true);
    // Called directly as well, so the entry's first state does not depend on a toggled signal.
    applyPasswordEnabling();
    return group;
}

// Makes the widgets for both looks of the row, idle and running, and leaves it idle. setRunning()
// later only shows and hides them.
QLayout* CTamberFinalPDFSplitDlg::buildRunRow()
{
    auto* row = new QHBoxLayout;
    m_waitText = new QLabel(QCoreApplication::translate("SplitRunPage", "Please wait for the running process..."), this);
    m_waitText->setObjectName(QString::number(WaitTextId));
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QString::number(ProgressId));
    // An unknown page count gives the range 0 to 0, which Qt draws as a busy indicator without
    // steps. showProgress() reads its total back from this maximum.
    m_progress->setRange(0, std::max(0, m_file.pageCount.value_or(0)));
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_pageCount = new QLabel(this);
    m_pageCount->setObjectName(QString::number(PageCountTextId));
    m_animation = new BusyAnimation(AnimationId, this);
    m_split =
        MakeButton(this, SplitId, QCoreApplication::translate("SplitRunPage", "&Split"),
                   QCoreApplication::translate("SplitRunPage", "Click Split button to start the PDF splitting process."), 203);
    m_stop =
        MakeButton(this, StopId, QCoreApplication::translate("SplitRunPage", "S&top"),
                   QCoreApplication::translate("SplitRunPage", "Click Stop button to stop the PDF splitting process."), 205);
    onClicked(
        m_split, [this] { splitClicked(); }, SplitBusy);
    // Stop has to work while the BusyScope of the run holds the page's other commands, so its
    // click goes through handleEvenWhenBusy().
    connect(m_stop, &QPushButton::clicked, this,
            [this] { handleEvenWhenBusy([this] { stopClicked(); }); });

    auto* progressColumn = new QVBoxLayout;
    progressColumn->setSpacing(2);
    progressColumn->addWidget(m_waitText);
    auto* barRow = new QHBoxLayout;
    barRow->addWidget(m_progress, 1);
    barRow->addWidget(m_pageCount);
    progressColumn->addLayout(barRow);
    row->addLayout(progressColumn, 1);
    row->addWidget(m_animation);
    // Before a run the bar is hidden: Split keeps its size at the end of the row.
    row->addWidget(m_split, 0, Qt::AlignRight);
    row->addWidget(m_stop);
    // Keeps the row's height while everything but Split is hidden.
    row->addStrut(m_split->sizeHint().height() + 18);

    m_waitText->hide();
    m_progress->hide();
    m_pageCount->hide();
    m_stop->hide();
    return row;
}

// No password is also the answer when no radio is checked.
PasswordChoice CTamberFinalPDFSplitDlg::passwordChoice() const
{
    if (m_keepPassword->isChecked())
        return PasswordChoice::KeepSourcePassword;
    if (m_newPassword->isChecked())
        return PasswordChoice::NewPassword;
    return PasswordChoice::NoPassword;
}

// Depends on the radios and on m_running, so it must be called again whenever either changes, and
// after the new value is set.
void CTamberFinalPDFSplitDlg::applyPasswordEnabling()
{
    m_password->setEntryEnabled(passwordChoice() == PasswordChoice::NewPassword && !m_running);
}

void CTamberFinalPDFSplitDlg::browseForFolder()
{
    // An empty result means no folder was chosen; the text in the edit then stays.
    const QString chosen = PickExistingFolder(this, Texts::OutputFolderPickerTitle);
    if (!chosen.isEmpty())
        m_folder->setText(chosen);
}

// Works in a fixed order: request, plan, questions, run, messages, home. A refused plan, or one
// output that may not be replaced, returns before anything is run and leaves the page and its
// inputs as they were.
void CTamberFinalPDFSplitDlg::splitClicked()
{
    SplitSession::Request request;
    request.file = m_file;
    request.mode = m_mode;
    request.parameters = m_parameters;
    request.output.folderText = m_folder->text();
    request.output.fileName = m_fileName->text();
    request.output.passwordChoice = passwordChoice();
    request.output.typedPassword = m_password->text();
    request.output.sourcePassword = m_file.password;
    // Without the tick the request's description is left as it was created, whatever the fields
    // hold.
    if (m_description->isChecked())
        request.description = m_description->values();

    // Preparing may read the file (its outline, and the engine parsing it
    // meanwhile): off the window's thread, the page's commands held.
    std::optional<std::variant<SplitSession::Plan, SplitSession::Refusal>> preparing;
    {
        // The inner block releases the page before a refusal is shown.
        BusyScope busy(this);
        // The lambda writes to a local variable that is read right after the block, so this call
        // must not return before the work is done.
        RunOffWindowThread([&] { preparing = SplitSession::prepare(request); });
    }
    const auto& prepared = *preparing;
    if (const auto* refusal = std::get_if<SplitSession::Refusal>(&prepared)) {
        ShowMessage(this, SplitRefusalText(*refusal, m_mode));
        return;
    }
    // Copied out of the const result, so that the plan can still take the user's agreement to
    // replace a file.
    SplitSession::Plan plan = std::get<SplitSession::Plan>(prepared);

    SplitResult result;
    {
        // Cleared before anything is given the flag; a Stop left over from an earlier run on this
        // page would otherwise end the new one.
        m_stopRequested = false;
        BusyScope busy(this, &m_stopRequested);
        WindowRunContext context(this, m_stopRequested, [this](int page) { showProgress(page); });
        // The numbered modes ask for each output as they come to it.
        if (SplitSession::writesOneOutput(plan)) {
            // A single output is settled before the run starts, so a No costs no work and the page
            // never changes to its running look.
            const QList<SplitSession::StandingOutput> standing =
                SplitSession::standingOutputs(plan);
            if (!standing.isEmpty()) {
                // The plan writes one output, so the first entry is the only one that matters.
                const SplitSession::StandingOutput& output = standing.first();
                if (output.refusal != ReplaceRefusal::None) {
                    context.notify(
                        {RunNotice::Kind::NotReplaceable, output.path, output.refusal, {}});
                    return;
                }
                if (!context.mayReplace(output.path))
                    return;
                // The agreement has to be in the plan before run() is given it.
                SplitSession::agreeToReplace(plan, output);
            }
        } else {
            // Files that may not be replaced are left out, because SplitOutputs::mayWrite() turns
            // them down before it reaches its question. With three files in the way and one of
            // them refused, two questions are announced.
            QStringList asked;
            for (const SplitSession::StandingOutput& output : SplitSession::standingOutputs(plan))
                if (output.refusal == ReplaceRefusal::None)
                    asked << output.path;
            context.setReplaceQuestions(asked);
        }
        // Both setRunning() calls stay outside the lambda because Qt widgets may only be touched
        // on the window's thread.
        setRunning(true);
        RunOffWindowThread([&] { result = SplitSession::run(plan, context); });
        setRunning(false);
    }
    // A description that could not be written ends here, with the page still open and its inputs
    // unlocked again. The other failures go on to the end, where files written before a Stop are
    // still listed.
    switch (result.failure) {
    case SplitResult::Failure::None:
        break;
    case SplitResult::Failure::DescriptionNotWritten:
        ShowMessage(this, SplitCannotGoOn(DescriptionNotWrittenReason));
        return;
    case SplitResult::Failure::CannotGoOn:
        ShowMessage(this, SplitCannotGoOn(result.failureReason));
        break;
    case SplitResult::Failure::WorkFolderUnusable:
        ShowMessage(this, SplitCannotGoOn(WorkFolderFaultText(result.workFolder)));
        break;
    }
    // After Stop the user is told what was written, as after a whole run.
    if (result.outcome == SplitOutcome::Completed || m_stopRequested)
        showResult(result, request.output.folderText,
                   {result.outcome != SplitOutcome::Completed, SplitSession::outputCount(plan)});
    // A run that neither completed nor was stopped comes here straight after its message, without
    // a list.
    goHome();
}

// With 40 pages in the file and 12 done, the bar stands at 12 and the text says page 12 of 40.
// setRunning() also calls this with 0 to start afresh.
void CTamberFinalPDFSplitDlg::showProgress(int pagesDone)
{
    m_progress->setValue(pagesDone);
    m_pageCount->setText(
        QCoreApplication::translate("SplitRunPage", "page %1 of %2")
            .arg(ShownNumber(pagesDone), ShownNumber(m_progress->maximum())));
}

void CTamberFinalPDFSplitDlg::stopClicked()
{
    // The click counts only during a run, once per run after a yes, and not while an earlier
    // question is still open.
    if (!m_running || m_stopRequested || m_askingToStop)
        return;
    m_askingToStop = true;
    // Nothing here pauses the run while the question stands. If it completes before a yes takes
    // effect, the list still reports completion, since splitClicked() goes by the outcome and not
    // by the flag.
    const bool stop = AskYes(this, StopQuestion);
    m_askingToStop = false;
    // Only a request: the page keeps its running look until run() has returned and splitClicked()
    // calls setRunning(false).
    if (stop)
        m_stopRequested = true;
}

// Switches between the idle and the running look. splitClicked() calls it in pairs around the run.
void CTamberFinalPDFSplitDlg::setRunning(bool running)
{
    // Set first, because applyPasswordEnabling() reads it when the inputs are locked or unlocked.
    m_running = running;
    // Inputs are locked before Split hides and unlocked after it is back, so
    // that focus moves to the button that stays.
    const auto lockInputs = [this](bool locked) {
        m_description->setLocked(locked);
        for (QWidget* input : std::initializer_list<QWidget*>{
                 m_keepPassword, m_noPassword, m_newPassword, m_folder, m_browse, m_fileName})
            input->setEnabled(!locked);
        // The password entry is not in the list above: after a run it may come back only if a new
        // password is chosen, which this call checks.
        applyPasswordEnabling();
    };
    if (running)
        lockInputs(true);
    m_waitText->setVisible(running);
    (running ? m_split : m_stop)->hide();
    (running ? m_stop : m_split)->show();
    // False whenever the run is over, so the animation is then stopped in every mode.
    const bool animated = running && hasOneOutput(m_mode);
    if (animated)
        m_animation->start();
    else
        m_animation->stop();
    // Done at the start and at the end, so a second run from this page does not begin with the old
    // position.
    showProgress(0);
    m_progress->setVisible(running && !animated);
    m_pageCount->setVisible(running && !animated);
    if (!running)
        lockInputs(false);
}

// exec() returns only when the list is closed, so the page goes home after the user has seen it.
// The location is the folder text as typed, taken from the request.
void CTamberFinalPDFSplitDlg::showResult(const SplitResult& result, const QString& location,
                                         SplitRunEnding ending)
{
    CTamberPDFOutputSplitFilesDlg list(result.outputFiles, result.missingFiles, m_file.path,
                                       location, this, ending);
    list.exec();
}

// Drops the file's data and the split parameters; m_mode and the widgets are left as they are.
void CTamberFinalPDFSplitDlg::reset()
{
    m_file.reset();
    m_parameters = {};
}

// Narrower than reset(): only the description read from the source is emptied, and the parameters
// stay.
void CTamberFinalPDFSplitDlg::clearOnClose()
{
    m_file.documentInformation.clear();
}
