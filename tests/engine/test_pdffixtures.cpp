/*
 * Writes small PDFs into one temporary folder and reads them back, so the writer and the readers
 * of page numbers, document information and encryption are checked against each other. Each test
 * sets only the options it is about and leaves the rest at their defaults. A file is written
 * before it is read, so no test needs another to run first; rows of one data-driven test overwrite
 * the same file.
 */
#include "pdffixtures.h"

#include <QTemporaryDir>
#include <QTest>

// The fixtures are what every engine test trusts, so they are checked on their own.
class TestPdfFixtures : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the tests, and a failure here skips them all.
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void pagesShowTheirNumbers();
    void infoStringsReadBack_data();
    void infoStringsReadBack();
    void protectionNeedsThePassword_data();
    void protectionNeedsThePassword();
    void emptyUserPasswordOpensWithout();
    void emptyOwnerPasswordMeansTheUserPassword();
    void pageNumbersCanStartElsewhere();
    void missingFileThrows();

private:
    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }
};

void TestPdfFixtures::pagesShowTheirNumbers()
{
    PdfFixtureOptions options;
    options.pages = 5;
    WriteFixturePdf(path("five.pdf"), options);
    QCOMPARE(ReadPageNumbers(path("five.pdf")), (std::vector<int>{1, 2, 3, 4, 5}));
    // The later encryption checks expect true, so this one shows that IsEncrypted can also say no.
    QVERIFY(!IsEncrypted(path("five.pdf")));
}

void TestPdfFixtures::infoStringsReadBack_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("ascii") << QStringLiteral("Report");
    QTest::newRow("latin") << QStringLiteral("Résumé");
    // These characters have no Latin-1 form, so the row fails if titles are narrowed to one byte
    // per character.
    QTest::newRow("greek and cjk") << QStringLiteral("Αθήνα 東京");
}

void TestPdfFixtures::infoStringsReadBack()
{
    QFETCH(QString, title);
    PdfFixtureOptions options;
    options.title = title;
    options.keywords = QStringLiteral("a, b");
    WriteFixturePdf(path("info.pdf"), options);
    QCOMPARE(ReadInfoValue(path("info.pdf"), QStringLiteral("Title")), title);
    QCOMPARE(ReadInfoValue(path("info.pdf"), QStringLiteral("Keywords")), QStringLiteral("a, b"));
    // Author was never set: a missing entry must read as empty text instead of throwing.
    QCOMPARE(ReadInfoValue(path("info.pdf"), QStringLiteral("Author")), QString());
}

void TestPdfFixtures::protectionNeedsThePassword_data()
{
    // The rows must fill a column named "protection", which the test fetches by that name.
    AddProtectionRows();
}

void TestPdfFixtures::protectionNeedsThePassword()
{
    QFETCH(FixtureProtection, protection);
    PdfFixtureOptions options;
    options.pages = 2;
    options.title = QStringLiteral("Geheim");
    options.protection = protection;
    options.userPassword = QStringLiteral("user pw");
    options.ownerPassword = QStringLiteral("owner");
    WriteFixturePdf(path("locked.pdf"), options);
    QVERIFY(IsEncrypted(path("locked.pdf")));
    QVERIFY(!OpensWithPassword(path("locked.pdf"), QString()));
    QVERIFY(!OpensWithPassword(path("locked.pdf"), QStringLiteral("wrong")));
    QCOMPARE(ReadPageNumbers(path("locked.pdf"), QStringLiteral("user pw")),
             (std::vector<int>{1, 2}));
    // The pages were read with the user password and the title with the owner password, so both
    // are shown to open the file.
    QCOMPARE(ReadInfoValue(path("locked.pdf"), QStringLiteral("Title"), QStringLiteral("owner")),
             QStringLiteral("Geheim"));
}

void TestPdfFixtures::emptyUserPasswordOpensWithout()
{
    PdfFixtureOptions options;
    options.protection = FixtureProtection::Aes256;
    options.ownerPassword = QStringLiteral("owner");
    WriteFixturePdf(path("open.pdf"), options);
    QVERIFY(IsEncrypted(path("open.pdf")));
    // The page count is not set here, so this also pins the default of three pages.
    QCOMPARE(ReadPageNumbers(path("open.pdf")), (std::vector<int>{1, 2, 3}));
}

void TestPdfFixtures::emptyOwnerPasswordMeansTheUserPassword()
{
    PdfFixtureOptions options;
    options.protection = FixtureProtection::Aes256;
    options.userPassword = QStringLiteral("only");
    WriteFixturePdf(path("useronly.pdf"), options);
    // Were the unset owner password used as it stands, an empty password would open this file.
    QVERIFY(!OpensWithPassword(path("useronly.pdf"), QString()));
    QVERIFY(OpensWithPassword(path("useronly.pdf"), QStringLiteral("only")));
    QCOMPARE(EncryptionRevision(path("useronly.pdf"), QStringLiteral("only")), 6);
}

void TestPdfFixtures::pageNumbersCanStartElsewhere()
{
    PdfFixtureOptions options;
    options.pages = 2;
    options.firstPageNumber = 101;
    WriteFixturePdf(path("second.pdf"), options);
    QCOMPARE(ReadPageNumbers(path("second.pdf")), (std::vector<int>{101, 102}));
    // Revision 0 is the answer for a file without encryption.
    QCOMPARE(EncryptionRevision(path("second.pdf")), 0);
}

void TestPdfFixtures::missingFileThrows()
{
    QVERIFY_THROWS_EXCEPTION(std::exception, ReadPageNumbers(path("absent.pdf")));
    QVERIFY_THROWS_EXCEPTION(std::exception, IsEncrypted(path("absent.pdf")));
}

QTEST_GUILESS_MAIN(TestPdfFixtures)
#include "test_pdffixtures.moc"
