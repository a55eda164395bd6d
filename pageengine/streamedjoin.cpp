/*
 * Builds a PDF from one source after another, writing page objects as they come and leaving what
 * ties the sources together to the end. The first addPages call with pages writes the header; each
 * such call then goes one of two ways: straight from the source when suitsDirectWrite allows it,
 * else through a PageAssembler document whose outline and form go to keepOutline,
 * renameTakenFields and keepForm. Both ways add to m_pages and m_pageLabels, then have the writer
 * forget the source, since another may use the same object numbers for other objects. finish comes
 * last and turns the kept records into objects.
 */
#include "streamedjoin.h"

#include "engineerror.h"
#include "pageassembler.h"
#include "pagesource.h"

#include <qpdf/Pl_Discard.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QUtil.hh>

#include <algorithm>

namespace pageengine
{
namespace
{

std::string randomIdWord()
{
    unsigned char bytes[16];
    QUtil::initializeWithRandomBytes(bytes, sizeof bytes);
    // Built with an explicit length, since a zero among the random bytes would otherwise end the
    // string early.
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// Without a password there is no protection. The ID word used here must be the one finish() later
// hands to the writer.
std::optional<OutputProtection> protectionOf(const std::optional<std::string>& userPassword,
                                             const std::string& firstIdWord)
{
    if (!userPassword)
        return std::nullopt;
    return OutputProtection(*userPassword, firstIdWord);
}

// Gives major and minor alone, such as "1.7"; the extension level that getVersion also fills in is
// dropped.
std::string versionText(const PDFVersion& version)
{
    std::string text;
    int extension = 0;
    version.getVersion(text, extension);
    return text;
}

std::string reference(int number)
{
    return std::to_string(number) + " 0 R";
}

bool isName(QPDFObjectHandle value, const char* name)
{
    // The type is asked first: libqpdf warns when getName is called on something that is no name,
    // while here a missing or mistyped entry is just false.
    return value.isName() && value.getName() == name;
}

bool hasLink(QPDFObjectHandle page)
{
    // A page without /Annots gives a null object, which is no array, so it counts as having no
    // link.
    QPDFObjectHandle annotations = page.getKey("/Annots");
    if (!annotations.isArray())
        return false;
    for (QPDFObjectHandle annotation : annotations.aitems())
        if (annotation.isDictionary() && isName(annotation.getKey("/Subtype"), "/Link"))
            return true;
    return false;
}

} // namespace

// The members are initialized in the order the class declares them, and that order matters: the
// protection is made from the ID word, and the writer gets a pointer into m_protection. Moving
// m_writer above m_protection in the class would hand it a value not yet built.
StreamedJoin::StreamedJoin(Pipeline& out, std::vector<InfoEntry> info,
                           const std::optional<std::string>& userPassword,
                           PdfObjectWriter::StreamData streamData)
    : m_firstIdWord(randomIdWord()), m_protection(protectionOf(userPassword, m_firstIdWord)),
      m_writer(out, m_protection ? &*m_protection : nullptr, streamData), m_info(std::move(info))
{
}

void StreamedJoin::start(const PDFVersion& version)
{
    // The header goes out before later sources are seen, so it can follow only the first one: at
    // least 1.3, raised to that source's version, and to 1.7 under protection. A first source of
    // 1.4 gives 1.4, or 1.7 when protected.
    m_headerVersion = PDFVersion(1, 3);
    m_headerVersion.updateIfGreater(version);
    if (m_protection)
        m_headerVersion.updateIfGreater(PDFVersion(1, 7));
    m_writer.writeHeader(versionText(m_headerVersion));
    // The page tree's number is needed by every page's /Parent long before the tree itself is
    // written in finish().
    m_pagesNumber = m_writer.reserve();
    m_started = true;
}

void StreamedJoin::addPages(PageSource& source, const std::vector<JoinedPage>& pages,
                            const std::map<std::size_t, std::string>& titles,
                            const std::function<bool()>& stop)
{
    // Returns before start(), so empty calls send nothing out, not even a header.
    if (pages.empty())
        return;
    if (!m_started)
        start(source.version());
    if (suitsDirectWrite(source, pages, titles)) {
        writeDirectly(source, pages, stop);
        return;
    }
    // Pages that copy alone are copied into the document an earlier job of
    // the same first page left, taking up the copies it made.
    std::vector<int> numbers;
    numbers.reserve(pages.size());
    for (const JoinedPage& page : pages)
        if (!page.blankAfter)
            numbers.push_back(page.number);
    // Kept copies hold plain pages only, so a title or a single blank page rules them out: the
    // sizes differ as soon as one page was left out of numbers.
    const bool copiesKept = titles.empty() && numbers.size() == pages.size() &&
                            source.copyAlone(numbers);
    // May be null even when copiesKept is true; the assembler then starts a new document, which is
    // still handed to keepCopies below.
    std::shared_ptr<QPDF> copies = copiesKept ? source.takeCopies(numbers.front()) : nullptr;
    PageAssembler assembler = copies ? PageAssembler(std::move(copies), pageCount())
                                     : PageAssembler(pageCount(), source.form() != nullptr);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Asked only where the input changes and never before the first page, so an input's run of
        // pages is not cut short. A true answer ends the pages here; those already added are still
        // written.
        if (i > 0 && pages[i].input != pages[i - 1].input && stop())
            break;
        assembler.addPage(source, pages[i].number, pages[i].input);
        if (pages[i].blankAfter)
            assembler.addBlankPage();
    }
    for (const auto& [input, title] : titles)
        assembler.wrapInput(input, title);
    QPDF& document = assembler.finish();
    m_version.updateIfGreater(assembler.minimumVersion());

