#include "common/nativenames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

// Names as bytes: which ones the program would lose, how they are shown,
// and which a folder search would pass over.
class TestNativeNames : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QByteArray native(const QByteArray& relative) const
    {
        return QFile::encodeName(m_dir.path()) + '/' + relative;
    }

    void makeFile(const QByteArray& relative)
    {
        const int fd = ::open(native(relative).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        QVERIFY2(fd >= 0 && ::close(fd) == 0, relative.constData());
    }

    void makeFolder(const QByteArray& relative)
    {
        QVERIFY2(::mkdir(native(relative).constData(), 0700) == 0, relative.constData());
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void survivesDecoding_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("survives");
        QTest::addColumn<QString>("shown");
        const auto row = [](const char* tag, const QByteArray& name, bool survives,
                            const char* shown) {
            QTest::newRow(tag) << name << survives << QString::fromUtf8(shown);
        };
        row("ASCII", "report.pdf", true, "report.pdf");
        row("UTF-8", "caf\xc3\xa9.pdf", true, "café.pdf");
        row("beyond U+FFFF", "\xf0\x9f\x98\x80.pdf", true, "😀.pdf");
        row("Latin-1", "caf\xe9.pdf", false, "caf\\xe9.pdf");
        row("a cut sequence", "x\xc3", false, "x\\xc3");
        row("a lone continuation", "\x80y", false, "\\x80y");
        row("overlong", "\xc0\xaf", false, "\\xc0\\xaf");
        row("a surrogate", "\xed\xa0\x80", false, "\\xed\\xa0\\x80");
        row("beyond U+10FFFF", "\xf4\x90\x80\x80", false, "\\xf4\\x90\\x80\\x80");
        row("0xFF", "\xff", false, "\\xff");
        row("a control character", "a\tb\nc", true, "a\\x09b\\x0ac");
        row("a backslash", "a\\xe9", true, "a\\\\xe9");
        row("mixed", "d\xc3\xa9j\xe0", false, "déj\\xe0");
    }

    void survivesDecoding()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, survives);
        QFETCH(QString, shown);
        QCOMPARE(NameSurvivesDecoding(name), survives);
        QCOMPARE(ShownNativeName(name), shown);
    }

    // The first name lost below a folder, in byte order, folders searched
    // where they are met; names the search never takes do not count.
    void firstUndecodablePdfName()
    {
        const QByteArray top = "search";
        makeFolder(top);
        QCOMPARE(FirstUndecodablePdfName(native(top)), std::nullopt);

        makeFile(top + "/a.pdf");
        makeFile(top + "/r\xe9sum\xe9.txt"); // not named like a PDF
        makeFolder(top + "/b");
        makeFile(top + "/b/caf\xc3\xa9.pdf");
        QCOMPARE(FirstUndecodablePdfName(native(top)), std::nullopt);

        makeFile(top + "/z\xe9.PDF");
        QCOMPARE(FirstUndecodablePdfName(native(top)), native(top + "/z\xe9.PDF"));

        // Met before it: a folder under "b", then a folder so named.
        makeFile(top + "/b/\xff.pdf");
        QCOMPARE(FirstUndecodablePdfName(native(top)), native(top + "/b/\xff.pdf"));
        makeFolder(top + "/a\xe0");
        QCOMPARE(FirstUndecodablePdfName(native(top)), native(top + "/a\xe0"));
        // The folder given may end in a separator.
        QCOMPARE(FirstUndecodablePdfName(native(top) + '/'), native(top + "/a\xe0"));
    }

    // Links are followed, and a link back up the tree is searched once.
    void linksAreFollowedOnce()
    {
        const QByteArray top = "linked";
        makeFolder(top);
        makeFolder("elsewhere");
        makeFile("elsewhere/\xe9.pdf");
        QVERIFY(::symlink(native(top).constData(), native(top + "/up").constData()) == 0);
        QCOMPARE(FirstUndecodablePdfName(native(top)), std::nullopt);
        QVERIFY(::symlink(native("elsewhere").constData(), native(top + "/there").constData()) ==
                0);
        QCOMPARE(FirstUndecodablePdfName(native(top)), native(top + "/there/\xe9.pdf"));
    }

    // A pipe or a link to nothing is no file the search takes.
    void specialFilesAreNoPdfFiles()
    {
        const QByteArray top = "special";
        makeFolder(top);
        QVERIFY(::mkfifo(native(top + "/pipe\xe9.pdf").constData(), 0600) == 0);
        QVERIFY(::symlink("nowhere", native(top + "/gone\xe9.pdf").constData()) == 0);
        QCOMPARE(FirstUndecodablePdfName(native(top)), std::nullopt);
        makeFile("real.pdf");
        QVERIFY(::symlink(native("real.pdf").constData(),
                          native(top + "/link\xe9.pdf").constData()) == 0);
        QCOMPARE(FirstUndecodablePdfName(native(top)), native(top + "/link\xe9.pdf"));
    }

    void notAFolder()
    {
        QCOMPARE(FirstUndecodablePdfName(native("nowhere")), std::nullopt);
        makeFile("plain.pdf");
        QCOMPARE(FirstUndecodablePdfName(native("plain.pdf")), std::nullopt);
    }

    void cleanupTestCase()
    {
        // Qt cannot remove what it cannot name.
        const auto remove = [](const char* path, const struct stat*, int, FTW*) {
            return ::remove(path);
        };
        QCOMPARE(
            ::nftw(QFile::encodeName(m_dir.path()).constData(), remove, 16, FTW_DEPTH | FTW_PHYS),
            0);
    }
};

QTEST_GUILESS_MAIN(TestNativeNames)
#include "test_nativenames.moc"
