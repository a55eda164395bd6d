#include "common/services.h"
#include "engine/enginebridge.h"
#include "engine/enginecommands.h"
#include "pageenginetestsupport.h"
#include "pdffixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <qpdf/QPDF.hh>

#include <array>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <vector>

// The engine keeps the last input it took pages from, parsed, for the next
// job. These tests hold it to giving exactly what a fresh parse gives.
class TestEngineSourceCache : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void keptSourceGivesWhatAFreshParseGives_data();
    void keptSourceGivesWhatAFreshParseGives();
    void keptSourceStillNeedsItsPassword();
    void jobsOfOneFirstPageGiveWhatFreshReadsGive_data();
    void jobsOfOneFirstPageGiveWhatFreshReadsGive();
    void changedSourceIsReadAgain_data();
    void changedSourceIsReadAgain();
    void keepsOneSourceAtMost();
    void jobsFromTwoThreadsStayApart();
    void processEndsCleanlyWithASourceKept();

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // Runs the job in this process and checks that it succeeded.
    void run(const std::optional<QString>& command);
    // A copy of the file under a new name, which no kept source matches.
    QString freshCopy(const QString& source);

    QTemporaryDir m_dir;
    int m_copies = 0;
    BuiltEngineOnly m_engine;
};

namespace
{

using Pages = std::vector<int>;

struct stat statusOf(const QString& path)
{
    struct stat status {
    };
    ::stat(QFile::encodeName(path).constData(), &status);
    return status;
}

bool sameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

std::string firstIdWord(const QString& path)
{
    QPDF pdf;
    pdf.processFile(QFile::encodeName(path).constData());
    return pdf.getTrailer().getKey("/ID").getArrayItem(0).getStringValue();
}

// How many descriptors of this process are open on the file at path.
int descriptorsOn(const QString& path)
{
    const struct stat file = statusOf(path);
    int count = 0;
    for (const QString& fd :
         QDir(QStringLiteral("/proc/self/fd"))
             .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        struct stat status {
        };
        const QByteArray link = QFile::encodeName("/proc/self/fd/" + fd);
        if (::stat(link.constData(), &status) == 0 && status.st_dev == file.st_dev &&
            status.st_ino == file.st_ino)
            ++count;
    }
    return count;
}

std::optional<QString> catCommand(const QString& input, const QStringList& ranges,
                                  const QString& output)
{
    EngineCommand command;
    command.input(QStringLiteral("X"), input).word(QStringLiteral("cat"));
    for (const QString& range : ranges)
        command.word(QLatin1Char('X') + range);
    return command.word(QStringLiteral("output")).value(output).text();
}

// Overwrites the file at target in place (same inode) with the bytes of
// source, and waits until the file system's clock has moved on from changed,
// so that the rewrite shows in the file's time stamps.
bool rewriteInPlace(const QString& target, const QString& source, const timespec& changed)
{
    const QByteArray content = ReadFileBytes(source);
    for (int attempt = 0; attempt < 2000; ++attempt) {
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return false;
        file.close();
        if (!sameTime(statusOf(target).st_ctim, changed))
            return true;
        QThread::msleep(1);
    }
    return false;
}

} // namespace

void TestEngineSourceCache::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QCOMPARE(RunEngineJob(QStringLiteral("pgePS")), EngineReport::Loaded);
}

void TestEngineSourceCache::init()
{
    for (const QString& entry : FolderEntries(m_dir.path()))
        QFile::remove(path(entry));
}

void TestEngineSourceCache::run(const std::optional<QString>& command)
{
    QVERIFY(command);
    const EngineOutcome result = CallEngineDirectly(*command);
    QVERIFY2(result.code == 0, result.errorText.constData());
}

QString TestEngineSourceCache::freshCopy(const QString& source)
{
    const QString copy = path(QStringLiteral("fresh-%1.pdf").arg(++m_copies));
    QFile::copy(source, copy);
    return copy;
}

void TestEngineSourceCache::keptSourceGivesWhatAFreshParseGives_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a form field on a page") << "form";
    QTest::newRow("resources shared by all pages") << "shared resources";
    QTest::newRow("page labels") << "page labels";
}

