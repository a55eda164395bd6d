/*
 * Carries out one merge asked for on the command line and turns its outcome into console messages
 * and an exit status. The sources are first inspected into a list of rows, the list and the
 * output's form become a session request, and preparing that request gives either a refusal or a
 * plan to run. Each stage reports its own failure and returns early, so the merge starts only when
 * the ones before it succeeded. A requested stop can look like a failed read or a short list, so
 * it is asked about before such a result is blamed on the user's files.
 */
#include "cli/commands.h"
#include "cli/console.h"
#include "cli/interrupt.h"
#include "cli/shellservices.h"
#include "common/nativenames.h"
#include "common/outputplace.h"
#include "common/pathnames.h"
#include "common/runtexts.h"
#include "common/texts.h"
#include "common/workfolder.h"
#include "engine/enginebridge.h"
#include "engine/finishing.h"
#include "merge/fileadding.h"
#include "merge/mergelist.h"
#include "merge/mergerunner.h"
#include "merge/mergesession.h"
#include "merge/mergetexts.h"
#include "merge/outputcheck.h"
#include "split/splittexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace
{

// Stands as the subject of messages that concern the command as a whole and not one file.
const QString Command = QStringLiteral("merge");

// Builds the merge list as the list page does, from files and folders in
// the order given, every file inspected as it is added. The first file
// that is refused stops the building; it is reported, and so are page
// choices that do not fit their file.
class ListBuilder
{
public:
    explicit ListBuilder(Shell& shell) : m_shell(shell) {}

    // The exit status when the list cannot be built, else nothing.
    std::optional<int> build(const QList<MergeSource>& sources, MergeList& list)
    {
        ShellRunContext adding(m_shell.console, QCoreApplication::translate("CliMerge", "Reading"),
                               0);
        // Holds a reference to m_failed, so a refusal deep inside a folder search is seen the next
        // time the search asks whether to stop.
        StopWhenFailed context(adding, m_failed);
        for (const MergeSource& source : sources) {
            if (context.stopRequested())
                break;
            const QString path = AbsolutePath(source.path);
            if (source.kind == MergeSource::Folder)
                addFolder(path, list, context);
            else
                addFile(path, source.choice, list);
        }
        m_shell.console.clearProgress();
        // Must come before the test of m_failed: a stop makes inspect() return nothing without
        // setting that flag, and a list cut short would otherwise pass as complete.
        if (Interrupt::Requested())
            return Interrupt::ExitStatus();
        // A page choice that does not fit its file is a usage error; a file or folder that is
        // refused gives the plain failure status.
        if (m_failed)
            return m_usage ? ExitStatus::Usage : ExitStatus::Failed;
        return std::nullopt;
    }

private:
    // The adding's run context, which also ends a folder search at the first
    // file refused.
    class StopWhenFailed : public RunContext
    {
    public:
        StopWhenFailed(RunContext& run, const bool& failed) : m_run(run), m_failed(failed) {}
        bool stopRequested() const override { return m_failed || m_run.stopRequested(); }
        void setProgress(int position) override { m_run.setProgress(position); }
        bool mayReplace(const QString& path) override { return m_run.mayReplace(path); }
        void notify(const RunNotice& notice) override { m_run.notify(notice); }
        EngineRunner& engine() override { return m_run.engine(); }

    private:
        RunContext& m_run;
        // A reference and not a copy, since the flag is still false when the context is made and
        // changes while it is in use.
        const bool& m_failed;
    };

    // The row for path, from an earlier inspection when the file was given before.
    std::optional<MergeItem> inspect(const QString& path)
    {
        // A search that goes on asking after a refusal or a stop gets nothing here, so no second
        // file is opened or reported.
        if (m_failed || Interrupt::Requested())
            return std::nullopt;
        // Returns a copy of the stored row, which carries no page choice, so a file given twice
        // with different pages is inspected once and gets two independent rows.
        if (const auto seen = m_inspected.constFind(path); seen != m_inspected.constEnd())
            return *seen;
        // Counts distinct files: for a.pdf, b.pdf, a.pdf, c.pdf the numbers shown are 1, 2 and 3,
        // as the repeated file returned above.
        m_shell.console.status(QCoreApplication::translate("CliMerge", "Reading file %1: %2")
                                   .arg(m_inspected.size() + 1)
                                   .arg(path));
        m_shell.console.note(QCoreApplication::translate("CliMerge", "reading %1").arg(path));
        // The result is dropped on purpose: messages kept from an earlier file must not be taken
        // for this one's.
        m_shell.messages.take();
        std::optional<MergeFileFacts> facts;
        InspectionRefusal refusal;
        try {
            facts = InspectMergeFile(path, nullptr, {}, &refusal);
        } catch (const std::exception& error) {
            m_shell.console.failure(path, ExceptionText(error));
            m_failed = true;
            return std::nullopt;
        }
        if (!facts) {
            // An inspection broken off by a stop also yields no facts. That is not the file's
            // fault, so nothing is reported and build() returns the interrupt status.
            if (!Interrupt::Requested()) {
                m_shell.reportNotOpened(path, refusal);
                m_failed = true;
            }
            return std::nullopt;
        }
        MergeItem item{path, facts->sizeBytes, facts->pageCount, facts->password, {}};
        // Stored before addFile() sets a page selection on its own copy.
        m_inspected.insert(path, item);
        return item;
    }

    void addFile(const QString& path, const QString& choice, MergeList& list)
    {
        std::optional<MergeItem> item = inspect(path);
        if (!item)
            return;
        const std::optional<PageSelection> selection = PageSelection::fromText(choice);
        // Text that cannot be parsed and lists of pages are checked here against the file's page
        // count. Other selections pass, and one that takes no page is refused later, when the
        // session is prepared.
        if (!selection || selection->isList()) {
            // Unparsable text is refused even if the check finds no words for it; a parsed list is
            // refused only when there are some.
            if (const QString refusal =
                    PageRangeText(PageSelection::checkListText(choice, item->pages()));
                !refusal.isEmpty() || !selection) {
                m_shell.console.failure(path,
                                        QCoreApplication::translate("CliMerge", "%1 (pages \"%2\")")
                                            .arg(refusal, choice));
                m_failed = true;
                m_usage = true;
                return;
            }
        }
        item->pageSelection = *selection;
        list.append(*item);
    }

    void addFolder(const QString& folder, MergeList& list, RunContext& context)
    {
        if (!QFileInfo(folder).isDir()) {
            m_shell.console.failure(folder, QCoreApplication::translate(
                                                "CliMerge", "no folder of that name to search"));
            m_failed = true;
            return;
        }
        m_shell.console.note(QCoreApplication::translate("CliMerge", "searching %1").arg(folder));
        // The search would pass over a name it cannot hold; say so instead.
        if (const std::optional<QByteArray> lost =
                FirstUndecodablePdfName(QFile::encodeName(folder))) {
            // The subject stays empty because the name cannot be held as a QString unchanged; its
            // shown form goes into the message instead.
            m_shell.console.failure(
                {}, QStringLiteral("%1: %2").arg(ShownNativeName(*lost), UndecodableNameReason()));
            m_failed = true;
            return;
        }
        // Files found in the folder go through inspect() as well, so they share the stored rows
        // and the stop at the first refusal with files given by name.
        MergeFileAdder adder(list, context, [this](const QString& path) { return inspect(path); },
                             {});
        adder.addFolder(folder);
    }

    Shell& m_shell;
    // Filled only after a successful inspection, so a refused file has no entry.
    QHash<QString, MergeItem> m_inspected; // by path
    // Not reset once set, so a builder serves for a single build.
    bool m_failed = false;
    // Set only together with m_failed, and read only when that is set.
    bool m_usage = false;
};

// Stops the merge before anything is written when the output stands in the
// way: always when it cannot be replaced, without --overwrite when it exists.
// The file replaced with --overwrite is the one that stands there now.
bool outputMayBeWritten(const QString& path, bool overwrite, Console& console,
                        std::optional<FileIdentity>& agreed)
{
    if (!SomethingAt(path))
        return true;
    // Taken before the checks, so the identity recorded is that of the file found now, not of one
    // put in its place later.
    agreed = FileIdentity::of(path);
    // Comes before the question of --overwrite, so nobody is advised to give that option for an
    // output that cannot be replaced anyway.
    if (const ReplaceRefusal refusal = OutputReplaceRefusal(path);
        refusal != ReplaceRefusal::None) {
        console.failure(path, ReplaceRefusalText(refusal, QFileInfo(path).fileName()));
        return false;
    }
    if (!overwrite) {
        console.failure(path, QCoreApplication::translate(
                                  "CliMerge", "the output exists already; nothing was written "
                                              "(give --overwrite to replace it)"));
        return false;
    }
    return true;
}

// Reports why the request cannot be run and gives the exit status.
int reportRefusal(const MergeSession::Refusal& refusal, const MergeOutputForm& form,
                  const MergeRequest& request, Console& console)
{
    switch (refusal.kind) {
    case MergeSession::Refusal::Kind::NoFiles:
        console.failure(Command, MergeTexts::NoFiles);
        return ExitStatus::Usage;
    case MergeSession::Refusal::Kind::OneFile:
        console.failure(Command, MergeTexts::OneFile);
        return ExitStatus::Usage;
    case MergeSession::Refusal::Kind::OutputForm:
        console.failure(OutputRefusalSubject(refusal.output, form.folder, form.name,
                                             request.passwordFile.value_or(QString())),
                        MergeTexts::OutputFormText(refusal.output));
        return ExitStatus::Usage;
    // The one refusal here that no change to the command line would cure, hence not a usage error.
    case MergeSession::Refusal::Kind::EngineMissing:
        console.failure(EngineLibraryFolder(), Texts::EngineMissing);
        return ExitStatus::Failed;
    case MergeSession::Refusal::Kind::SelectsNoPage:
        // Names every file concerned, so all the choices can be corrected in one go.
        for (const QString& path : refusal.paths)
            console.failure(path, QCoreApplication::translate(
                                      "CliMerge", "the pages chosen take none of the file's pages "
                                                  "(for example, the even pages of a one-page "
                                                  "file)"));
        return ExitStatus::Usage;
    }
    return ExitStatus::Failed;
}

} // namespace

