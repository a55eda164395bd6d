#include "common/services.h"
#include "common/workfolder.h"
#include "engine/enginerunner.h"
#include "inspect/inspect.h"
#include "inspect/pdflibrary.h"
#include "inspect/sizetext.h"
#include "inspectfixtures.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>
#include <unistd.h>

Q_DECLARE_METATYPE(InspectResult)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace
{

const QString NotPdf = QStringLiteral("Selected file is not PDF file");
const QString NotFound = QStringLiteral("Selected PDF file is not found");
const QString Unsupported =
    QStringLiteral("Selected PDF file format is not supported by the software.");
const QString EngineMissing =
    QStringLiteral("A required file is missing to run the software,Please reinstall the software.");

std::vector<int> pagesUpTo(int count)
{
    std::vector<int> numbers(count);
    for (int n = 0; n < count; ++n)
        numbers[n] = n + 1;
    return numbers;
}

// What the engine is asked to do, and how it answers.
class ScriptedEngine : public EngineRunner
{
public:
    enum Behaviour { WritesNothing, Missing, Throws, CopiesFixture };

    explicit ScriptedEngine(Behaviour behaviour) : m_behaviour(behaviour) {}

    EngineReport run(const PageJob& job) override
    {
        calls.append({job.inputs.front().path, job.inputs.front().password, job.output});
        return play(m_behaviour, job.output);
    }

    struct Call {
        QString source, password, target;
    };
    QList<Call> calls;
    // Runs inside the job, before the engine answers.
    std::function<void()> meanwhile;

private:
    EngineReport play(Behaviour behaviour, const QString& target)
    {
        if (meanwhile)
            meanwhile();
        switch (behaviour) {
        case Missing:
            return EngineReport::LibraryMissing;
        case Throws:
            throw std::runtime_error("engine crashed");
        case CopiesFixture: {
            PdfFixtureOptions options;
            options.pages = 2;
            WriteFixturePdf(target, options);
            break;
        }
        case WritesNothing:
            break;
        }
        return EngineReport::Loaded;
    }

    Behaviour m_behaviour;
    Installed<EngineRunner> m_installed{this};
};

// What the work folder says while it cannot be used.
QString workFolderComplaint()
{
    try {
        WorkFolder();
    } catch (const WorkFolderError& error) {
        return error.message();
    }
    return {};
}

// Makes the work folder unusable: a plain file where the folder should be.
class BlockedWorkFolder
{
public:
    BlockedWorkFolder() : m_path(UserTempFolder() + QStringLiteral("smTmp"))
    {
        QDir(m_path).removeRecursively();
        QFile file(m_path);
        file.open(QIODevice::WriteOnly);
    }
    ~BlockedWorkFolder() { QFile::remove(m_path); }

private:
    QString m_path;
};

} // namespace

