#include "common/services.h"
#include "engine/commandline.h"
#include "engine/enginebridge.h"
#include "engine/enginecommands.h"
#include "pdffixtures.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

// The real engine library on generated PDFs whose pages show their numbers.
class TestPageEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void selectsPagesOfOneInput_data();
    void selectsPagesOfOneInput();
    void joinsNamedInputs_data();
    void joinsNamedInputs();
    void joinsUnderLongHandles();
    void copiesTheWholeInputWithoutCat();
    void formFieldsTravelWithTheirPages();
    void decryptsWithTheRightPassword_data();
    void decryptsWithTheRightPassword();
    void protectsWithAUserPassword();
    void updatesTheDocumentInformation_data();
    void updatesTheDocumentInformation();
    void updatesInformationOfSelectedPages();
    void replacesAnExistingOutput();
    void finishesAFileOntoItself();
    void outputGetsTheUsualPermissions();
    void failedJobLeavesNoOutput_data();
    void failedJobLeavesNoOutput();
    void failedJobLeavesAnExistingOutputAlone_data();
    void failedJobLeavesAnExistingOutputAlone();

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString fixture(const QString& name, int pages, int firstNumber = 1);
    // "locked.pdf", opened only by the user password "right".
    void lockedFixture(FixtureProtection protection);
    void run(const std::optional<QString>& command);
    QString expand(QString text) const;
    QStringList folderEntries() const;

    QTemporaryDir m_dir;
    // The engine built beside this test, never one found elsewhere.
    EngineLibraryLocation m_engineLocation{QString(), false};
    Installed<EngineLibraryLocation> m_installedLocation{&m_engineLocation};
};