// Jobs on the kept source, some of which change the documents they write
// (information, protection, a page taken twice, form fields renamed, unused
// resources removed, labels renumbered), give byte for byte what the same
// jobs give on a freshly parsed copy.
void TestEngineSourceCache::keptSourceGivesWhatAFreshParseGives()
{
    QFETCH(QString, kind);
    PdfFixtureOptions options;
    options.pages = 6;
    options.title = QStringLiteral("Quelle");
    WriteFixturePdf(path("plain.pdf"), options);
    const QString source = path("source.pdf");
    if (kind == "form")
        WriteWithTextField(path("plain.pdf"), source, 1);
    else if (kind == "shared resources")
        WriteWithSharedResources(path("plain.pdf"), source);
    else
        WriteWithPageLabels(path("plain.pdf"), source);
    QFile info(path("info.txt"));
    QVERIFY(info.open(QIODevice::WriteOnly));
    info.write("InfoKey: Title\r\nInfoValue: Auswahl\r\nInfoKey: Author\r\nInfoValue: Anna\r\n");
    info.close();

    const auto selection = [&](const QString& input, const QString& output) {
        return catCommand(input, {"2", "2", "1-endodd", "6-5"}, output);
    };
    const auto finished = [&](const QString& input, const QString& output) {
        return EngineCommand()
            .input("X", input)
            .word("cat")
            .word("X2-1")
            .word("update_info")
            .value(path("info.txt"))
            .word("output")
            .value(output)
            .word("user_pw")
            .value("pw")
            .text();
    };
    run(selection(source, path("first.pdf"))); // parses the source and keeps it
    run(finished(source, path("finished.pdf")));
    run(FinishingCommand(source, path("info.txt"), path("whole.pdf"), std::nullopt));
    run(selection(source, path("again.pdf")));
    QCOMPARE(descriptorsOn(source), 1); // the jobs ran on the kept source

    run(selection(freshCopy(source), path("fresh.pdf")));
    run(finished(freshCopy(source), path("fresh-finished.pdf")));

    const QByteArray fresh = WithoutDocumentId(ReadFileBytes(path("fresh.pdf")));
    if (kind == "form")
        QVERIFY(fresh.contains("/AcroForm"));
    else if (kind == "shared resources")
        QCOMPARE(ReadXObjectNames(path("fresh.pdf")).first(), QStringList{"/X2"});
    else
        QCOMPARE(ReadPageLabels(path("fresh.pdf")).first(), QStringLiteral("r2"));
    QCOMPARE(WithoutDocumentId(ReadFileBytes(path("first.pdf"))), fresh);
    QCOMPARE(WithoutDocumentId(ReadFileBytes(path("again.pdf"))), fresh);
    // Only the document IDs differ: every output is a document of its own.
    QVERIFY(firstIdWord(path("again.pdf")) != firstIdWord(path("first.pdf")));
    QVERIFY(firstIdWord(path("fresh.pdf")) != firstIdWord(path("first.pdf")));
    QCOMPARE(ReadPageNumbers(path("again.pdf")), (Pages{2, 2, 1, 3, 5, 6, 5}));
    QCOMPARE(ReadInfoValue(path("again.pdf"), "Title"), QString());

    // Protected outputs differ in their random keys; their content does not.
    for (const QString& name :
         {QStringLiteral("finished.pdf"), QStringLiteral("fresh-finished.pdf")}) {
        QCOMPARE(EncryptionRevision(path(name), "pw"), 6);
        QCOMPARE(ReadPageNumbers(path(name), "pw"), (Pages{2, 1}));
        QCOMPARE(ReadInfoValue(path(name), "Title", "pw"), QStringLiteral("Auswahl"));
        QCOMPARE(ReadInfoValue(path(name), "Author", "pw"), QStringLiteral("Anna"));
    }
    QCOMPARE(ReadInfoValue(path("whole.pdf"), "Title"), QStringLiteral("Auswahl"));
    QCOMPARE(ReadInfoValue(source, "Title"), QStringLiteral("Quelle"));
}

