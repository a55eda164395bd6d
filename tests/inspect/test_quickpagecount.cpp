/*
 * Compares QuickPageCount with the count PoDoFo gives, on PDF files made for each case. A test
 * writes a fixture into the shared temporary directory, often lays it out anew or damages it, then
 * passes its path to the quick count. The result is an optional: a number must be the true count,
 * and an empty value means the quick way declined. Sound files in several layouts must give a
 * number, while protected files and false counts must give none. File names are reused from row to
 * row, so each row has to write its file before reading it.
 */
#include "inspect/pdfdocument.h"
#include "inspect/pdflibrary.h"
#include "inspect/quickpagecount.h"
#include "damagedpdfs.h"
#include "inspectfixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

// The page count read from the cross-reference and page tree alone must be
// PoDoFo's count, and nothing wherever PoDoFo would refuse the file or find
// no page, so that such a file still goes the full way to its repaired copy.
class TestQuickPageCount : public QObject
{
    Q_OBJECT

    enum class Layout { AsWritten, ObjectStreams, ObjectStreamsUncompressed, Linearized, NestedTree };

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        SilencePdfLibraryLog();
    }

    void countsAsPoDoFo_data()
    {
        // The layout travels as an int and is cast back to the enum in countsAsPoDoFo, so the two
        // functions must agree on the column's type.
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("pages");
        const std::pair<const char*, Layout> layouts[] = {
            {"as written", Layout::AsWritten},
            {"object and cross-reference streams", Layout::ObjectStreams},
            {"object streams, uncompressed", Layout::ObjectStreamsUncompressed},
            {"linearized", Layout::Linearized},
            {"nested page tree", Layout::NestedTree},
        };
        // Five layouts by four page counts give 20 rows. In the nested layout 1 and 2 pages fit
        // one group, 9 pages make groups of 4, 4 and 1, and 150 pages make 38 groups, the last
        // with 2 pages.
        for (const auto& [name, layout] : layouts)
            for (const int pages : {1, 2, 9, 150})
                QTest::addRow("%s, %d pages", name, pages) << int(layout) << pages;
    }

    void countsAsPoDoFo()
    {
        QFETCH(int, layout);
        QFETCH(int, pages);
        PdfFixtureOptions options;
        options.pages = pages;
        options.title = QStringLiteral("Counted");
        const QString written = m_dir.filePath(QStringLiteral("written.pdf"));
        WriteFixturePdf(written, options);
        // The target needs a name other than the source's: qpdf reads objects from the source
        // while it writes, so writing over that file would destroy its own input.
        const QString path = m_dir.filePath(QStringLiteral("laid-out.pdf"));
        layOut(written, path, Layout(layout), pages);

        LoadedPdf loaded;
        QCOMPARE(loaded.load(path), PdfOpenError::None);
        // PoDoFo's count is checked against the requested pages first, so a fault in the fixture
        // or its layout shows here and not as a wrong quick count.
        QCOMPARE(loaded.pageCount(), pages);
        QCOMPARE(QuickPageCount(path), std::optional<int>(pages));
    }

    void refusedWherePoDoFoRefuses_data() { AddRowsOnlyTheEngineReads(); }

    void refusedWherePoDoFoRefuses()
    {
        QFETCH(PdfDamage, damage);
        QFETCH(int, pages);
        PdfFixtureOptions options;
        options.pages = pages;
        options.title = QStringLiteral("Listed");
        const QString path = WriteDamagedPdf(damage, m_dir.path(), options);
        // An empty optional is expected, not a count of 0; the two do not compare equal.
        QCOMPARE(QuickPageCount(path), std::optional<int>());
    }

    // Damage PoDoFo reads through or not: the quick count is PoDoFo's or nothing.
    void neverAnotherCount_data()
    {
        QTest::addColumn<PdfDamage>("damage");
        QTest::newRow("cross-reference loop") << PdfDamage::XrefLoop;
        QTest::newRow("page tree node without endobj") << PdfDamage::PageTreeWithoutEndobj;
        QTest::newRow("19-byte cross-reference entries") << PdfDamage::ShortXrefEntries;
        QTest::newRow("no cross-reference section") << PdfDamage::MissingXref;
        QTest::newRow("no pages") << PdfDamage::NoPages;
        QTest::newRow("owner password, no document id") << PdfDamage::OwnerPasswordWithoutId;
    }

    void neverAnotherCount()
    {
        QFETCH(PdfDamage, damage);
        PdfFixtureOptions options;
        options.pages = 4;
        const QString path = WriteDamagedPdf(damage, m_dir.path(), options);
        const std::optional<int> quick = QuickPageCount(path);
        // Declining is a valid answer for each kind of damage here, so the row passes without
        // asking PoDoFo.
        if (!quick)
            return;
        LoadedPdf loaded;
        // Once a number was given, PoDoFo must open the file without an error, find no encryption
        // and reach the same number. Matching counts alone would not be enough.
        QCOMPARE(loaded.load(path), PdfOpenError::None);
        QCOMPARE(loaded.carriesEncryption(), false);
        QCOMPARE(loaded.pageCount(), *quick);
    }

    // A protected file needs its password state, which only the full reading gives.
    void protectedFileGoesTheFullWay_data()
    {
        QTest::addColumn<FixtureProtection>("protection");
        QTest::addColumn<QString>("userPassword");
        QTest::newRow("AES-256, no user password") << FixtureProtection::Aes256 << QString();
        // QTest stores a character literal as a QString, so it fits the column declared above.
        QTest::newRow("AES-256 with a user password") << FixtureProtection::Aes256 << "user";
        QTest::newRow("AES-128, no user password") << FixtureProtection::Aes128 << QString();
        QTest::newRow("RC4 128, no user password") << FixtureProtection::Rc4_128 << QString();
    }

    void protectedFileGoesTheFullWay()
    {
        QFETCH(FixtureProtection, protection);
        QFETCH(QString, userPassword);
        PdfFixtureOptions options;
        options.protection = protection;
        options.userPassword = userPassword;
        options.ownerPassword = QStringLiteral("owner");
        const QString path = m_dir.filePath(QStringLiteral("protected.pdf"));
        WriteFixturePdf(path, options);
        // Nothing is expected even in the rows with an empty user password, where a reader could
        // open the file without asking for one.
        QCOMPARE(QuickPageCount(path), std::optional<int>());
    }

    // Every cut of a file: a count only where the whole file is there.
    void truncatedFileGivesNothing()
    {
        PdfFixtureOptions options;
        options.pages = 3;
        const QString whole = m_dir.filePath(QStringLiteral("whole.pdf"));
        WriteFixturePdf(whole, options);
        QFile file(whole);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QString cut = m_dir.filePath(QStringLiteral("cut.pdf"));
        // Cuts fall on every seventh byte, beginning with the empty file. The full length is left
        // out by the condition and checked after the loop, where a count is required.
        for (qsizetype length = 0; length < bytes.size(); length += 7) {
            QFile part(cut);
            QVERIFY(part.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(part.write(bytes.left(length)), length);
            // Closing writes out what QFile still buffers; without it the count could be taken
            // from a shorter file than the one meant.
            part.close();
            const std::optional<int> quick = QuickPageCount(cut);
            // Nothing or the true 3 passes, any other number fails. The message gives the length
            // of the cut, which is needed to reproduce it.
            QVERIFY2(!quick || *quick == 3, qPrintable(QString::number(length)));
        }
        QCOMPARE(QuickPageCount(whole), std::optional<int>(3));
        QCOMPARE(QuickPageCount(m_dir.filePath(QStringLiteral("missing.pdf"))), std::optional<int>());
    }

    // A /Count that lies, just below and above the truth, at the root.
    void lyingCountGivesNothing_data()
    {
        QTest::addColumn<int>("claimed");
        QTest::newRow("one fewer") << 4;
        // The control row: it goes through the same rewriting as the others, so their refusal
        // comes from the number and not from the way the file was written.
        QTest::newRow("the truth") << 5;
        QTest::newRow("one more") << 6;
        QTest::newRow("a billion") << 1000000000;
    }

    void lyingCountGivesNothing()
    {
        QFETCH(int, claimed);
        PdfFixtureOptions options;
        options.pages = 5;
        const QString written = m_dir.filePath(QStringLiteral("written.pdf"));
        WriteFixturePdf(written, options);
        QPDF pdf;
        pdf.processFile(QFile::encodeName(written).constData());
        // Only the number at the root changes; /Kids still leads to five pages. A claim of 4 or 6
        // can therefore be noticed only by comparing it with the tree.
        pdf.getRoot().getKey("/Pages").replaceKey("/Count", QPDFObjectHandle::newInteger(claimed));
        const QString path = m_dir.filePath(QStringLiteral("lying.pdf"));
        // The writer keeps the name, not a copy of it.
        const QByteArray name = QFile::encodeName(path);
        QPDFWriter writer(pdf, name.constData());
        // Puts the page tree's dictionaries into object streams, so the count has to be checked on
        // objects that do not stand in the file by themselves.
        writer.setObjectStreamMode(qpdf_o_generate);
        writer.write();
        QCOMPARE(QuickPageCount(path), claimed == 5 ? std::optional<int>(5) : std::optional<int>());
    }

private:
    // Writes source at target in the given layout.
    static void layOut(const QString& source, const QString& target, Layout layout, int pages)
    {
        QPDF pdf;
        pdf.processFile(QFile::encodeName(source).constData());
        if (layout == Layout::NestedTree) {
            // Pages in groups of four under intermediate nodes, two levels deep.
            QPDFObjectHandle root = pdf.getRoot().getKey("/Pages");
            // Takes each entry for a page, so the source must list its pages directly under the
            // root. The vector is a separate list of handles, and replacing /Kids later does not
            // disturb it.
            const std::vector<QPDFObjectHandle> all = root.getKey("/Kids").getArrayAsVector();
            QPDFObjectHandle kids = QPDFObjectHandle::newArray();
            for (std::size_t start = 0; start < all.size(); start += 4) {
                // The group must be an indirect object, because its pages point back to it through
                // /Parent while it lists them in /Kids. As a direct object it could not be written
                // with such a cycle.
                QPDFObjectHandle group = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
                group.replaceKey("/Type", QPDFObjectHandle::newName("/Pages"));
                group.replaceKey("/Parent", root);
                QPDFObjectHandle members = QPDFObjectHandle::newArray();
                // The bound keeps the last group inside the list: with 9 pages the group starting
                // at 8 ends at 9, not at 12.
                for (std::size_t i = start; i < std::min(all.size(), start + 4); ++i) {
                    QPDFObjectHandle page = all[i];
                    // The handle refers to the document's own page object, so the page itself gets
                    // the new parent, in step with the group that will list it.
                    page.replaceKey("/Parent", group);
                    members.appendItem(page);
                }
                group.replaceKey("/Kids", members);
                group.replaceKey("/Count", QPDFObjectHandle::newInteger(members.getArrayNItems()));
                kids.appendItem(group);
            }
            root.replaceKey("/Kids", kids);
            // /Count is the number of pages below the node, not of its direct children: for 9
            // pages the root has three kids and a count of 9. The pages argument must therefore
            // equal the number of pages in the source.
            root.replaceKey("/Count", QPDFObjectHandle::newInteger(pages));
        }
        const QByteArray name = QFile::encodeName(target);
        QPDFWriter writer(pdf, name.constData());
        switch (layout) {
        case Layout::AsWritten:
        case Layout::NestedTree:
            // Without object streams qpdf writes each object on its own and a plain
            // cross-reference table, so the nested case differs from the first one in its tree
            // alone.
            writer.setObjectStreamMode(qpdf_o_disable);
            break;
        case Layout::ObjectStreams:
            writer.setObjectStreamMode(qpdf_o_generate);
            break;
        case Layout::ObjectStreamsUncompressed:
            writer.setObjectStreamMode(qpdf_o_generate);
            // Object streams and the cross-reference stream remain but are stored without
            // compression, so a reader must also accept such streams with no filter.
            writer.setCompressStreams(false);
            break;
        case Layout::Linearized:
            // Linearizing splits the cross-reference data into two sections, one of them near the
            // start of the file, and a reader has to join both to find all objects.
            writer.setLinearization(true);
            break;
        }
        writer.write();
    }

    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestQuickPageCount)
#include "test_quickpagecount.moc"
