#pragma once

#include "common/services.h"
#include "kit/shellactions.h"

#include <QStringList>
#include <QUrl>

// Stands in for the desktop: records what would have been opened or shown.
class ShellRecorder : public ShellBackend
{
public:
    ShellRecorder();
    ~ShellRecorder() override;

    void openUrl(const QUrl& url) override { opened << url; }
    void showInFolder(const QString& path) override { shownInFolder << path; }

    QList<QUrl> opened;
    QStringList shownInFolder;

private:
    Installed<ShellBackend> m_installed{this};
};
