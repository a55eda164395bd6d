/*
 * Runs the command line program on fixtures made once for the whole class and checks its exit
 * code, both output streams and the files in the output folder. Fixture pages show numbers from
 * separate ranges, so reading the numbers back tells which source page went where. Before each row
 * init() makes an empty folder m_out, and afterwards cleanup() looks for work folders left behind.
 * Table rows name files by placeholders such as "<ten>", which resolve() turns into paths when the
 * row runs. The runs agree on exit codes: 0 for success, 2 for a mistake in the arguments or
 * password files, 1 for other failures.
 */
#include "clirunner.h"
#include "common/product.h"
#include "common/singleinstance.h"
#include "common/workfolder.h"
#include "damagedpdfs.h"
#include "inspectfixtures.h"
#include "mergerows.h"
#include "pdffixtures.h"
#include "smalldisk.h"
#include "testfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>
#include <utility>
#include <vector>

using Pages = std::vector<int>;
using Outputs = QList<std::pair<QString, Pages>>;

// Test table columns hold their values in QVariant, so both types have to be declared before
// addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(Pages)
Q_DECLARE_METATYPE(Outputs)

namespace
{

// Both ends are included: span(9, 10) is the pages 9 and 10.
Pages span(int first, int last)
{
    return PageSpan(first, last);
}

// Keeps the order of the parts and drops no duplicates, as a merge does: {1}, span(201, 204) and
// {2} give 1, 201, 202, 203, 204, 2.
Pages join(std::initializer_list<Pages> parts)
{
    Pages all;
    for (const Pages& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The pages of every output, or a note of what is wrong with it.
QString pagesOf(const QString& path, const QString& password = {})
{
    // Problems come back as text and not as a failure, so the caller's QCOMPARE prints them as the
    // actual value. The angle brackets keep a note from equalling a list of page numbers.
    if (!QFileInfo::exists(path))
        return QStringLiteral("<missing>");
    try {
        QStringList numbers;
        for (int page : ReadPageNumbers(path, password))
            numbers << QString::number(page);
        return numbers.join(u',');
    } catch (const std::exception& error) {
        return QStringLiteral("<unreadable: %1>").arg(QString::fromUtf8(error.what()));
    }
}

// Written exactly as pagesOf() writes it, digits joined by commas with no blanks, because the two
// texts are compared directly.
QString pagesText(const Pages& pages)
{
    QStringList numbers;
    for (int page : pages)
        numbers << QString::number(page);
    return numbers.join(u',');
}

} // namespace

// velumarc-cli run as a shell runs it, on files made for each case, with
// the real page engine: what it writes, what it says, how it ends.
class TestCli : public QObject
{
    Q_OBJECT

    // First: every folder below, and every run, is inside it.
    OwnTemporaryFolder m_temporary;
    // Declared after m_temporary, so it is created while TMPDIR already names the fresh folder and
    // is destroyed before that folder goes.
    QTemporaryDir m_dir;
    QString m_ten;            // pages 1..10, titled, about 3 KB a page
    QString m_four;           // pages 201..204
    QString m_one;            // page 401 alone
    QString m_locked;         // pages 101..104, user password "secret"
    QString m_damaged;        // pages 301..305, no cross-reference table
    QString m_passwords;      // a wrong one, then "secret"
    QString m_wrongPasswords; // none opens the locked file
    QString m_out;            // an empty folder of the case's own

    QString fixture(const QString& name, int pages, int first, int padding = 0)
    {
        return WriteDescribedFixture(m_dir.filePath(name), pages, first, padding);
    }

    QString out(const QString& name) const { return m_out + u'/' + name; }

    // Resolves the placeholders of a table's arguments.
    QStringList resolve(QStringList arguments) const
    {
        // Placeholders are replaced anywhere in an argument, so "<ten>:9-7;" and
        // "--output-folder=<out>" work too. A placeholder not listed here would reach the program
        // as plain text. The tests pass expected messages through here as well, since those
        // contain the same paths.
        for (QString& argument : arguments) {
            argument.replace(QLatin1String("<ten>"), m_ten);
            argument.replace(QLatin1String("<four>"), m_four);
            argument.replace(QLatin1String("<one>"), m_one);
            argument.replace(QLatin1String("<locked>"), m_locked);
            argument.replace(QLatin1String("<damaged>"), m_damaged);
            argument.replace(QLatin1String("<passwords>"), m_passwords);
            argument.replace(QLatin1String("<wrong>"), m_wrongPasswords);
            argument.replace(QLatin1String("<out>"), m_out);
            argument.replace(QLatin1String("<dir>"), m_dir.path());
        }
        return arguments;
    }

    // Checks the pages of each expected output, then that the folder holds nothing else. A failed
    // comparison returns from this helper alone, so code after the call still runs.
    void checkOutputs(const Outputs& outputs, const QString& password = {})
    {
        QStringList expectedNames;
        for (const auto& [name, pages] : outputs) {
            expectedNames << name;
            QCOMPARE(pagesOf(out(name), password), pagesText(pages));
        }
        // EntriesOf() sorts by name while a table lists outputs in number order, so the expected
        // names are sorted before the two are compared.
        expectedNames.sort();
        QCOMPARE(EntriesOf(m_out), expectedNames);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // If the temporary folder were not the test's own, cleanup() would count work folders of
        // other runs on the machine.
        QVERIFY2(UserTempFolder().startsWith(m_temporary.path() + u'/'), qPrintable(UserTempFolder()));
        QVERIFY2(QFileInfo(CliProgram()).isExecutable(), qPrintable(CliProgram()));
        // The 3000 bytes of noise on each page make the file large enough for the --size cases to
        // cut it into several outputs.
        m_ten = fixture(QStringLiteral("ten.pdf"), 10, 1, 3000);
        m_four = fixture(QStringLiteral("four.pdf"), 4, 201);
        m_one = fixture(QStringLiteral("one.pdf"), 1, 401);
        PdfFixtureOptions lockedPages;
        lockedPages.firstPageNumber = 101;
        m_locked = WriteProtectedFixture(m_dir.path(), FixtureProtection::Aes256,
                                         QStringLiteral("secret"), 4, lockedPages);
        // Both checks are about the fixture: if it opened without a password, the cases for
        // protected input would prove nothing.
        QVERIFY(OpensWithPassword(m_locked, QStringLiteral("secret")));
        QVERIFY(!OpensWithPassword(m_locked, {}));
        PdfFixtureOptions damagedPages;
        damagedPages.pages = 5;
        damagedPages.firstPageNumber = 301;
        m_damaged = WriteDamagedPdf(PdfDamage::MissingXref, m_dir.path(), damagedPages);
        m_passwords = m_dir.filePath(QStringLiteral("passwords.txt"));
        // The wrong password stands first, so a run opens the locked file only if it goes on to
        // the second line.
        MakeFile(m_passwords, "wrong\nsecret\n");
        m_wrongPasswords = m_dir.filePath(QStringLiteral("wrong.txt"));
        // Near misses of "secret": another case, a trailing blank and an empty line. Passwords
        // compared without case or with blanks trimmed would open the file.
        MakeFile(m_wrongPasswords, "Secret\nsecret \n\n");
    }

    void init()
    {
        // Runs before each row, so function and row name together give every case a folder of its
        // own.
        QString name = QString::fromLatin1(QTest::currentTestFunction());
        if (QTest::currentDataTag())
            name += u'-' + QString::fromLatin1(QTest::currentDataTag());
        // Row names hold blanks and commas, which become underscores: the row "one page each" of
        // splits() gets "out-splits-one_page_each".
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9-]")), QStringLiteral("_"));
        m_out = m_dir.filePath(QStringLiteral("out-") + name);
        // Two row names that differ just in replaced characters would share a folder, so whatever
        // is there goes first.
        QDir(m_out).removeRecursively();
        QVERIFY(QDir().mkpath(m_out));
    }

    void cleanup()
    {
        // Whatever a run did, it leaves no work folder behind.
        QCOMPARE(LeftWorkFolders(), QStringList());
    }

    // ---- runs that succeed ----

    void splits_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Outputs>("outputs");
        // Ten pages cut by four give 1-4, 5-8 and a short last output 9-10. Numbering starts at 0.
        QTest::newRow("pages") << QStringList{"split", "<ten>", "--pages", "4", "-o", "<out>"}
                               << Outputs{{"Split.0.pdf", span(1, 4)},
                                          {"Split.1.pdf", span(5, 8)},
                                          {"Split.2.pdf", span(9, 10)}};
        // The same options in their other spelling, long names with the value after "=".
        QTest::newRow("one page each")
            << QStringList{"split", "<four>", "--pages=1", "--output-folder=<out>"}
            << Outputs{{"Split.0.pdf", {201}},
                       {"Split.1.pdf", {202}},
                       {"Split.2.pdf", {203}},
                       {"Split.3.pdf", {204}}};
        // A comma joins single pages into one output and "9-8" runs backwards, giving page 9 and
        // then 8. The number goes before the extension, which comes out in lower case though the
        // name was given as "Part.PDF".
        QTest::newRow("ranges") << QStringList{"split", "<ten>", "--ranges", "1-3;5,7;9-8;",
                                               "-o",    "<out>", "--name",   "Part.PDF"}
                                << Outputs{{"Part.0.pdf", span(1, 3)},
                                           {"Part.1.pdf", {5, 7}},
                                           {"Part.2.pdf", {9, 8}}};
        // Blanks around the numbers and the last ";" left out, as users type them.
        QTest::newRow("ranges typed loosely")
            << QStringList{"split", "<ten>", "--ranges", " 1-3 ; 5 , 7;9 - 8", "-o", "<out>"}
            << Outputs{{"Split.0.pdf", span(1, 3)},
                       {"Split.1.pdf", {5, 7}},
                       {"Split.2.pdf", {9, 8}}};
        // Even and odd pages make a single output, so its name carries no number.
        QTest::newRow("even") << QStringList{"split", "<ten>", "--even", "-o", "<out>"}
                              << Outputs{{"Split.pdf", {2, 4, 6, 8, 10}}};
        QTest::newRow("odd") << QStringList{"split", "<ten>",  "--odd",  "-o",
                                            "<out>", "--name", "Odd.pdf"}
                             << Outputs{{"Odd.pdf", {1, 3, 5, 7, 9}}};
        QTest::newRow("damaged input")
            << QStringList{"split", "<damaged>", "--pages", "2", "-o", "<out>"}
            << Outputs{{"Split.0.pdf", {301, 302}},
                       {"Split.1.pdf", {303, 304}},
                       {"Split.2.pdf", {305}}};
        // Even means the position in the file, not the number shown: positions 2 and 4 of the
        // locked file show 102 and 104.
        QTest::newRow("protected input")
            << QStringList{"split",      "<locked>", "--even",
                           "-o",         "<out>",    "--input-password-file",
                           "<passwords>"}
            << Outputs{{"Split.pdf", {102, 104}}};
    }

