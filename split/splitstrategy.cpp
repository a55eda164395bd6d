#include "splitstrategy.h"

#include "engine/enginerunner.h"
#include "engine/pagejob.h"
#include "engine/runcontext.h"
#include "inspect/pageweights.h"
#include "split/decimaltext.h"
#include "split/splitoptions.h"
#include "split/splitoutputs.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <functional>
#include <future>
#include <optional>
#include <system_error>

namespace
{

// Said when the engine wrote no candidate and gave no reason.
const QString CandidateNotWritten =
    QStringLiteral("a part of the PDF file could not be written in the work folder");

// A candidate of a split by size is only weighed: the engine leaves a file
// of its size in the work folder, which holds none of its data.
PageJob candidatePages(const QString& source, const QStringList& pieces, const QString& temp)
{
    return PageJobs::Pages(source, pieces, temp).withSizeOnlyOutput();
}

// The pages first..last as the engine takes them; one page alone is named
// alone.
QString pagesText(int first, int last)
{
    return first == last ? QString::number(first) : QStringLiteral("%1-%2").arg(first).arg(last);
}

// Writes output k of the numbered outputs from pieces[k] into paths[k].
// Before each the bar moves to progressAt(k) and Stop is read; an output the
// user will not have replaced is skipped, and a No for the last one ends
// the run stopped.
SplitResult writeNumberedOutputs(const SplitJob& job, RunContext& context,
                                 const QList<QStringList>& pieces, const QStringList& paths,
                                 const std::function<int(int)>& progressAt)
{
    SplitOutputs outputs(job, context);
    const int total = job.totalPages;
    for (int index = 0; index < pieces.size(); ++index) {
        context.setProgress(progressAt(index));
        if (context.stopRequested()) {
            context.setProgress(total);
            return outputs.finish(SplitOutcome::Stopped);
        }
        const QString& path = paths.at(index);
        if (!outputs.mayWrite(path)) {
            if (index == pieces.size() - 1)
                return outputs.finish(SplitOutcome::Stopped);
            continue; // the later outputs keep their pages
        }
        // A job without pieces would copy every page; the checks let none through.
        if (pieces[index].isEmpty()) {
            outputs.markMissing(path);
            continue;
        }
        outputs.writePages(pieces[index], path);
    }
    return outputs.finish(SplitOutcome::Completed);
}

// Outputs of a fixed number of pages, the last one holding what is left.
class PageCountSplit : public SplitStrategy
{
public:
    explicit PageCountSplit(SplitJob job) : m_job(std::move(job)) {}

    SplitResult run(RunContext& context) override
    {
        const int total = m_job.totalPages;
        const int per = LeadingInteger(m_job.parameters.pagesPerOutput);
        QList<QStringList> pieces;
        // One page per output names its page alone; "5-5" means the same to the engine.
        const bool singlePages = m_job.parameters.pagesPerOutput == QLatin1String("1");
        const int count = outputCount(m_job);
        for (int index = 0; index < count; ++index) {
            const int first = index * per + 1;
            const int last = std::min(first + (per - 1), total);
            pieces << QStringList{singlePages ? QString::number(first)
                                              : QStringLiteral("%1-%2").arg(first).arg(last)};
        }
        // The bar stands at the pages of the outputs before this one.
        return writeNumberedOutputs(m_job, context, pieces, PossibleOutputPaths(m_job),
                                    [per](int index) { return index * per; });
    }

