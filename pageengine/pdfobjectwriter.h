#pragma once

#include <qpdf/QPDFObjGen.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <deque>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class Pipeline;

namespace pageengine
{

class OutputProtection;

// Writes a PDF file object by object, in the order the objects are made,
// so that a document can be written while it is read: the objects of one
// source document are given numbers of the output as they are reached,
// written, and forgotten before the next document comes. Only the offsets
// of the objects written stay until the cross-reference table at the end.
// Strings and streams are encrypted when the output is protected; streams
// keep their data as stored (filters kept).
class PdfObjectWriter
{
public:
    // What reaches the pipeline of the data of unprotected streams: when
    // only counted, bytesWritten() alone tells how long the file is.
    enum class StreamData { Written, CountedOnly };

    // protection may be null; it must outlive the writer.
    PdfObjectWriter(Pipeline& out, const OutputProtection* protection,
                    StreamData streamData = StreamData::Written);
    // Goes on from where other stands, into out instead: what it writes is
    // what other would write next, at the same offsets.
    PdfObjectWriter(const PdfObjectWriter& other, Pipeline& out);

    void writeHeader(const std::string& version);

    // A fresh object number, to be written with writeObject().
    int reserve();
    // Makes references to object stand for number, which the caller writes.
    void assign(QPDFObjGen object, int number);
    // The number that object (an indirect object of the current document)
    // has in the output: given on first sight, and the object then queued
    // to be written by writeQueued(). 0 for a barred object, which is
    // written as null.
    int numberOf(QPDFObjectHandle object);
    // Objects of the current document (by key()) that are never written
    // unless assigned a number: references to them are written as null.
    // barred must outlive the document; forgetDocument() lifts the bar.
    void bar(const std::unordered_set<unsigned long long>* barred) { m_barred = barred; }
    // Writes the queued objects and all they lead to.
    void writeQueued();
    // Forgets the numbers of the current document's objects, and the bar.
    void forgetDocument();

    // value as it is written in the output, references numbered. A
    // dictionary is written without its delimiters when bare.
    std::string text(QPDFObjectHandle value, bool bare = false);
    // value as the value of an entry: a reference when it is indirect.
    std::string entryText(QPDFObjectHandle value);
    // A string of the output (its bytes given), encrypted when protected.
    std::string stringText(const std::string& bytes) const;
    // Writes object number with body as its value.
    void writeObject(int number, const std::string& body);

    // Writes every reserved object not yet written as null, then the
    // cross-reference table and the trailer; info and encrypt are 0 when
    // there is none.
    void finish(int root, int info, int encrypt, const std::string& firstIdWord);

    long long bytesWritten() const { return m_offset; }

    static unsigned long long key(QPDFObjGen object)
    {
        return (static_cast<unsigned long long>(object.getObj()) << 32) |
               static_cast<unsigned int>(object.getGen());
    }

private:
    void append(std::string& out, QPDFObjectHandle value, const char* skipKey = nullptr);
    void appendDictionary(std::string& out, QPDFObjectHandle dictionary, bool bare,
                          const char* skipKey);
    void writeStream(int number, QPDFObjectHandle stream);
    bool countStream(int number, QPDFObjectHandle stream, const std::string& head);
    void put(const std::string& bytes);
    void put(const unsigned char* bytes, std::size_t size);

    Pipeline& m_out;
    const OutputProtection* m_protection;
    StreamData m_streamData;
    long long m_offset = 0;
    std::vector<long long> m_offsets{0}; // by object number; 0: not written yet
    std::unordered_map<unsigned long long, int> m_numbers;
    std::deque<std::pair<int, QPDFObjectHandle>> m_queue;
    const std::unordered_set<unsigned long long>* m_barred = nullptr;
};

// name (as libqpdf holds it, with its slash) written as a PDF name.
std::string NameText(const std::string& name);

} // namespace pageengine
