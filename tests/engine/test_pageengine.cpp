/*
 * Builds small PDFs in a temporary folder, gives command texts to the engine and checks the files
 * left behind: page numbers, labels, document information, encryption and length. Jobs go through
 * run(), which asks only that the bridge reports Loaded, through CallEngineDirectly(), which also
 * gives the exit code and error text, or through PageEngineRunner, which takes a structured job.
 * The tests share one folder, and init() empties it between them, so file names can be reused and
 * folder listings compared whole. Since Loaded also comes back for a refused job, a test that uses
 * run() has to prove success or failure from the files.
 */
#include "common/services.h"
#include "engine/enginebridge.h"
#include "engine/enginecommands.h"
#include "engine/enginelanguage.h"
#include "engine/enginerunner.h"
#include "pageenginetestsupport.h"
#include "pdffixtures.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <stdexcept>
#include <sys/stat.h>

// The real engine library on generated PDFs whose pages show their numbers.
class TestPageEngine : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls initTestCase() once, then init() before each test slot and again before each
    // data row of it. A slot ending in _data is no test of its own but fills the table for the
    // slot of the same name, so the two names must stay in step.
    void initTestCase();
    void init();
    void selectsPagesOfOneInput_data();
    void selectsPagesOfOneInput();
    void joinsNamedInputs_data();
    void joinsNamedInputs();
    void joinsUnderLongHandles();
    void runsPageJobsWithAPasswordForEachInput();
    void copiesTheWholeInputWithoutCat();
    void formFieldsTravelWithTheirPages();
    void leavesUnusedSharedResourcesBehind();
    void pageLabelsFollowTheirPages_data();
    void pageLabelsFollowTheirPages();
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
    void refusesInItsOwnWords_data();
    void refusesInItsOwnWords();
    void namesThePageAfterTheLastOfItsInput_data();
    void namesThePageAfterTheLastOfItsInput();
    void opensAccentedPasswordsOfEveryKind_data();
    void opensAccentedPasswordsOfEveryKind();
    void bindsPasswordsToHandles_data();
    void bindsPasswordsToHandles();
    void limitsTheUserPasswordLength_data();
    void limitsTheUserPasswordLength();
    void weighsAnOutputWithoutWritingIt_data();
    void weighsAnOutputWithoutWritingIt();
    void weighsAnOutputAsWithoutItsInformationAndPassword_data();
    void weighsAnOutputAsWithoutItsInformationAndPassword();
    void weighsOutputsOfEveryLengthAsWithoutTheirInformation();

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString fixture(const QString& name, int pages, int firstNumber = 1);
    // "locked.pdf", opened only by the user password "right".
    void lockedFixture(FixtureProtection protection);
    void run(const std::optional<QString>& command);
    QString expand(QString text) const;
    QStringList folderEntries() const;
    void writeText(const QString& name, const QByteArray& text);
    // in.pdf of 7 pages, and padded.pdf and plainpadded.pdf of 2 pages
    // carrying 30 and 70 KB, stored compressed and plain.
    void weighingInputs();

    // Made when the test object is constructed and deleted with its contents when the object goes,
    // so paths in it are known only at run time. That is why table rows use a placeholder for it.
    QTemporaryDir m_dir;
    BuiltEngineOnly m_engine;
};

namespace
{

using Pages = std::vector<int>;

// The first list is taken by value, so the operands stay unchanged and the copy is extended. Order
// matters: PageSpan(1, 5) + PageSpan(101, 103) is 1 to 5 followed by 101 to 103, the page order
// expected in the output.
Pages operator+(Pages a, const Pages& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Protects the PDF at source as older writers did: keyed with the
// password's single-byte (Latin-1) form, which the fixture writer, taking
// text, does not make.
void protectWithSingleBytePassword(const QString& source, const QString& target,
                                   FixtureProtection protection, const QString& password)
{
    // In Latin-1 "é" is the one byte E9, in UTF-8 the two bytes C3 A9, so the two forms give
    // different keys. The password must hold Latin-1 characters only, since others have no byte in
    // this form.
    const std::string user = password.toLatin1().toStdString();
    QPDF pdf;
    // QPDF reads objects from the source as it needs them, up to the final write. Source and
    // target must therefore be different files.
    pdf.processFile(QFile::encodeName(source).constData());
    const QByteArray name = QFile::encodeName(target);
    QPDFWriter writer(pdf, name.constData());
    switch (protection) {
    case FixtureProtection::Aes128:
        // The last two arguments turn on encryption of the metadata and AES. Without the AES flag,
        // revision 4 would encrypt with RC4 and the file would no longer be the AES-128 case.
        writer.setR4EncryptionParametersInsecure(user.c_str(), "owner", true, true, true, true,
                                                 true, true, qpdf_r3p_full, true, true);
        break;
    case FixtureProtection::Rc4_128:
        writer.setR3EncryptionParametersInsecure(user.c_str(), "owner", true, true, true, true,
                                                 true, true, qpdf_r3p_full);
        break;
    case FixtureProtection::Rc4_40:
        writer.setR2EncryptionParametersInsecure(user.c_str(), "owner", true, true, true, true);
        break;
    // An unprotected file has no key, and AES-256 takes its passwords as UTF-8, so neither has a
    // single-byte form. Throwing stops a wrong table row from going on with a file of another kind
    // than it names.
    case FixtureProtection::None:
    case FixtureProtection::Aes256:
        throw std::invalid_argument("no single-byte passwords for this kind");
    }
    // The encryption has to be chosen before this call, which produces the whole file.
    writer.write();
}

} // namespace

// Runs before all tests. The bare command has neither input nor output, so it can make no file;
// the check is only that the bridge reports the engine as loaded. If it fails, QtTest runs none of
// the tests, which spares a long list of failures with one cause.
void TestPageEngine::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QCOMPARE(RunEngineJob(QStringLiteral("pgePS")), EngineReport::Loaded);
}

// Clears what the previous test or data row left. Without this a leftover out.pdf could stand in
// the way of the next output or be taken for it, and the comparisons of whole folder listings
// would fail.
void TestPageEngine::init()
{
    for (const QString& entry : folderEntries())
        QFile::remove(path(entry));
}

// Writes a PDF whose pages show consecutive numbers from firstNumber, so fixture("y.pdf", 3, 101)
// shows 101, 102 and 103. Different starting numbers let a joined output tell which input each
// page came from. The path is returned so that the call can stand inside a command being built.
QString TestPageEngine::fixture(const QString& name, int pages, int firstNumber)
{
    PdfFixtureOptions options;
    options.pages = pages;
    options.firstPageNumber = firstNumber;
    WriteFixturePdf(path(name), options);
    return path(name);
}

// Runs a command through the bridge. An empty optional, meaning that no command text could be
// built, fails here before it is dereferenced. A failed check returns from this helper only, and
// the calling slot goes on to its own checks.
void TestPageEngine::run(const std::optional<QString>& command)
{
    QVERIFY(command.has_value());
    // Loaded says that the engine was reached, not that the job succeeded: tests of refused
    // commands pass through here as well.
    QCOMPARE(RunEngineJob(*command), EngineReport::Loaded);
}

// Placeholders in table rows: {dir} is the test folder.
QString TestPageEngine::expand(QString text) const
{
    // The text is a copy, so replacing in place leaves the caller's row unchanged. All occurrences
    // are replaced, as commands often name several files, and expected messages with paths go
    // through the same step.
    return text.replace(QLatin1String("{dir}"), m_dir.path());
}

