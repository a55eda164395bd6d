#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The system's file and folder pickers, a service (common/services.h):
// without one installed Qt's dialogs are shown, each opening in the folder
// its kind was last left in (remembered in the user's configuration); tests
// install scripted answers. Each returns empty when the user cancels.
class Pickers
{
public:
    virtual ~Pickers() = default;
    virtual QString openFile(QWidget* owner, const QString& filter) = 0;
    virtual QStringList openFiles(QWidget* owner, const QString& filter) = 0;
    virtual QString folder(QWidget* owner, const QString& title) = 0;
};

// The installed pickers, or Qt's dialogs.
Pickers& CurrentPickers();

// A folder picked by the user, trimmed; empty when the picker was cancelled
// or what it gave is no folder.
QString PickExistingFolder(QWidget* owner, const QString& title);
