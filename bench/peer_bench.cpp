// velumarc-cli against the tools people use for the same jobs, on the same
// files in one run: merges against poppler's pdfunite and "mutool merge"
// (100, 400 and 1,000 copies of a real manual; 3,000 one-page files), the
// cost of keeping bookmarks and of a password, and a split into one page
// per output against "qpdf --split-pages". Time and peak memory of each
// process (its memory high-water mark, read while it runs), the median of
// several rounds. Velumarc runs under the usual 1,024 open files; pdfunite
// gets a raised limit, which it needs beyond that.
// The manual is /usr/share/doc/libtasn1-doc/libtasn1.pdf (package
// libtasn1-doc); without it a generated file of 36 pages stands in.
// Prints figures; judges nothing.

#include "benchprocess.h"
#include "pdffixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace
{

const QString Manual = QStringLiteral("/usr/share/doc/libtasn1-doc/libtasn1.pdf");

struct Tools {
    QString velumarc, pdfunite, mutool, qpdf;
    QString earlier; // another build's velumarc-cli, measured beside this one when given
};

// The most open files a process may raise its limit to.
constexpr int HardLimit = -1;

// program with arguments under an open-file limit, through the shell's
// ulimit; the shell execs the program, so the peak is the program's. The
// arguments go to the shell one by one: a command line of thousands of
// paths is longer than one argument may be.
ProcessCost runWithFileLimit(int openFiles, const QString& program, const QStringList& arguments)
{
    const QString limit =
        openFiles == HardLimit ? QStringLiteral("$(ulimit -Hn)") : QString::number(openFiles);
    return RunPolled(QStringLiteral("/bin/sh"),
                     QStringList{QStringLiteral("-c"),
                                 QStringLiteral("ulimit -n %1 && exec \"$@\"").arg(limit),
                                 QStringLiteral("sh"), program} +
                         arguments);
}

// One job done by several tools, each run the same number of rounds, the
// tools taking turns within a round so that a load on the machine falls on
// all of them alike. Each row is the median of its rounds, time and peak
// memory apart. The last column is the first row's (Velumarc's) median time
// over the row's; with Ratio::RowOverFirst, the row's over the first row's
// (what an option costs on top of the plain job).
class Comparison
{
public:
    enum class Ratio { FirstOverRow, RowOverFirst };

    Comparison(QString job, int rounds, Ratio ratio = Ratio::FirstOverRow)
        : m_job(std::move(job)), m_rounds(rounds), m_ratio(ratio)
    {
    }

    void add(const QString& tool, std::function<ProcessCost()> run)
    {
        m_rows.push_back({tool, std::move(run), {}, {}, true});
    }

    void run()
    {
        for (int round = 0; round < m_rounds; ++round)
            for (Row& row : m_rows) {
                const ProcessCost cost = row.run();
                row.seconds.push_back(cost.seconds);
                row.peakMegabytes.push_back(cost.peakKilobytes / 1024.0);
                row.succeeded = row.succeeded && cost.succeeded;
            }
        const double base = m_rows.empty() ? 0 : Median(m_rows.front().seconds);
        for (const Row& row : m_rows) {
            const double seconds = Median(row.seconds);
            std::printf("%-44s %-14s %8.2f %8.2f %9.1f %8s %s\n", qPrintable(m_job),
                        qPrintable(row.tool), seconds, Fastest(row.seconds),
                        Median(row.peakMegabytes),
                        &row != &m_rows.front() && seconds > 0 && base > 0
                            ? qPrintable(QString::number(m_ratio == Ratio::FirstOverRow
                                                             ? base / seconds
                                                             : seconds / base,
                                                         'f', 2))
                            : "",
                        row.succeeded ? "" : "(FAILED)");
        }
        std::fflush(stdout);
    }

    static void printHeading(const char* what, const char* ratio = "V/tool")
    {
        std::printf("\n%-44s %-14s %8s %8s %9s %8s\n", what, "tool", "median s", "best s",
                    "peak MB", ratio);
    }

private:
    struct Row {
        QString tool;
        std::function<ProcessCost()> run;
        std::vector<double> seconds, peakMegabytes;
        bool succeeded;
    };
    QString m_job;
    int m_rounds;
    Ratio m_ratio;
    std::vector<Row> m_rows;
};

QStringList copies(const QString& dir, const QString& source, int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString path = QStringLiteral("%1/in%2.pdf").arg(dir).arg(i);
        if (!QFileInfo::exists(path))
            QFile::copy(source, path);
        paths << path;
    }
    return paths;
}