QStringList TestPageEngine::folderEntries() const
{
    return FolderEntries(m_dir.path());
}

// Writes the bytes as given: without the Text flag, "\r\n" is not altered on the way. An existing
// file is truncated first. The file is closed when the helper returns, so the engine then finds
// the full contents.
void TestPageEngine::writeText(const QString& name, const QByteArray& text)
{
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), text.size());
}

void TestPageEngine::selectsPagesOfOneInput_data()
{
    QTest::addColumn<QStringList>("ranges");
    QTest::addColumn<Pages>("expected");
    // The input has 7 pages.
    QTest::newRow("one page") << QStringList{"3"} << Pages{3};
    // A span includes both its ends, and "end" stands for the last page, here 7. A start above the
    // end runs downwards, so "5-2" gives 5, 4, 3, 2.
    QTest::newRow("span") << QStringList{"2-4"} << PageSpan(2, 4);
    QTest::newRow("reverse span") << QStringList{"5-2"} << Pages{5, 4, 3, 2};
    QTest::newRow("single-page span") << QStringList{"6-6"} << Pages{6};
    QTest::newRow("the last page by its number") << QStringList{"7"} << Pages{7};
    QTest::newRow("a span to the last page") << QStringList{"5-7"} << Pages{5, 6, 7};
    QTest::newRow("end") << QStringList{"end"} << Pages{7};
    QTest::newRow("every page") << QStringList{"1-end"} << PageSpan(1, 7);
    // The suffixes odd and even choose by page number, not by position in the span. "2-6odd"
    // therefore gives 3 and 5, although page 2 comes first in it, and a downward span keeps its
    // direction: "end-1even" gives 6, 4, 2.
    QTest::newRow("odd pages") << QStringList{"1-endodd"} << Pages{1, 3, 5, 7};
    QTest::newRow("even pages") << QStringList{"1-endeven"} << Pages{2, 4, 6};
    QTest::newRow("odd pages from an even start") << QStringList{"2-6odd"} << Pages{3, 5};
    QTest::newRow("even pages downwards") << QStringList{"end-1even"} << Pages{6, 4, 2};
    QTest::newRow("odd pages downwards from an even start") << QStringList{"6-2odd"} << Pages{5, 3};
    QTest::newRow("even pages of an odd span") << QStringList{"3-7even"} << Pages{4, 6};
    QTest::newRow("odd pages of an odd span") << QStringList{"3-7odd"} << Pages{3, 5, 7};
    QTest::newRow("odd pages up to the end") << QStringList{"4-endodd"} << Pages{5, 7};
    QTest::newRow("one page of the right parity") << QStringList{"3odd"} << Pages{3};
    // "4odd" selects nothing by itself. That is accepted as long as another range supplies a page;
    // a job whose ranges select no page at all is refused, as the row for "2-2odd" among the
    // failing jobs shows.
    QTest::newRow("a qualifier leaving nothing, then a page")
        << QStringList{"4odd", "1"} << Pages{1};
    QTest::newRow("end downwards") << QStringList{"end-5"} << Pages{7, 6, 5};
    // Ranges are taken one after another without sorting or merging: page 4 is listed twice and
    // comes out twice, and "end" adds 7 at the close.
    QTest::newRow("order as listed, duplicates kept")
        << QStringList{"4", "1-2", "4", "end"} << Pages{4, 1, 2, 4, 7};
}

void TestPageEngine::selectsPagesOfOneInput()
{
    QFETCH(QStringList, ranges);
    QFETCH(Pages, expected);
    EngineCommand command;
    // A single input without a handle, so the ranges after cat carry no handle either. Every range
    // is added as a word of its own.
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
    QTest::newRow("X then Y") << QStringList{"X1-end", "Y1-end"}
                              << PageSpan(1, 5) + PageSpan(101, 103);
    // A handle may come back later in the list, and each piece continues the output where the last
    // one stopped: Y2 is 102, X5-4 is 5 and 4, Yend is 103, X1 is 1.
    QTest::newRow("interleaved") << QStringList{"Y2", "X5-4", "Yend", "X1"}
                                 << Pages{102, 5, 4, 103, 1};
    QTest::newRow("handle alone is the whole input")
        << QStringList{"Y", "X2"} << PageSpan(101, 103) + Pages{2};
    QTest::newRow("odd of X, even of Y")
        << QStringList{"X1-endodd", "Y1-endeven"} << Pages{1, 3, 5, 102};
    // Y1-1even covers page 1 only, which is not even, so Y adds nothing. The job still succeeds
    // because X2 supplies a page.
    QTest::newRow("a range of Y selecting nothing") << QStringList{"X2", "Y1-1even"} << Pages{2};
}

// AB is the beginning of ABC, so a reader that stopped at the first matching handle would split
// "ABC2" wrongly. It has to mean page 2 of ABC, showing 102. "Zend" is the handle Z followed by
// end, and Z names the same file as AB, so one file may serve under two handles. The result is
// 102, 1, 2, 2.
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

// The program's own job description, handles and quoting included, down to
// the pages written.
void TestPageEngine::runsPageJobsWithAPasswordForEachInput()
{
    // The second input shows 101 and 102, the unprotected third 201 and 202, and the first 1 to 3,
    // so every number in the output belongs to exactly one input.
    PdfFixtureOptions second;
    second.firstPageNumber = 101;
    const QString a = WriteProtectedFixture(m_dir.path(), FixtureProtection::Aes256,
                                            QStringLiteral("first one"), 3);
    const QString b = WriteProtectedFixture(m_dir.path(), FixtureProtection::Rc4_128,
                                            QString::fromUtf8("zweites Passwort é"), 2, second);
    const QString c = fixture("c.pdf", 2, 201);
    // The inputs are listed in the order a, c, b, and the output follows that order: 3 and 1, then
    // 202, then 101 and 102. Blanks and an accent in the passwords test the quoting, and the input
    // in the middle has no password, so a password given to the wrong input would show up.
    const PageJob job{{{a, {"3", "1"}, QStringLiteral("first one")},
                       {c, {"2"}, {}},
                       {b, {"1-end"}, QString::fromUtf8("zweites Passwort é")}},
                      path("out.pdf"),
                      std::nullopt,
                      QStringLiteral("final")};
    QCOMPARE(PageEngineRunner().run(job), EngineReport::Loaded);
    // The output has a password of its own, unlike those of the inputs, and has to be opened with
    // it.
    QCOMPARE(ReadPageNumbers(path("out.pdf"), QStringLiteral("final")),
             (Pages{3, 1, 202, 101, 102}));
}

void TestPageEngine::copiesTheWholeInputWithoutCat()
{
    PdfFixtureOptions options;
    options.pages = 4;
    options.title = QStringLiteral("Kept");
    WriteFixturePdf(path("in.pdf"), options);
    // Neither an information file nor a password is given and the command has no cat, so the whole
    // input goes through. The title is checked because document information belongs to the file
    // and not to its pages.
    run(FinishingCommand(path("in.pdf"), std::nullopt, path("out.pdf"), std::nullopt));
    QCOMPARE(ReadPageNumbers(path("out.pdf")), PageSpan(1, 4));
    QCOMPARE(ReadInfoValue(path("out.pdf"), "Title"), QStringLiteral("Kept"));
    QVERIFY(!IsEncrypted(path("out.pdf")));
}

