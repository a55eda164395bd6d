/*
 * Checks what stands at an output path in turn: nothing, a folder itself, then an entry protected
 * by ownership.
 */
#include "outputplace.h"

#include "common/pathnames.h"

ReplaceRefusal OutputReplaceRefusal(const QString& path)
{
    if (!FileIdentity::of(path).exists())
        return ReplaceRefusal::None;
    if (IsFolderItself(path))
        return ReplaceRefusal::Folder;
    if (!MayReplaceFileAt(path))
        return ReplaceRefusal::OtherUsersFile;
    return ReplaceRefusal::None;
}
