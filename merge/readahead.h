#pragma once

#include "inspect/mergeinspect.h"

#include <QHash>
#include <QString>
#include <QThreadPool>

#include <memory>
#include <optional>

// Reads the files the merge list takes next a few at once, on a small pool
// of threads, so that each is ready when its turn comes. Only what asks
// nothing of the user is read ahead: a plain file's size and page count.
// Anything else (a password, a message, a repair) waits for the file's turn
// and is done then, in the list's order, as before.
class MergeReadAhead
{
public:
    MergeReadAhead();
    // Waits for the readings still running; their facts are dropped.
    ~MergeReadAhead();
    MergeReadAhead(const MergeReadAhead&) = delete;
    MergeReadAhead& operator=(const MergeReadAhead&) = delete;

    // Starts reading path, unless it is being read already.
    void foresee(const QString& path);
    // The facts read ahead for path, waited for while the window is served;
    // nothing when path was not foreseen or needs the full reading.
    std::optional<MergeFileFacts> take(const QString& path);

private:
    struct Reading;
    QThreadPool m_pool;
    QHash<QString, std::shared_ptr<Reading>> m_readings;
};
