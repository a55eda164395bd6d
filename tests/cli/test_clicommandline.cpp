/*
 * Hands argument lists to ParseCommandLine and compares the fields of the result with what the
 * line should mean, or its usageError with a fragment of the expected message. Smaller tests call
 * ParseMergeItem, UsesCurrentFolder, HelpText and the description defaults directly. Qt Test runs
 * a slot ending in _data first to fill a table, then the slot of the same name once for each row,
 * where QFETCH reads the columns by name. An empty usageError means the line was accepted, so
 * tests of good lines check it before the fields. The tests share no state and may run in any
 * order.
 */
#include "cli/commandline.h"
#include "split/splitoptions.h"
#include "split/splittexts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// QTest stores table cells by meta-type, so both enums are declared here, before addColumn and
// QFETCH use them as column types.
Q_DECLARE_METATYPE(SplitMode)
Q_DECLARE_METATYPE(CliCommand)

// Reading velumarc-cli's arguments: what each form gives, and what is refused.
class TestCliCommandLine : public QObject
{
    Q_OBJECT

    static ParsedCommandLine parse(const QString& line)
    {
        // Cuts at spaces only, so "split a.pdf --pages 4" gives four arguments. Quotes mean
        // nothing here and empty parts are dropped; a test that needs an empty argument, or one
        // holding a space, has to build its QStringList by hand.
        return ParseCommandLine(line.split(u' ', Qt::SkipEmptyParts));
    }

private slots:
    // Each line must name a.pdf as its file, before or after the options, because splitModes
    // compares the source with that name for all rows.
    void splitModes_data()
    {
        // Cells are streamed in the order of these columns, and their types have to match; QTest
        // turns a plain string literal into the QString a column asks for.
        QTest::addColumn<QString>("line");
        QTest::addColumn<SplitMode>("mode");
        QTest::addColumn<QString>("parameter");
        QTest::newRow("pages") << "split a.pdf --pages 4" << SplitMode::PageCount << "4";
        QTest::newRow("pages joined") << "split a.pdf --pages=4" << SplitMode::PageCount << "4";
        // The option stands before the file: 120 has to be taken as its value, leaving a.pdf as
        // the source.
        QTest::newRow("size") << "split --size 120 a.pdf" << SplitMode::FileSize << "120";
        QTest::newRow("ranges") << "split a.pdf --ranges 1-3;5,7;" << SplitMode::PageRange
                                << "1-3;5,7;";
        QTest::newRow("bookmarks") << "split a.pdf --bookmarks 2" << SplitMode::Bookmarks << "2";
        QTest::newRow("bookmarks joined")
            << "split --bookmarks=1 a.pdf" << SplitMode::Bookmarks << "1";
        // Even and odd are flags without a value, so the parameter stays empty.
        QTest::newRow("even") << "split a.pdf --even" << SplitMode::EvenPages << "";
        QTest::newRow("odd") << "split a.pdf --odd" << SplitMode::OddPages << "";
        // Values of the right shape go on as typed; the wizard's checks judge
        // whether they fit the file.
        QTest::newRow("leading zeros")
            << "split a.pdf --pages 007" << SplitMode::PageCount << "007";
        QTest::newRow("zero pages") << "split a.pdf --pages 0" << SplitMode::PageCount << "0";
        // Eleven digits do not fit a 32-bit int. The text must still arrive unchanged, so the
        // parser may judge its shape but not refuse it for failing to convert.
        QTest::newRow("many pages")
            << "split a.pdf --pages 99999999999" << SplitMode::PageCount << "99999999999";
        QTest::newRow("decimal size") << "split a.pdf --size 1.5" << SplitMode::FileSize << "1.5";
        QTest::newRow("zero size") << "split a.pdf --size 0" << SplitMode::FileSize << "0";
        QTest::newRow("one group") << "split a.pdf --ranges 7;" << SplitMode::PageRange << "7;";
        // A span may run downwards; it is neither refused nor turned into 7-9.
        QTest::newRow("span down") << "split a.pdf --ranges 9-7;" << SplitMode::PageRange << "9-7;";
        QTest::newRow("list ending in a comma")
            << "split a.pdf --ranges 2,4,;1-3;" << SplitMode::PageRange << "2,4,;1-3;";
    }

