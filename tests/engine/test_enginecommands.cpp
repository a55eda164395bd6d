#include "engine/enginecommands.h"
#include "engine/finishing.h"
#include "fakeenginelog.h"

#include "common/workfolder.h"

#include <QFile>
#include <QTest>

Q_DECLARE_METATYPE(std::optional<QString>)

class TestEngineCommands : public QObject
{
    Q_OBJECT

private slots:
    void buildsCommandTexts_data();
    void buildsCommandTexts();
    void refusesWhatCannotBeCarried_data();
    void refusesWhatCannotBeCarried();
    void infoFileBytes_data();
    void infoFileBytes();
    void infoFileReplacesThePreviousOne();
    void finishOutputArguments_data();
    void finishOutputArguments();
    void finishOutputRefusesAQuote();

private:
    FakeEngineLog m_engine;
};

namespace
{

const QString In = QStringLiteral("/w/in file.pdf");
const QString Out = QStringLiteral("/o/Résumé.pdf");

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

void TestEngineCommands::buildsCommandTexts_data()
{
    QTest::addColumn<std::optional<QString>>("built");
    QTest::addColumn<QString>("expected");

    QTest::newRow("decrypted copy")
        << DecryptedCopyCommand(In, QStringLiteral("pass word"), Out)
        << QStringLiteral(R"(pgePS "/w/in file.pdf" input_pw "pass word" output "/o/Résumé.pdf")");
    QTest::newRow("finishing, bare")
        << FinishingCommand(In, std::nullopt, Out, std::nullopt)
        << QStringLiteral(R"(pgePS "/w/in file.pdf" output "/o/Résumé.pdf")");
    QTest::newRow("finishing, everything")
        << FinishingCommand(In, QStringLiteral("/t/adv.txt"), Out, QStringLiteral("pw"))
        << QStringLiteral(
               R"(pgePS "/w/in file.pdf" update_info "/t/adv.txt" output "/o/Résumé.pdf" user_pw "pw")");
    QTest::newRow("single input range")
        << SingleInputCatCommand(In, QStringLiteral("5-8"), Out)
        << QStringLiteral(R"(pgePS "/w/in file.pdf" cat 5-8 output "/o/Résumé.pdf")");
    QTest::newRow("odd pages")
        << SingleInputCatCommand(In, QStringLiteral("1-endodd"), Out)
        << QStringLiteral(R"(pgePS "/w/in file.pdf" cat 1-endodd output "/o/Résumé.pdf")");
    QTest::newRow("pieces of one input")
        << PiecesCommand(In, {QStringLiteral("1-end")}, Out)
        << QStringLiteral(R"(pgePS X="/w/in file.pdf" cat X1-end output "/o/Résumé.pdf")");
    QTest::newRow("several pieces")
        << PiecesCommand(In, {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("8")}, Out)
        << QStringLiteral(R"(pgePS X="/w/in file.pdf" cat X1 X3 X8 output "/o/Résumé.pdf")");
    QTest::newRow("later join")
        << LaterJoinCommand(QStringLiteral("/t/tmpN.pdf"), In,
                            {QStringLiteral("2-4"), QStringLiteral("6-6")}, Out)
        << QStringLiteral(
               R"(pgePS X="/t/tmpN.pdf" Y="/w/in file.pdf" cat X1-end Y2-4 Y6-6 output "/o/Résumé.pdf")");
    QTest::newRow("long handles")
        << HandleCatCommand({{"AB", In}, {"AC", Out}}, {"AC1", "AB2-3"}, Out)
        << QStringLiteral(
               R"(pgePS AB="/w/in file.pdf" AC="/o/Résumé.pdf" cat AC1 AB2-3 output "/o/Résumé.pdf")");
    QTest::newRow("append a page")
        << AppendPageCommand(In, QStringLiteral("/t/sPa1.pdf"), 7, Out)
        << QStringLiteral(
               R"(pgePS X="/w/in file.pdf" Y="/t/sPa1.pdf" cat Y1-end X7 output "/o/Résumé.pdf")");
}

void TestEngineCommands::buildsCommandTexts()
{
    QFETCH(std::optional<QString>, built);
    QFETCH(QString, expected);
    QVERIFY(built.has_value());
    QCOMPARE(*built, expected);
}

void TestEngineCommands::refusesWhatCannotBeCarried_data()
{
    QTest::addColumn<std::optional<QString>>("built");
    const QString quoted = QStringLiteral("a\"b");

    QTest::newRow("quote in a decrypted copy's password") << DecryptedCopyCommand(In, quoted, Out);
    QTest::newRow("quote in an input path")
        << DecryptedCopyCommand(quoted, QStringLiteral("p"), Out);
    QTest::newRow("quote in an output path")
        << SingleInputCatCommand(In, QStringLiteral("1"), quoted);
    QTest::newRow("quote in an info file path") << FinishingCommand(In, quoted, Out, std::nullopt);
    QTest::newRow("quote in a user password")
        << FinishingCommand(In, std::nullopt, Out, QStringLiteral("\""));
    QTest::newRow("quote in a handle path")
        << LaterJoinCommand(quoted, In, {QStringLiteral("1")}, Out);
    QTest::newRow("quote in a range piece") << PiecesCommand(In, {QStringLiteral("1\"")}, Out);
    QTest::newRow("blank in a range piece") << PiecesCommand(In, {QStringLiteral("1 2")}, Out);
    QTest::newRow("empty range piece") << PiecesCommand(In, {QString()}, Out);
    QTest::newRow("empty later piece") << LaterJoinCommand(In, In, {"1", QString()}, Out);
    QTest::newRow("handle that is no capital letter") << HandleCatCommand({{"x", In}}, {"x1"}, Out);
    QTest::newRow("empty handle") << HandleCatCommand({{QString(), In}}, {"1"}, Out);
}

void TestEngineCommands::refusesWhatCannotBeCarried()
{
    QFETCH(std::optional<QString>, built);
    QVERIFY(!built.has_value());
}

void TestEngineCommands::infoFileBytes_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("title only") << QStringList{QStringLiteral("Report"), {}, {}, {}}
                                << QByteArray("InfoKey: Title\r\nInfoValue: Report\r\n"
                                              "InfoKey: Author\r\nInfoValue: \r\n"
                                              "InfoKey: Subject\r\nInfoValue: \r\n"
                                              "InfoKey: Keywords\r\nInfoValue: \r\n");
    QTest::newRow("all four, accented and non-Latin")
        << QStringList{QStringLiteral("Résumé"), QStringLiteral("Łukasz"), QStringLiteral("東京"),
                       QStringLiteral("a, b")}
        << QByteArray("InfoKey: Title\r\nInfoValue: R\xC3\xA9sum\xC3\xA9\r\n"
                      "InfoKey: Author\r\nInfoValue: \xC5\x81ukasz\r\n"
                      "InfoKey: Subject\r\nInfoValue: \xE6\x9D\xB1\xE4\xBA\xAC\r\n"
                      "InfoKey: Keywords\r\nInfoValue: a, b\r\n");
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
    const std::optional<QString> path = WriteInfoFile(values[0], values[1], values[2], values[3]);
    QVERIFY(path.has_value());
    QCOMPARE(*path, WorkFolder() + QStringLiteral("adv.txt"));
    QCOMPARE(readAll(*path), expected);
}

