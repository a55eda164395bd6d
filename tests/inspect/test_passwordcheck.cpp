/*
 * Exercises what happens to a typed password once OK is pressed, with messages and engine jobs
 * captured so that no window opens. One path starts from a real file: make() writes it,
 * CheckTypedPassword answers, and the result is compared with the texts the recorder caught. The
 * other paths enter further in, either handing a ready verdict to AnswerPasswordVerdict or asking
 * JudgePasswordByEngine for one. Recorders are put in place before the call under test, because
 * they have to be there when it shows a message or starts a job.
 */
#include "common/workfolder.h"
#include "damagedpdfs.h"
#include "engine/enginelanguage.h"
#include "inspect/passwordcheck.h"
#include "inspect/pdflibrary.h"
#include "inspectfixtures.h"
#include "scriptedrun.h"
#include "testsupport.h"

#include <QFileInfo>

#include <QTemporaryDir>
#include <QTest>

// QTest carries column values in a QVariant, so an enum used as a column type is declared to the
// meta-type system.
Q_DECLARE_METATYPE(MessageKind)

namespace
{

// Chooses what make() puts on disk. OwnerOnly is encrypted but has no user password, so it opens
// without one, while Plain has no encryption at all.
enum class File { UserPassword, OwnerOnly, Plain, SingleByte, Missing, Text, Truncated };

} // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template and has to be
// used at global scope.
Q_DECLARE_METATYPE(File)