    void splits()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Outputs, outputs);
        // No working folder is given here, so each row has to name "<out>" itself.
        const CliRun run = RunCli(resolve(arguments));
        QVERIFY2(run.finished() && run.exitCode == 0, qPrintable(run.describe()));
        checkOutputs(outputs);
        // The outputs are listed on standard output; standard error, no
        // terminal, stays silent.
        QStringList listed;
        for (const auto& output : outputs)
            listed << out(output.first);
        // Compared in table order, so the listing has to follow the output numbers.
        QCOMPARE(run.out.split(u'\n', Qt::SkipEmptyParts), listed);
        QCOMPARE(run.err, QString());
        // Covers the protected input above all: without --keep-password its outputs carry no
        // protection.
        for (const auto& output : outputs)
            QVERIFY(!IsEncrypted(out(output.first)));
    }

    // Outputs just beyond the size each, every page in order, in more than one output.
    void splitBySize()
    {
        // How many outputs come of this depends on the sizes of the written files, so the case
        // checks bounds and page order, not a fixed count.
        const CliRun run = RunCli({"split", m_ten, "--size", "10", "-o", m_out});
        QVERIFY2(run.exitCode == 0, qPrintable(run.describe()));
        const QStringList written = run.out.split(u'\n', Qt::SkipEmptyParts);
        // One output would mean the size was ignored, and ten that every page was cut off on its
        // own.
        QVERIFY2(written.size() > 1 && written.size() < 10, qPrintable(run.describe()));
        Pages all;
        for (int index = 0; index < written.size(); ++index) {
            const QString path = out(QStringLiteral("Split.%1.pdf").arg(index));
            QCOMPARE(written[index], path);
            const Pages pages = ReadPageNumbers(path);
            all.insert(all.end(), pages.begin(), pages.end());
        }
        // Joined in output order the pages must be 1 to 10 exactly, which rules out a page lost,
        // repeated or moved across a cut.
        QCOMPARE(all, span(1, 10));
        QCOMPARE(EntriesOf(m_out).size(), written.size());
    }

    void splitDescriptionAndPasswords()
    {
        // The source's own description, with a field replaced.
        CliRun run = RunCli({"split", m_ten, "--odd", "-o", m_out, "--author", "Bea"});
        QVERIFY2(run.exitCode == 0, qPrintable(run.describe()));
        // Title was not given on the command line, so it has to come from the source while Author
        // is replaced.
        QCOMPARE(ReadInfoValue(out("Split.pdf"), "Title"), QStringLiteral("Quarterly"));
        QCOMPARE(ReadInfoValue(out("Split.pdf"), "Author"), QStringLiteral("Bea"));

        // A new password from standard input.
        run = RunCli(
            {"split", m_ten, "--even", "-o", m_out, "--name", "New.pdf", "--password-file", "-"},
            {}, "fresh pw\n");
        QVERIFY2(run.exitCode == 0, qPrintable(run.describe()));
        QVERIFY(OpensWithPassword(out("New.pdf"), QStringLiteral("fresh pw")));
        // Opening with the password alone would not show that one is needed, hence the second
        // check with an empty password.
        QVERIFY(!OpensWithPassword(out("New.pdf"), {}));

        // The source's password kept.
        run = RunCli({"split", m_locked, "--odd", "-o", m_out, "--name", "Kept.pdf",
                      "--keep-password", "--input-password-file", m_passwords});
        QVERIFY2(run.exitCode == 0, qPrintable(run.describe()));
        // The kept password is "secret", the second line of the file and the one that opened the
        // source, not the wrong one above it.
        QCOMPARE(pagesOf(out("Kept.pdf"), "secret"), QStringLiteral("101,103"));
        QVERIFY(!OpensWithPassword(out("Kept.pdf"), {}));

        // No description at all: the outputs take none from the source.
        run = RunCli(
            {"split", m_ten, "--odd", "-o", m_out, "--name", "Bare.pdf", "--no-description"});
        QVERIFY2(run.exitCode == 0, qPrintable(run.describe()));
        // The source has "Ann Author", so an empty value shows that nothing was carried over.
        QCOMPARE(ReadInfoValue(out("Bare.pdf"), "Author"), QString());
    }

    void merges_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Pages>("pages");
        QTest::newRow("whole files") << QStringList{"merge", "-o", "<out>/M.pdf", "<four>", "<ten>"}
                                     << join({span(201, 204), span(1, 10)});
        // The suffix after the colon picks pages by position: the odd positions 1 and 3 of the
        // second file show 201 and 203.
        QTest::newRow("even and odd")
            << QStringList{"merge", "-o", "<out>/M.pdf", "<ten>:even", "<four>:odd"}
            << Pages{2, 4, 6, 8, 10, 201, 203};
        // "9-7" runs backwards and "4-4" is a range of one page, so the result is 9, 8, 7, 1, 2
        // and then 204.
        QTest::newRow("range list")
            << QStringList{"merge", "-o", "<out>/M.pdf", "<ten>:9-7;1-2;", "<four>:4-4;"}
            << Pages{9, 8, 7, 1, 2, 204};
        // Pages come in the order typed and not sorted: "10,1," gives 10 before 1.
        QTest::newRow("page list")
            << QStringList{"merge", "-o", "<out>/M.pdf", "<four>:2,4,", "<ten>:10,1,"}
            << Pages{202, 204, 10, 1};
        QTest::newRow("range list typed loosely")
            << QStringList{"merge", "-o", "<out>/M.pdf", "<ten>: 9-7 ; 1 - 2", "<four>:4-4 ;"}
            << Pages{9, 8, 7, 1, 2, 204};
        QTest::newRow("page list typed loosely")
            << QStringList{"merge", "-o", "<out>/M.pdf", "<four>:2 , 4", "<ten>: 10,1 ,"}
            << Pages{202, 204, 10, 1};
        // A file named twice is two separate items with choices of their own. A bare "1" with no
        // comma or semicolon is also taken as a page.
        QTest::newRow("a file twice")
            << QStringList{"merge", "-o", "<out>/M.pdf", "<ten>:1", "<four>", "<ten>:2"}
            << join({{1}, span(201, 204), {2}});
        // One password file serves the whole run; the damaged input needs no password and is
        // merged as it is.
        QTest::newRow("protected and damaged")
            << QStringList{"merge",        "-o",        "<out>/M.pdf",
                           "<locked>:odd", "<damaged>", "--input-password-file",
                           "<passwords>"}
            << join({{101, 103}, span(301, 305)});
    }

    // A protected input whose user password is any text the merge list's
    // password column shows for another kind of file is opened with it.
    void aPasswordReadingLikeTheListsColumnOpensItsInput_data() { AddPasswordColumnTextRows(); }

    void aPasswordReadingLikeTheListsColumnOpensItsInput()
    {
        QFETCH(QString, password);
        PdfFixtureOptions pages;
        pages.firstPageNumber = 501;
        const QString locked =
            WriteProtectedFixture(m_dir.path(), FixtureProtection::Aes256, password, 3, pages);
        // Makes sure the fixture is really locked with this row's text before the run is judged by
        // it.
        QVERIFY(OpensWithPassword(locked, password) && !OpensWithPassword(locked, {}));
        // Named after the case's folder, so the rows do not overwrite each other's password files.
        const QString passwords =
            m_dir.filePath(QStringLiteral("pw-%1.txt").arg(QFileInfo(m_out).fileName()));
        MakeFile(passwords, "wrong\n" + password.toUtf8() + "\n");

        // Pages are picked from all three inputs, so an item that was dropped or taken whole shows
        // in the result: "3,1," of the locked file gives 503 and then 501.
        const CliRun run = RunCli({"merge", "-o", out("M.pdf"), m_four + ":odd", locked + ":3,1,",
                                   m_one, "--input-password-file", passwords});
        QVERIFY2(run.finished() && run.exitCode == 0, qPrintable(run.describe()));
        QCOMPARE(run.out, out("M.pdf") + u'\n');
        QCOMPARE(pagesOf(out("M.pdf")), pagesText({201, 203, 503, 501, 401}));
        QCOMPARE(EntriesOf(m_out), QStringList{"M.pdf"});
        // The run must leave the input itself as it was, still protected by the same password.
        QVERIFY(OpensWithPassword(locked, password) && !OpensWithPassword(locked, {}));
    }

    void merges()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Pages, pages);
        const CliRun run = RunCli(resolve(arguments));
        QVERIFY2(run.finished() && run.exitCode == 0, qPrintable(run.describe()));
        // Standard output is the one path and a line end, nothing more, so a script can read it
        // directly.
        QCOMPARE(run.out, out("M.pdf") + u'\n');
        QCOMPARE(run.err, QString());
        QCOMPARE(pagesOf(out("M.pdf")), pagesText(pages));
        QCOMPARE(EntriesOf(m_out), QStringList{"M.pdf"});
        // No words of ours in the user's file.
        for (const char* key : {"Title", "Author", "Subject", "Keywords"})
            QCOMPARE(ReadInfoValue(out("M.pdf"), key), QString());
    }

    // The shell's merge writes the fields it is given and nothing else.
    void mergeDescription_data()
    {
        // Rows hold just the options that differ; mergeDescription() puts the command, the output
        // and both inputs in front of them.
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("description"); // Title, Author, Subject, Keywords
        QTest::newRow("none given") << QStringList{} << QStringList{"", "", "", ""};
        QTest::newRow("title") << QStringList{"--title", "Report"}
                               << QStringList{"Report", "", "", ""};
        QTest::newRow("author and keywords")
            << QStringList{"--author", "Ann", "--keywords", "q1 q2"}
            << QStringList{"", "Ann", "", "q1 q2"};
        QTest::newRow("all four")
            << QStringList{"--title", "T", "--author", "A", "--subject", "S", "--keywords", "K"}
            << QStringList{"T", "A", "S", "K"};
        QTest::newRow("no description") << QStringList{"--no-description"}
                                        << QStringList{"", "", "", ""};
    }

    void mergeDescription()
    {
        QFETCH(QStringList, options);
        // Makes sure there is something to inherit: with an untitled first input, the empty fields
        // expected below would prove nothing.
        QFETCH(QStringList, description);
        // The first input carries a description of its own; the merge does not take it.
        QVERIFY(!ReadInfoValue(m_ten, "Title").isEmpty());
        const CliRun run =
            RunCli(QStringList{"merge", "-o", out("M.pdf"), m_ten, m_four} + options);
        QVERIFY2(run.exitCode == 0, qPrintable(run.describe()));
        const QStringList keys{"Title", "Author", "Subject", "Keywords"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(ReadInfoValue(out("M.pdf"), keys[i]), description[i]);
    }

    // Split outputs merged back from their folder come back in their order:
    // Split.2.pdf before Split.10.pdf, as a file manager shows them.
    void mergeFolderInNumberOrder()
    {
        // Twelve outputs are needed to reach two-digit numbers. Sorted as text, Split.10.pdf and
        // Split.11.pdf would come before Split.2.pdf, and the pages would read 1, 2, 11, 12, 3 and
        // so on.
        const QString twelve = fixture(QStringLiteral("twelve.pdf"), 12, 1);
        const QString parts = m_out + QStringLiteral("/parts");
        QVERIFY(QDir().mkpath(parts));
        const CliRun split = RunCli({"split", twelve, "--pages", "1", "-o", parts});
        QVERIFY2(split.exitCode == 0, qPrintable(split.describe()));
        QCOMPARE(EntriesOf(parts).size(), 12);
        // The output goes beside the parts folder and not into it, so it stays apart from the
        // files being merged.
        const CliRun merge = RunCli({"merge", "-o", out("Back.pdf"), "--folder", parts});
        QVERIFY2(merge.exitCode == 0, qPrintable(merge.describe()));
        QCOMPARE(pagesOf(out("Back.pdf")), pagesText(span(1, 12)));
    }

    void mergeFolderAsAddFolderDoes()
    {
        // Built outside m_out, so the working folder of the run holds none of the inputs.
        const QString folder = m_dir.filePath("folder-" + m_out.section(u'/', -1));
        QVERIFY(QDir().mkpath(folder + "/b-inner"));
        QVERIFY(QFile::copy(m_four, folder + "/c.pdf"));
        // Copied after c.pdf and with its extension in capitals: it must still be found, and come
        // first by name.
        QVERIFY(QFile::copy(m_one, folder + "/a.PDF"));
        QVERIFY(QFile::copy(m_locked, folder + "/b-inner/locked.pdf"));
        // Must be passed over without stopping the run, since it is not named like a PDF.
        MakeFile(folder + "/notes.txt", "not a PDF");
        // In the default place, with a password for the output from a file.
        const QString password = m_dir.filePath("out-password.txt");
        // The first line alone is the password; the second would show if the whole file were
        // taken.
        MakeFile(password, "merged pw\nignored\n");
        // There is no -o, so the output gets its default name Merge.pdf in the working folder.
        const CliRun run = RunCli({"merge", m_ten + ":1", "--folder", folder, "--password-file",
                                   password, "--input-password-file", m_passwords},
                                  m_out);
        QVERIFY2(run.exitCode == 0, qPrintable(run.describe()));
        // The item named before --folder stays first. Then the folder follows by name, with the
        // inner folder in its place: a.PDF gives 401, b-inner gives 101 to 104 and c.pdf gives 201
        // to 204.
        QCOMPARE(pagesOf(out("Merge.pdf"), "merged pw"),
                 pagesText(join({{1}, {401}, span(101, 104), span(201, 204)})));
        QVERIFY(!OpensWithPassword(out("Merge.pdf"), {}));
    }

    // --bookmarks puts each file under a bookmark named after it, as the
    // wizard's tick box does; without it no outline is made for files that
    // have none.
    void mergeBookmarksEachFile()
    {
        const CliRun marked = RunCli(
            {"merge", "-o", out("Marked.pdf"), "--bookmarks", m_four + ":2-1;", m_ten + ":even"});
        QVERIFY2(marked.exitCode == 0, qPrintable(marked.describe()));
        // "2-1;" takes two pages, so the second file begins on page 3. Bookmarks carry the file
        // name without its extension.
        QCOMPARE(ReadBookmarkLines(out("Marked.pdf")), (QStringList{"four -> 1", "ten -> 3"}));
        const CliRun plain = RunCli({"merge", "-o", out("Plain.pdf"), m_four, m_ten});
        QVERIFY2(plain.exitCode == 0, qPrintable(plain.describe()));
        QCOMPARE(ReadBookmarkLines(out("Plain.pdf")), QStringList());
    }

    // --blank-after-odd puts a blank page after each file whose chosen
    // pages are odd in number, as the wizard's tick box does.
    void mergeBlankAfterOddFiles()
    {
        const CliRun run = RunCli({"merge", "-o", out("Padded.pdf"), "--blank-after-odd",
                                   m_four + ":2-1;", m_ten + ":odd", m_four + ":4,"});
        QVERIFY2(run.exitCode == 0, qPrintable(run.describe()));
        // A blank page reads as 0. The first item has two pages and gets none, the second has five
        // and gets one, and the last has a single page and gets one even though no file follows.
        QCOMPARE(ReadPageNumbers(out("Padded.pdf")),
                 (std::vector<int>{202, 201, 1, 3, 5, 7, 9, 0, 204, 0}));
    }

    void info()
    {
        const CliRun run =
            RunCli({"info", m_ten, m_locked, m_damaged, "--input-password-file", m_passwords});
        QVERIFY2(run.exitCode == 0, qPrintable(run.describe()));
        // Files are reported in argument order with a blank line between them, so blocks[1] is the
        // locked file and blocks[2] the damaged one.
        const QStringList blocks = run.out.split(QStringLiteral("\n\n"));
        QCOMPARE(blocks.size(), 3);
        QVERIFY2(blocks[0].startsWith("File:       " + m_ten + "\nPages:      10\nSize:       "),
                 qPrintable(blocks[0]));
        // The exact byte count is looked for on its own, as the readable size before it is not
        // spelled out here.
        QVERIFY(blocks[0].contains(QStringLiteral("(%1 bytes)\n").arg(QFileInfo(m_ten).size())));
        // Subject and Keywords are empty in the fixture, yet their labels still appear, padded
        // like the others.
        QVERIFY2(blocks[0].contains("\nEncryption: none\nTitle:      Quarterly\n"
                                    "Author:     Ann Author\nSubject:    \nKeywords:   \n"
                                    "Repaired:   no"),
                 qPrintable(blocks[0]));
        QVERIFY(blocks[1].contains("\nPages:      4\n"));
        // The password given opens the file but does not hide that it is protected.
        QVERIFY(blocks[1].contains("\nEncryption: protected by a user password\n"));
        QVERIFY(blocks[2].contains("\nPages:      5\n"));
        QVERIFY2(blocks[2].contains("\nRepaired:   yes: the file is damaged"),
                 qPrintable(blocks[2]));
    }

    void infoAsJson()
    {
        const CliRun run =
            RunCli({"info", "--json", m_ten, m_damaged, m_dir.filePath("missing.pdf")});
        // One input that cannot be read makes the exit code 1, but the other two are still
        // reported and the output is still valid JSON.
        QCOMPARE(run.exitCode, 1);
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &error);
        QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(run.out));
        const QJsonArray files = document.array();
        QCOMPARE(files.size(), 3);
        const QJsonObject ten = files[0].toObject();
        QCOMPARE(ten["file"].toString(), m_ten);
        QCOMPARE(ten["pages"].toInt(), 10);
        // JSON numbers come back as doubles, so the value is cast before it is compared with the
        // file size.
        QCOMPARE(qint64(ten["bytes"].toDouble()), QFileInfo(m_ten).size());
        QCOMPARE(ten["encryption"].toString(), QStringLiteral("none"));
        QCOMPARE(ten["title"].toString(), QStringLiteral("Quarterly"));
        QCOMPARE(ten["author"].toString(), QStringLiteral("Ann Author"));
        QCOMPARE(ten["repaired"].toBool(), false);
        QCOMPARE(files[1].toObject()["repaired"].toBool(), true);
        QCOMPARE(files[1].toObject()["pages"].toInt(), 5);
        QCOMPARE(files[2].toObject()["error"].toString(),
                 QStringLiteral("Selected PDF file is not found"));
        // The error appears twice, in the file's JSON entry and on standard error, so a reader of
        // either one learns of it.
        QCOMPARE(run.err, QStringLiteral("velumarc-cli: %1: Selected PDF file is not found\n")
                              .arg(m_dir.filePath("missing.pdf")));
    }

    // ---- existing outputs ----

    void existingOutputsStopTheRunBeforeAnything_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("existing");
        // Four pages each make Split.0.pdf to Split.2.pdf. The last of them is the one in the way,
        // so a check made just before each write would already have left two files.
        QTest::newRow("numbered") << QStringList{"split", "<ten>", "--pages", "4"} << "Split.2.pdf";
        // A split by size may make any number of outputs up to the page count.
        QTest::newRow("by size, beyond its count")
            << QStringList{"split", "<ten>", "--size", "12"} << "Split.9.pdf";
        QTest::newRow("ranges") << QStringList{"split", "<ten>", "--ranges", "1;2;"}
                                << "Split.1.pdf";
        QTest::newRow("even") << QStringList{"split", "<ten>", "--even"} << "Split.pdf";
        QTest::newRow("merge") << QStringList{"merge", "<ten>", "<four>"} << "Merge.pdf";
    }

    void existingOutputsStopTheRunBeforeAnything()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, existing);
        MakeFile(out(existing), "the user's own");
        // The rows give no output folder, so the default, the working folder, is what gets
        // checked.
        CliRun run = RunCli(resolve(arguments), m_out);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.startsWith(QStringLiteral("velumarc-cli: %1: ").arg(out(existing))),
                 qPrintable(run.err));
        QVERIFY(run.err.contains("--overwrite"));
        QCOMPARE(run.err.count(u'\n'), 1);
        // The existing file is still alone in the folder: nothing was written before the run
        // stopped.
        QCOMPARE(EntriesOf(m_out), QStringList{existing});
        QCOMPARE(ReadFileBytes(out(existing)), QByteArray("the user's own"));

        run = RunCli(resolve(arguments) << "--overwrite", m_out);
        QVERIFY2(run.exitCode == 0, qPrintable(run.describe()));
        // A split by size may end before the tenth output. The user's file was then in nobody's
        // way and must be untouched even with --overwrite; otherwise it must now be a readable
        // PDF.
        if (!run.out.split(u'\n').contains(out(existing)))
            QCOMPARE(ReadFileBytes(out(existing)),
                     QByteArray("the user's own")); // not an output this time
        else
            QVERIFY(!ReadPageNumbers(out(existing)).empty());
    }

    // No output replaces a folder, nor the file being split, even when asked to.
    void whatNoOutputReplaces_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<QString>("reason");
        // Five pages each make Split.0.pdf and Split.1.pdf. The folder stands at the second name,
        // so the first must not be written either.
        QTest::newRow("folder of a numbered output")
            << QStringList{"split", "<ten>", "--pages", "5", "--overwrite"} << "Split.1.pdf"
            << "Split.1.pdf is a folder; an output PDF file cannot replace it.";
        QTest::newRow("folder of the merge output")
            << QStringList{"merge", "<ten>", "<four>", "--overwrite"} << "Merge.pdf"
            << "Merge.pdf is a folder; an output PDF file cannot replace it.";
        // The output name equals the source's own name in the same folder, so --overwrite would
        // destroy the file being read.
        QTest::newRow("the source")
            << QStringList{"split",  "<out>/Source.pdf", "--odd",
                           "--name", "Source.pdf",       "--overwrite"}
            << "Source.pdf"
            << "Source.pdf is the PDF file being split; it cannot be replaced";
    }

    void whatNoOutputReplaces()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, blocked);
        QFETCH(QString, reason);
        // The source row needs a real PDF at the blocked path, the other rows a folder.
        if (blocked == QLatin1String("Source.pdf"))
            QVERIFY(QFile::copy(m_ten, out(blocked)));
        else
            QVERIFY(QDir().mkdir(out(blocked)));
        const QStringList before = EntriesOf(m_out);
        const CliRun run = RunCli(resolve(arguments), m_out);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(
            run.err.startsWith(QStringLiteral("velumarc-cli: %1: %2").arg(out(blocked), reason)),
            qPrintable(run.err));
        // The list was taken just before the run, so this catches any output written ahead of the
        // refusal.
        QCOMPARE(EntriesOf(m_out), before);
    }

    // ---- what is refused ----

    void badArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // Message texts may hold placeholders too, and badArguments() resolves them along with the
        // arguments.
        const auto row = [](const char* name, QStringList arguments, const char* message) {
            QTest::newRow(name) << arguments << QString::fromUtf8(message);
        };
        // The rest of the command is complete, so the password option alone is what gets it
        // refused.
        row("password as an argument", {"split", "<ten>", "--even", "--password", "pw"},
            "velumarc-cli: split: --password: passwords are never taken as arguments");
        row("no mode", {"split", "<ten>"}, "velumarc-cli: split: choose how to split");
        row("unknown command", {"cut", "<ten>"}, "velumarc-cli: there is no command");
        row("pages zero", {"split", "<ten>", "--pages", "0"},
            "velumarc-cli: <ten>: --pages: Please enter page number greater than zero to split "
            "the PDF file");
        // Eleven is one more than the pages of the file, just as the zero above is one below the
        // lowest count allowed.
        row("pages beyond", {"split", "<ten>", "--pages", "11"},
            "velumarc-cli: <ten>: --pages: Number of pages cannot be greater than total pages "
            "of the PDF file. Enter valid number of pages to split PDF file");
        // An empty value is told apart from zero and gets a message of its own.
        row("empty pages", {"split", "<ten>", "--pages="},
            "velumarc-cli: <ten>: --pages: Please enter number of pages to split the PDF file");
        row("size zero", {"split", "<ten>", "--size", "0"},
            "velumarc-cli: <ten>: --size: Please enter file size greater than zero to split the "
            "PDF file");
        row("size beyond", {"split", "<ten>", "--size", "100000"},
            "velumarc-cli: <ten>: --size: Size is greater then file size,please enter valid size "
            "to split the PDF file");
        row("range beyond", {"split", "<ten>", "--ranges", "3-11;"},
            "velumarc-cli: <ten>: --ranges: Page range format is invalid,page number cannot be "
            "greater than total pages of the PDF file.");
        // Blanks are allowed around a number but not inside one, so "1 0" is not read as 10.
        row("range with a blank in a number", {"split", "<ten>", "--ranges", "3-1 0;"},
            "velumarc-cli: <ten>: --ranges: Page range format is invalid,see help for more "
            "details.");
        row("range from zero", {"split", "<ten>", "--ranges", "0-4;"},
            "velumarc-cli: <ten>: --ranges: Page range format is invalid,page number cannot be "
            "less than one.");
        row("bookmarks of a file without any", {"split", "<ten>", "--bookmarks", "1"},
            "velumarc-cli: <ten>: --bookmarks: The PDF file has no bookmarks, so it cannot be "
            "split by bookmarks.");
        row("bookmarks level zero", {"split", "<ten>", "--bookmarks", "0"},
            "velumarc-cli: <ten>: --bookmarks: Please choose a bookmark level of 1 or more to "
            "split the PDF file");
        row("no folder", {"split", "<ten>", "--even", "-o", "<dir>/nowhere"},
            "velumarc-cli: <dir>/nowhere: Please enter valid folder path to save the output PDF "
            "files");
        // The path exists but names a file, and it gets the same answer as a folder that does not
        // exist.
        row("a file as folder", {"split", "<ten>", "--even", "-o", "<ten>"},
            "velumarc-cli: <ten>: Please enter valid folder path to save the output PDF files");
        row("not a PDF name", {"split", "<ten>", "--even", "--name", "out.txt"},
            "velumarc-cli: out.txt: Please enter valid PDF file name");
        // The option asks to carry over the input's password, and this input has none.
        row("keep without a password", {"split", "<ten>", "--even", "--keep-password"},
            "velumarc-cli: <ten>: No password is applied in the input PDF file.");
        row("one file to merge", {"merge", "<ten>"},
            "velumarc-cli: merge: Please select atleast two valid PDF file(s) to Merge.");
        row("merge page beyond", {"merge", "<ten>:3-12;", "<four>"},
            "velumarc-cli: <ten>: Page range format is invalid,page number cannot be greater "
            "than total pages of the PDF file. (pages \"3-12;\")");
        // A merge item is either a range list or a page list; "1-2,4;" mixes the two forms.
        row("merge mixed list", {"merge", "<ten>:1-2,4;", "<four>"},
            "velumarc-cli: <ten>: Page range format is invalid,see help for more details.");
        row("merge name", {"merge", "<ten>", "<four>", "-o", "<out>/x.txt"},
            "velumarc-cli: x.txt: Please enter valid PDF file name.");
        row("merge into no folder", {"merge", "<ten>", "<four>", "-o", "<dir>/nowhere/M.pdf"},
            "velumarc-cli: <dir>/nowhere: Please enter valid folder path to save the output PDF "
            "files");
        // The file has a single page, so its even pages are an empty choice. That is refused; the
        // item is not silently dropped from the merge.
        row("merge no page", {"merge", "<one>:even", "<four>"},
            "velumarc-cli: <one>: the pages chosen take none of the file's pages");
    }

    void badArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const CliRun run = RunCli(resolve(arguments), m_out);
        // Exit code 2 marks a mistake in the command itself, while failures() expects 1 for files
        // that cannot be used.
        QVERIFY2(run.finished() && run.exitCode == 2, qPrintable(run.describe()));
        // Only the beginning is compared, so a row may leave out the end of a longer message.
        QVERIFY2(run.err.startsWith(resolve({message}).first()), qPrintable(run.err));
        // The whole answer must fit one line, so no usage text may follow it.
        QCOMPARE(run.err.count(u'\n'), 1);
        QCOMPARE(run.out, QString());
        QCOMPARE(EntriesOf(m_out), QStringList());
    }

    void outputPasswordRefusals_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QString>("message");
        // A password made up of blanks counts as none given.
        QTest::newRow("split, blank")
            << "split" << QByteArray("  \n") << "Please enter password for the output PDF file.";
        QTest::newRow("split, quote")
            << "split" << QByteArray("a\"b\n")
            << "Please enter a password without double quotes (\") for the output PDF file.";
        // Has no line end, so the first line must also be accepted when the input simply stops.
        QTest::newRow("merge, quote")
            << "merge" << QByteArray("a\"b")
            << "The password for the output PDF file cannot contain a double quote";
        // A password is read exactly, so its length is judged as it stands.
        for (const char* command : {"split", "merge"})
            QTest::newRow(qPrintable(QStringLiteral("%1, too long").arg(command)))
                << command << QByteArray(128, 'x') + "\n"
                << "the password file cannot be read: its first line is longer than 127 bytes";
    }

    void outputPasswordRefusals()
    {
        QFETCH(QString, command);
        QFETCH(QByteArray, password);
        QFETCH(QString, message);
        // With "-" the password comes from standard input, which is why the messages name that and
        // not a file.
        const QStringList arguments =
            command == QLatin1String("split")
                ? QStringList{"split", m_ten, "--even", "--password-file", "-"}
                : QStringList{"merge", m_ten, m_four, "--password-file", "-"};
        const CliRun run = RunCli(arguments, m_out, password);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(
            run.err.startsWith(QStringLiteral("velumarc-cli: standard input: %1").arg(message)),
            qPrintable(run.err));
        QCOMPARE(EntriesOf(m_out), QStringList());
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        const auto row = [](const char* name, QStringList arguments, const char* message) {
            QTest::newRow(name) << arguments << QString::fromUtf8(message);
        };
        row("missing input to split", {"split", "<dir>/missing.pdf", "--even"},
            "velumarc-cli: <dir>/missing.pdf: Selected PDF file is not found");
        row("missing input to merge", {"merge", "<ten>", "<dir>/missing.pdf"},
            "velumarc-cli: <dir>/missing.pdf: Selected PDF file is not found");
        row("missing folder to merge", {"merge", "<ten>", "--folder", "<dir>/nowhere"},
            "velumarc-cli: <dir>/nowhere: no folder of that name to search");
        // The file exists and can be read; its .txt name alone gets it refused.
        row("not named like a PDF", {"split", "<passwords>", "--even"},
            "velumarc-cli: <passwords>: Please select valid PDF file to continue the split "
            "process.");
        // RunCli() connects pipes, so there is no terminal to ask for the password on, and the run
        // must end with an error instead of waiting.
        row("no terminal to ask on", {"split", "<locked>", "--even"},
            "velumarc-cli: <locked>: the file needs a password; give it with "
            "--input-password-file PATH (no terminal to ask on)");
        row("no password opens it",
            {"merge", "<ten>", "<locked>", "--input-password-file", "<wrong>"},
            "velumarc-cli: <locked>: none of the passwords in <wrong> opens it");
        row("password file missing", {"info", "<ten>", "--input-password-file", "<dir>/nothing"},
            "velumarc-cli: <dir>/nothing: the password file cannot be read");
    }

    void failures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const CliRun run = RunCli(resolve(arguments), m_out);
        QVERIFY2(run.finished() && run.exitCode != 0, qPrintable(run.describe()));
        // The expected code is derived from the message: a password file that cannot be read gives
        // 2, the other rows give 1. A readable password file with no fitting password is among the
        // latter.
        QCOMPARE(run.exitCode, message.contains("password file cannot") ? 2 : 1);
        QVERIFY2(run.err.startsWith(resolve({message}).first()), qPrintable(run.err));
        QCOMPARE(run.err.count(u'\n'), 1);
        QCOMPARE(EntriesOf(m_out), QStringList());
    }

    // ---- outputs that cannot be written during a split ----

    // The numbered names of eleven outputs, around the longest name a file
    // may have (255 bytes): those with the two-digit number are one byte
    // longer. Each output that cannot be written is named on a line of its
    // own, the others are written and listed, and the run fails.
    void outputsWhoseNamesAreTooLong_data()
    {
        QTest::addColumn<int>("stem");    // bytes of the name before ".pdf"
        QTest::addColumn<int>("written"); // of the eleven outputs
        // A one-digit number adds ".0.pdf", 6 bytes, and the two-digit one adds ".10.pdf", 7
        // bytes. A stem of 248 gives 254 and 255, so all fit. At 249 they are 255 and 256, so the
        // eleventh fails. At 250 even the short names reach 256.
        QTest::newRow("every name fits") << 248 << 11;
        QTest::newRow("the eleventh name is one byte too long") << 249 << 10;
        QTest::newRow("no name fits") << 250 << 0;
    }

    void outputsWhoseNamesAreTooLong()
    {
        QFETCH(int, stem);
        QFETCH(int, written);
        // Plain ASCII letters, so characters and bytes count the same.
        const QString base(stem, u'n');
        // Eleven ranges give the indexes 0 to 10, and index 10 is the only one with two digits.
        // The last range takes all ten pages, so that output cannot be mistaken for another.
        const CliRun run = RunCli({"split", m_ten, "--ranges", "1;2;3;4;5;6;7;8;9;10;1-10;", "-o",
                                   m_out, "--name", base + QStringLiteral(".pdf")});
        QVERIFY2(run.finished(), qPrintable(run.describe()));
        QStringList listed;
        QStringList failures;
        for (int index = 0; index < 11; ++index) {
            const QString path = out(base + QStringLiteral(".%1.pdf").arg(index));
            // Shorter names come first, so the outputs that can be written are always the first
            // ones by index.
            if (index < written) {
                listed << path;
                QCOMPARE(pagesOf(path),
                         index < 10 ? QString::number(index + 1) : pagesText(span(1, 10)));
            } else {
                // The path appears twice in the message; one arg() call fills both places.
                failures << QStringLiteral("velumarc-cli: %1: not written: cannot write %1: File "
                                           "name too long")
                                .arg(path);
            }
        }
        QCOMPARE(run.exitCode, written == 11 ? 0 : 1);
        QCOMPARE(run.out.split(u'\n', Qt::SkipEmptyParts), listed);
        QCOMPARE(run.err.split(u'\n', Qt::SkipEmptyParts), failures);
        // Counts every entry, so a partial file under some other name would show as well.
        QCOMPARE(EntriesOf(m_out).size(), written);
    }

    // A folder that fills up part way: the outputs written before are whole
    // and listed, every one after is named as not written, and nothing
    // half-written is left.
    void aFolderThatFillsUp()
    {
        // Fails instead of skipping, so a machine without root does not quietly pass over this
        // case.
        if (::geteuid() != 0)
            QFAIL("mounting a small file system needs root, as in CI");
        PdfFixtureOptions options;
        options.pages = 8;
        // Eight pages of 60 KiB come to 480 KiB against a disk of 256 KiB. Four such outputs hold
        // 240 KiB of noise and five would hold 300, so the disk fills part way.
        options.paddingBytesPerPage = 60 * 1024;
        const QString source = m_dir.filePath(QStringLiteral("heavy.pdf"));
        WriteFixturePdf(source, options);
        QVERIFY(QFileInfo::exists(source));
        // Mounted on the case's own output folder, so the outputs run out of room while the source
        // and the run's work folder lie elsewhere.
        const SmallTmpfs disk(m_out, "size=256k");
        QVERIFY2(disk.mounted(), qPrintable(disk.error()));
        const CliRun run = RunCli({"split", source, "--pages", "1", "-o", m_out});
        QVERIFY2(run.finished(), qPrintable(run.describe()));
        QCOMPARE(run.exitCode, 1);
        const QStringList listed = run.out.split(u'\n', Qt::SkipEmptyParts);
        // The exact number that fits depends on the overhead of the file system, so the case asks
        // just for some outputs and not all eight.
        QVERIFY2(!listed.isEmpty() && listed.size() < 8, qPrintable(run.describe()));
        QStringList failures;
        for (int index = 0; index < 8; ++index) {
            const QString path = out(QStringLiteral("Split.%1.pdf").arg(index));
            if (index < listed.size()) {
                QCOMPARE(listed[index], path);
                QCOMPARE(pagesOf(path), QString::number(index + 1));
            } else {
                failures << QStringLiteral("velumarc-cli: %1: not written: cannot write %1: No "
                                           "space left on device")
                                .arg(path);
            }
        }
        // Once the disk is full, each remaining output gets its own line; the run does not stop at
        // the first failure.
        QCOMPARE(run.err.split(u'\n', Qt::SkipEmptyParts), failures);
        QStringList names;
        for (const QString& path : listed)
            names << QFileInfo(path).fileName();
        // With fewer than ten outputs, name order and number order are the same, so the list needs
        // no sorting.
        QCOMPARE(EntriesOf(m_out), names);
    }

    // A file that appears at an output's path while the split runs is not
    // replaced without --overwrite: it stays as it is, it is named, and the
    // run fails; every other output is written.
    void aFileThatAppearsDuringTheSplit()
    {
        PdfFixtureOptions options;
        // One output for each of 1500 pages keeps the run going long enough to put a file in its
        // way.
        options.pages = 1500;
        const QString source = m_dir.filePath(QStringLiteral("long.pdf"));
        WriteFixturePdf(source, options);
        QVERIFY(QFileInfo::exists(source));
        const QString last = out(QStringLiteral("Split.1499.pdf"));
        QProcess process;
        // Started directly and not through RunCli(), which returns only once the program has
        // ended.
        process.start(CliProgram(), {"split", source, "--pages", "1", "-o", m_out});
        QVERIFY(process.waitForStarted());
        QElapsedTimer waited;
        waited.start();
        // Once Split.5.pdf exists the check for existing outputs is over and writing has begun, so
        // a file made now really appears during the split. The wait also ends when the process
        // does, or after two minutes.
        while (!QFileInfo::exists(out(QStringLiteral("Split.5.pdf"))) &&
               process.state() == QProcess::Running && waited.elapsed() < 120000)
            process.waitForFinished(2);
        // Guards the case itself: if the split had already ended, the file made below would test
        // nothing.
        QVERIFY2(process.state() == QProcess::Running, "the split ended before a file appeared");
        QVERIFY(!QFileInfo::exists(last));
        MakeFile(last, "the user's own");
        QVERIFY(process.waitForFinished(240000));
        const QString err = QString::fromUtf8(process.readAllStandardError());
        const QStringList listed =
            QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);

        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(err, QStringLiteral("velumarc-cli: %1: appeared during the split and was not "
                                     "replaced\n")
                          .arg(last));
        QCOMPARE(ReadFileBytes(last), QByteArray("the user's own"));
        // All outputs but the blocked one are listed: 1500 less one.
        QCOMPARE(listed.size(), 1499);
        QCOMPARE(listed.first(), out(QStringLiteral("Split.0.pdf")));
        QCOMPARE(listed.last(), out(QStringLiteral("Split.1498.pdf")));
        // Indexes start at 0 and pages at 1, so output 1498 holds page 1499.
        QCOMPARE(ReadPageNumbers(out(QStringLiteral("Split.1498.pdf"))), Pages{1499});
        // The 1499 outputs and the user's own file.
        QCOMPARE(EntriesOf(m_out).size(), 1500);
    }

    // ---- the shell around the runs ----

    void helpListsTheCommandsAndTheirOptions()
    {
        CliRun run = RunCli({"--help"});
        QCOMPARE(run.exitCode, 0);
        // Each command is looked for together with its first operand, so the bare word elsewhere
        // in the text does not count.
        for (const char* command : {"info FILE", "split FILE", "merge ITEM"})
            QVERIFY2(run.out.contains(QLatin1String(command)), qPrintable(run.out));
        QCOMPARE(run.err, QString());
        run = RunCli({"split", "--help"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.startsWith("Usage: velumarc-cli split FILE"));
        QVERIFY(run.out.contains("--keep-password"));
        run = RunCli({"merge", "-h"});
        QVERIFY(run.out.contains("--folder FOLDER"));
        run = RunCli({"--version"});
        // Built from the same constants as the program, so a new version number needs no change
        // here.
        QCOMPARE(run.out, QStringLiteral("velumarc-cli %1.%2\n")
                              .arg(Product::MajorVersion)
                              .arg(Product::MinorVersion));
    }

    void quietWritesNothingVerboseTellsTheSteps()
    {
        CliRun run = RunCli({"split", m_ten, "--pages", "5", "-q"}, m_out);
        QCOMPARE(run.exitCode, 0);
        // With -q even the list of outputs is left out; the files below show that the split still
        // took place.
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err, QString());
        QCOMPARE(EntriesOf(m_out), (QStringList{"Split.0.pdf", "Split.1.pdf"}));
        // The quiet run left the same two names behind, so --overwrite is needed here.
        run = RunCli({"split", m_ten, "--pages", "5", "-v", "--overwrite"}, m_out);
        QCOMPARE(run.exitCode, 0);
        // The steps go to standard error, apart from the list of outputs on standard output.
        QVERIFY2(run.err.contains("velumarc-cli: writing " + out("Split.1.pdf") + "\n"),
                 qPrintable(run.err));
        QVERIFY(run.err.contains("velumarc-cli: 2 output(s) written\n"));
    }

    // The shell runs keep their files in folders of their own: the wizard's
    // work folder is not touched, and the wizard's lock does not stop them.
    void runsBesideTheWizard()
    {
        // Stands in for a file of a running wizard, placed in the folder WorkFolder() gives this
        // process.
        const QString wizardFile = WorkFolder() + QStringLiteral("sPaWIZARD.pdf");
        MakeFile(wizardFile, "the wizard's own");
        // Takes the lock under the instance name and keeps it until the function returns, so the
        // run below takes place while it is held.
        SingleInstanceLock wizard(Product::InstanceName);
        QVERIFY(wizard.held());
        // Uses a protected and a damaged input, the two kinds that need more than a plain read.
        const CliRun run =
            RunCli({"merge", m_locked, m_damaged, "--input-password-file", m_passwords}, m_out);
        QVERIFY2(run.exitCode == 0, qPrintable(run.describe()));
        QCOMPARE(ReadFileBytes(wizardFile), QByteArray("the wizard's own"));
        // Checks that the file was still there to remove, and leaves the wizard's folder as it was
        // for later cases.
        QVERIFY(QFile::remove(wizardFile));
    }
};

// The program runs as a child process and the tests open no window, so no display is needed.
QTEST_GUILESS_MAIN(TestCli)
#include "test_cli.moc"
