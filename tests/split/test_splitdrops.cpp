/*
 * Simulates file drops on the split source page and checks that a single PDF fills in the path,
 * while anything else gives one message and leaves the text alone. For each test and data row,
 * init builds a new start page and message recorder, and openSourcePage clicks through to the page
 * under test. The files on disk are made once and shared.
 */
#include "app/startpage.h"
#include "drops.h"
#include "pdffixtures.h"
#include "split/splitinfopage.h"
#include "split/splitsourcepage.h"
#include "testfiles.h"
#include "testsupport.h"
#include "widgetdriver.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using Source = CTamberSelectPDFFileToSplitDlg;

namespace
{

// Drops paths on the page at point and lets it handle them once the drag
// is over.
void dropOn(QWidget* page, const QStringList& paths, const QPoint& at)
{
    DragAndDrop(page, *FileDragData(paths), at);
    // Work the page queued during the drop has to run before the caller compares texts and
    // messages.
    QCoreApplication::processEvents();
}

} // namespace

class TestSplitDrops : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString report, other, notes;
    // Owned by hand: created in init and deleted in cleanup, so it is valid only within one test.
    ScriptedMessages* messages = nullptr;
    std::unique_ptr<CVelumarcProjDlg> start;

    // The cast is not checked at run time, so the template id must belong to the type Source.
    Source* openSourcePage()
    {
        click(start.get(), CVelumarcProjDlg::NextId);
        return static_cast<Source*>(start->ownedPage(Source::TemplateId));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        report = dir.filePath(QStringLiteral("Report.PDF"));
        WriteFixturePdf(report);
        other = dir.filePath(QStringLiteral("other.pdf"));
        WriteFixturePdf(other);
        notes = dir.filePath(QStringLiteral("notes.txt"));
        MakeFile(notes, "text\n");
        // A folder with a PDF's name, to show that the ending alone is not enough.
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("folder.pdf"))));
    }

    void init()
    {
        messages = new ScriptedMessages;
        start = std::make_unique<CVelumarcProjDlg>();
        start->show();
    }

    void cleanup()
    {
        // The pages go before the messages object, the reverse of the order in init.
        start.reset();
        delete messages;
    }

    void aPdfDroppedAnywhereFillsInThePath()
    {
        Source* page = openSourcePage();
        QVERIFY(page && page->acceptDrops());
        auto* edit = control<QLineEdit>(page, Source::PathEditId);
        // The edit box leaves drops to the page, which takes them as paths.
        QVERIFY(!edit->acceptDrops());
        dropOn(page, {report}, edit->geometry().center());
        QCOMPARE(page->pathText(), report);
        // Near the bottom left corner, away from the edit box. The second path replaces the first.
        dropOn(page, {other}, QPoint(5, page->height() - 5));
        QCOMPARE(page->pathText(), other);
        QVERIFY(messages->texts().isEmpty());
        // Nothing else happened: the page waits for Next.
        QVERIFY(page->isVisible());
        QVERIFY(!page->ownedPage(CTamberPDFFileSplitInfoDlg::TemplateId));
    }

    void anythingButOnePdfIsRefused_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("message");
        const QString oneFile = QStringLiteral("Please drop only one PDF file to split.");
        const QString noPdf =
            QStringLiteral("Please select valid PDF file to continue the split process.");
        QTest::newRow("two PDFs") << QStringList{"Report.PDF", "other.pdf"} << oneFile;
        // The number of files is judged before their kind, so this mix gets the message about one
        // file.
        QTest::newRow("a PDF and a text") << QStringList{"other.pdf", "notes.txt"} << oneFile;
        QTest::newRow("a text") << QStringList{"notes.txt"} << noPdf;
        QTest::newRow("a folder named like a PDF") << QStringList{"folder.pdf"} << noPdf;
        QTest::newRow("a file no more there") << QStringList{"gone.pdf"} << noPdf;
    }

    void anythingButOnePdfIsRefused()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, message);
        Source* page = openSourcePage();
        auto* edit = control<QLineEdit>(page, Source::PathEditId);
        // Text is put in first so that a refused drop that cleared or changed it would show.
        edit->setText(QStringLiteral("typed.pdf"));
        QStringList paths;
        for (const QString& name : names)
            paths << dir.filePath(name);
        dropOn(page, paths, edit->geometry().center());
        // Comparing whole lists also proves that exactly one message appeared.
        QCOMPARE(messages->texts(), QStringList{message});
        QCOMPARE(messages->shown().first().kind, MessageKind::Notice);
        QCOMPARE(page->pathText(), QStringLiteral("typed.pdf"));
    }
};

// Widgets need the full QApplication that this macro creates.
QTEST_MAIN(TestSplitDrops)
#include "test_splitdrops.moc"