    // The shell takes numbers as written. Each malformed value is refused:
    // here, naming the option and not its value; or, when empty or a range
    // text the wizard's own checks refuse whatever the file, by those checks
    // with the wizard's words.
    void malformedNumbersAreRefused_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("byTheShell"); // not by the wizard's checks
        // Names each row after its option and value, such as "--pages '1e3'", so that a failure
        // shows which text was let through. Values are read as UTF-8 because some are not ASCII.
        const auto rows = [](const char* option, std::initializer_list<const char*> values,
                             bool byTheShell) {
            for (const char* value : values)
                QTest::newRow(qPrintable(QStringLiteral("%1 '%2'").arg(option, value)))
                    << QString(option) << QString::fromUtf8(value) << byTheShell;
        };
        // Several of these pass a careless check: "٣" is a digit to Unicode but not one of 0 to 9,
        // number conversions often skip the space in " 4", and a pattern ending in "$" can match
        // before the newline of "4\n".
        rows("--pages",
             {"1e3", "1.5", "1,5", "1abc", " 4", "4 ", "+4", "-4", "0x10", "٣", "4\n", "four",
              "1.0", "-0"},
             true);
        // An empty value raises no usage error; CheckSplitOptions has to turn it down instead.
        rows("--pages", {""}, false);
        // A decimal point needs digits on both sides: 1.5 is accepted in splitModes, while ".5"
        // and "5." are refused here. "inf" and "nan" are listed because common text-to-float
        // conversions accept them as numbers.
        rows("--size",
             {"1,5", "1e3", ".5", "5.", "1.5.2", " 120", "120KB", "+1", "-1", "inf", "nan", "1,000",
              "1.5\n"},
             true);
        rows("--size", {""}, false);
        // Each of these has an empty piece between or beside its separators, such as the middle
        // group of "1;;2;". A comma just before a semicolon is different: "2,4,;1-3;" is accepted
        // in splitModes.
        rows("--ranges", {";", ";;", "1;;2;", "1,,2;", ",1;", ";1;", "1;;"}, true);
        rows(
            "--ranges",
            {"", ",;", "1-;", "-3;", "1-2-3;", "a;", "1 2;", "٣;", "1;-", "1;\n"},
            false);
    }

    // Tries each value in both spellings, as an argument of its own after the file and joined with
    // "=" before it, since the two must be judged alike. An empty value then becomes "--pages=".
    void malformedNumbersAreRefused()
    {
        QFETCH(QString, option);
        QFETCH(QString, value);
        QFETCH(bool, byTheShell);
        for (const QStringList& arguments :
             {QStringList{"split", "a.pdf", option, value},
              QStringList{"split", option + u'=' + value, "a.pdf"}}) {
            // The wizard's check below gets the mode the parser chose, with limits near the top of
            // int and float, so that no bound set by a file can be the reason for a refusal. Its
            // answer counts only in the else branch.
            const ParsedCommandLine parsed = ParseCommandLine(arguments);
            // However large the file, the wizard's checks take it or not.
            const QString wizard = CheckSplitOptions(parsed.split.mode, value, 2147483647, 3.0e38f);
            // Values shorter than three characters, such as ";" or "-0", are exempt from the check
            // for repetition, as the wording of the message could contain them by chance.
            if (byTheShell) {
                QVERIFY2(parsed.usageError.startsWith(option + QStringLiteral(" takes ")),
                         qPrintable(parsed.usageError));
                // The value, which may be anything, is not repeated.
                QVERIFY2(value.size() < 3 || !parsed.usageError.contains(value),
                         qPrintable(parsed.usageError));
            } else {
                // Both halves matter: the parser stays silent and the wizard's check gives a
                // message. If neither objected, the malformed value would go through.
                QCOMPARE(parsed.usageError, QString());
                QVERIFY(!wizard.isEmpty());
            }
        }
    }

    // An option that names a file or a folder names nothing when empty;
    // an option without its name is no option.
    void emptyNamesAndNamelessOptions_data()
    {
        // Only a fragment of the message is compared, so its beginning may differ from row to row,
        // for example by the option named.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        const auto row = [](const char* name, QStringList arguments, const char* error) {
            QTest::newRow(name) << arguments << QString::fromUtf8(error);
        };
        const char* empty = "needs a name; an empty one names nothing";
        // The empty text is an argument of its own here, while the next row leaves nothing after
        // "=". Both have to count as a value that was given but is empty, not as a missing one.
        row("split -o", {"split", "a.pdf", "--even", "-o", ""}, empty);
        row("split -o=", {"split", "a.pdf", "--even", "--output-folder="}, empty);
        row("split --name", {"split", "a.pdf", "--even", "--name", ""}, empty);
        row("split --password-file", {"split", "a.pdf", "--even", "--password-file", ""}, empty);
        // The empty text must be used up as the value of -o. If it were skipped, a.pdf would
        // become the output and only b.pdf would be left to merge.
        row("merge -o", {"merge", "-o", "", "a.pdf", "b.pdf"}, empty);
        row("merge --output=", {"merge", "--output=", "a.pdf", "b.pdf"}, empty);
        row("merge --folder", {"merge", "--folder", "", "a.pdf"}, empty);
        row("merge --password-file", {"merge", "a.pdf", "b.pdf", "--password-file="}, empty);
        row("info --input-password-file", {"info", "--input-password-file", "", "a.pdf"}, empty);
        const char* nameless = "an option name is missing before \"=\"";
        row("--=", {"info", "--=", "a.pdf"}, nameless);
        // The text after "=" must stay out of the message; emptyNamesAndNamelessOptions looks for
        // this very word.
        row("--=VALUE", {"info", "a.pdf", "--=secret"}, nameless);
        // Everything after the first "=" is value, so "--==" has the value "=" and still no name.
        row("--== in merge", {"merge", "a.pdf", "b.pdf", "--=="}, nameless);
        // A slash anywhere is enough for refusal, even a closing one as in "x.pdf/". The folder
        // has an option of its own, --output-folder.
        const char* path = "--name takes a file name, not a path";
        row("name up", {"split", "a.pdf", "--even", "--name", "../x.pdf"}, path);
        row("name down", {"split", "a.pdf", "--even", "--name=sub/x.pdf"}, path);
        row("name absolute", {"split", "a.pdf", "--even", "--name", "/tmp/x.pdf"}, path);
        row("name a folder", {"split", "a.pdf", "--even", "--name", "x.pdf/"}, path);
    }

    void emptyNamesAndNamelessOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        const ParsedCommandLine parsed = ParseCommandLine(arguments);
        QVERIFY2(parsed.usageError.contains(error), qPrintable(parsed.usageError));
        QVERIFY(!parsed.usageError.contains(QStringLiteral("secret")));
    }

    // After "--" a "--=" is a file like any other.
    void namelessOptionAfterTheEndOfOptions()
    {
        // Without the "--" before it, "--=x" would be refused as an option lacking its name. The
        // file given earlier is kept, and the order is that of the line.
        const ParsedCommandLine parsed = ParseCommandLine({"info", "a.pdf", "--", "--=x"});
        QCOMPARE(parsed.usageError, QString());
        QCOMPARE(parsed.info.files, (QStringList{"a.pdf", "--=x"}));
    }

    // One relative path among the inputs, outputs or password files is enough for true. False
    // needs whole paths throughout, and for split and merge also an explicit -o, because their
    // default output lies in the current folder.
    void whatIsTakenFromTheCurrentFolder_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("uses");
        QTest::newRow("info, whole paths") << QStringList{"info", "/a.pdf", "/b.pdf"} << false;
        QTest::newRow("info, a relative one") << QStringList{"info", "/a.pdf", "b.pdf"} << true;
        QTest::newRow("split, all whole")
            << QStringList{"split", "/a.pdf", "--even", "-o", "/out"} << false;
        QTest::newRow("split, default folder") << QStringList{"split", "/a.pdf", "--even"} << true;
        // The file and the folder are whole paths here, so the password file alone decides the
        // answer.
        QTest::newRow("split, password file")
            << QStringList{"split", "/a.pdf", "--even", "-o", "/o", "--password-file", "p"} << true;
        // A lone "-" stands for standard input. Taken as a file name it would be relative and give
        // true, so it has to be told apart first.
        QTest::newRow("split, standard input")
            << QStringList{"split", "/a.pdf", "--even", "-o", "/o", "--password-file", "-"}
            << false;
        QTest::newRow("merge, default output") << QStringList{"merge", "/a.pdf", "/b.pdf"} << true;
        QTest::newRow("merge, all whole")
            << QStringList{"merge", "/a.pdf", "--folder", "/f", "-o", "/m.pdf"} << false;
        QTest::newRow("merge, relative folder")
            << QStringList{"merge", "/a.pdf", "--folder", "f", "-o", "/m.pdf"} << true;
        // The file of input passwords is an option common to the commands and is looked at too,
        // not only what belongs to one command.
        QTest::newRow("input passwords")
            << QStringList{"info", "--input-password-file", "pw", "/a.pdf"} << true;
    }

    void whatIsTakenFromTheCurrentFolder()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, uses);
        const ParsedCommandLine parsed = ParseCommandLine(arguments);
        // The line has to be accepted first; an answer about a line refused halfway would prove
        // nothing.
        QCOMPARE(parsed.usageError, QString());
        QCOMPARE(UsesCurrentFolder(parsed), uses);
    }

    void splitModes()
    {
        QFETCH(QString, line);
        QFETCH(SplitMode, mode);
        QFETCH(QString, parameter);
        const ParsedCommandLine parsed = parse(line);
        // Compared first, because QCOMPARE leaves the test at the first mismatch and the failure
        // then shows the parser's own message.
        QCOMPARE(parsed.usageError, QString());
        QCOMPARE(parsed.command, CliCommand::Split);
        QCOMPARE(parsed.split.source, QStringLiteral("a.pdf"));
        QCOMPARE(parsed.split.mode, mode);
        QCOMPARE(parsed.split.parameter, parameter);
    }

    void splitOptions()
    {
        // The file comes after many options. Each option with a value must take exactly one
        // argument and each flag none, or a.pdf would be swallowed or another word taken for the
        // file.
        const ParsedCommandLine parsed =
            parse("split -o out --name Part.pdf --title T --keep-password --overwrite -q "
                  "--input-password-file pw.txt a.pdf --odd");
        QCOMPARE(parsed.usageError, QString());
        QCOMPARE(parsed.split.folder, QStringLiteral("out"));
        QCOMPARE(parsed.split.name, QStringLiteral("Part.pdf"));
        QCOMPARE(parsed.split.description.title, QStringLiteral("T"));
        // An option that was not given stays unset, which differs from one given as empty:
        // descriptionOverDefaults shows that the latter clears the value.
        QVERIFY(!parsed.split.description.author);
        QVERIFY(parsed.split.keepPassword);
        QVERIFY(parsed.split.overwrite);
        QVERIFY(parsed.common.quiet);
        QCOMPARE(parsed.common.inputPasswordFile, QStringLiteral("pw.txt"));

        // A line with nothing but a file and a mode shows the defaults. The folder stays empty
        // rather than being filled with a path.
        const ParsedCommandLine defaults = parse("split a.pdf --even");
        QCOMPARE(defaults.split.name, QStringLiteral("Split.pdf"));
        QCOMPARE(defaults.split.folder, QString());
        QVERIFY(!defaults.split.keepPassword && !defaults.split.passwordFile);
        QVERIFY(!defaults.split.overwrite);
        // A short option may have its value attached: "-oout" is -o with the value "out".
        QCOMPARE(parse("split -oout a.pdf --even").split.folder, QStringLiteral("out"));
        QVERIFY(!defaults.merge.bookmarkEachFile);
        // In merge --bookmarks is a flag, while in split it takes a level. Were it read the split
        // way, a.pdf would vanish as its value.
        QVERIFY(parse("merge --bookmarks a.pdf b.pdf").merge.bookmarkEachFile);
        QVERIFY(!defaults.merge.blankAfterOdd);
        const ParsedCommandLine blank = parse("merge a.pdf --blank-after-odd b.pdf");
        QVERIFY(blank.merge.blankAfterOdd && !blank.merge.bookmarkEachFile);
        QCOMPARE(blank.usageError, QString());
        // "--" ends the options: a file may start with a dash.
        QCOMPARE(parse("split --even -- -a.pdf").split.source, QStringLiteral("-a.pdf"));
    }

    void descriptionOverDefaults()
    {
        // Set fields replace the value at their place in the list, and unset ones let it through:
        // T and S stay, "A" becomes "Me", and "K" becomes empty.
        DescriptionOptions description;
        description.author = QStringLiteral("Me");
        description.keywords = QString(); // given empty: cleared
        QCOMPARE(description.valuesOver({"T", "A", "S", "K"}), (QStringList{"T", "Me", "S", ""}));
        // An empty list of defaults still gives four values, so a place missing from the list
        // counts as empty text and must not be read out of range.
        QCOMPARE(DescriptionOptions().valuesOver({}), (QStringList{"", "", "", ""}));
    }

    void mergeItemsInOrder()
    {
        // Six of these words become sources, in the order typed, with the folder keeping its place
        // between a.pdf and b.pdf. The values of -o and --password-file must not be counted among
        // them.
        const ParsedCommandLine parsed =
            ParseCommandLine({"merge", "-o", "Out.pdf", "a.pdf", "--folder", "dir", "b.pdf:even",
                              "c.pdf:1-3;9-7", "d.pdf:2,4,5,", "e.pdf:7", "--password-file", "-"});
        QCOMPARE(parsed.usageError, QString());
        QCOMPARE(parsed.command, CliCommand::Merge);
        QCOMPARE(parsed.merge.output, QStringLiteral("Out.pdf"));
        QCOMPARE(parsed.merge.passwordFile, QStringLiteral("-"));
        const QList<MergeSource>& sources = parsed.merge.sources;
        // Checked before the indexing below: on a mismatch QCOMPARE leaves the test, so no index
        // passes the end of the list.
        QCOMPARE(sources.size(), 6);
        QCOMPARE(sources[0].path, QStringLiteral("a.pdf"));
        QCOMPARE(sources[0].choice, QStringLiteral("All Pages"));
        QCOMPARE(sources[1].kind, MergeSource::Folder);
        QCOMPARE(sources[1].path, QStringLiteral("dir"));
        QCOMPARE(sources[2].choice, QStringLiteral("All Even Pages"));
        QCOMPARE(sources[3].path, QStringLiteral("c.pdf"));
        // The closing separator is added when it is missing: "1-3;9-7" gains a semicolon. The next
        // item, "2,4,5,", already ends properly and gets no second comma.
        QCOMPARE(sources[3].choice, QStringLiteral("1-3;9-7;"));
        QCOMPARE(sources[4].choice, QStringLiteral("2,4,5,"));
        // A single page counts as a page list, so "7" is closed with a comma, not with the
        // semicolon of a range.
        QCOMPARE(sources[5].choice, QStringLiteral("7,"));
    }

    // The part after the colon is a page choice only if it is a known word, such as all or odd, or
    // looks like page numbers with their separators. Otherwise the colon belongs to the file name.
    void mergeItemForms_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("choice");
        QTest::newRow("plain") << "a.pdf"
                               << "a.pdf"
                               << "All Pages";
        QTest::newRow("all") << "a.pdf:all"
                             << "a.pdf"
                             << "All Pages";
        QTest::newRow("odd, any case") << "a.pdf:ODD"
                                       << "a.pdf"
                                       << "All Odd Pages";
        QTest::newRow("range list") << "a.pdf:1-3;7-9;"
                                    << "a.pdf"
                                    << "1-3;7-9;";
        // The dash makes this a range, so it is closed with a semicolon, and the downward order is
        // kept.
        QTest::newRow("one range") << "a.pdf:4-2"
                                   << "a.pdf"
                                   << "4-2;";
        QTest::newRow("page list") << "a.pdf:2,4,5,"
                                   << "a.pdf"
                                   << "2,4,5,";
        QTest::newRow("page list unended") << "a.pdf:2,4"
                                           << "a.pdf"
                                           << "2,4,";
        // Not a page choice: the whole argument is the file (and reading it tells).
        QTest::newRow("colon in a name") << "dir:x/a.pdf"
                                         << "dir:x/a.pdf"
                                         << "All Pages";
        QTest::newRow("word") << "a.pdf:first"
                              << "a.pdf:first"
                              << "All Pages";
        // Checked against the file's pages later, with the wizard's notices.
        QTest::newRow("malformed list") << "a.pdf:1-;"
                                        << "a.pdf"
                                        << "1-;";
    }

    void mergeItemForms()
    {
        QFETCH(QString, argument);
        QFETCH(QString, path);
        QFETCH(QString, choice);
        // An existing file bearing the whole argument as its name would win over the page choice,
        // so these rows rely on the working folder holding no file called, say, "a.pdf:all".
        const MergeSource source = ParseMergeItem(argument);
        QCOMPARE(source.kind, MergeSource::File);
        QCOMPARE(source.path, path);
        QCOMPARE(source.choice, choice);
    }

    void anExistingFileWithAColonIsTheFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The name ends like a page list. If no such file existed, the argument would be read as
        // the file "report" with the choice "2,3,".
        const QString path = dir.filePath("report:2,3");
        QFile file(path);
        // Opening for writing creates the file. It can stay empty, since only its existence
        // matters; the temporary folder and its content are removed when dir goes out of scope.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const MergeSource source = ParseMergeItem(path);
        QCOMPARE(source.path, path);
        QCOMPARE(source.choice, QStringLiteral("All Pages"));
    }

    void refused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        const auto row = [](const char* name, QStringList arguments, const char* error) {
            QTest::newRow(name) << arguments << QString::fromUtf8(error);
        };
        // With no arguments at all there is no first word to look at, so the parser has to answer
        // before reading one.
        row("nothing", {}, "a command is needed: info, split or merge");
        row("unknown command", {"join", "a.pdf"}, "there is no command of that name");
        row("option first", {"--pages", "2"}, "a command comes first");
        row("unknown option", {"split", "a.pdf", "--even", "--fast"},
            "--fast is no option of split");
        // Options are checked against the command: split accepts --overwrite, info does not.
        row("option of another command", {"info", "--overwrite", "a.pdf"},
            "--overwrite is no option of info");
        // There is no default way to split; leaving it out is an error, not a silent choice.
        row("no mode", {"split", "a.pdf"}, "choose how to split");
        row("two modes", {"split", "a.pdf", "--even", "--pages", "2"}, "choose one way to split");
        row("bookmarks and pages", {"split", "a.pdf", "--bookmarks", "1", "--pages", "2"},
            "choose one way to split");
        // The option is the last word, so no value is left to take. This differs from a value that
        // is given but empty.
        row("bookmarks without a level", {"split", "a.pdf", "--bookmarks"},
            "--bookmarks needs a value");
        row("no file to split", {"split", "--even"}, "split needs the PDF file to split");
        row("two files to split", {"split", "a.pdf", "b.pdf", "--even"},
            "split takes one PDF file");
        row("missing value", {"split", "a.pdf", "--pages"}, "--pages needs a value");
        row("flag with a value", {"split", "a.pdf", "--even=yes"}, "--even takes no value");
        // A repeated option is refused rather than letting the later value win unnoticed.
        row("given twice", {"split", "a.pdf", "--even", "--name", "A.pdf", "--name", "B.pdf"},
            "--name was given twice");
        row("keep and new password",
            {"split", "a.pdf", "--even", "--keep-password", "--password-file", "p"},
            "--keep-password and --password-file cannot be given together");
        row("no description and a title",
            {"merge", "a.pdf", "b.pdf", "--no-description", "--title", "T"},
            "--no-description leaves no room");
        // Each "-" asks for standard input, which can be read to its end only once, so two
        // password options cannot share it.
        row("both from standard input",
            {"merge", "a.pdf", "b.pdf", "--password-file", "-", "--input-password-file", "-"},
            "cannot both read standard input");
        row("quiet and verbose", {"info", "-q", "-v", "a.pdf"}, "cannot be given together");
        row("info without files", {"info", "--json"}, "info needs at least one PDF file");
        // x.pdf belongs to -o, so although a PDF is named on the line, none is left to merge.
        row("merge without files", {"merge", "-o", "x.pdf"}, "merge needs the PDF files");
    }

    void refused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        const ParsedCommandLine parsed = ParseCommandLine(arguments);
        QVERIFY2(parsed.usageError.contains(error), qPrintable(parsed.usageError));
    }

    // A password typed on the command line would show in the process list:
    // every form of such an option is refused, and its value is never repeated.
    void passwordsAreNeverArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("named");
        // The row is named after the whole line, and the second column holds the option as the
        // message should name it, without its value.
        const auto row = [](QStringList arguments, const char* named) {
            QTest::newRow(qPrintable(arguments.join(u' '))) << arguments << QString(named);
        };
        row({"split", "a.pdf", "--even", "--password", "s3cret"}, "--password");
        row({"split", "a.pdf", "--even", "--password=s3cret"}, "--password");
        row({"merge", "a.pdf", "b.pdf", "--user-password", "s3cret"}, "--user-password");
        row({"merge", "a.pdf", "b.pdf", "--passwd=s3cret"}, "--passwd");
        row({"info", "--input-password", "s3cret", "a.pdf"}, "--input-password");
        row({"info", "--pw", "s3cret", "a.pdf"}, "--pw");
        // The value is attached to a short option. The message may name only "-p", because
        // repeating the whole word would reveal the password.
        row({"info", "-ps3cret", "a.pdf"}, "-p");
        // Password options are recognised in any letter case, but the message names the option as
        // it was typed.
        row({"split", "a.pdf", "--even", "--Password", "s3cret"}, "--Password");
        row({"split", "a.pdf", "--even", "--owner-pwd=s3cret"}, "--owner-pwd");
    }

    void passwordsAreNeverArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, named);
        const ParsedCommandLine parsed = ParseCommandLine(arguments);
        QVERIFY2(parsed.usageError.startsWith(named + QStringLiteral(": passwords are never "
                                                                     "taken as arguments")),
                 qPrintable(parsed.usageError));
        // The message must also offer the accepted way, which is to give the password in a file.
        QVERIFY(parsed.usageError.contains(QStringLiteral("--password-file")));
        QVERIFY(!parsed.usageError.contains(QStringLiteral("s3cret")));
    }

    void unknownOptionsKeepTheirValuesToThemselves()
    {
        // This name is not taken for a password option, so it follows the ordinary path for
        // unknown options. There too the word has to be cut at "=" before it is quoted.
        const ParsedCommandLine parsed =
            ParseCommandLine({"split", "a.pdf", "--even", "--secret=hunter2"});
        QVERIFY(parsed.usageError.contains(QStringLiteral("--secret")));
        QVERIFY(!parsed.usageError.contains(QStringLiteral("hunter2")));
    }

    void theAllowedPasswordOptions()
    {
        // These names contain "password" as well but take a file, so the refusal of password
        // options must let them pass, whether the value is joined or separate.
        const ParsedCommandLine parsed =
            ParseCommandLine({"split", "a.pdf", "--even", "--password-file=p.txt",
                              "--input-password-file", "in.txt"});
        QCOMPARE(parsed.usageError, QString());
        QCOMPARE(parsed.split.passwordFile, QStringLiteral("p.txt"));
        QCOMPARE(parsed.common.inputPasswordFile, QStringLiteral("in.txt"));
    }

    void help_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<CliCommand>("command");
        // Help asked for without a command leaves the command at None, for which HelpText gives
        // the overall text.
        QTest::newRow("--help") << QStringList{"--help"} << CliCommand::None;
        QTest::newRow("-h") << QStringList{"-h"} << CliCommand::None;
        QTest::newRow("help split") << QStringList{"help", "split"} << CliCommand::Split;
        QTest::newRow("merge --help") << QStringList{"merge", "--help"} << CliCommand::Merge;
        // Help wins over whatever else is wrong on the line.
        QTest::newRow("info -h --bad") << QStringList{"info", "-h", "--bad"} << CliCommand::Info;
    }

    void help()
    {
        QFETCH(QStringList, arguments);
        QFETCH(CliCommand, command);
        const ParsedCommandLine parsed = ParseCommandLine(arguments);
        QVERIFY(parsed.help);
        QCOMPARE(parsed.command, command);
        // Asking for help is not an error, even with an unknown option later on the line.
        QCOMPARE(parsed.usageError, QString());
    }

    void helpTexts()
    {
        const QString program = HelpText(CliCommand::None);
        // The second argument of QVERIFY2 is printed on failure, so the report names the entry the
        // help text lacks.
        for (const char* command : {"info FILE", "split FILE", "merge ITEM"})
            QVERIFY2(program.contains(QLatin1String(command)), command);
        const QString split = HelpText(CliCommand::Split);
        for (const char* option :
             {"--pages", "--size", "--ranges", "--bookmarks", "--even", "--odd", "--output-folder",
              "--name", "--keep-password", "--password-file", "--overwrite", "--title", "--author",
              "--subject", "--keywords", "--input-password-file", "--quiet", "--verbose"})
            QVERIFY2(split.contains(QLatin1String(option)), option);
        const QString merge = HelpText(CliCommand::Merge);
        // Besides the options, the forms of a page choice have to be explained, since they are
        // part of the file argument and belong to no option.
        for (const char* option : {"--folder", "--output", "--password-file", "--overwrite",
                                   "--bookmarks", "--blank-after-odd",
                                   "FILE:even", "FILE:odd", "FILE:1-3;7-9;", "FILE:2,4,5,"})
            QVERIFY2(merge.contains(QLatin1String(option)), option);
        QVERIFY(HelpText(CliCommand::Info).contains(QLatin1String("--json")));
        // Every line fits a terminal of 80 columns.
        for (const QString& text : {program, split, merge, HelpText(CliCommand::Info)})
            for (const QString& line : text.split(u'\n'))
                QVERIFY2(line.size() <= 80, qPrintable(line));
    }
};

// Supplies main with a QCoreApplication, so the tests run without a display. The .moc file is
// included after the class because Q_OBJECT is used in a source file, and the code moc generates
// needs the full class definition.
QTEST_GUILESS_MAIN(TestCliCommandLine)
#include "test_clicommandline.moc"