// What OK in the password prompt does with a typed password, without a window.
class TestPasswordCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A failure here stops the whole run: QTest executes no test function after initTestCase()
        // has failed.
        QVERIFY(m_dir.isValid());
        PreparePdfLibrary();
    }

    // Rows stream their values in the order of the columns. An empty message means that the prompt
    // is expected to stay silent, and the kind in such a row is then not compared.
    void okDecides_data()
    {
        QTest::addColumn<File>("file");
        QTest::addColumn<FixtureProtection>("protection");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::addColumn<MessageKind>("kind");

        const auto aes = FixtureProtection::Aes256;
        const auto rc4 = FixtureProtection::Rc4_128;
        // Serves both as "no password" and as "no message". A null QString compares equal to an
        // empty one, so either form of an empty result matches.
        const QString none;
        const QString valid = QStringLiteral("Please enter valid password.");
        QTest::newRow("empty") << File::UserPassword << aes << "" << false << none
                               << "Please enter the password." << MessageKind::Warning;
        QTest::newRow("wrong, AES-256") << File::UserPassword << aes << "wrong" << false << none
                                        << valid << MessageKind::Notice;
        QTest::newRow("wrong, RC4") << File::UserPassword << rc4 << "wrong" << false << none
                                    << valid << MessageKind::Notice;
        // The password is "user", so trimming the blanks would turn this expected refusal into an
        // acceptance.
        QTest::newRow("blanks are not trimmed") << File::UserPassword << aes << " user " << false
                                                << none << valid << MessageKind::Notice;
        QTest::newRow("right, AES-256")
            << File::UserPassword << aes << "user" << true << "user" << none << MessageKind::Notice;
        QTest::newRow("right, RC4")
            << File::UserPassword << rc4 << "user" << true << "user" << none << MessageKind::Notice;
        // make() gives its protected fixtures the owner password "owner"; the prompt has to return
        // the password that was typed, not the user password.
        QTest::newRow("owner password") << File::UserPassword << aes << "owner" << true << "owner"
                                        << none << MessageKind::Notice;
        // The file's password is the three bytes E9 74 E9, while the typed text is five bytes in
        // UTF-8 (C3 A9 74 C3 A9). It can match only if a single-byte form is tried as well.
        QTest::newRow("accented, stored as one byte")
            << File::SingleByte << rc4 << QString::fromUtf8("été") << true
            << QString::fromUtf8("été") << none << MessageKind::Notice;
        // The file opens without a password, so the prompt closes with OK but drops the typed text
        // and returns an empty password.
        QTest::newRow("file needs none")
            << File::OwnerOnly << aes << "anything" << true << none << none << MessageKind::Notice;
        QTest::newRow("plain file")
            << File::Plain << aes << "anything" << true << none << none << MessageKind::Notice;
        QTest::newRow("file gone") << File::Missing << aes << "user" << false << none
                                   << "Selected PDF file is not found" << MessageKind::Notice;
        QTest::newRow("no longer a PDF") << File::Text << aes << "user" << false << none
                                         << "Selected file is not PDF file" << MessageKind::Notice;
        QTest::newRow("cannot be read")
            << File::Truncated << aes << "user" << false << none
            << "Selected PDF file format is not supported by the software." << MessageKind::Notice;
    }

    void okDecides()
    {
        QFETCH(File, file);
        QFETCH(FixtureProtection, protection);
        QFETCH(QString, typed);
        QFETCH(bool, closes);
        QFETCH(QString, password);
        QFETCH(QString, message);
        QFETCH(MessageKind, kind);

        ScriptedMessages messages;
        RecordingEngineRunner engine;
        Installed<EngineRunner> installed(&engine);
        // The test object is passed as the owner and is expected back as the owner of the message
        // shown.
        const PasswordCheck check = CheckTypedPassword(make(file, protection), typed, this);
        QCOMPARE(check.closeWithOk, closes);
        QCOMPARE(check.password, password);
        // PoDoFo judges all of these; the engine is not needed.
        QVERIFY(engine.jobs.isEmpty());
        QVERIFY(check.unlockedCopy.isEmpty());
        // Silent rows end here, since the checks below take the first message shown and need one
        // to exist.
        if (message.isEmpty()) {
            QVERIFY(messages.texts().isEmpty());
            return;
        }
        // Comparing the whole list proves that exactly one message was shown, which makes first()
        // valid in the next two checks.
        QCOMPARE(messages.texts(), QStringList{message});
        QCOMPARE(messages.shown().first().kind, kind);
        QCOMPARE(messages.shown().first().owner, this);
    }

    // The kinds travel as int and are cast back in the test, so the verdict's enum needs no
    // meta-type declaration.
    void verdictsThatCloseWithoutAPassword_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("not needed") << int(PasswordVerdict::NotNeeded);
        QTest::newRow("reading on failed") << int(PasswordVerdict::ReadFailed);
        QTest::newRow("no PoDoFo error") << int(PasswordVerdict::UnexpectedFailure);
    }

    void verdictsThatCloseWithoutAPassword()
    {
        QFETCH(int, kind);
        ScriptedMessages messages;
        const PasswordVerdict verdict{static_cast<PasswordVerdict::Kind>(kind)};
        // A non-empty text is passed on purpose: the password coming back empty shows that these
        // verdicts discard what was typed.
        const PasswordCheck check = AnswerPasswordVerdict(verdict, QStringLiteral("typed"), this);
        QVERIFY(check.closeWithOk);
        QVERIFY(check.password.isEmpty());
        QVERIFY(messages.texts().isEmpty());
    }

    // A password PoDoFo cannot judge is judged by whether the page engine
    // opens the file with it; one the engine says is wrong is wrong.
    void engineJudgesWhatPoDoFoCannot_data()
    {
        // The refusal column is read only where accepted is false, so the accepted rows just hold
        // 0.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("engineMissing");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("refusal");
        QTest::newRow("right") << QStringLiteral("user") << false << true << 0;
        QTest::newRow("owner") << QStringLiteral("owner") << false << true << 0;
        QTest::newRow("wrong") << QStringLiteral("wrong") << false << false
                               << int(PasswordVerdict::Wrong);
        QTest::newRow("engine missing") << QStringLiteral("user") << true << false
                                        << int(PasswordVerdict::ReadFailed);
    }

    void engineJudgesWhatPoDoFoCannot()
    {
        QFETCH(QString, typed);
        QFETCH(bool, engineMissing);
        QFETCH(bool, accepted);
        QFETCH(int, refusal);
        PdfFixtureOptions options;
        options.pages = 4;
        options.protection = FixtureProtection::Aes256;
        options.userPassword = QStringLiteral("user");
        options.ownerPassword = QStringLiteral("owner");
        const QString path =
            WriteDamagedPdf(PdfDamage::PageTreeWithoutEndobj, m_dir.path(), options);
        RecordingEngineRunner engine;
        // A set play function answers for the engine. In the other rows it stays unset and the job
        // has to be carried out for real, because the checks below read the pages of its output.
        if (engineMissing)
            engine.play = [](const PageJob&) { return EngineReport::LibraryMissing; };
        Installed<EngineRunner> installed(&engine);

        const PasswordVerdict verdict = JudgePasswordByEngine(path, typed);
        // Must hold before jobs[0] is used, and also shows that one try is enough for a verdict.
        QCOMPARE(engine.jobs.size(), 1);
        QCOMPARE(engine.jobs[0].inputs.front().path, path);
        QCOMPARE(engine.jobs[0].inputs.front().password, typed);
        QVERIFY(engine.jobs[0].scratchOutput); // a work file, not waited for on disk
        // A refusal must not hand over a copy, whether the password was wrong or the engine could
        // not be loaded.
        if (!accepted) {
            QCOMPARE(int(verdict.kind), refusal);
            QVERIFY(verdict.unlockedCopy.isEmpty());
            return;
        }
        QCOMPARE(verdict.kind, PasswordVerdict::Accepted);
        // The accepted copy is the engine's own output file, not a second one. The checks after
        // this show it in the work folder, free of encryption and with its four pages in order.
        QCOMPARE(verdict.unlockedCopy, engine.jobs[0].output);
        QVERIFY(verdict.unlockedCopy.startsWith(WorkFolder()));
        QVERIFY(!IsEncrypted(verdict.unlockedCopy));
        QCOMPARE(ReadPageNumbers(verdict.unlockedCopy), (std::vector<int>{1, 2, 3, 4}));

        // The prompt hands the copy on with the password.
        ScriptedMessages messages;
        const PasswordCheck check = AnswerPasswordVerdict(verdict, typed, this);
        QVERIFY(check.closeWithOk);
        QCOMPARE(check.password, typed);
        QCOMPARE(check.unlockedCopy, verdict.unlockedCopy);
        QVERIFY(messages.texts().isEmpty());
        // Comes last because the copy lies in the work folder and has to stay readable for the
        // checks above.
        CleanWorkFolder();
    }

    // The engine's verdict is its code: a wrong password is told by the
    // code whatever words come with it, and never by words alone.
    void theEnginesVerdictIsItsCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("verdict");
        const QString refusal = QStringLiteral("the password does not open /docs/a.pdf");
        QTest::newRow("refused, saying so")
            << EngineLanguage::ExitCodes::PasswordRefused << refusal << int(PasswordVerdict::Wrong);
        QTest::newRow("refused, in other words")
            << EngineLanguage::ExitCodes::PasswordRefused << QStringLiteral("le mot de passe")
            << int(PasswordVerdict::Wrong);
        QTest::newRow("refused, without words")
            << EngineLanguage::ExitCodes::PasswordRefused << QString() << int(PasswordVerdict::Wrong);
        // Carries the same text as the first row but another exit code, and expects ReadFailed
        // instead of Wrong, so matching on the words would fail here.
        QTest::newRow("failed, in the words of a refusal")
            << EngineLanguage::ExitCodes::Failed << refusal << int(PasswordVerdict::ReadFailed);
        QTest::newRow("failed") << EngineLanguage::ExitCodes::Failed
                                << QStringLiteral("/docs/a.pdf is damaged")
                                << int(PasswordVerdict::ReadFailed);
    }

    void theEnginesVerdictIsItsCode()
    {
        QFETCH(int, code);
        QFETCH(QString, reason);
        QFETCH(int, verdict);
        RecordingEngineRunner engine;
        // Captures by reference, which holds because the function runs inside
        // JudgePasswordByEngine while code and reason are still alive. The report says that the
        // library loaded, leaving the exit code to decide.
        engine.play = [&](const PageJob&) {
            EngineReport report(EngineReport::Loaded);
            report.exitCode = code;
            report.reason = reason;
            return report;
        };
        Installed<EngineRunner> installed(&engine);
        // No file named a.pdf is written in this class; the scripted report stands in for reading
        // it.
        const PasswordVerdict judged =
            JudgePasswordByEngine(m_dir.filePath(QStringLiteral("a.pdf")), QStringLiteral("typed"));
        QCOMPARE(engine.jobs.size(), 1);
        QCOMPARE(int(judged.kind), verdict);
        QVERIFY(judged.unlockedCopy.isEmpty());
    }

