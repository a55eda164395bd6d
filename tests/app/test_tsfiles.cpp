// Every translation is complete against the sources as lupdate reads them
// today, and keeps the source's placeholders, markup and accelerator.

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace
{

// One message as read from the file. The format names a context once for a group of messages, so
// readTs copies that name into the Message, and a fault can then be reported without its
// surroundings.
struct Message
{
    QString context;
    QString source;
    QStringList translations; // one, or the plural forms
    QString type;             // "unfinished", "vanished", "obsolete" or empty
    bool numerus = false;
};

// Pulls the file through a stream reader and fills language from the root element. A file that
// cannot be opened gives an empty list and leaves language untouched. A parse error gives just a
// warning, and what was collected before it is still returned, so the caller has to check both
// results for emptiness.
QList<Message> readTs(const QString& path, QString* language)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == u"TS") {
            *language = xml.attributes().value(QStringLiteral("language")).toString();
        } else if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            // A fresh Message drops the translations of the one before; otherwise they would pile
            // up under the next source.
            current = Message{context, {}, {}, {}, xml.attributes().value(QStringLiteral("numerus")) == u"yes"};
        } else if (name == u"source") {
            current.source = xml.readElementText();
        } else if (name == u"translation") {
            current.type = xml.attributes().value(QStringLiteral("type")).toString();
            // readElementText() reads up to the closing tag and treats child elements as an error,
            // so it is called here just for a translation that holds plain text.
            if (!current.numerus) {
                current.translations << xml.readElementText();
                messages << current;
            }
        } else if (name == u"numerusform") {
            current.translations << xml.readElementText();
        }
        if (current.numerus && xml.isEndElement() && xml.name() == u"translation")
            messages << current;
    }
    if (xml.hasError())
        qWarning() << path << xml.errorString();
    return messages;
}

// The placeholders of a text, sorted: %1, %2, %n.
QStringList placeholders(const QString& text)
{
    // Digits are taken greedily: %12 is one placeholder, not %1 followed by a 2.
    static const QRegularExpression pattern(QStringLiteral("%(\\d+|n)"));
    QStringList found;
    for (const auto& match : pattern.globalMatch(text))
        found << match.captured();
    // Sorting lets a translation change the word order. Repeats are kept, so "%1 %1" still differs
    // from "%1".
    found.sort();
    return found;
}

// The tags of a text, in order.
QStringList markup(const QString& text)
{
    // A tag is compared as written, attributes included, so a changed href counts as a different
    // tag.
    static const QRegularExpression pattern(QStringLiteral("<[^>]*>"));
    QStringList found;
    for (const auto& match : pattern.globalMatch(text))
        found << match.captured();
    return found;
}

// The accelerators: single ampersands ("&&" writes one).
int accelerators(QString text)
{
    // Pairs go first, or a written ampersand would count as two accelerators: "&Save && close"
    // loses its pair and gives 1. The text is a copy, so the caller's string stays whole.
    text.remove(QStringLiteral("&&"));
    return int(text.count(QLatin1Char('&')));
}

} // namespace

class TestTsFiles : public QObject
{
    Q_OBJECT

private slots:
    void complete_data()
    {
        QTest::addColumn<QString>("path");
        const QDir folder(QStringLiteral(VELUMARC_TS_DIR));
        const QStringList files = folder.entryList({QStringLiteral("velumarc_*.ts")}, QDir::Files);
        // A wrong folder gives an empty list, and without this check there would be no row left to
        // fail.
        QVERIFY(files.size() >= 2);
        for (const QString& file : files)
            QTest::newRow(qPrintable(file)) << folder.filePath(file);
    }

    void complete()
    {
        QFETCH(QString, path);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        // lupdate rewrites the file it is given. It gets a copy that goes away with scratch, and
        // the translation in the source tree stays as it is.
        const QString copy = scratch.filePath(QFileInfo(path).fileName());
        QVERIFY(QFile::copy(path, copy));

        // Brought up to date with the sources, the file must not change its
        // verdict: a text added to the code and missing here shows as
        // unfinished, one gone from the code as vanished.
        QProcess lupdate;
        lupdate.start(QStringLiteral(VELUMARC_LUPDATE),
                      {QStringLiteral("-locations"), QStringLiteral("none"),
                       QStringLiteral("-no-ui-lines"),
                       QStringLiteral("@") + QStringLiteral(VELUMARC_SOURCES_LIST),
                       QStringLiteral("-ts"), copy});
        // This is false both when two minutes run out and when the tool could not be started.
        QVERIFY(lupdate.waitForFinished(120000));
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
                 lupdate.readAllStandardError().constData());

        QString language;
        const QList<Message> messages = readTs(copy, &language);
        // An unreadable file would give the loop below nothing to fault, and the test would pass.
        QVERIFY(!messages.isEmpty());
        QVERIFY(!language.isEmpty());
        // Collected and reported together, since a failing QVERIFY ends the test and would hide
        // the faults after it.
        QStringList faults;
        for (const Message& message : messages) {
            const QString where = message.context + QStringLiteral(": ") + message.source;
            if (!message.type.isEmpty()) {
                faults << message.type + QStringLiteral(" — ") + where;
                continue;
            }
            for (const QString& translation : message.translations) {
                // One chain, so a translation adds at most one fault. Emptiness is asked first, or
                // an empty text could be reported as lacking placeholders or markup.
                if (translation.isEmpty())
                    faults << QStringLiteral("empty — ") + where;
                else if (placeholders(translation) != placeholders(message.source))
                    faults << QStringLiteral("placeholders — ") + where;
                else if (markup(translation) != markup(message.source))
                    faults << QStringLiteral("markup — ") + where;
                else if (accelerators(translation) != accelerators(message.source))
                    faults << QStringLiteral("accelerator — ") + where;
            }
            if (message.numerus && message.translations.size() < 1)
                faults << QStringLiteral("plural forms — ") + where;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The checks above catch what they are meant to.
    void checksWork()
    {
        QCOMPARE(placeholders(QStringLiteral("%2 of %1, %n")),
                 (QStringList{QStringLiteral("%1"), QStringLiteral("%2"), QStringLiteral("%n")}));
        QVERIFY(placeholders(QStringLiteral("%1 und %2")) != placeholders(QStringLiteral("%1")));
        QCOMPARE(markup(QStringLiteral("a<br><a href='%1'>%2</a>")),
                 (QStringList{QStringLiteral("<br>"), QStringLiteral("<a href='%1'>"),
                              QStringLiteral("</a>")}));
        QCOMPARE(accelerators(QStringLiteral("&Save && close")), 1);
        QCOMPARE(accelerators(QStringLiteral("Save")), 0);
    }
};

// Nothing here needs widgets or a display, so the main without a GUI is enough.
QTEST_GUILESS_MAIN(TestTsFiles)
#include "test_tsfiles.moc"
