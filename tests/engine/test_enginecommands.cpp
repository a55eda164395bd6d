/*
 * Compares what page jobs and the finishing step hand to the engine with exact expected texts,
 * bytes and argument lists. The data-driven tests build a PageJob, ask it for a refusal and then
 * for its command text; refused jobs also go through PageEngineRunner, which can still carry some
 * of them. The tests of the information file write real files in the work folder and read them
 * back. Tests that look at engine calls share one log, so each of them clears it before the call
 * it wants to count.
 */
#include "common/workfolder.h"
#include "engine/enginerunner.h"
#include "engine/finishing.h"
#include "engine/pagejob.h"
#include "fakeenginelog.h"
#include "testfiles.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// QTest::addColumn and QFETCH pass values through QVariant, which needs these types registered.
// The macro has to stand at global scope and before the first data function that uses them.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(PageJob)

// Page jobs as command texts, the information file, and the finishing job as
// the engine receives it.
class TestEngineCommands : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slots in the order declared here and feeds each one from the slot of the
    // same name with "_data" added. Renaming one of a pair without the other leaves the test
    // without its rows.
    void buildsCommandTexts_data();
    void buildsCommandTexts();
    void outputsAreDurableUnlessMarkedScratch();
    void handlesFollowTheInputs();
    void outputThroughALinkHasItsOwnVerb();
    void refusesWhatCannotBeCarried_data();
    void refusesWhatCannotBeCarried();
    void infoFileBytes_data();
    void infoFileBytes();
    void infoFileReplacesThePreviousOne();
    void infoFileNeverFollowsALink();
    void finishOutputArguments_data();
    void finishOutputArguments();
    void finishOutputRefusesAQuote();

private:
    // The object lives as long as the whole test class, so calls from earlier rows and tests stay
    // in it until clear().
    FakeEngineLog m_engine;
};

namespace
{

// The blank here and the accented letters in Out are deliberate test material: every text built
// from them also shows that a path with a blank is quoted and that letters beyond ASCII pass
// unchanged.
const QString In = QStringLiteral("/w/in file.pdf");
const QString Out = QStringLiteral("/o/Résumé.pdf");

// Builds a job from explicit inputs, which the PageJobs helpers used here do not offer for several
// files. Both optional values stay unset; a test that needs more sets the fields on the returned
// job, as blankJoin and repairedJoin do.
PageJob join(std::vector<PageJobInput> inputs)
{
    return PageJob{std::move(inputs), Out, std::nullopt, std::nullopt};
}

} // namespace

