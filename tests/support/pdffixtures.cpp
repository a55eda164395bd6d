#include "pdffixtures.h"

#include <QTest>

#include <QFile>
#include <QRegularExpression>

#include <qpdf/Pl_String.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <cstdint>
#include <regex>
#include <stdexcept>
#include <string>

namespace
{

std::string nativePath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

std::string utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

void openPdf(QPDF& pdf, const QString& path, const QString& password)
{
    pdf.setSuppressWarnings(true);
    pdf.processFile(nativePath(path).c_str(), utf8(password).c_str());
}

QPDFObjectHandle helveticaFont(QPDF& pdf)
{
    return pdf.makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"));
}

QPDFObjectHandle numberedPage(QPDF& pdf, int number, const QPDFObjectHandle& font)
{
    const std::string content =
        "BT /F1 36 Tf 72 700 Td (Page " + std::to_string(number) + ") Tj ET\n";
    QPDFObjectHandle page = QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 612 792] >>");
    QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
    QPDFObjectHandle fonts = QPDFObjectHandle::newDictionary();
    fonts.replaceKey("/F1", font);
    resources.replaceKey("/Font", fonts);
    page.replaceKey("/Resources", resources);
    page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, content));
    return pdf.makeIndirectObject(page);
}

// Draws an image of bytes noise on page, so that it holds that many bytes.
void pad(QPDF& pdf, QPDFObjectHandle page, int bytes)
{
    std::string noise(std::size_t(bytes), '\0');
    std::uint32_t state = 0x9E3779B9u ^ std::uint32_t(bytes) ^ std::uint32_t(page.getObjectID());
    for (char& byte : noise) {
        state = state * 1664525u + 1013904223u;
        byte = char(state >> 24);
    }
    QPDFObjectHandle image = QPDFObjectHandle::newStream(&pdf, noise);
    image.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
    image.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/Image"));
    image.getDict().replaceKey("/Width", QPDFObjectHandle::newInteger(bytes));
    image.getDict().replaceKey("/Height", QPDFObjectHandle::newInteger(1));
    image.getDict().replaceKey("/ColorSpace", QPDFObjectHandle::newName("/DeviceGray"));
    image.getDict().replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
    QPDFObjectHandle xobjects = QPDFObjectHandle::newDictionary();
    xobjects.replaceKey("/Noise", image);
    page.getKey("/Resources").replaceKey("/XObject", xobjects);
    QPDFPageObjectHelper(page).addPageContents(
        QPDFObjectHandle::newStream(&pdf, "q 500 0 0 4 72 72 cm /Noise Do Q\n"), false);
}

void addInfo(QPDF& pdf, const PdfFixtureOptions& options)
{
    const std::pair<const char*, const QString*> entries[] = {{"/Title", &options.title},
                                                              {"/Author", &options.author},
                                                              {"/Subject", &options.subject},
                                                              {"/Keywords", &options.keywords}};
    QPDFObjectHandle info = QPDFObjectHandle::newDictionary();
    bool any = false;
    for (const auto& [key, value] : entries) {
        if (value->isEmpty())
            continue;
        info.replaceKey(key, QPDFObjectHandle::newUnicodeString(utf8(*value)));
        any = true;
    }
    if (any)
        pdf.getTrailer().replaceKey("/Info", pdf.makeIndirectObject(info));
}

void protect(QPDFWriter& writer, const PdfFixtureOptions& options)
{
    const std::string user = utf8(options.userPassword);
    const std::string owner =
        utf8(options.ownerPassword.isEmpty() ? options.userPassword : options.ownerPassword);
    switch (options.protection) {
    case FixtureProtection::None:
        return;
    case FixtureProtection::Aes256:
        writer.setR6EncryptionParameters(user.c_str(), owner.c_str(), true, true, true, true, true,
                                         true, qpdf_r3p_full, true);
        return;
    case FixtureProtection::Aes128:
        writer.setR4EncryptionParametersInsecure(user.c_str(), owner.c_str(), true, true, true,
                                                 true, true, true, qpdf_r3p_full, true, true);
        return;
    case FixtureProtection::Rc4_128:
        writer.setR3EncryptionParametersInsecure(user.c_str(), owner.c_str(), true, true, true,
                                                 true, true, true, qpdf_r3p_full);
        return;
    case FixtureProtection::Rc4_40:
        writer.setR2EncryptionParametersInsecure(user.c_str(), owner.c_str(), true, true, true,
                                                 true);
        return;
    }
}

