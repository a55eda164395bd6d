// Measures inspecting a large file against the qpdf tool on the same files: a
// 2,000-page plain file against "qpdf --show-npages", and the same file under
// AES-256 with a user password against "qpdf --password=... --decrypt". The
// protected inspection includes the password prompt's OK check, as the
// program runs it. Every inspection runs in a child process of its own, so
// that each peak memory figure belongs to one inspection. Inspection and qpdf
// take turns in rounds. Prints figures; judges nothing.
//
//   measure_inspect                                     the whole measurement
//   measure_inspect --make <plain> <locked>             writes the two files (internal)
//   measure_inspect --child <path> <result> [password]  one inspection (internal)

#include "benchprocess.h"
#include "common/workfolder.h"
#include "inspect/inspect.h"
#include "inspect/passwordcheck.h"
#include "inspect/pdflibrary.h"
#include "inspectfixtures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{

constexpr int Pages = 2000;
constexpr int Rounds = 7;
const QString Password = QStringLiteral("secret");

// ---- the files and one inspection, each inside a child process ----

int makeFiles(const QString& plain, const QString& locked)
{
    PdfFixtureOptions options;
    options.pages = Pages;
    options.title = QStringLiteral("Measured");
    WriteFixturePdf(plain, options);
    options.protection = FixtureProtection::Aes256;
    options.userPassword = Password;
    options.ownerPassword = QStringLiteral("owner");
    WriteFixturePdf(locked, options);
    return 0;
}

// Answers the prompt the way the password dialog's OK does: the typed
// password is checked against the file before the prompt closes.
class CheckingPrompt : public PasswordPrompt
{
public:
    explicit CheckingPrompt(QString typed) : m_typed(std::move(typed)) {}

    std::optional<PasswordAnswer> ask(const QString& path, QObject* owner) override
    {
        QElapsedTimer clock;
        clock.start();
        const PasswordCheck check = CheckTypedPassword(path, m_typed, owner);
        checkSeconds += clock.nsecsElapsed() / 1e9;
        if (!check.closeWithOk)
            return std::nullopt;
        return PasswordAnswer{check.password, check.unlockedCopy};
    }

    double checkSeconds = 0;

private:
    QString m_typed;
};

int inspectOnce(const QString& path, const QString& resultFile, const QString& password)
{
    PreparePdfLibrary();
    CheckingPrompt prompt(password);
    Installed<PasswordPrompt> installed(&prompt);
    QElapsedTimer clock;
    clock.start();
    PdfFileInfo info;
    const InspectResult result = InspectPdfFile(path, nullptr, info);
    const double seconds = clock.nsecsElapsed() / 1e9;

    const bool right = result == InspectResult::Succeeded && info.pageCount == Pages &&
                       info.workingCopy.isEmpty() == password.isEmpty();
    QFile out(resultFile);
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    CleanWorkFolder();
    out.write(QByteArray::number(seconds, 'g', 9) + ' ' +
              QByteArray::number(prompt.checkSeconds, 'g', 9) + ' ' +
              QByteArray::number(OwnResidentHighWater()) + '\n');
    return right ? 0 : 1;
}

// ---- the measuring parent ----

struct Figure {
    std::vector<double> seconds;      // inside the program (inspection) or whole runs (qpdf)
    std::vector<double> wholeSeconds; // whole child runs, start-up included
    std::vector<double> checkSeconds; // of the inspection: the prompt's OK check
    long peakKilobytes = 0;           // the child's maximum resident set, as rusage reports it
    long ownPeakKilobytes = 0;        // of an inspection: its own process image's peak
    bool ok = true;

    void add(const ProcessCost& cost)
    {
        wholeSeconds.push_back(cost.seconds);
        peakKilobytes = std::max(peakKilobytes, cost.peakKilobytes);
        ok = ok && cost.succeeded;
    }
};

void measureInspection(Figure& figure, const QString& path, const QString& password,
                       const QString& scratch)
{
    const QString resultFile = scratch + QStringLiteral("/inspection-result.txt");
    QFile::remove(resultFile);
    QStringList arguments{QStringLiteral("--child"), path, resultFile};
    if (!password.isEmpty())
        arguments << password;
    figure.add(RunMeasured(QCoreApplication::applicationFilePath(), arguments));
    QFile result(resultFile);
    if (!result.open(QIODevice::ReadOnly)) {
        figure.ok = false;
        return;
    }
    const QList<QByteArray> values = result.readAll().trimmed().split(' ');
    figure.seconds.push_back(values.value(0).toDouble());
    figure.checkSeconds.push_back(values.value(1).toDouble());
    figure.ownPeakKilobytes = std::max(figure.ownPeakKilobytes, values.value(2).toLong());
}

