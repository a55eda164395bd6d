// velumarc-cli in every language the build has a translation for: what
// people read is translated, what machines read (exit statuses, info
// --json, the files written and their list, --version) is byte for byte
// the English run's.

#include "clirunner.h"
#include "pdffixtures.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <unistd.h>

namespace
{

// The languages of the .qm files beside the program.
QStringList builtLanguages()
{
    QStringList languages;
    // The translations are looked up next to the program under test, not next to this test. A
    // folder that does not exist gives an empty list here, which addLanguageRows then turns into a
    // failure.
    const QDir folder(QFileInfo(CliProgram()).dir().filePath(QStringLiteral("translations")));
    // The prefix "velumarc_" is nine characters and ".qm" is three, so "velumarc_pt_BR.qm", 17
    // characters long, gives mid(9, 5), which is "pt_BR".
    for (const QString& file : folder.entryList({QStringLiteral("velumarc_*.qm")}, QDir::Files))
        languages << file.mid(9, file.size() - 9 - 3);
    return languages;
}

// Sets the desktop's language variables for one run, as a desktop session
// sets them; empty language: an English desktop.
class DesktopLanguage
{
public:
    DesktopLanguage(const QString& language, const QString& variable = QStringLiteral("LANGUAGE"))
    {
        // All four go first: a value inherited from whoever started the tests, LC_ALL for one,
        // could otherwise outrank the one set below.
        for (const char* name : Names)
            qunsetenv(name);
        // The base for every run: UTF-8 output with no language asked for. An empty language stops
        // here, which makes the English reference run.
        qputenv("LANG", "C.UTF-8");
        if (!language.isEmpty())
            qputenv(variable.toLatin1(),
                    (variable == QLatin1String("LANGUAGE") ? language
                                                           : language + QStringLiteral(".UTF-8"))
                        .toLatin1());
    }
    // Earlier values are not brought back. The test process goes on in the same English setting
    // the constructor starts from, so no row depends on the language of the row before it.
    ~DesktopLanguage()
    {
        for (const char* name : Names)
            qunsetenv(name);
        qputenv("LANG", "C.UTF-8");
    }

private:
    // The variables by which a POSIX desktop picks the language of messages. Constructor and
    // destructor both clear the whole list, so a variable added here is covered in both.
    static constexpr const char* Names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
};

CliRun runIn(const QString& language, const QStringList& arguments, const QString& folder = {})
{
    // The object changes this process's own environment, which a child takes over when it starts.
    // It needs a name: an unnamed temporary would be destroyed at the end of this line, before
    // RunCli starts the program.
    const DesktopLanguage desktop(language);
    return RunCli(arguments, folder);
}

// How many of the lines of translated are also lines of english.
qsizetype sharedLines(const QString& translated, const QString& english)
{
    // Blank lines are dropped on both sides, so empty separators never count as shared text. A
    // line that occurs twice in translated counts twice.
    const QStringList englishLines = english.split(u'\n', Qt::SkipEmptyParts);
    qsizetype shared = 0;
    for (const QString& line : translated.split(u'\n', Qt::SkipEmptyParts))
        shared += englishLines.contains(line) ? 1 : 0;
    return shared;
}

// Whether process pid is writing a file into folder: the engine's file has
// no name until complete ("#<inode> (deleted)"), or a hidden ".pgePS-" one.
bool writingInto(qint64 pid, const QString& folder)
{
    // Linux lists a process's open files here as symbolic links. Once the process is gone the list
    // is empty and the answer is false.
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(pid));
    const QString inFolder = QDir::cleanPath(folder) + u'/';
    // QDir::System matters: a link whose target has no name in the file system looks broken to Qt,
    // and entryList leaves broken links out without it.
    for (const QString& fd : descriptors.entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                   QDir::System | QDir::Hidden)) {
        const QString target = QFileInfo(descriptors.filePath(fd)).symLinkTarget();
        // inFolder ends in a slash, so a file in a sibling such as "merged2" does not match
        // "merged".
        if (target.startsWith(inFolder + u'#') ||
            target.startsWith(inFolder + QStringLiteral(".pgePS-")))
            return true;
    }
    return false;
}

