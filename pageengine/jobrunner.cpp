#include "jobrunner.h"

#include "atomicoutput.h"
#include "engineerror.h"
#include "pageassembler.h"
#include "pagesource.h"
#include "pdfinput.h"
#include "regularfile.h"
#include "streamedjoin.h"
#include "structurerepair.h"

#include <qpdf/Pl_Count.hh>
#include <qpdf/Pl_Discard.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>
#include <qpdf/QUtil.hh>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <set>
#include <unistd.h>

namespace pageengine
{
namespace
{

// A fresh owner password nobody is told: only the user password matters.
std::string randomOwnerPassword()
{
    unsigned char bytes[24];
    QUtil::initializeWithRandomBytes(bytes, sizeof bytes);
    return QUtil::hex_encode(std::string(reinterpret_cast<const char*>(bytes), sizeof bytes));
}

QPDFObjectHandle infoDictionary(QPDF& pdf)
{
    QPDFObjectHandle trailer = pdf.getTrailer();
    QPDFObjectHandle info = trailer.getKey("/Info");
    if (info.isDictionary())
        return info;
    info = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    trailer.replaceKey("/Info", info);
    return info;
}

// Marks the last page taken through each input whose pages are odd in
// number, for a blank page to follow it.
template <typename Page>
void MarkBlankAfterOdd(std::vector<Page>& pages)
{
    std::map<std::size_t, std::pair<std::size_t, std::size_t>> inputs; // count, last position
    for (std::size_t i = 0; i < pages.size(); ++i) {
        auto& [count, last] = inputs[pages[i].input];
        ++count;
        last = i;
    }
    for (const auto& [input, taken] : inputs)
        if (taken.first % 2 == 1)
            pages[taken.second].blankAfter = true;
}

void applyInfo(QPDF& pdf, const std::vector<InfoEntry>& entries)
{
    if (entries.empty())
        return;
    QPDFObjectHandle info = infoDictionary(pdf);
    for (const InfoEntry& entry : entries) {
        if (entry.key.empty())
            continue;
        const std::string key = "/" + entry.key;
        if (entry.value.empty())
            info.removeKey(key);
        else
            info.replaceKey(key, QPDFObjectHandle::newUnicodeString(entry.value));
    }
}

// The writer keeps the first word of a document's ID; one without an ID gets
// a random one here, since writing to a pipeline the writer would make it
// from the time and the Info alone, the same for outputs of one second.
void giveIdentifierIfMissing(QPDF& pdf)
{
    QPDFObjectHandle trailer = pdf.getTrailer();
    if (trailer.getKey("/ID").isArray())
        return;
    unsigned char bytes[16];
    QUtil::initializeWithRandomBytes(bytes, sizeof bytes);
    const QPDFObjectHandle word = QPDFObjectHandle::newString(
        std::string(reinterpret_cast<const char*>(bytes), sizeof bytes));
    trailer.replaceKey("/ID", QPDFObjectHandle::newArray({word, word}));
}

// The path a link stands for, read without following it any further.
std::string linkTarget(const std::string& link)
{
    std::vector<char> target(PATH_MAX + 1);
    const ssize_t length = ::readlink(link.c_str(), target.data(), target.size());
    if (length < 0)
        throw EngineError("cannot read the output link " + link + ": " + std::strerror(errno));
    if (length == 0 || std::size_t(length) >= target.size() || target[0] != '/')
        throw EngineError("the output link " + link + " does not name a full path");
    return std::string(target.data(), std::size_t(length));
}

// What went wrong inside libqpdf while the output was made, in our words.
// A file at path of size bytes that holds no data: the measure a weighed
// output leaves. It takes no room on the disk, so weighing never fails for
// want of space.
void leaveFileOfSize(const std::string& path, long long size)
{
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        throw EngineError("cannot write " + path + ": " + std::strerror(errno));
    const bool sized = ::ftruncate(fd, static_cast<off_t>(size)) == 0;
    const int error = errno;
    if (::close(fd) != 0 && sized)
        throw EngineError("cannot write " + path + ": " + std::strerror(errno));
    if (!sized)
        throw EngineError("cannot write " + path + ": " + std::strerror(error));
}

[[noreturn]] void rethrowAsOutputFailure(const std::string& output)
{
    try {
        throw;
    } catch (const EngineError&) {
        throw;
    } catch (const QPDFExc& e) {
        throw EngineError("cannot make " + output + ": " + DamagedInput(e));
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        throw EngineError("cannot make " + output + ": the PDF library failed");
    }
}

} // namespace

JobRunner::JobRunner(const JobRequest& request)
    : m_request(request),
      m_output(request.outputViaLink ? linkTarget(request.output) : request.output)
{
}

void JobRunner::run()
{
    // Read first: a bad info file fails the job before any other work.
    const std::vector<InfoEntry> info =
        m_request.infoFile ? ReadInfoFile(*m_request.infoFile) : std::vector<InfoEntry>();
    if (m_request.selectsPages())
        selectPages(info);
    else
        copyWholeInput(info);
}

void JobRunner::copyWholeInput(const std::vector<InfoEntry>& info) const
{
    // Parsed afresh and changed in place, so never kept for later jobs.
    const JobInput& input = m_request.inputs.front();
    const std::shared_ptr<QPDF> pdf =
        ParsePdf(RegularFile(input.path, "the input"), input.password);
    if (m_request.repair)
        RepairDocumentStructure(*pdf);
    applyInfo(*pdf, info);
    write(*pdf, nullptr);
}

void JobRunner::selectPages(const std::vector<InfoEntry>& info) const
{
    // Runs of ranges that take pages from one source, in order. A source
    // that comes back after another one is read whole for the job: its
    // later pages may be linked to from its earlier ones.
    std::vector<SourceRun> runs;
    std::set<SourceKey> done;
    for (const PageRange& range : m_request.ranges) {
        const JobInput& input = m_request.input(range.handle);
        const SourceKey key{input.path, input.password};
        if (runs.empty() || runs.back().key != key) {
            if (!done.insert(key).second) {
                assemblePages(info);
                return;
            }
            runs.push_back({key, &input, {}});
        }
        runs.back().ranges.push_back(&range);
    }
    joinStreamed(runs, info);
}

void JobRunner::joinStreamed(const std::vector<SourceRun>& runs,
                             const std::vector<InfoEntry>& info) const
{
    // The source of the job's first input is kept for the next job, which
    // often takes pages from it too; every other one goes once written.
    std::optional<SourceKey> keptKey;
    for (const JobInput& input : m_request.inputs)
        if (std::any_of(runs.begin(), runs.end(), [&](const SourceRun& run) {
                return run.key == SourceKey{input.path, input.password};
            })) {
            keptKey = SourceKey{input.path, input.password};
            break;
        }
    std::shared_ptr<PageSource> kept;

    // A protected output differs from its plain weight in every string and
    // stream, so that is weighed apart; an unprotected one differs only in
    // its information, which its writing leaves out of a count of its own.
    const bool weighedApart = m_request.plainWeight && m_request.userPassword;
    const bool weighedOnTheWay = m_request.plainWeight && !m_request.userPassword;

    // How long the output is, and how long without its information when
    // weighed on the way.
    struct Lengths {
        long long whole;
        long long withoutInfo;
    };
    using StreamData = PdfObjectWriter::StreamData;
    const auto join = [&](Pipeline& pipeline, bool finished, StreamData streamData) {
        StreamedJoin joined(pipeline, finished ? info : std::vector<InfoEntry>(),
                            finished ? m_request.userPassword : std::nullopt, streamData);
        if (finished && weighedOnTheWay)
            joined.weighWithoutInfo();
        bool stopped = false;
        const auto stop = [&] { return stopped = stopped || stopRequested(); };
        for (const SourceRun& run : runs) {
            if (&run != &runs.front() && stop())
                break;
            std::shared_ptr<PageSource> source =
                run.key == keptKey && kept ? kept : sourceFor(*run.input, FileHandling::KeepOpen);
            if (run.key == keptKey)
                kept = source;
            std::vector<JoinedPage> pages;
            std::map<std::size_t, std::string> titles;
            for (const PageRange* range : run.ranges) {
                const JobInput& input = m_request.input(range->handle);
                const auto index = static_cast<std::size_t>(&input - m_request.inputs.data());
                for (const int page : range->pages(source->pageCount()))
                    pages.push_back({page, index});
                if (input.bookmarkTitle)
                    titles.emplace(index, *input.bookmarkTitle);
            }
            if (m_request.blankAfterOdd)
                MarkBlankAfterOdd(pages);
            try {
                joined.addPages(*source, pages, titles, stop);
            } catch (...) {
                rethrowAsOutputFailure(m_output);
            }
        }
        try {
            joined.finish();
        } catch (...) {
            rethrowAsOutputFailure(m_output);
        }
        return Lengths{joined.bytesWritten(), joined.bytesWithoutInfo()};
    };

    const auto weighInto = [&](const std::string& path, bool finished) {
        Pl_Discard nowhere;
        leaveFileOfSize(path, join(nowhere, finished, StreamData::CountedOnly).whole);
    };
    if (m_request.sizeOnly) {
        weighInto(m_output, true);
    } else {
        if (weighedApart)
            weighInto(*m_request.plainWeight, false);
        using Durability = AtomicOutputFile::Durability;
        AtomicOutputFile output(m_output,
                                m_request.scratchOutput ? Durability::Scratch : Durability::Synced,
                                m_request.replaces);
        const Lengths written = join(output.pipeline(), true, StreamData::Written);
        if (weighedOnTheWay)
            leaveFileOfSize(*m_request.plainWeight, written.withoutInfo);
        output.commit();
    }
    if (kept)
        PageSourceCache::instance().keep(std::move(kept));
}

void JobRunner::assemblePages(const std::vector<InfoEntry>& info) const
{
    // Handles naming one file with one password share its source, so that
    // a page taken through both becomes a second page, not a second copy.
    std::map<SourceKey, std::shared_ptr<PageSource>> sources;
    struct PageTaken {
        PageSource* source;
        int number;
        std::size_t input;
        bool blankAfter = false;
    };
    std::vector<PageTaken> pages;
    // Beyond a few hundred inputs a job would hold more files open than a
    // process may: each is then opened for every read and closed again.
    std::set<SourceKey> inputs;
    for (const JobInput& input : m_request.inputs)
        inputs.insert({input.path, input.password});
    const FileHandling handling = inputs.size() > InputsKeptOpenAtMost
                                      ? FileHandling::OpenForEachRead
                                      : FileHandling::KeepOpen;
    for (const PageRange& range : m_request.ranges) {
        const JobInput& input = m_request.input(range.handle);
        std::shared_ptr<PageSource>& source = sources[{input.path, input.password}];
        if (!source)
            source = sourceFor(input, handling);
        const auto index = static_cast<std::size_t>(&input - m_request.inputs.data());
        for (const int page : range.pages(source->pageCount()))
            pages.push_back({source.get(), page, index});
    }
    if (m_request.blankAfterOdd)
        MarkBlankAfterOdd(pages);
    if (pages.empty())
        throw EngineError("the page ranges select no page");

    {
        PageAssembler assembler;
        try {
            for (const PageTaken& taken : pages) {
                assembler.addPage(*taken.source, taken.number, taken.input);
                if (taken.blankAfter)
                    assembler.addBlankPage();
            }
            for (std::size_t i = 0; i < m_request.inputs.size(); ++i)
                if (const auto& title = m_request.inputs[i].bookmarkTitle)
                    assembler.wrapInput(i, *title);
        } catch (...) {
            rethrowAsOutputFailure(m_output);
        }
        QPDF* document = nullptr;
        try {
            document = &assembler.finish();
        } catch (...) {
            rethrowAsOutputFailure(m_output);
        }
        // Weighed before the information is set: the same document otherwise.
        if (m_request.plainWeight)
            weigh(*document, &assembler.minimumVersion(), *m_request.plainWeight, false);
        applyInfo(*document, info);
        write(*document, &assembler.minimumVersion());
    }

    // The output is written and no longer reads the sources: the first
    // input is kept for the next job, which often takes pages from it too.
    for (const JobInput& input : m_request.inputs)
        if (const auto used = sources.find({input.path, input.password}); used != sources.end()) {
            PageSourceCache::instance().keep(used->second);
            break;
        }
}

bool JobRunner::stopRequested() const
{
    if (!m_request.stopFile || ::access(m_request.stopFile->c_str(), F_OK) != 0)
        return false;
    if (m_request.stopAbandons)
        throw EngineError("stopped before the output was complete");
    return true;
}

std::shared_ptr<PageSource> JobRunner::sourceFor(const JobInput& input, FileHandling handling) const
{
    const RegularFile file(input.path, "the input");
    if (std::shared_ptr<PageSource> kept = PageSourceCache::instance().take(file, input.password))
        return kept;
    return std::make_shared<PageSource>(file, input.password, handling);
}

void JobRunner::write(QPDF& pdf, const PDFVersion* minimumVersion) const
{
    if (m_request.sizeOnly) {
        weigh(pdf, minimumVersion, m_output, true);
        return;
    }
    using Durability = AtomicOutputFile::Durability;
    AtomicOutputFile output(m_output,
                            m_request.scratchOutput ? Durability::Scratch : Durability::Synced,
                            m_request.replaces);
    serialize(pdf, minimumVersion, output.pipeline());
    output.commit();
}

void JobRunner::weigh(QPDF& pdf, const PDFVersion* minimumVersion, const std::string& path,
                      bool protect) const
{
    // Counted on the way to nowhere: no data reaches a disk.
    Pl_Discard nowhere;
    Pl_Count counted("size", &nowhere);
    serialize(pdf, minimumVersion, counted, protect);
    leaveFileOfSize(path, counted.getCount());
}

void JobRunner::serialize(QPDF& pdf, const PDFVersion* minimumVersion, Pipeline& pipeline,
                          bool protect) const
{
    try {
        giveIdentifierIfMissing(pdf);
        QPDFWriter writer(pdf);
        writer.setOutputPipeline(&pipeline);
        if (minimumVersion)
            writer.setMinimumPDFVersion(*minimumVersion);
        if (protect && m_request.userPassword) {
            const std::string owner = randomOwnerPassword();
            writer.setR6EncryptionParameters(m_request.userPassword->c_str(), owner.c_str(), true,
                                             true, true, true, true, true, qpdf_r3p_full, true);
        } else {
            writer.setPreserveEncryption(false);
        }
        writer.write();
    } catch (...) {
        rethrowAsOutputFailure(m_output);
    }
}

} // namespace pageengine
