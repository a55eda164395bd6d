/*
 * Drives MergeRunner through whole merge runs and checks the page jobs it hands to the engine, the
 * outcome it returns and the files it leaves behind. A ScriptedRunContext stands between the two:
 * it records the jobs in order, lets a test answer them through its play function, and can confirm
 * Stop after a set number of looks. The earlier tests script the engine and compare jobs whose
 * input paths need not exist; the later ones mostly let the real engine work on generated PDFs and
 * read the merged file back. The tests share one temporary folder and one output path, and both
 * the output and the work folder are cleared after each test, so a test that puts something else
 * at the output path has to remove it itself.
 */
#include "common/workfolder.h"
#include "engine/enginerunner.h"
#include "engine/finishing.h"
#include "inspect/pdflibrary.h"
#include "merge/mergerunner.h"
#include "merge/mergetexts.h"
#include "mergemessages.h"
#include "pdffixtures.h"
#include "scriptedrun.h"
#include "syncrecorder.h"
#include "testfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

// PasswordState is a column of a test data table further down, and Qt has to know a type before it
// can hold it in a table. The macro specialises a Qt template, so it stands outside the unnamed
// namespace.
Q_DECLARE_METATYPE(PasswordState)

namespace
{

// An engine that writes an empty file for every job.
EngineReport writesEveryOutput(const PageJob& job)
{
    return PlayWritten(job);
}

// An item choosing its pages as the list shows the choice.
MergeItem item(const QString& path, const QString& selection = QStringLiteral("All Pages"),
               const PasswordState& password = PasswordState::none())
{
    // The selection goes in as the list's own text, so tests that compare page ranges also cover
    // the way that text is read.
    return {path, 1, 10, password, PageSelection::fromText(selection).value()};
}

PasswordState typed(const QString& password)
{
    return PasswordState::user(password);
}

QStringList pdfsInWorkFolder()
{
    // Hidden files are listed too, so a copy whose name begins with a dot would still be noticed
    // by the tests that expect an empty folder. Files with another ending are not seen here.
    return QDir(WorkFolder()).entryList({QStringLiteral("*.pdf")}, QDir::Files | QDir::Hidden);
}

// A fixture whose cross-reference table is gone: PoDoFo refuses it, the
// page engine rebuilds it.
void writeDamagedFixture(const QString& path, const PdfFixtureOptions& options)
{
    // A sound file is written first and then changed in place, so the keyword of its
    // cross-reference table is the one thing wrong with it.
    WriteFixturePdf(path, options);
    QFile file(path);
    // ReadWrite keeps the content that was just written; opening for writing alone would empty the
    // file before it could be read.
    if (!file.open(QIODevice::ReadWrite))
        qFatal("cannot open %s", qPrintable(path));
    QByteArray bytes = file.readAll();
    // The search runs from the end, where the table stands, so the same bytes earlier in the file
    // are not hit. The line break in front keeps the word startxref from matching.
    const qsizetype table = bytes.lastIndexOf("\nxref\n");
    if (table < 0)
        qFatal("the fixture has no cross-reference table");
    // Six bytes give way to six, so the file keeps its length and everything after the table stays
    // at its old offset.
    bytes.replace(table, 6, "\nxrex\n");
    // Reading left the position at the end of the file; without going back, the changed bytes
    // would be appended to the intact ones.
    file.seek(0);
    file.write(bytes);
}

} // namespace

// QtTest runs the private slots in the order they are declared. A slot whose name ends in _data
// fills a table, and its namesake then runs once for each row, fetching the columns by name.
class TestMergeRunner : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Known only once the temporary folder has proved usable, so initTestCase sets it. Jobs from
    // jobOf write here unless a test changes the path.
    QString output;

    // Fills in what each job needs and leaves the rest at its defaults: no description file, no
    // output password, no bookmarks or blank pages asked for, and no agreement to replace a file.
    // A test sets those fields on the result.
    MergeJob jobOf(std::vector<MergeItem> items) const
    {
        MergeJob job;
        job.items = std::move(items);
        // The folder ends in a slash, so that folder and name joined give the full path; a test
        // that changes the folder must keep the slash.
        job.outputFolder = dir.path() + QLatin1Char('/');
        job.outputName = QStringLiteral("Merge.pdf");
        job.outputPath = output;
        return job;
    }

    QString at(const QString& name) const { return dir.filePath(name); }

    // Numbers the pages upwards from firstNumber: 3 pages from 11 are 11, 12 and 13. Tests give
    // their inputs separate ranges, so a number read from the output tells both the file and the
    // page. A fixture stays in the folder after its test, and a later one of the same name takes
    // its place.
    QString plainFixture(const QString& name, int pages, int firstNumber)
    {
        PdfFixtureOptions options;
        options.pages = pages;
        options.firstPageNumber = firstNumber;
        WriteFixturePdf(at(name), options);
        return at(name);
    }