class TestInspect : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { PreparePdfLibrary(); }
    void cleanup() { CleanWorkFolder(); }

    void badInputsFailWithTheirMessage_data()
    {
        QTest::addColumn<BadInput>("input");
        QTest::addColumn<QString>("message");
        QTest::newRow("text file named .pdf") << BadInput::Text << NotPdf;
        QTest::newRow("empty file") << BadInput::Empty << NotPdf;
        QTest::newRow("folder") << BadInput::Folder << NotPdf;
        QTest::newRow("missing path") << BadInput::Missing << NotFound;
        QTest::newRow("truncated") << BadInput::Truncated << Unsupported;
        QTest::newRow("broken cross-reference table") << BadInput::BrokenXref << Unsupported;
    }

    void badInputsFailWithTheirMessage()
    {
        QFETCH(BadInput, input);
        QFETCH(QString, message);
        ScriptedMessages messages;
        ScriptedPasswordPrompt prompt;
        PdfFileInfo info;
        info.path = QStringLiteral("left over from an earlier file");
        QCOMPARE(InspectPdfFile(MakeBadInput(input, m_dir.path()), this, info),
                 InspectResult::FailedMessageShown);
        QCOMPARE(messages.texts(), QStringList{message});
        QCOMPARE(messages.shown().first().kind, MessageKind::Notice);
        QCOMPARE(messages.shown().first().owner, this);
        QVERIFY(prompt.askedFor().isEmpty());
        QVERIFY(info.path.isEmpty());
    }

    void unreadableFileIsNotFound()
    {
        if (::geteuid() == 0)
            QSKIP("permissions do not stop root");
        const QString path = m_dir.filePath(QStringLiteral("locked.pdf"));
        WriteFixturePdf(path);
        QFile::setPermissions(path, {});
        ScriptedMessages messages;
        PdfFileInfo info;
        QCOMPARE(InspectPdfFile(path, this, info), InspectResult::FailedMessageShown);
        QCOMPARE(messages.texts(), QStringList{NotFound});
    }

    void plainFileIsDescribed()
    {
        const QString path = m_dir.filePath(QStringLiteral("plain.pdf"));
        PdfFixtureOptions options;
        options.pages = 12;
        options.title = QStringLiteral("Plain");
        options.keywords = QStringLiteral("one two");
        WriteFixturePdf(path, options);
        const FileSizeText size = MakeFileSizeText(QFileInfo(path).size());

        ScriptedMessages messages;
        ScriptedPasswordPrompt prompt;
        PdfFileInfo info;
        QCOMPARE(InspectPdfFile(path, this, info), InspectResult::Succeeded);
        QVERIFY(messages.texts().isEmpty());
        QVERIFY(prompt.askedFor().isEmpty());
        QCOMPARE(info.path, path);
        QVERIFY(info.workingCopy.isEmpty());
        QVERIFY(info.password.isEmpty());
        QVERIFY(!info.encrypted);
        QVERIFY(!info.unreadable);
        QCOMPARE(info.sizeText, size.text);
        QCOMPARE(info.sizeInKb, size.kilobytes);
        QCOMPARE(info.pageCountText, QStringLiteral("12"));
        QCOMPARE(info.documentInformation,
                 (QStringList{QStringLiteral("Plain"), {}, {}, QStringLiteral("one two")}));
    }

    void utf16TitleIsDecoded()
    {
        const QString path = m_dir.filePath(QStringLiteral("unicode.pdf"));
        PdfFixtureOptions options;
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
        const QString path = protectedFixture(protection, QString(), 4);
        const QByteArray before = FileDigest(path);
        ScriptedMessages messages;
        ScriptedPasswordPrompt prompt;
        PdfFileInfo info;
        QCOMPARE(InspectPdfFile(path, this, info), InspectResult::Succeeded);
        QVERIFY(prompt.askedFor().isEmpty());
        QVERIFY(messages.texts().isEmpty());
        QVERIFY(info.encrypted);
        QVERIFY(info.workingCopy.isEmpty());
        QCOMPARE(info.pageCountText, QStringLiteral("4"));
        QCOMPARE(info.documentInformation.value(0), QStringLiteral("Protected title"));

        // The split page asks for the working copy afterwards.
        const std::optional<QString> copy = MakeUnprotectedCopy(path);
        QVERIFY(copy);
        QVERIFY(copy->startsWith(WorkFolder()));
        QVERIFY(!IsEncrypted(*copy));
        QCOMPARE(ReadPageNumbers(*copy), pagesUpTo(4));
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
        QVERIFY(!MakeUnprotectedCopy(MakeBadInput(input, m_dir.path())));
    }

    void userPasswordFileGetsAPoDoFoCopyWhenTheEngineWritesNothing_data() { AddProtectionRows(); }

    void userPasswordFileGetsAPoDoFoCopyWhenTheEngineWritesNothing()
    {
        QFETCH(FixtureProtection, protection);
        const QString path = protectedFixture(protection, QStringLiteral("user"), 5);
        const QByteArray before = FileDigest(path);
        const QStringList besideBefore = FolderEntries(m_dir.path());
        ScriptedMessages messages;
        ScriptedPasswordPrompt prompt;
        prompt.answer(QStringLiteral("user"));
        ScriptedEngine engine(ScriptedEngine::WritesNothing);

        PdfFileInfo info;
        QCOMPARE(InspectPdfFile(path, this, info), InspectResult::Succeeded);
        QCOMPARE(prompt.askedFor(), QStringList{path});
        QVERIFY(messages.texts().isEmpty());
        QCOMPARE(engine.calls.size(), 1);
        QCOMPARE(engine.calls[0].source, path);
        QCOMPARE(engine.calls[0].password, QStringLiteral("user"));
        QVERIFY(engine.calls[0].target.startsWith(WorkFolder()));

        QCOMPARE(info.path, path);
        QCOMPARE(info.password, QStringLiteral("user"));
        QVERIFY(!info.encrypted);
        QVERIFY(info.workingCopy.startsWith(WorkFolder()));
        QVERIFY(info.workingCopy.endsWith(QStringLiteral(".pdf")));
        QVERIFY(!IsEncrypted(info.workingCopy));
        QCOMPARE(ReadPageNumbers(info.workingCopy), pagesUpTo(5));
        QCOMPARE(info.pageCountText, QStringLiteral("5"));
        QCOMPARE(info.sizeText, MakeFileSizeText(QFileInfo(path).size()).text);
        // AES-256 strings come back without their padding.
        QCOMPARE(info.documentInformation.value(0), QStringLiteral("Protected title"));
        QCOMPARE(info.documentInformation.value(1), QString::fromUtf8("Zoë"));

        QCOMPARE(FileDigest(path), before);
        QCOMPARE(FolderEntries(m_dir.path()), besideBefore);
    }

    void engineCopyIsTaken()
    {
        const QString path = protectedFixture(FixtureProtection::Aes256, QStringLiteral("user"), 5);
        ScriptedPasswordPrompt prompt;
        prompt.answer(QStringLiteral("user"));
        ScriptedEngine engine(ScriptedEngine::CopiesFixture);
        PdfFileInfo info;
        QCOMPARE(InspectPdfFile(path, this, info), InspectResult::Succeeded);
        QCOMPARE(info.workingCopy, engine.calls.value(0).target);
        // The engine's copy (two pages) is used as it is; the facts come from the source.
        QCOMPARE(ReadPageNumbers(info.workingCopy), pagesUpTo(2));
        QCOMPARE(info.pageCountText, QStringLiteral("5"));
    }

    void pageEngineMakesTheWorkingCopy_data() { AddProtectionRows(); }

    void pageEngineMakesTheWorkingCopy()
    {
        QFETCH(FixtureProtection, protection);
        const QString path = protectedFixture(protection, QStringLiteral("user"), 4);
        ScriptedMessages messages;
        ScriptedPasswordPrompt prompt;
        prompt.answer(QStringLiteral("user"));
        PdfFileInfo info;
        QCOMPARE(InspectPdfFile(path, this, info), InspectResult::Succeeded);
        QVERIFY(messages.texts().isEmpty());
        QVERIFY(info.workingCopy.startsWith(WorkFolder()));
        QVERIFY(!IsEncrypted(info.workingCopy));
        QCOMPARE(ReadPageNumbers(info.workingCopy), pagesUpTo(4));
        // Only the engine's copy keeps the document information; PoDoFo's takes the pages.
        QCOMPARE(ReadInfoValue(info.workingCopy, QStringLiteral("Title")),
                 QStringLiteral("Protected title"));
    }

    void passwordTheEngineCannotTakeGetsAPoDoFoCopy()
    {
        const QString password = QStringLiteral("say \"yes\"");
        const QString path = protectedFixture(FixtureProtection::Aes256, password, 3);
        ScriptedMessages messages;
        ScriptedPasswordPrompt prompt;
        prompt.answer(password);
        PdfFileInfo info;
        QCOMPARE(InspectPdfFile(path, this, info), InspectResult::Succeeded);
        QVERIFY(messages.texts().isEmpty());
        QCOMPARE(info.password, password);
        QVERIFY(!IsEncrypted(info.workingCopy));
        QCOMPARE(ReadPageNumbers(info.workingCopy), pagesUpTo(3));
        QVERIFY(ReadInfoValue(info.workingCopy, QStringLiteral("Title")).isEmpty());
    }

    void throwingEngineCountsAsNoCopy()
    {
        const QString path =
            protectedFixture(FixtureProtection::Rc4_128, QStringLiteral("user"), 3);
        ScriptedMessages messages;
        ScriptedPasswordPrompt prompt;
        prompt.answer(QStringLiteral("user"));
        ScriptedEngine engine(ScriptedEngine::Throws);
        PdfFileInfo info;
        QCOMPARE(InspectPdfFile(path, this, info), InspectResult::Succeeded);
        QVERIFY(messages.texts().isEmpty());
        QCOMPARE(ReadPageNumbers(info.workingCopy), pagesUpTo(3));
    }

    void passwordBranchFailures_data()
    {
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<int>("engine");
        QTest::addColumn<bool>("blockWorkFolder");
        QTest::addColumn<InspectResult>("result");
        QTest::addColumn<QStringList>("messages");
        const std::optional<QString> right = QStringLiteral("user");
        QTest::newRow("prompt cancelled")
            << std::optional<QString>() << int(ScriptedEngine::WritesNothing) << false
            << InspectResult::FailedWithoutMessage << QStringList();
        QTest::newRow("password refused when applied")
            << std::optional<QString>(QStringLiteral("wrong")) << int(ScriptedEngine::WritesNothing)
            << false << InspectResult::FailedWithoutMessage << QStringList();
        QTest::newRow("prompt closed with OK and no password")
            << std::optional<QString>(QString()) << int(ScriptedEngine::WritesNothing) << false
            << InspectResult::FailedWithoutMessage << QStringList();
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
            blocked.emplace();
            messages = {workFolderComplaint()};
            QVERIFY(!messages.first().isEmpty());
        }

        PdfFileInfo info;
        QCOMPARE(InspectPdfFile(path, this, info), result);
        QCOMPARE(shown.texts(), messages);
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
        engine.meanwhile = [&blocked] { blocked.emplace(); };
        PdfFileInfo info;
        QCOMPARE(InspectPdfFile(path, this, info), InspectResult::FailedMessageShown);
        QCOMPARE(messages.texts(), QStringList{workFolderComplaint()});
    }

    void singleBytePasswordOpens()
    {
        const QString path = m_dir.filePath(QStringLiteral("latin1.pdf"));
        WriteSingleBytePasswordPdf(path, QByteArray("\xE9t\xE9"), FixtureProtection::Rc4_128, 6);
        ScriptedPasswordPrompt prompt;
        prompt.answer(QString::fromUtf8("été"));
        ScriptedEngine engine(ScriptedEngine::WritesNothing);
        PdfFileInfo info;
        QCOMPARE(InspectPdfFile(path, this, info), InspectResult::Succeeded);
        QCOMPARE(info.password, QString::fromUtf8("été"));
        QCOMPARE(ReadPageNumbers(info.workingCopy), pagesUpTo(6));
    }

    void workFolderIsEmptiedFirst()
    {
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
        PdfFileInfo info;
        info.workingCopy = QStringLiteral("old copy");
        info.password = QStringLiteral("old password");
        info.sizeText = QStringLiteral("9(Bytes)");
        info.sizeInKb = 9;
        info.pageCountText = QStringLiteral("9");
        info.documentInformation = QStringList{QStringLiteral("old")};
        info.encrypted = true;
        info.unreadable = true;
        ScriptedMessages messages;
        QCOMPARE(InspectPdfFile(MakeBadInput(BadInput::Text, m_dir.path()), this, info),
                 InspectResult::FailedMessageShown);
        QCOMPARE(info.workingCopy, QString());
        QCOMPARE(info.password, QString());
        QCOMPARE(info.sizeText, QString());
        QCOMPARE(info.sizeInKb, 0.0f);
        QCOMPARE(info.pageCountText, QString());
        QVERIFY(info.documentInformation.isEmpty());
        QVERIFY(!info.encrypted);
        QVERIFY(!info.unreadable);
    }

private:
    QString protectedFixture(FixtureProtection protection, const QString& userPassword,
                             int pages = 3)
    {
        PdfFixtureOptions info;
        info.title = QStringLiteral("Protected title");
        info.author = QString::fromUtf8("Zoë");
        return WriteProtectedFixture(m_dir.path(), protection, userPassword, pages, info);
    }

    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestInspect)
#include "test_inspect.moc"
