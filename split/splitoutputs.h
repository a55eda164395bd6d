#pragma once

#include "engine/enginebridge.h"
#include "engine/pagejob.h"
#include "engine/runcontext.h"
#include "split/splitjob.h"

#include <QString>

#include <optional>

// A temporary PDF in the work folder that jobs write to. Nothing is left
// under its name between uses, so a job that writes nothing is never taken
// for one that did.
class TempPdf
{
public:
    // A fresh name from the work folder.
    TempPdf();
    explicit TempPdf(QString path);

    const QString& path() const { return m_path; }
    // Deletes the file; when it cannot be deleted, later jobs get a fresh name.
    void clear();
    // The file's size as the split by size counts it (SplitSizeKb), 0 when
    // there is no file.
    qint64 sizeKb() const;
    // Its size in bytes, 0 when there is no file.
    qint64 bytes() const;

private:
    QString m_path;
};

// A size in bytes as the split by size counts it: whole kilobytes, and 0
// for up to 1024 bytes.
qint64 SplitSizeKb(qint64 bytes);

// Why the file at path may not be replaced by an output of job: it is the
// file being split (under any name that leads to it), a folder, or another
// user's file in a shared folder. None when nothing stands there or it may
// be replaced.
ReplaceRefusal SplitOutputReplaceRefusal(const SplitJob& job, const QString& path);

// The outputs of one split run: asks before an existing file is replaced,
// writes each output from the file being split with the job's description
// and password, and records which outputs reached the disk.
class SplitOutputs
{
public:
    SplitOutputs(const SplitJob& job, RunContext& context);

    // True when nothing stands at path or the user agrees to replace it; the
    // file being split is never offered for replacing. What stands there
    // when the user agrees (or agreed before the run) is the one file the
    // output then replaces: a file that takes its place meanwhile is kept,
    // and the output is missing with the engine's reason.
    bool mayWrite(const QString& path);

    // The outputs agreed to be replaced so far, with the files agreed to.
    const QHash<QString, FileIdentity>& agreedReplacements() const { return m_agreed; }

    // Writes the pieces of the file being split into path in one job, with
    // the description and protection: nothing passes through the work
    // folder. A file already at path stays as it was until the engine
    // renames the complete new one over it.
    void writePages(const QStringList& pieces, const QString& path);

    // Writes the pieces into path as writePages does, and returns what they
    // weigh without the description and protection, as a split by size
    // measures its candidates: the output's own size when it gets neither,
    // else the length of the file the engine leaves at weightPath. So a
    // split by size can try the end it expects on the output itself. An
    // output may be written this way more than once in a run; it is listed
    // once. Nothing when it was not written: nothing is told, and a file
    // already at path is as it was.
    std::optional<qint64> writeTrial(const QStringList& pieces, const QString& path,
                                     const QString& weightPath);

    // An output that was planned but cannot be written; it leaves the list
    // of outputs if an earlier trial put it there.
    void markMissing(const QString& path, const QString& reason = {});

    // The result of the run, once the outputs written have reached the disk.
    SplitResult finish(SplitOutcome outcome);

private:
    // A job writing path from pieces, with the description and protection.
    PageJob outputJob(const QStringList& pieces, const QString& path) const;
    bool listedLast(const QString& path) const;
    void listWritten(const QString& path, const FileIdentity& written);

    const SplitJob& m_job;
    RunContext& m_context;
    SplitResult m_result;
    QHash<QString, FileIdentity> m_agreed;
};