    // How many outputs the job's pages make; the options page lets no count
    // below one through.
    static int outputCount(const SplitJob& job)
    {
        const int total = job.totalPages;
        const int per = LeadingInteger(job.parameters.pagesPerOutput);
        return per < 1 || total < 1 ? 0 : total / per + (total % per > 0 ? 1 : 0);
    }

private:
    SplitJob m_job;
};

// Outputs that each go just beyond a size: every output but the last holds
// the pages up to and including the first page after which it is larger
// than the limit, so a page larger than the limit is an output of its own.
//
// Rather than grow an output page by page, each output's end is searched
// for: candidates of the pages first..b are weighed straight from the
// source (the engine counts the bytes it would write), between the largest
// candidate known to stay within the limit and the smallest known to go
// beyond it. A candidate never shrinks when a page is added, so the end
// found is the one the rule gives, however the candidates are chosen; the
// output is then written with the pages of the end's candidate.
//
// The candidates are chosen by what the pages hold (PageWeights, read on a
// thread of its own while the first page alone is weighed): first the
// page before the end the estimate predicts, scaled by how the last weighed
// candidate compared with its estimate, then the end itself, also below a
// candidate known to go beyond the limit. That end is
// not weighed apart but written as the output, which the engine weighs on
// the way as a candidate (without the description and password): when it
// goes beyond the limit, the output is already written. On files of even
// pages an output costs one weighing and one writing. A file tried at the
// output's path in this way always holds pages known to belong to the
// output, so a Stop or a failure leaves nothing there that the output would
// not hold. When the estimate
// does not settle the end within a few candidates, or the file cannot be
// read for one, the search doubles, then halves the gap: a number of
// candidates that grows with the logarithm of the output's pages.
class FileSizeSplit : public SplitStrategy
{
public:
    explicit FileSizeSplit(SplitJob job)
        : m_job(std::move(job)), m_trial(m_job.tempPath),
          m_limit(LeadingNumber(m_job.parameters.sizeKb)), m_total(m_job.totalPages)
    {
    }
    ~FileSizeSplit() override { QFile::remove(m_trial.path()); }

    SplitResult run(RunContext& context) override
    {
        SplitOutputs outputs(m_job, context);
        QString path = NumberedOutputPath(m_job.folder, m_job.fileName, 0);
        if (!outputs.mayWrite(path))
            return outputs.finish(SplitOutcome::Stopped);
        // Read while the engine parses the file for the first candidate.
        startReadingWeights();
        if (m_total < 1) {
            outputs.markMissing(path); // no pages to write
            return outputs.finish(SplitOutcome::Completed);
        }
        int first = 1;
        for (int index = 1;; ++index) {
            const OutputEnd end = findEnd(first, path, outputs, context);
            if (!end.failure.isEmpty()) {
                // Without the candidate's size the output's end is unknown;
                // guessing would break the limit. What was written stays.
                context.notify({RunNotice::Kind::CannotGoOn, path, {}, end.failure});
                context.setProgress(m_total);
                return outputs.finish(SplitOutcome::Stopped);
            }
            // Written from the file being split, which the engine keeps
            // parsed from one candidate to the next.
            if (end.last >= first && end.last != end.tried)
                outputs.writePages({pagesText(first, end.last)}, path);
            if (end.stopped) {
                context.setProgress(m_total);
                return outputs.finish(SplitOutcome::Stopped);
            }
            if (end.last >= m_total) {
                context.setProgress(m_total);
                return outputs.finish(SplitOutcome::Completed);
            }
            first = end.last + 1;
            path = NumberedOutputPath(m_job.folder, m_job.fileName, index);
            // Its pages cannot go anywhere else, so a No ends the run.
            if (!outputs.mayWrite(path))
                return outputs.finish(SplitOutcome::Stopped);
        }
    }

private:
    struct OutputEnd {
        int last = 0;  // the output's last page; below its first when it has none
        int tried = 0; // the last page of what was written at its path; 0 when nothing was
        bool stopped = false;
        QString failure; // why a candidate could not be weighed, when one could not
    };

