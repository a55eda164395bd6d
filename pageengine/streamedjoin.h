#pragma once

#include "infofile.h"
#include "outputprotection.h"
#include "pdfobjectwriter.h"

#include <qpdf/PDFVersion.hh>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

class Pipeline;

namespace pageengine
{

class PageSource;

// A page taken into a join: its number in its source (from 1) and the
// index of the job's input it was taken through.
struct JoinedPage {
    int number;
    std::size_t input;
    bool blankAfter = false; // a blank page of its size and rotation follows it
};

// Writes a new document out of pages of sources, one source after the
// other, into a pipeline as it goes. Each source's pages are assembled as
// PageAssembler assembles them (forms, links, labels, bookmarks, resources
// left behind), then every object they reach is numbered for the output,
// written, and released before the next source is read. What only the end
// can write is kept as small records: the page list, the top entries of
// the outline, the form's fields and defaults, the page labels. So memory
// holds one source at a time, whatever the number of sources, and every
// page is read once and written once.
//
// Form fields of a later source whose names were taken by an earlier one
// are renamed, so that each stays a field of its own.
//
// Pages that the assembly would leave as they are (no form, bookmarks or
// links, each page taken once, no blank page, no entry of a title) are
// written straight from their source instead, without the document of
// their own the assembly makes: libqpdf's parse of an input and its copy
// into such a document cost about the same. They are written as the
// assembly writes them: references to other pages and to the page tree
// are written as null, so that a page never brings other pages along;
// their resources are narrowed the same way, and their inherited
// attributes were given to them by the source.
class StreamedJoin
{
public:
    // userPassword protects the output with AES-256 when given. A join
    // that is only weighed counts the data of unprotected streams without
    // passing it to out (see bytesWritten).
    StreamedJoin(Pipeline& out, std::vector<InfoEntry> info,
                 const std::optional<std::string>& userPassword,
                 PdfObjectWriter::StreamData streamData = PdfObjectWriter::StreamData::Written);

    // Appends pages of source; titles are the bookmark entries of inputs
    // among them (the input's bookmarks go under an entry of that title).
    // Where the pages pass from one input to the next, stop is asked
    // whether to take the rest; false ends the pages there.
    void addPages(PageSource& source, const std::vector<JoinedPage>& pages,
                  const std::map<std::size_t, std::string>& titles,
                  const std::function<bool()>& stop);

    int pageCount() const { return static_cast<int>(m_pages.size()); }

    // Writes what was kept and the end of the file. Throws EngineError when
    // no page was added.
    void finish();

    // Has finish() also count, on an output without protection, how long
    // the output would be without its document information, as a join
    // given none writes it: bytesWithoutInfo() then tells.
    void weighWithoutInfo() { m_weighWithoutInfo = true; }
    long long bytesWithoutInfo() const { return m_bytesWithoutInfo; }
    // How long the output is, counted data included.
    long long bytesWritten() const { return m_writer.bytesWritten(); }

private:
    struct OutlineTop {
        int number;
        std::string entries; // its dictionary's own entries, written out
    };

    void start(const PDFVersion& version);
    static bool suitsDirectWrite(PageSource& source, const std::vector<JoinedPage>& pages,
                                 const std::map<std::size_t, std::string>& titles);
    void writeDirectly(PageSource& source, const std::vector<JoinedPage>& pages,
                       const std::function<bool()>& stop);
    void renameTakenFields(QPDFObjectHandle form);
    void keepForm(QPDFObjectHandle form);
    void keepOutline(QPDFObjectHandle outline);
    std::string catalog();
    long long bytesEndingHere();

    std::string m_firstIdWord;
    std::optional<OutputProtection> m_protection;
    PdfObjectWriter m_writer;
    std::vector<InfoEntry> m_info;
    bool m_weighWithoutInfo = false;
    long long m_bytesWithoutInfo = 0;
    bool m_started = false;
    PDFVersion m_headerVersion;
    PDFVersion m_version{1, 3};
    int m_pagesNumber = 0;
    int m_outlineNumber = 0;
    std::vector<int> m_pages;
    std::vector<OutlineTop> m_outlineTops;
    long long m_outlineCount = 0;
    bool m_showOutline = false;
    bool m_anyPageLabels = false;
    std::vector<std::string> m_pageLabels;
    std::vector<std::string> m_fields;
    std::set<std::string> m_fieldNames; // top fields' names, UTF-8
    std::map<std::string, std::string> m_formEntries;
    std::map<std::string, std::map<std::string, std::string>> m_formResources;
};

} // namespace pageengine
