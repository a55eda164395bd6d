#include "engine/enginebridge.h"
#include "fakeenginelog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

// The bridge against stand-in engines; the real engine has its own test.
class TestEngineBridge : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void libraryMissing_data();
    void libraryMissing();
    void defaultFolderIsTheProgramFolder();
    void handsTheEngineUtf8Arguments();
    void emptyCommandStillCallsWithTheProgramNameAlone();
    void keepsTheLoadedLibrary();
    void dropsAnExceptionFromTheEngine();
    void onlyTheEnginesLinesGiveTheReason_data();
    void onlyTheEnginesLinesGiveTheReason();
    void servesNoEventsDuringAJob();
    void jobsFromTwoThreadsNeverOverlap();

private:
    FakeEngineLog m_engine;
    // Some tests put files here, but the library's file name must not appear at its top level: the
    // first row of libraryMissing_data needs a folder without it.
    QTemporaryDir m_empty;
};

void TestEngineBridge::init()
{
    QVERIFY(m_empty.isValid());
    m_engine.location.folder = QStringLiteral(FAKE_ENGINE_DIR);
    m_engine.clear();
}

void TestEngineBridge::libraryMissing_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("folder without the library") << m_empty.path();
    QTest::newRow("library without the entry") << QStringLiteral(NO_MAIN_ENGINE_DIR);
    QTest::newRow("not a library at all") << QStringLiteral("junk");
    QTest::newRow("folder that does not exist") << m_empty.filePath(QStringLiteral("gone"));
}

void TestEngineBridge::libraryMissing()
{
    QFETCH(QString, folder);
    // The row gives a mark, not a path. Here it becomes a folder with a text file under the
    // library's name, 18 bytes long, so the file is found but cannot be loaded. The inner scope
    // closes the file before the bridge tries it.
    if (folder == QLatin1String("junk")) {
        folder = m_empty.filePath(QStringLiteral("junk"));
        QVERIFY(QDir().mkpath(folder));
        QFile junk(QDir(folder).filePath(EngineLibraryFileName()));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        QCOMPARE(junk.write("this is no library"), 18);
    }
    m_engine.location.folder = folder;
    QCOMPARE(RunEngineJob(QStringLiteral("pgePS probe")), EngineReport::LibraryMissing);
    QVERIFY(!EngineLibraryAvailable());
    QVERIFY(m_engine.calls().isEmpty());

    // The same bridge finds the library once it is there.
    m_engine.location.folder = QStringLiteral(FAKE_ENGINE_DIR);
    // A look-up that failed must not be remembered, or the right folder would not help any more.
    QVERIFY(EngineLibraryAvailable());
    QCOMPARE(RunEngineJob(QStringLiteral("pgePS probe")), EngineReport::Loaded);
    QCOMPARE(m_engine.calls(), (QList<QByteArrayList>{{"pgePS", "probe"}}));
}

void TestEngineBridge::defaultFolderIsTheProgramFolder()
{
    m_engine.location.folder.clear();
    QCOMPARE(EngineLibraryFolder(), QCoreApplication::applicationDirPath());
    // Takes the place of the installed location until the function ends: having no location at all
    // must give the same folder as a location with an empty one.
    Installed<EngineLibraryLocation> none(nullptr);
    QCOMPARE(EngineLibraryFolder(), QCoreApplication::applicationDirPath());
}

void TestEngineBridge::handsTheEngineUtf8Arguments()
{
    const QString command =
        QStringLiteral("pgePS X=\"/tmp/Résumé dir/a.pdf\" cat X1-end output \"/tmp/東京.pdf\"");
    QCOMPARE(RunEngineJob(command), EngineReport::Loaded);
    const QList<QByteArrayList> calls = m_engine.calls();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls[0], (QByteArrayList{"pgePS", "X=/tmp/R\xC3\xA9sum\xC3\xA9 dir/a.pdf", "cat",
                                       "X1-end", "output", "/tmp/\xE6\x9D\xB1\xE4\xBA\xAC.pdf"}));
}

void TestEngineBridge::emptyCommandStillCallsWithTheProgramNameAlone()
{
    QCOMPARE(RunEngineJob(QStringLiteral("pgePS")), EngineReport::Loaded);
    QCOMPARE(m_engine.calls(), (QList<QByteArrayList>{{"pgePS"}}));
}

void TestEngineBridge::keepsTheLoadedLibrary()
{
    // Loaded from a copy that is gone before the second job: the library is
    // not looked up again.
    QTemporaryDir copyFolder;
    const QString copy = copyFolder.filePath(EngineLibraryFileName());
    QVERIFY(
        QFile::copy(QDir(QStringLiteral(FAKE_ENGINE_DIR)).filePath(EngineLibraryFileName()), copy));
    m_engine.location.folder = copyFolder.path();
    QCOMPARE(RunEngineJob(QStringLiteral("pgePS first")), EngineReport::Loaded);
    // On Unix a loaded library's file can be removed while its code stays in use, so only a bridge
    // that looks for the file again would fail the second job.
    QVERIFY(QFile::remove(copy));
    QCOMPARE(RunEngineJob(QStringLiteral("pgePS second")), EngineReport::Loaded);
    QCOMPARE(m_engine.calls(), (QList<QByteArrayList>{{"pgePS", "first"}, {"pgePS", "second"}}));
}

