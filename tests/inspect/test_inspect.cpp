#include "common/runtexts.h"
#include "common/services.h"
#include "common/workfolder.h"
#include "damagedpdfs.h"
#include "engine/enginerunner.h"
#include "inspect/enginecopy.h"
#include "inspect/inspect.h"
#include "inspect/inspecttexts.h"
#include "inspect/pdfdocument.h"
#include "inspect/pdflibrary.h"
#include "inspect/sizetext.h"
#include "inspectfixtures.h"
#include "inspect/mergeinspect.h"
#include "misleadingtrees.h"
#include "scriptedrun.h"
#include "testsupport.h"
#include "unprivileged.h"
#include "split/splitjob.h"
#include "split/splitstrategy.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <stdexcept>

// Makes a fixture inside the folder given and returns its path.
using MakeFixture = std::function<QString(const QString& folder)>;

// The test tables store these types in columns and QFETCH reads them back by type, which goes
// through Qt's metatype system. The declarations have to stand outside any namespace and before
// the first addColumn that uses them.
Q_DECLARE_METATYPE(InspectResult)
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(MakeFixture)

namespace
{

// The expected notices are written out as literals, so a change of wording in the program fails
// these tests instead of passing along with it.
const QString NotPdf = QStringLiteral("Selected file is not PDF file");
const QString NotFound = QStringLiteral("Selected PDF file is not found");
const QString Unsupported =
    QStringLiteral("Selected PDF file format is not supported by the software.");
// Compared character for character, including the comma that has no space after it.
const QString EngineMissing =
    QStringLiteral("A required file is missing to run the software,Please reinstall the software.");
const QString NoPages = QStringLiteral("Selected PDF file has no pages.");

// What the engine is asked to do, and how it answers: as the page engine
// itself, or as an engine that writes nothing, is missing, throws, or writes
// a two-page file of its own.
class ScriptedEngine : public EngineRunner
{
public:
    // The test tables carry these values as int and cast them back.
    // damagedFileTheEngineCannotHelpWith uses a negative number for "none of these", so the values
    // must not go below zero.
    enum Behaviour { Real, WritesNothing, Missing, Throws, CopiesFixture };

    explicit ScriptedEngine(Behaviour behaviour) : m_behaviour(behaviour) {}

    EngineReport run(const PageJob& job) override
    {
        // The call is recorded before the behaviour is played, so a run that throws or reports a
        // missing library is counted too. Only the first input is noted, and front() needs a job
        // with at least one.
        calls.append({job.inputs.front().path, job.inputs.front().password, job.output});
        return play(m_behaviour, job);
    }

    struct Call {
        QString source, password, target;
    };
    // Tests read the size of this list to prove how often the engine was asked, and its entries to
    // check which file, password and target it was given.
    QList<Call> calls;
    // Runs inside the job, before the engine answers.
    std::function<void()> meanwhile;

private:
    EngineReport play(Behaviour behaviour, const PageJob& job)
    {
        // Called after InspectPdfFile has chosen the target and before anything is written there,
        // which is the moment workFolderLostDuringTheCopyIsReported needs.
        if (meanwhile)
            meanwhile();
        switch (behaviour) {
        case Real:
            // A fresh page engine is run directly instead of the installed one. The installed one
            // is this object, so going through it would call run() again without end.
            return PageEngineRunner().run(job);
        case Missing:
            return EngineReport::LibraryMissing;
        case Throws:
            // The exception leaves run() and reaches the code under test. The rows using it expect
            // a normal result, so the inspection has to catch it and carry on with PoDoFo.
            throw std::runtime_error("engine crashed");
        // Two pages and no title differ from the five titled pages of the protected fixture. A
        // page count of 2 therefore shows that the facts came from the engine's copy and not from
        // the source.
        case CopiesFixture: {
            PdfFixtureOptions options;
            options.pages = 2;
            WriteFixturePdf(job.output, options);
            break;
        }
        case WritesNothing:
            break;
        }
        // WritesNothing reports Loaded as well, although no file stands at job.output. Code that
        // believes the report without looking for the file fails the rows using it.
        return EngineReport(EngineReport::Loaded);
    }

    // Member order matters: m_installed is declared last, so it is constructed after the other
    // members and destroyed before them. The engine is thus in place only while its behaviour,
    // call list and hook exist.
    Behaviour m_behaviour;
    Installed<EngineRunner> m_installed{this};
};

// A prompt whose password the page engine judged, as the password dialog
// does when PoDoFo cannot: the engine's copy comes with the answer.
class EngineJudgedPrompt : public PasswordPrompt
{
public:
    explicit EngineJudgedPrompt(QString password) : m_password(std::move(password)) {}

    std::optional<PasswordAnswer> ask(const QString& path, QObject*) override
    {
        // CopyWithEngine works through whichever engine is installed, so a ScriptedEngine beside
        // this prompt counts the call. The path is kept so the test can compare it with the
        // working copy that InspectPdfFile reports.
        unlockedCopy = CopyWithEngine(path, m_password).path;
        return PasswordAnswer{m_password, unlockedCopy};
    }

