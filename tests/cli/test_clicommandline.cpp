#include "cli/commandline.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(SplitMode)
Q_DECLARE_METATYPE(CliCommand)

// Reading velumarc-cli's arguments: what each form gives, and what is refused.
class TestCliCommandLine : public QObject
{
    Q_OBJECT

    static ParsedCommandLine parse(const QString& line)
    {
        return ParseCommandLine(line.split(u' ', Qt::SkipEmptyParts));
    }

private slots:
    void splitModes_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<SplitMode>("mode");
        QTest::addColumn<QString>("parameter");
        QTest::newRow("pages") << "split a.pdf --pages 4" << SplitMode::PageCount << "4";
        QTest::newRow("pages joined") << "split a.pdf --pages=4" << SplitMode::PageCount << "4";
        QTest::newRow("size") << "split --size 120 a.pdf" << SplitMode::FileSize << "120";
        QTest::newRow("ranges") << "split a.pdf --ranges 1-3;5,7;" << SplitMode::PageRange
                                << "1-3;5,7;";
        QTest::newRow("bookmarks") << "split a.pdf --bookmarks 2" << SplitMode::Bookmarks << "2";
        QTest::newRow("bookmarks joined")
            << "split --bookmarks=1 a.pdf" << SplitMode::Bookmarks << "1";
        QTest::newRow("even") << "split a.pdf --even" << SplitMode::EvenPages << "";
        QTest::newRow("odd") << "split a.pdf --odd" << SplitMode::OddPages << "";
        // Values go on as typed; the wizard's checks judge them.
        QTest::newRow("as typed") << "split a.pdf --pages 5abc" << SplitMode::PageCount << "5abc";
    }

    void splitModes()
    {
        QFETCH(QString, line);
        QFETCH(SplitMode, mode);
        QFETCH(QString, parameter);
        const ParsedCommandLine parsed = parse(line);
        QCOMPARE(parsed.usageError, QString());
        QCOMPARE(parsed.command, CliCommand::Split);
        QCOMPARE(parsed.split.source, QStringLiteral("a.pdf"));
        QCOMPARE(parsed.split.mode, mode);
        QCOMPARE(parsed.split.parameter, parameter);
    }

    void splitOptions()
    {
        const ParsedCommandLine parsed =
            parse("split -o out --name Part.pdf --title T --keep-password --overwrite -q "
                  "--input-password-file pw.txt a.pdf --odd");
        QCOMPARE(parsed.usageError, QString());
        QCOMPARE(parsed.split.folder, QStringLiteral("out"));
        QCOMPARE(parsed.split.name, QStringLiteral("Part.pdf"));
        QCOMPARE(parsed.split.description.title, QStringLiteral("T"));
        QVERIFY(!parsed.split.description.author);
        QVERIFY(parsed.split.keepPassword);
        QVERIFY(parsed.split.overwrite);
        QVERIFY(parsed.common.quiet);
        QCOMPARE(parsed.common.inputPasswordFile, QStringLiteral("pw.txt"));

        const ParsedCommandLine defaults = parse("split a.pdf --even");
        QCOMPARE(defaults.split.name, QStringLiteral("Split.pdf"));
        QCOMPARE(defaults.split.folder, QString());
        QVERIFY(!defaults.split.keepPassword && !defaults.split.passwordFile);
        QVERIFY(!defaults.split.overwrite);
        QCOMPARE(parse("split -oout a.pdf --even").split.folder, QStringLiteral("out"));
        QVERIFY(!defaults.merge.bookmarkEachFile);
        QVERIFY(parse("merge --bookmarks a.pdf b.pdf").merge.bookmarkEachFile);
        // "--" ends the options: a file may start with a dash.
        QCOMPARE(parse("split --even -- -a.pdf").split.source, QStringLiteral("-a.pdf"));
    }

    void descriptionOverDefaults()
    {
        DescriptionOptions description;
        description.author = QStringLiteral("Me");
        description.keywords = QString(); // given empty: cleared
        QCOMPARE(description.valuesOver({"T", "A", "S", "K"}), (QStringList{"T", "Me", "S", ""}));
        QCOMPARE(DescriptionOptions().valuesOver({}), (QStringList{"", "", "", ""}));
    }

    void mergeItemsInOrder()
    {
        const ParsedCommandLine parsed =
            ParseCommandLine({"merge", "-o", "Out.pdf", "a.pdf", "--folder", "dir", "b.pdf:even",
                              "c.pdf:1-3;9-7", "d.pdf:2,4,5,", "e.pdf:7", "--password-file", "-"});
        QCOMPARE(parsed.usageError, QString());
        QCOMPARE(parsed.command, CliCommand::Merge);
        QCOMPARE(parsed.merge.output, QStringLiteral("Out.pdf"));
        QCOMPARE(parsed.merge.passwordFile, QStringLiteral("-"));
        const QList<MergeSource>& sources = parsed.merge.sources;
        QCOMPARE(sources.size(), 6);
        QCOMPARE(sources[0].path, QStringLiteral("a.pdf"));
        QCOMPARE(sources[0].choice, QStringLiteral("All Pages"));
        QCOMPARE(sources[1].kind, MergeSource::Folder);
        QCOMPARE(sources[1].path, QStringLiteral("dir"));
        QCOMPARE(sources[2].choice, QStringLiteral("All Even Pages"));
        QCOMPARE(sources[3].path, QStringLiteral("c.pdf"));
        QCOMPARE(sources[3].choice, QStringLiteral("1-3;9-7;"));
        QCOMPARE(sources[4].choice, QStringLiteral("2,4,5,"));
        QCOMPARE(sources[5].choice, QStringLiteral("7,"));
    }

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
        const MergeSource source = ParseMergeItem(argument);
        QCOMPARE(source.kind, MergeSource::File);
        QCOMPARE(source.path, path);
        QCOMPARE(source.choice, choice);
    }

    void anExistingFileWithAColonIsTheFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("report:2,3");
        QFile file(path);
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
        row("nothing", {}, "a command is needed: info, split or merge");
        row("unknown command", {"join", "a.pdf"}, "there is no command of that name");
        row("option first", {"--pages", "2"}, "a command comes first");
        row("unknown option", {"split", "a.pdf", "--even", "--fast"},
            "--fast is no option of split");
        row("option of another command", {"info", "--overwrite", "a.pdf"},
            "--overwrite is no option of info");
        row("no mode", {"split", "a.pdf"}, "choose how to split");
        row("two modes", {"split", "a.pdf", "--even", "--pages", "2"}, "choose one way to split");
        row("bookmarks and pages", {"split", "a.pdf", "--bookmarks", "1", "--pages", "2"},
            "choose one way to split");
        row("bookmarks without a level", {"split", "a.pdf", "--bookmarks"}, "--bookmarks needs a value");
        row("no file to split", {"split", "--even"}, "split needs the PDF file to split");
        row("two files to split", {"split", "a.pdf", "b.pdf", "--even"},
            "split takes one PDF file");
        row("missing value", {"split", "a.pdf", "--pages"}, "--pages needs a value");
        row("flag with a value", {"split", "a.pdf", "--even=yes"}, "--even takes no value");
        row("given twice", {"split", "a.pdf", "--even", "--name", "A.pdf", "--name", "B.pdf"},
            "--name was given twice");
        row("keep and new password",
            {"split", "a.pdf", "--even", "--keep-password", "--password-file", "p"},
            "--keep-password and --password-file cannot be given together");
        row("no description and a title",
            {"merge", "a.pdf", "b.pdf", "--no-description", "--title", "T"},
            "--no-description leaves no room");
        row("both from standard input",
            {"merge", "a.pdf", "b.pdf", "--password-file", "-", "--input-password-file", "-"},
            "cannot both read standard input");
        row("quiet and verbose", {"info", "-q", "-v", "a.pdf"}, "cannot be given together");
        row("info without files", {"info", "--json"}, "info needs at least one PDF file");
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
        const auto row = [](QStringList arguments, const char* named) {
            QTest::newRow(qPrintable(arguments.join(u' '))) << arguments << QString(named);
        };
        row({"split", "a.pdf", "--even", "--password", "s3cret"}, "--password");
        row({"split", "a.pdf", "--even", "--password=s3cret"}, "--password");
        row({"merge", "a.pdf", "b.pdf", "--user-password", "s3cret"}, "--user-password");
        row({"merge", "a.pdf", "b.pdf", "--passwd=s3cret"}, "--passwd");
        row({"info", "--input-password", "s3cret", "a.pdf"}, "--input-password");
        row({"info", "--pw", "s3cret", "a.pdf"}, "--pw");
        row({"info", "-ps3cret", "a.pdf"}, "-p");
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
        QVERIFY(parsed.usageError.contains(QStringLiteral("--password-file")));
        QVERIFY(!parsed.usageError.contains(QStringLiteral("s3cret")));
    }

    void unknownOptionsKeepTheirValuesToThemselves()
    {
        const ParsedCommandLine parsed =
            ParseCommandLine({"split", "a.pdf", "--even", "--secret=hunter2"});
        QVERIFY(parsed.usageError.contains(QStringLiteral("--secret")));
        QVERIFY(!parsed.usageError.contains(QStringLiteral("hunter2")));
    }

    void theAllowedPasswordOptions()
    {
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
        QCOMPARE(parsed.usageError, QString());
    }

    void helpTexts()
    {
        const QString program = HelpText(CliCommand::None);
        for (const char* command : {"info FILE", "split FILE", "merge ITEM"})
            QVERIFY2(program.contains(QLatin1String(command)), command);
        const QString split = HelpText(CliCommand::Split);
        for (const char* option :
             {"--pages", "--size", "--ranges", "--bookmarks", "--even", "--odd", "--output-folder", "--name",
              "--keep-password", "--password-file", "--overwrite", "--title", "--author",
              "--subject", "--keywords", "--input-password-file", "--quiet", "--verbose"})
            QVERIFY2(split.contains(QLatin1String(option)), option);
        const QString merge = HelpText(CliCommand::Merge);
        for (const char* option : {"--folder", "--output", "--password-file", "--overwrite",
                                   "FILE:even", "FILE:odd", "FILE:1-3;7-9;", "FILE:2,4,5,"})
            QVERIFY2(merge.contains(QLatin1String(option)), option);
        QVERIFY(HelpText(CliCommand::Info).contains(QLatin1String("--json")));
        // Every line fits a terminal of 80 columns.
        for (const QString& text : {program, split, merge, HelpText(CliCommand::Info)})
            for (const QString& line : text.split(u'\n'))
                QVERIFY2(line.size() <= 80, qPrintable(line));
    }
};

QTEST_GUILESS_MAIN(TestCliCommandLine)
#include "test_clicommandline.moc"