void TestPageEngine::formFieldsTravelWithTheirPages()
{
    // The field sits on the page with index 1 counted from zero, that is page 2. The range "2-1"
    // turns the two pages round, so in the output the field has to be on the first page.
    WriteWithTextField(fixture("plain.pdf", 3), path("form.pdf"), 1);
    run(SingleInputCatCommand(path("form.pdf"), "2-1", path("out.pdf")));
    QCOMPARE(ReadPageNumbers(path("out.pdf")), (Pages{2, 1}));

    QPDF out;
    out.processFile(QFile::encodeName(path("out.pdf")).constData());
    QPDFAcroFormDocumentHelper form(out);
    std::vector<QPDFFormFieldObjectHelper> fields = form.getFormFields();
    // Exactly one field must be listed in the form of the output: none would mean that the page
    // came across without its form, two that the field was registered twice. Name and value are
    // read through the form, not from the page.
    QCOMPARE(fields.size(), std::size_t(1));
    QCOMPARE(fields[0].getFullyQualifiedName(), std::string("name"));
    QCOMPARE(fields[0].getValueAsString(), std::string("Anna"));
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(out).getAllPages();
    // The visible part of the field must hang on the page it came with. Checking the other page as
    // well rules out a widget attached to both or to the wrong one.
    QCOMPARE(form.getWidgetAnnotationsForPage(pages[0]).size(), std::size_t(1));
    QCOMPARE(form.getWidgetAnnotationsForPage(pages[1]).size(), std::size_t(0));
}

// Pages sharing one resource dictionary would each carry every page's
// resources; a copied page keeps only those it uses.
void TestPageEngine::leavesUnusedSharedResourcesBehind()
{
    WriteWithSharedResources(fixture("plain.pdf", 4), path("shared.pdf"));
    // Confirms the premise: before the job page 2 lists the images of all four pages. Otherwise
    // the short lists afterwards would prove nothing.
    QCOMPARE(ReadXObjectNames(path("shared.pdf")).at(1), (QStringList{"/X1", "/X2", "/X3", "/X4"}));
    run(SingleInputCatCommand(path("shared.pdf"), "2-3", path("out.pdf")));
    QCOMPARE(ReadPageNumbers(path("out.pdf")), (Pages{2, 3}));
    QCOMPARE(ReadXObjectNames(path("out.pdf")), (QList<QStringList>{{"/X2"}, {"/X3"}}));
    // out.pdf still stands from the first job, hence the wrapper for replacing a file. Page 4 is
    // selected twice, and both copies have to keep /X4, so trimming the first must not harm the
    // second.
    run(ReplacingFileAt(
        HandleCatCommand({{"X", path("shared.pdf")}}, {"X4", "X1", "X4"}, path("out.pdf")),
        path("out.pdf")));
    QCOMPARE(ReadPageNumbers(path("out.pdf")), (Pages{4, 1, 4}));
    QCOMPARE(ReadXObjectNames(path("out.pdf")), (QList<QStringList>{{"/X4"}, {"/X1"}, {"/X4"}}));
}

void TestPageEngine::pageLabelsFollowTheirPages_data()
{
    // The labels are compared as prefix, style letter and number: "A-D2" is the prefix "A-" with
    // decimal 2, and "r1" is small roman 1. A page keeps the label of its source, so X4 leads the
    // output and still reads "A-D2".
    QTest::addColumn<QStringList>("ranges");
    QTest::addColumn<QStringList>("expected");
    // X is labelled i, ii, A-1, A-2, A-3; Y has no labels.
    QTest::newRow("labelled pages out of order")
        << QStringList{"X4", "X1-2"} << QStringList{"A-D2", "r1", "r2"};
    // Beside a labelled page, an unlabelled one reads as "1". When no selected page has a label,
    // as in the next row, the output has none either.
    QTest::newRow("an unlabelled input first")
        << QStringList{"Y1", "X3"} << QStringList{"1", "A-D1"};
    QTest::newRow("only unlabelled pages") << QStringList{"Y2-1"} << QStringList{"", ""};
}

void TestPageEngine::pageLabelsFollowTheirPages()
{
    QFETCH(QStringList, ranges);
    QFETCH(QStringList, expected);
    WriteWithPageLabels(fixture("plain.pdf", 5), path("labelled.pdf"));
    // Checks the labels of the input itself before the job, so a failure further down can be
    // blamed on the engine and not on the fixture.
    QCOMPARE(ReadPageLabels(path("labelled.pdf")),
             (QStringList{"r1", "r2", "A-D1", "A-D2", "A-D3"}));
    run(HandleCatCommand({{"X", path("labelled.pdf")}, {"Y", fixture("y.pdf", 2, 101)}}, ranges,
                         path("out.pdf")));
    QCOMPARE(ReadPageLabels(path("out.pdf")), expected);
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

    // The refusal does not show in run(), which passes; only the absence of copy.pdf proves it. As
    // nothing was written, the next command can use the same target name.
    run(DecryptedCopyCommand(path("locked.pdf"), QStringLiteral("wrong"), path("copy.pdf")));
    QVERIFY(!QFile::exists(path("copy.pdf")));

    run(DecryptedCopyCommand(path("locked.pdf"), QStringLiteral("open sesame"), path("copy.pdf")));
    QVERIFY(!IsEncrypted(path("copy.pdf")));
    QCOMPARE(ReadPageNumbers(path("copy.pdf")), PageSpan(1, 3));
    // Strings in an encrypted PDF are encrypted too, so a readable title shows that more than the
    // page contents was decrypted.
    QCOMPARE(ReadInfoValue(path("copy.pdf"), "Title"), QStringLiteral("Geheimnis"));
}

void TestPageEngine::protectsWithAUserPassword()
{
    fixture("in.pdf", 2);
    run(FinishingCommand(path("in.pdf"), std::nullopt, path("out.pdf"),
                         QStringLiteral("mein Wort")));
    QVERIFY(IsEncrypted(path("out.pdf")));
    // The password holds a blank. Had the command been split there, the file would open with
    // "mein" alone, and had the password been dropped, with an empty one; both are ruled out
    // before the full password is tried.
    QVERIFY(!OpensWithPassword(path("out.pdf"), QString()));
    QVERIFY(!OpensWithPassword(path("out.pdf"), QStringLiteral("mein")));
    // Revision 6 is the AES-256 encryption of PDF 2.0, so this pins the method and not merely that
    // there is some encryption.
    QCOMPARE(EncryptionRevision(path("out.pdf"), QStringLiteral("mein Wort")), 6);
    QCOMPARE(ReadPageNumbers(path("out.pdf"), QStringLiteral("mein Wort")), PageSpan(1, 2));
}