    QString unlockedCopy;

private:
    QString m_password;
    Installed<PasswordPrompt> m_installed{this};
};

// A page job of the real engine: the pieces of the copy, the page numbers they show.
std::vector<int> pagesServedBy(const QString& copy, const QStringList& pieces, const QString& out)
{
    QFile::remove(out); // the engine writes only where nothing stands
    // Any report but Loaded gives an empty list. The callers compare with at least one page
    // number, so a failed job shows up as a failed comparison.
    if (PageEngineRunner().run(PageJobs::Pages(copy, pieces, out)) != EngineReport::Loaded)
        return {};
    return ReadPageNumbers(out);
}

// Whether PoDoFo fails on the file as it is: it refuses it or counts no page.
bool podofoFailsOn(const QString& path)
{
    // A file that asks for a password counts as failing as well, since load() then returns
    // PasswordNeeded and not None.
    LoadedPdf document;
    if (document.load(path) != PdfOpenError::None)
        return true;
    try {
        // Damage shows in two ways once a file has loaded: the count is 0, or counting throws
        // PdfReadError. Both mean that PoDoFo cannot serve the pages.
        return document.pageCount() == 0;
    } catch (const PdfReadError&) {
        return true;
    }
}

// Four pages and the title "Damaged" are what later tests look for in the engine's copy, so
// changing them here changes those expectations too.
PdfFixtureOptions damagedOptions(FixtureProtection protection = FixtureProtection::None,
                                 const QString& userPassword = {})
{
    PdfFixtureOptions options;
    options.pages = 4;
    options.title = QStringLiteral("Damaged");
    options.protection = protection;
    options.userPassword = userPassword;
    options.ownerPassword = QStringLiteral("owner");
    return options;
}

MakeFixture damaged(PdfDamage damage, const PdfFixtureOptions& options = damagedOptions())
{
    // The row only stores a recipe: the file is written when the test calls it with a folder.
    // Damage and options are captured by value because the _data function that built them has
    // returned by then.
    return [=](const QString& folder) { return WriteDamagedPdf(damage, folder, options); };
}

// What the work folder says while it cannot be used.
QString workFolderComplaint()
{
    // The fault is provoked by asking for the folder, so this must be called while the folder is
    // blocked. With a usable folder nothing is thrown and the text is empty.
    try {
        WorkFolder();
    } catch (const WorkFolderError& error) {
        return WorkFolderFaultText(error.fault());
    }
    return {};
}

// Makes the work folder unusable: a plain file where the folder should be.
class BlockedWorkFolder
{
public:
    // The name must be the one WorkFolder() uses, and UserTempFolder() must end in a separator
    // because the name is appended directly.
    BlockedWorkFolder() : m_path(UserTempFolder() + QStringLiteral("smTmp"))
    {
        // The folder goes first, with everything in it, since a plain file cannot be created where
        // a directory stands. Opening for writing is enough to create the file; it is closed when
        // the constructor ends.
        QDir(m_path).removeRecursively();
        QFile file(m_path);
        file.open(QIODevice::WriteOnly);
    }
    // Only the plain file is removed; the folder is not put back. Tests hold this object in a
    // local optional, so the name is free again before cleanup() runs, even when a comparison
    // returns early.
    ~BlockedWorkFolder() { QFile::remove(m_path); }

private:
    QString m_path;
};

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name with _data first to
// fill its rows. The object also serves as the owner passed to InspectPdfFile, which lets tests
// check that a message belongs to the right window.
class TestInspect : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before any test opens a document with PoDoFo.
    void initTestCase() { PreparePdfLibrary(); }
    // Runs after every row, also after one that failed and returned early, so no working copy from
    // one row is seen by the next.
    void cleanup() { CleanWorkFolder(); }

    void badInputsFailWithTheirMessage_data()
    {
        // The column names must match the QFETCH names in the test function, and each value
        // streamed in must have exactly the column's type.
        QTest::addColumn<BadInput>("input");
        QTest::addColumn<QString>("message");
        QTest::newRow("text file named .pdf") << BadInput::Text << NotPdf;
        QTest::newRow("PDF header at byte 1,024") << BadInput::LateHeader << NotPdf;
        QTest::newRow("empty file") << BadInput::Empty << NotPdf;
        QTest::newRow("folder") << BadInput::Folder << NotPdf;
        QTest::newRow("missing path") << BadInput::Missing << NotFound;
        // Neither PoDoFo nor the page engine can read it.
        QTest::newRow("truncated") << BadInput::Truncated << Unsupported;
    }

    void badInputsFailWithTheirMessage()
    {
        QFETCH(BadInput, input);
        QFETCH(QString, message);
        ScriptedMessages messages;
        ScriptedPasswordPrompt prompt;
        PdfFileInfo info;
        // Filled beforehand so that the empty path checked at the end proves it was cleared, and
        // was not simply never set.
        info.path = QStringLiteral("left over from an earlier file");
        QCOMPARE(InspectPdfFile(MakeBadInput(input, m_dir.path()), this, info),
                 InspectResult::FailedMessageShown);
        QCOMPARE(messages.texts(), QStringList{message});
        QCOMPARE(messages.shown().first().kind, MessageKind::Notice);
        QCOMPARE(messages.shown().first().owner, this);
        // These inputs must be turned down before any password question is asked.
        QVERIFY(prompt.askedFor().isEmpty());
        QVERIFY(info.path.isEmpty());
    }

    // Root reads any file, so the files are inspected by a child that runs
    // as an unprivileged user; the readable one beside the locked one shows
    // that the child reaches the folder.
    void unreadableFileIsNotFound()
    {
        // A QTemporaryDir such as m_dir is accessible to its owner alone, so the unprivileged
        // child could not enter it. The files need this separate folder.
        const ReachableFolder folder;
        QVERIFY(folder.isValid());
        const UnreadableFixture files = MakeUnreadableFixture(folder.path());
        QVERIFY(!files.locked.isEmpty());
        // The child only reports; the comparing is done by the parent. It builds one line per file
        // from the name, the result as a number and the message texts.
        const UnprivilegedOutcome outcome = RunUnprivileged([this, &files] {
            QStringList seen;
            for (const QString& path : {files.readable, files.locked}) {
                ScriptedMessages messages;
                PdfFileInfo info;
                const InspectResult result = InspectPdfFile(path, this, info);
                seen << QStringLiteral("%1 %2 %3")
                            .arg(QFileInfo(path).fileName())
                            .arg(int(result))
                            .arg(messages.texts().join(u'|'));
            }
            return seen.join(u'\n').toUtf8();
        });
        QVERIFY2(outcome.ran, qPrintable(outcome.failure));
        // A successful file has no message, so its line ends in the space before the empty text.
        // That trailing space in the expected string has to stay.
        QCOMPARE(QString::fromUtf8(outcome.said).split(u'\n'),
                 (QStringList{QStringLiteral("readable.pdf %1 ").arg(int(InspectResult::Succeeded)),
                              QStringLiteral("locked.pdf %1 %2")
                                  .arg(int(InspectResult::FailedMessageShown))
                                  .arg(NotFound)}));
    }