// Adds one row for each pair of language and case, such as "de split". The calling data function
// must first have added exactly two QString columns, the language before the case, since the
// values are streamed in that order.
void addLanguageRows(const QStringList& cases)
{
    const QStringList languages = builtLanguages();
    // Two languages that must be there. With a missing or empty translations folder the loops
    // below would add no rows, and nothing would be tested.
    QVERIFY2(languages.contains(QStringLiteral("de")) && languages.contains(QStringLiteral("ar")),
             qPrintable(languages.join(u' ')));
    for (const QString& language : languages)
        for (const QString& name : cases)
            QTest::newRow(qPrintable(language + u' ' + name)) << language << name;
}

} // namespace

// The comparing tests make their English reference run within the row itself, so both runs come
// from the same program and the same input files. The inputs are written once in initTestCase and
// shared by the rows; tests whose runs are meant to produce files use temporary folders of their
// own.
class TestCliLanguages : public QObject
{
    Q_OBJECT

private:
    // Holds the inputs. No test may leave a "gone.pdf" in it, because machinesReadEnglish names
    // that file as one that cannot be read.
    QTemporaryDir m_scratch;
    QString m_pdf;
    QString m_locked; // opens with "secret", which no run is given

    // The arguments of a failure case, and the exit status it ends in.
    QStringList failureArguments(const QString& name) const
    {
        // The command without its input file; failureTranslatedLiterally expects status 2 for the
        // same call.
        if (name == QLatin1String("usage"))
            return {QStringLiteral("split")};
        if (name == QLatin1String("needs a password"))
            return {QStringLiteral("info"), m_locked};
        if (name == QLatin1String("pages shape"))
            return {QStringLiteral("split"), m_pdf, QStringLiteral("--pages"),
                    QStringLiteral("1.5")};
        // Folder and name together point at input.pdf, the source itself, which already stands
        // there, and --overwrite is not given.
        if (name == QLatin1String("output exists"))
            return {QStringLiteral("split"),    m_pdf,
                    QStringLiteral("--even"),   QStringLiteral("-o"),
                    m_scratch.path(),           QStringLiteral("--name"),
                    QStringLiteral("input.pdf")};
        // A row name with no branch above ends up here and would run the program without
        // arguments, so the names in failureTranslated_data must match these strings exactly.
        return {};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_scratch.isValid());
        m_pdf = WriteDescribedFixture(m_scratch.filePath(QStringLiteral("input.pdf")), 3, 1);
        m_locked = WriteProtectedFixture(m_scratch.path(), FixtureProtection::Aes256,
                                         QStringLiteral("secret"));
        // Shows that the file is sound and opens with its password, so that a run without one
        // fails for want of the password and not because the file is damaged.
        QVERIFY(OpensWithPassword(m_locked, QStringLiteral("secret")));
    }

    void helpTranslated_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("command");
        addLanguageRows(
            {QString(), QStringLiteral("info"), QStringLiteral("split"), QStringLiteral("merge")});
    }

    void helpTranslated()
    {
        QFETCH(QString, language);
        QFETCH(QString, command);
        QStringList arguments{QStringLiteral("--help")};
        // The empty command asks for the program's general help; "split" becomes "split --help".
        if (!command.isEmpty())
            arguments.prepend(command);
        const CliRun english = runIn({}, arguments);
        const CliRun translated = runIn(language, arguments);
        QVERIFY2(english.exitCode == 0 && english.err.isEmpty(), qPrintable(english.describe()));
        QVERIFY2(translated.exitCode == 0 && translated.err.isEmpty(),
                 qPrintable(translated.describe()));
        QVERIFY2(english.out.startsWith(QLatin1String("Usage: velumarc-cli")),
                 qPrintable(english.describe()));
        // Translated all through: only the lines naming options alone stay.
        QVERIFY2(!translated.out.startsWith(QLatin1String("Usage:")), qPrintable(translated.out));
        const qsizetype lines = translated.out.count(u'\n');
        // Fewer than a quarter of the lines may be the same as in English: of 40 lines, 9 shared
        // ones pass (36 < 40) and 10 fail. Empty output fails as well, since 0 < 0 is false.
        QVERIFY2(sharedLines(translated.out, english.out) * 4 < lines, qPrintable(translated.out));
        QVERIFY2(translated.out.contains(QLatin1String("velumarc-cli")),
                 qPrintable(translated.out));
    }

    void failureTranslated_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        addLanguageRows({QStringLiteral("usage"), QStringLiteral("needs a password"),
                         QStringLiteral("pages shape"), QStringLiteral("output exists")});
    }

    void failureTranslated()
    {
        QFETCH(QString, language);
        QFETCH(QString, name);
        const QStringList arguments = failureArguments(name);
        const CliRun english = runIn({}, arguments);
        const CliRun translated = runIn(language, arguments);
        // The reference must itself be a failure that ran to its end; otherwise two successful
        // runs would agree below and prove nothing.
        QVERIFY2(english.finished() && english.exitCode != 0, qPrintable(english.describe()));
        QCOMPARE(translated.exitCode, english.exitCode);
        QCOMPARE(translated.out, english.out);
        // One line, with the program's name and the subject as they are.
        QVERIFY2(translated.err.startsWith(QLatin1String("velumarc-cli: ")) &&
                     translated.err.count(u'\n') == 1,
                 qPrintable(translated.describe()));
        QVERIFY2(translated.err != english.err, qPrintable(translated.err));
        // The English words are gone, not only the line changed: of the
        // English line's words of four letters or more, hardly any is left.
        const QString reason = english.err.section(QLatin1String(": "), -1);
        // Cuts at everything that is not an ASCII letter, so numbers and dashes vanish and
        // "--overwrite" is left as "overwrite".
        const QStringList words =
            reason.split(QRegularExpression(QStringLiteral("[^A-Za-z]+")), Qt::SkipEmptyParts);
        qsizetype kept = 0, counted = 0;
        for (const QString& word : words) {
            // Short words may well exist in other languages too, and the four listed are also
            // names of commands or options, which stay as they are in a translated line.
            if (word.size() < 4 || word == QLatin1String("split") ||
                word == QLatin1String("help") || word == QLatin1String("pages") ||
                word == QLatin1String("overwrite"))
                continue;
            ++counted;
            // The blanks on both sides make this a match of whole words: an English word inside a
            // longer foreign one is not counted.
            kept += translated.err.contains(QStringLiteral(" %1 ").arg(word)) ? 1 : 0;
        }
        // At most a third may remain: of 5 words, 1 passes (3 <= 5) and 2 fail (6 > 5). Without
        // counted > 0, a reason with no countable word would pass as 0 <= 0.
        QVERIFY2(counted > 0 && kept * 3 <= counted, qPrintable(english.err + translated.err));
    }

    void failureTranslatedLiterally_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        // These rows are written out and not taken from builtLanguages, so a translation that is
        // absent from the build fails its row here instead of dropping out unnoticed.
        QTest::newRow("de")
            << "de"
            << "velumarc-cli: split: split braucht die PDF-Datei, die geteilt werden "
               "soll (siehe velumarc-cli split --help)\n";
        QTest::newRow("ar") << "ar"
                            << "velumarc-cli: split: يحتاج split إلى ملف PDF المراد تقسيمه (راجع "
                               "velumarc-cli split --help)\n";
        QTest::newRow("pt_BR") << "pt_BR"
                               << "velumarc-cli: split: split precisa do arquivo PDF a dividir (veja "
                                  "velumarc-cli split --help)\n";
        QTest::newRow("nl") << "nl"
                            << "velumarc-cli: split: split vereist het te splitsen PDF-bestand (zie "
                               "velumarc-cli split --help)\n";
        QTest::newRow("pl") << "pl"
                            << "velumarc-cli: split: split wymaga pliku PDF do podzielenia (zobacz "
                               "velumarc-cli split --help)\n";
    }

    void failureTranslatedLiterally()
    {
        QFETCH(QString, language);
        QFETCH(QString, expected);
        const CliRun run = runIn(language, {QStringLiteral("split")});
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.err, expected);
    }

    void desktopVariables_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("german");
        QTest::newRow("LANGUAGE") << "LANGUAGE"
                                  << "de" << true;
        // Relies on the build having no Korean: the search passes over "ko" and takes German, not
        // the Arabic after it. A Korean translation added later changes what this row and "none
        // held" must expect.
        QTest::newRow("LANGUAGE list, first held") << "LANGUAGE"
                                                   << "ko:de:ar" << true;
        // English counts as a language that is held, so the search ends at "en_GB" and never gets
        // to the German behind it.
        QTest::newRow("LANGUAGE, English first") << "LANGUAGE"
                                                 << "en_GB:de" << false;
        QTest::newRow("LC_ALL") << "LC_ALL"
                                << "de_DE.UTF-8" << true;
        QTest::newRow("LC_MESSAGES") << "LC_MESSAGES"
                                     << "de_DE.UTF-8" << true;
        QTest::newRow("LANG") << "LANG"
                              << "de_DE.UTF-8" << true;
        QTest::newRow("none held") << "LANGUAGE"
                                   << "ko" << false;
    }

    // The shell reads the desktop's language as the window does.
    void desktopVariables()
    {
        QFETCH(QString, variable);
        QFETCH(QString, value);
        QFETCH(bool, german);
        const CliRun english = runIn({}, {QStringLiteral("--help")});
        CliRun run;
        {
            // Clears all four variables, so that only the one under test speaks. The braces end
            // its life, and with it the German setting, before the checks.
            const DesktopLanguage desktop({});
            // Must come after the constructor, which would unset it again. In the LANG row this
            // replaces the "C.UTF-8" just set.
            qputenv(variable.toLatin1(), value.toLatin1());
            run = RunCli({QStringLiteral("--help")});
        }
        QCOMPARE(run.exitCode, 0);
        if (german)
            QVERIFY2(run.out.startsWith(QLatin1String("Aufruf: velumarc-cli")),
                     qPrintable(run.out));
        else
            QCOMPARE(run.out, english.out);
    }

    void machinesReadEnglish_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        addLanguageRows({QStringLiteral("info --json"), QStringLiteral("split list"),
                         QStringLiteral("merge list"), QStringLiteral("version")});
    }

    void machinesReadEnglish()
    {
        QFETCH(QString, language);
        QFETCH(QString, name);
        // A folder for each run: in a shared one the second run would find the outputs of the
        // first already there.
        QTemporaryDir englishOut, translatedOut;
        QVERIFY(englishOut.isValid() && translatedOut.isValid());
        // Builds the same command for either run, with the output folder as the only difference.
        const auto arguments = [&](const QString& folder) -> QStringList {
            if (name == QLatin1String("info --json"))
                // A file read, and two that are not: their errors are the English ones too.
                return {QStringLiteral("info"), QStringLiteral("--json"), m_pdf, m_locked,
                        m_scratch.filePath(QStringLiteral("gone.pdf"))};
            if (name == QLatin1String("split list"))
                return {QStringLiteral("split"),   m_pdf,
                        QStringLiteral("--pages"), QStringLiteral("1"),
                        QStringLiteral("-o"),      folder};
            // All three pages, then the odd ones of the same file: pages 1, 2, 3, 1, 3, as checked
            // at the end.
            if (name == QLatin1String("merge list"))
                return {QStringLiteral("merge"), m_pdf, m_pdf + QStringLiteral(":odd"),
                        QStringLiteral("-o"), QDir(folder).filePath(QStringLiteral("Merge.pdf"))};
            return {QStringLiteral("--version")};
        };
        const CliRun english = runIn({}, arguments(englishOut.path()));
        const CliRun translated = runIn(language, arguments(translatedOut.path()));
        QVERIFY2(english.finished(), qPrintable(english.describe()));
        QCOMPARE(translated.exitCode, english.exitCode);
        // The lists name the files by path, and the two folders differ. With the folder swapped,
        // the rest must match exactly; output that names no folder is left unchanged by this.
        QString expected = english.out;
        expected.replace(englishOut.path(), translatedOut.path());
        QCOMPARE(translated.out, expected);
        QCOMPARE(EntriesOf(translatedOut.path()), EntriesOf(englishOut.path()));
        if (name == QLatin1String("info --json")) {
            // Two of the three files cannot be read, which makes the status 1 although m_pdf was
            // read.
            QCOMPARE(english.exitCode, 1);
            QVERIFY2(english.out.contains(QLatin1String("\"error\": \"")), qPrintable(english.out));
            // Its failure line, for people, is translated.
            QVERIFY2(translated.err != english.err && !translated.err.isEmpty(),
                     qPrintable(translated.err));
        } else {
            // The translated run's status needs no check of its own, as it was compared with the
            // English one above.
            QVERIFY2(english.exitCode == 0 && translated.err.isEmpty(),
                     qPrintable(translated.describe()));
        }
        if (name == QLatin1String("split list"))
            QCOMPARE(EntriesOf(translatedOut.path()),
                     QStringList({"Split.0.pdf", "Split.1.pdf", "Split.2.pdf"}));
        // The same pages in the same files: the page choice ("odd") means the same.
        for (const QString& file : EntriesOf(englishOut.path()))
            QCOMPARE(ReadPageNumbers(QDir(translatedOut.path()).filePath(file)),
                     ReadPageNumbers(QDir(englishOut.path()).filePath(file)));
        if (name == QLatin1String("merge list"))
            QCOMPARE(
                ReadPageNumbers(QDir(translatedOut.path()).filePath(QStringLiteral("Merge.pdf"))),
                std::vector<int>({1, 2, 3, 1, 3}));
    }

    // The lines Ctrl+C brings, worded before the signal handler that says
    // them is installed: translated, and whole.
    void stopLinesTranslated_data()
    {
        QTest::addColumn<QString>("language");
        // Only there because addLanguageRows fills two columns; the test reads the language alone.
        QTest::addColumn<QString>("name");
        addLanguageRows({QStringLiteral("twice during a merge")});
    }

    void stopLinesTranslated()
    {
        QFETCH(QString, language);
        QTemporaryDir out;
        QVERIFY(out.isValid());
        PdfFixtureOptions options;
        // Big enough to leave time for two signals: 25 copies of 3,000 pages make a merge of
        // 75,000 pages.
        options.pages = 3000;
        options.paddingBytesPerPage = 1000;
        const QString large = out.filePath(QStringLiteral("large.pdf"));
        WriteFixturePdf(large, options);
        QVERIFY(QFileInfo::exists(large));
        // The output gets a folder apart from large.pdf, so that writingInto and the final check
        // for an empty folder see nothing but what the merge puts there.
        const QString folder = out.filePath(QStringLiteral("merged"));
        QVERIFY(QDir().mkpath(folder));
        QStringList arguments{QStringLiteral("merge"), QStringLiteral("-o"),
                              folder + QStringLiteral("/Merge.pdf")};
        for (int i = 0; i < 25; ++i)
            arguments << large;

        QProcess process;
        {
            // The child takes its environment when start() launches it, so the setting can be
            // undone right after.
            const DesktopLanguage desktop(language);
            process.start(CliProgram(), arguments);
        }
        QVERIFY(process.waitForStarted());
        const qint64 pid = process.processId();
        // The first press waits until the output is being written, so that it falls within the
        // merge and not in the program's start-up.
        QVERIFY(WaitWhileRunning(process, [&] { return writingInto(pid, folder); }));
        QCOMPARE(::kill(pid_t(pid), SIGINT), 0);
        QString err;
        // Signals of one kind do not queue: the second press comes once the first was seen.
        QVERIFY(WaitWhileRunning(process, [&] {
            // Each read empties the buffer, so the pieces are joined. The wording differs by
            // language, so the end of a line, not a phrase, shows that the first message has
            // arrived whole.
            err += QString::fromUtf8(process.readAllStandardError());
            return err.endsWith(u'\n');
        }));
        QCOMPARE(::kill(pid_t(pid), SIGINT), 0);
        QVERIFY(process.waitForFinished(120000));
        err += QString::fromUtf8(process.readAllStandardError());

        // The program must end by itself with 130, the shell's convention of 128 plus signal
        // number 2; dying from the signal would be reported as CrashExit.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 130);
        const QStringList lines = err.split(u'\n', Qt::SkipEmptyParts);
        // Keep these in step with the program's English wording: the loop below only asks that the
        // lines differ from them, and against outdated text even an untranslated line would
        // differ.
        const QStringList english = {
            QStringLiteral("velumarc-cli: stopping after the step in progress (press Ctrl+C again "
                           "to stop at once)"),
            QStringLiteral("velumarc-cli: stopped at once; the unfinished output was removed")};
        // Exactly two lines, which also keeps the indexing of english in the loop within its
        // bounds.
        QVERIFY2(lines.size() == 2 && lines[0] != lines[1], qPrintable(err));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // A sentence after the prefix (in Chinese a whole one is short).
            QVERIFY2(lines[i].startsWith(QLatin1String("velumarc-cli: ")) && lines[i].size() > 24,
                     qPrintable(err));
            QVERIFY2(lines[i] != english[i], qPrintable(err));
        }
        QCOMPARE(EntriesOf(folder), QStringList());
    }

    // info without --json is for people: its labels and words are translated.
    void infoTextTranslated_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        addLanguageRows({QStringLiteral("info")});
    }

    void infoTextTranslated()
    {
        QFETCH(QString, language);
        const CliRun english = runIn({}, {QStringLiteral("info"), m_pdf});
        const CliRun translated = runIn(language, {QStringLiteral("info"), m_pdf});
        QCOMPARE(english.exitCode, 0);
        QCOMPARE(translated.exitCode, 0);
        QVERIFY2(english.out.startsWith(QLatin1String("File:       ")), qPrintable(english.out));
        QVERIFY2(!translated.out.contains(QLatin1String("Encryption:")),
                 qPrintable(translated.out));
        // The same number of lines means that no entry was lost or broken in two by its
        // translation.
        QCOMPARE(translated.out.count(u'\n'), english.out.count(u'\n'));
        // The values stay: the path and the description as the file holds them.
        QVERIFY(translated.out.contains(m_pdf));
        QVERIFY(translated.out.contains(QLatin1String("Quarterly")));
        // Every value starts in one column, a blank after the longest label
        // as the language writes it ("Mots-clés :").
        const QStringList lines = translated.out.split(u'\n', Qt::SkipEmptyParts);
        // The first line holds the path, so the place where the path starts gives the column for
        // all the others. With no output, value(0) is an empty string and indexOf gives -1, which
        // the next check catches before lines[0] is touched.
        const qsizetype column = lines.value(0).indexOf(m_pdf);
        QVERIFY2(column > 0 && lines[0][column - 1] == u' ', qPrintable(translated.out));
        // With "Mots-clés :" as the longest label, 11 characters, values start at index 12 and
        // index 11 is blank. A line that ends right at the column has an empty value and passes;
        // the size is tested first so that no index runs past the end.
        for (const QString& line : lines)
            QVERIFY2(line.size() >= column && line[column - 1] == u' ' &&
                         (line.size() == column || line[column] != u' '),
                     qPrintable(translated.out));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The .moc file is included below
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestCliLanguages)
#include "test_clilanguages.moc"
