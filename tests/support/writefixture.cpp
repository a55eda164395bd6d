// Writes a fixture PDF for scripts that need one: writefixture PATH PAGES.
// Its pages show their own numbers, like the tests' fixtures.

#include "pdffixtures.h"

#include <QCoreApplication>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: writefixture PATH PAGES\n");
        return 2;
    }
    PdfFixtureOptions options;
    options.pages = args[2].toInt();
    try {
        WriteFixturePdf(args[1], options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "writefixture: %s\n", error.what());
        return 1;
    }
    return 0;
}