void TestEngineCommands::buildsCommandTexts_data()
{
    QTest::addColumn<PageJob>("job");
    QTest::addColumn<QString>("expected");

    // With one input and no pages there is neither a handle nor a "cat", just the input and the
    // output.
    QTest::newRow("whole copy") << PageJobs::WholeCopy(In, Out)
                                << QStringLiteral(
                                       R"(pgePS "/w/in file.pdf" output "/o/Résumé.pdf")");
    QTest::newRow("decrypted copy")
        << PageJobs::DecryptedCopy(In, QStringLiteral("pass word"), Out)
        << QStringLiteral(R"(pgePS "/w/in file.pdf" input_pw "pass word" output "/o/Résumé.pdf")");
    // The information file goes before the output verb and the new password after the output's
    // path. The word for this password is user_pw, while input_pw opens an input.
    QTest::newRow("finishing, everything")
        << PageJobs::Finishing(In, Out, QStringLiteral("/t/adv.txt"), QStringLiteral("pw"))
        << QStringLiteral(
               R"(pgePS "/w/in file.pdf" update_info "/t/adv.txt" output "/o/Résumé.pdf" user_pw "pw")");
    // A single input needs no handle, so its pieces follow "cat" as they are and in the order
    // given.
    QTest::newRow("pieces of one input")
        << PageJobs::Pages(In, {QStringLiteral("5-8"), QStringLiteral("1-endodd")}, Out)
        << QStringLiteral(R"(pgePS "/w/in file.pdf" cat 5-8 1-endodd output "/o/Résumé.pdf")");
    // From two inputs on, each one is declared with a handle and each piece is prefixed with the
    // handle of its input: the second input's "2-4" and "6" become B2-4 and B6.
    QTest::newRow("two inputs with their pieces")
        << join({{QStringLiteral("/t/a.pdf"), {QStringLiteral("1-end")}, {}},
                 {In, {QStringLiteral("2-4"), QStringLiteral("6")}, {}}})
        << QStringLiteral(
               R"(pgePS A="/t/a.pdf" B="/w/in file.pdf" cat A1-end B2-4 B6 output "/o/Résumé.pdf")");
    // Only inputs that have a password appear after input_pw. Handles come from the position among
    // all inputs, so the third file is still C although B has no password and is skipped in that
    // list.
    QTest::newRow("passwords bound to their inputs")
        << join({{QStringLiteral("/t/a.pdf"), {QStringLiteral("1")}, QStringLiteral("p w")},
                 {In, {QStringLiteral("end")}, {}},
                 {QStringLiteral("/t/c.pdf"), {QStringLiteral("2")}, QStringLiteral("é")}})
        << QStringLiteral(R"(pgePS A="/t/a.pdf" B="/w/in file.pdf" C="/t/c.pdf" input_pw A="p w")"
                          R"( C="é" cat A1 Bend C2 output "/o/Résumé.pdf")");
    // Any text goes as one word: blanks, quotes, "%" and bytes beyond ASCII
    // are written as "%" and two hexadecimal digits.
    QTest::newRow("bookmark titles bound to their inputs")
        << join({{QStringLiteral("/t/a.pdf"), {QStringLiteral("1-end")}, {}},
                 {In, {QStringLiteral("2")}, {}, QStringLiteral("Q\"1 100% \u00e9")},
                 {QStringLiteral("/t/c.pdf"), {QStringLiteral("3")}, {}, QStringLiteral("c")}})
        << QStringLiteral(
               R"(pgePS A="/t/a.pdf" B="/w/in file.pdf" C="/t/c.pdf" cat A1-end B2 C3)"
               R"( bookmark_titles B=Q%221%20100%25%20%C3%A9 C=c output "/o/Résumé.pdf")");
    // A title is bound to its input by handle, so having one forces the A= form even where a
    // single input would otherwise go without.
    QTest::newRow("one input with a bookmark title has a handle")
        << join({{In, {QStringLiteral("1-end")}, {}, QStringLiteral("Report")}})
        << QStringLiteral(
               R"(pgePS A="/w/in file.pdf" cat A1-end bookmark_titles A=Report output "/o/Résumé.pdf")");
    // An empty title is not the same as no title: QString() here gives "A=", while rows that leave
    // the fourth value out get no bookmark_titles at all.
    QTest::newRow("an empty bookmark title")
        << join({{In, {QStringLiteral("1")}, {}, QString()}})
        << QStringLiteral(
               R"(pgePS A="/w/in file.pdf" cat A1 bookmark_titles A= output "/o/Résumé.pdf")");
    // A temporary file of the program's own: the same job, another output verb.
    QTest::newRow("pieces to a scratch output")
        << PageJobs::Pages(In, {QStringLiteral("2-4")}, Out).withScratchOutput()
        << QStringLiteral(R"(pgePS "/w/in file.pdf" cat 2-4 scratch_output "/o/Résumé.pdf")");
    // Only weighed: the same job again, another output verb.
    QTest::newRow("pieces weighed")
        << PageJobs::Pages(In, {QStringLiteral("2-4")}, Out).withSizeOnlyOutput()
        << QStringLiteral(R"(pgePS "/w/in file.pdf" cat 2-4 size_output "/o/Résumé.pdf")");
    // Written with its description and password, and weighed without them.
    PageJob weighedPlain = PageJobs::Pages(In, {QStringLiteral("2-4")}, Out);
    // These three fields land in different places: update_info before the output verb, weigh_plain
    // right after the output's path, and user_pw last.
    weighedPlain.infoFile = QStringLiteral("/w/adv.txt");
    weighedPlain.userPassword = QStringLiteral("pw");
    weighedPlain.plainWeight = QStringLiteral("/w/plain weight.pdf");
    QTest::newRow("pieces weighed plain")
        << weighedPlain
        << QStringLiteral(R"(pgePS "/w/in file.pdf" cat 2-4 update_info "/w/adv.txt" output )"
                          R"("/o/Résumé.pdf" weigh_plain "/w/plain weight.pdf" user_pw "pw")");
    QTest::newRow("decrypted copy to a scratch output")
        << PageJobs::DecryptedCopy(In, QStringLiteral("pw"), Out).withScratchOutput()
        << QStringLiteral(R"(pgePS "/w/in file.pdf" input_pw "pw" scratch_output "/o/Résumé.pdf")");
    // A copy the program reads itself, with its structure repaired.
    QTest::newRow("repaired copy")
        << PageJobs::RepairedCopy(In, {}, Out).withScratchOutput()
        << QStringLiteral(R"(pgePS "/w/in file.pdf" repair scratch_output "/o/Résumé.pdf")");
    // The password comes before "repair", directly after the input it opens. The row above passes
    // an empty password value and gets no input_pw.
    QTest::newRow("repaired copy with a password")
        << PageJobs::RepairedCopy(In, QStringLiteral("p w"), Out)
        << QStringLiteral(R"(pgePS "/w/in file.pdf" input_pw "p w" repair output "/o/Résumé.pdf")");
    // A blank page after inputs of odd page counts, for one input and for several.
    PageJob blankOne = PageJobs::Pages(In, {QStringLiteral("2-4")}, Out);
    blankOne.blankAfterOdd = true;
    QTest::newRow("pieces with blank pages after odd inputs")
        << blankOne
        << QStringLiteral(R"(pgePS "/w/in file.pdf" cat 2-4 blank_after_odd output "/o/Résumé.pdf")");
    // One input with a title and one without, together with the blank pages, fixes the order of
    // the options: the pieces, then bookmark_titles, then blank_after_odd, then the output verb.
    PageJob blankJoin = join({{QStringLiteral("/t/a.pdf"), {QStringLiteral("1-end")}, {}},
                              {In, {QStringLiteral("3")}, {}, QStringLiteral("T")}});
    blankJoin.blankAfterOdd = true;
    QTest::newRow("a join with blank pages after odd inputs")
        << blankJoin
        << QStringLiteral(R"(pgePS A="/t/a.pdf" B="/w/in file.pdf" cat A1-end B3 bookmark_titles B=T)"
                          R"( blank_after_odd output "/o/Résumé.pdf")");
    QTest::newRow("a join to a scratch output")
        << join({{QStringLiteral("/t/a.pdf"), {QStringLiteral("1-end")}, QStringLiteral("p")},
                 {In, {QStringLiteral("3")}, {}}})
               .withScratchOutput()
        << QStringLiteral(R"(pgePS A="/t/a.pdf" B="/w/in file.pdf" input_pw A="p" cat A1-end B3)"
                          R"( scratch_output "/o/Résumé.pdf")");
}