ProcessCost velumarcMerge(const Tools& tools, const QStringList& inputs, const QString& output,
                          const QStringList& options = {}, bool earlier = false)
{
    return runWithFileLimit(1024, earlier ? tools.earlier : tools.velumarc,
                            QStringList{"merge", "-o", output, "--overwrite"} + options + inputs);
}

// N copies of the manual: Velumarc, pdfunite, mutool (up to 400: it grows
// quadratically beyond).
void mergeCopies(const Tools& tools, const QString& dir, const QString& manual, int rounds)
{
    Comparison::printHeading("merge");
    for (const int count : {100, 400, 1000}) {
        const QString inputs = dir + QStringLiteral("/copies");
        QDir().mkpath(inputs);
        const QStringList paths = copies(inputs, manual, count);
        const QString job = QStringLiteral("%1 copies of the manual").arg(count);
        Comparison peers(job, rounds);
        peers.add("velumarc-cli", [=] { return velumarcMerge(tools, paths, dir + "/v.pdf"); });
        if (!tools.earlier.isEmpty())
            peers.add("earlier build", [=] {
                return velumarcMerge(tools, paths, dir + "/v.pdf", {}, true);
            });
        if (!tools.pdfunite.isEmpty())
            peers.add("pdfunite", [=] {
                return runWithFileLimit(HardLimit, tools.pdfunite,
                                        paths + QStringList{dir + "/p.pdf"});
            });
        if (!tools.mutool.isEmpty() && count <= 400)
            peers.add("mutool merge", [=] {
                return RunPolled(tools.mutool, QStringList{"merge", "-o", dir + "/m.pdf"} + paths);
            });
        peers.run();
        if (count == 100) {
            // What bookmarks and a password cost on top of the plain merge:
            // the last column is their time over the plain merge's.
            QFile password(dir + "/pw.txt");
            password.open(QIODevice::WriteOnly);
            password.write("bench password");
            password.close();
            Comparison::printHeading("merge with an option", "x plain");
            Comparison extras(job, rounds, Comparison::Ratio::RowOverFirst);
            extras.add("plain", [=] { return velumarcMerge(tools, paths, dir + "/v.pdf"); });
            extras.add("--bookmarks", [=] {
                return velumarcMerge(tools, paths, dir + "/v.pdf", {"--bookmarks"});
            });
            extras.add("--password-file", [=] {
                return velumarcMerge(tools, paths, dir + "/v.pdf",
                                     {"--password-file", dir + "/pw.txt"});
            });
            extras.run();
            Comparison::printHeading("merge");
        }
    }
}

void mergeOnePageFiles(const Tools& tools, const QString& dir, int rounds)
{
    const QString inputs = dir + QStringLiteral("/single");
    QDir().mkpath(inputs);
    PdfFixtureOptions options;
    options.pages = 1;
    WriteFixturePdf(inputs + "/one.pdf", options);
    const QStringList paths = copies(inputs, inputs + "/one.pdf", 3000);
    Comparison::printHeading("merge (pdfunite: open files raised)");
    Comparison peers(QStringLiteral("3,000 one-page files"), rounds);
    peers.add("velumarc-cli", [=] { return velumarcMerge(tools, paths, dir + "/v1.pdf"); });
    if (!tools.earlier.isEmpty())
        peers.add("earlier build",
                  [=] { return velumarcMerge(tools, paths, dir + "/v1.pdf", {}, true); });
    if (!tools.pdfunite.isEmpty())
        peers.add("pdfunite", [=] {
            return runWithFileLimit(HardLimit, tools.pdfunite,
                                    paths + QStringList{dir + "/p1.pdf"});
        });
    if (!tools.mutool.isEmpty())
        peers.add("mutool merge", [=] {
            return RunPolled(tools.mutool, QStringList{"merge", "-o", dir + "/m1.pdf"} + paths);
        });
    peers.run();
}