void TestPageEngine::updatesTheDocumentInformation_data()
{
    QTest::addColumn<QByteArray>("infoText");
    QTest::addColumn<QStringList>("expected"); // Title, Author, Subject, Keywords

    // A key with an empty value is removed: the input has an author and the output must have none.
    // The literal is broken before "ade" because a, d and e are hexadecimal digits and would
    // otherwise be read as part of the escape \xA7.
    QTest::newRow("accented, author removed")
        << QByteArray("InfoKey: Title\r\nInfoValue: R\xC3\xA9sum\xC3\xA9 \xC3\xBC\r\n"
                      "InfoKey: Author\r\nInfoValue: \r\n"
                      "InfoKey: Subject\r\nInfoValue: Fa\xC3\xA7"
                      "ade\r\n"
                      "InfoKey: Keywords\r\nInfoValue: \r\n")
        << QStringList{QStringLiteral("Résumé ü"), QString(), QStringLiteral("Façade"), QString()};
    // These titles have no Latin-1 form, so they survive only if the information file is read as
    // UTF-8 and the values are stored in an encoding that can hold them.
    QTest::newRow("non-Latin")
        << QByteArray(
               "InfoKey: Title\r\nInfoValue: \xE6\x9D\xB1\xE4\xBA\xAC\r\n"
               "InfoKey: Author\r\nInfoValue: \xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1\r\n"
               "InfoKey: Subject\r\nInfoValue: \xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0\r\n"
               "InfoKey: Keywords\r\nInfoValue: a, b\r\n")
        << QStringList{QStringLiteral("東京"), QStringLiteral("Αθήνα"), QStringLiteral("Москва"),
                       QStringLiteral("a, b")};
    // Leaving a key out differs from giving it an empty value: Title and Author keep their old
    // text here. Subject is empty because the input had none. The lines end in a bare line feed,
    // so both kinds of line ending are covered.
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
    // Closing flushes the buffer. The engine opens the file by its path and would otherwise find
    // it empty or cut short.
    info.close();

    // Information and protection are applied in one job, so the values below are readable only
    // with the password.
    run(FinishingCommand(path("in.pdf"), path("adv.txt"), path("out.pdf"), QStringLiteral("pw")));
    const QStringList keys{"Title", "Author", "Subject", "Keywords"};
    // The expected list has the same order as the keys, matched by index. A missing key reads as
    // an empty string and compares equal to QString().
    for (int i = 0; i < keys.size(); ++i)
        QCOMPARE(ReadInfoValue(path("out.pdf"), keys[i], QStringLiteral("pw")), expected[i]);
    QCOMPARE(ReadPageNumbers(path("out.pdf"), QStringLiteral("pw")), PageSpan(1, 3));
}

void TestPageEngine::updatesInformationOfSelectedPages()
{
    fixture("in.pdf", 4);
    QFile info(path("adv.txt"));
    QVERIFY(info.open(QIODevice::WriteOnly));
    const QByteArray infoText("InfoKey: Title\r\nInfoValue: Auswahl\r\n");
    QCOMPARE(info.write(infoText), infoText.size());
    info.close();
    // Selection and information in a single command, spelled out word by word. The title has to
    // land in an output whose pages were picked and turned round.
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
    // The listing is compared whole, so a temporary file left by the job would make it fail.
    QCOMPARE(folderEntries(), (QStringList{"adv.txt", "in.pdf", "out.pdf"}));
}

void TestPageEngine::replacesAnExistingOutput()
{
    fixture("in.pdf", 5);
    // The old output has more pages than the new one, so 2 as the only page number shows that the
    // file was replaced and not added to.
    fixture("out.pdf", 9);
    run(ReplacingFileAt(SingleInputCatCommand(path("in.pdf"), "2", path("out.pdf")),
                        path("out.pdf")));
    QCOMPARE(ReadPageNumbers(path("out.pdf")), Pages{2});
}

void TestPageEngine::finishesAFileOntoItself()
{
    fixture("in.pdf", 3);
    // Input and output are the same path, so the source has to stay readable until the new
    // contents are complete. Afterwards the folder holds just that one file, now protected, with
    // all pages present.
    run(FinishingCommand(path("in.pdf"), std::nullopt, path("in.pdf"), QStringLiteral("pw")));
    QCOMPARE(ReadPageNumbers(path("in.pdf"), QStringLiteral("pw")), PageSpan(1, 3));
    QCOMPARE(folderEntries(), QStringList{"in.pdf"});
}

void TestPageEngine::outputGetsTheUsualPermissions()
{
    fixture("in.pdf", 1);
    // A new file usually asks for mode 0666, from which the mask takes bits away: 0666 without 027
    // is 0640. The uncommon mask makes the result differ from both a fixed 0644 and a private
    // 0600. It is put back before any check below can return early, as it applies to the whole
    // process.
    const mode_t previous = ::umask(027);
    run(SingleInputCatCommand(path("in.pdf"), "1", path("out.pdf")));
    ::umask(previous);
    struct stat st {
    };
    QCOMPARE(::stat(QFile::encodeName(path("out.pdf")).constData(), &st), 0);
    // st_mode also holds the file type, so only the permission bits are compared.
    QCOMPARE(st.st_mode & 0777, mode_t(0640));
}

void TestPageEngine::failedJobLeavesNoOutput_data()
{
    QTest::addColumn<QString>("command");
    // The first part ends in a blank and the second begins with one, so the words between them can
    // be joined directly. Rows about the output leave the second part out.
    const QString in = QStringLiteral(R"(pgePS "{dir}/in.pdf" )");
    const QString out = QStringLiteral(R"( output "{dir}/out.pdf")");

    QTest::newRow("page 0") << in + "cat 0" + out;
    QTest::newRow("page beyond the last") << in + "cat 6" + out;
    QTest::newRow("span beyond the last") << in + "cat 4-9" + out;
    QTest::newRow("reverse span beyond the last") << in + "cat 9-1" + out;
    // One bad range refuses the whole job, even though the first range is good; no file with the
    // good pages alone may be left.
    QTest::newRow("one good range, one bad") << in + "cat 1 2-6" + out;
    // The number is larger than 64 bits can hold. It has to be refused as it stands, without
    // wrapping round to a page that exists.
    QTest::newRow("huge page number") << in + "cat 99999999999999999999" + out;
    QTest::newRow("malformed range") << in + "cat 1-x" + out;
    QTest::newRow("negative page") << in + "cat -1" + out;
    // The span holds page 2 only, which is not odd. Both limits are valid, but nothing is left to
    // write.
    QTest::newRow("range with no pages") << in + "cat 2-2odd" + out;
    QTest::newRow("cat without ranges") << in + "cat" + out;
    // The input was given without a handle, so a range that names one has nothing to refer to. The
    // rows that follow test the reverse and mixed cases.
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
    QTest::newRow("scratch_output verb without a path") << in + "cat 1 scratch_output";
    QTest::newRow("no output") << in + "cat 1";
    QTest::newRow("no input") << QStringLiteral("pgePS cat 1") + out;
}

void TestPageEngine::lockedFixture(FixtureProtection protection)
{
    PdfFixtureOptions locked;
    locked.protection = protection;
    locked.userPassword = QStringLiteral("right");
    // Protected by a user password alone, with the page count left at the default of the options.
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
    // Taken after all inputs are written, so that any difference later comes from the job.
    const QStringList before = folderEntries();

    // Called directly first, because the exit code and the error text are needed.
    const EngineOutcome result = CallEngineDirectly(expand(command));
    QVERIFY(result.code != 0);
    // The error must be exactly one line: the prefix, one line feed in all, and that one at the
    // end. A second message or a line break taken over from a path would fail here.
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
    // The input has 5 pages, so page 7 is refused. In the rows that follow, the failure comes from
    // a missing file or a password instead, or from an output path that is the folder itself.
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
    // The bytes are kept, not just the page numbers, so even a rewrite with the same pages would
    // be noticed.
    const QByteArray original = ReadFileBytes(path("out.pdf"));
    const QStringList before = folderEntries();

    run(expand(command));
    QCOMPARE(ReadFileBytes(path("out.pdf")), original);
    QCOMPARE(folderEntries(), before);
}