void TestEngineCommands::buildsCommandTexts()
{
    QFETCH(PageJob, job);
    QFETCH(QString, expected);
    // The refusal is checked first so that a job refused by mistake fails with its reason printed,
    // not with a bare mismatch against an empty optional.
    QVERIFY2(job.refusal().isEmpty(), qPrintable(job.refusal()));
    QCOMPARE(job.commandText(), std::optional(expected));
}

// Outputs are durable unless a job says otherwise; the finishing job, which
// writes into the user's folders, always is.
void TestEngineCommands::outputsAreDurableUnlessMarkedScratch()
{
    for (const PageJob& job :
         {PageJobs::WholeCopy(In, Out), PageJobs::DecryptedCopy(In, QStringLiteral("p"), Out),
          PageJobs::Pages(In, {QStringLiteral("1")}, Out),
          PageJobs::Finishing(In, Out, QStringLiteral("/t/adv.txt"), QStringLiteral("pw")),
          join({{In, {QStringLiteral("1")}, {}}, {In, {QStringLiteral("2")}, {}}})})
        QVERIFY(!job.scratchOutput);
    // Starts from a finishing job, the kind that is durable by default, to show that
    // withScratchOutput() returns a changed copy and leaves its source alone.
    const PageJob finishing = PageJobs::Finishing(In, Out, std::nullopt, QStringLiteral("pw"));
    PageJob scratch = finishing.withScratchOutput();
    QVERIFY(scratch.scratchOutput);
    // Equality takes the scratch flag into account. Setting the flag back by hand must then make
    // the two jobs equal again, which would fail if withScratchOutput() touched another compared
    // field.
    QVERIFY(!(scratch == finishing));
    scratch.scratchOutput = false;
    QVERIFY(scratch == finishing); // nothing else changed
}

