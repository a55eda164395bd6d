#pragma once

#include "destination.h"
#include "pdfinput.h"
#include "regularfile.h"
#include "resourcenames.h"
#include "sourceoutline.h"

#include <qpdf/PDFVersion.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFPageLabelDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

class QPDF;

namespace pageengine
{

// An input that pages are taken from, parsed once. Jobs leave it as they
// found it: they copy its pages into documents of their own (a page lends
// its copy a narrower resource dictionary only for the moment of the copy),
// so one parsed source can serve job after job and each job's output is
// what a fresh parse gives.
class PageSource
{
public:
    // Parses file, which stays the source's key: its path and identity.
    // Throws EngineError.
    PageSource(const RegularFile& file, std::optional<std::string> password,
               FileHandling handling = FileHandling::KeepOpen);
    ~PageSource();
    PageSource(const PageSource&) = delete;
    PageSource& operator=(const PageSource&) = delete;

    // Whether this source was parsed from that file, in that state, with
    // that password.
    bool isParsedFrom(const RegularFile& file, const std::optional<std::string>& password) const;

    QPDF& pdf() { return *m_pdf; }
    // The document's PDF version, read once: libqpdf works it out anew
    // (through a regular expression) every time it is asked.
    const PDFVersion& version() const { return m_version; }
    const std::string& path() const { return m_path; }
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    // The page with that number, counted from 1.
    QPDFPageObjectHelper& page(int number) { return m_pages.at(number - 1); }

    // The document's form, or nullptr when it has none.
    QPDFAcroFormDocumentHelper* form();
    QPDFPageLabelDocumentHelper& pageLabels();
    // Whether pages share resource dictionaries, so that a copied page
    // would carry resources it does not use.
    bool sharesResources();
    // The names page number (from 1) could refer to in its resources, or
    // nothing when its contents cannot be read whole (UsedResourceNames).
    std::optional<std::set<std::string>> resourceNamesUsedBy(int number);
    // The keys (PdfObjectWriter::key) of every page and node of the page
    // tree: what a page written on its own must not lead into. Found once.
    const std::unordered_set<unsigned long long>& pageTreeObjects();
    // Whether the document has an outline: a cheap look, made once.
    bool hasOutline();
    // The document's outline, read once (empty when damaged).
    const std::vector<SourceBookmark>& outline();
    NamedDestinations& namedDestinations();

private:
    std::string m_path;
    FileIdentity m_identity;
    std::optional<std::string> m_password;
    std::shared_ptr<QPDF> m_pdf;
    std::vector<QPDFPageObjectHelper> m_pages;
    PDFVersion m_version;
    std::optional<QPDFAcroFormDocumentHelper> m_form;
    std::optional<QPDFPageLabelDocumentHelper> m_pageLabels;
    std::optional<bool> m_sharesResources;
    UsedResourceNames m_usedResourceNames;
    std::optional<std::unordered_set<unsigned long long>> m_pageTreeObjects;
    std::optional<bool> m_hasOutline;
    std::optional<std::vector<SourceBookmark>> m_outline;
    std::optional<NamedDestinations> m_namedDestinations;
};

// Keeps the last page source between calls of the engine, so that a run of
// jobs on one file parses it once. One source at most is kept, and only as
// long as its file is unchanged. A source is handed out whole: while a job
// holds it, no other job can get it.
class PageSourceCache
{
public:
    static PageSourceCache& instance();

    // The kept source when it was parsed from file as it is now with that
    // password; it is then no longer kept. A kept source of a changed file
    // is dropped. nullptr when there is none.
    std::shared_ptr<PageSource> take(const RegularFile& file,
                                     const std::optional<std::string>& password);

    // Keeps source in place of the one kept so far.
    void keep(std::shared_ptr<PageSource> source);

private:
    std::mutex m_mutex;
    std::shared_ptr<PageSource> m_kept;
};

} // namespace pageengine
