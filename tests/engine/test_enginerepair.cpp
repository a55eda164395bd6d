/*
 * Builds PDFs with a damaged page tree, runs repair jobs on them through the engine, and reads the
 * results back with the qpdf library. initTestCase writes plain.pdf and faults.pdf, which the
 * later tests read but do not change. One test repairs, one makes a plain copy as the counterpart,
 * and one repairs a protected file. The last two expect a refusal, so they call the engine
 * directly to see its exit code and error text, and compare the folder before and after.
 */
#include "engine/enginebridge.h"
#include "engine/enginerunner.h"
#include "engine/pagejob.h"
#include "pageenginetestsupport.h"
#include "pdffixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <set>
#include <string>
#include <vector>

namespace
{

// The qpdf library takes file names as bytes. The result owns them, so a pointer from constData()
// is good only as long as the array lives: a temporary will do for one processFile call, but a
// writer needs a named variable.
QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// The lower left corner is at zero, so the last two numbers are the width and height that sizeOf
// reads back.
QPDFObjectHandle box(double width, double height)
{
    return QPDFObjectHandle::newArray(
        {QPDFObjectHandle::newInteger(0), QPDFObjectHandle::newInteger(0),
         QPDFObjectHandle::newReal(width, 1), QPDFObjectHandle::newReal(height, 1)});
}

// Rewrites the six-page PDF at path with the faults a repaired copy must not
// keep: its pages under two middle nodes, the first of which gives its
// three pages their media box and rotation, a root counting 2 pages and
// typed /Page, and a trailer with a key of no use to a reader.
void writeTreeWithFaults(const QString& source, const QString& target)
{
    QPDF pdf;
    pdf.processFile(encoded(source).constData());
    const std::vector<QPDFObjectHandle> pages = pdf.getAllPages();
    // The slices below take pages 0 to 2 and 3 to 5 without checking, so any other number of pages
    // has to stop here.
    if (pages.size() != 6)
        throw std::runtime_error("the fixture should have six pages");
    QPDFObjectHandle root = pdf.getRoot().getKey("/Pages");
    std::vector<QPDFObjectHandle> nodes;
    for (int half = 0; half < 2; ++half) {
        // The node must be an indirect object, because its pages point back to it through /Parent
        // while it lists them in /Kids.
        QPDFObjectHandle node = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        node.replaceKey("/Type", QPDFObjectHandle::newName("/Pages"));
        node.replaceKey("/Parent", root);
        node.replaceKey("/Count", QPDFObjectHandle::newInteger(3));
        std::vector<QPDFObjectHandle> kids(pages.begin() + 3 * half, pages.begin() + 3 * half + 3);
        // A handle refers to the object in the document, so changes made through this copy of it
        // reach the page itself.
        for (QPDFObjectHandle page : kids) {
            page.replaceKey("/Parent", node);
            // A page's own box would win over an inherited one. With it gone, the first three
            // pages depend on the node's 300 x 400.
            if (half == 0)
                page.removeKey("/MediaBox");
        }
        if (half == 0) {
            node.replaceKey("/MediaBox", box(300, 400));
            node.replaceKey("/Rotate", QPDFObjectHandle::newInteger(90));
        }
        node.replaceKey("/Kids", QPDFObjectHandle::newArray(kids));
        nodes.push_back(node);
    }
    root.replaceKey("/Kids", QPDFObjectHandle::newArray(nodes));
    // This counts the two middle nodes, where /Count should give the six pages below them.
    root.replaceKey("/Count", QPDFObjectHandle::newInteger(2));
    root.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
    pdf.getTrailer().replaceKey("/Note", QPDFObjectHandle::newString(std::string(600, 'n')));
    const QByteArray name = encoded(target); // the writer keeps the pointer until it writes
    QPDFWriter writer(pdf, name.constData());
    writer.write();
}

// The width and height of a box on the page's own dictionary; empty without one.
std::vector<double> sizeOf(QPDFObjectHandle box)
{
    // A missing key reads as null, which is no array, so a page that merely inherits its box gives
    // an empty result and fails the comparison.
    if (!box.isArray() || box.getArrayNItems() != 4)
        return {};
    return {box.getArrayItem(2).getNumericValue(), box.getArrayItem(3).getNumericValue()};
}

// What a reader meets in a file before any repair of its own: the page
// tree root's count and kids, and the trailer's keys.
struct Structure {
    long long rootCount = -1;
    std::string rootType;
    int rootKids = -1;
    std::set<std::string> trailerKeys;
};

// Reads the keys directly and does not ask for the list of pages, since qpdf's page functions may
// mend a tree in memory and so hide the faults. For faults.pdf it gives count 2, type /Page and
// two kids.
Structure readStructure(const QString& path)
{
    QPDF pdf;
    pdf.processFile(encoded(path).constData());
    QPDFObjectHandle root = pdf.getRoot().getKey("/Pages");
    Structure structure;
    structure.rootCount = root.getKey("/Count").getIntValue();
    structure.rootType = root.getKey("/Type").getName();
    structure.rootKids = root.getKey("/Kids").getArrayNItems();
    structure.trailerKeys = pdf.getTrailer().getKeys();
    return structure;
}

} // namespace

