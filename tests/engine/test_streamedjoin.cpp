#include "engine/enginerunner.h"
#include "engine/pagejob.h"
#include "pageenginetestsupport.h"
#include "pdffixtures.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <poppler-qt6.h>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace
{

// The real manual some benchmarks use too; its row is there only where the
// package is installed.
const QString Manual = QStringLiteral("/usr/share/doc/libtasn1-doc/libtasn1.pdf");

std::unique_ptr<QPDF> parsed(const QString& path)
{
    auto pdf = std::make_unique<QPDF>();
    pdf->processFile(QFile::encodeName(path).constData());
    return pdf;
}

void write(QPDF& pdf, const QString& path, bool objectStreams = false)
{
    // The writer keeps the name until it is done.
    const QByteArray name = QFile::encodeName(path);
    QPDFWriter writer(pdf, name.constData());
    if (objectStreams)
        writer.setObjectStreamMode(qpdf_o_generate);
    writer.write();
}

// Object streams and a cross-reference stream.
void writeWithObjectStreams(const QString& source, const QString& target)
{
    write(*parsed(source), target, true);
}

// The pages' resources and media box stand on the page tree only.
void writeWithInheritedResources(const QString& source, const QString& target)
{
    const std::unique_ptr<QPDF> pdf = parsed(source);
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(*pdf).getAllPages();
    QPDFObjectHandle tree = pdf->getRoot().getKey("/Pages");
    tree.replaceKey("/Resources", pages.front().getObjectHandle().getKey("/Resources"));
    tree.replaceKey("/MediaBox", pages.front().getObjectHandle().getKey("/MediaBox"));
    for (QPDFPageObjectHelper& page : pages) {
        page.getObjectHandle().removeKey("/Resources");
        page.getObjectHandle().removeKey("/MediaBox");
    }
    write(*pdf, target);
}

// Every page uses one font object.
void writeWithSharedFont(const QString& source, const QString& target)
{
    const std::unique_ptr<QPDF> pdf = parsed(source);
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(*pdf).getAllPages();
    QPDFObjectHandle font =
        pages.front().getObjectHandle().getKey("/Resources").getKey("/Font").getKey("/F1");
    QVERIFY(font.isIndirect());
    for (QPDFPageObjectHelper& page : pages) {
        QPDFObjectHandle fonts = QPDFObjectHandle::newDictionary();
        fonts.replaceKey("/F1", font);
        QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
        resources.replaceKey("/Font", fonts);
        page.getObjectHandle().replaceKey("/Resources", resources);
    }
    write(*pdf, target);
}

// A file libqpdf reads only by rebuilding its cross-reference table.
void writeDamaged(const QString& source, const QString& target, bool withoutTable)
{
    QByteArray bytes = ReadFileBytes(source);
    const qsizetype xref = bytes.lastIndexOf("\nxref");
    const qsizetype trailer = bytes.lastIndexOf("trailer");
    QVERIFY(xref > 0 && trailer > xref);
    if (withoutTable)
        bytes.remove(xref + 1, trailer - xref - 1);
    else
        bytes.replace(bytes.lastIndexOf("startxref\n") + 10, 3, "999");
    QVERIFY(WriteFileBytes(target, bytes));
}

// The text poppler reads off each page.
QStringList pageTexts(const QString& path, const QString& password = {})
{
    const std::unique_ptr<Poppler::Document> document =
        Poppler::Document::load(path, password.toUtf8(), password.toUtf8());
    if (!document || document->isLocked())
        return {QStringLiteral("cannot open %1").arg(path)};
    QStringList texts;
    for (int i = 0; i < document->numPages(); ++i) {
        const std::unique_ptr<Poppler::Page> page = document->page(i);
        texts << (page ? page->text(QRectF()) : QStringLiteral("no page %1").arg(i));
    }
    return texts;
}

} // namespace

