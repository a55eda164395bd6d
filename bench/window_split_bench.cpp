// Measures what the window adds to a split: a 1,000-page file split by one
// page per output, once through the wizard's pages (from the Split click to
// the list of outputs), once by velumarc-cli (the whole program, reading the
// file included), and once by "qpdf --split-pages" for reference. Each is
// run a few times and the fastest taken. Prints figures; judges nothing.
// Runs headless (QT_QPA_PLATFORM=offscreen).

#include "app/startpage.h"
#include "benchprocess.h"
#include "common/messages.h"
#include "common/services.h"
#include "common/workfolder.h"
#include "inspect/pdflibrary.h"
#include "pdffixtures.h"
#include "split/splitinfopage.h"
#include "split/splitoptionspage.h"
#include "split/splitrunpage.h"
#include "split/splitsourcepage.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <vector>

namespace
{

constexpr int Pages = 1000;
constexpr int Rounds = 3;

void click(QWidget* page, int id)
{
    if (auto* button = page->findChild<QAbstractButton*>(QString::number(id)))
        button->click();
}

void type(QWidget* page, int id, const QString& text)
{
    if (auto* edit = page->findChild<QLineEdit*>(QString::number(id)))
        edit->setText(text);
}

void emptyFolder(const QString& folder)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
}

// The seconds from the Split click until the list of outputs is shown; a
// negative figure when the run did not get there.
double splitInTheWindow(const QString& source, const QString& folder)
{
    // No message is expected; one would be a failure to report, not to wait on.
    ScriptedMessages messages;
    CVelumarcProjDlg start;
    start.show();
    click(&start, CVelumarcProjDlg::NextId);
    auto* sourcePage = start.ownedPage(CTamberSelectPDFFileToSplitDlg::TemplateId);
    if (!sourcePage)
        return -1;
    type(sourcePage, CTamberSelectPDFFileToSplitDlg::PathEditId, source);
    click(sourcePage, CTamberSelectPDFFileToSplitDlg::NextId);
    auto* infoPage = sourcePage->ownedPage(CTamberPDFFileSplitInfoDlg::TemplateId);
    if (!infoPage)
        return -1;
    click(infoPage, CTamberPDFFileSplitInfoDlg::NextId);
    auto* optionsPage = infoPage->ownedPage(CTamberPDFSplitOptionsDlg::TemplateId);
    if (!optionsPage)
        return -1;
    click(optionsPage, CTamberPDFSplitOptionsDlg::PageCountRadioId);
    type(optionsPage, CTamberPDFSplitOptionsDlg::PageCountEditId, QStringLiteral("1"));
    click(optionsPage, CTamberPDFSplitOptionsDlg::NextId);
    auto* runPage = optionsPage->ownedPage(CTamberFinalPDFSplitDlg::TemplateId);
    if (!runPage)
        return -1;
    type(runPage, CTamberFinalPDFSplitDlg::FolderEditId, folder);
    click(runPage, CTamberFinalPDFSplitDlg::NoPasswordId);

    QElapsedTimer clock;
    double seconds = -1;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* list = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            seconds = clock.nsecsElapsed() / 1e9;
            list->accept();
        }
    });
    watch.start(1);
    clock.start();
    click(runPage, CTamberFinalPDFSplitDlg::SplitId);
    watch.stop();
    CleanWorkFolder();
    return messages.texts().isEmpty() ? seconds : -1;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    PreparePdfLibrary();
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return 1;
    const QString source = scratch.filePath(QStringLiteral("big.pdf"));
    PdfFixtureOptions options;
    options.pages = Pages;
    options.paddingBytesPerPage = 2000;
    WriteFixturePdf(source, options);
    const QString out = scratch.filePath(QStringLiteral("out"));
    const QString shell = QCoreApplication::applicationDirPath() + QStringLiteral("/velumarc-cli");
    const QString qpdf = FindQpdfTool();

    std::vector<double> window, byShell, byQpdf;
    for (int round = 0; round < Rounds; ++round) {
        emptyFolder(out);
        window.push_back(splitInTheWindow(source, out));
        emptyFolder(out);
        const ProcessCost cost =
            RunMeasured(shell, {QStringLiteral("split"), source, QStringLiteral("--pages"),
                                QStringLiteral("1"), QStringLiteral("-o"), out});
        byShell.push_back(cost.succeeded ? cost.seconds : -1);
        if (!qpdf.isEmpty()) {
            emptyFolder(out);
            const ProcessCost peer = RunMeasured(
                qpdf, {QStringLiteral("--split-pages"), source, out + QStringLiteral("/p.pdf")});
            byQpdf.push_back(peer.succeeded ? peer.seconds : -1);
        }
    }

    for (const std::vector<double>* runs : {&window, &byShell, &byQpdf})
        for (const double seconds : *runs)
            if (seconds < 0) {
                std::fprintf(stderr, "A split did not complete.\n");
                return 1;
            }
    const double fastestWindow = Fastest(window);
    const double fastestShell = Fastest(byShell);
    std::printf("\nSplit of %d pages by one page per output (fastest of %d):\n"
                "  window, Split click to the list of outputs   %.3f s\n"
                "  velumarc-cli, the whole program               %.3f s\n"
                "  qpdf --split-pages                            %.3f s\n"
                "  window / shell                                %.2fx (goal <= 1.2x)\n",
                Pages, Rounds, fastestWindow, fastestShell, Fastest(byQpdf),
                fastestShell > 0 ? fastestWindow / fastestShell : 0.0);
    return 0;
}