    OutputEnd findEnd(int first, const QString& path, SplitOutputs& outputs, RunContext& context)
    {
        int within = first - 1; // first..within is known to stay within the limit
        int beyond = 0;         // first..beyond is known to exceed it; 0 while none does
        int tried = 0;          // first..tried stands at path: within, or the end
        int span = 1;
        int guesses = 0;
        for (;;) {
            if (beyond == within + 1)
                return {beyond, tried, false, {}};
            int last = 0;
            bool tryOnOutput = false;
            if (m_weights && guesses < GuessesAtMost) {
                ++guesses;
                last = guessedEnd(first, within, beyond);
                // A guess held below what is known to go beyond is weighed
                // itself: it settles the end either way.
                if (beyond == 0 || last + 1 < beyond) {
                    if (last - 1 > within)
                        --last; // the page before the end first: it must fit
                    else
                        tryOnOutput = true;
                }
            } else if (beyond == 0) {
                // Doubling the output, past what is known to fit.
                last = std::min(std::max(first + span - 1, within + 1), m_total);
                span = std::min(std::max(span, last - first + 1), m_total) * 2;
            } else {
                last = within + (beyond - within) / 2;
            }

            // The bar counts the pages known to be placed, so it never goes back.
            context.setProgress(within);
            if (context.stopRequested()) {
                // The output being filled keeps what is known to belong to it.
                return {within, tried, true, {}};
            }
            const QStringList pieces{pagesText(first, last)};
            std::optional<qint64> bytes;
            m_trial.clear();
            if (tryOnOutput && (bytes = outputs.writeTrial(pieces, path, m_trial.path()))) {
                tried = last; // within + 1: it fits, or it is the end
            } else {
                // Weighed when not tried, or when the output could not be written.
                m_trial.clear();
                const EngineReport report =
                    context.engine().run(candidatePages(m_job.sourcePath, pieces, m_trial.path()));
                if (!report.succeeded())
                    return {0, tried, false,
                            report.reason.isEmpty() ? CandidateNotWritten : report.reason};
                bytes = m_trial.bytes();
            }
            if (collectWeights())
                m_scale = *bytes / m_weights->bytes(first, last);
            if (SplitSizeKb(*bytes) > m_limit) {
                beyond = last;
            } else {
                within = last;
                if (last == m_total)
                    return {last, tried, false, {}};
            }
        }
    }

    void startReadingWeights()
    {
        try {
            m_weightsRead = std::async(std::launch::async, &PageWeights::read, m_job.sourcePath);
        } catch (const std::system_error&) {
            m_weights = PageWeights::read(m_job.sourcePath); // no thread to spare
        }
    }

    // The weights, once read; false when there are none to go by.
    bool collectWeights()
    {
        if (m_weightsRead.valid()) {
            m_weights = m_weightsRead.get();
            if (m_weights && m_weights->pageCount() != m_total)
                m_weights.reset(); // not the pages the run counts
        }
        return m_weights.has_value();
    }

    // The candidate the estimate points at, strictly between what is known:
    // the predicted end, or the page before it when the end is known to be
    // there at the latest, so that one more candidate confirms it.
    int guessedEnd(int first, int within, int beyond) const
    {
        // Outputs are measured in whole kilobytes: a file goes beyond the
        // limit from the first kilobyte past it.
        const double limitBytes = (std::floor(m_limit) + 1) * 1024 - 1;
        const int predicted = m_weights->firstPageBeyond(first, limitBytes / m_scale);
        const int highest = beyond == 0 ? m_total : beyond - 1;
        return std::clamp(predicted, within + 1, highest);
    }

    // Candidates chosen by the estimate before the search falls back to
    // halving: two settle an output whose pages the estimate judges well.
    static constexpr int GuessesAtMost = 4;

    SplitJob m_job;
    TempPdf m_trial; // the candidate being weighed
    float m_limit;
    int m_total;
    std::optional<PageWeights> m_weights;
    // The weights being read: the run's first candidate, the first page
    // alone, is chosen without them, and they are collected after it.
    std::future<std::optional<PageWeights>> m_weightsRead;
    // How written candidates compare with their estimates, learnt from the
    // last one and kept from one output to the next.
    double m_scale = 1.0;
};

// One output per group of a page-range text.
class PageRangeSplit : public SplitStrategy
{
public:
    explicit PageRangeSplit(SplitJob job) : m_job(std::move(job)) {}

