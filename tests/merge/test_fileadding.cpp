#include "merge/fileadding.h"
#include "merge/pdfsearch.h"
#include "scriptedrun.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

namespace
{

// An inspection that accepts every path not containing "bad" and records
// what it was asked.
struct FakeInspection {
    QStringList asked;
    // What the user does while path is being read (press Stop, say).
    std::function<void(const QString& path)> whileReading;

    MergeInspection function()
    {
        return [this](const QString& path) -> std::optional<MergeItem> {
            asked << path;
            if (whileReading)
                whileReading(path);
            if (path.contains(QLatin1String("bad")))
                return std::nullopt;
            if (path.contains(QLatin1String("throws")))
                throw std::runtime_error("broken");
            return MergeItem{path, 1, 3, PasswordState::none(), {}};
        };
    }
};

QStringList pathsOf(const MergeList& list)
{
    QStringList paths;
    for (const MergeItem& item : list.items())
        paths << item.path;
    return paths;
}

} // namespace

class TestFileAdding : public QObject
{
    Q_OBJECT

    QTemporaryDir tree;
    QString top;

    QString at(const QString& relative) const { return top + QLatin1Char('/') + relative; }

private slots:
    // top/a.pdf, top/B.PDF, top/d.pdf.bak, top/readme, top/.hidden.pdf,
    // top/sub/c.Pdf, top/sub/up -> top, top/sub/twin -> top/sub
    void initTestCase()
    {
        QVERIFY(tree.isValid());
        top = tree.path() + QStringLiteral("/top");
        QVERIFY(QDir().mkpath(at(QStringLiteral("sub"))));
        for (const char* name :
             {"a.pdf", "B.PDF", "d.pdf.bak", "readme", ".hidden.pdf", "sub/c.Pdf"})
            MakeFile(at(QString::fromLatin1(name)));
        QVERIFY(QFile::link(top, at(QStringLiteral("sub/up"))));
        QVERIFY(QFile::link(at(QStringLiteral("sub")), at(QStringLiteral("sub/twin"))));
    }