void TestPageEngine::refusesInItsOwnWords_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("message"); // the whole line, without "pgePS: "
    const QString out = QStringLiteral(R"( output "{dir}/out.pdf")");

    QTest::newRow("handle without a path")
        << "pgePS X= cat X1" + out << "the handle X names no file";
    QTest::newRow("empty input path") << R"(pgePS "")" + out << "the input path is empty";
    QTest::newRow("the current folder as input")
        << "pgePS ." + out << "the input . is a folder, not a file";
    // The placeholder stands in both columns and is expanded in both, as the message quotes the
    // path that the command gave.
    QTest::newRow("a folder as a handle's input")
        << R"(pgePS X="{dir}" cat X1)" + out << "the input {dir} is a folder, not a file";
    QTest::newRow("not a PDF") << R"(pgePS "{dir}/text.pdf" cat 1)" + out
                               << "{dir}/text.pdf is not a PDF file or is damaged";
    QTest::newRow("no password") << R"(pgePS "{dir}/locked.pdf" cat 1)" + out
                                 << "{dir}/locked.pdf needs a password";
    QTest::newRow("wrong password") << R"(pgePS "{dir}/locked.pdf" input_pw "nope")" + out
                                    << "the password does not open {dir}/locked.pdf";
    QTest::newRow("password for an unknown handle")
        << R"(pgePS X="{dir}/in.pdf" input_pw Z="right" cat X1)" + out
        << "input_pw names the handle Z, which no input has";
    QTest::newRow("two passwords for one handle")
        << R"(pgePS X="{dir}/locked.pdf" input_pw X="right" X="nope" cat X1)" + out
        << "input_pw gives the handle X two passwords";
    QTest::newRow("wrong password for a handle")
        << R"(pgePS X="{dir}/in.pdf" Y="{dir}/locked.pdf" input_pw Y="nope" cat Y1)" + out
        << "the password does not open {dir}/locked.pdf";
    // The password is bound to Y, which is not locked, while X is. The message says that X needs a
    // password, not that one failed: a bound password is not tried on another input.
    QTest::newRow("a locked input without its password")
        << R"(pgePS X="{dir}/locked.pdf" Y="{dir}/in.pdf" input_pw Y="right" cat X1)" + out
        << "{dir}/locked.pdf needs a password";
    QTest::newRow("output and scratch_output together")
        << R"(pgePS "{dir}/in.pdf" cat 1 scratch_output "{dir}/other.pdf")" + out
        << "output, scratch_output, output_via and size_output cannot be given together";
    QTest::newRow("size_output and output together")
        << R"(pgePS "{dir}/in.pdf" cat 1 size_output "{dir}/other.pdf")" + out
        << "output, scratch_output, output_via and size_output cannot be given together";
    QTest::newRow("weigh_plain without cat")
        << R"(pgePS "{dir}/in.pdf" weigh_plain "{dir}/w.pdf")" + out << "weigh_plain needs cat";
    QTest::newRow("weigh_plain with size_output")
        << R"(pgePS "{dir}/in.pdf" cat 1 weigh_plain "{dir}/w.pdf" size_output "{dir}/o.pdf")"
        << "weigh_plain and size_output cannot be given together";
    QTest::newRow("blank_after_odd without cat")
        << R"(pgePS "{dir}/in.pdf" blank_after_odd)" + out << "blank_after_odd needs cat";
    QTest::newRow("blank_after_odd given twice")
        << R"(pgePS "{dir}/in.pdf" cat 1 blank_after_odd blank_after_odd)" + out
        << "blank_after_odd given twice";
    QTest::newRow("scratch_output given twice")
        << R"(pgePS "{dir}/in.pdf" scratch_output "{dir}/a.pdf" scratch_output "{dir}/b.pdf")"
        << "scratch_output given twice";
    // The input has 3 pages: the one after the last is named, with the count.
    QTest::newRow("the page after the last")
        << R"(pgePS "{dir}/in.pdf" cat 4)" + out << "page 4 does not exist (the input has 3 pages)";
    QTest::newRow("page 0") << R"(pgePS "{dir}/in.pdf" cat 0)" + out
                            << "page 0 does not exist (the input has 3 pages)";
    // The page named is the limit that was asked for, so "2-4" reports 4 although its first pages
    // exist. In the next row the range starts at the missing page, and the good range before it
    // does not save the job.
    QTest::newRow("a span ending after the last")
        << R"(pgePS "{dir}/in.pdf" cat 2-4)" + out << "page 4 does not exist (the input has 3 pages)";
    QTest::newRow("a span starting after the last")
        << R"(pgePS "{dir}/in.pdf" cat 1 5-1)" + out
        << "page 5 does not exist (the input has 3 pages)";
    // Page 4 would not be selected, since the odd pages up to it are 1 and 3. The job is refused
    // all the same: the limits of a span are held against the page count whatever the suffix would
    // leave.
    QTest::newRow("odd pages to after the last")
        << R"(pgePS "{dir}/in.pdf" cat 1-4odd)" + out
        << "page 4 does not exist (the input has 3 pages)";
    QTest::newRow("a handle's page after the last")
        << R"(pgePS X="{dir}/in.pdf" cat X1 X4)" + out
        << "page 4 does not exist (the input has 3 pages)";
    // The command holds a real escape character, while the expected text is a raw string with the
    // four visible characters \x1B. Control characters are spelled out in messages, so they cannot
    // act on a terminal.
    QTest::newRow("escape character in a word")
        << "pgePS \"{dir}/in.pdf\" sh\x1b[1mow" + out << R"(unknown word "sh\x1B[1mow")";
    // In the command "\n" and "\a" are a real line feed and a bell. Spelled out as \x0A and \x07,
    // they leave the message on one line even though the path has a line break in it.
    QTest::newRow("line feed and bell in a path")
        << "pgePS \"{dir}/a\nb\a.pdf\"" + out
        << R"(cannot read the input {dir}/a\x0Ab\x07.pdf: No such file or directory)";
}

void TestPageEngine::refusesInItsOwnWords()
{
    QFETCH(QString, command);
    QFETCH(QString, message);
    fixture("in.pdf", 3);
    lockedFixture(FixtureProtection::Aes256);
    writeText("text.pdf", "just some text, not a PDF\n");
    const QStringList before = folderEntries();

    const EngineOutcome result = CallEngineDirectly(expand(command));
    // The wrong-password rows alone return the code of their own.
    const bool wrongPassword = message.startsWith(QLatin1String("the password does not open "));
    QCOMPARE(result.code, wrongPassword ? EngineLanguage::ExitCodes::PasswordRefused
                                        : EngineLanguage::ExitCodes::Failed);
    // Compared whole, with prefix and line feed, so a second line or any extra detail fails as
    // well.
    QCOMPARE(QString::fromUtf8(result.errorText), "pgePS: " + expand(message) + "\n");
    QCOMPARE(folderEntries(), before);
}

void TestPageEngine::namesThePageAfterTheLastOfItsInput_data()
{
    QTest::addColumn<QStringList>("xPieces"); // of x.pdf, 3 pages
    QTest::addColumn<QStringList>("yPieces"); // of y.pdf, 5 pages showing 101 to 105
    QTest::addColumn<QString>("reason");      // empty: the job succeeds
    QTest::newRow("the last page of each") << QStringList{"3"} << QStringList{"5"} << "";
    QTest::newRow("one after the last of the first")
        << QStringList{"4"} << QStringList{"5"} << "page 4 does not exist (the input has 3 pages)";
    QTest::newRow("one after the last of the second")
        << QStringList{"3"} << QStringList{"6"} << "page 6 does not exist (the input has 5 pages)";
    // Pages 4 and 5 exist in Y though X has only 3, so each range has to be held against its own
    // input.
    QTest::newRow("a page of the second beyond the first's count")
        << QStringList{"1"} << QStringList{"4-5"} << "";
    // The page named is 7, the end of the span, and not 6, the first one missing. The count is
    // that of Y, not of X or of both together.
    QTest::newRow("a span of the second past its end")
        << QStringList{"2"} << QStringList{"3-7"}
        << "page 7 does not exist (the input has 5 pages)";
}