void TestEngineSourceCache::jobsOfOneFirstPageGiveWhatFreshReadsGive_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("plain pages") << "plain";
    QTest::newRow("resources shared by all pages") << "shared resources";
    QTest::newRow("links between pages") << "links";
    QTest::newRow("bookmarks") << "bookmarks";
    QTest::newRow("page labels") << "page labels";
    QTest::newRow("a form field on a page") << "form";
}

// Jobs in the order a split by size makes them, most starting at one page
// (weighed candidates, growing and shrinking, then the output written)
// and some elsewhere, each on the kept source: every file, weighed or
// written, is what the same job on a freshly parsed copy gives. Where the
// pages copy alone, the later jobs of a first page take up the copies the
// earlier ones made.
void TestEngineSourceCache::jobsOfOneFirstPageGiveWhatFreshReadsGive()
{
    QFETCH(QString, kind);
    PdfFixtureOptions options;
    options.pages = 8;
    if (kind == "links")
        options.links = {{2, 5}, {6, 1}, {4, 4}};
    if (kind == "bookmarks")
        options.bookmarks = {{"Eins", 1}, {"Drei", 3, FixtureTarget::Explicit, true, {{"Vier", 4}}},
                             {"Sieben", 7}};
    const QString source = path("source.pdf");
    WriteFixturePdf(kind == "plain" || kind == "links" || kind == "bookmarks" ? source
                                                                              : path("plain.pdf"),
                    options);
    if (kind == "shared resources")
        WriteWithSharedResources(path("plain.pdf"), source);
    else if (kind == "page labels")
        WriteWithPageLabels(path("plain.pdf"), source);
    else if (kind == "form")
        WriteWithTextField(path("plain.pdf"), source, 2);
    QVERIFY(QFile::exists(source));

    struct Job {
        QStringList ranges;
        bool weighed;
    };
    const std::vector<Job> jobs = {
        {{"1"}, true},           {{"1-6"}, true},         {{"1-3"}, true},
        {{"1-4"}, false},        {{"1-2"}, true},         {{"1-5"}, false},
        {{"1-3", "3"}, true},    {{"1-2", "5-4"}, false}, {{"1-8"}, true},
        {{"1"}, false},          {{"2-5"}, true},         {{"2-6"}, false},
        {{"6-8"}, true},         {{"6-8", "6"}, false},   {{"1-endodd"}, false},
        {{"1-endeven"}, true},
    };
    const auto command = [&](const QString& input, const Job& job, const QString& output) {
        EngineCommand text;
        text.input(QStringLiteral("X"), input).word(QStringLiteral("cat"));
        for (const QString& range : job.ranges)
            text.word(QLatin1Char('X') + range);
        return text.word(job.weighed ? QStringLiteral("size_output") : QStringLiteral("output"))
            .value(output)
            .text();
    };
    const auto kept = [&](std::size_t i) { return path(QStringLiteral("kept-%1.pdf").arg(i)); };
    for (std::size_t i = 0; i < jobs.size(); ++i)
        run(command(source, jobs[i], kept(i)));
    QCOMPARE(descriptorsOn(source), 1); // the jobs ran on the kept source
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const QString where = QStringLiteral("job %1 (%2)").arg(i).arg(jobs[i].ranges.join(u' '));
        const QString fresh = path(QStringLiteral("from-fresh-%1.pdf").arg(i));
        run(command(freshCopy(source), jobs[i], fresh));
        if (jobs[i].weighed) {
            QVERIFY2(QFileInfo(kept(i)).size() > 0, qPrintable(where));
            QVERIFY2(QFileInfo(kept(i)).size() == QFileInfo(fresh).size(), qPrintable(where));
        } else {
            QVERIFY2(WithoutDocumentId(ReadFileBytes(kept(i))) ==
                         WithoutDocumentId(ReadFileBytes(fresh)),
                     qPrintable(where));
        }
    }
    QCOMPARE(ReadPageNumbers(path("kept-7.pdf")), (Pages{1, 2, 5, 4}));
    QCOMPARE(ReadPageNumbers(path("kept-13.pdf")), (Pages{6, 7, 8, 6}));
    if (kind == "links")
        QVERIFY(ReadFileBytes(path("kept-5.pdf")).contains("/Annots"));
}

