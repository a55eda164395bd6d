/*
 * Runs InspectMergeFile on PDF files written for each test and checks the facts it returns, or the
 * message it shows when it returns none. The tests reach it through the inspect helper, which
 * passes the test object as owner and counts the calls of the callback. A recording engine runner
 * stays installed for the life of the test object, and its job list shows whether a file needed a
 * copy from the engine. Scripted messages and prompts are created before the call and read after
 * it. The counter and job list are shared by all tests, so init resets them.
 */
#include "common/services.h"
#include "common/workfolder.h"
#include "damagedpdfs.h"
#include "inspect/mergeinspect.h"
#include "inspect/pdfdocument.h"
#include "inspect/pdflibrary.h"
#include "inspect/sizetext.h"
#include "inspectfixtures.h"
#include "scriptedrun.h"
#include "testsupport.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Lets an optional string be a column of a test table, which promptThatOpensNothing needs to tell
// a cancelled prompt from an empty answer.
Q_DECLARE_METATYPE(std::optional<QString>)

// What the merge list learns of each file it is given.
class TestMergeInspect : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, ahead of every test, so the library is prepared before the first PDF is written
    // or loaded.
    void initTestCase() { PreparePdfLibrary(); }
    // Qt Test calls this before each test and again before each row of a table. Without it the
    // exact counts of jobs and callback calls would include those of earlier rows.
    void init()
    {
        m_drains = 0;
        m_engine.jobs.clear();
    }
    // Inspection leaves its working copies in the work folder, so they are cleared once here,
    // after the last test.
    void cleanupTestCase() { CleanWorkFolder(); }

    // Unlike the text of MakeFileSizeText, sizes above 1024 are whole kilobytes, rounded down and
    // without a unit: 3071 / 1024 = 2.99 gives 2. There is no step to megabytes, so 1048576 gives
    // 1024.
    void sizeText_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("1000 bytes") << qint64(1000) << QStringLiteral("1000(Bytes)");
        QTest::newRow("1023 bytes") << qint64(1023) << QStringLiteral("1023(Bytes)");
        QTest::newRow("exactly 1024 bytes") << qint64(1024) << QString();
        QTest::newRow("1025 bytes") << qint64(1025) << QStringLiteral("1");
        QTest::newRow("2048 bytes") << qint64(2048) << QStringLiteral("2");
        QTest::newRow("3071 bytes, rounded down") << qint64(3071) << QStringLiteral("2");
        QTest::newRow("1048576 bytes") << qint64(1048576) << QStringLiteral("1024");
    }

    void sizeText()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(MergeSizeText(quint64(bytes)), text);
    }

    void sizeOfAFileAsListed_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("1000 bytes") << qint64(1000) << QStringLiteral("1000(Bytes)");
        QTest::newRow("2048 bytes") << qint64(2048) << QStringLiteral("2");
        QTest::newRow("1048576 bytes") << qint64(1048576) << QStringLiteral("1024");
    }

    void sizeOfAFileAsListed()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        const QString path = m_dir.filePath(QStringLiteral("sized.pdf"));
        WriteFixtureOfSize(path, bytes);
        // Confirms the fixture first, so that a wrong size further down can only come from the
        // inspection.
        QCOMPARE(QFileInfo(path).size(), bytes);
        ScriptedMessages messages;
        const std::optional<MergeFileFacts> facts = inspect(path);
        // QVERIFY and QCOMPARE leave the test function when they fail, so the lines below never
        // reach into an empty result. The same holds for the size, which is compared before it is
        // dereferenced.
        QVERIFY(facts);
        // Both sides are given as optionals because QCOMPARE wants equal types; a size that was
        // never set then fails the comparison instead of being read.
        QCOMPARE(facts->sizeBytes, std::optional<quint64>(quint64(bytes)));
        QCOMPARE(MergeSizeText(*facts->sizeBytes), text);
        QCOMPARE(facts->pageCount, std::optional<int>(1));
    }

    void plainFile()
    {
        const QString path = fixture(QStringLiteral("plain.pdf"), 6);
        ScriptedMessages messages;
        // Has no answer scripted, since a file without a password must not lead to a question.
        ScriptedPasswordPrompt prompt;
        const std::optional<MergeFileFacts> facts = inspect(path);
        QVERIFY(facts);
        QCOMPARE(facts->pageCount, std::optional<int>(6));
        QCOMPARE(facts->sizeBytes, std::optional<quint64>(QFileInfo(path).size()));
        QCOMPARE(facts->password, PasswordState::none());
        // An empty path means that no copy was made, which fits the empty job list checked below.
        QVERIFY(facts->workingCopy.isEmpty());
        QVERIFY(prompt.askedFor().isEmpty());
        QVERIFY(messages.texts().isEmpty());
        QVERIFY(m_engine.jobs.isEmpty());
        // Before the file is opened, and between its size and its page count.
        QCOMPARE(m_drains, 2);
    }

    // The shared rows supply the protection column for this test and the next one, so both cover
    // the same kinds of encryption.
    void ownerPasswordOnly_data() { AddProtectionRows(); }

    void ownerPasswordOnly()
    {
        QFETCH(FixtureProtection, protection);
        // The empty user password leaves a file that opens without asking. Its protection must
        // still be reported as ownerOnly, not as none.
        const QString path = WriteProtectedFixture(m_dir.path(), protection, QString(), 4);
        ScriptedMessages messages;
        ScriptedPasswordPrompt prompt;
        const std::optional<MergeFileFacts> facts = inspect(path);
        QVERIFY(facts);
        QCOMPARE(facts->password, PasswordState::ownerOnly());
        QCOMPARE(facts->pageCount, std::optional<int>(4));
        QVERIFY(facts->workingCopy.isEmpty());
        QVERIFY(prompt.askedFor().isEmpty());
        QVERIFY(messages.texts().isEmpty());
    }

    void userPasswordFromThePrompt_data() { AddProtectionRows(); }

    void userPasswordFromThePrompt()
    {
        QFETCH(FixtureProtection, protection);
        const QString path =
            WriteProtectedFixture(m_dir.path(), protection, QStringLiteral("user pass"), 5);
        ScriptedMessages messages;
        ScriptedPasswordPrompt prompt;
        prompt.answer(QStringLiteral("user pass"));
        const std::optional<MergeFileFacts> facts = inspect(path);
        QVERIFY(facts);
        // The list holds the path exactly once: the first correct answer ends the asking.
        QCOMPARE(prompt.askedFor(), QStringList{path});
        QCOMPARE(facts->password, PasswordState::user(QStringLiteral("user pass")));
        QCOMPARE(facts->pageCount, std::optional<int>(5));
        QCOMPARE(facts->sizeBytes, std::optional<quint64>(QFileInfo(path).size()));
        // PoDoFo reads the file with the password; the merge run copies it later.
        QVERIFY(facts->workingCopy.isEmpty());
        QVERIFY(m_engine.jobs.isEmpty());
        QVERIFY(messages.texts().isEmpty());
        // Before the file is opened, before the prompt, between size and page count.
        QCOMPARE(m_drains, 3);
    }

    // An optional without a value is a cancelled prompt; one that holds an empty string is a
    // prompt closed with OK and nothing typed. Both must end without facts.
    void promptThatOpensNothing_data()
    {
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::newRow("cancelled") << std::optional<QString>();
        QTest::newRow("wrong password") << std::optional<QString>(QStringLiteral("wrong"));
        QTest::newRow("closed with OK and no password") << std::optional<QString>(QString());
    }

    void promptThatOpensNothing()
    {
        QFETCH(std::optional<QString>, answer);
        const QString path =
            WriteProtectedFixture(m_dir.path(), FixtureProtection::Aes256, QStringLiteral("user"));
        ScriptedMessages messages;
        ScriptedPasswordPrompt prompt;
        prompt.answer(answer);
        QVERIFY(!inspect(path));
        // One entry means that a wrong password is not followed by a second question. The user has
        // just dealt with the prompt, and no message is expected after it either.
        QCOMPARE(prompt.askedFor(), QStringList{path});
        QVERIFY(messages.texts().isEmpty());
    }

    // A missing file, a file that is no PDF and a PDF that cannot be read each have their own
    // text. A header that starts as late as byte 1,024 counts as no PDF.
    void rejectedFileNamesItself_data()
    {
        QTest::addColumn<BadInput>("input");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a PDF")
            << BadInput::Text << QStringLiteral("Selected file is not PDF file");
        QTest::newRow("PDF header at byte 1,024")
            << BadInput::LateHeader << QStringLiteral("Selected file is not PDF file");
        QTest::newRow("missing") << BadInput::Missing
                                 << QStringLiteral("Selected PDF file is not found");
        QTest::newRow("unreadable, also by the engine")
            << BadInput::Truncated
            << QStringLiteral("Selected PDF file format is not supported by the software.");
    }

    void rejectedFileNamesItself()
    {
        QFETCH(BadInput, input);
        QFETCH(QString, message);
        const QString path = MakeBadInput(input, m_dir.path());
        ScriptedMessages messages;
        ScriptedPasswordPrompt prompt;
        QVERIFY(!inspect(path));
        // The path stands on a line of its own above the text, so that a user who adds several
        // files can tell which one was refused.
        QCOMPARE(messages.texts(), QStringList{path + QLatin1Char('\n') + message});
        // The comparison above has established that there is exactly one message, so first() has
        // an element to return.
        QCOMPARE(messages.shown().first().kind, MessageKind::Notice);
        // The owner handed to InspectMergeFile has to arrive at the message unchanged.
        QCOMPARE(messages.shown().first().owner, this);
        QVERIFY(prompt.askedFor().isEmpty());
        // A file that is no PDF is not handed to the engine.
        if (message != QStringLiteral("Selected PDF file format is not supported by the software."))
            QVERIFY(m_engine.jobs.isEmpty());
    }

    // Each row damages a file of seven pages in another way. All are expected to be listed
    // silently, with the count taken after the engine has made a copy.
    void damagedFileIsListedWithTheEnginesCount_data()
    {
        QTest::addColumn<PdfDamage>("damage");
        QTest::newRow("cross-reference loop") << PdfDamage::XrefLoop;
        QTest::newRow("page tree node without endobj") << PdfDamage::PageTreeWithoutEndobj;
        QTest::newRow("19-byte cross-reference entries") << PdfDamage::ShortXrefEntries;
        QTest::newRow("no cross-reference section") << PdfDamage::MissingXref;
        QTest::newRow("owner password, no document id") << PdfDamage::OwnerPasswordWithoutId;
    }

    void damagedFileIsListedWithTheEnginesCount()
    {
        QFETCH(PdfDamage, damage);
        const QString path = WriteDamagedPdf(damage, m_dir.path(), sevenPages());
        ScriptedMessages messages;
        const std::optional<MergeFileFacts> facts = inspect(path);
        QVERIFY(facts);
        QVERIFY(messages.texts().isEmpty());
        QCOMPARE(facts->pageCount, std::optional<int>(7));
        // The size is that of the file the user chose, not of the engine's copy, whose length may
        // differ.
        QCOMPARE(facts->sizeBytes, std::optional<quint64>(QFileInfo(path).size()));
        // The copy carries no protection, whatever the file had.
        QCOMPARE(facts->password, PasswordState::none());
        QVERIFY(facts->workingCopy.startsWith(WorkFolder()));
        // Checked before the job is indexed below, and it shows that one run of the engine is
        // enough.
        QCOMPARE(m_engine.jobs.size(), 1);
        QCOMPARE(m_engine.jobs[0].output, facts->workingCopy);
        QVERIFY(m_engine.jobs[0].scratchOutput); // a work file, not waited for on disk
        // Reads the copy itself, so the page count is borne out by the file and not just by the
        // returned facts.
        QCOMPARE(ReadPageNumbers(facts->workingCopy).size(), std::size_t(7));
    }

    // Text before the header, and faults the engine's copy must not keep:
    // listed with every page, read from a repaired copy that PoDoFo opens.
    void fileOnlyTheEngineReadsIsListed_data() { AddRowsOnlyTheEngineReads(); }

    void fileOnlyTheEngineReadsIsListed()
    {
        QFETCH(PdfDamage, damage);
        QFETCH(int, pages);
        PdfFixtureOptions options;
        options.pages = pages;
        options.title = QStringLiteral("Listed"); // the information to spoil, for one row
        const QString path = WriteDamagedPdf(damage, m_dir.path(), options);
        {
            // PoDoFo refuses it, finds no page, or finds a page tree it cannot trust.
            LoadedPdf original;
            const PdfOpenError opened = original.load(path);
            // If loading failed, this is already true and the || below skips pageCount, which is
            // asked only of a document that did load.
            bool pageless = opened != PdfOpenError::None;
            try {
                pageless = pageless || original.pageCount() == 0;
            } catch (const PdfReadError&) {
                // A page tree that throws while being counted is as unusable as one with no pages,
                // so it meets the same condition.
                pageless = true;
            }
            // Proves that the row really needs the engine. If PoDoFo could read the fixture, the
            // rest of the test would show nothing about the repair. The enclosing block also ends
            // the life of this document before the file is inspected.
            QVERIFY(pageless);
        }
        ScriptedMessages messages;
        ScriptedPasswordPrompt prompt;
        const std::optional<MergeFileFacts> facts = inspect(path);
        QVERIFY(facts);
        QCOMPARE(messages.texts(), QStringList());
        QVERIFY(prompt.askedFor().isEmpty());
        QCOMPARE(facts->pageCount, std::optional<int>(pages));
        QCOMPARE(facts->sizeBytes, std::optional<quint64>(QFileInfo(path).size()));
        QCOMPARE(facts->password, PasswordState::none());
        QCOMPARE(m_engine.jobs.size(), 1);
        // The job must ask for a repair, not just a plain copy, because the faults in these rows
        // must not carry over.
        QVERIFY(m_engine.jobs[0].repair);
        QCOMPARE(m_engine.jobs[0].output, facts->workingCopy);

        LoadedPdf copy;
        QCOMPARE(copy.load(facts->workingCopy), PdfOpenError::None);
        QCOMPARE(copy.pageCount(), pages);
        // Comparing the numbers from 1 to the last page catches pages that are lost, repeated or
        // out of order, which a count alone could miss.
        QCOMPARE(ReadPageNumbers(facts->workingCopy), PageSpan(1, pages));
    }

    // PoDoFo takes the password but finds no page; the engine's decrypted
    // copy is listed with the typed password.
    void damagedProtectedFile()
    {
        PdfFixtureOptions options = sevenPages();
        options.protection = FixtureProtection::Aes256;
        options.userPassword = QStringLiteral("user");
        options.ownerPassword = QStringLiteral("owner");
        const QString path =
            WriteDamagedPdf(PdfDamage::PageTreeWithoutEndobj, m_dir.path(), options);
        ScriptedMessages messages;
        ScriptedPasswordPrompt prompt;
        prompt.answer(QStringLiteral("user"));
        const std::optional<MergeFileFacts> facts = inspect(path);
        QVERIFY(facts);
        QVERIFY(messages.texts().isEmpty());
        // The typed password is kept although the copy no longer needs one. In the damaged file
        // with only an owner password, where nothing was typed, the state is none.
        QCOMPARE(facts->password, PasswordState::user(QStringLiteral("user")));
        QCOMPARE(facts->pageCount, std::optional<int>(7));
        QVERIFY(!IsEncrypted(facts->workingCopy));
        QCOMPARE(m_engine.jobs.size(), 1);
        // The engine has to be given the typed password with its input, or it could not decrypt
        // the file.
        QCOMPARE(m_engine.jobs[0].inputs.front().password, QStringLiteral("user"));
    }

    // Adding files never empties the work folder: the copies of earlier rows stay.
    void earlierCopiesStay()
    {
        ScriptedMessages messages;
        const std::optional<MergeFileFacts> first =
            inspect(WriteDamagedPdf(PdfDamage::ShortXrefEntries, m_dir.path(), sevenPages()));
        const std::optional<MergeFileFacts> second =
            inspect(WriteDamagedPdf(PdfDamage::MissingXref, m_dir.path(), sevenPages()));
        QVERIFY(first && second);
        // Each inspection needs an output name of its own; with a shared name the second copy
        // would replace the first, and the earlier row would point to the wrong file.
        QVERIFY(first->workingCopy != second->workingCopy);
        QVERIFY(QFileInfo::exists(first->workingCopy));
        QVERIFY(QFileInfo::exists(second->workingCopy));
        // Emptying the folder is a separate step for the caller, and it removes both copies at
        // once.
        CleanWorkFolder();
        QVERIFY(!QFileInfo::exists(first->workingCopy));
        QVERIFY(!QFileInfo::exists(second->workingCopy));
    }

    // A file whose page count is truly zero is refused with its own message, unlike the damaged
    // files whose pages the engine can recover.
    void fileWithoutPages()
    {
        const QString path = WriteDamagedPdf(PdfDamage::NoPages, m_dir.path());
        ScriptedMessages messages;
        QVERIFY(!inspect(path));
        QCOMPARE(messages.texts(),
                 QStringList{path + QStringLiteral("\nSelected PDF file has no pages.")});
    }