    QPDFObjectHandle root = document.getRoot();
    QPDFObjectHandle pageTree = root.getKey("/Pages");
    // Ties this document's page tree to the one number reserved in start(), so that the pages of
    // all sources name the same parent.
    m_writer.assign(pageTree.getObjGen(), m_pagesNumber);
    m_anyPageLabels = m_anyPageLabels || assembler.anyPageLabels();
    // Labels are kept even for a source that has none of its own, because another source may have
    // some; catalog() writes the list only then.
    for (const QPDFObjectHandle& label : assembler.pageLabels())
        m_pageLabels.push_back(m_writer.text(label));
    keepOutline(root.getKey("/Outlines"));
    m_showOutline = m_showOutline || isName(root.getKey("/PageMode"), "/UseOutlines");
    if (QPDFObjectHandle form = root.getKey("/AcroForm"); form.isDictionary()) {
        // Renaming must come before anything of the form is written, as it changes /T in the field
        // objects themselves.
        renameTakenFields(form);
        keepForm(form);
    }
    for (QPDFObjectHandle page : pageTree.getKey("/Kids").aitems())
        m_pages.push_back(m_writer.numberOf(page));
    m_writer.writeQueued();
    // Only after writeQueued(), which still needs the numbers given to this document's objects.
    m_writer.forgetDocument();
    if (copiesKept)
        source.keepCopies(assembler.document(), numbers.front());
}

// Tells whether the pages can do without an assembled document. Each condition names something
// that needs changes across pages or a record kept for the end, which writeDirectly does not make.
bool StreamedJoin::suitsDirectWrite(PageSource& source, const std::vector<JoinedPage>& pages,
                                    const std::map<std::size_t, std::string>& titles)
{
    if (!titles.empty() || source.form() || source.hasOutline())
        return false;
    std::set<int> numbers;
    // A page object can be given only one output number, so a repeat such as 3, 5, 3 fails at the
    // second 3, where insert reports the number as present.
    for (const JoinedPage& page : pages)
        if (page.blankAfter || !numbers.insert(page.number).second ||
            hasLink(source.page(page.number).getObjectHandle()))
            return false;
    return true;
}

void StreamedJoin::writeDirectly(PageSource& source, const std::vector<JoinedPage>& pages,
                                 const std::function<bool()>& stop)
{
    // Counts the pages to take before any is numbered. For inputs 0, 0, 1 stop() is asked once,
    // before the third page; if it answers true, taken is 2.
    std::size_t taken = 0;
    while (taken < pages.size() &&
           !(taken > 0 && pages[taken].input != pages[taken - 1].input && stop()))
        ++taken;
    // Numbered first: a page may lead to another page taken with it.
    std::vector<int> numbers;
    for (std::size_t i = 0; i < taken; ++i) {
        numbers.push_back(m_writer.reserve());
        m_writer.assign(source.page(pages[i].number).getObjectHandle().getObjGen(), numbers[i]);
    }
    // Follows the numbering above, so that the pages taken have their numbers before the rest of
    // the page tree is shut out.
    m_writer.bar(&source.pageTreeObjects());
    QPDFPageLabelDocumentHelper& labels = source.pageLabels();
    m_anyPageLabels = m_anyPageLabels || labels.hasPageLabels();
    for (std::size_t i = 0; i < taken; ++i) {
        const int number = pages[i].number;
        std::vector<QPDFObjectHandle> pageLabels;
        // The source range counts from 0, and pageCount() is the page's index in the output,
        // growing with each turn of the loop. With 5 pages already kept, source page 3 is asked
        // for as 2 to 2 and placed at 5.
        labels.getLabelsForPageRange(number - 1, number - 1, pageCount(), pageLabels);
        for (const QPDFObjectHandle& label : pageLabels)
            m_pageLabels.push_back(m_writer.text(label));

        QPDFObjectHandle page = source.page(number).getObjectHandle();
        // The copy takes the changes below, so the source's own page keeps its /Parent and full
        // /Resources.
        QPDFObjectHandle entries = page.shallowCopy();
        entries.removeKey("/Parent");
        if (std::optional<QPDFObjectHandle> resources = NarrowedResourcesOf(source, number))
            entries.replaceKey("/Resources", *resources);
        m_writer.writeObject(numbers[i], "<<" + m_writer.text(entries, true) + " /Parent " +
                                             reference(m_pagesNumber) + " >>");
        m_pages.push_back(numbers[i]);
        // Done page by page, so that what a page reaches is written before the next page is read.
        m_writer.writeQueued();
    }
    m_version.updateIfGreater(source.version());
    m_writer.forgetDocument();
}

// The top entries are written at the end, when their neighbours in the
// other sources are known; everything below them is written now.
void StreamedJoin::keepOutline(QPDFObjectHandle outline)
{
    if (!outline.isDictionary())
        return;
    // Reserved by the first source with an outline and shared by the later ones, whose top entries
    // all join the same outline.
    if (m_outlineNumber == 0)
        m_outlineNumber = m_writer.reserve();
    m_writer.assign(outline.getObjGen(), m_outlineNumber);
    std::vector<QPDFObjectHandle> tops;
    std::set<QPDFObjGen> seen;
    // seen ends the walk when /Next leads back to an item already taken, which would otherwise
    // never end.
    for (QPDFObjectHandle item = outline.getKey("/First");
         item.isDictionary() && seen.insert(item.getObjGen()).second; item = item.getKey("/Next"))
        tops.push_back(item);
    const std::size_t first = m_outlineTops.size();
    for (const QPDFObjectHandle& item : tops) {
        // All top entries get their numbers before any is turned into text, since an item below
        // one may refer to it or to its neighbour.
        m_outlineTops.push_back({m_writer.reserve(), {}});
        m_writer.assign(item.getObjGen(), m_outlineTops.back().number);
    }
    for (std::size_t i = 0; i < tops.size(); ++i) {
        QPDFObjectHandle entries = tops[i].shallowCopy();
        // These three depend on the other sources' entries, so finish() writes them anew; left in,
        // they would stand twice in the dictionary.
        for (const char* key : {"/Parent", "/Prev", "/Next"})
            entries.removeKey(key);
        m_outlineTops[first + i].entries = m_writer.text(entries, true);
        QPDFObjectHandle count = tops[i].getKey("/Count");
        // Each top entry counts itself plus the items it shows. A negative /Count marks a closed
        // entry and adds nothing: counts of 3, -2 and none add 4, 1 and 1, so 6.
        m_outlineCount += 1 + (count.isInteger() ? std::max(0LL, count.getIntValue()) : 0);
    }
}

// A field named as one of an earlier source gets a name of its own: two
// fields of one name would be one field with two widgets.
void StreamedJoin::renameTakenFields(QPDFObjectHandle form)
{
    QPDFObjectHandle fields = form.getKey("/Fields");
    if (!fields.isArray())
        return;
    std::set<std::string> names;
    for (QPDFObjectHandle field : fields.aitems()) {
        if (!field.isDictionary() || !field.getKey("/T").isString())
            continue;
        std::string name = field.getKey("/T").getUTF8Value();
        if (m_fieldNames.count(name)) {
            std::string fresh;
            // The suffix rises from 1 until the name is free: with "Date" and "Date+1" taken, the
            // field becomes "Date+2".
            for (int suffix = 1; fresh.empty() || m_fieldNames.count(fresh) || names.count(fresh);
                 ++suffix)
                fresh = name + "+" + std::to_string(suffix);
            field.replaceKey("/T", QPDFObjectHandle::newUnicodeString(fresh));
            name = fresh;
        }
        names.insert(name);
    }
    // Added only after the loop, so that fields are compared with earlier sources and not renamed
    // because their own source uses a name twice.
    m_fieldNames.insert(names.begin(), names.end());
}

// The fields go into one list; the form's defaults are those of the first
// source that has each, its resources joined by name.
void StreamedJoin::keepForm(QPDFObjectHandle form)
{
    for (auto& [key, value] : form.ditems()) {
        if (key == "/Fields") {
            if (value.isArray())
                for (QPDFObjectHandle field : value.aitems())
                    if (field.isIndirect() && !field.isNull())
                        m_fields.push_back(m_writer.entryText(field));
        } else if (key == "/DR" && value.isDictionary()) {
            for (auto& [kind, resources] : value.ditems()) {
                if (!resources.isDictionary())
                    continue;
                // Names are kept apart by kind, so a font and a colour space may share one. Within
                // a kind the first source's resource stays, and a later one of that name is not
                // even turned into text.
                std::map<std::string, std::string>& kept = m_formResources[kind];
                for (auto& [name, resource] : resources.ditems())
                    if (!kept.count(name))
                        kept.emplace(name, m_writer.entryText(resource));
            }
        } else if (!m_formEntries.count(key) && !value.isNull()) {
            m_formEntries.emplace(key, m_writer.entryText(value));
        }
    }
}

// Only reads the kept records, so it can be called twice: once to weigh the ending and once to
// write it. The outline and page tree are named by their reserved numbers.
std::string StreamedJoin::catalog()
{
    std::string text = "<< /Type /Catalog /Pages " + reference(m_pagesNumber);
    if (!m_outlineTops.empty()) {
        text += " /Outlines " + reference(m_outlineNumber);
        if (m_showOutline)
            text += " /PageMode /UseOutlines";
    }
    if (m_anyPageLabels) {
        text += " /PageLabels << /Nums [";
        for (const std::string& label : m_pageLabels)
            text += label + ' ';
        text += "] >>";
    }
    // Defaults alone are enough to write a form, with an empty /Fields.
    if (!m_fields.empty() || !m_formEntries.empty()) {
        text += " /AcroForm << /Fields [";
        for (const std::string& field : m_fields)
            text += field + ' ';
        text += ']';
        for (const auto& [key, value] : m_formEntries)
            text += ' ' + NameText(key) + ' ' + value;
        if (!m_formResources.empty()) {
            text += " /DR <<";
            for (const auto& [kind, resources] : m_formResources) {
                text += ' ' + NameText(kind) + " <<";
                for (const auto& [name, resource] : resources)
                    text += ' ' + NameText(name) + ' ' + resource;
                text += " >>";
            }
            text += " >>";
        }
        text += " >>";
    }
    if (m_headerVersion < m_version)
        text += " /Version " + NameText(versionText(m_version));
    // Declares the protection as an extension of 1.7, which is why start() raises the header to
    // that version.
    if (m_protection)
        text += " /Extensions << /ADBE << /BaseVersion /1.7 /ExtensionLevel 8 >> >>";
    return text + " >>";
}

// The length of the file were it ended here, as a join without information
// ends it: the catalog, then the cross-reference table and the trailer.
// Counted, not written: the table and the catalog are small.
long long StreamedJoin::bytesEndingHere()
{
    Pl_Discard nowhere;
    // A second writer made from the state of m_writer takes the root's number and the ending, so
    // the real output is not touched.
    PdfObjectWriter ending(m_writer, nowhere);
    const int root = ending.reserve();
    ending.writeObject(root, catalog());
    ending.finish(root, 0, 0, m_firstIdWord);
    return ending.bytesWritten();
}

void StreamedJoin::finish()
{
    // Thrown before anything is written here; with no page, start() has not run either, so there
    // is no header and no page tree number.
    if (m_pages.empty())
        throw EngineError("the page ranges select no page");

    std::string kids;
    // Ten bytes fit a reference with a five-digit number and its blank, as in "12345 0 R ".
    kids.reserve(m_pages.size() * 10);
    for (const int page : m_pages)
        kids += reference(page) + ' ';
    m_writer.writeObject(m_pagesNumber, "<< /Type /Pages /Kids [" + kids + "] /Count " +
                                            std::to_string(m_pages.size()) + " >>");

    if (!m_outlineTops.empty()) {
        for (std::size_t i = 0; i < m_outlineTops.size(); ++i) {
            std::string item = "<<" + m_outlineTops[i].entries + " /Parent " +
                               reference(m_outlineNumber);
            // The first entry gets no /Prev and the last no /Next, which is how a reader finds the
            // ends of the list.
            if (i > 0)
                item += " /Prev " + reference(m_outlineTops[i - 1].number);
            if (i + 1 < m_outlineTops.size())
                item += " /Next " + reference(m_outlineTops[i + 1].number);
            m_writer.writeObject(m_outlineTops[i].number, item + " >>");
        }
        m_writer.writeObject(m_outlineNumber,
                             "<< /Type /Outlines /First " + reference(m_outlineTops.front().number) +
                                 " /Last " + reference(m_outlineTops.back().number) + " /Count " +
                                 std::to_string(m_outlineCount) + " >>");
    }

    int info = 0;
    // Must stand after the page tree and outline, which belong in the count, and before the
    // information object, which does not.
    if (m_weighWithoutInfo && !m_protection)
        m_bytesWithoutInfo = bytesEndingHere();
    // Entries apply in order: a later value replaces an earlier one in its place, and an empty
    // value removes the key. Title "A", Author "B", Title "" leaves Author alone. The object is
    // written even if no value remains.
    if (!m_info.empty()) {
        std::vector<std::pair<std::string, std::string>> values;
        for (const InfoEntry& entry : m_info) {
            if (entry.key.empty())
                continue;
            auto found = std::find_if(values.begin(), values.end(),
                                      [&](const auto& value) { return value.first == entry.key; });
            if (entry.value.empty()) {
                if (found != values.end())
                    values.erase(found);
            } else if (found != values.end()) {
                found->second = entry.value;
            } else {
                values.emplace_back(entry.key, entry.value);
            }
        }
        std::string text = "<<";
        // newUnicodeString turns the UTF-8 value into PDFDocEncoding where that can hold it, else
        // UTF-16, and stringText writes the resulting bytes.
        for (const auto& [key, value] : values)
            text += ' ' + NameText("/" + key) + ' ' +
                    m_writer.stringText(
                        QPDFObjectHandle::newUnicodeString(value).getStringValue());
        info = m_writer.reserve();
        m_writer.writeObject(info, text + " >>");
    }

    const int root = m_writer.reserve();
    m_writer.writeObject(root, catalog());
    // Zero stands for no encryption dictionary, as it does for info above.
    int encrypt = 0;
    if (m_protection) {
        encrypt = m_writer.reserve();
        m_writer.writeObject(encrypt, m_protection->dictionary());
    }
    // Comes last, as every object must be written before the cross-reference table can give its
    // place.
    m_writer.finish(root, info, encrypt, m_firstIdWord);
}

} // namespace pageengine
