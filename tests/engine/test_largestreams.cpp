/*
 * Builds three PDFs once, records a digest of each page's content, then runs one engine job per
 * data row and compares the output's pages with the digests of their source pages. The data
 * function names the pages an output must show, while the switch in the test builds the job that
 * should produce them, so the two have to change together. The digests taken in initTestCase() are
 * the only reference, which is why the fixtures are themselves checked before any job runs.
 */
#include "common/workfolder.h"
#include "engine/enginerunner.h"
#include "engine/finishing.h"
#include "pageenginetestsupport.h"
#include "pdffixtures.h"
#include "streamcheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <vector>

namespace
{

using Pages = std::vector<int>;

// Which input a page of an output comes from, and its page there.
struct SourcePage {
    QString input; // "large", "other" or "locked"
    int page = 0;
};
using SourcePages = QList<SourcePage>;

// The order is kept and repeats are not merged, because the result stands for the output's pages
// from first to last.
SourcePages pagesOf(const QString& input, const Pages& pages)
{
    SourcePages taken;
    for (const int page : pages)
        taken.append({input, page});
    return taken;
}

// The jobs the program hands the engine, each kind once.
enum class JobKind {
    Pages,
    ScratchPages,
    ProtectedInputPages,
    Join,
    WholeCopy,
    DecryptedCopy,
    RepairedCopy,
    Finishing,
    OutputNamedWithAQuote,
    PagesWithPlainWeight,
    WeighedOnly,
};

} // namespace

// The macro specialises a Qt template, so it stands outside the anonymous namespace; addColumn()
// and QFETCH need both types known to the meta-type system.
Q_DECLARE_METATYPE(JobKind)
Q_DECLARE_METATYPE(SourcePages)

// Streams far larger than the writer's buffer, of images and of long page
// content, through every kind of job: each output must read back whole,
// every stream decoding and every page showing what its source page shows.
class TestLargeStreams : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this after every data row, so the work folder is cleaned between jobs and not
    // just at the end.
    void cleanup() { CleanWorkFolder(); }
    void everyJobWritesLargeStreamsWhole_data();
    void everyJobWritesLargeStreamsWhole();

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QList<QByteArray> expectedDigests(const SourcePages& pages) const;

    QTemporaryDir m_dir;
    BuiltEngineOnly m_engine;
    QString m_large;  // six pages, streams from nothing to several MiB
    QString m_other;  // pages 101 and 102, about a MiB each
    QString m_locked; // m_large's pages under the user password "secret"
    // Keyed by the names used in SourcePage::input; entry 0 of each list is page 1.
    QMap<QString, QList<QByteArray>> m_digests; // of every input's pages
};

void TestLargeStreams::initTestCase()
{
    QVERIFY(m_dir.isValid());
    PdfFixtureOptions large;
    large.pages = 6;
    // Around the writer's 64 KiB buffer, a few hundred KiB, several MiB,
    // and a page with next to nothing between them.
    large.paddingBytesOfPage = {300 * 1024, 0, 3 * 1024 * 1024, 0, 200 * 1024, 64 * 1024};
    // Read together with the padding, entry by entry: page 2 has 400 KiB of drawing and no
    // padding, page 5 has 200 KiB of padding and 5 MiB of drawing, and page 4 has neither.
    large.drawingBytesOfPage = {0, 400 * 1024, 0, 0, 5 * 1024 * 1024, 0};
    m_large = path(QStringLiteral("large.pdf"));
    WriteFixturePdf(m_large, large);

    PdfFixtureOptions other;
    other.pages = 2;
    // Keeps these page numbers apart from the 1 to 6 of the large input. The test data still
    // counts by position, so page 101 is page 1 of "other".
    other.firstPageNumber = 101;
    other.paddingBytesOfPage = {1024 * 1024, 0};
    other.drawingBytesOfPage = {0, 2 * 1024 * 1024};
    m_other = path(QStringLiteral("other.pdf"));
    WriteFixturePdf(m_other, other);

    // Copied from the large options so that only the protection differs; the digest comparison
    // below depends on that.
    PdfFixtureOptions locked = large;
    locked.protection = FixtureProtection::Aes256;
    locked.userPassword = QStringLiteral("secret");
    m_locked = path(QStringLiteral("locked.pdf"));
    WriteFixturePdf(m_locked, locked);

    for (const QString& input : {m_large, m_other, m_locked}) {
        QCOMPARE(StreamFaults(input, QStringLiteral("secret")), QStringList());
        QVERIFY(QFileInfo(input).size() > 1024 * 1024);
    }
    // The padding adds up to 3636 KiB, so a file with the padding alone would fall short of this.
    QVERIFY(QFileInfo(m_large).size() > 5 * 1024 * 1024);
    m_digests[QStringLiteral("large")] = PageContentDigests(m_large);
    m_digests[QStringLiteral("other")] = PageContentDigests(m_other);
    m_digests[QStringLiteral("locked")] = PageContentDigests(m_locked, QStringLiteral("secret"));
    // Equal digests show that they are taken from the decrypted content, so outputs made from the
    // protected input can be compared in the same way.
    QCOMPARE(m_digests[QStringLiteral("locked")], m_digests[QStringLiteral("large")]);
    QCOMPARE(ReadPageNumbers(m_large), PageSpan(1, 6));
}

