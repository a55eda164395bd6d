/*
 * Sends CheckedFileWriter runs of writes with lengths around its buffer size and compares the
 * resulting file with the bytes sent. A second test writes to a device that refuses everything and
 * checks the remembered error. The tests open and close the descriptor themselves, and call
 * finish() before asking for failure(), since bytes may wait in the buffer until then.
 */
#include "checkedfilewriter.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

using Lengths = std::vector<int>;
// Lets Qt Test store a Lengths value in a data column and fetch it again.
Q_DECLARE_METATYPE(Lengths)

namespace
{

// The size of the writer's buffer, which a write reaches or passes.
constexpr int Buffer = 64 * 1024;

// The same seed gives the same bytes on every run. Random content makes a lost, repeated or
// swapped stretch show, which a constant fill could hide.
QByteArray noise(int length, quint32 seed)
{
    QByteArray bytes(length, Qt::Uninitialized);
    QRandomGenerator generator(seed);
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

} // namespace

// The end of the engine's output pipeline: whatever mix of small and large
// writes reaches it, the file holds exactly those bytes in that order, and a
// write that fails is remembered, never thrown.
class TestCheckedFileWriter : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the function ending in _data first, then runs the test once for each row.
    void writesEveryByteInOrder_data();
    void writesEveryByteInOrder();
    void aFailedWriteIsRememberedAndWhatFollowsDropped();
};

void TestCheckedFileWriter::writesEveryByteInOrder_data()
{
    QTest::addColumn<Lengths>("lengths");
    for (const int length : {1, Buffer - 1, Buffer, Buffer + 1, 5 * Buffer + 3})
        QTest::addRow("one write of %d", length) << Lengths{length};
    // Bytes waiting in the buffer when a large write comes go out before it.
    for (const int large : {Buffer - 1, Buffer, Buffer + 1, 3 * 1024 * 1024})
        QTest::addRow("a small write, then %d, then a small one", large)
            << Lengths{10, large, 7};
    // 32768 + 32767 is 65535, one short; the next byte fills the buffer and the last one follows a
    // full buffer.
    QTest::newRow("filling the buffer to one short") << Lengths{Buffer / 2, Buffer / 2 - 1, 1, 1};
    QTest::newRow("filling the buffer exactly") << Lengths{Buffer / 2, Buffer / 2, 1};
    // 32768 + 32769 is 65537, although neither write alone reaches the buffer's size.
    QTest::newRow("passing the buffer by one") << Lengths{Buffer / 2, Buffer / 2 + 1, 1};
    QTest::newRow("a large write onto a full buffer") << Lengths{Buffer - 1, Buffer, Buffer - 1};
    QTest::newRow("empty writes between") << Lengths{0, 5, 0, Buffer, 0};
    Lengths mixed;
    // The fixed seed keeps the sizes the same on every run. Every 17th write, from the first on,
    // is 65534 to 262143 bytes long, the others 0 to 4999.
    QRandomGenerator sizes(7);
    for (int i = 0; i < 300; ++i)
        mixed.push_back(i % 17 == 0 ? int(sizes.bounded(Buffer - 2, 4 * Buffer))
                                    : int(sizes.bounded(0, 5000)));
    QTest::newRow("a writer's mix") << mixed;
}

void TestCheckedFileWriter::writesEveryByteInOrder()
{
    QFETCH(Lengths, lengths);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("out"));
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    QVERIFY(fd >= 0);
    QByteArray expected;
    {
        // The inner scope destroys the writer before its descriptor is closed.
        pageengine::CheckedFileWriter writer(fd);
        quint32 seed = 1;
        for (const int length : lengths) {
            // A new seed for each write, so that two writes of equal length still differ.
            const QByteArray bytes = noise(length, seed++);
            writer.write(reinterpret_cast<const unsigned char*>(bytes.constData()),
                         std::size_t(bytes.size()));
            expected += bytes;
        }
        writer.finish();
        QCOMPARE(writer.failure(), 0);
    }
    QCOMPARE(::close(fd), 0);
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    // Compared first, so that a short or long file is reported with both sizes.
    QCOMPARE(bytes.size(), expected.size());
    QVERIFY2(bytes == expected, "the bytes differ from those written");
}

// /dev/full refuses every write with ENOSPC, as a full disk does.
void TestCheckedFileWriter::aFailedWriteIsRememberedAndWhatFollowsDropped()
{
    // 10 bytes fit in the buffer and may fail only at finish(); 65537 exceed it.
    for (const int first : {10, Buffer + 1}) {
        const int fd = ::open("/dev/full", O_WRONLY);
        QVERIFY(fd >= 0);
        pageengine::CheckedFileWriter writer(fd);
        const QByteArray bytes = noise(first, 3);
        writer.write(reinterpret_cast<const unsigned char*>(bytes.constData()),
                     std::size_t(bytes.size()));
        writer.finish();
        QCOMPARE(writer.failure(), ENOSPC);
        // Writing on after a failure must neither throw nor change the remembered error.
        writer.write(reinterpret_cast<const unsigned char*>(bytes.constData()),
                     std::size_t(bytes.size()));
        writer.finish();
        QCOMPARE(writer.failure(), ENOSPC);
        ::close(fd);
    }
}

// Runs without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(TestCheckedFileWriter)
#include "test_checkedfilewriter.moc"
