#pragma once

#include <string>

namespace pageengine
{

// A temporary file in the target's own folder that becomes the target only
// when commit() is called, by one rename: the target is either left as it
// was or replaced by a complete file. Without commit the temporary file is
// removed again.
class AtomicOutputFile
{
public:
    // Throws EngineError when no file can be created in the target's folder.
    explicit AtomicOutputFile(std::string target);
    ~AtomicOutputFile();
    AtomicOutputFile(const AtomicOutputFile&) = delete;
    AtomicOutputFile& operator=(const AtomicOutputFile&) = delete;

    // Where the content is to be written until commit().
    const std::string& path() const { return m_temporary; }

    // Flushes the written content to disk and moves it over the target.
    // Throws EngineError; the temporary file is then removed.
    void commit();

private:
    void discard();

    std::string m_target;
    std::string m_temporary;
    int m_fd = -1;
};

} // namespace pageengine