void TestEngineCommands::infoFileReplacesThePreviousOne()
{
    const std::optional<QString> first =
        WriteInfoFile(QStringLiteral("A much longer first title"), {}, {}, {});
    const std::optional<QString> second = WriteInfoFile(QStringLiteral("T"), {}, {}, {});
    QVERIFY(first && second);
    QCOMPARE(*first, *second);
    QVERIFY(readAll(*second).startsWith("InfoKey: Title\r\nInfoValue: T\r\nInfoKey: Author"));
}

void TestEngineCommands::finishOutputArguments_data()
{
    QTest::addColumn<std::optional<QString>>("infoFile");
    QTest::addColumn<std::optional<QString>>("password");
    QTest::addColumn<QByteArrayList>("expected");
    const QByteArray in = In.toUtf8();
    const QByteArray out = Out.toUtf8();
    const QString info = QStringLiteral("/t/smTmp/adv.txt");

    QTest::newRow("neither") << std::optional<QString>() << std::optional<QString>()
                             << QByteArrayList{"pgePS", in, "output", out};
    QTest::newRow("info file") << std::optional<QString>(info) << std::optional<QString>()
                               << QByteArrayList{"pgePS",       in,       "update_info",
                                                 info.toUtf8(), "output", out};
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
    QCOMPARE(FinishOutput(In, Out, infoFile, password), std::optional(EngineReport::Loaded));
    QCOMPARE(m_engine.calls(), QList<QByteArrayList>{expected});
}

void TestEngineCommands::finishOutputRefusesAQuote()
{
    m_engine.clear();
    QCOMPARE(FinishOutput(In, Out, std::nullopt, QStringLiteral("say \"hi\"")), std::nullopt);
    QVERIFY(m_engine.calls().isEmpty());
}

QTEST_GUILESS_MAIN(TestEngineCommands)
#include "test_enginecommands.moc"