// The engine's join that writes each input as it reads it, on files built
// every way a reader meets: the outputs read back, checked by qpdf and
// poppler, page by page against their sources.
class TestStreamedJoin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY2(QProcess::execute(QStringLiteral("qpdf"), {QStringLiteral("--version")}) == 0,
                 "the qpdf tool checks the outputs");
        PdfFixtureOptions options;
        options.pages = 5;
        options.bookmarks = {{QStringLiteral("Two"), 2}, {QStringLiteral("Four"), 4}};
        options.links = {{1, 3}};
        WriteFixturePdf(path("plain.pdf"), options);
        options.firstPageNumber = 101;
        options.pages = 4;
        options.bookmarks = {};
        options.links = {};
        WriteFixturePdf(path("other.pdf"), options);
        // Neither bookmarks nor links: its pages are written straight from
        // the parsed file.
        options.firstPageNumber = 1;
        options.pages = 5;
        WriteFixturePdf(path("bare.pdf"), options);
        QVERIFY(QFileInfo::exists(path("plain.pdf")) && QFileInfo::exists(path("other.pdf")) &&
                QFileInfo::exists(path("bare.pdf")));
    }

    void outputIsValidAndEveryPageReadsAsItsSource_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("protectOutput");
        QTest::addColumn<QString>("base"); // the file the input is made of
        const QStringList kinds{"plain", "object streams", "inherited resources", "shared font",
                                "form", "AES-256 input", "RC4 input", "startxref wrong",
                                "no xref table", "manual"};
        // Made of a file without bookmarks and links, the input's pages
        // are written straight from it (a form still goes the assembled way).
        const QStringList direct{"plain", "object streams", "inherited resources", "shared font",
                                 "startxref wrong", "no xref table"};
        for (const QString& kind : kinds) {
            if (kind == "manual" && !QFileInfo::exists(Manual))
                continue;
            QTest::newRow(qPrintable(kind)) << kind << false << QStringLiteral("plain.pdf");
            QTest::newRow(qPrintable(kind + ", protected output"))
                << kind << true << QStringLiteral("plain.pdf");
            if (!direct.contains(kind))
                continue;
            QTest::newRow(qPrintable(kind + ", written directly"))
                << kind << false << QStringLiteral("bare.pdf");
            QTest::newRow(qPrintable(kind + ", written directly, protected output"))
                << kind << true << QStringLiteral("bare.pdf");
        }
    }

    // Two inputs joined: the one of the row, whole, then pages of a plain
    // file backwards. Each output page holds the text of its source page,
    // and qpdf finds nothing wrong, also in a protected output.
    void outputIsValidAndEveryPageReadsAsItsSource()
    {
        QFETCH(QString, kind);
        QFETCH(bool, protectOutput);
        QFETCH(QString, base);
        const QString input = path("input.pdf");
        QString password;
        if (kind == "plain") {
            QVERIFY(QFile::copy(path(base), input));
        } else if (kind == "object streams") {
            writeWithObjectStreams(path(base), input);
            QVERIFY(ReadFileBytes(input).contains("/ObjStm"));
        } else if (kind == "inherited resources") {
            writeWithInheritedResources(path(base), input);
        } else if (kind == "shared font") {
            writeWithSharedFont(path(base), input);
        } else if (kind == "form") {
            WriteWithTextField(path(base), input, 1);
        } else if (kind == "AES-256 input" || kind == "RC4 input") {
            PdfFixtureOptions options;
            options.pages = 4;
            options.protection =
                kind == "RC4 input" ? FixtureProtection::Rc4_128 : FixtureProtection::Aes256;
            options.userPassword = password = QStringLiteral("open sesame");
            WriteFixturePdf(input, options);
        } else if (kind == "startxref wrong" || kind == "no xref table") {
            writeDamaged(path(base), input, kind == "no xref table");
        } else {
            QVERIFY(QFile::copy(Manual, input));
        }
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(QFileInfo::exists(input));

        PageJob job;
        job.inputs = {{input, {QStringLiteral("1-end")}, password},
                      {path("other.pdf"), {QStringLiteral("4-1")}, {}}};
        job.output = path("out.pdf");
        // A new output never replaces a file it was not told of.
        QFile::remove(job.output);
        if (protectOutput)
            job.userPassword = QStringLiteral("pw");
        QVERIFY(PageEngineRunner().run(job).succeeded());

        const QString outPassword = protectOutput ? QStringLiteral("pw") : QString();
        const QString faults = QpdfCheckFaults(job.output, outPassword);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
        const QStringList other = pageTexts(path("other.pdf"));
        QStringList expected = pageTexts(input, password);
        for (auto page = other.crbegin(); page != other.crend(); ++page)
            expected << *page;
        QCOMPARE(pageTexts(job.output, outPassword), expected);
        if (protectOutput)
            QCOMPARE(EncryptionRevision(job.output, outPassword), 6);
        else
            QVERIFY(!IsEncrypted(job.output));
        if (kind == "plain") {
            // The other file has neither bookmarks nor links.
            QCOMPARE(ReadBookmarkLines(job.output, outPassword), ReadBookmarkLines(input));
            QCOMPARE(ReadInternalLinks(job.output, outPassword), ReadInternalLinks(input));
        }
        QVERIFY(QFile::remove(input));
    }

    // Pages whose shape stands on page tree nodes above them keep it, one
    // page per output and all joined backwards: media box, crop box and
    // rotation read on each output page as on its source page.
    void pagesKeepTheShapeTheyInherit()
    {
        PdfFixtureOptions options;
        options.pages = 4;
        options.shapeOfPage = {{595, 842, 90, 10}, {612, 792, 0, 0}, {420, 595, 270, 25},
                               {842, 595, 180, 0}};
        options.shapesInherited = true;
        WriteFixturePdf(path("shapes.pdf"), options);
        const std::unique_ptr<QPDF> source = parsed(path("shapes.pdf"));
        std::vector<QPDFPageObjectHelper> sourcePages =
            QPDFPageDocumentHelper(*source).getAllPages();
        QCOMPARE(sourcePages.size(), std::size_t(4));
        QVERIFY(!sourcePages[0].getObjectHandle().hasKey("/MediaBox"));
        const auto shape = [](QPDFPageObjectHelper& page) {
            QStringList said;
            for (const char* key : {"/MediaBox", "/CropBox", "/Rotate"})
                said << QString::fromStdString(page.getAttribute(key, false).unparseResolved());
            return said;
        };
        const auto compareShapes = [&](const QString& output, const std::vector<int>& numbers) {
            QVERIFY2(QpdfCheckFaults(output).isEmpty(), qPrintable(QpdfCheckFaults(output)));
            const std::unique_ptr<QPDF> out = parsed(output);
            std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(*out).getAllPages();
            QCOMPARE(pages.size(), numbers.size());
            for (std::size_t i = 0; i < numbers.size(); ++i)
                QCOMPARE(shape(pages[i]), shape(sourcePages[std::size_t(numbers[i] - 1)]));
        };
        for (int number = 1; number <= 4; ++number) {
            PageJob job;
            job.inputs = {{path("shapes.pdf"), {QString::number(number)}, {}}};
            job.output = path(QStringLiteral("shape%1.pdf").arg(number));
            QVERIFY(PageEngineRunner().run(job).succeeded());
            compareShapes(job.output, {number});
        }
        PageJob job;
        job.inputs = {{path("shapes.pdf"), {QStringLiteral("4-1")}, {}},
                      {path("other.pdf"), {QStringLiteral("1")}, {}}};
        job.output = path("shapes-joined.pdf");
        QVERIFY(PageEngineRunner().run(job).succeeded());
        QVERIFY2(QpdfCheckFaults(job.output).isEmpty(), qPrintable(QpdfCheckFaults(job.output)));
        const std::unique_ptr<QPDF> out = parsed(job.output);
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(*out).getAllPages();
        QCOMPARE(pages.size(), std::size_t(5));
        for (std::size_t i = 0; i < 4; ++i)
            QCOMPARE(shape(pages[i]), shape(sourcePages[3 - i]));
        const QStringList texts = pageTexts(path("shapes.pdf"));
        QCOMPARE(pageTexts(job.output),
                 (QStringList{texts[3], texts[2], texts[1], texts[0],
                              pageTexts(path("other.pdf"))[0]}));
    }

    // References from a page to other pages of its file (an annotation's
    // /P, a page action's destination, a bead) bring no other page into an
    // output that takes it alone: they are written as null, the reference
    // to the page itself stays.
    void aPageBringsNoOtherPageAlong()
    {
        const std::unique_ptr<QPDF> pdf = parsed(path("bare.pdf"));
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(*pdf).getAllPages();
        QCOMPARE(pages.size(), std::size_t(5));
        QPDFObjectHandle page = pages[1].getObjectHandle();
        const auto note = [&] {
            return pdf->makeIndirectObject(QPDFObjectHandle::parse(
                "<< /Type /Annot /Subtype /Text /Rect [10 10 30 30] /Contents (note) >>"));
        };
        QPDFObjectHandle toOther = note();
        toOther.replaceKey("/P", pages[3].getObjectHandle());
        QPDFObjectHandle toItself = note();
        toItself.replaceKey("/P", page);
        page.replaceKey("/Annots", QPDFObjectHandle::newArray({toOther, toItself}));
        QPDFObjectHandle action = QPDFObjectHandle::parse("<< /S /GoTo >>");
        action.replaceKey("/D", QPDFObjectHandle::newArray({pages[4].getObjectHandle(),
                                                           QPDFObjectHandle::newName("/Fit")}));
        QPDFObjectHandle actions = QPDFObjectHandle::newDictionary();
        actions.replaceKey("/O", action);
        page.replaceKey("/AA", actions);
        QPDFObjectHandle bead = pdf->makeIndirectObject(QPDFObjectHandle::parse(
            "<< /Type /Bead /R [0 0 100 100] >>"));
        bead.replaceKey("/P", pages[0].getObjectHandle());
        bead.replaceKey("/N", bead);
        bead.replaceKey("/V", bead);
        page.replaceKey("/B", QPDFObjectHandle::newArray({bead}));
        write(*pdf, path("reaching.pdf"));

        for (const bool protect : {false, true}) {
            PageJob job;
            job.inputs = {{path("reaching.pdf"), {QStringLiteral("2")}, {}}};
            job.output = path(protect ? "alone-protected.pdf" : "alone.pdf");
            if (protect)
                job.userPassword = QStringLiteral("pw");
            QVERIFY(PageEngineRunner().run(job).succeeded());
            const QString password = protect ? QStringLiteral("pw") : QString();
            QVERIFY2(QpdfCheckFaults(job.output, password).isEmpty(),
                     qPrintable(QpdfCheckFaults(job.output, password)));
            QCOMPARE(pageTexts(job.output, password), pageTexts(path("reaching.pdf")).mid(1, 1));

            auto out = std::make_unique<QPDF>();
            out->processFile(QFile::encodeName(job.output).constData(),
                             protect ? "pw" : nullptr);
            int pageObjects = 0;
            for (QPDFObjectHandle object : out->getAllObjects())
                if (object.isDictionaryOfType("/Page") || object.isDictionaryOfType("/Pages"))
                    ++pageObjects;
            QCOMPARE(pageObjects, 2); // the page and the tree of the output
            std::vector<QPDFPageObjectHelper> outPages =
                QPDFPageDocumentHelper(*out).getAllPages();
            QCOMPARE(outPages.size(), std::size_t(1));
            QPDFObjectHandle copy = outPages[0].getObjectHandle();
            QPDFObjectHandle annotations = copy.getKey("/Annots");
            QVERIFY(annotations.isArray());
            QCOMPARE(annotations.getArrayNItems(), 2);
            QVERIFY(annotations.getArrayItem(0).getKey("/P").isNull());
            QCOMPARE(annotations.getArrayItem(1).getKey("/P").getObjGen(), copy.getObjGen());
            QVERIFY(copy.getKey("/AA").getKey("/O").getKey("/D").getArrayItem(0).isNull());
            QVERIFY(copy.getKey("/B").getArrayItem(0).getKey("/P").isNull());
        }
    }

    // One form joined twice gives two forms: the second one's field is
    // renamed, so that each keeps its own value.
    void fieldsOfOneFormJoinedTwiceStayApart()
    {
        WriteWithTextField(path("plain.pdf"), path("form.pdf"), 0);
        QVERIFY(QFile::copy(path("form.pdf"), path("form2.pdf")));
        PageJob job;
        job.inputs = {{path("form.pdf"), {QStringLiteral("1")}, {}},
                      {path("form2.pdf"), {QStringLiteral("1")}, {}},
                      {path("other.pdf"), {QStringLiteral("1")}, {}}};
        job.output = path("forms.pdf");
        QVERIFY(PageEngineRunner().run(job).succeeded());
        QVERIFY2(QpdfCheckFaults(job.output).isEmpty(), qPrintable(QpdfCheckFaults(job.output)));

        const std::unique_ptr<QPDF> out = parsed(job.output);
        QPDFAcroFormDocumentHelper form(*out);
        std::vector<QPDFFormFieldObjectHelper> fields = form.getFormFields();
        QCOMPARE(fields.size(), std::size_t(2));
        QVERIFY(fields[0].getFullyQualifiedName() != fields[1].getFullyQualifiedName());
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(*out).getAllPages();
        QCOMPARE(pages.size(), std::size_t(3));
        for (int i = 0; i < 2; ++i) {
            const auto widgets = form.getWidgetAnnotationsForPage(pages[std::size_t(i)]);
            QCOMPARE(widgets.size(), std::size_t(1));
            QCOMPARE(form.getFieldForAnnotation(widgets[0]).getValueAsString(),
                     std::string("Anna"));
        }
    }

    void outputTakesTheHighestVersionOfItsInputs_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<QByteArray>("header");  // the output's
        QTest::addColumn<QByteArray>("catalog"); // its catalog's /Version, if any
        QTest::newRow("both 1.3") << QByteArray("1.3") << QByteArray("1.3") << QByteArray("1.3")
                                  << QByteArray();
        QTest::newRow("a later one higher")
            << QByteArray("1.4") << QByteArray("1.6") << QByteArray("1.4") << QByteArray("/1.6");
        QTest::newRow("the first one higher")
            << QByteArray("1.7") << QByteArray("1.5") << QByteArray("1.7") << QByteArray();
        QTest::newRow("2.0") << QByteArray("1.3") << QByteArray("2.0") << QByteArray("1.3")
                             << QByteArray("/2.0");
        QTest::newRow("below 1.3 counts as 1.3")
            << QByteArray("1.1") << QByteArray("1.2") << QByteArray("1.3") << QByteArray();
        QTest::newRow("a header without a version counts as 1.3")
            << QByteArray("x.y") << QByteArray("1.4") << QByteArray("1.3") << QByteArray("/1.4");
    }

    // The engine reads each input's version itself; the output says the
    // highest, in its header or its catalog.
    void outputTakesTheHighestVersionOfItsInputs()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, catalog);
        const auto withHeader = [&](const QByteArray& version, const QString& target) {
            QByteArray bytes = ReadFileBytes(path("plain.pdf"));
            QVERIFY(bytes.startsWith("%PDF-1.3"));
            bytes.replace(5, 3, version); // as long: the offsets stay right
            QVERIFY(WriteFileBytes(target, bytes));
        };
        withHeader(first, path("v1.pdf"));
        withHeader(second, path("v2.pdf"));
        QVERIFY(!QTest::currentTestFailed());
        PageJob job;
        job.inputs = {{path("v1.pdf"), {QStringLiteral("1")}, {}},
                      {path("v2.pdf"), {QStringLiteral("2")}, {}}};
        job.output = path("versions.pdf");
        QFile::remove(job.output);
        QVERIFY(PageEngineRunner().run(job).succeeded());
        QVERIFY2(QpdfCheckFaults(job.output).isEmpty(), qPrintable(QpdfCheckFaults(job.output)));
        const std::unique_ptr<QPDF> out = parsed(job.output);
        QCOMPARE(QByteArray::fromStdString(out->getPDFVersion()), header);
        QPDFObjectHandle version = out->getRoot().getKey("/Version");
        QCOMPARE(version.isName() ? QByteArray::fromStdString(version.getName()) : QByteArray(),
                 catalog);
    }

    void stopFileEndsTheJoinBetweenInputs_data()
    {
        QTest::addColumn<bool>("abandons");
        QTest::newRow("the inputs joined so far are written") << false;
        QTest::newRow("nothing is written") << true;
    }

    // A stop file standing before the job starts: the first input is read,
    // no other one.
    void stopFileEndsTheJoinBetweenInputs()
    {
        QFETCH(bool, abandons);
        const QString stop = path("stop");
        QVERIFY(WriteFileBytes(stop, ""));
        PageJob job;
        job.inputs = {{path("plain.pdf"), {QStringLiteral("2-1")}, {}},
                      {path("other.pdf"), {QStringLiteral("1-end")}, {}}};
        job.output = path(abandons ? "abandoned.pdf" : "stopped.pdf");
        job.stopFile = stop;
        job.stopAbandons = abandons;
        const EngineReport report = PageEngineRunner().run(job);
        if (abandons) {
            QVERIFY(!report.succeeded());
            QCOMPARE(report.reason, QStringLiteral("stopped before the output was complete"));
            QVERIFY(!QFileInfo::exists(job.output));
            QCOMPARE(FolderEntries(m_dir.path()).filter(QStringLiteral("pgePS")), QStringList());
        } else {
            QVERIFY(report.succeeded());
            QCOMPARE(ReadPageNumbers(job.output), (std::vector<int>{2, 1}));
        }
        // Without the file the same job joins both.
        QVERIFY(QFile::remove(stop));
        QFile::remove(job.output); // a new output never replaces a file it was not told of
        QVERIFY(PageEngineRunner().run(job).succeeded());
        QCOMPARE(ReadPageNumbers(job.output), (std::vector<int>{2, 1, 101, 102, 103, 104}));
    }

    // Stopped after an input of an odd page count, the output still ends
    // with its blank page: it stays even, every input on an odd page. The
    // same file twice in a row is one source for the join, yet two inputs.
    void aStoppedJoinKeepsTheBlankPageOfItsLastInput()
    {
        const QString stop = path("stop");
        QVERIFY(WriteFileBytes(stop, ""));
        PageJob job;
        job.inputs = {{path("plain.pdf"), {QStringLiteral("3")}, {}},
                      {path("other.pdf"), {QStringLiteral("1-end")}, {}}};
        job.output = path("padded.pdf");
        job.stopFile = stop;
        job.blankAfterOdd = true;
        QVERIFY(PageEngineRunner().run(job).succeeded());
        QCOMPARE(ReadPageNumbers(job.output), (std::vector<int>{3, 0}));
        QVERIFY(QFile::remove(stop));
        QVERIFY(QFile::remove(job.output));
        job.inputs = {{path("plain.pdf"), {QStringLiteral("3")}, {}},
                      {path("plain.pdf"), {QStringLiteral("1"), QStringLiteral("2")}, {}},
                      {path("other.pdf"), {QStringLiteral("2-end")}, {}}};
        QVERIFY(PageEngineRunner().run(job).succeeded());
        QCOMPARE(ReadPageNumbers(job.output), (std::vector<int>{3, 0, 1, 2, 102, 103, 104, 0}));
    }

    void manyInputsJoinUnderAFixedAddressSpace_data()
    {
        QTest::addColumn<bool>("bookmarks");
        QTest::newRow("inputs with bookmarks, assembled") << true;
        QTest::newRow("plain inputs, written directly") << false;
    }

    // Many inputs under an address space that holds the engine with one
    // input parsed, far from all of them: the memory of a join does not
    // grow with its inputs.
    void manyInputsJoinUnderAFixedAddressSpace()
    {
        QFETCH(bool, bookmarks);
        // A folder of each row's own, gone with its 400 inputs.
        QTemporaryDir rowDir(m_dir.filePath(QStringLiteral("many-XXXXXX")));
        QVERIFY(rowDir.isValid());
        const auto at = [&](const QString& name) { return rowDir.filePath(name); };
        const int inputs = 400;
        PdfFixtureOptions options;
        options.pages = 40;
        if (bookmarks)
            options.bookmarks = {{QStringLiteral("Start"), 1}, {QStringLiteral("End"), 40}};
        WriteFixturePdf(at(QStringLiteral("chapter.pdf")), options);
        QVERIFY(QFileInfo::exists(at(QStringLiteral("chapter.pdf"))));
        std::vector<HandleInput> handles;
        QStringList ranges;
        for (int i = 0; i < inputs; ++i) {
            const QString copy = at(QStringLiteral("chapter%1.pdf").arg(i));
            QVERIFY(QFile::copy(at(QStringLiteral("chapter.pdf")), copy));
            handles.push_back({PageJobHandle(i), copy});
            ranges << PageJobHandle(i) + QStringLiteral("1-end");
        }
        const std::optional<QString> command =
            HandleCatCommand(handles, ranges, at(QStringLiteral("many.pdf")));
        QVERIFY(command);
        ChildJobOptions limits;
        limits.timeoutMs = 120000;
#ifndef __SANITIZE_ADDRESS__
        // The sanitizer reserves far more address space than any cap; its
        // build checks the output alone.
        limits.addressSpaceLimit = AddressSpaceLimit;
#endif
        const EngineOutcome outcome = RunEngineInChild(*command, limits);
        QVERIFY2(outcome.code == 0, outcome.errorText.constData());
        QCOMPARE(int(ReadPageNumbers(at(QStringLiteral("many.pdf"))).size()), inputs * 40);
        QCOMPARE(ReadBookmarkLines(at(QStringLiteral("many.pdf"))).size(),
                 bookmarks ? 2 * inputs : 0);
        QVERIFY2(QpdfCheckFaults(at(QStringLiteral("many.pdf"))).isEmpty(), "qpdf finds faults");

        // The limit is a real one: held whole (as a job that comes back to
        // its first input after the others is), the inputs do not fit.
        const std::optional<QString> assembled = HandleCatCommand(
            handles, ranges + QStringList{PageJobHandle(0) + QStringLiteral("1")},
            at(QStringLiteral("whole.pdf")));
        QVERIFY(assembled);
#ifndef __SANITIZE_ADDRESS__
        QVERIFY(RunEngineInChild(*assembled, limits).code != 0);
#endif
    }

private:
    // Far below what 16,000 pages need held at once, well above one input.
    static constexpr qint64 AddressSpaceLimit = 160LL * 1024 * 1024;

    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString path(const char* name) const { return path(QString::fromLatin1(name)); }

    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestStreamedJoin)
#include "test_streamedjoin.moc"
