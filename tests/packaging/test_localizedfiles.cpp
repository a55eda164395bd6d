// The man pages, the desktop entry and the metainfo the build writes in
// every language of the build: each language's texts there, the English
// ones untouched, and the files valid for the tools that read them.

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

// Each name stands for a page in the source folder and for its translation under man/ and the
// language in the build folder. The part before the dot is the program's name.
const QStringList ManPages = {QStringLiteral("velumarc.1"), QStringLiteral("velumarc-cli.1")};

// The list is a string literal set by the build, with commas between the codes: "de,ar" gives two
// languages. Empty parts are dropped, so a stray comma makes no nameless language.
QStringList languages()
{
    return QStringLiteral(VELUMARC_LANGUAGE_LIST).split(u',', Qt::SkipEmptyParts);
}

// A file that cannot be opened reads as empty text, just like an empty file, so a test has to
// check for emptiness where a missing file matters.
QString readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// An exit code of -1 means the program did not start, did not end in time or crashed; both texts
// are empty then.
struct Run {
    int exitCode = -1;
    QString out, err;
};

Run run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    Run result;
    // waitForFinished() is also false when the program could not be started. The limit is one
    // minute, and a process still running is killed when its QProcess is destroyed. The exit code
    // means something only after a normal exit.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

QString builtFile(const QString& name)
{
    return QDir(QStringLiteral(VELUMARC_PACKAGING_BUILD)).filePath(name);
}

// The lines of a man page that give it its shape: every macro but the font
// macros, which a translated paragraph may move, and the translation's
// "no hyphenation".
QStringList structure(const QString& roff)
{
    // The space or line end after the name keeps longer macros apart: ".I" and ".I word" are font
    // macros, while ".IP" is not and stays in the list.
    static const QRegularExpression font(QStringLiteral("^\\.(B|I|BR|RB|IR|RI|BI|IB|SM)( |$)"));
    QStringList macros;
    // Just the macro's name is kept: ".SH FILES" becomes ".SH", which is the same in any language,
    // so two pages can be compared by shape.
    for (const QString& line : roff.split(u'\n'))
        if (line.startsWith(u'.') && !font.match(line).hasMatch() && line != QLatin1String(".nh"))
            macros << line.section(u' ', 0, 0);
    return macros;
}

QStringList headings(const QString& roff)
{
    QStringList found;
    // Both prefixes are four characters long with their space, so one mid(4) serves sections and
    // subsections.
    for (const QString& line : roff.split(u'\n'))
        if (line.startsWith(QLatin1String(".SH ")) || line.startsWith(QLatin1String(".SS ")))
            found << line.mid(4);
    return found;
}

// Whether language's man pages write heading as English ones do: French
// ones keep SYNOPSIS, DESCRIPTION and OPTIONS.
bool headingSpelledAsInEnglish(const QString& language, const QString& heading)
{
    // A language not listed here gets an empty list, so its headings must all differ from the
    // English ones. One that shares a spelling with English needs its entry here.
    static const QMap<QString, QStringList> same{
        {QStringLiteral("fr"),
         {QStringLiteral("SYNOPSIS"), QStringLiteral("DESCRIPTION"), QStringLiteral("OPTIONS")}}};
    return same.value(language).contains(heading);
}

// The equals sign is part of the match, so "Name" does not find "Name[de]=". The first matching
// line of the file counts, and a missing key gives the same empty text as an empty value.
QString desktopValue(const QString& entry, const QString& key)
{
    for (const QString& line : entry.split(u'\n'))
        if (line.startsWith(key + u'='))
            return line.mid(key.size() + 1);
    return {};
}

} // namespace

