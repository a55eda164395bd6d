#include "application.h"

#include "app/startpage.h"
#include "common/product.h"
#include "common/services.h"
#include "common/singleinstance.h"
#include "common/workfolder.h"
#include "inspect/dialogpasswordprompt.h"
#include "inspect/pdflibrary.h"
#include "kit/messagebox.h"
#include "kit/style.h"

#include <QApplication>
#include <QMessageBox>

int CVelumarcProjApp::run(int argc, char** argv)
{
    // Taken before anything else, so two copies never both get past here.
    SingleInstanceLock instance(Product::InstanceName);

    QApplication app(argc, argv);
    QApplication::setOrganizationName(Product::OrganizationName);
    QApplication::setApplicationName(Product::Title);
    QApplication::setQuitOnLastWindowClosed(false);
    ApplyVisualStyle(app);

    if (instance.anotherInstanceRunning()) {
        QMessageBox::information(
            nullptr, Product::Title,
            QStringLiteral("Another instance of application is already running"));
        return 0;
    }

    // Refuse to start rather than keep files in a folder someone else controls.
    try {
        WorkFolder();
    } catch (const WorkFolderError& error) {
        QMessageBox::information(nullptr, Product::Title, error.message());
        return 1;
    }

    PreparePdfLibrary();
    MessageBoxPresenter messageBoxes;
    Installed<MessagePresenter> installedMessages(&messageBoxes);
    DialogPasswordPrompt passwordDialog;
    Installed<PasswordPrompt> installedPrompt(&passwordDialog);

    CVelumarcProjDlg startPage;
    startPage.show();
    return app.exec();
}