int RunMergeCommand(const MergeRequest& request, Shell& shell)
{
    Console& console = shell.console;
    std::optional<QString> newPassword;
    // Read before the sources, so a password file that fails ends the run before any input is
    // inspected.
    if (request.passwordFile) {
        newPassword = ReadOutputPassword(*request.passwordFile, console, Command);
        if (!newPassword)
            return Interrupt::Requested() ? Interrupt::ExitStatus() : ExitStatus::Usage;
    }

    MergeList list;
    if (const std::optional<int> status = ListBuilder(shell).build(request.sources, list)) {
        CleanWorkFolder();
        return *status;
    }
    // The inspections' copies are not read by the merge.
    CleanWorkFolder();

    const QFileInfo output(
        AbsolutePath(request.output.isEmpty() ? MergeSession::DefaultOutputName : request.output));
    MergeSession::Request session;
    session.items = list.items();
    // A request ending in a slash names a folder, so the name is left empty: "out/" must not turn
    // into a file called "out".
    session.output = {output.path(), request.output.endsWith(u'/') ? QString() : output.fileName(),
                      newPassword.has_value(), newPassword.value_or(QString())};
    // The wizard trims the password typed in its box; a file's line is taken as it stands.
    session.output.trimPassword = false;
    session.bookmarkEachFile = request.bookmarkEachFile;
    session.blankAfterOdd = request.blankAfterOdd;
    // The user's file carries no words of ours: only the fields given.
    const DescriptionOptions& given = request.description;
    // With none set, or no field given, the session's description stays as it was created.
    if (!given.none && (given.title || given.author || given.subject || given.keywords))
        session.description = given.valuesOver({});

    const auto prepared = MergeSession::prepare(session);
    if (const auto* refusal = std::get_if<MergeSession::Refusal>(&prepared))
        return reportRefusal(*refusal, session.output, request, console);
    // A copy that can be changed, because the agreed replacement is added to it below.
    MergeSession::Plan plan = std::get<MergeSession::Plan>(prepared);
    std::optional<FileIdentity> agreed;
    if (!outputMayBeWritten(plan.job.outputPath, request.overwrite, console, agreed))
        return ExitStatus::Failed;
    plan.job.agreedReplacement = agreed;

    ShellRunContext run(console, QCoreApplication::translate("CliMerge", "Merging"), 0);
    // A stopped merge writes nothing: the files not yet read would be missing from it.
    run.observedEngine().setStopsJobsOnStop(true);
    console.status(QCoreApplication::translate("CliMerge", "Merging %n files", nullptr,
                                               int(plan.job.items.size())));
    const MergeOutcome outcome = MergeSession::run(plan, run);
    console.clearProgress();

    // Told even when a stop came too late to matter: the finished output's path is shown, and the
    // status is still that of the signal, such as 130 for Ctrl+C.
    if (outcome.completed())
        console.result(outcome.outputPath);
    if (Interrupt::Requested()) {
        if (!outcome.completed())
            console.notice(QCoreApplication::translate("CliMerge", "stopped: %1 was not written")
                               .arg(plan.job.outputPath));
        return Interrupt::ExitStatus();
    }
    if (outcome.completed())
        return ExitStatus::Done;
    // Has a fixed reason of its own and returns before the general report below.
    if (outcome.descriptionNotWritten) {
        console.failure(Command, DescriptionNotWrittenReason);
        return ExitStatus::Failed;
    }
    // The notices gathered during the run come first, then the reason that ended it.
    for (const RunNotice& notice : run.notices())
        console.failure(plan.job.outputPath, RunNoticeText(notice));
    // Blames the input the outcome names, or the output when it names none.
    const QString subject =
        outcome.failedInput.isEmpty() ? plan.job.outputPath : outcome.failedInput;
    console.failure(subject, outcome.reason.isEmpty() ? MergeTexts::Failed : outcome.reason);
    return ExitStatus::Failed;
}