private:
    // Creates the file a row asks for and returns its path. Protection and owner password are set
    // up front for all kinds, and each case adds or ignores what it needs.
    QString make(File file, FixtureProtection protection)
    {
        // The counter rises before use, giving file-1.pdf, file-2.pdf and so on, so no row meets a
        // file written by an earlier one. Cases that end in MakeBadInput use up a number but
        // return another path.
        const QString path = m_dir.filePath(QStringLiteral("file-%1.pdf").arg(++m_made));
        PdfFixtureOptions options;
        options.protection = protection;
        options.ownerPassword = QStringLiteral("owner");
        switch (file) {
        case File::UserPassword:
            options.userPassword = QStringLiteral("user");
            WriteFixturePdf(path, options);
            return path;
        case File::OwnerOnly:
            WriteFixturePdf(path, options);
            return path;
        // Written without the options, so the protection and owner password set above have no
        // effect here.
        case File::Plain:
            WriteFixturePdf(path);
            return path;
        case File::SingleByte:
            // The hex escape ends at "t", which is no hex digit, so the literal is the three bytes
            // E9 74 E9.
            WriteSingleBytePasswordPdf(path, QByteArray("\xE9t\xE9"), protection);
            return path;
        case File::Missing:
            return MakeBadInput(BadInput::Missing, m_dir.path());
        case File::Text:
            return MakeBadInput(BadInput::Text, m_dir.path());
        case File::Truncated:
            return MakeBadInput(BadInput::Truncated, m_dir.path());
        }
        // Each enumerator returns inside the switch; this return covers a value outside the enum
        // and gives every path through the function a result.
        return path;
    }

    QTemporaryDir m_dir;
    // QTest runs all rows on one object, so the count carries on from row to row.
    int m_made = 0;
};

// Creates a QCoreApplication, which is enough here because no widget is made.
QTEST_GUILESS_MAIN(TestPasswordCheck)
#include "test_passwordcheck.moc"