// One page per output: Velumarc's split against qpdf's, each into a fresh
// folder every round.
void splitByPage(const Tools& tools, const QString& dir, const QString& source, const QString& name,
                 int rounds)
{
    const auto freshFolder = [](const QString& folder) {
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        return folder;
    };
    Comparison peers(name, rounds);
    const auto velumarc = [=](const QString& program) {
        return runWithFileLimit(1024, program,
                                {"split", source, "--pages", "1", "-o",
                                 freshFolder(dir + "/split-v")});
    };
    peers.add("velumarc-cli", [=] { return velumarc(tools.velumarc); });
    if (!tools.earlier.isEmpty())
        peers.add("earlier build", [=] { return velumarc(tools.earlier); });
    if (!tools.qpdf.isEmpty())
        peers.add("qpdf --split-pages", [=] {
            return RunPolled(tools.qpdf,
                             {"--split-pages", source, freshFolder(dir + "/split-q") + "/page.pdf"});
        });
    peers.run();
    QDir(dir + "/split-v").removeRecursively();
    QDir(dir + "/split-q").removeRecursively();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Arguments: --rounds N (3 unless given), --earlier PATH (another
    // build's velumarc-cli, measured beside this one), then the parts to run
    // (copies, single, split; all of them unless given).
    QStringList parts = app.arguments().mid(1);
    const auto option = [&](const QString& name) {
        const qsizetype at = parts.indexOf(name);
        if (at < 0)
            return QString();
        const QString value = parts.value(at + 1);
        parts.remove(at, std::min<qsizetype>(2, parts.size() - at));
        return value;
    };
    const QString roundsGiven = option(QStringLiteral("--rounds"));
    const int rounds = roundsGiven.isEmpty() ? 3 : std::max(1, roundsGiven.toInt());
    const QString earlier = option(QStringLiteral("--earlier"));
    const auto runs = [&](const char* part) {
        return parts.isEmpty() || parts.contains(QLatin1String(part));
    };
    Tools tools;
    tools.velumarc = QCoreApplication::applicationDirPath() + QStringLiteral("/velumarc-cli");
    tools.pdfunite = QStandardPaths::findExecutable(QStringLiteral("pdfunite"));
    tools.mutool = QStandardPaths::findExecutable(QStringLiteral("mutool"));
    tools.qpdf = FindQpdfTool();
    tools.earlier = earlier;
    if (tools.pdfunite.isEmpty() || tools.mutool.isEmpty())
        std::fprintf(stderr, "pdfunite or mutool is missing (scripts/setup.sh installs them); "
                             "their rows are left out\n");

    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    QString manual = Manual;
    if (!QFileInfo::exists(manual)) {
        std::fprintf(stderr, "%s is missing (package libtasn1-doc); a generated file of 36 "
                             "pages stands in\n",
                     qPrintable(Manual));
        manual = dir.filePath(QStringLiteral("manual.pdf"));
        PdfFixtureOptions options;
        options.pages = 36;
        options.paddingBytesPerPage = 8000;
        WriteFixturePdf(manual, options);
    }
    std::printf("Velumarc against its peers, one run, %d rounds with the tools taking turns;\n"
                "times are wall-clock seconds of the whole process (median and best of the\n"
                "rounds), peak memory its maximum resident set (median); the last column is\n"
                "the first row's median time over this row's.\n",
                rounds);
    if (runs("copies"))
        mergeCopies(tools, dir.path(), manual, rounds);
    if (runs("single"))
        mergeOnePageFiles(tools, dir.path(), rounds);
    if (!runs("split"))
        return 0;

    Comparison::printHeading("split, one page per output");
    // The manual repeated 28 times (1,008 pages, fonts shared), as a merge
    // of Velumarc's makes it, and a generated file of 1,000 pages.
    const QString repeated = dir.filePath(QStringLiteral("repeated.pdf"));
    QStringList arguments{"--empty", "--pages"};
    for (int i = 0; i < 28; ++i)
        arguments << manual;
    arguments << "--" << repeated;
    if (!tools.qpdf.isEmpty() && RunMeasured(tools.qpdf, arguments).succeeded)
        splitByPage(tools, dir.path(), repeated,
                    QStringLiteral("the manual 28 times (1,008 pages)"), rounds);
    const QString generated = dir.filePath(QStringLiteral("generated.pdf"));
    PdfFixtureOptions options;
    options.pages = 1000;
    WriteFixturePdf(generated, options);
    splitByPage(tools, dir.path(), generated, QStringLiteral("a generated file of 1,000 pages"),
                rounds);
    return 0;
}