    void pdfNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("pdf");
        QTest::newRow("a.pdf") << "a.pdf" << true;
        QTest::newRow("B.PDF") << "B.PDF" << true;
        QTest::newRow("c.Pdf") << "c.Pdf" << true;
        QTest::newRow("two dots") << "x.y.pdf" << true;
        QTest::newRow("only the ending") << ".pdf" << true;
        QTest::newRow("d.pdf.bak") << "d.pdf.bak" << false;
        QTest::newRow("readme") << "readme" << false;
        QTest::newRow("pdf") << "pdf" << false;
        QTest::newRow("apdf") << "a.xpdf" << false;
    }

    void pdfNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, pdf);
        QCOMPARE(HasPdfExtension(name), pdf);
    }

    void searchFindsEveryPdfOnceDepthFirst()
    {
        ScriptedRunContext run;
        QStringList found;
        SearchFolderForPdf(top, run, [&found](const QString& path) { found << path; });
        // Entries in name order, a folder searched where it is met; the links
        // back up the tree lead to folders already searched.
        QCOMPARE(found,
                 (QStringList{at(".hidden.pdf"), at("a.pdf"), at("B.PDF"), at("sub/c.Pdf")}));
    }

    void searchEndsAtStop_data()
    {
        QTest::addColumn<int>("looks");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("at once") << 0 << QStringList{};
        QTest::newRow("after two entries") << 2 << QStringList{".hidden.pdf", "a.pdf"};
        // The entries of top are .hidden.pdf, a.pdf, B.PDF, d.pdf.bak, readme, sub:
        // the sixth look enters sub, whose first look ends every level.
        QTest::newRow("inside the subfolder") << 6 << QStringList{".hidden.pdf", "a.pdf", "B.PDF"};
    }

    void searchEndsAtStop()
    {
        QFETCH(int, looks);
        QFETCH(QStringList, found);
        ScriptedRunContext run;
        run.stopAfterLooks = looks;
        QStringList seen;
        SearchFolderForPdf(top, run, [&seen](const QString& path) { seen << path; });
        QStringList expected;
        for (const QString& name : found)
            expected << at(name);
        QCOMPARE(seen, expected);
        // Every level ended: no look after the one that saw Stop.
        QCOMPARE(run.looks, looks + 1);
    }

    void addingFilesSkipsListedOnesAndGoesOnAfterRejections()
    {
        MergeList list;
        list.append({"/x/Listed.pdf", {}, {}, {}, {}});
        ScriptedRunContext run;
        FakeInspection inspection;
        QList<int> appended;
        MergeFileAdder adder(list, run, inspection.function(), [&](int row) { appended << row; });
        adder.addFiles({"/x/one.pdf", "/x/LISTED.PDF", "/x/bad.pdf", "/x/throws.pdf", "/x/two.pdf",
                        "/x/ONE.pdf"});
        QCOMPARE(pathsOf(list), (QStringList{"/x/Listed.pdf", "/x/one.pdf", "/x/two.pdf"}));
        QCOMPARE(appended, (QList<int>{1, 2}));
        // A listed file is never inspected again.
        QCOMPARE(inspection.asked,
                 (QStringList{"/x/one.pdf", "/x/bad.pdf", "/x/throws.pdf", "/x/two.pdf"}));
        QCOMPARE(run.progress, (QList<int>{0, 1, 2, 3, 4, 5, 6, 6}));
    }

    // Stop pressed while a file is read: that file is finished, no other
    // is read, whatever was read ahead.
    void addingFilesStopsBeforeTheNextPath()
    {
        MergeList list;
        ScriptedRunContext run;
        FakeInspection inspection;
        inspection.whileReading = [&run](const QString& path) {
            if (path == "/2.pdf")
                run.stopAfterLooks = 0;
        };
        QStringList foreseen;
        MergeFileAdder(list, run, inspection.function(), {},
                       [&foreseen](const QString& path) { foreseen << path; })
            .addFiles({"/1.pdf", "/2.pdf", "/3.pdf"});
        QCOMPARE(pathsOf(list), (QStringList{"/1.pdf", "/2.pdf"}));
        QCOMPARE(inspection.asked, (QStringList{"/1.pdf", "/2.pdf"}));
        QCOMPARE(run.progress.last(), 3);
    }

    // Each file is foreseen before its turn, at most Lookahead turns ahead,
    // unless it is listed already; the files still join strictly in order,
    // duplicates and rejections as without the foresight.
    void theForesightRunsAheadOfTheOrder()
    {
        MergeList list;
        list.append({"/x/listed.pdf", {}, {}, {}, {}});
        QStringList paths;
        for (int i = 0; i < 20; ++i)
            paths << QStringLiteral("/x/%1.pdf").arg(i);
        paths.insert(3, "/x/listed.pdf");
        paths.insert(5, "/x/bad.pdf");
        paths.insert(12, "/x/4.pdf"); // a second time
        ScriptedRunContext run;
        FakeInspection inspection;
        QStringList events;
        inspection.whileReading = [&events](const QString& path) { events << "read " + path; };
        MergeFileAdder(list, run, inspection.function(), {},
                       [&events](const QString& path) { events << "foresee " + path; })
            .addFiles(paths);

        QStringList expected{"/x/listed.pdf"};
        for (int i = 0; i < 20; ++i)
            expected << QStringLiteral("/x/%1.pdf").arg(i);
        QCOMPARE(pathsOf(list), expected);
        // Read in order, a listed file and the second of a pair not at all.
        QStringList expectedReads;
        QStringList listed{"/x/listed.pdf"};
        for (const QString& path : paths) {
            if (listed.contains(path))
                continue;
            expectedReads << path;
            if (!path.contains("bad"))
                listed << path;
        }
        QStringList read;
        qsizetype outstanding = 0;
        for (const QString& event : events) {
            if (event.startsWith("read "))
                read << event.mid(5);
            outstanding += event.startsWith("foresee ") ? 1 : -1;
            // At most Lookahead files wait foreseen, besides the one in hand
            // and the second of the pair.
            QVERIFY2(outstanding <= qsizetype(MergeFileAdder::Lookahead) + 2, qPrintable(event));
        }
        QCOMPARE(read, expectedReads);
        for (const QString& path : expectedReads)
            QVERIFY2(events.indexOf("foresee " + path) < events.indexOf("read " + path),
                     qPrintable(path));
        QVERIFY(!events.contains("foresee /x/listed.pdf"));
        QCOMPARE(run.progress.last(), int(paths.size()));
    }

    void addingAFolderInspectsWhatIsNotListed()
    {
        MergeList list;
        list.append({at("b.pdf"), {}, {}, {}, {}}); // B.PDF in another case
        ScriptedRunContext run;
        FakeInspection inspection;
        MergeFileAdder(list, run, inspection.function(), {}).addFolder(top);
        QCOMPARE(pathsOf(list),
                 (QStringList{at("b.pdf"), at(".hidden.pdf"), at("a.pdf"), at("sub/c.Pdf")}));
        QCOMPARE(inspection.asked, (QStringList{at(".hidden.pdf"), at("a.pdf"), at("sub/c.Pdf")}));
        // The progress is the number of rows after each file added.
        QCOMPARE(run.progress, (QList<int>{2, 3, 4}));
    }

    void addingAFolderKeepsTheRowsAddedBeforeStop()
    {
        MergeList list;
        ScriptedRunContext run;
        FakeInspection inspection;
        inspection.whileReading = [&run, this](const QString& path) {
            if (path == at(".hidden.pdf"))
                run.stopAfterLooks = 0;
        };
        QStringList foreseen;
        MergeFileAdder(list, run, inspection.function(), {},
                       [&foreseen](const QString& path) { foreseen << path; })
            .addFolder(top);
        QCOMPARE(pathsOf(list), (QStringList{at(".hidden.pdf")}));
        QCOMPARE(inspection.asked, (QStringList{at(".hidden.pdf")}));
        QCOMPARE(foreseen.value(0), at(".hidden.pdf"));
    }

    // Files dropped with a folder between them: the files before the folder
    // join before its files, those after it after them.
    void droppedFilesAndFoldersJoinInTheirOrder()
    {
        MergeList searched;
        ScriptedRunContext searching;
        FakeInspection alone;
        MergeFileAdder(searched, searching, alone.function(), {}).addFolder(at("sub"));
        QVERIFY(pathsOf(searched).contains(at("sub/c.Pdf")));

        MergeList list;
        ScriptedRunContext run;
        FakeInspection inspection;
        QStringList foreseen;
        MergeFileAdder(list, run, inspection.function(), {},
                       [&foreseen](const QString& path) { foreseen << path; })
            .addDropped({"/y/first.pdf", at("sub"), "/y/last.pdf"});
        QCOMPARE(pathsOf(list),
                 QStringList{"/y/first.pdf"} + pathsOf(searched) + QStringList{"/y/last.pdf"});
        QCOMPARE(inspection.asked, pathsOf(list));
        QCOMPARE(foreseen, pathsOf(list));
    }
};

QTEST_GUILESS_MAIN(TestFileAdding)
#include "test_fileadding.moc"
