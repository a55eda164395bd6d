#include "pickers.h"

#include "common/services.h"

#include <QFileDialog>
#include <QFileInfo>

namespace
{

class DialogPickers : public Pickers
{
public:
    QString openFile(QWidget* owner, const QString& filter) override
    {
        return QFileDialog::getOpenFileName(owner, {}, {}, filter);
    }
    QStringList openFiles(QWidget* owner, const QString& filter) override
    {
        return QFileDialog::getOpenFileNames(owner, {}, {}, filter);
    }
    QString folder(QWidget* owner, const QString& title) override
    {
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
