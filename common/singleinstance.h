#pragma once

#include <QString>

// Lets one copy of the program run at a time for each user. The lock is an
// exclusive lock on a file named after the instance, kept in the user's
// runtime folder when it is private, else in a private folder of ours in
// /tmp; never where TMPDIR points, so every copy of one user finds the same
// file. The system drops the lock when the process ends, so a crashed copy
// leaves nothing behind that blocks the next start.
class SingleInstanceLock
{
public:
    explicit SingleInstanceLock(const QString& instanceName);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // True when another running copy holds the lock.
    bool anotherInstanceRunning() const { return m_anotherRunning; }
    // True when this copy holds it. Neither is true when the lock could not be
    // taken safely (the file is not a plain file of the user, or the folder
    // cannot be used); the program then runs, as nobody can tell otherwise.
    bool held() const;

    // Where the lock of instanceName lives for the current user.
    static QString lockFilePath(const QString& instanceName);

private:
    int m_fd = -1;
    void* m_mutex = nullptr;
    bool m_anotherRunning = false;
};