    void plainFileIsDescribed()
    {
        const QString path = m_dir.filePath(QStringLiteral("plain.pdf"));
        PdfFixtureOptions options;
        options.pages = 12;
        options.title = QStringLiteral("Plain");
        options.keywords = QStringLiteral("one two");
        WriteFixturePdf(path, options);
        // The expected kilobytes come from the written file's real size, because the fixture's
        // length is not fixed here.
        const FileSizeText size = MakeFileSizeText(QFileInfo(path).size());

        ScriptedMessages messages;
        ScriptedPasswordPrompt prompt;
        // Installed only to prove that it is not used: a file PoDoFo can read must not cost an
        // engine run, and no working copy is made.
        ScriptedEngine engine(ScriptedEngine::Real);
        PdfFileInfo info;
        QCOMPARE(InspectPdfFile(path, this, info), InspectResult::Succeeded);
        QVERIFY(messages.texts().isEmpty());
        QVERIFY(prompt.askedFor().isEmpty());
        QVERIFY(engine.calls.isEmpty());
        QCOMPARE(info.path, path);
        QVERIFY(info.workingCopy.isEmpty());
        QVERIFY(info.password.isEmpty());
        QVERIFY(!info.encrypted);
        QVERIFY(!info.unreadable);
        QCOMPARE(info.sizeBytes, std::optional<qint64>(QFileInfo(path).size()));
        QCOMPARE(info.sizeInKb, size.kilobytes);
        QCOMPARE(info.pageCount, std::optional<int>(12));
        // The list has a fixed order: title, author, subject, keywords. Entries that the file does
        // not set remain in the list as empty strings, so the positions never shift.
        QCOMPARE(info.documentInformation,
                 (QStringList{QStringLiteral("Plain"), {}, {}, QStringLiteral("one two")}));
    }

    void utf16TitleIsDecoded()
    {
        const QString path = m_dir.filePath(QStringLiteral("unicode.pdf"));
        PdfFixtureOptions options;
        // Cyrillic letters and the check mark have no place in PDFDocEncoding, so this title needs
        // UTF-16. The ë of the subject exists in both encodings.
        options.title = QString::fromUtf8("Отчёт – 2024 ✓");
        options.subject = QString::fromUtf8("Zoë");
        WriteFixturePdf(path, options);
        PdfFileInfo info;
        QCOMPARE(InspectPdfFile(path, this, info), InspectResult::Succeeded);
        QCOMPARE(info.documentInformation.value(0), options.title);
        QCOMPARE(info.documentInformation.value(2), options.subject);
    }

    void ownerOnlyFileOpensWithoutPrompt_data() { AddProtectionRows(); }

    void ownerOnlyFileOpensWithoutPrompt()
    {
        QFETCH(FixtureProtection, protection);
        // An empty user password means that anyone can open the file, while the owner password
        // still makes it encrypted.
        const QString path = protectedFixture(protection, QString(), 4);
        const QByteArray before = FileDigest(path);
        ScriptedMessages messages;
        ScriptedPasswordPrompt prompt;
        PdfFileInfo info;
        QCOMPARE(InspectPdfFile(path, this, info), InspectResult::Succeeded);
        QVERIFY(prompt.askedFor().isEmpty());
        QVERIFY(messages.texts().isEmpty());
        // With no working copy, encrypted describes the file itself and is true. In
        // protectedFileGetsAWorkingCopy the decrypted copy takes over and the same field is false.
        QVERIFY(info.encrypted);
        QVERIFY(info.workingCopy.isEmpty());
        QCOMPARE(info.pageCount, std::optional<int>(4));
        QCOMPARE(info.documentInformation.value(0), QStringLiteral("Protected title"));

        // The split page asks for the working copy afterwards.
        const std::optional<QString> copy = MakeUnprotectedCopy(path);
        // Checked before the optional is dereferenced below; QVERIFY leaves the test when the
        // check fails.
        QVERIFY(copy);
        QVERIFY(copy->startsWith(WorkFolder()));
        QVERIFY(!IsEncrypted(*copy));
        QCOMPARE(ReadPageNumbers(*copy), PageSpan(1, 4));
        QCOMPARE(FileDigest(path), before);
    }

    void unprotectedCopyOfAnUnreadableFileIsNone_data()
    {
        QTest::addColumn<BadInput>("input");
        QTest::newRow("missing") << BadInput::Missing;
        QTest::newRow("not a pdf") << BadInput::Text;
        QTest::newRow("truncated") << BadInput::Truncated;
    }

    void unprotectedCopyOfAnUnreadableFileIsNone()
    {
        QFETCH(BadInput, input);
        // Failure is told by an empty optional. An exception escaping from MakeUnprotectedCopy
        // would fail the row as well.
        QVERIFY(!MakeUnprotectedCopy(MakeBadInput(input, m_dir.path())));
    }

