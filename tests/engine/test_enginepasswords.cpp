/*
 * Protects a three-page fixture with the qpdf program, has PageEngineRunner make decrypted copies
 * of it, and checks the report and the page numbers of the copy. The last test goes the other way:
 * the engine writes a protected file and qpdf has to open it. The rows share one temporary folder
 * and reuse fixed file names, so each test deletes its own files before it runs a job. The plain
 * fixture made by initTestCase is the source of everything else, and the qpdf program has to be
 * found on the path.
 */
#include "engine/enginelanguage.h"
#include "engine/enginerunner.h"
#include "engine/pagejob.h"
#include "inspect/pdfpassword.h"
#include "pageenginetestsupport.h"
#include "pdffixtures.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The engine opens a protected input with the password as typed, whatever
// the script, in the form the file's kind of encryption keys it, against
// files qpdf protects; and protects an output with the password prepared
// as AES-256 takes it.
class TestEnginePasswords : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Set once in initTestCase and only read after that, since every protected file is made from
    // it.
    QString m_plain;

    // Makes target from the plain fixture with password as the user password. The first entry of
    // kind must be the key length, because qpdf takes it by position after the two passwords:
    // {"128", "--use-aes=n"} becomes "--encrypt password owner 128 --use-aes=n -- plain target".
    bool protect(const QString& target, const QString& password, const QStringList& kind)
    {
        QProcess qpdf;
        // Newer qpdf releases refuse to write RC4 files unless weak cryptography is allowed in so
        // many words.
        qpdf.start(QStringLiteral("qpdf"),
                   QStringList{QStringLiteral("--allow-weak-crypto"), QStringLiteral("--encrypt"),
                               password, QStringLiteral("owner-of-the-test")} +
                       kind + QStringList{QStringLiteral("--"), m_plain, target});
        // qpdf ends with 3 when it had warnings but still wrote the file, so that counts as
        // success. A program that did not start or ran over 30 seconds gives false.
        return qpdf.waitForFinished(30000) && (qpdf.exitCode() == 0 || qpdf.exitCode() == 3);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_plain = m_dir.filePath(QStringLiteral("plain.pdf"));
        PdfFixtureOptions options;
        options.pages = 3;
        WriteFixturePdf(m_plain, options);
        // A failure here makes Qt Test skip the test functions, which would otherwise all fail for
        // want of their source.
        QVERIFY(QFileInfo::exists(m_plain));
    }

    void opensQpdfFilesWithTypedPasswords_data()
    {
        QTest::addColumn<QStringList>("kind");
        QTest::addColumn<QString>("made");  // the password qpdf is given
        QTest::addColumn<QString>("typed"); // the password the engine is given
        QTest::addColumn<bool>("opens");
        // Each kind is crossed with six scripts and one wrong password, so 4 x 7 rows come from
        // the loops, and the two blank rows below bring them to 30.
        const QList<std::pair<const char*, QStringList>> kinds = {
            {"RC4 40-bit", {"40"}},
            {"RC4 128-bit", {"128", "--use-aes=n"}},
            {"AES-128", {"128", "--use-aes=y"}},
            {"AES-256", {"256"}}};
        const QList<std::pair<const char*, QString>> scripts = {
            {"Cyrillic", QStringLiteral("пароль")},
            {"accented", QStringLiteral("Ünïcödé")},
            {"euro sign", QStringLiteral("€")},
            {"emoji", QString::fromUtf8("🔑😀")},
            {"symbols", QStringLiteral("™–•…")},
            {"Japanese", QStringLiteral("パスワード")}};
        for (const auto& [kindName, kind] : kinds) {
            for (const auto& [scriptName, password] : scripts)
                QTest::addRow("%s, %s", kindName, scriptName) << kind << password << password
                                                              << true;
            // The typed password lacks only the last letter of the real one, so a near miss has to
            // be refused under each kind of encryption.
            QTest::addRow("%s, wrong", kindName)
                << kind << QStringLiteral("пароль") << QStringLiteral("парол") << false;
        }
        // Typed with a no-break space where the file was keyed with a blank:
        // SASLprep makes them one.
        QTest::newRow("AES-256, no-break space")
            << QStringList{"256"} << QStringLiteral("a b") << QStringLiteral("a\u00A0b") << true;
        // The same two passwords as in the row above, but the older encryption has no SASLprep
        // step, so U+00A0 and U+0020 stay different characters and give different keys.
        QTest::newRow("RC4 128-bit, no-break space is no blank")
            << QStringList{"128", "--use-aes=n"} << QStringLiteral("a b")
            << QStringLiteral("a\u00A0b") << false;
    }

    void opensQpdfFilesWithTypedPasswords()
    {
        QFETCH(QStringList, kind);
        QFETCH(QString, made);
        QFETCH(QString, typed);
        QFETCH(bool, opens);
        const QString locked = m_dir.filePath(QStringLiteral("locked.pdf"));
        const QString copy = m_dir.filePath(QStringLiteral("copy.pdf"));
        // Every row uses these two names. A copy left by an earlier row would pass for this row's
        // output, or break the check that a refused job writes nothing.
        QFile::remove(locked);
        QFile::remove(copy);
        QVERIFY(protect(locked, made, kind));

        const EngineReport report =
            PageEngineRunner().run(PageJobs::DecryptedCopy(locked, typed, copy));
        // Compared before the branch, so a file that opens when it should not fails here as well.
        QCOMPARE(report.succeeded(), opens);
        if (opens) {
            QCOMPARE(ReadPageNumbers(copy), (std::vector<int>{1, 2, 3}));
        } else {
            QCOMPARE(report.reason, QStringLiteral("the password does not open %1").arg(locked));
            QCOMPARE(report.exitCode, EngineLanguage::ExitCodes::PasswordRefused);
            QVERIFY(report.passwordRefused());
            QVERIFY(!QFileInfo::exists(copy));
        }
    }

    // Only a wrong password is told by its code; every other failure,
    // a missing password among them, keeps the plain one.
    void onlyAWrongPasswordHasItsCode_data()
    {
        QTest::addColumn<QString>("input"); // "locked", "plain" or "missing"
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("code");
        QTest::newRow("wrong password") << "locked" << "nope" << EngineLanguage::ExitCodes::PasswordRefused;
        QTest::newRow("no password") << "locked" << "" << EngineLanguage::ExitCodes::Failed;
        QTest::newRow("right password") << "locked" << "user" << EngineLanguage::ExitCodes::Written;
        // A password for a file that needs none is no error: the copy is still written.
        QTest::newRow("a password for a plain file") << "plain" << "nope" << EngineLanguage::ExitCodes::Written;
        QTest::newRow("no such file") << "missing" << "nope" << EngineLanguage::ExitCodes::Failed;
    }

    void onlyAWrongPasswordHasItsCode()
    {
        QFETCH(QString, input);
        QFETCH(QString, typed);
        QFETCH(int, code);
        const QString locked = m_dir.filePath(QStringLiteral("coded.pdf"));
        const QString copy = m_dir.filePath(QStringLiteral("coded-copy.pdf"));
        QFile::remove(locked);
        QFile::remove(copy);
        QVERIFY(protect(locked, QStringLiteral("user"), {"256"}));
        // No test makes missing.pdf, so that path leads to no file.
        const QString path = input == QLatin1String("locked") ? locked
                             : input == QLatin1String("plain")
                                 ? m_plain
                                 : m_dir.filePath(QStringLiteral("missing.pdf"));
        const EngineReport report = PageEngineRunner().run(PageJobs::DecryptedCopy(path, typed, copy));
        // Holds in every row, the missing file included: a job that fails still counts as a call
        // that reached the engine, and the failure shows in the exit code alone.
        QCOMPARE(report.call, EngineReport::Loaded);
        QCOMPARE(report.exitCode, code);
        // The remaining checks follow from the expected code. For Failed, passwordRefused() and
        // succeeded() must both be false and no copy may exist.
        QCOMPARE(report.passwordRefused(), code == EngineLanguage::ExitCodes::PasswordRefused);
        QCOMPARE(report.succeeded(), code == EngineLanguage::ExitCodes::Written);
        QCOMPARE(QFileInfo::exists(copy), report.succeeded());
    }

    // The output's password reaches the engine prepared; qpdf, which takes
    // a password as given, opens the output with the prepared form.
    void protectsOutputsWithThePreparedPassword_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("prepared");
        QTest::newRow("plain") << QStringLiteral("secret") << QStringLiteral("secret");
        QTest::newRow("emoji") << QString::fromUtf8("🔑x") << QString::fromUtf8("🔑x");
        // SASLprep applies compatibility normalisation, which turns the single character U+2122
        // into the two letters TM and full-width letters into plain ones.
        QTest::newRow("trade mark sign") << QStringLiteral("a™") << QStringLiteral("aTM");
        QTest::newRow("full-width letters") << QStringLiteral("ｐｗ") << QStringLiteral("pw");
        QTest::newRow("no-break space") << QStringLiteral("a\u00A0b") << QStringLiteral("a b");
    }

    void protectsOutputsWithThePreparedPassword()
    {
        QFETCH(QString, typed);
        QFETCH(QString, prepared);
        // Checks the preparation by itself first, so that a later mismatch points to the job or
        // the engine.
        QCOMPARE(PreparedAes256Password(typed), prepared);
        const QString out = m_dir.filePath(QStringLiteral("protected.pdf"));
        QFile::remove(out);
        const PageJob job = PageJobs::Finishing(m_plain, out, std::nullopt, typed);
        // The job is given the typed form, yet its command must end in the prepared one: "a™" has
        // to end as user_pw "aTM".
        QVERIFY(job.commandText()->endsWith(QStringLiteral(" user_pw \"%1\"").arg(prepared)));
        const EngineReport report = PageEngineRunner().run(job);
        QVERIFY2(report.succeeded(), qPrintable(report.reason));
        QProcess qpdf;
        qpdf.start(QStringLiteral("qpdf"),
                   {QStringLiteral("--password=") + prepared, QStringLiteral("--show-npages"), out});
        QVERIFY(qpdf.waitForFinished(30000));
        QCOMPARE(qpdf.exitCode(), 0);
        // qpdf prints the bare page count and a line end, which trimmed() takes off.
        QCOMPARE(QString::fromUtf8(qpdf.readAllStandardOutput()).trimmed(), QStringLiteral("3"));
        // The engine opens it with the prepared password too (the program's
        // own reading, through PoDoFo, prepares what is typed).
        const QString copy = m_dir.filePath(QStringLiteral("reopened.pdf"));
        QFile::remove(copy);
        const EngineReport reopened =
            PageEngineRunner().run(PageJobs::DecryptedCopy(out, prepared, copy));
        QVERIFY2(reopened.succeeded(), qPrintable(reopened.reason));
        QCOMPARE(ReadPageNumbers(copy), (std::vector<int>{1, 2, 3}));
    }
};

QTEST_GUILESS_MAIN(TestEnginePasswords)
#include "test_enginepasswords.moc"