// Turns 1-based pages into list positions: page 3 of "large" is entry 2. An unknown input or page
// yields an empty digest through value() instead of an out-of-range access.
QList<QByteArray> TestLargeStreams::expectedDigests(const SourcePages& pages) const
{
    QList<QByteArray> digests;
    for (const SourcePage& page : pages)
        digests << m_digests.value(page.input).value(page.page - 1);
    return digests;
}

void TestLargeStreams::everyJobWritesLargeStreamsWhole_data()
{
    QTest::addColumn<JobKind>("kind");
    QTest::addColumn<SourcePages>("pages");
    QTest::addColumn<QString>("password"); // the output's
    const SourcePages all = pagesOf(QStringLiteral("large"), PageSpan(1, 6));
    // Has to list what the page ranges "5-3" and "1" in the test select, in that order.
    const SourcePages chosen = pagesOf(QStringLiteral("large"), {5, 4, 3, 1});
    QTest::newRow("pages of one input") << JobKind::Pages << chosen << QString();
    QTest::newRow("pages into a scratch file") << JobKind::ScratchPages << chosen << QString();
    QTest::newRow("pages of a protected input")
        << JobKind::ProtectedInputPages << pagesOf(QStringLiteral("locked"), {3, 5}) << QString();
    QTest::newRow("a join under bookmark titles")
        << JobKind::Join
        << pagesOf(QStringLiteral("large"), {2, 3}) + pagesOf(QStringLiteral("other"), {1, 2})
        << QString();
    QTest::newRow("a whole copy") << JobKind::WholeCopy << all << QString();
    QTest::newRow("a decrypted copy")
        << JobKind::DecryptedCopy << pagesOf(QStringLiteral("locked"), PageSpan(1, 6))
        << QString();
    QTest::newRow("a repaired copy") << JobKind::RepairedCopy << all << QString();
    QTest::newRow("a finished copy with description and password")
        << JobKind::Finishing << all << QStringLiteral("pw");
    QTest::newRow("an output named with a double quote")
        << JobKind::OutputNamedWithAQuote << chosen << QString();
    QTest::newRow("pages weighed plain while written protected")
        << JobKind::PagesWithPlainWeight << chosen << QStringLiteral("pw");
    QTest::newRow("pages weighed only") << JobKind::WeighedOnly << chosen << QString();
}