void TestEngineCommands::handlesFollowTheInputs()
{
    // Handles count like spreadsheet columns, from index 0: 26 single letters take 0 to 25, and 26
    // * 26 = 676 pairs take 26 to 701. The first with three letters is therefore index 702,
    // written below as 26 + 26 * 26.
    QCOMPARE(PageJobHandle(0), QStringLiteral("A"));
    QCOMPARE(PageJobHandle(25), QStringLiteral("Z"));
    QCOMPARE(PageJobHandle(26), QStringLiteral("AA"));
    QCOMPARE(PageJobHandle(27), QStringLiteral("AB"));
    QCOMPARE(PageJobHandle(26 + 26 * 26), QStringLiteral("AAA"));

    std::vector<PageJobInput> inputs;
    // Thirty inputs go past Z, so the text must switch to two letters. The last index is 29, and
    // 29 - 26 = 3 gives AD.
    for (int i = 0; i < 30; ++i)
        inputs.push_back({QStringLiteral("/t/%1.pdf").arg(i), {QStringLiteral("1-end")}, {}});
    const std::optional<QString> text = join(inputs).commandText();
    QVERIFY(text);
    // The first check pins the end of the declarations and the start of the pieces, the second the
    // end of the pieces. Together they show that both lists use the same handles, without spelling
    // out all thirty.
    QVERIFY(text->contains(QStringLiteral(R"( AD="/t/29.pdf" cat A1-end)")));
    QVERIFY(text->endsWith(QStringLiteral(R"(AC1-end AD1-end output "/o/Résumé.pdf")")));
}

// An output reached through a link says so with its own verb, whatever else
// the job is.
void TestEngineCommands::outputThroughALinkHasItsOwnVerb()
{
    PageJob job =
        PageJobs::Finishing(In, QStringLiteral("/w/lnk1.pdf"), std::nullopt, QStringLiteral("pw"));
    // The job keeps its other parts: only the verb changes to output_via, and user_pw still
    // follows the path.
    job.outputViaLink = true;
    QCOMPARE(job.commandText(), std::optional<QString>(QStringLiteral(
                                    R"(pgePS "/w/in file.pdf" output_via "/w/lnk1.pdf")"
                                    R"( user_pw "pw")")));
    job.scratchOutput = true; // the link's verb wins: it is always durable
    QVERIFY(job.commandText()->contains(QStringLiteral(R"( output_via "/w/lnk1.pdf")")));
}