// A source kept after a job with its password is no way around the password.
void TestEngineSourceCache::keptSourceStillNeedsItsPassword()
{
    PdfFixtureOptions options;
    options.protection = FixtureProtection::Aes256;
    options.userPassword = QStringLiteral("right");
    options.ownerPassword = QStringLiteral("owner");
    const QString locked = path("locked.pdf");
    WriteFixturePdf(locked, options);
    const auto withPassword = [&](const QString& password, const QString& output) {
        EngineCommand command;
        command.input("X", locked);
        if (!password.isEmpty())
            command.word("input_pw").input("X", password);
        return command.word("cat").word("X3-1").word("output").value(output).text();
    };

    run(withPassword("right", path("first.pdf")));
    run(DecryptedCopyCommand(locked, "right", path("decrypted.pdf")));
    run(withPassword("right", path("again.pdf")));
    QCOMPARE(descriptorsOn(locked), 1);
    QCOMPARE(WithoutDocumentId(ReadFileBytes(path("again.pdf"))),
             WithoutDocumentId(ReadFileBytes(path("first.pdf"))));
    QCOMPARE(ReadPageNumbers(path("again.pdf")), (Pages{3, 2, 1}));

    const QString none = CallEngineDirectly(*withPassword({}, path("none.pdf"))).errorText;
    QCOMPARE(none, "pgePS: " + locked + " needs a password\n");
    const QString wrong = CallEngineDirectly(*withPassword("wrong", path("wrong.pdf"))).errorText;
    QCOMPARE(wrong, "pgePS: the password does not open " + locked + "\n");
    QVERIFY(!QFile::exists(path("none.pdf")));
    QVERIFY(!QFile::exists(path("wrong.pdf")));
}

void TestEngineSourceCache::changedSourceIsReadAgain_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("rewritten in place, same size") << "in place";
    QTest::newRow("rewritten in place, modification time set back") << "time set back";
    QTest::newRow("replaced by another file") << "replaced";
    QTest::newRow("removed and made anew") << "made anew";
}

void TestEngineSourceCache::changedSourceIsReadAgain()
{
    QFETCH(QString, change);
    const QString source = path("source.pdf");
    WriteFixturePdf(source, {}); // pages show 1 to 3
    PdfFixtureOptions later;
    later.firstPageNumber = 4; // the same size, other pages
    WriteFixturePdf(path("later.pdf"), later);
    QCOMPARE(QFileInfo(path("later.pdf")).size(), QFileInfo(source).size());

    run(catCommand(source, {"1-end"}, path("first.pdf")));
    QCOMPARE(ReadPageNumbers(path("first.pdf")), (Pages{1, 2, 3}));

    const struct stat before = statusOf(source);
    if (change == "in place" || change == "time set back") {
        QVERIFY(rewriteInPlace(source, path("later.pdf"), before.st_ctim));
        if (change == "time set back") {
            const timespec times[] = {before.st_atim, before.st_mtim};
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(source).constData(), times, 0), 0);
            QVERIFY(sameTime(statusOf(source).st_mtim, before.st_mtim));
        }
        QCOMPARE(statusOf(source).st_ino, before.st_ino);
        QCOMPARE(statusOf(source).st_size, before.st_size);
    } else if (change == "replaced") {
        QVERIFY(QFile::copy(path("later.pdf"), path("next.pdf")));
        QVERIFY(std::rename(QFile::encodeName(path("next.pdf")).constData(),
                            QFile::encodeName(source).constData()) == 0);
    } else {
        QVERIFY(QFile::remove(source));
        QVERIFY(QFile::copy(path("later.pdf"), source));
    }

    run(catCommand(source, {"1-end"}, path("second.pdf")));
    QCOMPARE(ReadPageNumbers(path("second.pdf")), (Pages{4, 5, 6}));
}

