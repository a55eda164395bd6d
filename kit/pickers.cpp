#include "pickers.h"

#include "common/services.h"
#include "kit/busycursor.h"

#include <QFileDialog>
#include <QFileInfo>

namespace
{

class DialogPickers : public Pickers
{
public:
    // A picker waits for the user: it shows the ordinary cursor.
    QString openFile(QWidget* owner, const QString& filter) override
    {
        const BusyCursorPause ordinaryCursor;
        return QFileDialog::getOpenFileName(owner, {}, {}, filter);
    }
    QStringList openFiles(QWidget* owner, const QString& filter) override
    {
        const BusyCursorPause ordinaryCursor;
        return QFileDialog::getOpenFileNames(owner, {}, {}, filter);
    }
    QString folder(QWidget* owner, const QString& title) override
    {
        const BusyCursorPause ordinaryCursor;
        return QFileDialog::getExistingDirectory(owner, title);
    }
};

} // namespace

Pickers& CurrentPickers()
{
    static DialogPickers dialogs;
    return CurrentOr<Pickers>(dialogs);
}

QString PickExistingFolder(QWidget* owner, const QString& title)
{
    const QString chosen = CurrentPickers().folder(owner, title).trimmed();
    return QFileInfo(chosen).isDir() ? chosen : QString();
}
