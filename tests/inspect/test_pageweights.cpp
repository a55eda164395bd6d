#include "inspect/pageweights.h"
#include "pdffixtures.h"
#include "testfiles.h"

#include <QTemporaryDir>
#include <QTest>

namespace
{

// A PDF of the objects given (object n at index n - 1), root 1, with a
// cross-reference table a reader can follow.
QByteArray RawPdf(const QList<QByteArray>& objects)
{
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (int n = 1; n <= objects.size(); ++n) {
        offsets << pdf.size();
        pdf += QByteArray::number(n) + " 0 obj\n" + objects[n - 1] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

QByteArray Stream(int bytes)
{
    return "<< /Length " + QByteArray::number(bytes) + " >>\nstream\n" + QByteArray(bytes, 'x') +
           "\nendstream";
}

} // namespace

// The estimate a split by size starts from: what each page brings to a file.
class TestPageWeights : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void pagesWeighWhatTheyCarry()
    {
        PdfFixtureOptions options;
        options.pages = 3;
        options.paddingBytesOfPage = {1000, 9000, 4000};
        const QString path = m_dir.filePath(QStringLiteral("padded.pdf"));
        WriteFixturePdf(path, options);
        const std::optional<PageWeights> weights = PageWeights::read(path);
        QVERIFY(weights);
        QCOMPARE(weights->pageCount(), 3);
        for (int page = 1; page <= 3; ++page) {
            const double padding = options.paddingBytesOfPage[std::size_t(page - 1)];
            QVERIFY2(weights->bytes(page, page) > padding &&
                         weights->bytes(page, page) < padding + 4000,
                     qPrintable(QString::number(weights->bytes(page, page))));
        }
        // What pages share (the font) counts once.
        QVERIFY(weights->bytes(1, 2) < weights->bytes(1, 1) + weights->bytes(2, 2));
        QCOMPARE(weights->firstPageBeyond(1, weights->bytes(1, 1) + 100), 2);
        QCOMPARE(weights->firstPageBeyond(2, 1e9), 4);
    }

    // A tree of nodes, whose pages inherit resources from a node: pages in
    // the order a reader shows them, each with what it inherits.
    void pagesOfANestedTreeInOrderWithInheritedResources()
    {
        const QByteArray pdf = RawPdf({
            "<< /Type /Catalog /Pages 2 0 R >>",
            // The root node holds a font every page without resources of its own inherits.
            "<< /Type /Pages /Count 3 /Kids [3 0 R 6 0 R] /Resources << /Font << /F1 9 0 R >> >> "
            ">>",
            "<< /Type /Pages /Count 2 /Parent 2 0 R /Kids [4 0 R 5 0 R] >>",
            "<< /Type /Page /Parent 3 0 R /Contents 7 0 R >>",
            "<< /Type /Page /Parent 3 0 R /Contents 8 0 R /Resources << >> >>",
            "<< /Type /Page /Parent 2 0 R /Contents 10 0 R >>",
            Stream(1000),
            Stream(3000),
            "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /FontFile 11 0 R >>",
            Stream(6000),
            Stream(20000),
        });
        const QString path = m_dir.filePath(QStringLiteral("nested.pdf"));
        QVERIFY(WriteFileBytes(path, pdf));
        const std::optional<PageWeights> weights = PageWeights::read(path);
        QVERIFY(weights);
        QCOMPARE(weights->pageCount(), 3);
        const auto own = [&weights](int page) { return weights->bytes(page, page); };
        // Contents 1000, 3000, 6000; the 20000-byte font for pages 1 and 3 only.
        QVERIFY2(own(1) > 21000 && own(1) < 24000, qPrintable(QString::number(own(1))));
        QVERIFY2(own(2) > 3000 && own(2) < 6000, qPrintable(QString::number(own(2))));
        QVERIFY2(own(3) > 26000 && own(3) < 29000, qPrintable(QString::number(own(3))));
        QVERIFY(weights->bytes(1, 3) < own(1) + own(2) + own(3) - 19000);
    }

    void aLoopInThePageTreeGivesNoEstimate()
    {
        const QByteArray pdf = RawPdf({
            "<< /Type /Catalog /Pages 2 0 R >>",
            "<< /Type /Pages /Count 2 /Kids [3 0 R 2 0 R] >>",
            "<< /Type /Page /Parent 2 0 R >>",
        });
        const QString path = m_dir.filePath(QStringLiteral("loop.pdf"));
        QVERIFY(WriteFileBytes(path, pdf));
        QVERIFY(!PageWeights::read(path));
    }
};

QTEST_GUILESS_MAIN(TestPageWeights)
#include "test_pageweights.moc"
