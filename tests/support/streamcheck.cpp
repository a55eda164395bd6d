/*
 * Reads PDFs back through libqpdf so that tests can judge what was written. One path walks the
 * objects of a file and turns warnings and decoding errors into lines of text; the other hashes
 * what each page draws, so that pages of different files can be compared. Both open the file and
 * decode streams through the same two helpers, which throw on failure: the first path catches
 * that, the second lets it reach the caller.
 */
#include "streamcheck.h"

#include <QCryptographicHash>
#include <QFile>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <exception>
#include <map>
#include <memory>
#include <string>

namespace
{

void openPdf(QPDF& pdf, const QString& path, const QString& password)
{
    pdf.setSuppressWarnings(true); // kept, and asked for afterwards
    pdf.processFile(QFile::encodeName(path).constData(), password.toUtf8().constData());
}

QByteArray decoded(QPDFObjectHandle stream)
{
    // A stream whose filters this decode level cannot undo makes getStreamData throw.
    const std::shared_ptr<Buffer> data = stream.getStreamData(qpdf_dl_generalized);
    return QByteArray(reinterpret_cast<const char*>(data->getBuffer()), qsizetype(data->getSize()));
}

} // namespace

QStringList StreamFaults(const QString& path, const QString& password)
{
    QStringList faults;
    QPDF pdf;
    try {
        openPdf(pdf, path, password);
        for (QPDFObjectHandle object : pdf.getAllObjects()) {
            if (!object.isStream())
                continue;
            // Caught for each object, so that one bad stream does not hide the faults of those
            // after it.
            try {
                decoded(object);
            } catch (const std::exception& error) {
                faults << QStringLiteral("object %1: %2")
                              .arg(QString::fromStdString(object.getObjGen().unparse(' ')),
                                   QString::fromUtf8(error.what()));
            }
        }
    } catch (const std::exception& error) {
        faults << QStringLiteral("cannot be read: %1").arg(QString::fromUtf8(error.what()));
    }
    // Asked for last, since decoding can add warnings to those from opening, and outside the try,
    // so that a failed open still reports its own.
    for (const QPDFExc& warning : pdf.getWarnings())
        faults << QString::fromUtf8(warning.what());
    return faults;
}

QList<QByteArray> PageContentDigests(const QString& path, const QString& password)
{
    QPDF pdf;
    openPdf(pdf, path, password);
    QList<QByteArray> digests;
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (QPDFObjectHandle content : page.getPageContents())
            hash.addData(decoded(content));
        // By name, so that the digest does not hang on the objects' numbers.
        std::map<std::string, QPDFObjectHandle> drawn = page.getImages();
        for (auto& [name, form] : page.getFormXObjects())
            drawn.emplace(name, form);
        for (auto& [name, object] : drawn) {
            // The name is hashed too, so that two images that trade names change the digest.
            hash.addData(QByteArray::fromStdString(name));
            hash.addData(decoded(object));
        }
        digests << hash.result();
    }
    return digests;
}

QList<QByteArray> DigestsOfPages(const QList<QByteArray>& digests, const std::vector<int>& pages)
{
    QList<QByteArray> chosen;
    // Page 3 is digests[2]; a number outside the list gives an empty digest.
    for (const int page : pages)
        chosen << digests.value(page - 1);
    return chosen;
}