// What the program is told when a range asks for a page after the last one
// of its input: the page and the count of that input.
void TestPageEngine::namesThePageAfterTheLastOfItsInput()
{
    QFETCH(QStringList, xPieces);
    QFETCH(QStringList, yPieces);
    QFETCH(QString, reason);
    const PageJob job{{{fixture("x.pdf", 3), xPieces, {}}, {fixture("y.pdf", 5, 101), yPieces, {}}},
                      path("out.pdf"),
                      std::nullopt,
                      std::nullopt};
    // The reason is empty exactly when the job succeeded, and the output exists in just those
    // cases. The checks below hold all three to the same answer.
    const EngineReport report = PageEngineRunner().run(job);
    QCOMPARE(report.reason, reason);
    QCOMPARE(report.succeeded(), reason.isEmpty());
    QCOMPARE(QFile::exists(path("out.pdf")), reason.isEmpty());
}

void TestPageEngine::opensAccentedPasswordsOfEveryKind_data()
{
    QTest::addColumn<FixtureProtection>("protection");
    QTest::addColumn<bool>("singleByteKey"); // keyed with the Latin-1 form, as older writers did
    // AES-256 appears only with the UTF-8 form, as it defines no single-byte one. The older kinds
    // come in both forms, since files of either sort exist.
    QTest::newRow("AES-256") << FixtureProtection::Aes256 << false;
    QTest::newRow("AES-128, single-byte key") << FixtureProtection::Aes128 << true;
    QTest::newRow("RC4-128, single-byte key") << FixtureProtection::Rc4_128 << true;
    QTest::newRow("RC4-40, single-byte key") << FixtureProtection::Rc4_40 << true;
    QTest::newRow("AES-128, UTF-8 key") << FixtureProtection::Aes128 << false;
    QTest::newRow("RC4-128, UTF-8 key") << FixtureProtection::Rc4_128 << false;
    QTest::newRow("RC4-40, UTF-8 key") << FixtureProtection::Rc4_40 << false;
}

// Every kind of job tries the password the same way: as given (UTF-8), then
// in the single-byte form for the encryption before AES-256.
void TestPageEngine::opensAccentedPasswordsOfEveryKind()
{
    QFETCH(FixtureProtection, protection);
    QFETCH(bool, singleByteKey);
    // Two accented letters make the forms differ: the 14 characters are 14 bytes in Latin-1 and 16
    // in UTF-8. A plain ASCII password would be the same in both and test nothing.
    const QString password = QStringLiteral("Schlüssel-Café");
    const QString locked = path("locked.pdf");
    PdfFixtureOptions options;
    options.pages = 5;
    options.title = QStringLiteral("Geheim");
    if (singleByteKey) {
        WriteFixturePdf(path("plain.pdf"), options);
        protectWithSingleBytePassword(path("plain.pdf"), locked, protection, password);
        QVERIFY(!OpensWithPassword(locked, password)); // the UTF-8 bytes alone do not open it
    } else {
        options.protection = protection;
        options.userPassword = password;
        options.ownerPassword = QStringLiteral("owner");
        WriteFixturePdf(locked, options);
    }
    QVERIFY(IsEncrypted(locked));
    const QString other = fixture("other.pdf", 2, 101);
    writeText("adv.txt", "InfoKey: Subject\r\nInfoValue: Neu\r\n");

    // One job of the table below: a name for failure messages, the command, the pages expected,
    // and the password of the output. An empty password means that the output must not be
    // encrypted.
    struct Job {
        const char* name;
        std::optional<QString> command;
        Pages pages;
        QString outputPassword;
    };
    // Starts a new command at every call, so the words added for one job do not run on into the
    // next.
    const auto withPassword = [&] {
        return EngineCommand().value(locked).word("input_pw").value(password);
    };
    // Only the texts are built here; the jobs run in the loop. They cover a plain copy, page
    // selection, new information, a new password and a handle, so that each of these ways into the
    // locked file is tried with the same password.
    const Job jobs[] = {
        {"plain copy", DecryptedCopyCommand(locked, password, path("out.pdf")), PageSpan(1, 5), {}},
        {"every page",
         withPassword().word("cat").word("1-end").word("output").value(path("out.pdf")).text(),
         PageSpan(1, 5),
         {}},
        {"odd pages",
         withPassword().word("cat").word("1-endodd").word("output").value(path("out.pdf")).text(),
         Pages{1, 3, 5},
         {}},
        {"whole copy with information and a new password",
         withPassword()
             .word("update_info")
             .value(path("adv.txt"))
             .word("output")
             .value(path("out.pdf"))
             .word("user_pw")
             .value("neu")
             .text(),
         PageSpan(1, 5), QStringLiteral("neu")},
        {"pages with information",
         withPassword()
             .word("cat")
             .word("3-2")
             .word("update_info")
             .value(path("adv.txt"))
             .word("output")
             .value(path("out.pdf"))
             .text(),
         Pages{3, 2},
         {}},
        {"password bound to a handle",
         EngineCommand()
             .input("X", locked)
             .input("Y", other)
             .word("input_pw")
             .input("X", password)
             .word("cat")
             .word("Xend")
             .word("Y1")
             .word("output")
             .value(path("out.pdf"))
             .text(),
         Pages{5, 101},
         {}},
    };
    for (const Job& job : jobs) {
        // init() runs once for the data row, not for each job. Without this the output of the job
        // before would be in the way, or be taken for the new one.
        QFile::remove(path("out.pdf"));
        QVERIFY2(job.command, job.name);
        const EngineOutcome result = CallEngineDirectly(*job.command);
        // The inner brackets make a QByteArray first. Two plain C strings cannot be added, so the
        // sum would not compile without them.
        QVERIFY2(result.code == 0, qPrintable(job.name + (": " + result.errorText)));
        QVERIFY2(ReadPageNumbers(path("out.pdf"), job.outputPassword) == job.pages, job.name);
        QVERIFY2(IsEncrypted(path("out.pdf")) == !job.outputPassword.isEmpty(), job.name);
    }
}

void TestPageEngine::bindsPasswordsToHandles_data()
{
    QTest::addColumn<QString>("passwordX"); // empty: X is not protected
    QTest::addColumn<QString>("passwordY");
    QTest::addColumn<QStringList>("passwordWords"); // after input_pw: "H=password" or one password
    QTest::addColumn<QStringList>("ranges");
    QTest::addColumn<Pages>("expected");
    // X shows pages 1 to 3, Y 101 to 103.
    QTest::newRow("the second input locked")
        << QString() << "secret" << QStringList{"Y=secret"} << QStringList{"X1-end", "Y1-end"}
        << PageSpan(1, 3) + PageSpan(101, 103);
    QTest::newRow("each input its own password")
        << "alpha"
        << "beta" << QStringList{"X=alpha", "Y=beta"} << QStringList{"Y2", "X1"} << Pages{102, 1};
    // The passwords are given in the reverse order of the inputs, so matching them by position
    // would try each on the wrong file.
    QTest::newRow("bindings in another order")
        << "alpha"
        << "beta" << QStringList{"Y=beta", "X=alpha"} << QStringList{"X3", "Y3"} << Pages{3, 103};
    QTest::newRow("blanks and accents in a bound password")
        << QString() << "mein Wort für dich" << QStringList{"Y=mein Wort für dich"}
        << QStringList{"Yend"} << Pages{103};
    // X is locked and has its password bound, but no page is taken from it. The binding has to be
    // accepted nonetheless, and Y supplies the only page.
    QTest::newRow("a binding for an input no range uses")
        << "alpha" << QString() << QStringList{"X=alpha"} << QStringList{"Y1"} << Pages{101};
    // A password without a handle is tried on every input, so one is enough when the inputs share
    // it.
    QTest::newRow("one password for every input")
        << "same"
        << "same" << QStringList{"same"} << QStringList{"Y1", "X1"} << Pages{101, 1};
}

