#include "jobrunner.h"

#include "atomicoutput.h"
#include "engineerror.h"
#include "infofile.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFJob.hh>
#include <qpdf/QPDFLogger.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <qpdf/QUtil.hh>

#include <map>

namespace pageengine
{
namespace
{

// Keeps libqpdf quiet: the engine reports one line of its own per failure.
std::shared_ptr<QPDFLogger> silentLogger()
{
    auto logger = QPDFLogger::create();
    logger->setInfo(logger->discard());
    logger->setWarn(logger->discard());
    logger->setError(logger->discard());
    return logger;
}

const char* passwordOrNull(const std::optional<std::string>& password)
{
    return password ? password->c_str() : nullptr;
}

void openInput(QPDF& pdf, const std::string& path, const std::optional<std::string>& password)
{
    pdf.setLogger(silentLogger());
    pdf.setSuppressWarnings(true);
    pdf.processFile(path.c_str(), password ? password->c_str() : "");
}

int pageCountOf(const std::string& path, const std::optional<std::string>& password)
{
    QPDF pdf;
    openInput(pdf, path, password);
    return static_cast<int>(QPDFPageDocumentHelper(pdf).getAllPages().size());
}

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

} // namespace

void JobRunner::run()
{
    AtomicOutputFile output(m_request.output);
    const bool finishing = m_request.infoFile || m_request.userPassword;
    if (!m_request.selectsPages()) {
        writeFinished(m_request.inputs.front().path, m_request.inputPassword, output.path());
    } else if (!finishing) {
        selectPages(output.path());
    } else {
        AtomicOutputFile selected(m_request.output);
        selectPages(selected.path());
        writeFinished(selected.path(), std::nullopt, output.path());
    }
    output.commit();
}

std::vector<JobRunner::PageSource> JobRunner::plannedSources() const
{
    std::map<std::string, int> pageCounts;
    std::vector<PageSource> sources;
    for (const PageRange& range : m_request.ranges) {
        const JobInput& input = m_request.input(range.handle);
        std::string pages;
        if (range.needsPageCount()) {
            // Rare: only then is the input opened an extra time.
            auto known = pageCounts.find(range.handle);
            if (known == pageCounts.end())
                known = pageCounts
                            .emplace(range.handle, pageCountOf(input.path, m_request.inputPassword))
                            .first;
            for (const int page : range.pages(known->second))
                pages += (pages.empty() ? "" : ",") + std::to_string(page);
        } else {
            pages = range.qpdfRange();
        }
        if (!pages.empty())
            sources.push_back({input.path, pages});
    }
    if (sources.empty())
        throw EngineError("the page ranges select no page");
    return sources;
}

void JobRunner::selectPages(const std::string& destination) const
{
    const std::vector<PageSource> sources = plannedSources();
    QPDFJob job;
    job.setLogger(silentLogger());
    job.setMessagePrefix("pgePS");
    auto config = job.config();
    config->emptyInput()->outputFile(destination);
    auto pages = config->pages();
    for (const PageSource& source : sources)
        pages->pageSpec(source.path, source.pages, passwordOrNull(m_request.inputPassword));
    pages->endPages();
    config->checkConfiguration();
    job.run();
    if (job.getExitCode() == QPDFJob::EXIT_ERROR)
        throw EngineError("the pages could not be copied");
}

void JobRunner::writeFinished(const std::string& source, const std::optional<std::string>& password,
                              const std::string& destination) const
{
    QPDF pdf;
    openInput(pdf, source, password);
    applyInfo(pdf);

    QPDFWriter writer(pdf, destination.c_str());
    if (m_request.userPassword) {
        const std::string owner = randomOwnerPassword();
        writer.setR6EncryptionParameters(m_request.userPassword->c_str(), owner.c_str(), true, true,
                                         true, true, true, true, qpdf_r3p_full, true);
    } else {
        writer.setPreserveEncryption(false);
    }
    writer.write();
}

void JobRunner::applyInfo(QPDF& pdf) const
{
    if (!m_request.infoFile)
        return;
    const std::vector<InfoEntry> entries = ReadInfoFile(*m_request.infoFile);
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

} // namespace pageengine
