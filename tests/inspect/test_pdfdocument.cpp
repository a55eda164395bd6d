/*
 * Checks how a PDF is loaded, unlocked, read and copied without protection. A load ends open,
 * failed or waiting for a password; in the last case checkPassword tests a candidate and leaves
 * the state alone, while applyPassword opens the document when it fits. Page count and document
 * information need an open document, but the file size is known earlier. UnprotectedPdf then takes
 * pages from an open document and writes them to a new file.
 */
#include "inspect/inspecttexts.h"
#include "inspect/pdfdocument.h"
#include "inspect/pdflibrary.h"
#include "inspectfixtures.h"
#include "unprivileged.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Declared so that QTest can keep these enums in its data columns and QFETCH can read them back.
Q_DECLARE_METATYPE(PdfOpenError)
Q_DECLARE_METATYPE(PasswordOutcome)

// The PoDoFo code that the split inspection and the merge list share.
class TestPdfDocument : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Has to succeed before the tests create and open the RC4 fixtures, since current OpenSSL
        // releases do not offer that cipher by default.
        QVERIFY(EnableLegacyCiphers());
        SilencePdfLibraryLog();
    }

    // A path that exists but holds no PDF, such as a folder or an empty file, gives NotPdf; damage
    // inside a PDF gives Unsupported.
    void openErrorKinds_data()
    {
        QTest::addColumn<BadInput>("input");
        QTest::addColumn<PdfOpenError>("error");
        QTest::newRow("missing path") << BadInput::Missing << PdfOpenError::FileNotFound;
        QTest::newRow("folder") << BadInput::Folder << PdfOpenError::NotPdf;
        QTest::newRow("empty file") << BadInput::Empty << PdfOpenError::NotPdf;
        QTest::newRow("text file named .pdf") << BadInput::Text << PdfOpenError::NotPdf;
        QTest::newRow("truncated") << BadInput::Truncated << PdfOpenError::Unsupported;
        QTest::newRow("broken cross-reference table")
            << BadInput::BrokenXref << PdfOpenError::Unsupported;
    }

    void openErrorKinds()
    {
        QFETCH(BadInput, input);
        QFETCH(PdfOpenError, error);
        const QString path = MakeBadInput(input, m_dir.path());
        LoadedPdf document;
        QCOMPARE(document.load(path), error);
        QVERIFY(!document.isOpen());
        QVERIFY_THROWS_EXCEPTION(PdfReadError, document.pageCount());
        // Failed and not Rejected: nothing is waiting for a password after a failed load, so the
        // text was never judged.
        QCOMPARE(document.applyPassword(QStringLiteral("x")), PasswordOutcome::Failed);
        // A file that exists keeps its size, which inspection shows for a repaired copy.
        if (QFileInfo(path).isFile())
            QCOMPARE(document.fileSize(), quint64(QFileInfo(path).size()));
        else
            QVERIFY_THROWS_EXCEPTION(PdfReadError, document.fileSize());
    }

    // Root reads any file, so the files are loaded by a child that runs as an
    // unprivileged user; the readable one beside the locked one shows that
    // the child reaches the folder.
    void unreadableFileIsNotFound()
    {
        // Used instead of m_dir because QTemporaryDir makes its folder for the owner alone, and
        // the unprivileged child could not enter it.
        const ReachableFolder folder;
        QVERIFY(folder.isValid());
        const UnreadableFixture files = MakeUnreadableFixture(folder.path());
        QVERIFY(!files.locked.isEmpty());
        // The child reports by returning bytes, one error number and a blank for each file, and
        // the comparison takes place in the parent.
        const UnprivilegedOutcome outcome = RunUnprivileged([&files] {
            QByteArray seen;
            for (const QString& path : {files.readable, files.locked}) {
                LoadedPdf document;
                seen += QByteArray::number(int(document.load(path))) + ' ';
            }
            return seen;
        });
        // Checked first, so a child that could not be run is reported with its own reason and not
        // as a wrong answer.
        QVERIFY2(outcome.ran, qPrintable(outcome.failure));
        QCOMPARE(outcome.said, QByteArray::number(int(PdfOpenError::None)) + ' ' +
                                   QByteArray::number(int(PdfOpenError::FileNotFound)) + ' ');
    }

    void openErrorMessages_data()
    {
        QTest::addColumn<PdfOpenError>("error");
        QTest::addColumn<QString>("message");
        // Success and a needed password have no error text; an empty string tells the caller that
        // there is nothing to show.
        QTest::newRow("none") << PdfOpenError::None << QString();
        QTest::newRow("password") << PdfOpenError::PasswordNeeded << QString();
        QTest::newRow("not found")
            << PdfOpenError::FileNotFound << "Selected PDF file is not found";
        QTest::newRow("not pdf") << PdfOpenError::NotPdf << "Selected file is not PDF file";
        QTest::newRow("other") << PdfOpenError::Unsupported
                               << "Selected PDF file format is not supported by the software.";
    }

    void openErrorMessages()
    {
        QFETCH(PdfOpenError, error);
        QFETCH(QString, message);
        QCOMPARE(OpenErrorMessage(error), message);
    }

    void plainFileOpens()
    {
        const QString path = m_dir.filePath(QStringLiteral("plain.pdf"));
        PdfFixtureOptions options;
        options.pages = 7;
        WriteFixturePdf(path, options);
        LoadedPdf document;
        QCOMPARE(document.load(path), PdfOpenError::None);
        QVERIFY(document.isOpen());
        QVERIFY(!document.carriesEncryption());
        QCOMPARE(document.pageCount(), 7);
        QCOMPARE(document.fileSize(), quint64(QFileInfo(path).size()));
        // No information dictionary in the file still gives four empty values.
        QCOMPARE(document.documentInformation(), QStringList(4, QString()));
        // An open document has no password pending, so both calls give Failed whatever text they
        // get.
        QCOMPARE(document.checkPassword(QStringLiteral("x")), PasswordOutcome::Failed);
        QCOMPARE(document.applyPassword(QStringLiteral("x")), PasswordOutcome::Failed);
    }

    // The security handler tells right from wrong without opening the file,
    // and checking leaves the load waiting for the password.
    void passwordIsCheckedWithoutOpening_data() { AddProtectionRows(); }

    void passwordIsCheckedWithoutOpening()
    {
        QFETCH(FixtureProtection, protection);
        const QString path = protectedFixture(protection, QStringLiteral("user"), 4);
        LoadedPdf document;
        QCOMPARE(document.load(path), PdfOpenError::PasswordNeeded);
        // Rejected means that the password was judged and is wrong. A trailing blank and an empty
        // text count as wrong passwords too.
        QCOMPARE(document.checkPassword(QStringLiteral("wrong")), PasswordOutcome::Rejected);
        QCOMPARE(document.checkPassword(QStringLiteral("user ")), PasswordOutcome::Rejected);
        QCOMPARE(document.checkPassword(QString()), PasswordOutcome::Rejected);
        QCOMPARE(document.checkPassword(QStringLiteral("user")), PasswordOutcome::Accepted);
        QCOMPARE(document.checkPassword(QStringLiteral("owner")), PasswordOutcome::Accepted);
        // Two accepted checks have gone before, and the document still has no pages to offer until
        // applyPassword is called.
        QVERIFY(!document.isOpen());
        QVERIFY_THROWS_EXCEPTION(PdfReadError, document.pageCount());
        QCOMPARE(document.applyPassword(QStringLiteral("user")), PasswordOutcome::Accepted);
        QCOMPARE(document.pageCount(), 4);
        // Once open there is nothing left to check.
        QCOMPARE(document.checkPassword(QStringLiteral("user")), PasswordOutcome::Failed);
    }

    void passwordOfAFileGoneSinceCannotBeChecked()
    {
        const QString path = protectedFixture(FixtureProtection::Aes256, QStringLiteral("user"));
        LoadedPdf document;
        QCOMPARE(document.load(path), PdfOpenError::PasswordNeeded);
        // Removing the file after the load shows that checkPassword still depends on it. The
        // outcome is Failed, since the right password could not be judged, and not Rejected.
        QVERIFY(QFile::remove(path));
        QCOMPARE(document.checkPassword(QStringLiteral("user")), PasswordOutcome::Failed);
    }

    void userPasswordOpensAfterWrongOnes_data() { AddProtectionRows(); }

    void userPasswordOpensAfterWrongOnes()
    {
        QFETCH(FixtureProtection, protection);
        const QString path = protectedFixture(protection, QStringLiteral("user"), 4);
        LoadedPdf document;
        QCOMPARE(document.load(path), PdfOpenError::PasswordNeeded);
        QVERIFY(!document.isOpen());
        // The size is available while the document is still locked.
        QCOMPARE(document.fileSize(), quint64(QFileInfo(path).size()));
        // A refused password leaves the document waiting, so further tries work on the same object
        // without another load.
        QCOMPARE(document.applyPassword(QStringLiteral("wrong")), PasswordOutcome::Rejected);
        QCOMPARE(document.applyPassword(QStringLiteral("user ")), PasswordOutcome::Rejected);
        QCOMPARE(document.applyPassword(QStringLiteral("user")), PasswordOutcome::Accepted);
        QVERIFY(document.isOpen());
        QVERIFY(document.carriesEncryption());
        QCOMPARE(document.pageCount(), 4);
    }

    void ownerPasswordOpensToo_data() { AddProtectionRows(); }

    void ownerPasswordOpensToo()
    {
        QFETCH(FixtureProtection, protection);
        LoadedPdf document;
        QCOMPARE(document.load(protectedFixture(protection, QStringLiteral("user"))),
                 PdfOpenError::PasswordNeeded);
        QCOMPARE(document.applyPassword(QStringLiteral("owner")), PasswordOutcome::Accepted);
        // Three is the default page count of protectedFixture().
        QCOMPARE(document.pageCount(), 3);
    }

    void ownerOnlyFileOpensWithoutPassword_data() { AddProtectionRows(); }

    void ownerOnlyFileOpensWithoutPassword()
    {
        QFETCH(FixtureProtection, protection);
        LoadedPdf document;
        // An empty user password lets the load finish by itself, so no password is asked for, yet
        // carriesEncryption() still reports the protection.
        QCOMPARE(document.load(protectedFixture(protection, QString())), PdfOpenError::None);
        QVERIFY(document.carriesEncryption());
        QCOMPARE(document.pageCount(), 3);
    }

    // The typed "été" is C3 A9 74 C3 A9 in UTF-8 but E9 74 E9 in Latin-1. Rows storing the short
    // form pass only through the second try, and the UTF-8 row passes through the first.
    void singleBytePasswordIsTriedAfterUtf8_data()
    {
        QTest::addColumn<FixtureProtection>("protection");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<PasswordOutcome>("outcome");
        const QString ete = QString::fromUtf8("été");
        QTest::newRow("RC4 latin-1") << FixtureProtection::Rc4_128 << QByteArray("\xE9t\xE9") << ete
                                     << PasswordOutcome::Accepted;
        QTest::newRow("AES-128 latin-1") << FixtureProtection::Aes128 << QByteArray("\xE9t\xE9")
                                         << ete << PasswordOutcome::Accepted;
        QTest::newRow("RC4 utf-8")
            << FixtureProtection::Rc4_128 << ete.toUtf8() << ete << PasswordOutcome::Accepted;
        // The letter è is E8 in Latin-1, so neither form of the typed text equals the stored E9 74
        // E9.
        QTest::newRow("RC4 latin-1, other letter")
            << FixtureProtection::Rc4_128 << QByteArray("\xE9t\xE9") << QString::fromUtf8("ètè")
            << PasswordOutcome::Rejected;
    }

    void singleBytePasswordIsTriedAfterUtf8()
    {
        QFETCH(FixtureProtection, protection);
        QFETCH(QByteArray, stored);
        QFETCH(QString, typed);
        QFETCH(PasswordOutcome, outcome);
        const QString path = m_dir.filePath(QStringLiteral("single-byte.pdf"));
        WriteSingleBytePasswordPdf(path, stored, protection);
        LoadedPdf document;
        QCOMPARE(document.load(path), PdfOpenError::PasswordNeeded);
        // The check has to come before applying, because on an open document it would give Failed.
        // Both calls must agree on the outcome.
        QCOMPARE(document.checkPassword(typed), outcome);
        QCOMPARE(document.applyPassword(typed), outcome);
    }

    // Rows with an empty user password open directly on load, while the others have to be unlocked
    // first; the decoded values must be the same either way.
    void documentInformationIsDecoded_data()
    {
        QTest::addColumn<FixtureProtection>("protection");
        QTest::addColumn<QString>("userPassword");
        QTest::newRow("plain") << FixtureProtection::None << QString();
        QTest::newRow("AES-256 user") << FixtureProtection::Aes256 << QStringLiteral("user");
        QTest::newRow("AES-256 owner only") << FixtureProtection::Aes256 << QString();
        QTest::newRow("AES-128 user") << FixtureProtection::Aes128 << QStringLiteral("user");
        QTest::newRow("RC4-128 user") << FixtureProtection::Rc4_128 << QStringLiteral("user");
        QTest::newRow("RC4-40 owner only") << FixtureProtection::Rc4_40 << QString();
    }

    void documentInformationIsDecoded()
    {
        QFETCH(FixtureProtection, protection);
        QFETCH(QString, userPassword);
        // Lengths 16 and 5 make AES-256 padding a whole block and an odd tail.
        const QStringList expected{QString::fromUtf8("Quarterly Report"),
                                   QString::fromUtf8("Zoë Ж"), QString(),
                                   QString::fromUtf8("日本語, 報告")};
        PdfFixtureOptions options;
        // The third expected value is never set in the options, so it has to come back as an empty
        // entry that keeps its place in the list.
        options.title = expected[0];
        options.author = expected[1];
        options.keywords = expected[3];
        options.protection = protection;
        options.userPassword = userPassword;
        options.ownerPassword = QStringLiteral("owner");
        const QString path = m_dir.filePath(QStringLiteral("info.pdf"));
        WriteFixturePdf(path, options);

        LoadedPdf document;
        const PdfOpenError opened = document.load(path);
        // A row with a user password stops here and must be unlocked before its information can be
        // read.
        if (opened == PdfOpenError::PasswordNeeded)
            QCOMPARE(document.applyPassword(userPassword), PasswordOutcome::Accepted);
        else
            QCOMPARE(opened, PdfOpenError::None);
        QCOMPARE(document.documentInformation(), expected);
    }

    void unprotectedCopyHasEveryPage_data() { AddProtectionRows(); }

    void unprotectedCopyHasEveryPage()
    {
        QFETCH(FixtureProtection, protection);
        const QString source = protectedFixture(protection, QStringLiteral("user"), 5);
        // Taken before anything is read and compared at the end, to show that making the copy
        // leaves the source file untouched.
        const QByteArray before = FileDigest(source);
        const QString copy = m_dir.filePath(QStringLiteral("copy.pdf"));
        {
            // The inner block ends the document and the writer before the copy is examined.
            LoadedPdf document;
            QCOMPARE(document.load(source), PdfOpenError::PasswordNeeded);
            QCOMPARE(document.applyPassword(QStringLiteral("user")), PasswordOutcome::Accepted);
            UnprotectedPdf rewritten;
            rewritten.appendAllPagesOf(document);
            // With this mask an ordinary new file, asked for as 0666, would become 0644, so the
            // 0600 expected below cannot come from the umask. The former mask is kept and put back
            // after the write.
            const mode_t mask = ::umask(022);
            rewritten.write(copy);
            ::umask(mask);
        }
        QVERIFY(!IsEncrypted(copy));
        QCOMPARE(ReadPageNumbers(copy), PageSpan(1, 5));
        // A decrypted copy is its owner's alone, whatever the umask.
        struct stat status {
        };
        QCOMPARE(::stat(QFile::encodeName(copy).constData(), &status), 0);
        // Masking with 07777 removes the file type bits from st_mode and keeps the permission and
        // special bits.
        QCOMPARE(status.st_mode & 07777, mode_t(0600));
        QCOMPARE(FileDigest(source), before);
    }

    void unprotectedCopyNeedsAnOpenSource()
    {
        LoadedPdf document;
        // The load stops at PasswordNeeded and no password is applied, so the document is not open
        // and its pages must be refused with an exception.
        document.load(protectedFixture(FixtureProtection::Aes256, QStringLiteral("user")));
        UnprotectedPdf rewritten;
        QVERIFY_THROWS_EXCEPTION(PdfReadError, rewritten.appendAllPagesOf(document));
    }

    void writingIntoAMissingFolderThrows()
    {
        UnprotectedPdf rewritten;
        // The folders in this path are never created, and the failed write comes out as
        // PdfReadError, the same type that failed reading uses.
        QVERIFY_THROWS_EXCEPTION(
            PdfReadError, rewritten.write(m_dir.filePath(QStringLiteral("no/such/folder/x.pdf"))));
    }

private:
    // An empty user password makes a file with an owner password alone, which opens without being
    // asked for one.
    QString protectedFixture(FixtureProtection protection, const QString& userPassword,
                             int pages = 3)
    {
        return WriteProtectedFixture(m_dir.path(), protection, userPassword, pages);
    }

    // Shared by the tests of the run. Rows of one test reuse names such as info.pdf and copy.pdf,
    // so each row writes its file before reading it.
    QTemporaryDir m_dir;
};

// No widgets are used, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestPdfDocument)
#include "test_pdfdocument.moc"