private:
    // The callback only counts. Tests compare the count with the number of points at which
    // inspection should let pending work run: two for a plain file, three when a prompt comes in
    // between.
    std::optional<MergeFileFacts> inspect(const QString& path)
    {
        return InspectMergeFile(path, this, [this] { ++m_drains; });
    }

    QString fixture(const QString& name, int pages)
    {
        const QString path = m_dir.filePath(name);
        PdfFixtureOptions options;
        options.pages = pages;
        WriteFixturePdf(path, options);
        return path;
    }

    // The tests of damaged files expect the count 7, so a change here has to be made in their
    // comparisons as well.
    static PdfFixtureOptions sevenPages()
    {
        PdfFixtureOptions options;
        options.pages = 7;
        return options;
    }

    // Deletes the fixtures with the test object. The engine's copies are not in here but in the
    // work folder.
    QTemporaryDir m_dir;
    RecordingEngineRunner m_engine;
    // Holds the address of m_engine and so must be declared after it. Members are destroyed in
    // reverse order, which ends the installation before the runner it points to is gone.
    Installed<EngineRunner> m_installedEngine{&m_engine};
    int m_drains = 0;
};

// Creates a core application without a GUI, which is enough because prompts and messages are
// scripted.
QTEST_GUILESS_MAIN(TestMergeInspect)
#include "test_mergeinspect.moc"
