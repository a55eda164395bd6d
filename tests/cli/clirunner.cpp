/*
 * Starts the built command line program as a child process, feeds it input and gathers its exit
 * state and both output streams, next to the fixtures, folder listings and polling its tests need.
 * OwnTemporaryFolder changes TMPDIR in this process and child processes inherit it, so it must
 * exist before the first run and before LeftWorkFolders() is asked.
 */
#include "clirunner.h"

#include "common/workfolder.h"
#include "pdffixtures.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcessEnvironment>

QString CliRun::describe() const
{
    // The two texts go in through one arg() call, so a "%4" inside the program's own output is not
    // taken for a placeholder.
    return QStringLiteral("exit %1 (%2)\n--- stdout\n%3--- stderr\n%4")
        .arg(exitCode)
        .arg(exitStatus == QProcess::NormalExit ? QStringLiteral("normal")
                                                : QStringLiteral("crash"))
        .arg(out, err);
}

QString CliProgram()
{
    return QStringLiteral(VELUMARC_CLI_PROGRAM);
}

CliRun RunCli(const QStringList& arguments, const QString& folder, const QByteArray& input)
{
    QProcess process;
    process.setProgram(CliProgram());
    process.setArguments(arguments);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start();
    CliRun run;
    if (!process.waitForStarted(10000)) {
        run.err = QStringLiteral("velumarc-cli did not start: ") + process.errorString();
        // The defaults stay in place here, exit code -1 and CrashExit, so finished() is false for
        // a program that did not start.
        return run;
    }
    process.write(input);
    // Closing gives the program an end of input even when input is empty, so a read to the end
    // does not hang.
    process.closeWriteChannel();
    process.waitForFinished(240000);
    run.exitCode = process.exitCode();
    run.exitStatus = process.exitStatus();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QString WriteDescribedFixture(const QString& path, int pages, int first, int padding,
                              const QString& keywords)
{
    PdfFixtureOptions options;
    options.pages = pages;
    options.firstPageNumber = first;
    options.paddingBytesPerPage = padding;
    options.title = QStringLiteral("Quarterly");
    options.author = QStringLiteral("Ann Author");
    options.keywords = keywords;
    WriteFixturePdf(path, options);
    if (!QFileInfo::exists(path))
        qFatal("fixture %s not made", qPrintable(path));
    return path;
}

QStringList EntriesOf(const QString& folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList LeftWorkFolders()
{
    return QDir(UserTempFolder())
        .entryList({QStringLiteral("smTmp-*")},
                   QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

bool WaitWhileRunning(QProcess& process, const std::function<bool()>& ready, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        // Asked before the process state, so a condition met just as the process ends still
        // counts.
        if (ready())
            return true;
        if (process.state() == QProcess::NotRunning)
            return false;
        // Serves as the pause and also lets QProcess notice the end of the process, as no event
        // loop runs here.
        process.waitForFinished(2);
    }
    return false;
}

OwnTemporaryFolder::OwnTemporaryFolder()
    : m_hadOne(qEnvironmentVariableIsSet("TMPDIR")), m_before(qgetenv("TMPDIR"))
{
    if (!m_folder.isValid())
        qFatal("no temporary folder of the test's own: %s", qPrintable(m_folder.errorString()));
    qputenv("TMPDIR", QFile::encodeName(m_folder.path()));
}

OwnTemporaryFolder::~OwnTemporaryFolder()
{
    // An unset TMPDIR and an empty one both read as empty bytes, so m_hadOne decides between
    // restoring and removing it.
    if (m_hadOne)
        qputenv("TMPDIR", m_before);
    else
        qunsetenv("TMPDIR");
}