void TestLargeStreams::everyJobWritesLargeStreamsWhole()
{
    QFETCH(JobKind, kind);
    QFETCH(SourcePages, pages);
    QFETCH(QString, password);
    const QStringList chosen{QStringLiteral("5-3"), QStringLiteral("1")};
    QString output = path(QStringLiteral("out.pdf"));
    // Most rows share this name, so what an earlier row wrote has to go first.
    QFile::remove(output);
    const std::optional<QString> info = WriteInfoFile(QStringLiteral("Large"), {}, {}, {});
    QVERIFY(info);

    PageJob job;
    switch (kind) {
    case JobKind::Pages:
    case JobKind::WeighedOnly:
        job = PageJobs::Pages(m_large, chosen, output);
        break;
    case JobKind::ScratchPages:
        // The name is appended directly, so WorkFolder() has to end with a separator. The variable
        // is reassigned, not just the job's path, because the checks at the end read from it.
        output = WorkFolder() + QStringLiteral("scratch.pdf");
        job = PageJobs::Pages(m_large, chosen, output).withScratchOutput();
        break;
    case JobKind::ProtectedInputPages:
        // "secret" opens the input only; the row's own password is empty, so the output is
        // expected to open without one.
        job = PageJob{{{m_locked, {QStringLiteral("3"), QStringLiteral("5")},
                        QStringLiteral("secret")}},
                      output,
                      std::nullopt,
                      std::nullopt};
        break;
    case JobKind::Join:
        // "1-end" takes both pages of the other input, giving four output pages: large 2 and 3,
        // then other 1 and 2.
        job = PageJob{{{m_large, {QStringLiteral("2-3")}, {}, QStringLiteral("Large")},
                       {m_other, {QStringLiteral("1-end")}, {}, QStringLiteral("Other")}},
                      output,
                      std::nullopt,
                      std::nullopt};
        break;
    case JobKind::WholeCopy:
        job = PageJobs::WholeCopy(m_large, output);
        break;
    case JobKind::DecryptedCopy:
        job = PageJobs::DecryptedCopy(m_locked, QStringLiteral("secret"), output);
        break;
    case JobKind::RepairedCopy:
        job = PageJobs::RepairedCopy(m_large, {}, output);
        break;
    case JobKind::Finishing:
        job = PageJobs::Finishing(m_large, output, info, password);
        break;
    case JobKind::OutputNamedWithAQuote:
        output = path(QStringLiteral("say \"large\".pdf"));
        job = PageJobs::Pages(m_large, chosen, output);
        break;
    case JobKind::PagesWithPlainWeight:
        job = PageJobs::Pages(m_large, chosen, output);
        job.infoFile = info;
        job.userPassword = password;
        // The output is protected here, so the plain size is reported through a separate file.
        job.plainWeight = path(QStringLiteral("weight"));
        break;
    }
    // Applied after the switch because this kind shares its case with the ordinary page job.
    if (kind == JobKind::WeighedOnly)
        job = job.withSizeOnlyOutput();

    PageEngineRunner engine;
    const EngineReport report = engine.run(job);
    QVERIFY2(report.succeeded(), qPrintable(report.reason));

    if (kind == JobKind::WeighedOnly || kind == JobKind::PagesWithPlainWeight) {
        // The weight is what the same pages written plain take.
        const QString weighed =
            kind == JobKind::WeighedOnly ? output : path(QStringLiteral("weight"));
        const QString plain = path(QStringLiteral("plain.pdf"));
        QFile::remove(plain); // a new output never replaces a file it was not told of
        QVERIFY(engine.run(PageJobs::Pages(m_large, chosen, plain)).succeeded());
        // Compares sizes only; the content is checked further down.
        QCOMPARE(QFileInfo(weighed).size(), QFileInfo(plain).size());
        if (kind == JobKind::WeighedOnly)
            output = plain; // the weighed file holds no data; the plain one is checked
    }
    QCOMPARE(StreamFaults(output, password), QStringList());
    // Comparing whole lists also catches a missing, extra or misplaced page, not just altered
    // content.
    QCOMPARE(PageContentDigests(output, password), expectedDigests(pages));
    // Opening with the right password would also work on an unprotected file, so the empty
    // password has to be refused as well.
    if (!password.isEmpty())
        QVERIFY(!OpensWithPassword(output, {}));
}

QTEST_GUILESS_MAIN(TestLargeStreams)
#include "test_largestreams.moc"
