#pragma once

#include "checkedfilewriter.h"

#include <optional>
#include <string>

namespace pageengine
{

// A temporary file in the target's own folder that becomes the target only
// when commit() is called, by one rename: the target is either left as it
// was or replaced by a complete file. Until then the file is readable by its
// owner only, since it may hold a decrypted copy of a protected document.
// Without commit the temporary file is removed again.
class AtomicOutputFile
{
public:
    // Whether commit() waits for the content to reach the disk before the
    // file replaces an existing target (a new target replaces nothing, and
    // the caller syncs a run's outputs at once). A scratch file is
    // worthless after a crash, so that wait is always spared; everything
    // else about it is the same.
    enum class Durability { Synced, Scratch };

    // Throws EngineError when no file can be created in the target's folder.
    AtomicOutputFile(std::string target, Durability durability);
    ~AtomicOutputFile();
    AtomicOutputFile(const AtomicOutputFile&) = delete;
    AtomicOutputFile& operator=(const AtomicOutputFile&) = delete;

    // Where the content goes until commit(); every write is checked.
    Pipeline& pipeline() { return *m_writer; }

    // Writes out what is buffered, flushes it to disk when it replaces a
    // file and is not scratch, gives the file its final mode (an existing
    // target's permission bits, else 0666 less the umask) and moves it over
    // the target. Throws EngineError naming the target and the system's
    // reason; the temporary file is then removed.
    void commit();

private:
    void discard();
    [[noreturn]] void fail(int error);

    std::string m_target;
    Durability m_durability;
    std::string m_temporary;
    int m_fd = -1;
    std::optional<CheckedFileWriter> m_writer;
};

} // namespace pageengine