// The repair the page engine makes on request for the copies the program
// reads itself with PoDoFo, and only then.
class TestEngineRepair : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        PdfFixtureOptions options;
        options.pages = 6;
        options.title = QStringLiteral("Repaired");
        WriteFixturePdf(path("plain.pdf"), options);
        writeTreeWithFaults(path("plain.pdf"), path("faults.pdf"));
        // Makes sure the faults survived the writing. Otherwise the repair tests could pass on a
        // file with nothing to repair.
        const Structure faults = readStructure(path("faults.pdf"));
        QCOMPARE(faults.rootCount, 2);
        QCOMPARE(faults.rootType, std::string("/Page"));
        QVERIFY(faults.trailerKeys.count("/Note"));
    }

    void flattensThePageTreeAndTrimsTheTrailer()
    {
        const QString copy = path("repaired.pdf");
        QCOMPARE(PageEngineRunner().run(
                     PageJobs::RepairedCopy(path("faults.pdf"), {}, copy).withScratchOutput()),
                 EngineReport::Loaded);
        const Structure repaired = readStructure(copy);
        QCOMPARE(repaired.rootCount, 6);
        QCOMPARE(repaired.rootType, std::string("/Pages"));
        // Six kids directly under the root mean that both middle nodes are gone.
        QCOMPARE(repaired.rootKids, 6);
        // The whole set is compared, so /Note or any other extra key fails, and so does a missing
        // one.
        QCOMPARE(repaired.trailerKeys, (std::set<std::string>{"/ID", "/Info", "/Root", "/Size"}));
        QCOMPARE(ReadPageNumbers(copy), PageSpan(1, 6));
        QCOMPARE(ReadInfoValue(copy, QStringLiteral("Title")), QStringLiteral("Repaired"));

        // Every page names the root as parent and keeps what it inherited.
        QPDF pdf;
        pdf.processFile(encoded(copy).constData());
        QPDFObjectHandle root = pdf.getRoot().getKey("/Pages");
        for (int i = 0; i < 6; ++i) {
            QPDFObjectHandle page = root.getKey("/Kids").getArrayItem(i);
            QCOMPARE(page.getKey("/Type").getName(), std::string("/Page"));
            // Compares object numbers, not contents: the parent has to be this very root, not a
            // middle node or a copy.
            QVERIFY(page.getKey("/Parent").getObjGen() == root.getObjGen());
            const std::vector<double> media = sizeOf(page.getKey("/MediaBox"));
            // The node that held these values is gone, so they must now stand on each of its three
            // pages.
            if (i < 3) {
                QCOMPARE(media, (std::vector<double>{300, 400}));
                QCOMPARE(page.getKey("/Rotate").getIntValue(), 90);
            } else {
                QCOMPARE(media, (std::vector<double>{612, 792}));
                // The rotation belonged to the first node alone and must not spread to the other
                // pages.
                QVERIFY(!page.hasKey("/Rotate"));
            }
        }
    }

    // A copy without the word, and so every output of the user's, keeps the
    // file's structure as it is.
    void plainCopyKeepsTheStructure()
    {
        const QString copy = path("plain-copy.pdf");
        QCOMPARE(PageEngineRunner().run(PageJobs::WholeCopy(path("faults.pdf"), copy)),
                 EngineReport::Loaded);
        const Structure kept = readStructure(copy);
        // The wrong count and both middle nodes are still there, which shows that the repair above
        // came from the request and not from copying.
        QCOMPARE(kept.rootCount, 2);
        QCOMPARE(kept.rootKids, 2);
        QVERIFY(kept.trailerKeys.count("/Note"));
    }

    void protectedFileIsRepairedWithItsPassword()
    {
        writeTreeWithFaults(path("plain.pdf"), path("faults-to-lock.pdf"));
        QPDF pdf;
        // qpdf reads objects from the file when it needs them, so the source must stay in place
        // until the writer is done, and the locked file needs a name of its own.
        pdf.processFile(encoded(path("faults-to-lock.pdf")).constData());
        const QByteArray name = encoded(path("locked.pdf"));
        QPDFWriter writer(pdf, name.constData());
        // Revision 6 is AES-256. The first six flags and the print setting grant every permission,
        // and the last flag encrypts the metadata too.
        writer.setR6EncryptionParameters("user", "owner", true, true, true, true, true, true,
                                         qpdf_r3p_full, true);
        writer.write();

        const QString copy = path("unlocked.pdf");
        QCOMPARE(PageEngineRunner().run(
                     PageJobs::RepairedCopy(path("locked.pdf"), QStringLiteral("user"), copy)),
                 EngineReport::Loaded);
        // The repaired copy carries no protection, so the reads below need no password.
        QVERIFY(!IsEncrypted(copy));
        QCOMPARE(readStructure(copy).rootCount, 6);
        QCOMPARE(ReadPageNumbers(copy), PageSpan(1, 6));
    }

    void repairOfATreeWithALoopFails()
    {
        QPDF pdf;
        pdf.processFile(encoded(path("plain.pdf")).constData());
        QPDFObjectHandle root = pdf.getRoot().getKey("/Pages");
        QPDFObjectHandle kids = root.getKey("/Kids");
        // The root becomes one of its own kids, so a walk down the tree comes back to where it
        // began. The array handle refers to the root's own /Kids, so nothing has to be put back.
        kids.appendItem(root);
        const QByteArray name = encoded(path("loop.pdf"));
        QPDFWriter writer(pdf, name.constData());
        writer.write();

        // Listed after loop.pdf is written, so any difference later on was left by the engine.
        const QStringList before = FolderEntries(m_dir.path());
        const EngineOutcome outcome = CallEngineDirectly(
            *PageJobs::RepairedCopy(path("loop.pdf"), {}, path("loop-copy.pdf")).commandText());
        QCOMPARE(outcome.code, 1);
        QCOMPARE(QString::fromUtf8(outcome.errorText),
                 "pgePS: " + path("loop.pdf") + " is damaged\n");
        // Neither the copy nor a temporary file may remain after the failure.
        QCOMPARE(FolderEntries(m_dir.path()), before);
    }

    void refusesRepairOfAnythingButOneWholeInput_data()
    {
        QTest::addColumn<QString>("arguments"); // after pgePS, before the output
        QTest::addColumn<QString>("message");
        // A page selection and a second input both break the rule of one whole input and share its
        // message, while a repeated word has a message of its own.
        QTest::newRow("with pages") << R"("{dir}/plain.pdf" cat 1-2 repair)"
                                    << "repair copies one whole input";
        QTest::newRow("two inputs") << R"(A="{dir}/plain.pdf" B="{dir}/plain.pdf" repair)"
                                    << "repair copies one whole input";
        QTest::newRow("given twice") << R"("{dir}/plain.pdf" repair repair)"
                                     << "repair given twice";
    }

    void refusesRepairOfAnythingButOneWholeInput()
    {
        QFETCH(QString, arguments);
        QFETCH(QString, message);
        const QStringList before = FolderEntries(m_dir.path());
        const QString command = QStringLiteral("pgePS ") + arguments + R"( output "{dir}/x.pdf")";
        // replace() changes the string it is called on, so it works on a copy of the constant. It
        // fills in every {dir}, three of them in the row with two inputs.
        const EngineOutcome outcome =
            CallEngineDirectly(QString(command).replace(QLatin1String("{dir}"), m_dir.path()));
        QCOMPARE(outcome.code, 1);
        QCOMPARE(QString::fromUtf8(outcome.errorText), "pgePS: " + message + "\n");
        QCOMPARE(FolderEntries(m_dir.path()), before);
    }

private:
    // Only builds the name and creates nothing. An invalid temporary folder would give an empty
    // path, which is why initTestCase checks it first.
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    BuiltEngineOnly m_engine;
};

QTEST_GUILESS_MAIN(TestEngineRepair)
#include "test_enginerepair.moc"