private slots:
    void initTestCase()
    {
        // The PDF library is prepared before any test writes or reads a fixture.
        PreparePdfLibrary();
        QVERIFY(dir.isValid());
        output = at(QStringLiteral("Merge.pdf"));
    }

    // Runs after each test and after each row of a data table, also when the test failed, so
    // neither an output nor a copy carries over. QFile::remove does not remove a folder.
    void cleanup()
    {
        QFile::remove(output);
        CleanWorkFolder();
    }

    // Up to a batch of items: one job joins every item with its own pages
    // and writes the output itself, durable, with nothing else asked of it.
    void oneJobTakesEverySelectionKindInListOrder()
    {
        ScriptedRunContext run;
        run.runner.play = writesEveryOutput;
        // The six items cover the wordings of a choice: all, odd and even pages, ranges closed by
        // semicolons, and single pages closed by commas. None is protected, so no copy has to come
        // first.
        MergeJob job = jobOf({item("/in/a.pdf"), item("/in/b.pdf", "All Odd Pages"),
                              item("/in/c.pdf", "All Even Pages"), item("/in/d.pdf", "2-4;6-6;"),
                              item("/in/e.pdf", "1,3,8,"), item("/in/f.pdf", "5-6;1-1;")});
        const MergeOutcome outcome = MergeRunner(run).run(job);

        QVERIFY(outcome.completed());
        QCOMPARE(outcome.outputPath, output);
        QCOMPARE(run.runner.jobs.size(), 1);
        const PageJob& join = run.runner.jobs[0];
        // A choice of all, odd or even pages becomes one open range, so the engine finds the last
        // page itself. A list becomes one entry for each part, in the order typed: "5-6;1-1;"
        // gives "5-6" and then "1-1", and the closing separator adds no empty entry.
        const std::vector<PageJobInput> inputs{
            {"/in/a.pdf", {"1-end"}, {}},       {"/in/b.pdf", {"1-endodd"}, {}},
            {"/in/c.pdf", {"1-endeven"}, {}},   {"/in/d.pdf", {"2-4", "6-6"}, {}},
            {"/in/e.pdf", {"1", "3", "8"}, {}}, {"/in/f.pdf", {"5-6", "1-1"}, {}}};
        QVERIFY(join.inputs == inputs);
        QCOMPARE(join.output, output);
        // Without a description or a password both fields must be absent, not merely empty.
        QVERIFY(!join.infoFile && !join.userPassword);
        QVERIFY(!join.scratchOutput); // the user's output
        QVERIFY(pdfsInWorkFolder().isEmpty());
        QCOMPARE(MergeTexts::OutcomeText(outcome), Expect::Completed(output));
    }

    void descriptionAndPasswordGoToTheJobThatWritesTheOutput()
    {
        ScriptedRunContext run;
        run.runner.play = writesEveryOutput;
        // WriteInfoFile returns the path of the description file, or nothing if it could not be
        // written, so the result is checked before it is used.
        const std::optional<QString> info = WriteInfoFile("T", "A", "S", "K");
        QVERIFY(info);
        MergeJob job = jobOf({item("/in/a.pdf"), item("/in/b.pdf")});
        job.infoFilePath = *info;
        job.userPassword = QStringLiteral("out pw");
        QVERIFY(MergeRunner(run).run(job).completed());
        QCOMPARE(run.runner.jobs.size(), 1);
        // With no protected item the join is the first and last job, and it also carries the
        // description and the password. No second job goes over the output afterwards.
        QCOMPARE(run.runner.jobs[0].infoFile, std::optional<QString>(*info));
        QCOMPARE(run.runner.jobs[0].userPassword, std::optional<QString>("out pw"));
        // The description file goes with the run.
        QVERIFY(!QFileInfo::exists(*info));
    }

    void protectedItemsArePreparedFirstAndTheirCopiesRemoved()
    {
        ScriptedRunContext run;
        run.runner.play = writesEveryOutput;
        // Items two and four need a password, one and three do not. The jobs are therefore the
        // copy of b, the copy of d and then the join.
        MergeJob job = jobOf({item("/in/a.pdf"), item("/in/b.pdf", "2-3;", typed("secret")),
                              item("/in/c.pdf"), item("/in/d.pdf", "1,", typed("two words"))});
        QVERIFY(MergeRunner(run).run(job).completed());

        QCOMPARE(run.runner.jobs.size(), 3);
        // References into the recorded jobs stay valid here because the run is over and the list
        // grows no more.
        const PageJob& firstCopy = run.runner.jobs[0];
        const PageJob& secondCopy = run.runner.jobs[1];
        // The run picks the name of the copy, so the expected job borrows it from the recorded
        // one. The two checks on the names below make up for that: the copy lies in the work
        // folder, and the two copies differ.
        QVERIFY(
            firstCopy ==
            PageJobs::DecryptedCopy("/in/b.pdf", "secret", firstCopy.output).withScratchOutput());
        QVERIFY(secondCopy == PageJobs::DecryptedCopy("/in/d.pdf", "two words", secondCopy.output)
                                  .withScratchOutput());
        QVERIFY(firstCopy.output.startsWith(WorkFolder()));
        QVERIFY(firstCopy.output != secondCopy.output);

        // The join reads the copies, not the protected files, with no password.
        const std::vector<PageJobInput> inputs{{"/in/a.pdf", {"1-end"}, {}},
                                               {firstCopy.output, {"2-3"}, {}},
                                               {"/in/c.pdf", {"1-end"}, {}},
                                               {secondCopy.output, {"1"}, {}}};
        // The chosen pages are applied in the join and not in the copy: the copy takes the whole
        // file, and "2-3" then counts pages of that copy just as it would in the original.
        QVERIFY(run.runner.jobs[2].inputs == inputs);
        // The scripted engine did write these files, so their absence shows that the run removed
        // them.
        QVERIFY(!QFileInfo::exists(firstCopy.output));
        QVERIFY(!QFileInfo::exists(secondCopy.output));
        QVERIFY(pdfsInWorkFolder().isEmpty());
    }

    // Named after the file the user chose, also when the join reads a copy.
    void eachFileCanGetABookmarkNamedAfterIt()
    {
        ScriptedRunContext run;
        run.runner.play = writesEveryOutput;
        // The three names try a blank, an ending in capitals on a protected file, and double
        // quotes inside the name.
        MergeJob job =
            jobOf({item("/in/Report 2023.pdf"), item("/in/b.PDF", "2-3;", typed("secret")),
                   item("/in/say \"hi\".pdf", "1,")});
        job.bookmarkEachFile = true;
        QVERIFY(MergeRunner(run).run(job).completed());

        QCOMPARE(run.runner.jobs.size(), 2); // the copy of b, the job that writes the output
        const PageJob& join = run.runner.jobs[1];
        // The last field is the bookmark's title. For b it comes from the item's own path,
        // although the path handed to the engine is that of the copy, whose name would mean
        // nothing to a reader.
        const std::vector<PageJobInput> inputs{
            {"/in/Report 2023.pdf", {"1-end"}, {}, QStringLiteral("Report 2023")},
            {run.runner.jobs[0].output, {"2-3"}, {}, QStringLiteral("b")},
            {"/in/say \"hi\".pdf", {"1"}, {}, QStringLiteral("say \"hi\"")}};
        QVERIFY(join.inputs == inputs);
    }

    // The paths need not exist: the title is worked out from the text of the path alone.
    void fileBookmarkTitles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "/in/a.pdf"
                               << "a";
        QTest::newRow("capital ending") << "/in/Report.PDF"
                                        << "Report";
        // One ending is taken off, not as many as there are.
        QTest::newRow("only the last ending") << "/in/c.pdf.pdf"
                                              << "c.pdf";
        // Taking the ending off would leave an empty title, so the whole name is kept.
        QTest::newRow("nothing but the ending") << "/in/.pdf"
                                                << ".pdf";
        QTest::newRow("no ending") << "/in/notes"
                                   << "notes";
        // The ending must close the name; ".pdf" followed by another letter is part of the name.
        QTest::newRow("another ending") << "/in/x.pdfx"
                                        << "x.pdfx";
        QTest::newRow("quotes and blanks") << "/in/the \"best\" one.pdf"
                                           << "the \"best\" one";
    }

    void fileBookmarkTitles()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(FileBookmarkTitle(path), title);
    }

    void stopBeforeItemThreeWritesTheFirstTwo()
    {
        ScriptedRunContext run;
        run.runner.play = writesEveryOutput;
        // The first two looks let the run go on and the third answers Stop. So item 1 is taken,
        // item 2 is copied and taken, and the look before item 3 ends the preparation.
        run.stopAfterLooks = 2; // Stop is looked at once before each item
        MergeJob job = jobOf({item("/in/1.pdf"), item("/in/2.pdf", "1,", typed("pw")),
                              item("/in/3.pdf"), item("/in/4.pdf", "All Pages", typed("pw4"))});
        job.userPassword = QStringLiteral("pw");
        const MergeOutcome outcome = MergeRunner(run).run(job);

        // A stop with something already prepared is a success: the output is written from the
        // items taken so far.
        QVERIFY(outcome.completed());
        // Three looks for four items show that the run asks no more after Stop, neither before
        // item 4 nor before the join. Item 4's password is never put to use.
        QCOMPARE(run.looks, 3);
        QCOMPARE(run.runner.jobs.size(), 2); // item 2's copy, the job that writes the output
        QCOMPARE(run.runner.jobs[1].inputs.size(), std::size_t(2));
        QCOMPARE(run.runner.jobs[1].inputs[0].path, QStringLiteral("/in/1.pdf"));
        QCOMPARE(run.runner.jobs[1].inputs[1].path, run.runner.jobs[0].output);
        // The shortened output is protected just as the full one would have been.
        QCOMPARE(run.runner.jobs[1].userPassword, std::optional<QString>("pw"));
    }

    // However many items: one job joins them all, reading the copies of the
    // protected ones, which stay until it is done and not after.
    void everyItemGoesIntoOneJoin()
    {
        // Items 5, 15, 25 and so on up to 125 are protected, which makes 13 of the 131.
        const int count = 131;
        ScriptedRunContext run;
        // Minus one tells a join that never ran from a join that ran with no copies left.
        int copiesAtTheJoin = -1;
        // Copies are jobs with scratch output and the join is not, so the folder is counted at the
        // moment the join starts, when all the copies have to be there.
        run.runner.play = [&](const PageJob& job) {
            if (!job.scratchOutput)
                copiesAtTheJoin = int(pdfsInWorkFolder().size());
            return writesEveryOutput(job);
        };
        std::vector<MergeItem> items;
        for (int i = 0; i < count; ++i)
            items.push_back(
                item(QStringLiteral("/in/%1.pdf").arg(i), QStringLiteral("All Pages"),
                     i % 10 == 5 ? typed(QStringLiteral("pw")) : PasswordState::none()));
        const MergeOutcome outcome = MergeRunner(run).run(jobOf(items));
        QVERIFY(outcome.completed());

        QList<PageJob> joins;
        // The jobs are sorted by their scratch mark instead of by position, so a second join
        // anywhere in the run would be found.
        for (const PageJob& job : run.runner.jobs)
            if (!job.scratchOutput)
                joins << job;
        QCOMPARE(joins.size(), 1);
        QCOMPARE(int(run.runner.jobs.size()), 1 + 13); // a copy of every protected item
        QCOMPARE(int(joins[0].inputs.size()), count);
        QCOMPARE(joins[0].inputs[0].path, QStringLiteral("/in/0.pdf"));
        // Item 5 is the first protected one, so its copy is the first job of the run, and it keeps
        // place 5 in the join.
        QCOMPARE(joins[0].inputs[5].path, run.runner.jobs[0].output);
        // The last input is item 130, which shows that nothing is cut off or moved at the end of a
        // long list.
        QCOMPARE(joins[0].inputs[count - 1].path, QStringLiteral("/in/%1.pdf").arg(count - 1));
        QCOMPARE(joins[0].output, output);
        // All 13 copies were there when the join began; the next check finds none of them after
        // the run.
        QCOMPARE(copiesAtTheJoin, 13);
        QVERIFY(pdfsInWorkFolder().isEmpty());
    }

    // Stop confirmed while a protected item is copied ends the run after
    // that copy: the output holds the items prepared so far, in order, with
    // the description and the password.
    void stopDuringACopyWritesTheItemsSoFar()
    {
        ScriptedRunContext run;
        // Setting the limit to the looks already made lets this copy finish and turns the next
        // look into Stop. Looks one and two came before items 0 and 1, so the third, before item
        // 2, ends the preparation.
        run.runner.play = [&run](const PageJob& job) {
            if (job.scratchOutput)
                run.stopAfterLooks = run.looks; // the user confirms Stop now
            return writesEveryOutput(job);
        };
        // Item 1 is the one protected item, so its copy is the first job and the trigger for Stop.
        // Items 2 and 3 stand after it to show that they are left out.
        MergeJob job = jobOf({item("/in/0.pdf"), item("/in/1.pdf", "All Pages", typed(QStringLiteral("pw"))),
                              item("/in/2.pdf"), item("/in/3.pdf")});
        const std::optional<QString> info = WriteInfoFile("T", "A", "S", "K");
        QVERIFY(info);
        job.infoFilePath = *info;
        job.userPassword = QStringLiteral("pw");
        const MergeOutcome outcome = MergeRunner(run).run(job);

        QVERIFY(outcome.completed());
        QCOMPARE(run.runner.jobs.size(), 2);
        const PageJob& last = run.runner.jobs[1];
        // Item 0 and the copy of item 1 are joined: the copy during which Stop came is still used
        // and not thrown away.
        QCOMPARE(last.inputs.size(), std::size_t(2));
        QCOMPARE(last.inputs[0].path, QStringLiteral("/in/0.pdf"));
        QCOMPARE(last.inputs[1].path, run.runner.jobs[0].output);
        QCOMPARE(last.infoFile, std::optional<QString>(*info));
        QCOMPARE(last.userPassword, std::optional<QString>("pw"));
        QVERIFY(pdfsInWorkFolder().isEmpty());
    }

    void nothingToJoinFails_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("stopAfterLooks");
        QTest::newRow("an empty list") << 0 << -1;
        // With a limit of zero the very first look answers Stop, so neither of the two items is
        // prepared.
        QTest::newRow("Stop before the first item") << 2 << 0;
    }

    void nothingToJoinFails()
    {
        QFETCH(int, items);
        QFETCH(int, stopAfterLooks);
        ScriptedRunContext run;
        run.runner.play = writesEveryOutput;
        run.stopAfterLooks = stopAfterLooks;
        std::vector<MergeItem> list;
        for (int i = 0; i < items; ++i)
            list.push_back(item(QStringLiteral("/in/%1.pdf").arg(i)));
        const MergeOutcome outcome = MergeRunner(run).run(jobOf(list));
        // Stop counts as completed only if there is something to write; with no item prepared the
        // run fails, and without starting an engine job.
        QVERIFY(!outcome.completed());
        QVERIFY(run.runner.jobs.isEmpty());
        // The sentence is spelled out here, so a change in its wording shows up. No reason follows
        // it, because no engine was asked.
        QCOMPARE(MergeTexts::OutcomeText(outcome),
                 QStringLiteral("Merging of PDF files have not done successfully."));
        QVERIFY(!QFileInfo::exists(output));
    }

    void aMissingEngineFailsTheRunWithItsNotice_data()
    {
        QTest::addColumn<PasswordState>("password");
        QTest::addColumn<int>("jobs");
        // One job in both rows: the run ends at the first job that finds the library missing.
        // After a failed decrypted copy it does not go on to the join.
        QTest::newRow("at the decrypted copy") << typed("pw") << 1;
        QTest::newRow("at the join") << PasswordState::none() << 1;
    }

    void aMissingEngineFailsTheRunWithItsNotice()
    {
        QFETCH(PasswordState, password);
        QFETCH(int, jobs);
        ScriptedRunContext run;
        // Each job gets the same answer. A missing library is treated differently from a copy that
        // merely fails, which is made by PoDoFo instead, as a later test shows.
        run.runner.play = [](const PageJob&) { return EngineReport::LibraryMissing; };
        const MergeOutcome outcome = MergeRunner(run).run(
            jobOf({item("/in/a.pdf", "All Pages", password), item("/in/b.pdf")}));
        QVERIFY(!outcome.completed());
        // The list compares equal only if the notice was given exactly once.
        QCOMPARE(run.told, QStringList{Expect::EngineMissing});
        QCOMPARE(run.runner.jobs.size(), jobs);
        // The outcome holds the bare failure sentence, since the notice has already told the
        // reason.
        QCOMPARE(MergeTexts::OutcomeText(outcome), Expect::Failed);
    }

    // Each row has the engine's reason, the input the outcome should blame and the full text the
    // user sees. The reason is shown whether or not it names an input.
    void aFailedJoinNamesOnlyTheInputTheEngineNames_data()
    {
        QTest::addColumn<QString>("reason"); // {copy} stands for the protected item's copy
        QTest::addColumn<QString>("named");  // the input blamed, if any
        QTest::addColumn<QString>("message");
        const QString failed = QStringLiteral("Merging of PDF files have not done successfully.");
        QTest::newRow("an input that is no PDF")
            << "/in/b.pdf is not a PDF file or is damaged"
            << "/in/b.pdf" << failed + "\n/in/b.pdf is not a PDF file or is damaged";
        QTest::newRow("an input that cannot be read")
            << "cannot read the input /in/c.pdf: Permission denied"
            << "/in/c.pdf" << failed + "\ncannot read the input /in/c.pdf: Permission denied";
        // The reason mentions the file being made first and the input after it, so the input has
        // to be found anywhere in the text, not just at its start.
        QTest::newRow("a damaged object met while copying")
            << "cannot make /work/sPa1.pdf: /in/a.pdf is damaged"
            << "/in/a.pdf" << failed + "\ncannot make /work/sPa1.pdf: /in/a.pdf is damaged";
        // The engine knows only the copy in the work folder, so the run puts the user's own path
        // in its place, both in the blamed input and in the message.
        QTest::newRow("a protected input's copy, named by the user's file")
            << "{copy} is not a PDF file or is damaged"
            << "/in/locked.pdf" << failed + "\n/in/locked.pdf is not a PDF file or is damaged";
        // "/in/a.pdf" is an input and this text contains it, but as part of a longer name. Only a
        // whole path may count, or the wrong file would be blamed.
        QTest::newRow("a path that only begins like an input's")
            << "/in/a.pdf.bak is not a PDF file or is damaged"
            << "" << failed + "\n/in/a.pdf.bak is not a PDF file or is damaged";
        QTest::newRow("a full work folder blames nobody")
            << "cannot write /tmp/smTmp/sPa2.pdf: No space left on device"
            << "" << failed + "\ncannot write /tmp/smTmp/sPa2.pdf: No space left on device";
        // With no reason the message ends after the first sentence, without an empty line below
        // it.
        QTest::newRow("an engine that says nothing") << ""
                                                     << "" << failed;
    }

    // Only the engine knows why a join failed; an input is named only when
    // its reason names it, and no input is tried again on its own.
    void aFailedJoinNamesOnlyTheInputTheEngineNames()
    {
        QFETCH(QString, reason);
        QFETCH(QString, named);
        QFETCH(QString, message);
        ScriptedRunContext run;
        run.runner.play = [&reason](const PageJob& job) {
            // A decrypted copy reads one file and the join here reads four, so the number of
            // inputs tells them apart. The copy has to succeed for the run to reach the join.
            if (job.inputs.size() > 1) { // the join
                QString said = reason;
                // The name of the copy is known only during the run, so the placeholder is filled
                // in here. Only the locked item is read from the work folder, which makes its path
                // the one that fits.
                for (const PageJobInput& input : job.inputs)
                    if (input.path.startsWith(WorkFolder()))
                        said.replace(QLatin1String("{copy}"), input.path);
                return PlayFailed(said);
            }
            return writesEveryOutput(job);
        };
        const MergeOutcome outcome = MergeRunner(run).run(
            jobOf({item("/in/a.pdf"), item("/in/b.pdf", "2,"), item("/in/c.pdf"),
                   item("/in/locked.pdf", "All Pages", typed("pw"))}));
        QVERIFY(!outcome.completed());
        // Qt treats an empty and a null string as equal, so the rows that blame nobody pass with
        // either.
        QCOMPARE(outcome.failedInput, named);
        QCOMPARE(MergeTexts::OutcomeText(outcome), message);
        QCOMPARE(run.runner.jobs.size(), 2); // the protected item's copy and the join
        QVERIFY(pdfsInWorkFolder().isEmpty());
    }

    // Two readable one-page files set to their even pages select nothing;
    // the page says so before the run, naming them.
    void itemsSelectingNoPage_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("selectsNothing");
        QTest::newRow("even pages of one page") << "All Even Pages" << 1 << true;
        // The smallest file that has an even page; together with the row before it this marks the
        // border between nothing and something selected.
        QTest::newRow("even pages of two pages") << "All Even Pages" << 2 << false;
        QTest::newRow("odd pages of one page") << "All Odd Pages" << 1 << false;
        QTest::newRow("all pages of one page") << "All Pages" << 1 << false;
        QTest::newRow("a range list") << "1-1;" << 1 << false;
        // A file with no pages has no first page either, so odd pages select nothing there.
        QTest::newRow("odd pages of no page") << "All Odd Pages" << 0 << true;
    }

    void itemsSelectingNoPage()
    {
        QFETCH(QString, selection);
        QFETCH(int, pages);
        QFETCH(bool, selectsNothing);
        MergeItem chosen = item("/in/chosen.pdf", selection);
        // Overrides the count that item() sets, so each row decides how many pages the choice is
        // measured against.
        chosen.pageCount = pages;
        // The last item also asks for even pages but keeps the page count from item(), so it must
        // not be named. Being listed depends on the choice and the count together.
        const std::vector<MergeItem> items{item("/in/first.pdf"), chosen,
                                           item("/in/last.pdf", "All Even Pages")};
        QCOMPARE(ItemsSelectingNoPage(items),
                 selectsNothing ? QStringList{"/in/chosen.pdf"} : QStringList());
    }

    void anOutputNeverWrittenIsNoSuccess_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("writes");
        QTest::newRow("the engine fails and writes nothing") << 1 << false;
        // An exit code of zero alone is not believed: the run also looks for the file.
        QTest::newRow("the engine says it wrote, but nothing is there") << 0 << false;
        QTest::newRow("a file is there, but the engine says it failed") << 1 << true;
    }

    // Completed needs both: the engine's word and a new file at the output.
    void anOutputNeverWrittenIsNoSuccess()
    {
        QFETCH(int, exitCode);
        QFETCH(bool, writes);
        ScriptedRunContext run;
        run.runner.play = [&](const PageJob& job) {
            if (job.output != output)
                return writesEveryOutput(job);
            EngineReport report =
                writes ? PlayWritten(job) : PlayFailed(QStringLiteral("cannot write ") + output);
            // Set over whatever the helper reported, so the exit code and the file on disk can
            // contradict each other. In the second row PlayFailed writes nothing, yet the report
            // ends with code 0.
            report.exitCode = exitCode;
            return report;
        };
        const MergeOutcome outcome =
            MergeRunner(run).run(jobOf({item("/in/a.pdf"), item("/in/b.pdf")}));
        QVERIFY(!outcome.completed());
        // Only the start is compared, because a reason may follow the failure sentence.
        QVERIFY(MergeTexts::OutcomeText(outcome).startsWith(Expect::Failed));
    }

    // Checked at the click; a folder that appears at the output's path
    // meanwhile is left alone with all it holds, and the run fails.
    void aFolderAtTheOutputIsNeverReplaced()
    {
        // The folder takes the very path the job is to write, and the file put inside it shows
        // whether its content survives.
        QVERIFY(QDir().mkpath(output));
        QVERIFY(WriteFileBytes(output + QStringLiteral("/inside.txt"), "kept"));
        // Both inputs are sound and the real engine runs, so the folder is the only thing in the
        // way of success.
        const QString one = plainFixture(QStringLiteral("one.pdf"), 1, 1);
        const QString two = plainFixture(QStringLiteral("two.pdf"), 1, 2);
        ScriptedRunContext run;
        const MergeOutcome outcome = MergeRunner(run).run(jobOf({item(one), item(two)}));
        QVERIFY(!outcome.completed());
        QVERIFY(QFileInfo(output).isDir());
        QCOMPARE(ReadFileBytes(output + QStringLiteral("/inside.txt")), QByteArray("kept"));
        // No entry with this mark in its name may stay beside the output after the failure.
        QCOMPARE(QDir(dir.path())
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                     .filter(QStringLiteral(".pgePS")),
                 QStringList());
        // cleanup() removes a file at the output path but not a folder, so the test clears it away
        // itself; otherwise the next tests would find the path taken.
        QVERIFY(QDir(output).removeRecursively());
    }

    void anOwnerOnlyFileThatNoLongerLoadsFailsTheRun()
    {
        const QString text = at(QStringLiteral("notes.pdf"));
        MakeFile(text);
        ScriptedRunContext run;
        run.runner.play = writesEveryOutput;
        const MergeOutcome outcome = MergeRunner(run).run(
            jobOf({item("/in/a.pdf"), item(text, "All Pages", PasswordState::ownerOnly())}));
        // The item is marked as owner-only but its file cannot be loaded, so the run fails while
        // preparing it. No job was recorded, not even the join, and the text names the file with
        // no engine reason after it.
        QVERIFY(!outcome.completed());
        QVERIFY(run.runner.jobs.isEmpty());
        QCOMPARE(MergeTexts::OutcomeText(outcome), Expect::Failed + QLatin1Char('\n') + text);
    }

    // The real page engine from here on.

    void realEngineJoinsPlainProtectedAndDamagedInputs()
    {
        // The inputs are numbered from 11, 101, 201 and 301, so each page in the output shows
        // where it came from.
        const QString plain = plainFixture(QStringLiteral("plain.pdf"), 3, 11);
        PdfFixtureOptions numbers;
        numbers.firstPageNumber = 101;
        const QString ownerOnly =
            WriteProtectedFixture(dir.path(), FixtureProtection::Aes128, {}, 3, numbers);
        numbers.firstPageNumber = 201;
        const QString locked =
            WriteProtectedFixture(dir.path(), FixtureProtection::Rc4_128, "user pw", 4, numbers);
        const QString damaged = at(QStringLiteral("damaged.pdf"));
        PdfFixtureOptions damagedOptions;
        damagedOptions.firstPageNumber = 301;
        writeDamagedFixture(damaged, damagedOptions);
        // First makes sure that the fixtures are what the test needs: one encrypted but open to
        // all, one that asks for its password, and one damaged but still readable. Otherwise a
        // pass could prove nothing.
        QVERIFY(IsEncrypted(ownerOnly) && OpensWithPassword(ownerOnly, {}));
        QVERIFY(!OpensWithPassword(locked, {}) && OpensWithPassword(locked, "user pw"));
        QCOMPARE(ReadPageNumbers(damaged), (std::vector<int>{301, 302, 303}));

        const std::optional<QString> info = WriteInfoFile("Report", "Ann", "Merged", "k1 k2");
        QVERIFY(info);
        // The choices also cover order: "3,1," and "2-3;1-1;" must come out as typed and not
        // sorted by page.
        MergeJob job = jobOf({item(plain, "All Even Pages"),
                              item(ownerOnly, "3,1,", PasswordState::ownerOnly()),
                              item(locked, "2-3;1-1;", typed("user pw")), item(damaged)});
        job.infoFilePath = *info;
        job.userPassword = QStringLiteral("out pw");
        ScriptedRunContext run;
        const MergeOutcome outcome = MergeRunner(run).run(job);

        QVERIFY(outcome.completed());
        QVERIFY(!OpensWithPassword(output, {}));
        // Page 2 of 11 to 13 is 12; pages 3 and 1 from 101 are 103 and 101; pages 2, 3 and 1 from
        // 201 are 202, 203 and 201; the damaged file gives all of 301 to 303.
        QCOMPARE(ReadPageNumbers(output, "out pw"),
                 (std::vector<int>{12, 103, 101, 202, 203, 201, 301, 302, 303}));
        QCOMPARE(ReadInfoValue(output, "Title", "out pw"), QStringLiteral("Report"));
        QCOMPARE(ReadInfoValue(output, "Author", "out pw"), QStringLiteral("Ann"));
        QCOMPARE(ReadInfoValue(output, "Subject", "out pw"), QStringLiteral("Merged"));
        QCOMPARE(ReadInfoValue(output, "Keywords", "out pw"), QStringLiteral("k1 k2"));
        // Engine copies of the owner-only and the locked file, one job that
        // writes the output.
        QCOMPARE(run.runner.jobs.size(), 3);
        // A file that opens without a password is copied whole with no password in the job, unlike
        // the locked one. The plain and the damaged file need no copy and go straight into the
        // join.
        QVERIFY(run.runner.jobs[0] ==
                PageJobs::WholeCopy(ownerOnly, run.runner.jobs[0].output).withScratchOutput());
        QVERIFY(pdfsInWorkFolder().isEmpty());
        QVERIFY(!QFileInfo::exists(*info));
    }

    // The output is not waited for by itself: the run syncs the output
    // folder's file system once, when the output is there.
    void aCompletedRunSyncsTheOutputOnce()
    {
        const QString one = plainFixture(QStringLiteral("one.pdf"), 1, 1);
        const QString two = plainFixture(QStringLiteral("two.pdf"), 1, 2);
        ScriptedRunContext run;
        // The record outlives a single run, so it is emptied before each of the two runs that are
        // checked.
        SyncedFileSystems().clear();
        QVERIFY(MergeRunner(run).run(jobOf({item(one), item(two)})).completed());
        // The path is compared in canonical form, since a temporary folder may be reached through
        // a symbolic link.
        QCOMPARE(SyncedFileSystems(), QStringList{QDir(dir.path()).canonicalPath()});
        SyncedFileSystems().clear();
        // The second input does not exist, so the run fails, and a failed run must not sync
        // anything.
        QVERIFY(!MergeRunner(run).run(jobOf({item(one), item("/in/missing.pdf")})).completed());
        QCOMPARE(SyncedFileSystems(), QStringList());
    }

    void realEngineWithoutDescriptionOrPassword()
    {
        const QString one = plainFixture(QStringLiteral("one.pdf"), 2, 1);
        const QString two = plainFixture(QStringLiteral("two.pdf"), 2, 51);
        ScriptedRunContext run;
        QVERIFY(MergeRunner(run).run(jobOf({item(one), item(two)})).completed());
        QVERIFY(!IsEncrypted(output));
        QCOMPARE(ReadPageNumbers(output), (std::vector<int>{1, 2, 51, 52}));
        // Read from the last job, which is the one that writes the output.
        QCOMPARE(run.runner.jobs.last().infoFile, std::nullopt);
        QCOMPARE(run.runner.jobs.last().userPassword, std::nullopt);
    }

    // File and folder names here may hold double quotes.
    void namesWithDoubleQuotes()
    {
        const QString first = plainFixture(QStringLiteral("the \"first\".pdf"), 2, 1);
        const QString second = plainFixture(QStringLiteral("\"second\".pdf"), 2, 21);
        const QString folder = at(QStringLiteral("the \"joined\" files"));
        QVERIFY(QDir().mkpath(folder));
        MergeJob job = jobOf({item(first), item(second, "2-1;")});
        job.outputFolder = folder + QLatin1Char('/');
        // The path is built again from the new folder, because jobOf had set it for the shared
        // one. cleanup() does not know this output; it goes with the temporary folder.
        job.outputPath = job.outputFolder + job.outputName;
        ScriptedRunContext run;
        QVERIFY(MergeRunner(run).run(job).completed());
        // A range may run backwards: "2-1;" of pages 21 and 22 gives 22 and then 21.
        QCOMPARE(ReadPageNumbers(job.outputPath), (std::vector<int>{1, 2, 22, 21}));
    }

    // Each file's bookmarks under one named after it, whichever way the
    // file was prepared, through the finishing job's description and password.
    void realEngineBookmarksEachFile_data()
    {
        QTest::addColumn<bool>("bookmarkEachFile");
        QTest::newRow("kept as they are") << false;
        QTest::newRow("under one for each file") << true;
    }

    void realEngineBookmarksEachFile()
    {
        QFETCH(bool, bookmarkEachFile);
        PdfFixtureOptions options;
        // Chapter leads to page 2 and its child Section to page 3, each through a different kind
        // of target, so both kinds have to survive the merge.
        FixtureBookmark chapter{QStringLiteral("Chapter"), 2, FixtureTarget::TreeName};
        chapter.kids = {{QStringLiteral("Section"), 3, FixtureTarget::GoTo}};
        options.bookmarks = {chapter};
        const QString quoted = at(QStringLiteral("the \"first\".pdf"));
        WriteFixturePdf(quoted, options);
        options.firstPageNumber = 101;
        const QString ownerOnly =
            WriteProtectedFixture(dir.path(), FixtureProtection::Aes128, {}, 3, options);
        options.firstPageNumber = 201;
        const QString locked =
            WriteProtectedFixture(dir.path(), FixtureProtection::Aes256, "pw", 3, options);
        // This file has no bookmarks of its own, so it shows up in the outline only when each file
        // gets one.
        const QString plain = plainFixture(QStringLiteral("plain.pdf"), 2, 301);

        const std::optional<QString> info = WriteInfoFile("Report", {}, {}, {});
        QVERIFY(info);
        // The four items take the different ways into the join: read directly, copied without a
        // password, copied with one, and read directly again.
        MergeJob job =
            jobOf({item(quoted, "3-1;"), item(ownerOnly, "All Pages", PasswordState::ownerOnly()),
                   item(locked, "2,3,", typed("pw")), item(plain)});
        job.infoFilePath = *info;
        job.userPassword = QStringLiteral("out");
        job.bookmarkEachFile = bookmarkEachFile;
        ScriptedRunContext run;
        QVERIFY(MergeRunner(run).run(job).completed());

        QCOMPARE(ReadPageNumbers(output, "out"),
                 (std::vector<int>{3, 2, 1, 101, 102, 103, 202, 203, 301, 302}));
        // WriteProtectedFixture chooses the names of these two files, so the expected titles are
        // worked out from the returned paths.
        const QString ownerOnlyTitle = FileBookmarkTitle(ownerOnly);
        const QString lockedTitle = FileBookmarkTitle(locked);
        // The targets follow their pages to the new places. With "3-1;" page 3 comes first, so
        // Section leads to output page 1 and Chapter to 2. The second file starts at page 4,
        // giving 5 and 6. Of the third only pages 2 and 3 are taken, as output pages 7 and 8.
        const QStringList kept{"Chapter -> 2",   "  Section -> 1", "Chapter -> 5",
                               "  Section -> 6", "Chapter -> 7",   "  Section -> 8"};
        // Each file's bookmark leads to the first output page of that file: 1, 4, 7 and 9. The
        // file's own bookmarks move one level down and keep their targets; "plain" has nothing
        // below it and so is not marked closed.
        const QStringList wrapped{"the \"first\" -> 1 (closed)",
                                  "  Chapter -> 2",
                                  "    Section -> 1",
                                  ownerOnlyTitle + " -> 4 (closed)",
                                  "  Chapter -> 5",
                                  "    Section -> 6",
                                  lockedTitle + " -> 7 (closed)",
                                  "  Chapter -> 7",
                                  "    Section -> 8",
                                  "plain -> 9"};
        QCOMPARE(ReadBookmarkLines(output, "out"), bookmarkEachFile ? wrapped : kept);
        QCOMPARE(OutlineFaults(output, "out"), QStringList());
        QCOMPARE(ReadInfoValue(output, "Title", "out"), QStringLiteral("Report"));
    }

    // After each file whose chosen pages are odd in number, the last one
    // included, a blank page of the size and rotation of its last chosen
    // page: every file starts on an odd page. Items are "name" or
    // "name:choice" of one.pdf (1 page), two.pdf (2), three.pdf (3, the
    // last A4, turned and cropped) and four.pdf (4, page 2 turned the other
    // way, its box and rotation inherited from the page tree).
    void realEngineBlankAfterOddFiles_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<std::vector<int>>("numbers"); // 0: a blank page
        QTest::addColumn<QStringList>("shapes");
        const QString letter = QStringLiteral("612 x 792 rotate 0");
        // The crop keeps 10 off each side: from 10, 10 to 595 - 10 = 585 and 842 - 10 = 832.
        const QString turned = QStringLiteral("595 x 842 rotate 90 crop 10 10 585 832");
        const QString inherited = QStringLiteral("400 x 600 rotate 270");
        const QString blank = QStringLiteral(" blank");

        // One page and a blank, two pages, then three pages and a blank make eight. The last blank
        // takes the turned and cropped shape of page 23, not the shape of the first page.
        QTest::newRow("files of 1, 2 and 3 pages")
            << QStringList{"one", "two", "three"} << std::vector<int>{1, 0, 11, 12, 21, 22, 23, 0}
            << QStringList{letter, letter + blank, letter, letter,
                           letter, letter, turned, turned + blank};
        QTest::newRow("files of 2 pages get none")
            << QStringList{"two", "two"} << std::vector<int>{11, 12, 11, 12}
            << QStringList{letter, letter, letter, letter};
        // The blank follows the last page in the chosen order, which is page 2 and not page 4.
        // That page has its shape from the page tree, so the shape must be looked up there for the
        // blank.
        QTest::newRow("a choice making an even file odd, its last page inherited")
            << QStringList{"four:4,1,2,", "two"} << std::vector<int>{34, 31, 32, 0, 11, 12}
            << QStringList{letter, letter, inherited, inherited + blank, letter, letter};
        // What counts is the number of chosen pages: two of three pages need no blank, while the
        // single page after them does.
        QTest::newRow("a choice making an odd file even")
            << QStringList{"three:3-2;", "one"} << std::vector<int>{23, 22, 1, 0}
            << QStringList{turned, letter, letter, letter + blank};
        QTest::newRow("odd pages of an even file")
            << QStringList{"four:All Odd Pages", "three:All Even Pages"}
            << std::vector<int>{31, 33, 22, 0} << QStringList{letter, letter, letter, letter + blank};
        // Each item is counted on its own. Taken together the two would make two pages and get no
        // blank at all.
        QTest::newRow("the same file twice in a row")
            << QStringList{"one", "one"} << std::vector<int>{1, 0, 1, 0}
            << QStringList{letter, letter + blank, letter, letter + blank};
        // The same file gives its blank a different shape each time, since the last chosen page is
        // page 3 at first and page 1 later.
        QTest::newRow("a file coming back after another")
            << QStringList{"three:3-3;", "two", "three:1-1;"}
            << std::vector<int>{23, 0, 11, 12, 21, 0}
            << QStringList{turned, turned + blank, letter, letter, letter, letter + blank};
    }

    void realEngineBlankAfterOddFiles()
    {
        QFETCH(QStringList, items);
        QFETCH(std::vector<int>, numbers);
        QFETCH(QStringList, shapes);
        plainFixture(QStringLiteral("one.pdf"), 1, 1);
        plainFixture(QStringLiteral("two.pdf"), 2, 11);
        PdfFixtureOptions three;
        three.pages = 3;
        three.firstPageNumber = 21;
        // The empty entries leave pages 1 and 2 at the default shape; the third gives width,
        // height, rotation and the crop margin.
        three.shapeOfPage = {{}, {}, {595, 842, 90, 10}};
        WriteFixturePdf(at(QStringLiteral("three.pdf")), three);
        PdfFixtureOptions four;
        four.pages = 4;
        four.firstPageNumber = 31;
        // Shapes are given for the first two pages only; pages 3 and 4 keep the default, as the
        // expected shapes of 33 and 34 show.
        four.shapeOfPage = {{}, {400, 600, 270, 0}};
        four.shapesInherited = true;
        WriteFixturePdf(at(QStringLiteral("four.pdf")), four);
        // Makes sure that an inherited shape can be read from the fixture itself, so a wrong shape
        // in the output is the merge's doing.
        QCOMPARE(ReadPageShapes(at(QStringLiteral("four.pdf")))[1],
                 QStringLiteral("400 x 600 rotate 270"));

        std::vector<MergeItem> chosen;
        for (const QString& text : items) {
            const QString name = text.section(u':', 0, 0) + QStringLiteral(".pdf");
            // Everything after the first colon is the choice: "four:4,1,2," gives four.pdf and
            // "4,1,2,". A name without a colon takes all pages.
            const QString choice = text.contains(u':') ? text.section(u':', 1) : "All Pages";
            chosen.push_back(item(at(name), choice));
        }
        MergeJob job = jobOf(chosen);
        job.blankAfterOdd = true;
        ScriptedRunContext run;
        QVERIFY(MergeRunner(run).run(job).completed());
        QVERIFY(run.runner.jobs.last().blankAfterOdd);
        QCOMPARE(ReadPageNumbers(output), numbers);
        QCOMPARE(ReadPageShapes(output), shapes);
        // Each file adds an even number of pages once its blank is counted, so the total is even
        // as well.
        QCOMPARE(int(numbers.size()) % 2, 0);

        // Off, the same files give the same pages without the blank ones.
        job.blankAfterOdd = false;
        // The job carries no agreement to replace a file, so the second run needs the path free
        // again.
        QVERIFY(QFile::remove(output));
        QVERIFY(MergeRunner(run).run(job).completed());
        std::vector<int> withoutBlanks = numbers;
        // Real pages are numbered from 1, so taking out the zeros removes just the blank ones.
        std::erase(withoutBlanks, 0);
        QCOMPARE(ReadPageNumbers(output), withoutBlanks);
    }

    // Bookmarks and links lead where they led, "one bookmark per file" to
    // each file's first page; the blank pages carry none. Through a locked
    // input and a protected output.
    void realEngineBlankPagesKeepBookmarksAndLinks_data()
    {
        QTest::addColumn<bool>("bookmarkEachFile");
        QTest::newRow("bookmarks kept as they are") << false;
        QTest::newRow("one bookmark per file") << true;
    }

    void realEngineBlankPagesKeepBookmarksAndLinks()
    {
        QFETCH(bool, bookmarkEachFile);
        PdfFixtureOptions first;
        FixtureBookmark chapter{QStringLiteral("Chapter"), 2};
        chapter.kids = {{QStringLiteral("Section"), 3, FixtureTarget::TreeName}};
        first.bookmarks = {chapter};
        // Each link goes from its first page to its second, one forwards and one backwards, so a
        // shift in either direction would be seen.
        first.links = {{1, 3}, {3, 2, FixtureTarget::GoTo}};
        const QString locked =
            WriteProtectedFixture(dir.path(), FixtureProtection::Aes256, "pw", 3, first);
        PdfFixtureOptions second;
        second.pages = 1;
        second.firstPageNumber = 101;
        second.bookmarks = {{QStringLiteral("Only"), 1}};
        second.links = {{1, 1}};
        const QString single = at(QStringLiteral("single.pdf"));
        WriteFixturePdf(single, second);
        PdfFixtureOptions third;
        third.pages = 2;
        third.firstPageNumber = 201;
        third.bookmarks = {{QStringLiteral("Last"), 2}};
        third.links = {{2, 1}};
        const QString pair = at(QStringLiteral("pair.pdf"));
        WriteFixturePdf(pair, third);

        MergeJob job = jobOf({item(locked, "All Pages", typed("pw")), item(single), item(pair)});
        job.userPassword = QStringLiteral("out");
        job.bookmarkEachFile = bookmarkEachFile;
        job.blankAfterOdd = true;
        ScriptedRunContext run;
        QVERIFY(MergeRunner(run).run(job).completed());

        QVERIFY(!OpensWithPassword(output, {}));
        // The blanks stand at pages 4 and 6. They push the single file to page 5 and the pair to 7
        // and 8, and the expected links and bookmarks below build on these places.
        QCOMPARE(ReadPageNumbers(output, "out"), (std::vector<int>{1, 2, 3, 0, 101, 0, 201, 202}));
        const QStringList shapes = ReadPageShapes(output, "out");
        // The count shows that no other page is blank; the two checks after it show that the
        // blanks stand where they belong.
        QCOMPARE(shapes.filter(QStringLiteral(" blank")).size(), 2);
        QVERIFY(shapes[3].endsWith(QStringLiteral(" blank")));
        QVERIFY(shapes[5].endsWith(QStringLiteral(" blank")));
        // The first file's links keep their pages. The single page's link to itself becomes 5 to
        // 5, and the pair's link from 2 to 1 becomes 8 to 7. No link starts or ends at a blank
        // page.
        QCOMPARE(ReadInternalLinks(output, "out"),
                 (QStringList{"1 -> 3", "3 -> 2", "5 -> 5", "8 -> 7"}));
        const QStringList kept{"Chapter -> 2", "  Section -> 3", "Only -> 5", "Last -> 8"};
        // Each file's bookmark leads to 1, 5 or 7, the file's first real page, not to the blank
        // page before it.
        const QStringList wrapped{FileBookmarkTitle(locked) + " -> 1 (closed)",
                                  "  Chapter -> 2",
                                  "    Section -> 3",
                                  "single -> 5 (closed)",
                                  "  Only -> 5",
                                  "pair -> 7 (closed)",
                                  "  Last -> 8"};
        QCOMPARE(ReadBookmarkLines(output, "out"), bookmarkEachFile ? wrapped : kept);
        QCOMPARE(OutlineFaults(output, "out"), QStringList());
    }

    void aPasswordTheEngineCannotCarryIsCopiedByPoDoFo()
    {
        PdfFixtureOptions numbers;
        numbers.firstPageNumber = 71;
        // The password holds double quotes, which the engine's job cannot carry, so the run must
        // decrypt the file in another way.
        const QString quoted =
            WriteProtectedFixture(dir.path(), FixtureProtection::Aes256, "say \"hi\"", 2, numbers);
        const QString plain = plainFixture(QStringLiteral("first.pdf"), 1, 1);
        ScriptedRunContext run;
        QVERIFY(MergeRunner(run)
                    .run(jobOf({item(plain), item(quoted, "All Pages", typed("say \"hi\""))}))
                    .completed());
        QCOMPARE(ReadPageNumbers(output), (std::vector<int>{1, 71, 72}));
        // No engine job carried the password: the join read PoDoFo's copy.
        QCOMPARE(run.runner.jobs.size(), 1);
        QVERIFY(run.runner.jobs[0].inputs[1].path.startsWith(WorkFolder()));
    }

    void anEngineCopyThatFailsFallsBackToPoDoFo()
    {
        PdfFixtureOptions numbers;
        numbers.firstPageNumber = 81;
        const QString locked =
            WriteProtectedFixture(dir.path(), FixtureProtection::Aes128, "pw", 2, numbers);
        const QString plain = plainFixture(QStringLiteral("lead.pdf"), 1, 1);
        ScriptedRunContext run;
        // The engine makes no decrypted copy; every other job runs for real.
        run.runner.play = [](const PageJob& job) {
            // Only the job for the decrypted copy has a password on its input. It gets a report
            // but no file is written, so the run finds no copy and has to make one itself.
            if (!job.inputs.front().password.isEmpty())
                return EngineReport(EngineReport::Loaded);
            return PageEngineRunner().run(job);
        };
        QVERIFY(MergeRunner(run)
                    .run(jobOf({item(plain), item(locked, "2,1,", typed("pw"))}))
                    .completed());
        // The choice "2,1," is applied to PoDoFo's copy just as to an engine copy: pages 81 and 82
        // come out as 82 and 81.
        QCOMPARE(ReadPageNumbers(output), (std::vector<int>{1, 82, 81}));
    }

    void mergingIntoOneOfTheInputs_data()
    {
        QTest::addColumn<QString>("second"); // the item after the output's own file
        QTest::addColumn<bool>("finishingWrites");
        QTest::addColumn<bool>("completed");
        QTest::newRow("completes") << "b.pdf" << true << true;
        QTest::newRow("the join fails") << "text.pdf" << true << false;
        // The engine starts but leaves no output, so the file that stood there must still be the
        // old one.
        QTest::newRow("the finishing writes nothing") << "b.pdf" << false << false;
    }

    // The output may be one of the inputs: the join reads it where it is,
    // and it is replaced only by a complete output.
    void mergingIntoOneOfTheInputs()
    {
        QFETCH(QString, second);
        QFETCH(bool, finishingWrites);
        QFETCH(bool, completed);
        const QString a = plainFixture(QStringLiteral("a.pdf"), 2, 1);
        plainFixture(QStringLiteral("b.pdf"), 2, 11);
        QFile text(at(QStringLiteral("text.pdf")));
        QVERIFY(text.open(QIODevice::WriteOnly) && text.write("not a PDF\n") > 0);
        text.close();
        QFile original(a);
        QVERIFY(original.open(QIODevice::ReadOnly));
        // The bytes are kept to compare with later: after a failed run the file must be the same
        // to the last byte, not merely readable.
        const QByteArray before = original.readAll();
        original.close();

        MergeJob job = jobOf({item(a), item(at(second))});
        job.outputName = QStringLiteral("a.pdf");
        job.outputPath = a;
        // Taken after the fixture is written, since it must describe the very file that stands
        // there when the run starts.
        job.agreedReplacement = FileIdentity::of(a); // the user agreed to replace it
        ScriptedRunContext run;
        run.runner.play = [&](const PageJob& pageJob) {
            // Nothing here is protected, so this is the join itself, the one job that writes to
            // the user's file.
            if (pageJob.output == a && !finishingWrites)
                return EngineReport(EngineReport::Loaded);
            return PageEngineRunner().run(pageJob);
        };
        const MergeOutcome outcome = MergeRunner(run).run(job);

        QCOMPARE(outcome.completed(), completed);
        // Opened again by its path, so it reads whatever stands there after the run and not the
        // file opened before.
        QVERIFY(original.open(QIODevice::ReadOnly));
        if (completed)
            QCOMPARE(ReadPageNumbers(a), (std::vector<int>{1, 2, 11, 12}));
        else
            QCOMPARE(original.readAll(), before);
        // The other input is only read and must keep its pages however the run ends.
        QCOMPARE(ReadPageNumbers(at(QStringLiteral("b.pdf"))), (std::vector<int>{11, 12}));
        // Nothing is left aside.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(".old"),
                 QStringList());
        QVERIFY(pdfsInWorkFolder().isEmpty());
    }

    // The output is replaced only when it is the file the user agreed to
    // replace; a file that appears there during the run, or takes the
    // agreed one's place, is kept, and the run fails naming it. Each race
    // is played just before the engine writes the output.
    void theOutputReplacesOnlyTheFileAgreedTo_data()
    {
        QTest::addColumn<QString>("before"); // what stands at the output when Merge is pressed
        QTest::addColumn<QString>("during"); // what stands there once the output's job starts
        QTest::addColumn<bool>("completed");
        // The two columns play the four cases: nothing before or during, a file that turns up, the
        // agreed file left alone, and the agreed file exchanged for another.
        QTest::newRow("new output") << QString() << QString() << true;
        QTest::newRow("a file appears at a new output") << QString() << "THEIRS\n" << false;
        QTest::newRow("the agreed file, unchanged") << "OLD\n" << QString() << true;
        QTest::newRow("another file in the agreed one's place") << "OLD\n" << "THEIRS\n"
                                                                << false;
    }

    void theOutputReplacesOnlyTheFileAgreedTo()
    {
        QFETCH(QString, before);
        QFETCH(QString, during);
        QFETCH(bool, completed);
        const QString a = plainFixture(QStringLiteral("a.pdf"), 2, 1);
        const QString b = plainFixture(QStringLiteral("b.pdf"), 2, 11);
        // Rows with nothing before the run need the path to be free.
        QFile::remove(output);
        MergeJob job = jobOf({item(a), item(b)});
        if (!before.isEmpty()) {
            QVERIFY(WriteFileBytes(output, before.toUtf8()));
            // An agreement exists only where a file stood at the path; for a new output the job
            // has none, so anything that turns up there counts as not agreed to.
            job.agreedReplacement = FileIdentity::of(output); // the user said Yes
        }
        ScriptedRunContext run;
        run.runner.play = [&](const PageJob& pageJob) {
            if (pageJob.output == output && !during.isEmpty()) {
                // Someone else's file, put there by a rename as editors save.
                const QString theirs = output + QStringLiteral(".theirs");
                // The system's rename replaces a file already at the target, which QFile::rename
                // refuses to do. It also puts a different file at the path, where writing into the
                // old one would have kept it the same file.
                if (!WriteFileBytes(theirs, during.toUtf8()) ||
                    ::rename(QFile::encodeName(theirs).constData(),
                             QFile::encodeName(output).constData()) != 0)
                    qFatal("cannot put a file at the output");
            }
            // The real engine still runs after the exchange, so the refusal comes from the run and
            // not from the script.
            return PageEngineRunner().run(pageJob);
        };
        const MergeOutcome outcome = MergeRunner(run).run(job);

        QCOMPARE(outcome.completed(), completed);
        if (completed) {
            QCOMPARE(ReadPageNumbers(output), (std::vector<int>{1, 2, 11, 12}));
        } else {
            // Both failing rows put a file there during the run, and that file has to be found
            // untouched.
            QCOMPARE(ReadFileBytes(output), during.toUtf8());
            QVERIFY2(MergeTexts::OutcomeText(outcome).contains(output +
                                                              QStringLiteral(" was not replaced")),
                     qPrintable(MergeTexts::OutcomeText(outcome)));
        }
        // Neither a hidden file nor the helper file of the rename may stay beside the output.
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral(".*"), QStringLiteral("*.theirs")},
                                            QDir::Files | QDir::Hidden),
                 QStringList());
    }

    // Three thousand one-page inputs under the usual limit of 1,024 open
    // files: the run completes with every page in list order.
    void thousandsOfInputsUnderTheUsualOpenFileLimit()
    {
        const int count = 3000;
        const QString folder = at(QStringLiteral("many"));
        QVERIFY(QDir().mkpath(folder));
        // The helper program takes the limit first, then the output and then the inputs in list
        // order. It runs as a process of its own, so the limit does not bind the other tests.
        QStringList arguments{QStringLiteral("1024"), at(QStringLiteral("Many.pdf"))};
        for (int i = 0; i < count; ++i) {
            PdfFixtureOptions one;
            one.pages = 1;
            // Input i holds page i + 1, so a complete merge in the right order reads 1 to 3000
            // without a gap.
            one.firstPageNumber = i + 1;
            const QString path = folder + QStringLiteral("/%1.pdf").arg(i, 4, 10, QLatin1Char('0'));
            WriteFixturePdf(path, one);
            arguments << path;
        }
        QVERIFY(QFileInfo::exists(arguments.last()));
        QProcess merge;
        merge.start(QCoreApplication::applicationDirPath() + QStringLiteral("/velumarc_mergemany"),
                    arguments);
        // Waits up to ten minutes; the usual wait of QProcess is 30 seconds, which a merge of this
        // size could exceed.
        QVERIFY(merge.waitForFinished(600000));
        // The exit code means something only after a normal exit, so a crash is ruled out first.
        // What the program wrote to its error output becomes the failure message.
        QVERIFY2(merge.exitStatus() == QProcess::NormalExit && merge.exitCode() == 0,
                 merge.readAllStandardError().constData());
        QCOMPARE(ReadPageNumbers(at(QStringLiteral("Many.pdf"))), PageSpan(1, count));
        // Three thousand files need not stay for the rest of the tests; the merged file goes with
        // the temporary folder.
        QDir(folder).removeRecursively();
    }

    void realEngineFailureNamesTheUnreadableInput()
    {
        const QString good = plainFixture(QStringLiteral("good.pdf"), 2, 1);
        const QString text = at(QStringLiteral("text.pdf"));
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a PDF at all\n");
        file.close();
        ScriptedRunContext run;
        const MergeOutcome outcome =
            MergeRunner(run).run(jobOf({item(good), item(text), item(good, "1,")}));
        QVERIFY(!outcome.completed());
        QCOMPARE(outcome.failedInput, text);
        // The engine's own words follow the failure sentence, with the path the user chose.
        QCOMPARE(MergeTexts::OutcomeText(outcome),
                 Expect::Failed + QLatin1Char('\n') + text +
                     QStringLiteral(" is not a PDF file or is damaged"));
        QVERIFY(!QFileInfo::exists(output));
        QVERIFY(pdfsInWorkFolder().isEmpty());
    }
};

// A merge needs no window, so a core application is enough; it also provides the program's folder,
// where the test of many inputs looks for its helper. The generated code is included below because
// the class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestMergeRunner)
#include "test_mergerunner.moc"