void TestEngineBridge::dropsAnExceptionFromTheEngine()
{
    QCOMPARE(RunEngineJob(QStringLiteral("pgePS throw")), EngineReport::Loaded);
    // The second job shows that the bridge still works after the exception. The first counts as
    // Loaded too, as the engine was reached.
    QCOMPARE(RunEngineJob(QStringLiteral("pgePS after")), EngineReport::Loaded);
    QCOMPARE(m_engine.calls(), (QList<QByteArrayList>{{"pgePS", "throw"}, {"pgePS", "after"}}));
}

void TestEngineBridge::onlyTheEnginesLinesGiveTheReason_data()
{
    QTest::addColumn<QStringList>("lines");   // written on standard error during the job
    QTest::addColumn<QString>("reason");      // what the report says
    QTest::addColumn<QByteArray>("passedOn"); // what reaches the real standard error
    QTest::newRow("a library's warning before the engine's reason")
        << QStringList{"WARNING: libqpdf: /tmp/x.pdf: file is damaged", "pgePS: cannot write y"}
        << "cannot write y" << QByteArray("WARNING: libqpdf: /tmp/x.pdf: file is damaged\n");
    QTest::newRow("a library's line alone")
        << QStringList{"qpdf: object 3 0: stream length is wrong"} << ""
        << QByteArray("qpdf: object 3 0: stream length is wrong\n");
    // Only "pgePS: " with its blank, at the very start of a line, marks a reason; a line that
    // misses this in any way is passed on unchanged.
    QTest::newRow("lines that only look like the engine's")
        << QStringList{"pgePS:no blank", " pgePS: indented", "not pgePS: inside"} << ""
        << QByteArray("pgePS:no blank\n pgePS: indented\nnot pgePS: inside\n");
    QTest::newRow("the engine's lines around a library's")
        << QStringList{"pgePS: first", "libfoo: between", "pgePS: second"}
        << "first\nsecond" << QByteArray("libfoo: between\n");
}

// The engine says why a job failed in lines of its own on standard error;
// whatever else is written there meanwhile (a library's warning) is never
// the reason the user is told, and still reaches standard error.
void TestEngineBridge::onlyTheEnginesLinesGiveTheReason()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, reason);
    QFETCH(QByteArray, passedOn);
    // Each line is quoted so that it arrives as one argument with its blanks; a line in the rows
    // must therefore hold no double quote.
    QString command = QStringLiteral("pgePS say");
    for (const QString& line : lines)
        command += QStringLiteral(" \"%1\"").arg(line);

    QFile errors(m_empty.filePath(QStringLiteral("stderr.txt")));
    QVERIFY(errors.open(QIODevice::ReadWrite | QIODevice::Truncate));
    // Text still in the buffer belongs to the real standard error and would otherwise end up in
    // the file.
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    QVERIFY(saved >= 0);
    // Redirects the descriptor itself, which catches writes that do not use this program's stderr
    // stream. No check may stand between here and the restoring dup2: a failed one returns at once
    // and would leave standard error in the file.
    QVERIFY(::dup2(errors.handle(), STDERR_FILENO) >= 0);
    const EngineReport report = RunEngineJob(command);
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);

    QCOMPARE(report.call, EngineReport::Loaded);
    // The code is 1 in every row, so an empty reason does not mean that the job succeeded.
    QCOMPARE(report.exitCode, 1);
    QCOMPARE(report.reason, reason);
    // The descriptor put in place by dup2 shares its position with this file, and the writes moved
    // it to the end.
    QVERIFY(errors.seek(0));
    QCOMPARE(errors.readAll(), passedOn);
}

// The caller's events wait until the job is done: a window runs its jobs off
// its own thread, so no handler of it can run in the middle of a job.
void TestEngineBridge::servesNoEventsDuringAJob()
{
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, this, [&] { ++ticks; });
    timer.start(10);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(RunEngineJob(QStringLiteral("pgePS sleep 300")), EngineReport::Loaded);
    // Shows that the job really took its time: a timer of 10 ms would have fired many times in 300
    // ms if events had been served, so zero ticks mean something.
    QVERIFY(clock.elapsed() >= 300);
    QCOMPARE(ticks, 0);
}

void TestEngineBridge::jobsFromTwoThreadsNeverOverlap()
{
    QThread* other = QThread::create([] {
        for (int i = 0; i < 5; ++i)
            RunEngineJob(QStringLiteral("pgePS sleep 20"));
    });
    other->start();
    for (int i = 0; i < 5; ++i)
        RunEngineJob(QStringLiteral("pgePS sleep 20"));
    // The log is complete only when the other thread has ended, and a QThread must not be
    // destroyed while it still runs, so both steps stand behind this wait.
    QVERIFY(other->wait(10000));
    delete other;
    const QList<QByteArrayList> calls = m_engine.calls();
    QCOMPARE(calls.size(), 10);
    for (const QByteArrayList& call : calls)
        QCOMPARE(call, (QByteArrayList{"pgePS", "sleep", "20"}));
}

// Without a GUI there is still a QCoreApplication, which applicationDirPath needs.
QTEST_GUILESS_MAIN(TestEngineBridge)
#include "test_enginebridge.moc"