    // The working copy of a protected file, whatever the engine does.
    void protectedFileGetsAWorkingCopy_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<FixtureProtection>("protection");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("copyPages");     // pages of the working copy
        QTest::addColumn<QStringList>("facts"); // page count text, Title, Author
        const QString user = QStringLiteral("user");
        const QStringList fromTheFile{QStringLiteral("5"), QStringLiteral("Protected title"),
                                      QString::fromUtf8("Zoë")};
        // The names are plain C strings because addRow formats them with %s.
        const std::pair<FixtureProtection, const char*> kinds[] = {
            {FixtureProtection::Aes256, "AES-256"},
            {FixtureProtection::Aes128, "AES-128"},
            {FixtureProtection::Rc4_128, "RC4-128"},
            {FixtureProtection::Rc4_40, "RC4-40"}};
        // Four protections with two engine behaviours each give 8 rows; the three added below make
        // 11.
        for (const auto& [protection, name] : kinds) {
            // The engine's copy keeps the document information; the facts are read from it.
            QTest::addRow("page engine, %s", name)
                << int(ScriptedEngine::Real) << protection << user << 5 << fromTheFile;
            // PoDoFo opens the file and rewrites its pages (AES-256 strings lose their padding).
            QTest::addRow("engine writes nothing, %s", name)
                << int(ScriptedEngine::WritesNothing) << protection << user << 5 << fromTheFile;
        }
        // The engine's exception must not end the inspection: the facts are the same as when the
        // engine wrote nothing, read through PoDoFo.
        QTest::newRow("engine throws") << int(ScriptedEngine::Throws) << FixtureProtection::Rc4_128
                                       << user << 5 << fromTheFile;
        // Whatever the engine wrote is the working copy, and what is read.
        QTest::newRow("engine copy taken as it is")
            << int(ScriptedEngine::CopiesFixture) << FixtureProtection::Aes256 << user << 2
            << QStringList{QStringLiteral("2"), QString(), QString()};
        // The engine's language cannot carry a double quote: PoDoFo's copy.
        QTest::newRow("password the engine cannot take")
            << int(ScriptedEngine::Real) << FixtureProtection::Aes256
            << QStringLiteral("say \"yes\"") << 5 << fromTheFile;
    }

    void protectedFileGetsAWorkingCopy()
    {
        QFETCH(int, engine);
        QFETCH(FixtureProtection, protection);
        QFETCH(QString, password);
        QFETCH(int, copyPages);
        QFETCH(QStringList, facts);
        const QString path = protectedFixture(protection, password, 5);
        // Digest and folder listing are taken before the inspection, to prove at the end that the
        // source was not touched and nothing was left beside it.
        const QByteArray before = FileDigest(path);
        const QStringList besideBefore = FolderEntries(m_dir.path());
        ScriptedMessages messages;
        ScriptedPasswordPrompt prompt;
        prompt.answer(password);
        ScriptedEngine scripted(static_cast<ScriptedEngine::Behaviour>(engine));

        PdfFileInfo info;
        QCOMPARE(InspectPdfFile(path, this, info), InspectResult::Succeeded);
        QCOMPARE(prompt.askedFor(), QStringList{path});
        QVERIFY(messages.texts().isEmpty());
        // This holds for the password with double quotes too: the engine is asked once even there,
        // and PoDoFo's copy is used only afterwards.
        QCOMPARE(scripted.calls.size(), 1);
        QCOMPARE(scripted.calls[0].source, path);
        QCOMPARE(scripted.calls[0].password, password);
        QVERIFY(scripted.calls[0].target.startsWith(WorkFolder()));

        QCOMPARE(info.path, path);
        QCOMPARE(info.password, password);
        // The flags describe what later steps will work on, which is the decrypted copy, while
        // path and sizeBytes still belong to the source.
        QVERIFY(!info.encrypted);
        QVERIFY(!info.unreadable);
        QVERIFY(info.workingCopy.startsWith(WorkFolder()));
        QVERIFY(info.workingCopy.endsWith(QStringLiteral(".pdf")));
        QVERIFY(!IsEncrypted(info.workingCopy));
        QCOMPARE(ReadPageNumbers(info.workingCopy), PageSpan(1, copyPages));
        // The optional count is turned into text to compare it with the facts column, so an absent
        // count appears as an empty string and not as 0.
        QCOMPARE(info.pageCount ? QString::number(*info.pageCount) : QString(), facts.value(0));
        QCOMPARE(info.documentInformation.value(0), facts.value(1));
        QCOMPARE(info.documentInformation.value(1), facts.value(2));
        QCOMPARE(info.sizeBytes, std::optional<qint64>(QFileInfo(path).size()));

        QCOMPARE(FileDigest(path), before);
        QCOMPARE(FolderEntries(m_dir.path()), besideBefore);
        // The working copy lives only as long as the work folder's contents. Whoever uses
        // info.workingCopy must be done with it before the folder is cleaned.
        CleanWorkFolder();
        QVERIFY(!QFileInfo::exists(info.workingCopy));
    }

    // The prompt had the engine judge the password: its copy is taken, and
    // the file is not decrypted a second time.
    void copyMadeByThePromptIsTaken()
    {
        const QString path = protectedFixture(FixtureProtection::Aes256, QStringLiteral("user"), 3);
        ScriptedMessages messages;
        ScriptedEngine engine(ScriptedEngine::Real);
        EngineJudgedPrompt prompt(QStringLiteral("user"));
        PdfFileInfo info;
        QCOMPARE(InspectPdfFile(path, this, info), InspectResult::Succeeded);
        QVERIFY(messages.texts().isEmpty());
        QVERIFY(!prompt.unlockedCopy.isEmpty());
        // The single call is the one made inside the prompt; a second would mean that the
        // inspection decrypted the file again.
        QCOMPARE(engine.calls.size(), 1);
        // The copy was made while the prompt was open, so the work folder has to be emptied before
        // the question is asked. Emptying it later would delete the very file reported here.
        QCOMPARE(info.workingCopy, prompt.unlockedCopy);
        QCOMPARE(info.password, QStringLiteral("user"));
        QCOMPARE(info.pageCount, std::optional<int>(3));
    }

    void passwordBranchFailures_data()
    {
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<int>("engine");
        QTest::addColumn<bool>("blockWorkFolder");
        QTest::addColumn<InspectResult>("result");
        QTest::addColumn<QStringList>("messages");
        // The fixture's user password. Rows using it get past the password check and fail at a
        // later step.
        const std::optional<QString> right = QStringLiteral("user");
        QTest::newRow("prompt cancelled")
            << std::optional<QString>() << int(ScriptedEngine::WritesNothing) << false
            << InspectResult::FailedWithoutMessage << QStringList();
        QTest::newRow("password refused when applied")
            << std::optional<QString>(QStringLiteral("wrong")) << int(ScriptedEngine::WritesNothing)
            << false << InspectResult::FailedWithoutMessage << QStringList();
        // An optional that holds an empty string is not the same as an empty optional: the first
        // is OK with nothing typed, the second is Cancel. Both end without a message.
        QTest::newRow("prompt closed with OK and no password")
            << std::optional<QString>(QString()) << int(ScriptedEngine::WritesNothing) << false
            << InspectResult::FailedWithoutMessage << QStringList();
        // A missing library is the one engine failure reported for a protected file. An engine
        // that throws or writes nothing leaves the work to PoDoFo, as the rows of
        // protectedFileGetsAWorkingCopy expect.
        QTest::newRow("engine library missing")
            << right << int(ScriptedEngine::Missing) << false << InspectResult::FailedMessageShown
            << QStringList{EngineMissing};
        // The work folder's own complaint is shown (filled in below).
        QTest::newRow("no copy name before the engine call")
            << right << int(ScriptedEngine::WritesNothing) << true
            << InspectResult::FailedMessageShown << QStringList();
    }

    void passwordBranchFailures()
    {
        QFETCH(std::optional<QString>, answer);
        QFETCH(int, engine);
        QFETCH(bool, blockWorkFolder);
        QFETCH(InspectResult, result);
        QFETCH(QStringList, messages);
        const QString path = protectedFixture(FixtureProtection::Aes256, QStringLiteral("user"));
        ScriptedMessages shown;
        ScriptedPasswordPrompt prompt;
        prompt.answer(answer);
        ScriptedEngine scripted(static_cast<ScriptedEngine::Behaviour>(engine));
        std::optional<BlockedWorkFolder> blocked;
        if (blockWorkFolder) {
            // Blocked only after the fixture is written and just before the inspection. The
            // expected text is asked for while the block stands, since a usable folder has no
            // complaint to give.
            blocked.emplace();
            messages = {workFolderComplaint()};
            QVERIFY(!messages.first().isEmpty());
        }

        PdfFileInfo info;
        QCOMPARE(InspectPdfFile(path, this, info), result);
        QCOMPARE(shown.texts(), messages);
        // In every row the question comes first, so even a blocked work folder is noticed only
        // after the password was asked for.
        QCOMPARE(prompt.askedFor(), QStringList{path});
        QVERIFY(info.workingCopy.isEmpty());
    }

    void workFolderLostDuringTheCopyIsReported()
    {
        const QString path = protectedFixture(FixtureProtection::Aes256, QStringLiteral("user"));
        ScriptedMessages messages;
        ScriptedPasswordPrompt prompt;
        prompt.answer(QStringLiteral("user"));
        ScriptedEngine engine(ScriptedEngine::WritesNothing);
        std::optional<BlockedWorkFolder> blocked;
        // The folder disappears after the engine has been given its target. The engine then
        // reports Loaded with no file written, and the copy PoDoFo should make has nowhere to go,
        // so the user must hear about the folder.
        engine.meanwhile = [&blocked] { blocked.emplace(); };
        PdfFileInfo info;
        QCOMPARE(InspectPdfFile(path, this, info), InspectResult::FailedMessageShown);
        // The block is still in place here; resetting it before this line would make the expected
        // text empty.
        QCOMPARE(messages.texts(), QStringList{workFolderComplaint()});
    }

    void singleBytePasswordOpens()
    {
        const QString path = m_dir.filePath(QStringLiteral("latin1.pdf"));
        // In Latin-1 the password is three bytes, E9 74 E9. The same word in UTF-8 is five, C3 A9
        // 74 C3 A9, so trying only the UTF-8 form would not open this file. The letter t is no hex
        // digit and therefore ends the first escape.
        WriteSingleBytePasswordPdf(path, QByteArray("\xE9t\xE9"), FixtureProtection::Rc4_128, 6);
        ScriptedPasswordPrompt prompt;
        prompt.answer(QString::fromUtf8("été"));
        ScriptedEngine engine(ScriptedEngine::WritesNothing);
        PdfFileInfo info;
        QCOMPARE(InspectPdfFile(path, this, info), InspectResult::Succeeded);
        // The password is kept as the user typed it, not as the bytes that matched.
        QCOMPARE(info.password, QString::fromUtf8("été"));
        QCOMPARE(ReadPageNumbers(info.workingCopy), PageSpan(1, 6));
    }

    void workFolderIsEmptiedFirst()
    {
        // A file left in the work folder by earlier work. It must be gone after inspecting even a
        // plain file that needs no working copy itself.
        const QString stale = NewTempPdfName();
        WriteFixturePdf(stale);
        const QString path = m_dir.filePath(QStringLiteral("plain.pdf"));
        WriteFixturePdf(path);
        PdfFileInfo info;
        QCOMPARE(InspectPdfFile(path, this, info), InspectResult::Succeeded);
        QVERIFY(!QFileInfo::exists(stale));
    }

    void everyFieldIsResetBeforehand()
    {
        // Each field gets a value that differs from its reset state. The file is then refused, so
        // nothing is filled in again and leftovers would show. The path is covered by
        // badInputsFailWithTheirMessage.
        PdfFileInfo info;
        info.workingCopy = QStringLiteral("old copy");
        info.password = QStringLiteral("old password");
        info.sizeBytes = 9;
        info.sizeInKb = 9;
        info.pageCount = 9;
        info.documentInformation = QStringList{QStringLiteral("old")};
        info.encrypted = true;
        info.unreadable = true;
        ScriptedMessages messages;
        QCOMPARE(InspectPdfFile(MakeBadInput(BadInput::Text, m_dir.path()), this, info),
                 InspectResult::FailedMessageShown);
        QCOMPARE(info.workingCopy, QString());
        QCOMPARE(info.password, QString());
        QCOMPARE(info.sizeBytes, std::nullopt);
        QCOMPARE(info.sizeInKb, 0.0f);
        QCOMPARE(info.pageCount, std::nullopt);
        QVERIFY(info.documentInformation.isEmpty());
        QVERIFY(!info.encrypted);
        QVERIFY(!info.unreadable);
    }

    void damagedFileIsReadThroughTheEnginesCopy_data()
    {
        QTest::addColumn<MakeFixture>("make");
        QTest::newRow("cross-reference loop") << damaged(PdfDamage::XrefLoop);
        QTest::newRow("page tree node without endobj") << damaged(PdfDamage::PageTreeWithoutEndobj);
        QTest::newRow("19-byte cross-reference entries") << damaged(PdfDamage::ShortXrefEntries);
        QTest::newRow("no cross-reference section") << damaged(PdfDamage::MissingXref);
        QTest::newRow("owner password, no document id")
            << damaged(PdfDamage::OwnerPasswordWithoutId);
        // The lambda is wrapped in MakeFixture explicitly, because the row accepts only the
        // column's own type and not something convertible to it.
        QTest::newRow("misspelt cross-reference keyword") << MakeFixture(
            [](const QString& folder) { return MakeBadInput(BadInput::BrokenXref, folder); });
    }

    // A page tree that misleads (its counts lie, it loops, it nests deeper
    // than a document does) is never trusted: the pages are counted from its
    // leaves, the file is read through the engine's repaired copy, and a
    // split plans as many outputs as there are pages. A tree no reader can
    // walk is refused with the usual notice. Nothing is sized by a claim.
    void misleadingPageTreesAreNotTrusted_data()
    {
        QTest::addColumn<QString>("tree");
        QTest::addColumn<int>("pages");
        // A negative page count marks a tree that no reader can walk; the test then expects a
        // refusal instead of a number.
        for (const MisleadingTree& tree : MisleadingTrees())
            QTest::newRow(qPrintable(tree.name)) << tree.name << tree.truePages;
    }

    void misleadingPageTreesAreNotTrusted()
    {
        QFETCH(QString, tree);
        QFETCH(int, pages);
        const QString path = m_dir.filePath(QStringLiteral("misleading.pdf"));
        WriteMisleadingTree(tree, path);
        {
            // Shows the premise: the file loads without complaint, and only counting its pages
            // throws. The inner scope closes this document before the inspection opens the same
            // file.
            LoadedPdf direct;
            QCOMPARE(direct.load(path), PdfOpenError::None);
            QVERIFY_THROWS_EXCEPTION(PdfReadError, direct.pageCount());
        }
        ScriptedMessages messages;
        ScriptedPasswordPrompt prompt;
        ScriptedEngine engine(ScriptedEngine::Real);

        PdfFileInfo info;
        const InspectResult result = InspectPdfFile(path, this, info);
        if (pages < 0) {
            QCOMPARE(result, InspectResult::FailedMessageShown);
            QCOMPARE(messages.texts(), QStringList{OpenErrorMessage(PdfOpenError::Unsupported)});
            // Nothing was accepted, so there is no copy, split plan or merge entry left to check.
            return;
        }
        QCOMPARE(result, InspectResult::Succeeded);
        QVERIFY(messages.texts().isEmpty());
        QCOMPARE(info.pageCount, std::optional<int>(pages));
        QVERIFY(info.workingCopy.startsWith(WorkFolder()));
        QCOMPARE(ReadPageNumbers(info.workingCopy).size(), std::size_t(pages));

        // The split's plan: one output per page, no more.
        SplitJob job;
        job.mode = SplitMode::PageCount;
        // With one page per output the number of planned files equals totalPages: 7 pages would
        // give 7 paths. A wrong count would show directly in the plan.
        job.parameters.pagesPerOutput = QStringLiteral("1");
        job.sourcePath = info.workingCopy;
        // The slash is needed because outputPath is made by simply joining folder and file name.
        job.folder = m_dir.path() + u'/';
        job.fileName = QStringLiteral("Split.pdf");
        job.outputPath = job.folder + job.fileName;
        job.totalPages = info.pageCount.value_or(0);
        QCOMPARE(PossibleOutputPaths(job).size(), qsizetype(pages));

        // The merge list counts the same.
        const std::optional<MergeFileFacts> facts = InspectMergeFile(path, this, {});
        QVERIFY(facts);
        QCOMPARE(facts->pageCount, std::optional<int>(pages));
    }

    void damagedFileIsReadThroughTheEnginesCopy()
    {
        QFETCH(MakeFixture, make);
        const QString path = make(m_dir.path());
        // Guards the premise of the test. If PoDoFo could read the file, the engine would not be
        // needed and the checks below would prove nothing.
        QVERIFY(podofoFailsOn(path));
        const QByteArray before = FileDigest(path);
        ScriptedMessages messages;
        ScriptedPasswordPrompt prompt;
        ScriptedEngine engine(ScriptedEngine::Real);

        PdfFileInfo info;
        QCOMPARE(InspectPdfFile(path, this, info), InspectResult::Succeeded);
        QVERIFY(messages.texts().isEmpty());
        QVERIFY(prompt.askedFor().isEmpty());
        QCOMPARE(engine.calls.size(), 1);
        QCOMPARE(engine.calls[0].source, path);
        QVERIFY(engine.calls[0].password.isEmpty());
        // The file the engine wrote is itself the working copy; it is not copied or renamed
        // afterwards.
        QCOMPARE(engine.calls[0].target, info.workingCopy);

        // The file's own location and size; the copy's pages and information.
        QCOMPARE(info.path, path);
        QCOMPARE(info.sizeBytes, std::optional<qint64>(QFileInfo(path).size()));
        QVERIFY(info.workingCopy.startsWith(WorkFolder()));
        QVERIFY(info.password.isEmpty());
        QVERIFY(!info.encrypted);
        QVERIFY(!info.unreadable);
        const int pages = ReadPageNumbers(info.workingCopy).size();
        // The count is taken from the copy because the rows use different fixtures. With at least
        // 3 pages, page 2 and the last page are different, so the job below really picks two
        // pages: a copy of 4 pages must give 2, 4.
        QVERIFY(pages >= 3);
        QCOMPARE(info.pageCount, std::optional<int>(pages));
        QCOMPARE(FileDigest(path), before);

        // The copy serves the split's page jobs.
        const QString out = m_dir.filePath(QStringLiteral("served.pdf"));
        QCOMPARE(
            pagesServedBy(info.workingCopy, {QStringLiteral("2"), QString::number(pages)}, out),
            (std::vector<int>{2, pages}));
        CleanWorkFolder();
        QVERIFY(!QFileInfo::exists(info.workingCopy));
    }

    // Text before the header, and faults that the engine's copy must not
    // keep: the file is read through a copy that PoDoFo opens, with every
    // page in order.
    void fileOnlyTheEngineReadsIsAccepted_data() { AddRowsOnlyTheEngineReads(); }

    void fileOnlyTheEngineReadsIsAccepted()
    {
        // Both columns come from AddRowsOnlyTheEngineReads, which has to keep these names and
        // types.
        QFETCH(PdfDamage, damage);
        QFETCH(int, pages);
        PdfFixtureOptions options = damagedOptions();
        options.pages = pages;
        const QString path = WriteDamagedPdf(damage, m_dir.path(), options);
        QVERIFY(podofoFailsOn(path));
        const QByteArray before = FileDigest(path);
        ScriptedMessages messages;
        ScriptedPasswordPrompt prompt;
        ScriptedEngine engine(ScriptedEngine::Real);

        PdfFileInfo info;
        QCOMPARE(InspectPdfFile(path, this, info), InspectResult::Succeeded);
        QCOMPARE(messages.texts(), QStringList());
        QVERIFY(prompt.askedFor().isEmpty());
        QCOMPARE(engine.calls.size(), 1);
        QCOMPARE(info.path, path);
        QCOMPARE(info.pageCount, std::optional<int>(pages));
        QCOMPARE(info.sizeBytes, std::optional<qint64>(QFileInfo(path).size()));
        QVERIFY(info.workingCopy.startsWith(WorkFolder()));
        QVERIFY(!info.unreadable);
        // The information goes with the copy, unless it was no dictionary.
        QCOMPARE(info.documentInformation.value(0),
                 damage == PdfDamage::InfoNotADictionary ? QString() : QStringLiteral("Damaged"));

        // The working copy opens in PoDoFo and holds every page in order.
        LoadedPdf copy;
        // Stricter than for other damaged files: the copy must load in PoDoFo and yield its count
        // there, without the engine's help.
        QCOMPARE(copy.load(info.workingCopy), PdfOpenError::None);
        QCOMPARE(copy.pageCount(), pages);
        QCOMPARE(ReadPageNumbers(info.workingCopy), PageSpan(1, pages));
        const QString out = m_dir.filePath(QStringLiteral("served.pdf"));
        QCOMPARE(pagesServedBy(info.workingCopy, {QString::number(pages)}, out),
                 std::vector<int>{pages});
        // The engine reads the file itself too.
        QCOMPARE(pagesServedBy(path, {QString::number(pages), QStringLiteral("1")}, out),
                 (std::vector<int>{pages, 1}));
        QCOMPARE(FileDigest(path), before);
    }

    void damagedFileKeepsItsDocumentInformation()
    {
        const QString path = WriteDamagedPdf(PdfDamage::XrefLoop, m_dir.path(), damagedOptions());
        PdfFileInfo info;
        QCOMPARE(InspectPdfFile(path, this, info), InspectResult::Succeeded);
        QCOMPARE(info.pageCount, std::optional<int>(4));
        // All four entries are compared, so the list keeps its length when read from the engine's
        // copy, with empty strings for what the file never set.
        QCOMPARE(info.documentInformation, (QStringList{QStringLiteral("Damaged"), {}, {}, {}}));
    }

    // PoDoFo takes the password but counts no page; the engine's decrypted
    // copy has them all.
    void damagedProtectedFileIsReadThroughTheEnginesCopy()
    {
        const QString path =
            WriteDamagedPdf(PdfDamage::PageTreeWithoutEndobj, m_dir.path(),
                            damagedOptions(FixtureProtection::Aes256, QStringLiteral("user")));
        {
            LoadedPdf document;
            // Proves the premise in order: the file asks for a password, accepts the right one,
            // and still shows no page. Without the last step the engine's copy would not be needed
            // for the count.
            QCOMPARE(document.load(path), PdfOpenError::PasswordNeeded);
            QCOMPARE(document.applyPassword(QStringLiteral("user")), PasswordOutcome::Accepted);
            QCOMPARE(document.pageCount(), 0);
        }
        ScriptedMessages messages;
        ScriptedPasswordPrompt prompt;
        prompt.answer(QStringLiteral("user"));
        PdfFileInfo info;
        QCOMPARE(InspectPdfFile(path, this, info), InspectResult::Succeeded);
        QVERIFY(messages.texts().isEmpty());
        QCOMPARE(info.password, QStringLiteral("user"));
        QCOMPARE(info.pageCount, std::optional<int>(4));
        QVERIFY(!IsEncrypted(info.workingCopy));
        const QString out = m_dir.filePath(QStringLiteral("served.pdf"));
        QCOMPARE(pagesServedBy(info.workingCopy, {QStringLiteral("4")}, out), std::vector<int>{4});
    }

    void fileWithoutPagesIsRefused_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("plain") << QString();
        QTest::newRow("user password") << QStringLiteral("user");
    }

    void fileWithoutPagesIsRefused()
    {
        QFETCH(QString, password);
        // An empty password selects an unprotected fixture, so one column decides both the
        // protection and the prompt's answer.
        const QString path = WriteDamagedPdf(
            PdfDamage::NoPages, m_dir.path(),
            damagedOptions(password.isEmpty() ? FixtureProtection::None : FixtureProtection::Aes256,
                           password));
        QVERIFY(podofoFailsOn(path) || !password.isEmpty());
        // In the password row PoDoFo's failure may mean no more than that a password is needed.
        // Reading the pages with the password is what shows that there are none.
        QVERIFY(ReadPageNumbers(path, password).empty());
        ScriptedMessages messages;
        ScriptedPasswordPrompt prompt;
        prompt.answer(password);
        ScriptedEngine engine(ScriptedEngine::Real);
        PdfFileInfo info;
        QCOMPARE(InspectPdfFile(path, this, info), InspectResult::FailedMessageShown);
        QCOMPARE(messages.texts(), QStringList{NoPages});
        QCOMPARE(messages.shown().first().kind, MessageKind::Notice);
        QCOMPARE(messages.shown().first().owner, this);
        // The engine is asked once before the file is refused, for both rows, and its copy has no
        // pages to offer either.
        QCOMPARE(engine.calls.size(), 1);
        // A refused file leaves no trace in the result: path, copy and count are all empty, so the
        // caller cannot go on with half of it.
        QVERIFY(info.path.isEmpty());
        QVERIFY(info.workingCopy.isEmpty());
        QVERIFY(!info.pageCount);
    }

    // Without the engine's help a file is judged by what PoDoFo made of it.
    void damagedFileTheEngineCannotHelpWith_data()
    {
        QTest::addColumn<MakeFixture>("make");
        QTest::addColumn<int>("engine");
        QTest::addColumn<QString>("message");
        // The message follows from how PoDoFo failed, not from the engine: a file it refused is
        // unsupported, one it opened without seeing a page has no pages. Here the missing library
        // is not reported, unlike for a protected file.
        QTest::newRow("refused, engine missing")
            << damaged(PdfDamage::ShortXrefEntries) << int(ScriptedEngine::Missing) << Unsupported;
        QTest::newRow("refused, engine writes nothing")
            << damaged(PdfDamage::MissingXref) << int(ScriptedEngine::WritesNothing) << Unsupported;
        QTest::newRow("no page seen, engine missing")
            << damaged(PdfDamage::XrefLoop) << int(ScriptedEngine::Missing) << NoPages;
        QTest::newRow("no page seen, engine throws")
            << damaged(PdfDamage::PageTreeWithoutEndobj) << int(ScriptedEngine::Throws) << NoPages;
        // A copy PoDoFo cannot read either counts as none.
        QTest::newRow("engine writes what PoDoFo cannot read")
            << damaged(PdfDamage::ShortXrefEntries) << -1 << Unsupported;
    }

    void damagedFileTheEngineCannotHelpWith()
    {
        QFETCH(MakeFixture, make);
        QFETCH(int, engine);
        QFETCH(QString, message);
        const QString path = make(m_dir.path());
        QVERIFY(podofoFailsOn(path));
        ScriptedMessages messages;
        std::optional<ScriptedEngine> scripted;
        std::optional<RecordingEngineRunner> unreadable;
        std::optional<Installed<EngineRunner>> installed;
        // A number from the enum selects a ScriptedEngine, which installs itself. The row with -1
        // uses a recording runner, which has to be installed separately below.
        if (engine >= 0) {
            scripted.emplace(static_cast<ScriptedEngine::Behaviour>(engine));
        } else {
            const QString truncated = MakeBadInput(BadInput::Truncated, m_dir.path());
            unreadable.emplace();
            // The path is captured by value because the hook outlives the block that made it.
            // QFile::copy does not overwrite, so it relies on nothing standing at job.output yet.
            unreadable->play = [truncated](const PageJob& job) {
                QFile::copy(truncated, job.output);
                return EngineReport(EngineReport::Loaded);
            };
            // Declared after the runner it points to, so it is destroyed first and the installed
            // pointer does not outlive its target.
            installed.emplace(&*unreadable);
        }
        PdfFileInfo info;
        QCOMPARE(InspectPdfFile(path, this, info), InspectResult::FailedMessageShown);
        QCOMPARE(messages.texts(), QStringList{message});
        // A copy that PoDoFo could not open must not be handed on, even though the engine reported
        // success and a file was written.
        QVERIFY(info.workingCopy.isEmpty());
        if (unreadable)
            QCOMPARE(unreadable->jobs.size(), 1);
    }

private:
    // An empty userPassword gives a file that opens without a question. Title and author are fixed
    // because several tests compare them with the information read back.
    QString protectedFixture(FixtureProtection protection, const QString& userPassword,
                             int pages = 3)
    {
        PdfFixtureOptions info;
        info.title = QStringLiteral("Protected title");
        info.author = QString::fromUtf8("Zoë");
        return WriteProtectedFixture(m_dir.path(), protection, userPassword, pages, info);
    }

    // Shared by all tests and deleted with the test object. Tests reuse names such as plain.pdf
    // and write their file anew, so none may count on what an earlier test left here.
    QTemporaryDir m_dir;
};

// Needs no display: messages and password questions are answered by the scripted objects. The moc
// output is included below because the class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_GUILESS_MAIN(TestInspect)
#include "test_inspect.moc"
