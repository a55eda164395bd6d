/*
 * Writes a PDF file front to back into a Pipeline, numbering source objects anew as references to
 * them are met. numberOf numbers an object and queues it, and writeQueued empties the queue while
 * the objects it writes add more. put advances m_offset, from which m_offsets and the
 * cross-reference table are filled. writeHeader comes first and finish last; between source
 * documents, writeQueued has to run before forgetDocument.
 */
#include "pdfobjectwriter.h"

#include "outputprotection.h"

#include <qpdf/Buffer.hh>
#include <qpdf/Pipeline.hh>
#include <qpdf/Pl_Count.hh>
#include <qpdf/Pl_Discard.hh>

#include <cstdio>
#include <cstring>

namespace pageengine
{

std::string NameText(const std::string& name)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out = "/";
    for (std::size_t i = name.empty() || name[0] != '/' ? 0 : 1; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        // "A B#" becomes "/A#20B#23"; a bare '#' would be read as the start of an escape.
        if (byte < 33 || byte > 126 || std::strchr("#()<>[]{}/%", byte)) {
            out += '#';
            out += digits[byte >> 4];
            out += digits[byte & 0x0F];
        } else {
            out += static_cast<char>(byte);
        }
    }
    return out;
}

namespace
{

// A reference to an object of the output; 0 stands for a barred one.
std::string referenceText(int number)
{
    return number == 0 ? std::string("null") : std::to_string(number) + " 0 R";
}

} // namespace

PdfObjectWriter::PdfObjectWriter(Pipeline& out, const OutputProtection* protection,
                                 StreamData streamData)
    : m_out(out), m_protection(protection), m_streamData(streamData)
{
}

// Goes on from the other writer's state in another pipeline. Offsets, numbers and queue are
// copied, so from here on the two number and write independently.
PdfObjectWriter::PdfObjectWriter(const PdfObjectWriter& other, Pipeline& out)
    : m_out(out), m_protection(other.m_protection), m_streamData(other.m_streamData),
      m_offset(other.m_offset),
      m_offsets(other.m_offsets), m_numbers(other.m_numbers), m_queue(other.m_queue),
      m_barred(other.m_barred)
{
}

// Has to be the first output, since an offset of 0 stands for an object not yet written. The bytes
// above 127 mark the file as binary.
void PdfObjectWriter::writeHeader(const std::string& version)
{
    put("%PDF-" + version + "\n%\xbf\xf7\xa2\xfe\n");
}

// The number is the index of the new slot in m_offsets. It can be referred to before its object is
// written; if that never happens, finish writes null for it.
int PdfObjectWriter::reserve()
{
    m_offsets.push_back(0);
    return static_cast<int>(m_offsets.size() - 1);
}

// An object numbered here before its first reference is not queued by numberOf, barred or not, so
// the caller has to write it.
void PdfObjectWriter::assign(QPDFObjGen object, int number)
{
    m_numbers[key(object)] = number;
}

int PdfObjectWriter::numberOf(QPDFObjectHandle object)
{
    const unsigned long long objectKey = key(object.getObjGen());
    auto [found, isNew] = m_numbers.try_emplace(objectKey, 0);
    // The number is recorded before the object is written, so a cycle such as /Parent and /Kids
    // ends at the known number. A barred object keeps 0, which referenceText turns into null.
    if (isNew && !(m_barred && m_barred->count(objectKey))) {
        found->second = reserve();
        m_queue.emplace_back(found->second, object);
    }
    return found->second;
}

void PdfObjectWriter::writeQueued()
{
    while (!m_queue.empty()) {
        auto [number, object] = std::move(m_queue.front());
        m_queue.pop_front();
        if (object.isStream())
            writeStream(number, object);
        else
            writeObject(number, text(object));
    }
}

// Object ids are unique only within one document, so the next one needs an empty map. m_offsets
// stays, as the output's numbers run on. Objects still queued here are dropped, and finish writes
// null for them.
void PdfObjectWriter::forgetDocument()
{
    m_numbers.clear();
    m_queue.clear();
    m_barred = nullptr;
}

std::string PdfObjectWriter::text(QPDFObjectHandle value, bool bare)
{
    std::string out;
    if (bare && value.isDictionary())
        appendDictionary(out, value, true, nullptr);
    else
        append(out, value);
    return out;
}

std::string PdfObjectWriter::entryText(QPDFObjectHandle value)
{
    // A reference that resolves to null is written as plain null and takes up no number.
    if (value.isIndirect() && !value.isNull())
        return referenceText(numberOf(value));
    return text(value);
}

std::string PdfObjectWriter::stringText(const std::string& bytes) const
{
    // Encrypted bytes can have any value; hex digits need no escaping.
    if (m_protection)
        return HexString(m_protection->encrypt(bytes));
    return QPDFObjectHandle::newString(bytes).unparse();
}

void PdfObjectWriter::append(std::string& out, QPDFObjectHandle value, const char* skipKey)
{
    switch (value.getTypeCode()) {
    case ::ot_boolean:
        out += value.getBoolValue() ? "true" : "false";
        return;
    case ::ot_integer:
        out += std::to_string(value.getIntValue());
        return;
    case ::ot_real:
        out += value.getRealValue();
        return;
    case ::ot_name:
        out += NameText(value.getName());
        return;
    case ::ot_string:
        out += m_protection ? stringText(value.getStringValue()) : value.unparse();
        return;
    case ::ot_array: {
        out += '[';
        bool first = true;
        for (QPDFObjectHandle item : value.aitems()) {
            if (!first)
                out += ' ';
            first = false;
            // A null item is written out, unlike a null dictionary entry, because the items after
            // it would otherwise shift.
            if (item.isIndirect() && !item.isNull())
                out += referenceText(numberOf(item));
            else
                append(out, item);
        }
        out += ']';
        return;
    }
    case ::ot_dictionary:
        appendDictionary(out, value, false, skipKey);
        return;
    default: // null, or what no value of a document should be
        out += "null";
        return;
    }
}