void TestPageEngine::bindsPasswordsToHandles()
{
    QFETCH(QString, passwordX);
    QFETCH(QString, passwordY);
    QFETCH(QStringList, passwordWords);
    QFETCH(QStringList, ranges);
    QFETCH(Pages, expected);
    // Writes one input and returns its path. An empty password leaves the file unprotected, which
    // lets a row lock either input or both.
    const auto input = [&](const QString& name, int firstNumber, const QString& password) {
        PdfFixtureOptions options;
        options.firstPageNumber = firstNumber;
        if (!password.isEmpty()) {
            options.protection = FixtureProtection::Aes256;
            options.userPassword = password;
            options.ownerPassword = QStringLiteral("owner");
        }
        WriteFixturePdf(path(name), options);
        return path(name);
    };
    EngineCommand command;
    command.input("X", input("x.pdf", 1, passwordX)).input("Y", input("y.pdf", 101, passwordY));
    command.word("input_pw");
    // Quoted as the program's command builder quotes them: Y="secret".
    for (const QString& word : passwordWords) {
        // Split at the first equals sign, so "Y=secret" becomes the handle Y with secret, and any
        // later sign stays in the password. Without a sign the index is -1 and the whole word is
        // one password for all inputs.
        const qsizetype equals = word.indexOf(u'=');
        if (equals > 0)
            command.input(word.left(equals), word.mid(equals + 1));
        else
            command.value(word);
    }
    command.word("cat");
    for (const QString& range : ranges)
        command.word(range);
    command.word("output").value(path("out.pdf"));
    // Makes sure that there is a text before it is dereferenced below.
    QVERIFY(command.text());

    const EngineOutcome result = CallEngineDirectly(*command.text());
    QVERIFY2(result.code == 0, result.errorText.constData());
    QCOMPARE(ReadPageNumbers(path("out.pdf")), expected);
    // The locks of the inputs do not pass to the output: without user_pw it is unprotected.
    QVERIFY(!IsEncrypted(path("out.pdf")));
}

void TestPageEngine::limitsTheUserPasswordLength_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");
    // AES-256 in PDF uses at most 127 bytes of a password. The limit counts UTF-8 bytes, not
    // characters: 63 times "é" and one "a" are 64 characters but 63 × 2 + 1 = 127 bytes, while 64
    // times "é" are 128.
    QTest::newRow("127 bytes") << QString(127, u'a') << true;
    QTest::newRow("128 bytes") << QString(128, u'a') << false;
    QTest::newRow("127 bytes of accented text") << QString(63, u'é') + u'a' << true;
    QTest::newRow("128 bytes of accented text") << QString(64, u'é') << false;
}

void TestPageEngine::limitsTheUserPasswordLength()
{
    QFETCH(QString, password);
    QFETCH(bool, accepted);
    // Holds the table to its own rule, so a row with a miscounted length fails here and not as an
    // apparent fault of the engine.
    QCOMPARE(password.toUtf8().size() <= 127, accepted);
    fixture("in.pdf", 2);
    const auto command = FinishingCommand(path("in.pdf"), std::nullopt, path("out.pdf"), password);
    // The command can be built for either length; it is the engine that refuses.
    QVERIFY(command);

    const EngineOutcome result = CallEngineDirectly(*command);
    if (!accepted) {
        QCOMPARE(result.code, 1);
        QCOMPARE(result.errorText,
                 QByteArray("pgePS: the user password is longer than 127 bytes\n"));
        QCOMPARE(folderEntries(), QStringList{"in.pdf"});
        return;
    }
    QVERIFY2(result.code == 0, result.errorText.constData());
    QVERIFY(OpensWithPassword(path("out.pdf"), password));
    // One character less must not open the file. This shows that the password counts up to its
    // last byte and was not cut short on the way.
    QVERIFY(!OpensWithPassword(path("out.pdf"), password.chopped(1)));
    QCOMPARE(ReadPageNumbers(path("out.pdf"), password), PageSpan(1, 2));
}

void TestPageEngine::weighingInputs()
{
    fixture(QStringLiteral("in.pdf"), 7, 1);
    PdfFixtureOptions padded;
    padded.pages = 2;
    padded.paddingBytesOfPage = {30000, 70000};
    WriteFixturePdf(path(QStringLiteral("padded.pdf")), padded);
    // The padding alone comes to 30000 + 70000 bytes, so a smaller file would mean that it was
    // left out or shrank in compression, and the length comparisons would test little. qFatal ends
    // the program, where a failed QVERIFY would only return from this helper and let the test go
    // on.
    if (QFileInfo(path(QStringLiteral("padded.pdf"))).size() < 100000)
        qFatal("padded.pdf was not made");
    padded.paddingStoredPlain = true;
    WriteFixturePdf(path(QStringLiteral("plainpadded.pdf")), padded);
    if (QFileInfo(path(QStringLiteral("plainpadded.pdf"))).size() < 100000)
        qFatal("plainpadded.pdf was not made");
}

// size_output leaves a file exactly as long as the output the same job
// writes, holding none of its data.
void TestPageEngine::weighsAnOutputWithoutWritingIt_data()
{
    QTest::addColumn<QString>("job"); // the command without its output
    // The rows have no output verb, because the same job is run twice, once written and once
    // weighed, with a different verb added each time.
    QTest::newRow("some pages") << R"(pgePS "{dir}/in.pdf" cat 2-5)";
    QTest::newRow("pages going down") << R"(pgePS "{dir}/in.pdf" cat end-1odd)";
    QTest::newRow("two inputs") << R"(pgePS X="{dir}/in.pdf" Y="{dir}/padded.pdf" cat X1-3 Y2-1)";
    QTest::newRow("protected") << R"(pgePS "{dir}/padded.pdf" cat 1 user_pw "secret")";
    QTest::newRow("data stored plain")
        << R"(pgePS X="{dir}/in.pdf" Y="{dir}/plainpadded.pdf" cat Y2-1 X3)";
    // Here pages that come from neither input must be counted too, as the job makes them itself.
    QTest::newRow("blank pages made by the job")
        << R"(pgePS X="{dir}/in.pdf" Y="{dir}/padded.pdf" cat X1-3 Y2 blank_after_odd)";
}