void TestEngineCommands::refusesWhatCannotBeCarried_data()
{
    QTest::addColumn<PageJob>("job");
    // Paths holding a quote reach the engine through links in the work folder.
    QTest::addColumn<bool>("runnerCarries");
    // Command texts enclose paths and passwords in quotes, so a quote inside a value would end it
    // early. The same string serves below as a password and as a path, with different results for
    // the runner.
    const QString quoted = QStringLiteral("a\"b");
    PageJob quotedInfo = PageJobs::Finishing(In, Out, quoted, std::nullopt);
    // All 128 characters are ASCII, so the password has as many bytes as characters and the row
    // tests the length alone.
    PageJob longPassword = PageJobs::Finishing(In, Out, std::nullopt, QString(128, u'p'));

    QTest::newRow("no input") << join({}) << false;
    QTest::newRow("no output") << PageJobs::WholeCopy(In, {}) << false;
    QTest::newRow("quote in an input password")
        << PageJobs::DecryptedCopy(In, quoted, Out) << false;
    // This row and the next two are the only ones with true: the job has no command text, yet the
    // runner gets it to the engine. A quote in a password has no such way round and stays false.
    QTest::newRow("quote in an input path") << PageJobs::DecryptedCopy(quoted, "p", Out) << true;
    QTest::newRow("quote in an output path") << PageJobs::Pages(In, {"1"}, quoted) << true;
    QTest::newRow("quote in an info file path") << quotedInfo << true;
    QTest::newRow("quote in a user password")
        << PageJobs::Finishing(In, Out, std::nullopt, QStringLiteral("\"")) << false;
    QTest::newRow("empty user password")
        << PageJobs::Finishing(In, Out, std::nullopt, QString()) << false;
    QTest::newRow("user password of 128 bytes") << longPassword << false;
    QTest::newRow("quote in a piece") << PageJobs::Pages(In, {QStringLiteral("1\"")}, Out) << false;
    // Pieces are written without quotes, so a blank would split "1 2" into two pieces that nobody
    // asked for.
    QTest::newRow("blank in a piece") << PageJobs::Pages(In, {QStringLiteral("1 2")}, Out) << false;
    QTest::newRow("empty piece") << PageJobs::Pages(In, {"1", QString()}, Out) << false;
    // Letters before the digits are how a handle is written, so "X1" would mean page 1 of an input
    // X.
    QTest::newRow("piece read as a handle")
        << PageJobs::Pages(In, {QStringLiteral("X1")}, Out) << false;
    // Pages are either named for every input or, for a lone input, left out altogether. A mix
    // would leave the second input without a piece after "cat".
    QTest::newRow("an input without pages beside one with")
        << join({{In, {"1"}, {}}, {In, {}, {}}}) << false;
    // Repair applies to one whole input, so it is refused both with pages named, as here, and with
    // two inputs, as in repairedJoin.
    PageJob repairedPages = PageJobs::Pages(In, {"1"}, Out);
    repairedPages.repair = true;
    QTest::newRow("repair of some pages") << repairedPages << false;
    PageJob repairedJoin = join({{In, {"1"}, {}}, {In, {"2"}, {}}});
    repairedJoin.repair = true;
    QTest::newRow("repair of two inputs") << repairedJoin << false;
    QTest::newRow("a bookmark title on a whole copy")
        << join({{In, {}, {}, QStringLiteral("Report")}}) << false;
    PageJob blankWhole = PageJobs::WholeCopy(In, Out);
    blankWhole.blankAfterOdd = true;
    QTest::newRow("blank pages after a whole copy") << blankWhole << false;
    // The user password makes this a job that is valid without the plain weight, so the refusal
    // can only come from the field set next.
    PageJob wholeWeighed = PageJobs::Finishing(In, Out, std::nullopt, QStringLiteral("pw"));
    wholeWeighed.plainWeight = QStringLiteral("/w/plain.pdf");
    QTest::newRow("a plain weight of a whole copy") << wholeWeighed << false;
    PageJob weighedTwice = PageJobs::Pages(In, {"1"}, Out).withSizeOnlyOutput();
    weighedTwice.plainWeight = QStringLiteral("/w/plain.pdf");
    QTest::newRow("a plain weight of a job only weighed") << weighedTwice << false;
    // Unlike the other paths holding a quote, this one is expected to be refused by the runner as
    // well.
    PageJob quotedWeight = PageJobs::Pages(In, {"1"}, Out);
    quotedWeight.plainWeight = quoted;
    QTest::newRow("quote in a plain weight path") << quotedWeight << false;
    // An argument ends at its first zero byte: a value holding one would
    // reach the engine cut short.
    const QString zero = QStringLiteral("ab") + QChar(0) + QStringLiteral("cd");
    QTest::newRow("zero in an input password") << PageJobs::DecryptedCopy(In, zero, Out) << false;
    QTest::newRow("zero in a user password")
        << PageJobs::Finishing(In, Out, std::nullopt, zero) << false;
    QTest::newRow("zero ending a user password")
        << PageJobs::Finishing(In, Out, std::nullopt, QStringLiteral("pw") + QChar(0)) << false;
    // A path with a zero byte is false here although one with a quote is true: no file name can
    // hold a zero byte, so a link would not help.
    QTest::newRow("zero in an input path") << PageJobs::DecryptedCopy(In + zero, "p", Out) << false;
    QTest::newRow("zero in an output path") << PageJobs::Pages(In, {"1"}, Out + zero) << false;
    QTest::newRow("zero in a piece")
        << PageJobs::Pages(In, {QStringLiteral("1") + QChar(0)}, Out) << false;
}