void measureTool(Figure& figure, const QString& qpdf, const QStringList& arguments)
{
    const ProcessCost cost = RunMeasured(qpdf, arguments);
    figure.add(cost);
    figure.seconds.push_back(cost.seconds);
}

void printRow(const char* what, const Figure& figure)
{
    const long peak = figure.ownPeakKilobytes ? figure.ownPeakKilobytes : figure.peakKilobytes;
    std::printf("%-46s %8.3f %8.3f %8.3f %7.1f%s\n", what, Median(figure.seconds),
                Fastest(figure.seconds), Median(figure.wholeSeconds), peak / 1024.0,
                figure.ok ? "" : "  (a run failed)");
}

void printRatio(const char* what, const Figure& program, const Figure& tool)
{
    const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0; };
    std::printf("%-46s %8.2f %8.2f %8.2f\n", what,
                ratio(Median(program.seconds), Median(tool.seconds)),
                ratio(Fastest(program.seconds), Fastest(tool.seconds)),
                ratio(Median(program.wholeSeconds), Median(tool.wholeSeconds)));
}

int measure()
{
    const QString qpdf = FindQpdfTool();
    if (qpdf.isEmpty())
        return 1;
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return 1;
    // The children's work folder lives in the scratch folder, not the user's.
    ::setenv("TMPDIR", QFile::encodeName(scratch.path()).constData(), 1);

    const QString plain = scratch.filePath(QStringLiteral("plain.pdf"));
    const QString locked = scratch.filePath(QStringLiteral("locked.pdf"));
    const QString decrypted = scratch.filePath(QStringLiteral("decrypted.pdf"));
    // Made in a child, so that this process stays small: a child's rusage
    // peak also counts what its parent held when it was started.
    if (!RunMeasured(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--make"), plain, locked})
             .succeeded) {
        std::fprintf(stderr, "The files to inspect could not be made.\n");
        return 1;
    }

    Figure inspectPlain, inspectLocked, toolPages, toolDecrypt;
    for (int round = 0; round < Rounds; ++round) {
        measureInspection(inspectPlain, plain, {}, scratch.path());
        measureTool(toolPages, qpdf, {QStringLiteral("--show-npages"), plain});
        measureInspection(inspectLocked, locked, Password, scratch.path());
        measureTool(toolDecrypt, qpdf,
                    {QStringLiteral("--password=") + Password, QStringLiteral("--decrypt"), locked,
                     decrypted});
    }

    std::printf("\nInspecting a %d-page file (%d rounds, inspection and qpdf taking turns).\n"
                "Inspection times are measured inside the program (the protected one\n"
                "includes the password prompt's OK check); qpdf times are whole tool runs.\n"
                "'whole' is the whole child process for both, start-up included. Peak\n"
                "memory: the inspection's own peak resident set; for qpdf the child's\n"
                "rusage peak, which cannot fall below this process's (%.1f MB).\n\n",
                Pages, Rounds, OwnResidentHighWater() / 1024.0);
    std::printf("%-46s %8s %8s %8s %7s\n", "seconds, MB", "median", "fastest", "whole", "peak MB");
    printRow("inspect plain", inspectPlain);
    printRow("qpdf --show-npages plain", toolPages);
    printRow("inspect AES-256 with user password", inspectLocked);
    printRow("qpdf --password --decrypt", toolDecrypt);
    std::printf("%-46s %8.3f %8.3f\n", "  of the protected inspection: prompt OK check",
                Median(inspectLocked.checkSeconds), Fastest(inspectLocked.checkSeconds));
    std::printf("\n%-46s %8s %8s %8s\n", "ratios", "median", "fastest", "whole");
    printRatio("inspect plain / qpdf --show-npages", inspectPlain, toolPages);
    printRatio("inspect protected / qpdf --decrypt", inspectLocked, toolDecrypt);
    return inspectPlain.ok && inspectLocked.ok && toolPages.ok && toolDecrypt.ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 4 && arguments[1] == QLatin1String("--make"))
        return makeFiles(arguments[2], arguments[3]);
    if (arguments.size() >= 4 && arguments[1] == QLatin1String("--child"))
        return inspectOnce(arguments[2], arguments[3], arguments.value(4));
    if (arguments.size() == 1)
        return measure();
    std::fprintf(stderr, "usage: measure_inspect\n");
    return 2;
}
