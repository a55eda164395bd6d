/*
 * Plays page jobs by writing small text files in place of PDFs. A job's pieces are expanded to
 * page numbers, which become the file's first line, and blanks pad the file to the size those
 * pages add up to. PlayedPages reads that first line back, and DescribeJobs turns a list of jobs
 * into lines a test can compare. The failure settings and the hook are read anew for each job,
 * while the count of page jobs carries over from one job to the next.
 */
#include "playedengine.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

PlayedEngine::PlayedEngine(int pageCount, int bytesPerPage)
    : pageCount(pageCount), pageBytes(pageCount, bytesPerPage)
{
}

QList<int> PlayedEngine::pagesOf(const QString& piece) const
{
    QList<int> pages;
    if (piece == QLatin1String("1-endeven") || piece == QLatin1String("1-endodd")) {
        // With ten pages, odd gives 1,3,5,7,9 and even gives 2,4,6,8,10.
        for (int page = piece.endsWith(QLatin1String("odd")) ? 1 : 2; page <= pageCount; page += 2)
            pages << page;
        return pages;
    }
    // A single page such as "5" splits into one part, which is then both first and last.
    const QStringList ends = piece.split(u'-');
    const int first = ends.first().toInt();
    const int last = ends.last().toInt();
    // Steps towards the last page, so "7-5" gives 7,6,5. The test comes after the append, which
    // keeps the last page in.
    for (int page = first;; page += first <= last ? 1 : -1) {
        pages << page;
        if (page == last)
            break;
    }
    return pages;
}

qint64 PlayedEngine::bytesOf(const QList<int>& pages) const
{
    qint64 bytes = 0;
    // value() gives 0 for an index outside the list, so a page without a size adds nothing.
    for (const int page : pages)
        bytes += pageBytes.value(page - 1);
    return bytes;
}

EngineReport PlayedEngine::operator()(const PageJob& job)
{
    const PageJobInput& input = job.inputs.front();
    const bool finishing = input.pieces.isEmpty();
    EngineReport report = job.scratchOutput ? EngineReport(EngineReport::Loaded) : outputReport;
    // The count moves only for page jobs and only while a limit is set. With a limit of 2, jobs 0
    // and 1 pass and the third is the first to fail.
    const bool diskFull = !finishing && pageJobsFailFrom >= 0 && m_pageJobs++ >= pageJobsFailFrom;
    const bool writes = report == EngineReport::Loaded && !diskFull &&
                        !failing.contains(QFileInfo(job.output).fileName()) &&
                        (!finishing || QFileInfo::exists(input.path));
    bool written = false;
    if (writes) {
        // A new file renamed over the output, as the engine replaces one.
        QSaveFile out(job.output);
        if (out.open(QIODevice::WriteOnly)) {
            if (finishing) {
                QFile in(input.path);
                if (in.open(QIODevice::ReadOnly))
                    out.write(in.readAll());
            } else {
                QList<int> pages;
                for (const QString& piece : input.pieces)
                    pages << pagesOf(piece);
                QStringList numbers;
                for (const int page : pages)
                    numbers << QString::number(page);
                QByteArray content = "pages " + numbers.join(u',').toLatin1() + '\n';
                // The first line counts towards the size: "pages 5,6,7" and its line end are 12
                // bytes, so pages of 100 bytes get 288 blanks. The maximum keeps the number of
                // blanks from going below 0.
                content.append(std::max<qint64>(0, bytesOf(pages) - content.size()), ' ');
                out.write(content);
            }
            // Until commit() an older output stays as it was; a failed open or commit leaves
            // written false.
            written = out.commit();
        }
    }
    if (report == EngineReport::Loaded) {
        report.exitCode = written ? 0 : 1;
        if (!written)
            report.reason = QStringLiteral("cannot write ") + job.output +
                            (diskFull ? QStringLiteral(": No space left on device") : QString());
    }
    // Runs after failed jobs too, once the output is in place and before the caller sees the
    // report.
    if (afterJob)
        afterJob(job);
    return report;
}

QList<int> PlayedPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A file of no pages has only "pages" left after trimming, so it fails the test for the prefix
    // and gives an empty list.
    const QByteArray line = file.readLine().trimmed();
    if (!line.startsWith("pages "))
        return {};
    QList<int> pages;
    for (const QByteArray& number : line.mid(6).split(','))
        pages << number.toInt();
    return pages;
}

QStringList DescribeJobs(const QList<PageJob>& jobs)
{
    QStringList lines;
    for (const PageJob& job : jobs) {
        const QStringList pieces = job.inputs.front().pieces;
        const QString name = QFileInfo(job.output).fileName();
        if (pieces.isEmpty())
            lines << QStringLiteral("finish ") + name;
        else if (job.scratchOutput) // a file of the work folder
            lines << QStringLiteral("cat ") + pieces.join(u',');
        else
            lines << QStringLiteral("cat %1 > %2").arg(pieces.join(u','), name);
    }
    return lines;
}
