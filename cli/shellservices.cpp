/*
 * Stands in for the windows of the program while a command runs in a terminal: it collects
 * messages, finds passwords, passes jobs to the page engine and draws progress. A ShellRunContext
 * owns an ObservedEngineRunner whose callback leads back to showJob(), so the file name on the bar
 * changes as jobs start, while setProgress() moves the position. Problems are stored along the
 * way, as refusals, notices and paths not replaced, and the command reads them afterwards.
 * Interrupt::Requested() is the stop signal that the prompt, the runner and the context share.
 */
#include "shellservices.h"

#include "cli/console.h"
#include "cli/interrupt.h"
#include "inspect/passwordcheck.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace
{

constexpr int TerminalAttempts = 3;

// The path the user knows a job's output by: a name the engine's language
// cannot carry reaches it through a link in the work folder.
QString shownOutput(const PageJob& job)
{
    // A target that comes back empty means the output is not a link after all, so the job's own
    // path is shown.
    if (job.outputViaLink)
        if (const QString target = QFileInfo(job.output).symLinkTarget(); !target.isEmpty())
            return target;
    return job.output;
}

} // namespace

MessageResult KeptMessages::present(QObject*, const QString& text, MessageKind kind, MessageFormat)
{
    m_kept << text;
    return IsQuestion(kind) ? MessageResult::No : MessageResult::Ok;
}

QStringList KeptMessages::take()
{
    // The exchange leaves an empty list behind, so no message is handed out twice.
    return std::exchange(m_kept, {});
}

ShellPasswordPrompt::ShellPasswordPrompt(Console& console, QStringList passwords,
                                         QString passwordFile)
    : m_console(console), m_passwords(std::move(passwords)), m_passwordFile(std::move(passwordFile))
{
    // Empty entries would each cost a check of the file; ask() likewise takes an empty typed line
    // as giving up, not as a password.
    m_passwords.removeAll(QString());
}

// An empty result means either that no known password fits or that a stop came in between; ask()
// tells the two apart by testing Interrupt itself.
std::optional<PasswordAnswer> ShellPasswordPrompt::tryKnown(const QString& path)
{
    for (const QStringList* list : {&m_passwords, &m_typed})
        for (const QString& password : *list) {
            // A long list takes a while: Stop ends the trying.
            if (Interrupt::Requested())
                return std::nullopt;
            const PasswordVerdict verdict = JudgePassword(path, password);
            if (verdict.kind == PasswordVerdict::Accepted)
                return PasswordAnswer{password, verdict.unlockedCopy};
        }
    return std::nullopt;
}

std::optional<PasswordAnswer> ShellPasswordPrompt::ask(const QString& path, QObject*)
{
    // A path asked about again starts clean, so a success leaves no old refusal for refusal() to
    // find.
    m_refusals.remove(path);
    if (std::optional<PasswordAnswer> known = tryKnown(path)) {
        m_console.note(
            QCoreApplication::translate("CliPassword", "%1: opened with a password given before")
                .arg(path));
        return known;
    }
    if (Interrupt::Requested()) {
        m_refusals[path] = Refusal::StoppedTrying;
        return std::nullopt;
    }
    // Without a terminal the reason depends on what was given: the file's passwords all failed, or
    // there was no file and the user is told which option to use.
    if (!m_console.canAsk()) {
        m_refusals[path] = m_passwordFile.isEmpty() ? Refusal::NoTerminal : Refusal::NoneInFile;
        return std::nullopt;
    }
    for (int attempt = 0; attempt < TerminalAttempts; ++attempt) {
        const std::optional<QString> typed =
            m_console.askHidden(QCoreApplication::translate("CliPassword", "Password for %1: ")
                                    .arg(Console::printable(path)));
        // A cancelled question or an empty line ends the asking at once, whatever attempts are
        // left.
        if (!typed || typed->isEmpty())
            break;
        const PasswordVerdict verdict = JudgePassword(path, *typed);
        if (verdict.kind == PasswordVerdict::Accepted) {
            // Kept for later inputs: when two files share a password, it is typed for the first
            // and tryKnown() finds it for the second.
            m_typed << *typed;
            return PasswordAnswer{*typed, verdict.unlockedCopy};
        }
        // A password that could not be tried uses up an attempt just as a wrong one does.
        m_console.notice(
            verdict.kind == PasswordVerdict::Wrong
                ? QCoreApplication::translate("CliPassword", "that password does not open the file")
                : QCoreApplication::translate("CliPassword",
                                              "the password could not be tried on the file"));
    }
    // Reached by giving up as well as by the third failed attempt; only a stop is told apart.
    m_refusals[path] = Interrupt::Requested() ? Refusal::StoppedAsking : Refusal::NoneOpens;
    return std::nullopt;
}