void PdfObjectWriter::appendDictionary(std::string& out, QPDFObjectHandle dictionary, bool bare,
                                       const char* skipKey)
{
    if (!bare)
        out += "<<";
    // The map as it is, rather than the keys and a look-up for each.
    for (auto& [key, item] : dictionary.getDictAsMap()) {
        if (skipKey && key == skipKey)
            continue;
        if (item.isNull()) // a null value is the same as no entry
            continue;
        out += ' ';
        out += NameText(key);
        out += ' ';
        if (item.isIndirect())
            out += referenceText(numberOf(item));
        else
            append(out, item);
    }
    if (!bare)
        out += " >>";
}

void PdfObjectWriter::writeStream(int number, QPDFObjectHandle stream)
{
    std::string head;
    // /Length is written anew below, and following an indirect one would queue an object nobody
    // needs. The other entries stay, as the raw data is still encoded the way /Filter says.
    appendDictionary(head, stream.getDict(), true, "/Length");
    if (m_streamData == StreamData::CountedOnly && !m_protection &&
        countStream(number, stream, head))
        return;
    const std::shared_ptr<Buffer> raw = stream.getRawStreamData();
    std::string encrypted;
    if (m_protection)
        encrypted = m_protection->encrypt(
            std::string(reinterpret_cast<const char*>(raw->getBuffer()), raw->getSize()));
    // Unprotected data goes out as libqpdf gave it, not copied first.
    const unsigned char* data =
        m_protection ? reinterpret_cast<const unsigned char*>(encrypted.data()) : raw->getBuffer();
    const std::size_t size = m_protection ? encrypted.size() : raw->getSize();
    m_offsets[number] = m_offset;
    put(std::to_string(number) + " 0 obj\n<<" + head + " /Length " + std::to_string(size) +
        " >>\nstream\n");
    put(data, size);
    put("\nendstream\nendobj\n");
}

// Counts the stream's data on its way from the source, neither gathered
// nor copied; false when it cannot be read, which the usual way then tells.
bool PdfObjectWriter::countStream(int number, QPDFObjectHandle stream, const std::string& head)
{
    Pl_Discard nowhere;
    Pl_Count counted("stream data", &nowhere);
    bool filtered = false;
    if (!stream.pipeStreamData(&counted, &filtered, 0, qpdf_dl_none, true))
        return false;
    const long long length = counted.getCount();
    // Nothing is recorded or put until the data has been read, because writeStream starts the
    // object over when this returns false.
    m_offsets[number] = m_offset;
    put(std::to_string(number) + " 0 obj\n<<" + head + " /Length " + std::to_string(length) +
        " >>\nstream\n");
    // The data never reaches m_out, yet the offset moves past it: 500 bytes of data add 500 here,
    // so later offsets are those of the full file.
    m_offset += length;
    put("\nendstream\nendobj\n");
    return true;
}

void PdfObjectWriter::writeObject(int number, const std::string& body)
{
    m_offsets[number] = m_offset;
    put(std::to_string(number) + " 0 obj\n" + body + "\nendobj\n");
}

void PdfObjectWriter::finish(int root, int info, int encrypt, const std::string& firstIdWord)
{
    // Each reserved number needs an object for its table entry. This precedes taking xref, because
    // writeObject moves m_offset.
    for (std::size_t number = 1; number < m_offsets.size(); ++number)
        if (m_offsets[number] == 0)
            writeObject(static_cast<int>(number), "null");
    const long long xref = m_offset;
    std::string table = "xref\n0 " + std::to_string(m_offsets.size()) + "\n0000000000 65535 f \n";
    char entry[24];
    for (std::size_t number = 1; number < m_offsets.size(); ++number) {
        // Entries are 20 bytes each, newline included, so that readers can compute where one lies.
        // Offset 1234 gives 0000001234.
        std::snprintf(entry, sizeof entry, "%010lld 00000 n \n", m_offsets[number]);
        table += entry;
        if (table.size() >= 64 * 1024) {
            put(table);
            table.clear();
        }
    }
    put(table);
    const std::string id = HexString(firstIdWord);
    // /Size is the highest number plus one; slot 0 is counted, so 5 objects give 6.
    std::string trailer = "trailer\n<< /Size " + std::to_string(m_offsets.size()) + " /Root " +
                          std::to_string(root) + " 0 R";
    if (info > 0)
        trailer += " /Info " + std::to_string(info) + " 0 R";
    if (encrypt > 0)
        trailer += " /Encrypt " + std::to_string(encrypt) + " 0 R";
    trailer += " /ID [" + id + id + "] >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    put(trailer);
    m_out.finish();
}

void PdfObjectWriter::put(const std::string& bytes)
{
    put(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

void PdfObjectWriter::put(const unsigned char* bytes, std::size_t size)
{
    if (size == 0)
        return;
    // The offset grows by what is handed on here; countStream adds the data it leaves out.
    m_out.write(bytes, size);
    m_offset += static_cast<long long>(size);
}

} // namespace pageengine
