/*
 * Tests how the output settings of a split become an error text, an output password, a SplitJob
 * and numbered file paths. Where a test has a partner ending in _data, Qt Test runs it once for
 * each row built there. The settings rows go through CheckSplitOutputSettings and then
 * OutputSettingsText, and an empty text means the settings are accepted. State is shared only
 * through a temporary folder with one file in it, which must exist before the settings rows run
 * because they tell existing folders from missing ones.
 */
#include "split/splitcheck.h"
#include "split/splitjob.h"
#include "split/splittexts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Lets a PasswordChoice travel in a QVariant, which addColumn and QFETCH rely on. It has to stand
// at global scope, ahead of their first use.
Q_DECLARE_METATYPE(PasswordChoice)

// The checks of the run page's Split click and the names of the outputs.
class TestSplitCheck : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object and deletes the folder with its contents at the end, so
    // paths taken from it hold for every row.
    QTemporaryDir m_dir;

    QString folder() const { return m_dir.path(); }
    // A path that exists but is no folder, once initTestCase has created the file.
    QString fileInFolder() const { return m_dir.filePath(QStringLiteral("report.pdf")); }

private slots:
    // Qt Test calls this once before the other slots, and a failure here keeps the tests from
    // running. The file stays empty, since only its existence matters.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QFile file(fileInFolder());
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    // Each row streams its values in the order of these columns and with exactly their types,
    // which is why unused texts are written as QString(). The first five are inputs, the last is
    // the expected text.
    void settings_data()
    {
        QTest::addColumn<QString>("folderText");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<PasswordChoice>("choice");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sourcePassword");
        QTest::addColumn<QString>("message");

        // The expected texts are spelled out here in full, so any change of wording, even a full
        // stop, must be made in both places.
        const QString badFolder =
            QStringLiteral("Please enter valid folder path to save the output PDF files");
        const QString noName = QStringLiteral("Please enter PDF file name");
        const QString badName = QStringLiteral("Please enter valid PDF file name");
        const QString noPassword = QStringLiteral("Please enter password for the output PDF file.");
        const QString sourceUnprotected =
            QStringLiteral("No password is applied in the input PDF file.");
        const QString typedQuote = QStringLiteral(
            "Please enter a password without double quotes (\") for the output PDF file.");
        const QString sourceQuote = QStringLiteral(
            "The password of the input PDF file contains a double quote (\"), which cannot be "
            "applied to the output PDF file(s). Please apply a new password or no password.");
        const QString typedLong = QStringLiteral(
            "The password for the output PDF file is too long. Please enter a password of at "
            "most 127 bytes (as many plain letters and digits, fewer other characters).");
        const QString sourceLong = QStringLiteral(
            "The password of the input PDF file is longer than 127 bytes and cannot be applied "
            "to the output PDF file(s). Please apply a new password or no password.");

        const QString dir = folder();
        const QString split = QStringLiteral("Split.pdf");
        const auto no = PasswordChoice::NoPassword;
        const auto keep = PasswordChoice::KeepSourcePassword;
        const auto typed = PasswordChoice::NewPassword;
        // The longest password accepted: each plain letter takes one byte in UTF-8, so 127 letters
        // are 127 bytes and one more is too many.
        const QString longest = QString(127, u'a');
        const QString tooLong = QString(128, u'a');
        // Two bytes each in UTF-8: 64 of them make 128 bytes.
        const QString accentedTooLong = QString(64, QChar(0xe9));

        QTest::newRow("all right") << dir << split << no << QString() << QString() << QString();
        QTest::newRow("folder with separator")
            << dir + u'/' << split << no << QString() << QString() << QString();
        QTest::newRow("no folder")
            << QString() << split << no << QString() << QString() << badFolder;
        QTest::newRow("missing folder") << dir + QStringLiteral("/nothing") << split << no
                                        << QString() << QString() << badFolder;
        QTest::newRow("a file, not a folder")
            << fileInFolder() << split << no << QString() << QString() << badFolder;
        // Both folder and name are empty here, and the folder's message is expected: the checks
        // stop at the first fault, in the order folder, name, password.
        QTest::newRow("folder before name")
            << QString() << QString() << no << QString() << QString() << badFolder;
        QTest::newRow("no name") << dir << QString() << no << QString() << QString() << noName;
        // The ending alone is enough; nothing has to stand before the dot. Its case does not
        // matter either, as the next row shows, but the dot does: "pdf" and "apdf" are refused.
        QTest::newRow(".pdf") << dir << QStringLiteral(".pdf") << no << QString() << QString()
                              << QString();
        QTest::newRow("a.PdF") << dir << QStringLiteral("a.PdF") << no << QString() << QString()
                               << QString();
        QTest::newRow("pdf") << dir << QStringLiteral("pdf") << no << QString() << QString()
                             << badName;
        QTest::newRow("a.pd") << dir << QStringLiteral("a.pd") << no << QString() << QString()
                              << badName;
        QTest::newRow("apdf") << dir << QStringLiteral("apdf") << no << QString() << QString()
                              << badName;
        // Legal here, and written like any other name.
        QTest::newRow("name with a double quote") << dir << QStringLiteral("My \"best\".pdf") << no
                                                  << QString() << QString() << QString();
        // The new password is empty as well, yet the name is reported first.
        QTest::newRow("name before password")
            << dir << QStringLiteral("a.pd") << typed << QString() << QString() << badName;
        QTest::newRow("new, empty")
            << dir << split << typed << QString() << QString() << noPassword;
        // Blanks are trimmed before the test for emptiness, so three of them count as no password.
        QTest::newRow("new, blanks only")
            << dir << split << typed << QStringLiteral("   ") << QString() << noPassword;
        QTest::newRow("new, given")
            << dir << split << typed << QStringLiteral(" a b ") << QString() << QString();
        // An empty source password stands for an unprotected source, which leaves nothing to keep.
        QTest::newRow("keep, none to keep")
            << dir << split << keep << QString() << QString() << sourceUnprotected;
        QTest::newRow("keep, given")
            << dir << split << keep << QString() << QStringLiteral("secret") << QString();
        QTest::newRow("none, source protected")
            << dir << split << no << QString() << QStringLiteral("secret") << QString();
        // What the engine cannot carry is refused before the run.
        QTest::newRow("new with a quote")
            << dir << split << typed << QStringLiteral("a\"b") << QString() << typedQuote;
        QTest::newRow("kept with a quote")
            << dir << split << keep << QString() << QStringLiteral("a\"b") << sourceQuote;
        // The source's password is checked only when it is to be kept, so the quote does no harm
        // here.
        QTest::newRow("none, source with a quote")
            << dir << split << no << QString() << QStringLiteral("a\"b") << QString();
        QTest::newRow("new, 127 bytes")
            << dir << split << typed << longest << QString() << QString();
        // 129 characters are typed, but the limit applies after trimming, which leaves 127.
        QTest::newRow("new, 127 bytes between blanks")
            << dir << split << typed << u' ' + longest + u' ' << QString() << QString();
        QTest::newRow("new, 128 bytes")
            << dir << split << typed << tooLong << QString() << typedLong;
        // Only 64 characters, well under 127, so this row fails if the check ever counts
        // characters instead of bytes.
        QTest::newRow("new, 128 bytes of accents")
            << dir << split << typed << accentedTooLong << QString() << typedLong;
        QTest::newRow("kept, 128 bytes")
            << dir << split << keep << QString() << tooLong << sourceLong;
    }

    void settings()
    {
        QFETCH(QString, folderText);
        QFETCH(QString, fileName);
        QFETCH(PasswordChoice, choice);
        QFETCH(QString, typed);
        QFETCH(QString, sourcePassword);
        QFETCH(QString, message);
        // The braces fill the fields by position. Typed and source password are both strings, so
        // swapping them would still compile.
        const SplitOutputSettings settings{folderText, fileName, choice, typed, sourcePassword};
        QCOMPARE(OutputSettingsText(CheckSplitOutputSettings(settings)), message);
    }

    // Both passwords are filled in throughout and only the choice changes, which shows that the
    // choice alone decides which one is used.
    void outputPassword()
    {
        SplitOutputSettings settings;
        settings.typedPassword = QStringLiteral("  new one \t");
        settings.sourcePassword = QStringLiteral(" old ");
        settings.passwordChoice = PasswordChoice::NoPassword;
        // No password is expressed as an absent value, not as an empty string.
        QCOMPARE(OutputPassword(settings), std::nullopt);
        settings.passwordChoice = PasswordChoice::NewPassword;
        // Blanks and the tab go at both ends while the inner space stays: "  new one \t" becomes
        // "new one".
        QCOMPARE(OutputPassword(settings), std::optional<QString>(QStringLiteral("new one")));
        // The source's password goes on as it opened the source.
        settings.passwordChoice = PasswordChoice::KeepSourcePassword;
        QCOMPARE(OutputPassword(settings), std::optional<QString>(QStringLiteral(" old ")));
    }

    // An empty workingCopy means the split reads the chosen file directly; otherwise it reads the
    // copy.
    void theJobOfTheSettings_data()
    {
        QTest::addColumn<QString>("workingCopy");
        QTest::addColumn<QString>("read");
        QTest::newRow("the file itself") << QString() << QStringLiteral("/in/a.pdf");
        QTest::newRow("its working copy")
            << QStringLiteral("/work/sPa1.pdf") << QStringLiteral("/work/sPa1.pdf");
    }

    void theJobOfTheSettings()
    {
        QFETCH(QString, workingCopy);
        QFETCH(QString, read);
        PdfFileInfo file;
        file.path = QStringLiteral("/in/a.pdf");
        file.workingCopy = workingCopy;
        file.pageCount = 12;
        file.password = QStringLiteral("opened with");
        SplitOutputSettings settings;
        settings.folderText = QStringLiteral("/data/out");
        settings.fileName = QStringLiteral("Part.PDF");
        settings.passwordChoice = PasswordChoice::KeepSourcePassword;
        settings.sourcePassword = file.password;
        const SplitParameters parameters{QStringLiteral("3"), {}, {}, {}};

        const SplitJob job = MakeSplitJob(file, SplitMode::PageCount, parameters, settings);
        QCOMPARE(job.mode, SplitMode::PageCount);
        // Only the path to read follows the working copy. chosenPath keeps the file the user
        // picked in both rows.
        QCOMPARE(job.sourcePath, read);
        QCOMPARE(job.chosenPath, file.path);
        // The folder gains its separator first, so outputPath can be folder plus name: "/data/out"
        // gives "/data/out/", then "/data/out/Part.PDF" with the name's case kept.
        QCOMPARE(job.folder, QStringLiteral("/data/out/"));
        QCOMPARE(job.fileName, QStringLiteral("Part.PDF"));
        QCOMPARE(job.outputPath, QStringLiteral("/data/out/Part.PDF"));
        QCOMPARE(job.totalPages, 12);
        QCOMPARE(job.parameters, parameters);
        QCOMPARE(job.userPassword, std::optional<QString>(QStringLiteral("opened with")));
        // The caller adds these.
        QCOMPARE(job.infoFile, std::nullopt);
        QCOMPARE(job.tempPath, QString());
    }

    // The separator is added only when missing, so applying the function twice changes nothing.
    void outputFolderEndsInASeparator()
    {
        QCOMPARE(OutputFolder(QStringLiteral("/data/out")), QStringLiteral("/data/out/"));
        QCOMPARE(OutputFolder(QStringLiteral("/data/out/")), QStringLiteral("/data/out/"));
    }

    // The index goes between the base name and the ending, without padding, and the ending is
    // always written as ".pdf". "Report.PDF" with index 1 therefore becomes "Report.1.pdf", unlike
    // the job's outputPath, which keeps "Part.PDF".
    void numberedNames_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("path");
        QTest::newRow("Split.pdf 0")
            << QStringLiteral("Split.pdf") << 0 << QStringLiteral("/out/Split.0.pdf");
        QTest::newRow("Split.pdf 11")
            << QStringLiteral("Split.pdf") << 11 << QStringLiteral("/out/Split.11.pdf");
        QTest::newRow("Report.PDF")
            << QStringLiteral("Report.PDF") << 1 << QStringLiteral("/out/Report.1.pdf");
        // The base name is empty here, so the result starts with the dot before the index.
        QTest::newRow(".pdf") << QStringLiteral(".pdf") << 2 << QStringLiteral("/out/.2.pdf");
        // A "%1" in the user's name must come through untouched. Building the path with chained
        // QString::arg calls could replace it with the index.
        QTest::newRow("percent") << QStringLiteral("100%1.pdf") << 3
                                 << QStringLiteral("/out/100%1.3.pdf");
    }

    void numberedNames()
    {
        QFETCH(QString, fileName);
        QFETCH(int, index);
        QFETCH(QString, path);
        QCOMPARE(NumberedOutputPath(QStringLiteral("/out/"), fileName, index), path);
    }
};

// Needs no display: the main function creates a QCoreApplication, which is enough as no widgets
// are used.
QTEST_GUILESS_MAIN(TestSplitCheck)
#include "test_splitcheck.moc"
