#pragma once

#include <QString>

// Lets one copy of the program run at a time. The lock is an exclusive lock
// on a file in the system temporary folder whose name is made from the
// instance name; the system drops it when the process ends, so a crashed
// copy leaves nothing behind that blocks the next start.
class SingleInstanceLock
{
public:
    explicit SingleInstanceLock(const QString& instanceName);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // True when another running copy holds the lock.
    bool anotherInstanceRunning() const { return m_anotherRunning; }

    static QString lockFilePath(const QString& instanceName);

private:
    int m_fd = -1;
    void* m_mutex = nullptr;
    bool m_anotherRunning = false;
};