QString ShellPasswordPrompt::refusal(const QString& path) const
{
    switch (m_refusals.value(path, Refusal::None)) {
    case Refusal::None:
        break;
    case Refusal::StoppedTrying:
        return QCoreApplication::translate("CliPassword", "stopped while trying its passwords");
    case Refusal::NoneInFile:
        return QCoreApplication::translate("CliPassword", "none of the passwords in %1 opens it")
            .arg(m_passwordFile);
    case Refusal::NoTerminal:
        return QCoreApplication::translate("CliPassword",
                                           "the file needs a password; give it with "
                                           "--input-password-file PATH (no terminal to ask on)");
    case Refusal::StoppedAsking:
        return QCoreApplication::translate("CliPassword", "stopped while asking for its password");
    case Refusal::NoneOpens:
        return QCoreApplication::translate("CliPassword",
                                           "the file needs a password; none was given that "
                                           "opens it");
    }
    return {};
}

EngineReport ObservedEngineRunner::run(const PageJob& job)
{
    // Tested before m_starting is called, so a job that will not run is never shown as being
    // written.
    if (m_stopsJobs && Interrupt::Requested())
        return EngineReport::NotRun;
    if (m_starting)
        m_starting(job);
    if (m_stopsJobs && job.stopFile) {
        // Stopped inside the job, it writes nothing either.
        PageJob abandoning = job;
        // The job is const and belongs to the caller, so the flag is set on a copy.
        abandoning.stopAbandons = true;
        return CurrentEngineRunner().run(abandoning);
    }
    return CurrentEngineRunner().run(job);
}

// The callback captures this, so the context has to stay at the same address for as long as jobs
// run through m_engine.
ShellRunContext::ShellRunContext(Console& console, QString caption, int totalPages)
    : m_console(console), m_caption(std::move(caption)), m_total(totalPages),
      m_engine([this](const PageJob& job) { showJob(job); })
{
}

bool ShellRunContext::stopRequested() const
{
    return Interrupt::Requested();
}

void ShellRunContext::setProgress(int position)
{
    m_position = position;
    // The last position is forced onto the bar, so that it ends full.
    redraw(position >= m_total);
}

bool ShellRunContext::mayReplace(const QString& path)
{
    // The command checked every output before the run, and --overwrite
    // agreed to replace the files found then. So only a file that appeared
    // meanwhile, or took an agreed one's place, is asked about here: it is
    // never replaced.
    m_notReplaced << path;
    return false;
}

void ShellRunContext::notify(const RunNotice& notice)
{
    m_notices << notice;
}

// Works out which output a job belongs to. With a.pdf and b.pdf planned, m_lastWritten starts at
// -1, so a scratch job with one input shows a.pdf. The job that writes a.pdf sets the index to 0,
// and the next such scratch job shows b.pdf.
void ShellRunContext::showJob(const PageJob& job)
{
    if (!job.scratchOutput) {
        m_file = shownOutput(job);
        // An output outside the plan is shown too, but leaves the index where it was.
        if (const qsizetype index = m_planned.indexOf(m_file); index >= 0)
            m_lastWritten = index;
        m_console.note(QCoreApplication::translate("CliRun", "writing %1").arg(m_file));
    } else if (job.inputs.size() == 1 && m_lastWritten + 1 < m_planned.size()) {
        // The pages of the next output.
        m_file = m_planned[m_lastWritten + 1];
    } else if (job.inputs.size() > 1) {
        // A join into a scratch file belongs to no single output, so the name is cleared, and
        // later progress shows none until another job sets it.
        m_file.clear();
        m_console.note(QCoreApplication::translate("CliRun", "joining %n files", nullptr,
                                                   int(job.inputs.size())));
        // With a page total the bar is already there and is left alone; without one, this status
        // is the only sign of the join.
        if (m_total <= 0)
            m_console.status(QCoreApplication::translate("CliRun", "%1: joining %n files", nullptr,
                                                         int(job.inputs.size()))
                                 .arg(m_caption));
        return;
    }
    redraw(true);
}

void ShellRunContext::redraw(bool force)
{
    const QString file = m_file.isEmpty() ? QString() : QFileInfo(m_file).fileName();
    // Without a page total there is nothing to measure against, so the file name alone is shown,
    // or nothing before the first one is known.
    if (m_total > 0)
        m_console.progress(m_caption, m_position, m_total,
                           QCoreApplication::translate("CliRun", "pages"), file, force);
    else if (!file.isEmpty())
        m_console.status(
            QCoreApplication::translate("CliRun", "%1: writing %2").arg(m_caption, file));
}
