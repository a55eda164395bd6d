#pragma once

#include <ctime>
#include <memory>
#include <string>
#include <sys/types.h>

class InputSource;

namespace pageengine
{

// Which file: the device and inode that no other file has while it exists,
// whatever its name. How the program names the file it was agreed to replace.
struct FileKey {
    dev_t device = 0;
    ino_t inode = 0;

    bool operator==(const FileKey&) const = default;
};

// What tells one state of a file from another: a replaced file has another
// device or inode, a file changed in place another size or time stamps. The
// change time also catches a modification time that was set back.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileIdentity& other) const;
};

// An existing regular file opened for reading. Anything else, a folder, a
// FIFO or a device, is refused before a byte is read, so that an input can
// neither block the engine nor stream without end.
class RegularFile
{
public:
    // what names the file's role in messages ("the input", "the info file").
    // Throws EngineError.
    RegularFile(std::string path, const std::string& what);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    const std::string& path() const { return m_path; }
    const FileIdentity& identity() const { return m_identity; }

    // A reader of the file for libqpdf, with a descriptor of its own.
    std::shared_ptr<InputSource> inputSource() const;

    // The whole content. Throws EngineError.
    std::string readAll() const;

private:
    std::string m_path;
    std::string m_what;
    int m_fd = -1;
    FileIdentity m_identity;
};

} // namespace pageengine
