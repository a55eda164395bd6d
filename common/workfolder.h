#pragma once

#include <QString>
#include <QtGlobal>

#include <stdexcept>

// Why the program's temporary folder cannot be used safely, with the folder
// concerned; worded at the edges (WorkFolderFaultText).
struct WorkFolderFault {
    enum class Kind {
        None,
        CannotCreate,      // folder cannot be created
        NotPrivate,        // folder is no private folder of the current user (a link, another owner)
        CannotMakePrivate, // folder is ours but cannot be closed to others
        NoFolderInside,    // no folder of our own can be created inside folder
    };

    Kind kind = Kind::None;
    QString folder;

    bool operator==(const WorkFolderFault&) const = default;
};

// Thrown when the program's temporary folder cannot be used safely, for example
// when it is a symbolic link or belongs to another user.
class WorkFolderError : public std::runtime_error
{
public:
    explicit WorkFolderError(WorkFolderFault fault);
    const WorkFolderFault& fault() const { return m_fault; }

private:
    WorkFolderFault m_fault;
};

// The document information file's name inside the work folder.
inline const QString InfoFileName = QStringLiteral("adv.txt");

// The current user's private temporary folder, ending in a separator. On a
// shared system temporary folder this is a folder of our own inside it,
// created with owner-only access and checked before every use; found open to
// others, it is closed and emptied first (common/privatefolder.h).
QString UserTempFolder();

// Where the work folder lies, a service (common/services.h). Without one
// installed it is "smTmp" in the user's temporary folder, which every copy
// of the wizard of one user shares: only one copy runs at a time, and each
// cleans the folder at its steps. A program that may run beside the wizard,
// or beside another copy of itself, installs a folder of its own
// (MakeOwnWorkFolder), so that nobody else's cleaning takes its files away.
struct WorkFolderLocation {
    QString folder; // a folder only the current user may enter; made again when missing
};

// The folder where every intermediate file lives: "smTmp" inside the user's
// temporary folder, or the installed WorkFolderLocation. Created on demand
// and checked like the user's temporary folder; the path ends in a
// separator. Throws WorkFolderError.
QString WorkFolder();

// A new folder for one process alone inside the user's temporary folder,
// "smTmp-<process id>-<random digits>", made owner-only. The path does not
// end in a separator. Throws WorkFolderError.
QString MakeOwnWorkFolder();

// Removes a folder made by MakeOwnWorkFolder with everything in it; links
// inside are removed, never followed. Never throws.
void RemoveOwnWorkFolder(const QString& folder);

// Removes the folders MakeOwnWorkFolder made for processes that are gone: a
// run killed half-way leaves its work files, among them decrypted copies of
// protected documents, and nothing else would ever remove them. Called on
// start. Never throws.
void RemoveAbandonedWorkFolders();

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
