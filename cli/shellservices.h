#pragma once

#include "common/messages.h"
#include "inspect/inspecttexts.h"
#include "common/services.h"
#include "engine/enginerunner.h"
#include "engine/runcontext.h"
#include "inspect/passwordprompt.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Console;

// The services the core asks for, in their shell form: no window is ever
// shown. Messages are kept for the command to report, passwords come from a
// file or the terminal, and a run reads Ctrl+C as Stop.

// Keeps every message the core shows; a question is answered No.
class KeptMessages : public WordingPresenter
{
public:
    MessageResult present(QObject* owner, const QString& text, MessageKind kind,
                          MessageFormat format) override;

    // The messages kept since the last take, oldest first; they are dropped.
    QStringList take();

private:
    QStringList m_kept;
};

// Answers the password question of a protected input: each password of the
// input password file is tried, then those typed earlier in this run; then
// the terminal is asked, when there is one, up to three times. What went
// wrong is kept for the command to report.
class ShellPasswordPrompt : public PasswordPrompt
{
public:
    ShellPasswordPrompt(Console& console, QStringList passwords, QString passwordFile);

    std::optional<PasswordAnswer> ask(const QString& path, QObject* owner) override;

    // Why no password opened the file at path, worded when asked (so in
    // English inside an English scope); empty when it was not asked for, or
    // one did.
    QString refusal(const QString& path) const;

private:
    enum class Refusal { None, StoppedTrying, NoneInFile, NoTerminal, StoppedAsking, NoneOpens };

    std::optional<PasswordAnswer> tryKnown(const QString& path);

    Console& m_console;
    QStringList m_passwords;
    QString m_passwordFile;
    QStringList m_typed;
    QHash<QString, Refusal> m_refusals;
};

// Hands the run's jobs on to the page engine and shows which output is
// being written. When jobs stop after Stop, no job starts once a stop was
// requested (the run then finds its output unwritten), and a join that
// looks for Stop itself is told to write nothing once it sees one.
class ObservedEngineRunner : public EngineRunner
{
public:
    explicit ObservedEngineRunner(std::function<void(const PageJob&)> starting)
        : m_starting(std::move(starting))
    {
    }

    void setStopsJobsOnStop(bool stops) { m_stopsJobs = stops; }
    EngineReport run(const PageJob& job) override;

private:
    std::function<void(const PageJob&)> m_starting;
    bool m_stopsJobs = false;
};

// The run context of a shell run. Stop is Ctrl+C; the progress goes to the
// console's bar with the file being written; an output that appeared during
// the run is never replaced (--overwrite agreed to the files found before
// it); notices are kept for the command to report.
class ShellRunContext : public RunContext
{
public:
    ShellRunContext(Console& console, QString caption, int totalPages);

    bool stopRequested() const override;
    void setProgress(int position) override;
    bool mayReplace(const QString& path) override;
    void notify(const RunNotice& notice) override;
    EngineRunner& engine() override { return m_engine; }

    ObservedEngineRunner& observedEngine() { return m_engine; }
    // The outputs the run writes, in order: while the pages of one are
    // being taken, the bar names it before its file is written.
    void setPlannedOutputs(const QStringList& paths) { m_planned = paths; }
    // Kept notices, and the outputs that appeared during the run, not replaced.
    const QList<RunNotice>& notices() const { return m_notices; }
    const QStringList& notReplaced() const { return m_notReplaced; }
    const QString& fileInHand() const { return m_file; }

private:
    void showJob(const PageJob& job);
    void redraw(bool force);

    Console& m_console;
    QString m_caption;
    int m_total;
    int m_position = 0;
    QString m_file;
    QStringList m_planned;
    qsizetype m_lastWritten = -1; // index in m_planned of the last output written
    QList<RunNotice> m_notices;
    QStringList m_notReplaced;
    ObservedEngineRunner m_engine;
};
