#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <functional>

// What a piece of work said when it ran in a child process as an unprivileged
// user, or why it could not run there.
struct UnprivilegedOutcome {
    bool ran = false;
    QByteArray said; // what the work returned, when it ran
    QString failure; // why it did not, when it did not
};

// Runs work in a forked child that cannot read what its permissions forbid:
// as root the child gives up every privilege first and becomes the user and
// group 65534 (nobody), real and effective alike, since access() answers for
// the real user. Any other user runs it as itself. The child ends with
// _exit, so nothing of the test program's state is torn down twice. Used
// where root would walk through a check that users meet, so that the check
// runs under CI (which runs as root) instead of being skipped there.
UnprivilegedOutcome RunUnprivileged(const std::function<QByteArray()>& work);

// The user and group the child becomes when the test runs as root.
constexpr unsigned UnprivilegedId = 65534;

// A fresh folder for the files such a child works on, under /tmp and open
// for anyone to enter: the test's own temporary folder lies in the build
// tree, which the child cannot reach when the checkout lives in a folder
// only its owner may enter. Removed with what it holds when it goes.
class ReachableFolder
{
public:
    ReachableFolder();

    // Made, and open to the others.
    bool isValid() const { return m_open; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    bool m_open = false;
};
