/*
 * Supplies the pickers used when no others are installed: each call pauses the busy cursor, opens
 * a Qt dialog in the folder remembered for its kind, and stores where the user ended up. Single
 * and multiple file picking share one remembered folder, while folder picking has its own.
 */
#include "pickers.h"

#include "common/services.h"
#include "kit/busycursor.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

namespace
{

// The folder each kind of picker was last left in, kept in the user's
// configuration (XDG) between runs: the one thing the program remembers.
class LastFolders
{
public:
    enum Kind { OpenFiles, Folder };

    QString of(Kind kind) const
    {
        const QString folder = settings().value(key(kind)).toString();
        // A remembered folder may have been deleted or unmounted since; the dialog is then given
        // no starting folder.
        return QFileInfo(folder).isDir() ? folder : QString();
    }

    void remember(Kind kind, const QString& folder)
    {
        // A cancelled folder picker passes its empty result straight here, and the earlier folder
        // must survive that.
        if (folder.isEmpty())
            return;
        QSettings kept = settings();
        kept.setValue(key(kind), folder);
    }

private:
    static QSettings settings()
    {
        // QSettings can't be copied; returning it by value works because the object is built
        // directly in the caller's variable.
        return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("velumarc"),
                         QStringLiteral("folders"));
    }
    static QString key(Kind kind)
    {
        // These keys are stored in the user's file, so renaming one forgets the folder saved under
        // it.
        return kind == OpenFiles ? QStringLiteral("openFiles") : QStringLiteral("folder");
    }
};

class DialogPickers : public Pickers
{
public:
    // A picker waits for the user: it shows the ordinary cursor.
    QString openFile(QWidget* owner, const QString& filter) override
    {
        const BusyCursorPause ordinaryCursor;
        const QString chosen =
            QFileDialog::getOpenFileName(owner, {}, m_last.of(LastFolders::OpenFiles), filter);
        if (!chosen.isEmpty())
            m_last.remember(LastFolders::OpenFiles, QFileInfo(chosen).absolutePath());
        return chosen;
    }
    QStringList openFiles(QWidget* owner, const QString& filter) override
    {
        const BusyCursorPause ordinaryCursor;
        const QStringList chosen =
            QFileDialog::getOpenFileNames(owner, {}, m_last.of(LastFolders::OpenFiles), filter);
        // The check also guards first(), which must not be called on an empty list.
        if (!chosen.isEmpty())
            m_last.remember(LastFolders::OpenFiles, QFileInfo(chosen.first()).absolutePath());
        return chosen;
    }
    QString folder(QWidget* owner, const QString& title) override
    {
        const BusyCursorPause ordinaryCursor;
        const QString chosen =
            QFileDialog::getExistingDirectory(owner, title, m_last.of(LastFolders::Folder));
        m_last.remember(LastFolders::Folder, chosen);
        return chosen;
    }

private:
    LastFolders m_last;
};

} // namespace

Pickers& CurrentPickers()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static DialogPickers dialogs;
    return CurrentOr<Pickers>(dialogs);
}

QString PickExistingFolder(QWidget* owner, const QString& title)
{
    const QString chosen = CurrentPickers().folder(owner, title).trimmed();
    // A cancelled picker gives an empty path, which is no folder, so it needs no test of its own.
    return QFileInfo(chosen).isDir() ? chosen : QString();
}
