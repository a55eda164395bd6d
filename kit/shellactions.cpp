/*
 * Sends requests to open targets or show files to the current shell backend, which is the
 * desktop's own unless another is installed. Targets given as text are first sorted into addresses
 * and local paths. The help document and the product page go through the same open call, so an
 * installed backend receives them too.
 */
#include "shellactions.h"

#include "common/installlayout.h"
#include "common/messages.h"
#include "common/services.h"
#include "common/settings.h"
#include "kit/busycursor.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <QWidget>

namespace
{

class DesktopShell : public ShellBackend
{
public:
    void openUrl(const QUrl& url) override { QDesktopServices::openUrl(url); }

    void showInFolder(const QString& path) override
    {
#ifdef Q_OS_WIN
        QProcess::startDetached(QStringLiteral("explorer.exe"),
                                {QStringLiteral("/select,") + QDir::toNativeSeparators(path)});
#else
        // The file manager shows the file selected where it speaks the
        // freedesktop interface; otherwise the folder is opened.
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.FileManager1"),
            QStringLiteral("/org/freedesktop/FileManager1"),
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
        // ShowItems takes a list of URIs, not plain paths, followed by a startup id.
        call << QStringList{QUrl::fromLocalFile(path).toString()} << QString();
        // The call blocks for at most 3 seconds; a missing service or a timeout comes back as an
        // error message instead of a reply, which leads to the fallback below.
        const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 3000);
        if (reply.type() != QDBusMessage::ReplyMessage)
            openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
#endif
    }
};

// While this is empty, the help document is looked for in the install layout's folders.
QString g_helpFolder;

ShellBackend& backend()
{
    static DesktopShell desktop;
    return CurrentOr<ShellBackend>(desktop);
}

// A web or mail address stays as it is; anything else is a local path.
QUrl targetUrl(const QString& target)
{
    const QUrl url(target, QUrl::StrictMode);
    // A one-letter scheme is taken for a drive: "C:/docs/a.txt" parses with scheme "c", size 1,
    // and stays a path, while "mailto:" has size 6 and counts as an address. A file that exists
    // wins even when its name reads like an address, and a plain "notes.txt" has no scheme at all.
    const bool isAddress = url.isValid() && url.scheme().size() > 1 && !QFileInfo::exists(target);
    return isAddress ? url : QUrl::fromLocalFile(target);
}

} // namespace

void Shell::open(const QString& target, QWidget*)
{
    backend().openUrl(targetUrl(target));
}

void Shell::explore(const QString& target, QWidget* owner)
{
    // Folders need no call of their own, since the backend opens them by URL like files.
    open(target, owner);
}

void Shell::showInFolder(const QString& path, QWidget*)
{
    backend().showInFolder(path);
}

QString Shell::helpFilePath()
{
#ifdef Q_OS_WIN
    const QString name = QStringLiteral("Velumarc.chm");
#else
    const QString name = QStringLiteral("Velumarc.html");
#endif
    // A folder set by setHelpFolder is used without looking whether the document is in it;
    // openHelpFile does that check.
    if (!g_helpFolder.isEmpty())
        return QDir(g_helpFolder).filePath(name);
    // Beside the program in the build tree, under the data folder when installed.
    return QDir(InstallLayout::firstHolding(InstallLayout::helpFolders(), name)).filePath(name);
}

void Shell::setHelpFolder(const QString& folder)
{
    g_helpFolder = folder;
}

void Shell::openHelpFile(QWidget* owner)
{
    const QString path = helpFilePath();
    // Checked beforehand because open returns nothing that would tell of a missing file.
    if (!QFileInfo::exists(path)) {
        ShowMessage(owner, QStringLiteral(
                               "Velumarc help file not found, please re-install the software. "));
        return;
    }
    open(path, owner);
}

void Shell::openProductWebPage(QWidget* owner)
{
    BusyCursor busy;
    open(Settings::ProductWebPage, owner);
}
