#pragma once

#include "checkedfilewriter.h"
#include "regularfile.h"

#include <optional>
#include <string>

namespace pageengine
{

// A file in the target's own folder that becomes the target only when
// commit() is called, complete. It has no name until then where the file
// system allows (O_TMPFILE), so a job killed half-way leaves nothing behind;
// elsewhere it is a hidden ".pgePS-" file, readable by its owner only, since
// it may hold a decrypted copy of a protected document. Without commit the
// file is removed again.
//
// commit() never replaces a file it was not told to: a new output is given
// its name only if nothing stands there at that moment, and an output that
// replaces a file replaces only that file (by device and inode), the one the
// user agreed to replace. Anything else standing at the target is kept, and
// the job fails naming it.
class AtomicOutputFile
{
public:
    // Whether commit() waits for the content to reach the disk before the
    // file replaces an existing target (a new target replaces nothing, and
    // the caller syncs a run's outputs at once). A scratch file is
    // worthless after a crash, so that wait is always spared; it is a work
    // copy of the caller's own, and stays readable by its owner only.
    enum class Durability { Synced, Scratch };

    // replaces names the file that may stand at target and be replaced;
    // without it, target must stay free until commit(). Throws EngineError
    // when no file can be created in the target's folder.
    AtomicOutputFile(std::string target, Durability durability,
                     std::optional<FileKey> replaces = std::nullopt);
    ~AtomicOutputFile();
    AtomicOutputFile(const AtomicOutputFile&) = delete;
    AtomicOutputFile& operator=(const AtomicOutputFile&) = delete;

    // Where the content goes until commit(); every write is checked.
    Pipeline& pipeline() { return *m_writer; }

    // Writes out what is buffered, flushes it to disk when it replaces a
    // file and is not scratch, gives the file its final mode (the replaced
    // file's permission bits, 0600 for scratch, else 0666 less the umask)
    // and puts it at the target as the class says. Throws EngineError naming
    // the target and the reason; the file is then removed.
    void commit();

private:
    void openUnnamed();
    void openNamed();
    // Gives the unnamed file a hidden name of its own in the target's folder.
    void nameTemporary();
    void linkAsNew();
    void replaceAgreedFile();
    mode_t finalMode() const;
    void discard();
    [[noreturn]] void fail(int error);
    [[noreturn]] void failStanding(const std::string& why);

    std::string m_target;
    std::string m_folder;
    Durability m_durability;
    std::optional<FileKey> m_replaces;
    std::string m_temporary; // empty while the file has no name
    int m_fd = -1;
    // The mode the system gave the unnamed file, made as any new file is
    // (0666 less the umask): what a new output gets.
    std::optional<mode_t> m_newFileMode;
    std::optional<CheckedFileWriter> m_writer;
};

} // namespace pageengine
