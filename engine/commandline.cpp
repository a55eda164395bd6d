/*
 * Turns a command text into a count and pointer table shaped like main's arguments. The split
 * makes one pass, copying characters into the block's tail and pointing table entries at them. The
 * block owns both parts, so moving it hands over a single allocation and the entries stay valid.
 */
#include "commandline.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

ArgumentBlock::ArgumentBlock(std::size_t tableEntries, std::size_t characterBytes)
    : m_tableEntries(tableEntries), m_characterBytes(characterBytes)
{
    // The table comes first because it needs pointer alignment; the characters behind it need
    // none.
    void* memory = std::calloc(1, tableEntries * sizeof(char*) + characterBytes);
    if (!memory)
        throw std::bad_alloc();
    m_table = static_cast<char**>(memory);
}

ArgumentBlock::~ArgumentBlock()
{
    std::free(m_table);
}

ArgumentBlock::ArgumentBlock(ArgumentBlock&& other) noexcept
    : m_table(std::exchange(other.m_table, nullptr)),
      m_tableEntries(std::exchange(other.m_tableEntries, 0)),
      m_characterBytes(std::exchange(other.m_characterBytes, 0)),
      m_count(std::exchange(other.m_count, 0))
{
}

ArgumentBlock& ArgumentBlock::operator=(ArgumentBlock&& other) noexcept
{
    // Without this test a self-move would free the table and keep the dangling pointer.
    if (this != &other) {
        std::free(m_table);
        m_table = std::exchange(other.m_table, nullptr);
        m_tableEntries = std::exchange(other.m_tableEntries, 0);
        m_characterBytes = std::exchange(other.m_characterBytes, 0);
        m_count = std::exchange(other.m_count, 0);
    }
    return *this;
}

char* ArgumentBlock::characterArea() const
{
    return reinterpret_cast<char*>(m_table + m_tableEntries);
}

ArgumentBlock SplitCommandLine(const QByteArray& command)
{
    const std::size_t length = std::strlen(command.constData());
    // One-letter words need the most entries: "a b c" has length 5, giving 3 entries plus the
    // null. Each input byte writes at most one byte, and the last terminator adds one.
    ArgumentBlock block((length + 2) / 2 + 1, length + 2);
    char** table = block.m_table;
    char* out = block.characterArea();

    bool inQuotes = false;
    bool inWord = false;
    bool atStart = true;
    int count = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const char c = command[qsizetype(i)];
        if (inQuotes) {
            if (c == '"')
                inQuotes = false;
            else
                *out++ = c;
            continue;
        }
        switch (c) {
        case '"':
            inQuotes = true;
            // The entry is made at the quote, so "" yields an empty argument, while a"b c"d stays
            // one argument, ab cd.
            if (atStart)
                table[count++] = out;
            inWord = true;
            atStart = false;
            break;
        case ' ':
        case '\t':
        case '\n':
        case '\r':
            if (inWord)
                *out++ = '\0';
            inWord = false;
            atStart = true;
            break;
        default:
            if (atStart)
                table[count++] = out;
            *out++ = c;
            inWord = true;
            atStart = false;
            break;
        }
    }
    *out = '\0';
    table[count] = nullptr;
    block.m_count = count;
    return block;
}
