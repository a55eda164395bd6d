/*
 * Brings the program up in a fixed order, runs the event loop and returns the exit code: 0 when
 * another copy is running, 1 when the work folder is refused, otherwise what the loop returns. The
 * objects made along the way are locals of run, so they last until the loop ends and go in reverse
 * order.
 */
#include "application.h"

#include "app/startpage.h"
#include "app/translations.h"
#include "common/product.h"
#include "common/runtexts.h"
#include "common/services.h"
#include "common/singleinstance.h"
#include "common/workfolder.h"
#include "inspect/dialogpasswordprompt.h"
#include "inspect/pdflibrary.h"
#include "kit/messagebox.h"
#include "kit/style.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

int CVelumarcProjApp::run(int argc, char** argv)
{
    // Taken before anything else, so two copies never both get past here.
    SingleInstanceLock instance(Product::InstanceName);

    QApplication app(argc, argv);
    QApplication::setOrganizationName(Product::OrganizationName);
    QApplication::setApplicationName(Product::Title);
    QApplication::setQuitOnLastWindowClosed(false);
    Translations::Install(app);
    ApplyVisualStyle(app);

    // Tested before the work folder is cleaned, which would delete the running copy's files.
    if (instance.anotherInstanceRunning()) {
        QMessageBox::information(
            nullptr, Product::Title,
            QCoreApplication::translate("Application", "Another instance of application is already running"));
        return 0;
    }

    // Refuse to start rather than keep files in a folder someone else controls.
    try {
        WorkFolder();
        // A copy of the wizard that was killed left its files; only one runs.
        CleanWorkFolder();
        RemoveAbandonedWorkFolders();
    } catch (const WorkFolderError& error) {
        QMessageBox::information(nullptr, Product::Title, WorkFolderFaultText(error.fault()));
        return 1;
    }

    PreparePdfLibrary();
    // Each presenter is declared before the object that installs its pointer, so it outlives the
    // installation.
    MessageBoxPresenter messageBoxes;
    Installed<MessagePresenter> installedMessages(&messageBoxes);
    DialogPasswordPrompt passwordDialog;
    Installed<PasswordPrompt> installedPrompt(&passwordDialog);

    CVelumarcProjDlg startPage;
    startPage.show();
    const QStringList files = FilesToOpen(QApplication::arguments());
    // The zero timer fires once the event loop runs, with the start page already shown.
    if (!files.isEmpty())
        QTimer::singleShot(0, &startPage, [&startPage, files] { startPage.openFiles(files); });
    return app.exec();
}

QStringList FilesToOpen(const QStringList& arguments)
{
    // Started as "prog a.pdf" in /docs this gives "/docs/a.pdf"; whether the file exists is not
    // checked here.
    QStringList files;
    for (const QString& argument : arguments.mid(1))
        if (!argument.isEmpty())
            files << QFileInfo(argument).absoluteFilePath();
    return files;
}
