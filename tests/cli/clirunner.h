#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

// Runs the built velumarc-cli as a shell does, and keeps what it said.
struct CliRun {
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QString out;
    QString err;

    bool finished() const { return exitStatus == QProcess::NormalExit; }
    // The run, for a failed check's message.
    QString describe() const;
};

// The executable under test.
QString CliProgram();

// Runs velumarc-cli with arguments in folder (the current one when empty),
// writing input to its standard input and closing it. Standard error and
// output are pipes, never a terminal, as in a script.
CliRun RunCli(const QStringList& arguments, const QString& folder = {},
              const QByteArray& input = {});

// Writes a fixture at path whose pages show first, first + 1 and so on,
// each carrying padding bytes of noise, described as "Quarterly" by "Ann
// Author" with keywords. Ends the test program when it cannot be made.
QString WriteDescribedFixture(const QString& path, int pages, int first, int padding = 0,
                              const QString& keywords = {});

// Waits until ready() holds or the process ends, looking every few
// milliseconds for at most timeoutMs; whether it held.
bool WaitWhileRunning(QProcess& process, const std::function<bool()>& ready,
                      int timeoutMs = 120000);

// The names in folder (files, folders and links, hidden ones too), sorted.
QStringList EntriesOf(const QString& folder);

// The work folders of velumarc-cli runs left in the user's temporary folder.
QStringList LeftWorkFolders();

// While one lives, TMPDIR (where velumarc-cli, and this program, find the
// user's temporary folder) names a fresh folder of this test program's own,
// so that the work folders of other runs on the machine at the same time
// never show in LeftWorkFolders(). Declare it before any other member.
class OwnTemporaryFolder
{
public:
    OwnTemporaryFolder();
    ~OwnTemporaryFolder();
    OwnTemporaryFolder(const OwnTemporaryFolder&) = delete;
    OwnTemporaryFolder& operator=(const OwnTemporaryFolder&) = delete;
    QString path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
    bool m_hadOne = false;
    QByteArray m_before;
};
