/*
 * Checks PdfInputFile against a known byte pattern written once to a temporary file. The first
 * step fills the shared directory, bytes and path; the tests that read the pattern then open a
 * device of their own on that path, so position and end state never pass from one test to the
 * next. They compare characters, positions and whole blocks with the bytes in memory, above all
 * around window edges and the end of the file. The last two tests open a path that does not exist
 * and a folder.
 */
#include "inspect/pdfinputfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace
{

// Bytes whose value tells their position, over several buffer windows.
QByteArray patternOf(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // The quotient keeps the pattern from repeating every 256 bytes. With i * 7 alone, positions 0
    // and 65536 would both hold 0; with it they hold 0 and 5, so a read served from the wrong
    // window shows.
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 251) & 0xFF);
    return bytes;
}

// The edge positions in the tests derive from this local number, which is not taken from
// PdfInputFile.
constexpr qsizetype Window = 64 * 1024;

} // namespace

// The file device PoDoFo parses through: it must read exactly what the file holds.
class TestPdfInputFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Three full windows and a partial one, 196731 bytes, so the end of the file does not fall
        // on a window's edge.
        m_bytes = patternOf(3 * Window + 123);
        m_path = m_dir.filePath(QStringLiteral("pattern.bin"));
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(m_bytes), m_bytes.size());
    }

    void charactersComeInOrder()
    {
        PdfInputFile input(m_path);
        QByteArray read;
        // The result stays an int until it is compared: position 73 holds 0xFF, which as a signed
        // char would equal EOF and end the loop early.
        for (int c = input.GetChar(); c != EOF; c = input.GetChar())
            read.append(char(c));
        QCOMPARE(read, m_bytes);
        QVERIFY(input.Eof());
        QCOMPARE(input.Tell(), std::streamoff(m_bytes.size()));
    }

    void lookDoesNotMove()
    {
        PdfInputFile input(m_path);
        input.Seek(Window - 1);
        // The cast matches GetChar's range of 0 to 255. This byte is 0xFE, which a signed char
        // would turn into -2.
        QCOMPARE(input.Look(), int(static_cast<unsigned char>(m_bytes[Window - 1])));
        QCOMPARE(input.Look(), int(static_cast<unsigned char>(m_bytes[Window - 1])));
        QCOMPARE(input.Tell(), std::streamoff(Window - 1));
        QCOMPARE(input.GetChar(), int(static_cast<unsigned char>(m_bytes[Window - 1])));
        // Taking the window's last byte leaves the position on the first byte of the next one, so
        // this look has to cross the edge.
        QCOMPARE(input.Look(), int(static_cast<unsigned char>(m_bytes[Window])));
    }

    void seeksFromEveryOrigin()
    {
        PdfInputFile input(m_path);
        input.Seek(10);
        QCOMPARE(input.Tell(), std::streamoff(10));
        input.Seek(5, std::ios_base::cur);
        QCOMPARE(input.Tell(), std::streamoff(15));
        QCOMPARE(input.GetChar(), int(static_cast<unsigned char>(m_bytes[15])));
        input.Seek(-3, std::ios_base::end);
        QCOMPARE(input.Tell(), std::streamoff(m_bytes.size() - 3));
        QCOMPARE(input.GetChar(), int(static_cast<unsigned char>(m_bytes[m_bytes.size() - 3])));
        // Backwards across a window, as a parser looking for the trailer does.
        input.Seek(Window / 2);
        QCOMPARE(input.GetChar(), int(static_cast<unsigned char>(m_bytes[Window / 2])));
        QVERIFY_THROWS_EXCEPTION(PoDoFo::PdfError, input.Seek(-1));
    }

    void readsSpanWindows_data()
    {
        QTest::addColumn<qsizetype>("from");
        QTest::addColumn<qsizetype>("length");
        QTest::newRow("inside one window") << qsizetype(100) << qsizetype(1000);
        // Starts at 65526, so ten bytes lie on each side of the edge.
        QTest::newRow("across a window's end") << Window - 10 << qsizetype(20);
        // Covers positions 7 to 131083: the end of one window, a whole one and the start of a
        // third.
        QTest::newRow("longer than a window") << qsizetype(7) << 2 * Window + 5;
        QTest::newRow("up to the end") << m_bytes.size() - 50 << qsizetype(50);
    }

    void readsSpanWindows()
    {
        QFETCH(qsizetype, from);
        QFETCH(qsizetype, length);
        PdfInputFile input(m_path);
        input.Look(); // a window is held elsewhere already
        input.Seek(from);
        std::vector<char> buffer(length);
        QCOMPARE(input.Read(buffer.data(), length), std::streamoff(length));
        QCOMPARE(QByteArray(buffer.data(), length), m_bytes.mid(from, length));
        QCOMPARE(input.Tell(), std::streamoff(from + length));
        // Holds for the row that ends on the file's last byte too: the end state needs an attempt
        // to read beyond it.
        QVERIFY(!input.Eof());
    }

    void readingPastTheEndStopsThere()
    {
        PdfInputFile input(m_path);
        input.Seek(-5, std::ios_base::end);
        char buffer[20];
        // Twenty bytes are asked for and five are left, so the short count, not the buffer's size,
        // tells how much of the buffer is filled.
        QCOMPARE(input.Read(buffer, sizeof buffer), std::streamoff(5));
        QCOMPARE(QByteArray(buffer, 5), m_bytes.right(5));
        QVERIFY(input.Eof());
        QCOMPARE(input.Look(), EOF);
        input.Clear();
        QVERIFY(!input.Eof());
        QVERIFY(!input.Bad());
        // After Clear the same device must be usable again, from a new position.
        input.Seek(0);
        QCOMPARE(input.GetChar(), int(static_cast<unsigned char>(m_bytes[0])));
    }

    void missingFileIsNotFound()
    {
        try {
            PdfInputFile input(m_dir.filePath(QStringLiteral("missing.pdf")));
            // Reached only when the constructor did not throw; an exception of another type is not
            // caught here and fails the test as well.
            QFAIL("a missing file opened");
        } catch (const PoDoFo::PdfError& error) {
            QCOMPARE(error.GetError(), PoDoFo::ePdfError_FileNotFound);
        }
    }

    void folderReadsEmpty()
    {
        const QString folder = m_dir.filePath(QStringLiteral("folder.pdf"));
        QVERIFY(QDir().mkpath(folder));
        // Unlike a missing path, a folder must not make the constructor throw; it behaves as an
        // empty file from the first character on.
        PdfInputFile input(folder);
        QCOMPARE(input.GetChar(), EOF);
        QVERIFY(input.Eof());
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_bytes;
    QString m_path;
};

QTEST_GUILESS_MAIN(TestPdfInputFile)
#include "test_pdfinputfile.moc"