int pageNumberShownBy(QPDFPageObjectHelper& page)
{
    std::string content;
    Pl_String sink("page content", nullptr, content);
    page.pipeContents(&sink);
    static const std::regex shown(R"(\(Page (\d+)\))");
    std::smatch match;
    if (!std::regex_search(content, match, shown))
        return 0;
    return std::stoi(match[1].str());
}

} // namespace

void WriteFixturePdf(const QString& path, const PdfFixtureOptions& options)
{
    if (options.pages < 1)
        throw std::invalid_argument("a fixture needs at least one page");
    QPDF pdf;
    pdf.emptyPDF();
    const QPDFObjectHandle font = helveticaFont(pdf);
    QPDFPageDocumentHelper pages(pdf);
    for (int n = 0; n < options.pages; ++n) {
        QPDFObjectHandle page = numberedPage(pdf, options.firstPageNumber + n, font);
        const int padding = std::size_t(n) < options.paddingBytesOfPage.size()
                                ? options.paddingBytesOfPage[std::size_t(n)]
                                : options.paddingBytesPerPage;
        if (padding > 0)
            pad(pdf, page, padding);
        pages.addPage(QPDFPageObjectHelper(page), false);
    }
    addInfo(pdf, options);

    const std::string target = nativePath(path); // the writer keeps the pointer
    QPDFWriter writer(pdf, target.c_str());
    protect(writer, options);
    writer.write();
}

std::vector<int> ReadPageNumbers(const QString& path, const QString& password)
{
    QPDF pdf;
    openPdf(pdf, path, password);
    std::vector<int> numbers;
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages())
        numbers.push_back(pageNumberShownBy(page));
    return numbers;
}

std::vector<int> PageSpan(int first, int last)
{
    std::vector<int> numbers;
    for (int number = first; number <= last; ++number)
        numbers.push_back(number);
    return numbers;
}

QByteArray WithoutDocumentId(QByteArray pdf)
{
    static const QRegularExpression id(QStringLiteral("/ID \\[<[0-9a-f]*><[0-9a-f]*>\\]"));
    QString text = QString::fromLatin1(pdf);
    text.replace(id, QStringLiteral("/ID []"));
    return text.toLatin1();
}

QString ReadInfoValue(const QString& path, const QString& key, const QString& password)
{
    QPDF pdf;
    openPdf(pdf, path, password);
    QPDFObjectHandle info = pdf.getTrailer().getKey("/Info");
    if (!info.isDictionary())
        return {};
    QPDFObjectHandle value = info.getKey("/" + utf8(key));
    if (!value.isString())
        return {};
    return QString::fromStdString(value.getUTF8Value());
}

bool IsEncrypted(const QString& path)
{
    try {
        QPDF pdf;
        openPdf(pdf, path, {});
        return pdf.isEncrypted();
    } catch (const QPDFExc& e) {
        if (e.getErrorCode() == qpdf_e_password)
            return true;
        throw;
    }
}

bool OpensWithPassword(const QString& path, const QString& password)
{
    try {
        QPDF pdf;
        openPdf(pdf, path, password);
        return true;
    } catch (const QPDFExc& e) {
        if (e.getErrorCode() == qpdf_e_password)
            return false;
        throw;
    }
}

int EncryptionRevision(const QString& path, const QString& password)
{
    QPDF pdf;
    openPdf(pdf, path, password);
    int revision = 0;
    int permissions = 0;
    return pdf.isEncrypted(revision, permissions) ? revision : 0;
}

QString WriteProtectedFixture(const QString& folder, FixtureProtection protection,
                              const QString& userPassword, int pages, const PdfFixtureOptions& info)
{
    static int made = 0;
    PdfFixtureOptions options = info;
    options.pages = pages;
    options.protection = protection;
    options.userPassword = userPassword;
    options.ownerPassword = QStringLiteral("owner");
    const QString path = QStringLiteral("%1/protected-%2.pdf").arg(folder).arg(++made);
    WriteFixturePdf(path, options);
    return path;
}

void AddProtectionRows()
{
    QTest::addColumn<FixtureProtection>("protection");
    QTest::newRow("AES-256") << FixtureProtection::Aes256;
    QTest::newRow("AES-128") << FixtureProtection::Aes128;
    QTest::newRow("RC4-128") << FixtureProtection::Rc4_128;
    QTest::newRow("RC4-40") << FixtureProtection::Rc4_40;
}
