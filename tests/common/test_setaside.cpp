/*
 * Each case gets a new temporary folder and one fixed path in it, puts there what the case needs,
 * and then builds a SetAsideFile on that path. The checks read the folder back: the bytes at the
 * path, and the full list of entries, which shows whether a moved copy was left behind. The object
 * settles either through settle() or when it goes out of scope.
 */
#include "common/setaside.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <unistd.h>

// The user's existing file survives every way a replacement can end.
class TestSetAside : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Replacing the held folder destroys the one of the case before, which also deletes it
        // from disk. m_path has to be worked out again afterwards, since the new folder has
        // another name.
        m_dir.emplace();
        QVERIFY(m_dir->isValid());
        m_path = m_dir->filePath(QStringLiteral("Split.0.pdf"));
    }

    void nothingToSetAside()
    {
        SetAsideFile aside(m_path);
        QVERIFY(aside.ok());
        QVERIFY(aside.asidePath().isEmpty());
        // With no old file there is nothing to settle, so false here is not a failure: ok() was
        // true.
        QVERIFY(!aside.settle());
    }

    void oldFileGoesOnceTheNewOneExists()
    {
        QVERIFY(WriteFileBytes(m_path, "old"));
        SetAsideFile aside(m_path);
        QVERIFY(aside.ok());
        QVERIFY(!QFile::exists(m_path));
        QCOMPARE(ReadFileBytes(aside.asidePath()), QByteArray("old"));
        QVERIFY(WriteFileBytes(m_path, "new"));
        QVERIFY(aside.settle());
        QCOMPARE(ReadFileBytes(m_path), QByteArray("new"));
        QCOMPARE(entries(), QStringList{QStringLiteral("Split.0.pdf")});
    }

    void oldFileComesBackWhenNothingWasWritten()
    {
        QVERIFY(WriteFileBytes(m_path, "old"));
        {
            // The inner block ends the object's life before the checks; without it the old file
            // would still be aside when they run.
            SetAsideFile aside(m_path);
            QVERIFY(!QFile::exists(m_path));
        } // settled on the way out, as after a failed job
        QCOMPARE(ReadFileBytes(m_path), QByteArray("old"));
        QCOMPARE(entries(), QStringList{QStringLiteral("Split.0.pdf")});
    }

    void aFileThatCannotBeMovedIsLeftAlone()
    {
        if (::geteuid() == 0)
            QSKIP("root may write in any folder");
        QVERIFY(WriteFileBytes(m_path, "old"));
        // Moving a file needs write permission on its folder, not on the file. Reading and
        // entering stay allowed, so the bytes can still be compared below.
        QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner));
        QVERIFY(!SetAsideFile::canMoveAside(m_path));
        SetAsideFile aside(m_path);
        QVERIFY(!aside.ok());
        QCOMPARE(ReadFileBytes(m_path), QByteArray("old"));
        // Write permission is given back so that the temporary folder can be deleted with its
        // content.
        QVERIFY(QFile::setPermissions(m_dir->path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    void whetherItCanBeMovedAside_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("movable");
        QTest::newRow("nothing") << "nothing" << true;
        QTest::newRow("a file") << "file" << true;
        QTest::newRow("a link to nowhere") << "dangling link" << true;
        QTest::newRow("a folder") << "folder" << false;
        QTest::newRow("a link to a folder") << "folder link" << false;
    }

    // Asked before anything is moved; nothing is moved by asking.
    void whetherItCanBeMovedAside()
    {
        QFETCH(QString, what);
        QFETCH(bool, movable);
        const QString elsewhere = m_dir->filePath(QStringLiteral("elsewhere"));
        if (what == QLatin1String("file"))
            QVERIFY(WriteFileBytes(m_path, "old"));
        else if (what == QLatin1String("dangling link"))
            QVERIFY(QFile::link(elsewhere, m_path));
        else if (what == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(m_path));
        else if (what == QLatin1String("folder link"))
            QVERIFY(QDir().mkpath(elsewhere) && QFile::link(elsewhere, m_path));
        const QStringList before = entries();
        QCOMPARE(SetAsideFile::canMoveAside(m_path), movable);
        QCOMPARE(entries(), before);
    }

private:
    QStringList entries() const
    {
        // Hidden entries are listed too, so a leftover copy whose name starts with a dot would be
        // noticed.
        return QDir(m_dir->path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    std::optional<QTemporaryDir> m_dir;
    QString m_path;
};

QTEST_GUILESS_MAIN(TestSetAside)
#include "test_setaside.moc"
