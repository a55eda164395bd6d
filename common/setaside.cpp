/*
 * Moves a file aside under a random hidden name and later decides its fate by what stands at the
 * original path. The constructor records the new name; settle(), called directly or by the
 * destructor, acts on it once.
 */
#include "setaside.h"

#include "common/pathnames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <unistd.h>

SetAsideFile::SetAsideFile(const QString& path) : m_path(path)
{
    if (!SomethingAt(path))
        return;
    const QFileInfo info(path);
    for (int attempt = 0; attempt < 20; ++attempt) {
        // For report.pdf and the random value 42 this gives .report.pdf.0000002a.old in the same
        // folder.
        const QString candidate = info.dir().filePath(
            QStringLiteral(".%1.%2.old")
                .arg(info.fileName())
                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        if (SomethingAt(candidate))
            continue;
        // QFile::rename never replaces an existing file.
        if (QFile::rename(path, candidate)) {
            m_aside = candidate;
            return;
        }
        break;
    }
    m_ok = false;
}

bool SetAsideFile::canMoveAside(const QString& path)
{
    if (!SomethingAt(path))
        return true;
    const QFileInfo info(path);
    if (info.isDir())
        return false;
    // access() also answers for a read-only file system, and for root.
    return ::access(QFile::encodeName(info.absolutePath()).constData(), W_OK | X_OK) == 0;
}

SetAsideFile::~SetAsideFile()
{
    settle();
}

bool SetAsideFile::settle()
{
    // Looked at before the old file is put back, which would itself fill the path.
    const bool replaced = SomethingAt(m_path);
    if (m_aside.isEmpty())
        return replaced;
    if (replaced)
        QFile::remove(m_aside);
    else
        QFile::rename(m_aside, m_path); // when this fails the old file stays, hidden but whole
    // Forgotten even when the step above failed, so the destructor does not repeat it.
    m_aside.clear();
    return replaced;
}
