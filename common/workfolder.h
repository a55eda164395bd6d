#pragma once

#include <QString>
#include <QtGlobal>

#include <stdexcept>

// Thrown when the program's temporary folder cannot be used safely, for example
// when it is a symbolic link or belongs to another user. what() is a sentence
// for the user.
class WorkFolderError : public std::runtime_error
{
public:
    explicit WorkFolderError(const QString& message);
    QString message() const { return QString::fromUtf8(what()); }
};

// The document information file's name inside the work folder.
inline const QString InfoFileName = QStringLiteral("adv.txt");

// The current user's private temporary folder, ending in a separator. On a
// shared system temporary folder this is a folder of our own inside it,
// created with owner-only access and checked before every use; found open to
// others, it is closed and emptied first (common/privatefolder.h).
QString UserTempFolder();

// The folder "smTmp" inside the user's temporary folder, where every
// intermediate file lives. Created on demand and checked like the user's
// temporary folder; the path ends in a separator. Throws WorkFolderError.
QString WorkFolder();

// A fresh "sPa<hex>.pdf" path in the work folder. Nothing exists under it yet.
// Throws WorkFolderError, or std::runtime_error when no name can be made.
QString NewTempPdfName();

// Where the 64 random bits of a temporary name come from, a service
// (common/services.h): the system's generator unless one is installed. Tests
// install one to hand out a name that is already in use.
class TempNameSource
{
public:
    virtual ~TempNameSource() = default;
    virtual quint64 next() = 0;
};

// Deletes every "*.pdf" in the work folder (and inside matching subfolders);
// the folder itself stays.
void DeletePdfFilesInWorkFolder();

// Deletes "adv.txt" and every "*.pdf" in the work folder, then removes the
// folder when nothing else is left in it. Never throws and reports nothing.
void CleanWorkFolder();