namespace
{

using Pages = std::vector<int>;

Pages span(int from, int to)
{
    Pages pages;
    for (int page = from; page <= to; ++page)
        pages.push_back(page);
    return pages;
}

Pages operator+(Pages a, const Pages& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Puts a filled-in text field on one page of the PDF at source.
void writeWithTextField(const QString& source, const QString& target, int pageIndex)
{
    QPDF pdf;
    pdf.processFile(QFile::encodeName(source).constData());
    QPDFPageObjectHelper page = QPDFPageDocumentHelper(pdf).getAllPages().at(pageIndex);
    QPDFObjectHandle field = pdf.makeIndirectObject(
        QPDFObjectHandle::parse("<< /Type /Annot /Subtype /Widget /FT /Tx /T (name) /V (Anna)"
                                " /Rect [72 600 300 630] /F 4 >>"));
    field.replaceKey("/P", page.getObjectHandle());
    page.getObjectHandle().replaceKey("/Annots", QPDFObjectHandle::newArray({field}));
    QPDFObjectHandle form = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    form.replaceKey("/Fields", QPDFObjectHandle::newArray({field}));
    pdf.getRoot().replaceKey("/AcroForm", form);
    const QByteArray name = QFile::encodeName(target);
    QPDFWriter writer(pdf, name.constData());
    writer.write();
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Calls the engine's entry directly, to see its return value and what it
// prints, which the bridge deliberately ignores.
struct DirectResult {
    int code = 0;
    QByteArray errorText;
};

DirectResult callEngineDirectly(const QString& command)
{
    using Entry = int (*)(int, char**);
    QLibrary library(
        QDir(QCoreApplication::applicationDirPath()).filePath(EngineLibraryFileName()));
    const auto entry = reinterpret_cast<Entry>(library.resolve("main"));
    if (!entry)
        return {-1, library.errorString().toUtf8()};

    QTemporaryFile capture;
    if (!capture.open())
        return {-1, "no capture file"};
    std::fflush(stderr);
    const int saved = ::dup(2);
    ::dup2(capture.handle(), 2);
    const ArgumentBlock arguments = SplitCommandLine(command.toUtf8());
    const int code = entry(arguments.count(), arguments.vector());
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    capture.seek(0);
    return {code, capture.readAll()};
}

} // namespace

void TestPageEngine::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QCOMPARE(RunEngineJob(QStringLiteral("pgePS")), EngineReport::Loaded);
}

void TestPageEngine::init()
{
    for (const QString& entry : folderEntries())
        QFile::remove(path(entry));
}

QString TestPageEngine::fixture(const QString& name, int pages, int firstNumber)
{
    PdfFixtureOptions options;
    options.pages = pages;
    options.firstPageNumber = firstNumber;
    WriteFixturePdf(path(name), options);
    return path(name);
}

void TestPageEngine::run(const std::optional<QString>& command)
{
    QVERIFY(command.has_value());
    QCOMPARE(RunEngineJob(*command), EngineReport::Loaded);
}

// Placeholders in table rows: {dir} is the test folder.
QString TestPageEngine::expand(QString text) const
{
    return text.replace(QLatin1String("{dir}"), m_dir.path());
}

QStringList TestPageEngine::folderEntries() const
{
    return QDir(m_dir.path())
        .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

void TestPageEngine::selectsPagesOfOneInput_data()
{
    QTest::addColumn<QStringList>("ranges");
    QTest::addColumn<Pages>("expected");
    // The input has 7 pages.
    QTest::newRow("one page") << QStringList{"3"} << Pages{3};
    QTest::newRow("span") << QStringList{"2-4"} << span(2, 4);
    QTest::newRow("reverse span") << QStringList{"5-2"} << Pages{5, 4, 3, 2};
    QTest::newRow("single-page span") << QStringList{"6-6"} << Pages{6};
    QTest::newRow("end") << QStringList{"end"} << Pages{7};
    QTest::newRow("every page") << QStringList{"1-end"} << span(1, 7);
    QTest::newRow("odd pages") << QStringList{"1-endodd"} << Pages{1, 3, 5, 7};
    QTest::newRow("even pages") << QStringList{"1-endeven"} << Pages{2, 4, 6};
    QTest::newRow("odd pages from an even start") << QStringList{"2-6odd"} << Pages{3, 5};
    QTest::newRow("even pages downwards") << QStringList{"end-1even"} << Pages{6, 4, 2};
    QTest::newRow("odd pages downwards from an even start") << QStringList{"6-2odd"} << Pages{5, 3};
    QTest::newRow("even pages of an odd span") << QStringList{"3-7even"} << Pages{4, 6};
    QTest::newRow("odd pages of an odd span") << QStringList{"3-7odd"} << Pages{3, 5, 7};
    QTest::newRow("odd pages up to the end") << QStringList{"4-endodd"} << Pages{5, 7};
    QTest::newRow("one page of the right parity") << QStringList{"3odd"} << Pages{3};
    QTest::newRow("a qualifier leaving nothing, then a page")
        << QStringList{"4odd", "1"} << Pages{1};
    QTest::newRow("end downwards") << QStringList{"end-5"} << Pages{7, 6, 5};
    QTest::newRow("order as listed, duplicates kept")
        << QStringList{"4", "1-2", "4", "end"} << Pages{4, 1, 2, 4, 7};
}

void TestPageEngine::selectsPagesOfOneInput()
{
    QFETCH(QStringList, ranges);
    QFETCH(Pages, expected);
    EngineCommand command;
    command.value(fixture("seven.pdf", 7)).word("cat");
    for (const QString& range : ranges)
        command.word(range);
    run(command.word("output").value(path("out.pdf")).text());
    QCOMPARE(ReadPageNumbers(path("out.pdf")), expected);
    QVERIFY(!IsEncrypted(path("out.pdf")));
}

void TestPageEngine::joinsNamedInputs_data()
{
    QTest::addColumn<QStringList>("ranges");
    QTest::addColumn<Pages>("expected");
    // X has pages 1 to 5, Y shows 101 to 103.
    QTest::newRow("X then Y") << QStringList{"X1-end", "Y1-end"} << span(1, 5) + span(101, 103);
    QTest::newRow("interleaved") << QStringList{"Y2", "X5-4", "Yend", "X1"}
                                 << Pages{102, 5, 4, 103, 1};
    QTest::newRow("handle alone is the whole input")
        << QStringList{"Y", "X2"} << span(101, 103) + Pages{2};
    QTest::newRow("odd of X, even of Y")
        << QStringList{"X1-endodd", "Y1-endeven"} << Pages{1, 3, 5, 102};
    QTest::newRow("a range of Y selecting nothing") << QStringList{"X2", "Y1-1even"} << Pages{2};
}

void TestPageEngine::joinsUnderLongHandles()
{
    const QString x = fixture("x.pdf", 2);
    const QString y = fixture("y.pdf", 2, 101);
    run(HandleCatCommand({{"AB", x}, {"ABC", y}, {"Z", x}}, {"ABC2", "AB1-end", "Zend"},
                         path("out.pdf")));
    QCOMPARE(ReadPageNumbers(path("out.pdf")), (Pages{102, 1, 2, 2}));
}

void TestPageEngine::joinsNamedInputs()
{
    QFETCH(QStringList, ranges);
    QFETCH(Pages, expected);
    const QString x = fixture("x.pdf", 5);
    const QString y = fixture("y.pdf", 3, 101);
    run(HandleCatCommand({{"X", x}, {"Y", y}}, ranges, path("out.pdf")));
    QCOMPARE(ReadPageNumbers(path("out.pdf")), expected);
}

void TestPageEngine::copiesTheWholeInputWithoutCat()
{
    PdfFixtureOptions options;
    options.pages = 4;
    options.title = QStringLiteral("Kept");
    WriteFixturePdf(path("in.pdf"), options);
    run(FinishingCommand(path("in.pdf"), std::nullopt, path("out.pdf"), std::nullopt));
    QCOMPARE(ReadPageNumbers(path("out.pdf")), span(1, 4));
    QCOMPARE(ReadInfoValue(path("out.pdf"), "Title"), QStringLiteral("Kept"));
    QVERIFY(!IsEncrypted(path("out.pdf")));
}

void TestPageEngine::formFieldsTravelWithTheirPages()
{
    writeWithTextField(fixture("plain.pdf", 3), path("form.pdf"), 1);
    run(SingleInputCatCommand(path("form.pdf"), "2-1", path("out.pdf")));
    QCOMPARE(ReadPageNumbers(path("out.pdf")), (Pages{2, 1}));

    QPDF out;
    out.processFile(QFile::encodeName(path("out.pdf")).constData());
    QPDFAcroFormDocumentHelper form(out);
    std::vector<QPDFFormFieldObjectHelper> fields = form.getFormFields();
    QCOMPARE(fields.size(), std::size_t(1));
    QCOMPARE(fields[0].getFullyQualifiedName(), std::string("name"));
    QCOMPARE(fields[0].getValueAsString(), std::string("Anna"));
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(out).getAllPages();
    QCOMPARE(form.getWidgetAnnotationsForPage(pages[0]).size(), std::size_t(1));
    QCOMPARE(form.getWidgetAnnotationsForPage(pages[1]).size(), std::size_t(0));
}

void TestPageEngine::decryptsWithTheRightPassword_data()
{
    AddProtectionRows();
}

void TestPageEngine::decryptsWithTheRightPassword()
{
    QFETCH(FixtureProtection, protection);
    PdfFixtureOptions options;
    options.pages = 3;
    options.title = QStringLiteral("Geheimnis");
    options.protection = protection;
    options.userPassword = QStringLiteral("open sesame");
    options.ownerPassword = QStringLiteral("owner");
    WriteFixturePdf(path("locked.pdf"), options);

    run(DecryptedCopyCommand(path("locked.pdf"), QStringLiteral("wrong"), path("copy.pdf")));
    QVERIFY(!QFile::exists(path("copy.pdf")));

    run(DecryptedCopyCommand(path("locked.pdf"), QStringLiteral("open sesame"), path("copy.pdf")));
    QVERIFY(!IsEncrypted(path("copy.pdf")));
    QCOMPARE(ReadPageNumbers(path("copy.pdf")), span(1, 3));
    QCOMPARE(ReadInfoValue(path("copy.pdf"), "Title"), QStringLiteral("Geheimnis"));
}

void TestPageEngine::protectsWithAUserPassword()
{
    fixture("in.pdf", 2);
    run(FinishingCommand(path("in.pdf"), std::nullopt, path("out.pdf"),
                         QStringLiteral("mein Wort")));
    QVERIFY(IsEncrypted(path("out.pdf")));
    QVERIFY(!OpensWithPassword(path("out.pdf"), QString()));
    QVERIFY(!OpensWithPassword(path("out.pdf"), QStringLiteral("mein")));
    QCOMPARE(EncryptionRevision(path("out.pdf"), QStringLiteral("mein Wort")), 6);
    QCOMPARE(ReadPageNumbers(path("out.pdf"), QStringLiteral("mein Wort")), span(1, 2));
}

void TestPageEngine::updatesTheDocumentInformation_data()
{
    QTest::addColumn<QByteArray>("infoText");
    QTest::addColumn<QStringList>("expected"); // Title, Author, Subject, Keywords

    QTest::newRow("accented, author removed")
        << QByteArray("InfoKey: Title\r\nInfoValue: R\xC3\xA9sum\xC3\xA9 \xC3\xBC\r\n"
                      "InfoKey: Author\r\nInfoValue: \r\n"
                      "InfoKey: Subject\r\nInfoValue: Fa\xC3\xA7"
                      "ade\r\n"
                      "InfoKey: Keywords\r\nInfoValue: \r\n")
        << QStringList{QStringLiteral("Résumé ü"), QString(), QStringLiteral("Façade"), QString()};
    QTest::newRow("non-Latin")
        << QByteArray(
               "InfoKey: Title\r\nInfoValue: \xE6\x9D\xB1\xE4\xBA\xAC\r\n"
               "InfoKey: Author\r\nInfoValue: \xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1\r\n"
               "InfoKey: Subject\r\nInfoValue: \xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0\r\n"
               "InfoKey: Keywords\r\nInfoValue: a, b\r\n")
        << QStringList{QStringLiteral("東京"), QStringLiteral("Αθήνα"), QStringLiteral("Москва"),
                       QStringLiteral("a, b")};
    QTest::newRow("keys left out keep their values")
        << QByteArray("InfoKey: Keywords\nInfoValue: new\n")
        << QStringList{QStringLiteral("Old title"), QStringLiteral("Old author"), QString(),
                       QStringLiteral("new")};
}

void TestPageEngine::updatesTheDocumentInformation()
{
    QFETCH(QByteArray, infoText);
    QFETCH(QStringList, expected);
    PdfFixtureOptions options;
    options.title = QStringLiteral("Old title");
    options.author = QStringLiteral("Old author");
    WriteFixturePdf(path("in.pdf"), options);
    QFile info(path("adv.txt"));
    QVERIFY(info.open(QIODevice::WriteOnly));
    QCOMPARE(info.write(infoText), infoText.size());
    info.close();

    run(FinishingCommand(path("in.pdf"), path("adv.txt"), path("out.pdf"), QStringLiteral("pw")));
    const QStringList keys{"Title", "Author", "Subject", "Keywords"};
    for (int i = 0; i < keys.size(); ++i)
        QCOMPARE(ReadInfoValue(path("out.pdf"), keys[i], QStringLiteral("pw")), expected[i]);
    QCOMPARE(ReadPageNumbers(path("out.pdf"), QStringLiteral("pw")), span(1, 3));
}

void TestPageEngine::updatesInformationOfSelectedPages()
{
    fixture("in.pdf", 4);
    QFile info(path("adv.txt"));
    QVERIFY(info.open(QIODevice::WriteOnly));
    const QByteArray infoText("InfoKey: Title\r\nInfoValue: Auswahl\r\n");
    QCOMPARE(info.write(infoText), infoText.size());
    info.close();
    run(EngineCommand()
            .value(path("in.pdf"))
            .word("cat")
            .word("4-3")
            .word("update_info")
            .value(path("adv.txt"))
            .word("output")
            .value(path("out.pdf"))
            .text());
    QCOMPARE(ReadPageNumbers(path("out.pdf")), (Pages{4, 3}));
    QCOMPARE(ReadInfoValue(path("out.pdf"), "Title"), QStringLiteral("Auswahl"));
    QCOMPARE(folderEntries(), (QStringList{"adv.txt", "in.pdf", "out.pdf"}));
}

void TestPageEngine::replacesAnExistingOutput()
{
    fixture("in.pdf", 5);
    fixture("out.pdf", 9);
    run(SingleInputCatCommand(path("in.pdf"), "2", path("out.pdf")));
    QCOMPARE(ReadPageNumbers(path("out.pdf")), Pages{2});
}

void TestPageEngine::finishesAFileOntoItself()
{
    fixture("in.pdf", 3);
    run(FinishingCommand(path("in.pdf"), std::nullopt, path("in.pdf"), QStringLiteral("pw")));
    QCOMPARE(ReadPageNumbers(path("in.pdf"), QStringLiteral("pw")), span(1, 3));
    QCOMPARE(folderEntries(), QStringList{"in.pdf"});
}

void TestPageEngine::outputGetsTheUsualPermissions()
{
    fixture("in.pdf", 1);
    const mode_t previous = ::umask(027);
    run(SingleInputCatCommand(path("in.pdf"), "1", path("out.pdf")));
    ::umask(previous);
    struct stat st {
    };
    QCOMPARE(::stat(QFile::encodeName(path("out.pdf")).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, mode_t(0640));
}

void TestPageEngine::failedJobLeavesNoOutput_data()
{
    QTest::addColumn<QString>("command");
    const QString in = QStringLiteral(R"(pgePS "{dir}/in.pdf" )");
    const QString out = QStringLiteral(R"( output "{dir}/out.pdf")");

    QTest::newRow("page 0") << in + "cat 0" + out;
    QTest::newRow("page beyond the last") << in + "cat 6" + out;
    QTest::newRow("span beyond the last") << in + "cat 4-9" + out;
    QTest::newRow("reverse span beyond the last") << in + "cat 9-1" + out;
    QTest::newRow("one good range, one bad") << in + "cat 1 2-6" + out;
    QTest::newRow("huge page number") << in + "cat 99999999999999999999" + out;
    QTest::newRow("malformed range") << in + "cat 1-x" + out;
    QTest::newRow("negative page") << in + "cat -1" + out;
    QTest::newRow("range with no pages") << in + "cat 2-2odd" + out;
    QTest::newRow("cat without ranges") << in + "cat" + out;
    QTest::newRow("handle range with a bare input") << in + "cat X1" + out;
    QTest::newRow("unknown handle") << QStringLiteral(R"(pgePS X="{dir}/in.pdf" cat Y1)") + out;
    QTest::newRow("handle given twice")
        << QStringLiteral(R"(pgePS X="{dir}/in.pdf" X="{dir}/in.pdf" cat X1)") + out;
    QTest::newRow("bare input mixed with named ones")
        << QStringLiteral(R"(pgePS X="{dir}/in.pdf" "{dir}/in.pdf" cat X1)") + out;
    QTest::newRow("range without handle")
        << QStringLiteral(R"(pgePS X="{dir}/in.pdf" cat 1)") + out;
    QTest::newRow("unknown word") << in + "shuffle" + out;
    QTest::newRow("two bare inputs") << in + R"("{dir}/in.pdf" cat 1)" + out;
    QTest::newRow("missing input") << QStringLiteral(R"(pgePS "{dir}/absent.pdf" cat 1)") + out;
    QTest::newRow("missing input, whole copy")
        << QStringLiteral(R"(pgePS "{dir}/absent.pdf")") + out;
    QTest::newRow("input is no PDF") << QStringLiteral(R"(pgePS "{dir}/text.pdf")") + out;
    QTest::newRow("wrong password")
        << QStringLiteral(R"(pgePS "{dir}/locked.pdf" input_pw "nope")") + out;
    QTest::newRow("no password for a locked input")
        << QStringLiteral(R"(pgePS "{dir}/locked.pdf" cat 1)") + out;
    QTest::newRow("missing info file") << in + R"(update_info "{dir}/absent.txt")" + out;
    QTest::newRow("output verb without a path") << in + "cat 1 output";
    QTest::newRow("no output") << in + "cat 1";
    QTest::newRow("no input") << QStringLiteral("pgePS cat 1") + out;
}

void TestPageEngine::lockedFixture(FixtureProtection protection)
{
    PdfFixtureOptions locked;
    locked.protection = protection;
    locked.userPassword = QStringLiteral("right");
    WriteFixturePdf(path("locked.pdf"), locked);
}

void TestPageEngine::failedJobLeavesNoOutput()
{
    QFETCH(QString, command);
    fixture("in.pdf", 5);
    lockedFixture(FixtureProtection::Aes256);
    QFile text(path("text.pdf"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    QVERIFY(text.write("just some text, not a PDF\n") > 0);
    text.close();
    const QStringList before = folderEntries();

    const DirectResult result = callEngineDirectly(expand(command));
    QVERIFY(result.code != 0);
    QVERIFY2(result.errorText.startsWith("pgePS: ") && result.errorText.count('\n') == 1 &&
                 result.errorText.endsWith('\n'),
             result.errorText.constData());
    QCOMPARE(folderEntries(), before); // no output and no temporary file left

    run(expand(command)); // the same through the bridge
    QCOMPARE(folderEntries(), before);
}

void TestPageEngine::failedJobLeavesAnExistingOutputAlone_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("bad range") << QStringLiteral(
        R"(pgePS "{dir}/in.pdf" cat 7 output "{dir}/out.pdf")");
    QTest::newRow("missing input")
        << QStringLiteral(R"(pgePS "{dir}/absent.pdf" output "{dir}/out.pdf")");
    QTest::newRow("wrong password")
        << QStringLiteral(R"(pgePS "{dir}/locked.pdf" input_pw "x" output "{dir}/out.pdf")");
    QTest::newRow("missing info file") << QStringLiteral(
        R"(pgePS "{dir}/in.pdf" update_info "{dir}/none.txt" output "{dir}/out.pdf" user_pw "p")");
    QTest::newRow("output is a folder") << QStringLiteral(R"(pgePS "{dir}/in.pdf" output "{dir}")");
}

void TestPageEngine::failedJobLeavesAnExistingOutputAlone()
{
    QFETCH(QString, command);
    fixture("in.pdf", 5);
    lockedFixture(FixtureProtection::Rc4_128);
    fixture("out.pdf", 2, 50);
    const QByteArray original = readAll(path("out.pdf"));
    const QStringList before = folderEntries();

    run(expand(command));
    QCOMPARE(readAll(path("out.pdf")), original);
    QCOMPARE(folderEntries(), before);
}

QTEST_GUILESS_MAIN(TestPageEngine)
#include "test_pageengine.moc"
