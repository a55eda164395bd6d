/*
 * Runs two readers of the same bytes in lockstep: one over a file descriptor, the other libqpdf's
 * own over memory. Each step picks one random operation, applies it to both with the same
 * arguments, then compares position and last offset. A failed check ends the row at once, so the
 * reported step is the first where the readers part.
 */
#include "positionedinput.h"

#include <qpdf/Buffer.hh>
#include <qpdf/BufferInputSource.hh>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <memory>
#include <string>

// The engine's file reader against libqpdf's reader of the same bytes in
// memory: any sequence of reads, seeks, line ends and unread characters
// must leave both at the same place with the same bytes and offsets.
class TestPositionedInput : public QObject
{
    Q_OBJECT

private slots:
    void behavesLikeTheReaderOfTheSameBytes_data();
    void behavesLikeTheReaderOfTheSameBytes();
};

void TestPositionedInput::behavesLikeTheReaderOfTheSameBytes_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<quint32>("seed");
    // Empty, smaller than the window, across it, many windows long.
    for (const int size : {0, 1, 300, 65535, 65536, 65537, 300000})
        for (const quint32 seed : {1u, 2u, 3u})
            QTest::newRow(qPrintable(QStringLiteral("%1 bytes, seed %2").arg(size).arg(seed)))
                << size << seed;
}

void TestPositionedInput::behavesLikeTheReaderOfTheSameBytes()
{
    QFETCH(int, size);
    QFETCH(quint32, seed);
    // Contents and steps both come from this generator, so a failing row repeats exactly; adding
    // or removing a draw changes everything after it.
    QRandomGenerator random(seed);
    // Text with line ends of every kind, often in runs, and binary bytes.
    std::string bytes;
    for (int i = 0; i < size; ++i) {
        const quint32 kind = random.bounded(20);
        bytes += kind == 0 ? '\r' : kind == 1 ? '\n' : char(random.bounded(256));
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("bytes"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
    // Closing flushes QFile's buffer, so the descriptor opened next sees all the bytes.
    file.close();

    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(fd >= 0);
    pageengine::PositionedFileInput ours(fd, "bytes");
    BufferInputSource theirs("bytes", bytes);

    for (int step = 0; step < 3000; ++step) {
        const QString at = QStringLiteral("step %1").arg(step);
        switch (random.bounded(6)) {
        case 0: {
            // Half the reads stay under 200 bytes; the others reach up to 199999, far beyond the
            // 65536 around which the sizes cluster.
            const size_t length = random.bounded(2) ? random.bounded(200) : random.bounded(200000);
            std::string a(length, '\0');
            std::string b(length, '\0');
            const size_t gotA = ours.read(a.data(), length);
            const size_t gotB = theirs.read(b.data(), length);
            // Both buffers start zeroed, so whole strings can be compared after a short read: 300
            // bytes got out of 1000 leave 700 equal zeros.
            QVERIFY2(gotA == gotB && a == b, qPrintable(at + ": read"));
            break;
        }
        case 1: {
            // Reaches up to nine bytes past the end, which both readers must handle alike.
            const qpdf_offset_t to = random.bounded(size + 10);
            ours.seek(to, SEEK_SET);
            theirs.seek(to, SEEK_SET);
            break;
        }
        case 2: {
            // The bound is exclusive, so the one added lets the seek reach the start but never
            // pass it: at position 10 it goes back 0 to 10 bytes.
            const qpdf_offset_t back = -qpdf_offset_t(random.bounded(quint32(ours.tell()) + 1));
            ours.seek(back, SEEK_CUR);
            theirs.seek(back, SEEK_CUR);
            break;
        }
        case 3: {
            const qpdf_offset_t fromEnd = -qpdf_offset_t(random.bounded(size + 1));
            ours.seek(fromEnd, SEEK_END);
            theirs.seek(fromEnd, SEEK_END);
            break;
        }
        case 4:
            QVERIFY2(ours.findAndSkipNextEOL() == theirs.findAndSkipNextEOL(),
                     qPrintable(at + ": line end"));
            break;
        case 5:
            // Nothing keeps this from happening at position 0, so that case is compared too.
            ours.unreadCh('x');
            theirs.unreadCh('x');
            break;
        }
        QVERIFY2(ours.tell() == theirs.tell(), qPrintable(at + ": position"));
        QVERIFY2(ours.getLastOffset() == theirs.getLastOffset(), qPrintable(at + ": last offset"));
    }
    // libqpdf's own helpers on top of the reader agree too.
    ours.seek(0, SEEK_SET);
    theirs.seek(0, SEEK_SET);
    // The smallest files run out well before 50 lines, which compares reading at the end as well.
    for (int line = 0; line < 50; ++line)
        QCOMPARE(ours.readLine(80), theirs.readLine(80));
}

QTEST_GUILESS_MAIN(TestPositionedInput)
#include "test_positionedinput.moc"
