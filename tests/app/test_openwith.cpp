/*
 * These tests start the program's work from file paths, from the command line's arguments to the
 * page that ends up on screen. FilesToOpen turns the arguments into absolute paths, and the start
 * page's openFiles then picks the way: one file goes to the split pages, several go to the merge
 * list. Each page is looked up by its template id on the page that owns it, so the split
 * information page is reached through the source page. Every test gets a new start page, while the
 * temporary folder serves them all.
 */
#include "app/application.h"
#include "app/startpage.h"
#include "common/workfolder.h"
#include "merge/mergelistpage.h"
#include "pdffixtures.h"
#include "split/splitinfopage.h"
#include "split/splitsourcepage.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The program started on files, as the desktop's "Open With" starts it.
class TestOpenWith : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The folder is made once, with the test object, so this check repeats for each test.
        QVERIFY(m_dir.isValid());
        m_start = std::make_unique<CVelumarcProjDlg>();
        m_start->show();
    }

    void cleanup()
    {
        // The start page goes first, so that it no longer exists when the work folder is cleaned.
        m_start.reset();
        CleanWorkFolder();
    }

    void filesAreMadeAbsolute()
    {
        const QString here = QDir::currentPath();
        // The first argument is the program's name and is dropped, the empty one is left out, and
        // the relative one is joined to the current folder.
        QCOMPARE(FilesToOpen({QStringLiteral("velumarc"), QStringLiteral("a.pdf"), QString(),
                              QStringLiteral("/x/b.pdf")}),
                 (QStringList{here + QStringLiteral("/a.pdf"), QStringLiteral("/x/b.pdf")}));
        QCOMPARE(FilesToOpen({QStringLiteral("velumarc")}), QStringList());
    }

    // One file: the split path, inspected at once, shows the file.
    void oneFileOpensTheSplitPath()
    {
        const QString pdf = fixture(QStringLiteral("report.pdf"), 4);
        ScriptedMessages messages;
        m_start->openFiles({pdf});
        auto* source = qobject_cast<CTamberSelectPDFFileToSplitDlg*>(
            m_start->ownedPage(CTamberSelectPDFFileToSplitDlg::TemplateId));
        QVERIFY(source);
        auto* info = qobject_cast<CTamberPDFFileSplitInfoDlg*>(
            source->ownedPage(CTamberPDFFileSplitInfoDlg::TemplateId));
        QVERIFY(info);
        QVERIFY(info->isVisible());
        // Just one page of the chain is on screen: the earlier ones still exist but are hidden.
        QVERIFY(!m_start->isVisible() && !source->isVisible());
        QCOMPARE(info->fileInfo().path, pdf);
        QCOMPARE(info->fileInfo().pageCount, std::optional<int>(4));
        QVERIFY(messages.texts().isEmpty());
    }

    // A path that names nothing gets what a typed path gets, on the page it was typed on.
    void aMissingFileIsToldOnTheSourcePage()
    {
        ScriptedMessages messages;
        m_start->openFiles({m_dir.filePath(QStringLiteral("gone.pdf"))});
        WizardPage* source = m_start->ownedPage(CTamberSelectPDFFileToSplitDlg::TemplateId);
        QVERIFY(source && source->isVisible());
        // The information page is not even created, since the source page never got past its own
        // check.
        QVERIFY(!source->ownedPage(CTamberPDFFileSplitInfoDlg::TemplateId));
        QCOMPARE(messages.texts(),
                 QStringList{QStringLiteral(
                     "Please select valid PDF file to continue the split process.")});
    }

    // Several files: the merge list, in the order given, with a message for
    // the one that is no PDF.
    void severalFilesOpenTheMergeList()
    {
        const QString first = fixture(QStringLiteral("first.pdf"), 2);
        const QString text = m_dir.filePath(QStringLiteral("notes.pdf"));
        QFile notes(text);
        // The name ends in .pdf but the content is plain text, so the refusal must come from what
        // the file holds.
        QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("just text\n") > 0);
        notes.close();
        const QString second = fixture(QStringLiteral("second.pdf"), 3);
        ScriptedMessages messages;
        // Four paths give two entries: second, then first. The text file is refused and the
        // repeated path is skipped.
        m_start->openFiles({second, text, first, second});

        auto* list = qobject_cast<CTamberPDFMergeFilesDlg1*>(
            m_start->ownedPage(CTamberPDFMergeFilesDlg1::TemplateId));
        QVERIFY(list);
        QVERIFY(list->isVisible());
        QCOMPARE(list->list().size(), 2); // the second "second.pdf" is skipped, as a duplicate
        QCOMPARE(list->list().at(0).path, second);
        QCOMPARE(list->list().at(1).path, first);
        // One message is expected in all, so the duplicate is dropped without a word.
        QCOMPARE(messages.texts(),
                 QStringList{text + QStringLiteral("\nSelected file is not PDF file")});
    }

private:
    QString fixture(const QString& name, int pages)
    {
        const QString path = m_dir.filePath(name);
        PdfFixtureOptions options;
        options.pages = pages;
        WriteFixturePdf(path, options);
        // QVERIFY cannot be used here, as it returns no value from a function that must return a
        // path.
        if (!QFile::exists(path))
            qFatal("the fixture %s was not made", qPrintable(path));
        return path;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<CVelumarcProjDlg> m_start;
};

QTEST_MAIN(TestOpenWith)
#include "test_openwith.moc"