    SplitResult run(RunContext& context) override
    {
        const int total = m_job.totalPages;
        const QList<QStringList> groups = PageRangeGroups(m_job.parameters.range);
        // Groups may hold any pages: the bar, counting pages, moves by an
        // equal share for each.
        const auto share = [total, count = groups.size()](int index) {
            return int(qint64(index) * total / count);
        };
        return writeNumberedOutputs(m_job, context, groups, PossibleOutputPaths(m_job), share);
    }

private:
    SplitJob m_job;
};

// One output for each section of the outline, named after the bookmark
// that starts it.
class BookmarkSplit : public SplitStrategy
{
public:
    explicit BookmarkSplit(SplitJob job) : m_job(std::move(job)) {}

    SplitResult run(RunContext& context) override
    {
        QList<QStringList> pieces;
        for (const BookmarkSection& section : m_job.sections)
            pieces << QStringList{pagesText(section.first, section.last)};
        // The bar stands at the pages of the outputs before this one.
        return writeNumberedOutputs(m_job, context, pieces, PossibleOutputPaths(m_job),
                                    [this](int index) { return m_job.sections[index].first - 1; });
    }

    static QStringList outputPaths(const SplitJob& job)
    {
        QStringList paths;
        paths.reserve(job.sections.size());
        for (int index = 0; index < job.sections.size(); ++index)
            paths << job.folder +
                         BookmarkOutputName(job.fileName, index, job.sections[index].title);
        return paths;
    }

private:
    SplitJob m_job;
};

// One output with the even or the odd pages, written to the name as typed.
// The page asked about an existing file before the run; Stop is not read.
class ParitySplit : public SplitStrategy
{
public:
    explicit ParitySplit(SplitJob job) : m_job(std::move(job)) {}

    SplitResult run(RunContext& context) override
    {
        SplitOutputs outputs(m_job, context);
        const QString pages = m_job.mode == SplitMode::EvenPages ? QStringLiteral("1-endeven")
                                                                 : QStringLiteral("1-endodd");
        outputs.writePages({pages}, m_job.outputPath);
        return outputs.finish(SplitOutcome::Completed);
    }

private:
    SplitJob m_job;
};

} // namespace

std::unique_ptr<SplitStrategy> MakeSplitStrategy(const SplitJob& job)
{
    switch (job.mode) {
    case SplitMode::PageCount:
        return std::make_unique<PageCountSplit>(job);
    case SplitMode::FileSize:
        return std::make_unique<FileSizeSplit>(job);
    case SplitMode::PageRange:
        return std::make_unique<PageRangeSplit>(job);
    case SplitMode::Bookmarks:
        return std::make_unique<BookmarkSplit>(job);
    case SplitMode::EvenPages:
    case SplitMode::OddPages:
        return std::make_unique<ParitySplit>(job);
    }
    return nullptr;
}

QStringList PossibleOutputPaths(const SplitJob& job)
{
    int count = 0;
    switch (job.mode) {
    case SplitMode::PageCount:
        count = PageCountSplit::outputCount(job);
        break;
    case SplitMode::FileSize:
        // The first output is asked about before the pages are counted.
        count = std::max(1, job.totalPages);
        break;
    case SplitMode::PageRange:
        count = int(PageRangeGroups(job.parameters.range).size());
        break;
    case SplitMode::Bookmarks:
        return BookmarkSplit::outputPaths(job);
    case SplitMode::EvenPages:
    case SplitMode::OddPages:
        return {job.outputPath};
    }
    QStringList paths;
    paths.reserve(count);
    for (int index = 0; index < count; ++index)
        paths << NumberedOutputPath(job.folder, job.fileName, index);
    return paths;
}

SplitResult RunSplit(const SplitJob& job, RunContext& context)
{
    return MakeSplitStrategy(job)->run(context);
}