void TestEngineCommands::refusesWhatCannotBeCarried()
{
    QFETCH(PageJob, job);
    QFETCH(bool, runnerCarries);
    QVERIFY(!job.refusal().isEmpty());
    // Holds for all rows, also those the runner can carry; the column matters only for the run
    // below.
    QCOMPARE(job.commandText(), std::nullopt);
    // Every row runs against the same log, so calls left from the row before would spoil the
    // count.
    m_engine.clear();
    QCOMPARE(PageEngineRunner().run(job),
             runnerCarries ? EngineReport::Loaded : EngineReport::NotRun);
    // The report alone is not enough: a carried job must reach the engine exactly once, and a
    // refused one must be stopped before any call.
    QCOMPARE(m_engine.calls().size(), runnerCarries ? 1 : 0);
    // Removes what the runner may have put in the work folder for this row, such as the links for
    // quoted paths, so that the next row starts clean.
    CleanWorkFolder();
}

void TestEngineCommands::infoFileBytes_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QByteArray>("expected");

    // All four keys are expected in this fixed order even when their values are empty, and every
    // line, the last one too, ends in "\r\n".
    QTest::newRow("title only") << QStringList{QStringLiteral("Report"), {}, {}, {}}
                                << QByteArray("InfoKey: Title\r\nInfoValue: Report\r\n"
                                              "InfoKey: Author\r\nInfoValue: \r\n"
                                              "InfoKey: Subject\r\nInfoValue: \r\n"
                                              "InfoKey: Keywords\r\nInfoValue: \r\n");
    // The expected bytes are the UTF-8 form of each value. When editing them, note that a hex
    // escape swallows every hex digit after it: a letter from a to f directly behind one needs the
    // literal split in two.
    QTest::newRow("all four, accented and non-Latin")
        << QStringList{QStringLiteral("Résumé"), QStringLiteral("Łukasz"), QStringLiteral("東京"),
                       QStringLiteral("a, b")}
        << QByteArray("InfoKey: Title\r\nInfoValue: R\xC3\xA9sum\xC3\xA9\r\n"
                      "InfoKey: Author\r\nInfoValue: \xC5\x81ukasz\r\n"
                      "InfoKey: Subject\r\nInfoValue: \xE6\x9D\xB1\xE4\xBA\xAC\r\n"
                      "InfoKey: Keywords\r\nInfoValue: a, b\r\n");
    // A line break inside a value would start a line of its own and could pass for another key.
    // The pair "\r\n" becomes a single blank, so the false "InfoKey: Author" stays part of the
    // title, and the real Author line still follows.
    QTest::newRow("line breaks become blanks")
        << QStringList{QStringLiteral("a\r\nInfoKey: Author"), QStringLiteral("b\nc"), {}, {}}
        << QByteArray("InfoKey: Title\r\nInfoValue: a InfoKey: Author\r\n"
                      "InfoKey: Author\r\nInfoValue: b c\r\n"
                      "InfoKey: Subject\r\nInfoValue: \r\n"
                      "InfoKey: Keywords\r\nInfoValue: \r\n");
}

void TestEngineCommands::infoFileBytes()
{
    QFETCH(QStringList, values);
    QFETCH(QByteArray, expected);
    // The order is title, author, subject, keywords. Each row must supply all four, as the list is
    // indexed without a size check.
    const std::optional<QString> path = WriteInfoFile(values[0], values[1], values[2], values[3]);
    QVERIFY(path.has_value());
    QCOMPARE(*path, WorkFolder() + QStringLiteral("adv.txt"));
    QCOMPARE(ReadFileBytes(*path), expected);
}

