#include "pickers.h"

#include "common/services.h"

#include <QFileDialog>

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
    Pickers* installed = Current<Pickers>();
    return installed ? *installed : dialogs;
}