// Some tests run the localizing tool afresh on files in a scratch folder; the others read what the
// build has already written, so the build has to be complete before they run.
class TestLocalizedFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The data rows are made from this list, so a language missing from it would drop its
        // tests without a failure. German is also needed by name, for the .qm file in
        // unlistedTextRefused(). On failure the list itself is printed.
        QVERIFY2(languages().contains(QStringLiteral("de")) &&
                     languages().contains(QStringLiteral("ar")),
                 VELUMARC_LANGUAGE_LIST);
    }

    // Read in pieces and written back without a translation, a man page is
    // the English one byte for byte: the tool loses nothing of it.
    void englishManPageWhole_data()
    {
        QTest::addColumn<QString>("page");
        for (const QString& page : ManPages)
            QTest::newRow(qPrintable(page)) << page;
    }

    void englishManPageWhole()
    {
        QFETCH(QString, page);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString source = QDir(QStringLiteral(VELUMARC_PACKAGING_SOURCE)).filePath(page);
        const QString written = scratch.filePath(page);
        // No .qm file is passed after the output path, so the tool has no translation to put in.
        const Run tool =
            run(QStringLiteral(VELUMARC_LOCALIZE), {QStringLiteral("man"), source, written});
        // Checked before the texts are compared, so that a failed run shows the tool's own error
        // and not a difference between pages.
        QVERIFY2(tool.exitCode == 0, qPrintable(tool.err));
        QCOMPARE(readAll(written), readAll(source));
    }

    // A text added to an English file and not listed for the translators
    // stops the build, naming it.
    void unlistedTextRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("source");
        // "from" is a piece of the source, "to" is what replaces it, and "named" is what the
        // tool's error must contain.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("named");
        QTest::newRow("man page paragraph")
            << "man" << QStringLiteral(VELUMARC_PACKAGING_SOURCE "/velumarc.1")
            << "Only one copy runs at a time."
            << "Only one copy runs at a time, always."
            << "Only one copy runs at a time, always.";
        QTest::newRow("man page heading")
            << "man" << QStringLiteral(VELUMARC_PACKAGING_SOURCE "/velumarc.1") << ".SH FILES"
            << ".SH FILES AND FOLDERS"
            << "FILES AND FOLDERS";
        // Only the start of the line is swapped. The tool has to name the text of the comment
        // without its key, so "Cut one PDF file" runs on into words left as they were.
        QTest::newRow("desktop comment")
            << "desktop" << builtFile(QStringLiteral("english/" VELUMARC_APP_ID ".desktop"))
            << "Comment=Split"
            << "Comment=Cut"
            << "Cut one PDF file";
        QTest::newRow("metainfo item")
            << "metainfo" << builtFile(QStringLiteral("english/" VELUMARC_APP_ID ".metainfo.xml"))
            << "<li>Sets the title"
            << "<li>Writes the title"
            << "Writes the title";
    }

    void unlistedTextRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, source);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, named);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        QString text = readAll(source);
        // If the English wording has moved on, replace() would change nothing and the tool would
        // rightly accept the file. This stops the test there and names the source that no longer
        // has the text.
        QVERIFY2(text.contains(from), qPrintable(source));
        text.replace(from, to);
        const QString changed = scratch.filePath(QStringLiteral("changed"));
        QFile file(changed);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) > 0);
        // Closing writes out what is still buffered, so the tool reads the whole file.
        file.close();
        const QString qm = QStringLiteral(VELUMARC_QM_DIR "/velumarc_de.qm");
        // A translated man page holds one language, so its .qm file is passed bare. The desktop
        // entry and the metainfo hold all languages in one file, so there each .qm file comes with
        // its code, as in "de=" and the path.
        const QStringList arguments =
            kind == QLatin1String("man")
                ? QStringList{kind, changed, scratch.filePath(QStringLiteral("out")), qm}
                : QStringList{kind, changed, scratch.filePath(QStringLiteral("out")),
                              QStringLiteral("de=") + qm};
        const Run tool = run(QStringLiteral(VELUMARC_LOCALIZE), arguments);
        // Exactly 1, the tool's refusal: a crash or a failed start would give -1 from run().
        QCOMPARE(tool.exitCode, 1);
        QVERIFY2(tool.err.contains(named), qPrintable(tool.err));
        // A refusal must leave no output behind that a later build step could take for a finished
        // file.
        QVERIFY(!QFileInfo::exists(scratch.filePath(QStringLiteral("out"))));
    }

    void manPageTranslated_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("page");
        // Two languages and two pages make four rows, named like "de velumarc.1". manPageRenders()
        // uses the same rows.
        for (const QString& language : languages())
            for (const QString& page : ManPages)
                QTest::newRow(qPrintable(language + u' ' + page)) << language << page;
    }

    void manPageTranslated()
    {
        QFETCH(QString, language);
        QFETCH(QString, page);
        const QString english =
            readAll(QDir(QStringLiteral(VELUMARC_PACKAGING_SOURCE)).filePath(page));
        const QString path = builtFile(QStringLiteral("man/%1/%2").arg(language, page));
        const QString translated = readAll(path);
        // Empty here also means that the build did not write the page, so the path is printed.
        QVERIFY2(!translated.isEmpty(), qPrintable(path));
        QVERIFY(QFileInfo::exists(path + QStringLiteral(".gz")));
        // The same page: every section, list and example where it was.
        QCOMPARE(structure(translated), structure(english));
        // The first line is carried over as it is, and ".nh" has to follow at once. structure()
        // leaves ".nh" out of its list, so its place is checked here.
        QVERIFY(translated.startsWith(english.section(u'\n', 0, 0) + QStringLiteral("\n.nh\n")));
        // Its headings translated, but for the commands' names and the
        // words the language spells as English does.
        const QStringList englishHeadings = headings(english);
        const QStringList translatedHeadings = headings(translated);
        // Equal sizes are settled before the loop, which uses one index for both lists; a failed
        // QCOMPARE leaves the test.
        QCOMPARE(translatedHeadings.size(), englishHeadings.size());
        for (qsizetype i = 0; i < englishHeadings.size(); ++i) {
            // A heading of small letters alone is taken for a command's name and must stay;
            // "FILES" does not match and has to differ unless the language is excepted.
            if (QRegularExpression(QStringLiteral("^[a-z]+$")).match(englishHeadings[i]).hasMatch())
                QCOMPARE(translatedHeadings[i], englishHeadings[i]);
            else if (!headingSpelledAsInEnglish(language, englishHeadings[i]))
                QVERIFY2(translatedHeadings[i] != englishHeadings[i],
                         qPrintable(englishHeadings[i]));
        }
        // The name stays, its description is translated.
        const QString program = page.section(u'.', 0, 0);
        // The first line below the NAME heading: the program, an escaped minus sign as roff writes
        // it, and the description.
        const QString nameLine =
            english.section(QLatin1String(".SH NAME\n"), 1).section(u'\n', 0, 0);
        QVERIFY(nameLine.startsWith(program + QStringLiteral(" \\- ")));
        // The line break in front ties the program's name to the start of a line. Seeing the name
        // there while the full English line is gone means that the description alone has changed.
        QVERIFY2(translated.contains(u'\n' + program + QStringLiteral(" \\- ")) &&
                     !translated.contains(nameLine),
                 qPrintable(translated.left(400)));
        // Hardly a line of English running text is left.
        qsizetype text = 0, kept = 0;
        const QStringList translatedLines = translated.split(u'\n');
        for (const QString& line : english.split(u'\n')) {
            // What is skipped is not running text: macros, short lines, and lines that open with
            // bold type, a command or a bracket, which may well be the same in both languages.
            if (line.startsWith(u'.') || line.size() < 30 ||
                line.startsWith(QLatin1String("\\fB")) ||
                line.startsWith(QLatin1String("velumarc")) || line.startsWith(u'['))
                continue;
            ++text;
            kept += translatedLines.contains(line) ? 1 : 0;
        }
        QVERIFY2(text > 3 && kept * 10 <= text,
                 qPrintable(QStringLiteral("%1 of %2").arg(kept).arg(text)));
    }

    // groff reads each page without a warning.
    void manPageRenders_data() { manPageTranslated_data(); }

    void manPageRenders()
    {
        QFETCH(QString, language);
        QFETCH(QString, page);
        const QString groff = QStandardPaths::findExecutable(QStringLiteral("groff"));
        QVERIFY2(!groff.isEmpty(), "groff is needed (groff-base)");
        // -k converts the page's encoding for groff, -ww turns on all warnings, and -z drops the
        // formatted page, so that what is left to read is complaints.
        const Run rendered =
            run(groff, {QStringLiteral("-k"), QStringLiteral("-man"), QStringLiteral("-Tutf8"),
                        QStringLiteral("-ww"), QStringLiteral("-z"),
                        builtFile(QStringLiteral("man/%1/%2").arg(language, page))});
        QCOMPARE(rendered.exitCode, 0);
        // groff can warn and still exit with 0, so the error output has to be empty as well.
        QVERIFY2(rendered.err.isEmpty(), qPrintable(rendered.err));
    }

    void desktopEntry_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : languages())
            QTest::newRow(qPrintable(language)) << language;
    }

    void desktopEntry()
    {
        QFETCH(QString, language);
        // One file holds all languages: the English value under the bare key, the German one under
        // "Name[de]".
        const QString entry = readAll(builtFile(QStringLiteral(VELUMARC_APP_ID ".desktop")));
        QVERIFY(!entry.isEmpty());
        for (const QString& key : {QStringLiteral("Name"), QStringLiteral("GenericName"),
                                   QStringLiteral("Comment"), QStringLiteral("Keywords")}) {
            const QString english = desktopValue(entry, key);
            const QString translated =
                desktopValue(entry, QStringLiteral("%1[%2]").arg(key, language));
            QVERIFY2(!english.isEmpty() && !translated.isEmpty(), qPrintable(key));
            // The program's name may stay as it is; the words may not.
            if (key != QLatin1String("Name"))
                QVERIFY2(translated != english, qPrintable(key));
        }
        // Keywords are a list, and each item in it ends with a semicolon, the last one too.
        QVERIFY(desktopValue(entry, QStringLiteral("Keywords[%1]").arg(language)).endsWith(u';'));
    }

    void desktopEntryValid()
    {
        const QString validator =
            QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        QVERIFY2(!validator.isEmpty(), "desktop-file-validate is needed (desktop-file-utils)");
        // The output is searched as well as the exit code, because the validator can print
        // warnings and still exit with 0.
        const Run check = run(validator, {builtFile(QStringLiteral(VELUMARC_APP_ID ".desktop"))});
        // Hints (the English entry's two main categories) are no faults.
        const bool faults = (check.out + check.err).contains(QLatin1String("error:")) ||
                            (check.out + check.err).contains(QLatin1String("warning:"));
        QVERIFY2(check.exitCode == 0 && !faults, qPrintable(check.out + check.err));
    }

    void metainfo_data() { desktopEntry_data(); }

    void metainfo()
    {
        QFETCH(QString, language);
        const QString english =
            readAll(builtFile(QStringLiteral("english/" VELUMARC_APP_ID ".metainfo.xml")));
        const QString xml = readAll(builtFile(QStringLiteral(VELUMARC_APP_ID ".metainfo.xml")));
        QVERIFY(!english.isEmpty() && !xml.isEmpty());
        for (const QString& element :
             {QStringLiteral("name"), QStringLiteral("summary"), QStringLiteral("p"),
              QStringLiteral("li"), QStringLiteral("caption")}) {
            // The English tag is counted without attributes, the translated one with its language:
            // three "<li>" need three "<li xml:lang="de">".
            const qsizetype inEnglish = english.count(QStringLiteral("<%1>").arg(element));
            const qsizetype translated =
                xml.count(QStringLiteral("<%1 xml:lang=\"%2\">").arg(element, language));
            // Without this an element missing from both files would pass as 0 of 0.
            QVERIFY2(inEnglish > 0, qPrintable(element));
            QVERIFY2(
                translated == inEnglish,
                qPrintable(
                    QStringLiteral("%1: %2 of %3").arg(element).arg(translated).arg(inEnglish)));
        }
        // The English file is all there, each line where it was.
        QStringList rest = xml.split(u'\n');
        // Taking out the lines that carry a language must give back the English file exactly. That
        // works only while each translated element stands on one line of its own; the rest of a
        // longer one would stay behind and fail the comparison.
        rest.removeIf(
            [&](const QString& line) { return line.contains(QLatin1String(" xml:lang=\"")); });
        QCOMPARE(rest.join(u'\n'), english);
    }

    void metainfoValid()
    {
        const QString validator = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
        QVERIFY2(!validator.isEmpty(), "appstreamcli is needed (appstream)");
        // --no-net keeps the validator from following the links in the file, so the result does
        // not depend on a connection.
        const Run check =
            run(validator, {QStringLiteral("validate"), QStringLiteral("--no-net"),
                            builtFile(QStringLiteral(VELUMARC_APP_ID ".metainfo.xml"))});
        QVERIFY2(check.exitCode == 0, qPrintable(check.out + check.err));
    }
};

// No window is opened here, so the plain core application is enough and the tests run without a
// display.
QTEST_GUILESS_MAIN(TestLocalizedFiles)
#include "test_localizedfiles.moc"
