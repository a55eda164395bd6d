/*
 * Reads and writes whole files for tests; a write that stores fewer bytes than asked counts as
 * failed, which ends the program in MakeFile.
 */
#include "testfiles.h"

#include <QFile>

QByteArray ReadFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void MakeFile(const QString& path, const QByteArray& bytes)
{
    if (!WriteFileBytes(path, bytes))
        qFatal("cannot make %s", qPrintable(path));
}