// One parsed input at most stays open between jobs: the first input the
// last page job took pages from. A job that rewrites its input as a whole
// neither keeps it nor drops the kept one.
void TestEngineSourceCache::keepsOneSourceAtMost()
{
    const QString a = path("a.pdf");
    const QString b = path("b.pdf");
    WriteFixturePdf(a, {});
    WriteFixturePdf(b, {});
    const auto kept = [&] { return std::array<int, 2>{descriptorsOn(a), descriptorsOn(b)}; };
    // Each job writes a new output where nothing stands.
    const auto fresh = [&] {
        QFile::remove(path("out.pdf"));
        return path("out.pdf");
    };

    run(catCommand(a, {"1"}, fresh()));
    QCOMPARE(kept(), (std::array<int, 2>{1, 0}));
    run(catCommand(b, {"2"}, fresh()));
    QCOMPARE(kept(), (std::array<int, 2>{0, 1}));
    run(FinishingCommand(a, std::nullopt, fresh(), QStringLiteral("pw")));
    QCOMPARE(kept(), (std::array<int, 2>{0, 1}));
    QCOMPARE(CallEngineDirectly(*catCommand(a, {"9"}, path("out.pdf"))).code, 1);
    QCOMPARE(kept(), (std::array<int, 2>{0, 1}));
    run(EngineCommand()
            .input("X", a)
            .input("Y", b)
            .word("cat")
            .word("Y1")
            .word("X2")
            .word("output")
            .value(fresh())
            .text());
    QCOMPARE(kept(), (std::array<int, 2>{1, 0}));
    QCOMPARE(ReadPageNumbers(path("out.pdf")), (Pages{1, 2}));
}

// Calls come one at a time from the program, but two threads calling at
// once must still each get their own pages.
void TestEngineSourceCache::jobsFromTwoThreadsStayApart()
{
    using Entry = int (*)(int, char**);
    QLibrary library(
        QDir(QCoreApplication::applicationDirPath()).filePath(EngineLibraryFileName()));
    const auto entry = reinterpret_cast<Entry>(library.resolve("main"));
    QVERIFY(entry);
    PdfFixtureOptions options;
    options.pages = 20;
    WriteFixturePdf(path("source.pdf"), options);
    const QByteArray source = QFile::encodeName(path("source.pdf"));

    constexpr int JobsPerThread = 10;
    std::array<std::array<int, JobsPerThread>, 2> codes{};
    const auto work = [&](int thread) {
        for (int job = 0; job < JobsPerThread; ++job) {
            QByteArray input = "X=" + source;
            QByteArray range = "X" + QByteArray::number(thread * JobsPerThread + job + 1);
            QByteArray output =
                QFile::encodeName(path(QStringLiteral("out-%1-%2.pdf").arg(thread).arg(job)));
            QByteArray words[] = {"pgePS", input, "cat", range, "output", output};
            char* argv[] = {words[0].data(), words[1].data(), words[2].data(), words[3].data(),
                            words[4].data(), words[5].data(), nullptr};
            codes[thread][job] = entry(6, argv);
        }
    };
    std::thread first(work, 0);
    std::thread second(work, 1);
    first.join();
    second.join();

    for (int thread = 0; thread < 2; ++thread)
        for (int job = 0; job < JobsPerThread; ++job) {
            QCOMPARE(codes[thread][job], 0);
            QCOMPARE(ReadPageNumbers(path(QStringLiteral("out-%1-%2.pdf").arg(thread).arg(job))),
                     Pages{thread * JobsPerThread + job + 1});
        }
}

// The source kept at the end of a process must not be torn down after the
// PDF library's own static objects, in a program that loads the engine as
// the Velumarc program does.
void TestEngineSourceCache::processEndsCleanlyWithASourceKept()
{
    WriteFixturePdf(path("source.pdf"), {});
    const EngineOutcome result =
        RunEngineInChild(*catCommand(path("source.pdf"), {"2"}, path("out.pdf")));
    QVERIFY(result.finished);
    QVERIFY2(!result.killed, "the process died at its end");
    QCOMPARE(result.code, 0);
    QCOMPARE(ReadPageNumbers(path("out.pdf")), Pages{2});
}

QTEST_GUILESS_MAIN(TestEngineSourceCache)
#include "test_enginesourcecache.moc"
