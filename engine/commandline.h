#pragma once

#include <QByteArray>

#include <cstddef>

// The argument vector of one engine call, in one allocation: a pointer
// table followed by the character area the pointers point into. For a
// command of L bytes the table has floor((L+2)/2) entries plus the closing
// null entry and the character area holds L+2 bytes, enough for any split.
class ArgumentBlock
{
public:
    ArgumentBlock() = default;
    ~ArgumentBlock();
    ArgumentBlock(ArgumentBlock&& other) noexcept;
    ArgumentBlock& operator=(ArgumentBlock&& other) noexcept;
    ArgumentBlock(const ArgumentBlock&) = delete;
    ArgumentBlock& operator=(const ArgumentBlock&) = delete;

    int count() const { return m_count; }
    // The table; entry count() is null.
    char** vector() const { return m_table; }

    std::size_t tableEntries() const { return m_tableEntries; }
    std::size_t characterBytes() const { return m_characterBytes; }

private:
    friend ArgumentBlock SplitCommandLine(const QByteArray& command);
    ArgumentBlock(std::size_t tableEntries, std::size_t characterBytes);
    char* characterArea() const;

    char** m_table = nullptr;
    std::size_t m_tableEntries = 0;
    std::size_t m_characterBytes = 0;
    int m_count = 0;
};

// Cuts an 8-bit command into arguments: blanks, tabs, line feeds and carriage
// returns separate them, double quotes group (and are dropped), a quote
// opened inside a word continues that word, an empty pair of quotes is an
// empty argument and an open quote runs to the end. There is no escape
// character. Bytes of 128 and above are ordinary bytes, so UTF-8 passes
// through unchanged. Only the bytes before a first zero byte count.
// Throws std::bad_alloc when the block cannot be allocated.
ArgumentBlock SplitCommandLine(const QByteArray& command);
