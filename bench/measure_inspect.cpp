// Measures one inspection by hand; no test runs it, timings vary by machine.
//   measure_inspect make <path> <pages> [password]   writes a fixture (AES-256 with a password)
//   measure_inspect inspect <path> [password]        inspects it, prints time and peak memory
#include "inspect/inspect.h"
#include "inspect/pdflibrary.h"
#include "inspectfixtures.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <sys/resource.h>

namespace
{

class FixedAnswer : public PasswordPrompt
{
public:
    explicit FixedAnswer(QString password) : m_password(std::move(password)) {}
    std::optional<QString> ask(const QString&, QObject*) override { return m_password; }

private:
    QString m_password;
};

long peakResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int make(const QStringList& args)
{
    PdfFixtureOptions options;
    options.pages = args.value(3).toInt();
    options.title = QStringLiteral("Measured");
    if (!args.value(4).isEmpty()) {
        options.protection = FixtureProtection::Aes256;
        options.userPassword = args.value(4);
        options.ownerPassword = QStringLiteral("owner");
    }
    WriteFixturePdf(args.value(2), options);
    return 0;
}

int inspect(const QStringList& args)
{
    PreparePdfLibrary();
    FixedAnswer prompt(args.value(3));
    Installed<PasswordPrompt> installed(&prompt);
    const long before = peakResidentKilobytes();
    QElapsedTimer timer;
    timer.start();
    PdfFileInfo info;
    const InspectResult result = InspectPdfFile(args.value(2), nullptr, info);
    const qint64 elapsed = timer.elapsed();
    std::printf("result %d, pages %s, size %s, working copy %s\n", int(result),
                qPrintable(info.pageCountText), qPrintable(info.sizeText),
                info.workingCopy.isEmpty() ? "none" : "made");
    std::printf("time %lld ms, peak resident %ld KB (%ld KB before)\n", elapsed,
                peakResidentKilobytes(), before);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QStringLiteral("make") && args.size() >= 4)
        return make(args);
    if (args.value(1) == QStringLiteral("inspect") && args.size() >= 3)
        return inspect(args);
    std::fprintf(
        stderr,
        "usage: measure_inspect make <path> <pages> [password] | inspect <path> [password]\n");
    return 2;
}
