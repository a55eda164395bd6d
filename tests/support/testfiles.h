#pragma once

#include <QByteArray>
#include <QString>

// Plain files for tests: made, read back and compared.

// The bytes of the file at path, or "<unreadable>" when it cannot be read,
// so that a missing file never passes for an empty one.
QByteArray ReadFileBytes(const QString& path);

// Writes bytes to the file at path, replacing what it held; whether all of
// them were written.
bool WriteFileBytes(const QString& path, const QByteArray& bytes);

// Makes the file at path holding bytes. Ends the test program when it
// cannot: every check relying on the file would fail for the wrong reason.
void MakeFile(const QString& path, const QByteArray& bytes = {});
