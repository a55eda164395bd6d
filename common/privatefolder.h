#pragma once

#include <QString>

// Folders that only the current user may enter. On systems whose temporary
// folder is shared by every user, whatever of ours lives there lives in one.

// Why a path cannot serve as a private folder.
enum class PrivateFolderFault {
    None,
    CannotCreate,
    // A link, a file, or a folder of another user.
    NotOurs,
    // Ours, but it could not be closed to others or emptied.
    CannotClose,
};

// "velumarc-<user id>": the name of our private folder inside a shared one.
QString PrivateFolderName();

// True when path is a real folder (not a link) of the current user that
// nobody else may enter. Only looks; changes nothing.
bool IsPrivateFolder(const QString& path);

// Creates path as an owner-only folder unless it exists, then makes sure it
// is a real folder of the current user that nobody else may enter. A folder
// of ours found open to others is closed and emptied, links removed and never
// followed: anything in it may have been planted while it was open.
PrivateFolderFault EnsurePrivateFolder(const QString& path);
