#pragma once

#include <QString>

class QUrl;
class QWidget;

// What the desktop does for us: open a document, folder or address, and show a
// file selected in the file manager. A service (common/services.h): without
// one installed the desktop's own is used; tests install one that records the
// requests.
class ShellBackend
{
public:
    virtual ~ShellBackend() = default;
    virtual void openUrl(const QUrl& url) = 0;
    virtual void showInFolder(const QString& path) = 0;
};

// The shell actions. None reports a failure to the user.
namespace Shell
{
// A file path, folder path, web address or "mailto:" address.
void open(const QString& target, QWidget* owner);
void explore(const QString& target, QWidget* owner);
void showInFolder(const QString& path, QWidget* owner);
// The help document next to the executable; a notice when it is missing.
void openHelpFile(QWidget* owner);
void openProductWebPage(QWidget* owner);

QString helpFilePath();
// Where the help document is looked for; the program's own folder unless a
// test says otherwise.
void setHelpFolder(const QString& folder);
} // namespace Shell
