// velumarc-cli against the tools people use for the same jobs, on the same
// files in one run: merges against poppler's pdfunite and "mutool merge"
// (100, 400 and 1,000 copies of a real manual; 3,000 one-page files), the
// cost of keeping bookmarks and of a password, and a split into one page
// per output against "qpdf --split-pages". Time and peak memory of each
// process (its memory high-water mark, read while it runs). Velumarc runs under the usual 1,024
// open files; pdfunite gets a raised limit, which it needs beyond that.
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

#include <cstdio>

namespace
{

const QString Manual = QStringLiteral("/usr/share/doc/libtasn1-doc/libtasn1.pdf");

struct Tools {
    QString velumarc, pdfunite, mutool, qpdf;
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

void printRow(const QString& job, const QString& tool, const ProcessCost& cost, double baseSeconds)
{
    std::printf("%-44s %-14s %8.2f %9.1f %8s %s\n", qPrintable(job), qPrintable(tool), cost.seconds,
                cost.peakKilobytes / 1024.0,
                baseSeconds > 0 ? qPrintable(QString::number(cost.seconds / baseSeconds, 'f', 2))
                                : "",
                cost.succeeded ? "" : "(FAILED)");
    std::fflush(stdout);
}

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
                          const QStringList& options = {})
{
    return runWithFileLimit(1024, tools.velumarc,
                            QStringList{"merge", "-o", output, "--overwrite"} + options + inputs);
}

// N copies of the manual: Velumarc, pdfunite, mutool (up to 400: it grows
// quadratically beyond).
void mergeCopies(const Tools& tools, const QString& dir, const QString& manual)
{
    std::printf("\n%-44s %-14s %8s %9s %8s\n", "merge", "tool", "time s", "peak MB",
                "/Velumarc");
    for (const int count : {100, 400, 1000}) {
        const QString inputs = dir + QStringLiteral("/copies");
        QDir().mkpath(inputs);
        const QStringList paths = copies(inputs, manual, count);
        const QString job = QStringLiteral("%1 copies of the manual").arg(count);
        const ProcessCost ours = velumarcMerge(tools, paths, dir + "/v.pdf");
        printRow(job, "velumarc-cli", ours, 0);
        if (!tools.pdfunite.isEmpty())
            printRow(job, "pdfunite",
                     runWithFileLimit(HardLimit, tools.pdfunite, paths + QStringList{dir + "/p.pdf"}),
                     ours.seconds);
        if (!tools.mutool.isEmpty() && count <= 400)
            printRow(job, "mutool merge",
                     RunPolled(tools.mutool, QStringList{"merge", "-o", dir + "/m.pdf"} + paths),
                     ours.seconds);
        if (count == 100) {
            // What bookmarks and a password cost on top of the plain merge.
            printRow(job + " --bookmarks", "velumarc-cli",
                     velumarcMerge(tools, paths, dir + "/v.pdf", {"--bookmarks"}), ours.seconds);
            QFile password(dir + "/pw.txt");
            password.open(QIODevice::WriteOnly);
            password.write("bench password");
            password.close();
            printRow(job + " --password-file", "velumarc-cli",
                     velumarcMerge(tools, paths, dir + "/v.pdf",
                                   {"--password-file", dir + "/pw.txt"}),
                     ours.seconds);
        }
    }
}

void mergeOnePageFiles(const Tools& tools, const QString& dir)
{
    const QString inputs = dir + QStringLiteral("/single");
    QDir().mkpath(inputs);
    PdfFixtureOptions options;
    options.pages = 1;
    WriteFixturePdf(inputs + "/one.pdf", options);
    const QStringList paths = copies(inputs, inputs + "/one.pdf", 3000);
    const QString job = QStringLiteral("3,000 one-page files");
    const ProcessCost ours = velumarcMerge(tools, paths, dir + "/v1.pdf");
    printRow(job, "velumarc-cli", ours, 0);
    if (!tools.pdfunite.isEmpty())
        printRow(job + " (open files raised)", "pdfunite",
                 runWithFileLimit(HardLimit, tools.pdfunite, paths + QStringList{dir + "/p1.pdf"}),
                 ours.seconds);
    if (!tools.mutool.isEmpty())
        printRow(job, "mutool merge",
                 RunPolled(tools.mutool, QStringList{"merge", "-o", dir + "/m1.pdf"} + paths),
                 ours.seconds);
}

// One page per output: Velumarc's split against qpdf's.
void splitByPage(const Tools& tools, const QString& dir, const QString& source, const QString& name)
{
    const QString ours = dir + "/split-v";
    const QString theirs = dir + "/split-q";
    QDir(ours).removeRecursively();
    QDir(theirs).removeRecursively();
    QDir().mkpath(ours);
    QDir().mkpath(theirs);
    const ProcessCost velumarc =
        runWithFileLimit(1024, tools.velumarc, {"split", source, "--pages", "1", "-o", ours});
    printRow(name, "velumarc-cli", velumarc, 0);
    if (!tools.qpdf.isEmpty())
        printRow(name, "qpdf --split-pages",
                 RunPolled(tools.qpdf, {"--split-pages", source, theirs + "/page.pdf"}),
                 velumarc.seconds);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Tools tools;
    tools.velumarc = QCoreApplication::applicationDirPath() + QStringLiteral("/velumarc-cli");
    tools.pdfunite = QStandardPaths::findExecutable(QStringLiteral("pdfunite"));
    tools.mutool = QStandardPaths::findExecutable(QStringLiteral("mutool"));
    tools.qpdf = FindQpdfTool();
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
    std::printf("Velumarc against its peers, one run; times are wall-clock seconds of the whole\n"
                "process, peak memory its maximum resident set; the last column is the tool's\n"
                "time over Velumarc's.\n");
    mergeCopies(tools, dir.path(), manual);
    mergeOnePageFiles(tools, dir.path());

    std::printf("\n%-44s %-14s %8s %9s %8s\n", "split, one page per output", "tool", "time s",
                "peak MB", "/Velumarc");
    // The manual repeated 28 times (1,008 pages, fonts shared), as a merge
    // of Velumarc's makes it, and a generated file of 1,000 pages.
    const QString repeated = dir.filePath(QStringLiteral("repeated.pdf"));
    QStringList arguments{"--empty", "--pages"};
    for (int i = 0; i < 28; ++i)
        arguments << manual;
    arguments << "--" << repeated;
    if (!tools.qpdf.isEmpty() && RunMeasured(tools.qpdf, arguments).succeeded)
        splitByPage(tools, dir.path(), repeated, QStringLiteral("the manual 28 times (1,008 pages)"));
    const QString generated = dir.filePath(QStringLiteral("generated.pdf"));
    PdfFixtureOptions options;
    options.pages = 1000;
    WriteFixturePdf(generated, options);
    splitByPage(tools, dir.path(), generated, QStringLiteral("a generated file of 1,000 pages"));
    return 0;
}