void TestPageEngine::weighsAnOutputWithoutWritingIt()
{
    QFETCH(QString, job);
    weighingInputs();
    // What stood at the weighed file's name before is not kept.
    writeText(QStringLiteral("weighed.pdf"), QByteArray(200000, 'x'));

    run(expand(job + R"( scratch_output "{dir}/written.pdf")"));
    run(expand(job + R"( size_output "{dir}/weighed.pdf")"));
    const QFileInfo written(path(QStringLiteral("written.pdf")));
    // Guards the comparison below: two empty or nearly empty files would also be of equal length.
    QVERIFY(written.size() > 1000);
    QCOMPARE(QFileInfo(path(QStringLiteral("weighed.pdf"))).size(), written.size());
    struct stat weighed {
    };
    QCOMPARE(::stat(QFile::encodeName(path(QStringLiteral("weighed.pdf"))).constData(), &weighed),
             0);
    // A file whose length is set without writing has no blocks allocated, so the size is there but
    // no data is on the disk. Such a hole reads back as zero bytes, which the next check confirms
    // for the whole length.
    QCOMPARE(weighed.st_blocks, blkcnt_t(0));
    QCOMPARE(ReadFileBytes(path(QStringLiteral("weighed.pdf"))), QByteArray(written.size(), '\0'));
}

// weigh_plain: the output is written with its information and password,
// and the file left beside it is exactly as long as size_output gives for
// the same pages without them, holding none of its data.
void TestPageEngine::weighsAnOutputAsWithoutItsInformationAndPassword_data()
{
    QTest::addColumn<QString>("pages");     // the command up to its pages
    QTest::addColumn<QString>("finishing"); // what the plain weight leaves out
    const QString some = R"(pgePS "{dir}/in.pdf" cat 2-5)";
    const QString two = R"(pgePS X="{dir}/in.pdf" Y="{dir}/padded.pdf" cat X1-3 Y2-1)";
    QTest::newRow("information") << some << R"(update_info "{dir}/adv.txt")";
    QTest::newRow("password") << some << R"(user_pw "secret")";
    // The marker puts the output words between the information and the password, so the verbs are
    // also tested in an order other than the usual one. Rows without the marker get them at the
    // end.
    QTest::newRow("both, two inputs")
        << two << R"(update_info "{dir}/adv.txt" {output} user_pw "secret")";
    QTest::newRow("nothing to leave out") << two << QString();
    // The titles stand in the column for the pages, so both commands carry them and the bookmarks
    // count in both weights. Only the information is left out. The blank in the title is written
    // as %20, which keeps it one word.
    QTest::newRow("bookmarks under titles")
        << R"(pgePS X="{dir}/in.pdf" Y="{dir}/padded.pdf" cat X1-2 Y1 bookmark_titles X=Part%20one)"
        << R"(update_info "{dir}/adv.txt")";
}

void TestPageEngine::weighsAnOutputAsWithoutItsInformationAndPassword()
{
    QFETCH(QString, pages);
    QFETCH(QString, finishing);
    weighingInputs();
    writeText(QStringLiteral("adv.txt"),
              "InfoKey: Title\r\nInfoValue: A title long enough to weigh something\r\n");

    const QString output = R"(output "{dir}/out.pdf" weigh_plain "{dir}/plain.pdf")";
    QString job = pages + u' ' + finishing;
    job = job.contains(QStringLiteral("{output}")) ? job.replace(QStringLiteral("{output}"), output)
                                                   : job + u' ' + output;
    run(expand(job));
    // Run without the finishing words: this is the reference length that the file beside the
    // output has to match.
    run(expand(pages + R"( size_output "{dir}/weighed.pdf")"));
    const qint64 plain = QFileInfo(path(QStringLiteral("plain.pdf"))).size();
    QVERIFY(plain > 1000);
    QCOMPARE(plain, QFileInfo(path(QStringLiteral("weighed.pdf"))).size());
    struct stat left {
    };
    QCOMPARE(::stat(QFile::encodeName(path(QStringLiteral("plain.pdf"))).constData(), &left), 0);
    QCOMPARE(left.st_blocks, blkcnt_t(0));

    // The output itself got what the weight left out.
    const QString out = path(QStringLiteral("out.pdf"));
    // What to expect of the output is read from the words of the row, so the table needs no
    // further columns.
    const bool protectedOutput = finishing.contains(QStringLiteral("user_pw"));
    QCOMPARE(IsEncrypted(out), protectedOutput);
    const QString password = protectedOutput ? QStringLiteral("secret") : QString();
    // The input has no title, so one is found exactly when the row updates the information.
    QCOMPARE(ReadInfoValue(out, QStringLiteral("Title"), password).isEmpty(),
             !finishing.contains(QStringLiteral("update_info")));
    // With nothing left out, the output and its plain weight must be equally long. Otherwise they
    // must differ, which rules out that the file beside the output merely repeats the output's own
    // length.
    if (finishing.isEmpty())
        QCOMPARE(QFileInfo(out).size(), plain);
    else
        QVERIFY(QFileInfo(out).size() != plain);
}

// The plain weight of an output with information, over outputs of 1 to 60
// pages: the numbers of its last objects, and so the lengths of the
// references to them and of the cross-reference table, pass from one digit
// to two and from two to three within the sweep.
void TestPageEngine::weighsOutputsOfEveryLengthAsWithoutTheirInformation()
{
    // Within this function the name is the page count and hides the list type used elsewhere.
    constexpr int Pages = 60;
    fixture(QStringLiteral("in.pdf"), Pages);
    writeText(QStringLiteral("adv.txt"), "InfoKey: Title\r\nInfoValue: Weighed\r\n");
    // /Size in the trailer of a PDF is one more than the highest object number, so it tells how
    // many digits the largest references need.
    const auto objectCount = [](const QString& file) {
        QPDF pdf;
        pdf.processFile(QFile::encodeName(file).constData());
        return pdf.getTrailer().getKey("/Size").getIntValue();
    };
    long long fewest = 0;
    long long most = 0;
    for (int last = 1; last <= Pages; ++last) {
        // The page number is filled in before the folder name, so a percent sign in the path could
        // not be taken for a place marker.
        const QString pages = QStringLiteral(R"(pgePS "{dir}/in.pdf" cat 1-%1)").arg(last);
        // Fresh names: an output is written only where nothing stands.
        for (const char* name : {"out.pdf", "plain.pdf", "weighed.pdf"})
            QFile::remove(path(QLatin1String(name)));
        run(expand(pages + R"( update_info "{dir}/adv.txt" output "{dir}/out.pdf")"
                           R"( weigh_plain "{dir}/plain.pdf")"));
        run(expand(pages + R"( size_output "{dir}/weighed.pdf")"));
        QCOMPARE(QFileInfo(path(QStringLiteral("plain.pdf"))).size(),
                 QFileInfo(path(QStringLiteral("weighed.pdf"))).size());
        QVERIFY(!ReadInfoValue(path(QStringLiteral("out.pdf")), QStringLiteral("Title")).isEmpty());
        const long long objects = objectCount(path(QStringLiteral("out.pdf")));
        // The first round sets the starting value; with the initial 0 the minimum would stay 0 and
        // the check after the loop would pass for any sweep.
        fewest = last == 1 ? objects : std::min(fewest, objects);
        most = std::max(most, objects);
    }
    // A reference such as "9 0 R" grows by one byte at object 10 and again at 100. Unless the
    // counts run from below 10 to at least 100, the sweep has not passed both steps, and it fails
    // even if all lengths agreed.
    QVERIFY2(fewest < 10 && most >= 100,
             qPrintable(QStringLiteral("%1 to %2 objects: no digit boundary passed").arg(fewest).arg(most)));
}

// Makes a main() with a core application only, so the tests need no display. The class is declared
// in this source file, so the generated meta-object code has to be included after it.
QTEST_GUILESS_MAIN(TestPageEngine)
#include "test_pageengine.moc"