void TestEngineCommands::infoFileNeverFollowsALink()
{
    // A link planted under the file's name must not lead the write into a
    // file of the user's.
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath(QStringLiteral("notes.txt"));
    QFile file(victim);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write("keep me") == 7);
    // Closing flushes the buffered text to disk; without it the later comparison could read a file
    // that is still empty.
    file.close();
    const QString info = WorkFolder() + InfoFileName;
    // Earlier tests leave an information file under this name, and QFile::link() fails when the
    // name of the new link is taken.
    QFile::remove(info);
    QVERIFY(QFile::link(victim, info));

    QCOMPARE(WriteInfoFile(QStringLiteral("T"), {}, {}, {}), std::optional(info));
    QCOMPARE(ReadFileBytes(victim), QByteArray("keep me"));
    // The write must have replaced the link itself: the path is now a plain file with the new
    // content, while the file the link led to keeps its old bytes.
    QVERIFY(!QFileInfo(info).isSymLink());
    QVERIFY(ReadFileBytes(info).startsWith("InfoKey: Title\r\nInfoValue: T\r\n"));
}

void TestEngineCommands::infoFileReplacesThePreviousOne()
{
    // The first title is longer on purpose. If the second write only overwrote the start of the
    // file, the rest of the long text would remain behind it.
    const std::optional<QString> first =
        WriteInfoFile(QStringLiteral("A much longer first title"), {}, {}, {});
    const std::optional<QString> second = WriteInfoFile(QStringLiteral("T"), {}, {}, {});
    QVERIFY(first && second);
    QCOMPARE(*first, *second);
    // The check runs on into the next key, so nothing of the first title can stand between "T" and
    // the Author line.
    QVERIFY(ReadFileBytes(*second).startsWith("InfoKey: Title\r\nInfoValue: T\r\nInfoKey: Author"));
}

void TestEngineCommands::finishOutputArguments_data()
{
    QTest::addColumn<std::optional<QString>>("infoFile");
    QTest::addColumn<std::optional<QString>>("password");
    QTest::addColumn<QByteArrayList>("expected");
    // Arguments are compared as the engine gets them, in UTF-8, hence the conversion of paths kept
    // as QString.
    const QByteArray in = In.toUtf8();
    const QByteArray out = Out.toUtf8();
    const QString info = QStringLiteral("/t/smTmp/adv.txt");

    QTest::newRow("neither") << std::optional<QString>() << std::optional<QString>()
                             << QByteArrayList{"pgePS", in, "output", out};
    QTest::newRow("info file") << std::optional<QString>(info) << std::optional<QString>()
                               << QByteArrayList{"pgePS",       in,       "update_info",
                                                 info.toUtf8(), "output", out};
    // Here the engine receives a list and not one text: the password is a single element with its
    // blank inside and no quotes around it, just as the input path is.
    QTest::newRow("password with a blank")
        << std::optional<QString>() << std::optional<QString>(QStringLiteral("my pw"))
        << QByteArrayList{"pgePS", in, "output", out, "user_pw", "my pw"};
    QTest::newRow("both") << std::optional<QString>(info)
                          << std::optional<QString>(QStringLiteral("pé"))
                          << QByteArrayList{"pgePS",  in,  "update_info", info.toUtf8(),
                                            "output", out, "user_pw",     "p\xC3\xA9"};
}

void TestEngineCommands::finishOutputArguments()
{
    QFETCH(std::optional<QString>, infoFile);
    QFETCH(std::optional<QString>, password);
    QFETCH(QByteArrayList, expected);
    m_engine.clear();
    QCOMPARE(FinishOutput(CurrentEngineRunner(), In, Out, infoFile, password),
             EngineReport::Loaded);
    // Compares the whole log, so a second call would fail the test as surely as a wrong argument.
    QCOMPARE(m_engine.calls(), QList<QByteArrayList>{expected});
}

void TestEngineCommands::finishOutputRefusesAQuote()
{
    m_engine.clear();
    // The refusal applies to FinishOutput as well, and the empty log shows that it comes before
    // the engine is called, not from the engine's own answer.
    QCOMPARE(
        FinishOutput(CurrentEngineRunner(), In, Out, std::nullopt, QStringLiteral("say \"hi\"")),
        EngineReport::NotRun);
    QVERIFY(m_engine.calls().isEmpty());
}

// The guiless main creates a QCoreApplication, so the test runs without a display. The .moc file
// has to be included below because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_GUILESS_MAIN(TestEngineCommands)
#include "test_enginecommands.moc"
