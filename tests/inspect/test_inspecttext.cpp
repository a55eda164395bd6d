/*
 * Checks four functions against tables of literal values: the size text, the PDF text string
 * decoder, the AES padding stripper and the list of byte forms of a password. Qt Test pairs each
 * slot with the one of the same name ending in _data, which fills a table, and then runs the slot
 * once per row. QFETCH reads a column by the name and type it was added with, so the two must stay
 * in step. Rows share no state, so one can be added, dropped or moved without touching the others.
 */
#include "inspect/pdfpassword.h"
#include "inspect/pdftextstring.h"
#include "inspect/sizetext.h"

#include <QTest>

// The text rules of inspection that need no PDF: size display, PDF text
// string decoding, AES padding and the byte forms of a password.
class TestInspectText : public QObject
{
    Q_OBJECT

private slots:
    void sizeText_data()
    {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<QString>("text");
        // Stays 0 as long as the text is in bytes. Above that it is the size divided by 1024, even
        // when the text has moved on to megabytes: 3145728 bytes show as 3.00(MB) but give 3072.
        QTest::addColumn<float>("kilobytes");
        QTest::newRow("empty") << quint64(0) << "0(Bytes)" << 0.0f;
        QTest::newRow("500") << quint64(500) << "500(Bytes)" << 0.0f;
        QTest::newRow("1023") << quint64(1023) << "1023(Bytes)" << 0.0f;
        // The step to kilobytes comes only above 1024, so 1024 itself is still written in bytes.
        // One byte more gives 1025 / 1024 = 1.00098, shown with two decimals as 1.00(KB).
        QTest::newRow("exactly 1024") << quint64(1024) << "1024(Bytes)" << 0.0f;
        QTest::newRow("1025") << quint64(1025) << "1.00(KB)" << 1025.0f / 1024.0f;
        QTest::newRow("1536") << quint64(1536) << "1.50(KB)" << 1.5f;
        QTest::newRow("2048") << quint64(2048) << "2.00(KB)" << 2.0f;
        QTest::newRow("1 MiB stays in KB") << quint64(1048576) << "1024.00(KB)" << 1024.0f;
        // The same strict limit applies at 1024 * 1024: 1048576 stays in kilobytes, 1048577 is the
        // first size in megabytes.
        QTest::newRow("one byte more is MB")
            << quint64(1048577) << "1.00(MB)" << 1048577.0f / 1024.0f;
        QTest::newRow("3 MiB") << quint64(3145728) << "3.00(MB)" << 3072.0f;
        // Starting the product with a quint64 keeps it in 64 bits; 5368709120 would overflow an
        // int. Megabytes are the largest unit, hence 5120.00(MB).
        QTest::newRow("5 GiB") << quint64(5) * 1024 * 1024 * 1024 << "5120.00(MB)" << 5242880.0f;
    }

    void sizeText()
    {
        QFETCH(quint64, bytes);
        QFETCH(QString, text);
        QFETCH(float, kilobytes);
        const FileSizeText size = MakeFileSizeText(bytes);
        QCOMPARE(size.text, text);
        QCOMPARE(size.kilobytes, kilobytes);
    }

    void decodesTextStrings_data()
    {
        // A bare literal streams into a row as QString, so byte values are wrapped in QByteArray.
        // Literals that hold a zero byte also pass their length, since the constructor would
        // otherwise stop at the first zero.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("ascii") << QByteArray("Annual report") << "Annual report";
        QTest::newRow("latin-1 range") << QByteArray("Zo\xEB") << QString::fromUtf8("Zoë");
        // These bytes mean something else in Latin-1, where 0xA0 is a no-break space, so the row
        // fails if the decoder treats unmarked text as Latin-1.
        QTest::newRow("pdfdoc bullet, dash, euro")
            << QByteArray("\x80 \x84 \xA0") << QString::fromUtf8("• — €");
        QTest::newRow("pdfdoc ligature and caron")
            << QByteArray("\x93\x97") << QString::fromUtf8("ﬁŠ");
        QTest::newRow("pdfdoc breve") << QByteArray("\x18") << QString::fromUtf8("˘");
        QTest::newRow("utf-16 with mark")
            << QByteArray("\xFE\xFF\x00Z\x00o\x00\xEB\x04\x16", 10) << QString::fromUtf8("ZoëЖ");
        // 0xD83D and 0xDE00 are two halves of one character: 0x10000 + 0x3D * 0x400 + 0x200 =
        // 0x1F600.
        QTest::newRow("utf-16 surrogate pair")
            << QByteArray("\xFE\xFF\xD8\x3D\xDE\x00", 6) << QString::fromUtf8("😀");
        // After the mark come 00 41 and a lone 00, which is half a unit and is dropped. The
        // literal is split because a hex escape takes in every hex digit that follows, and A is
        // one.
        QTest::newRow("utf-16 odd trailing byte dropped") << QByteArray("\xFE\xFF\x00"
                                                                        "A\x00",
                                                                        5)
                                                          << QStringLiteral("A");
        QTest::newRow("utf-8 with mark")
            << QByteArray("\xEF\xBB\xBF\xE6\x97\xA5\xE6\x9C\xAC") << QString::fromUtf8("日本");
        QTest::newRow("ends at zero byte") << QByteArray("Title\0rest", 10) << "Title";
        // Only a whole two-byte unit of zero ends the text. The zero in 00 58 is the high byte of
        // X and must not.
        QTest::newRow("utf-16 ends at zero") << QByteArray("\xFE\xFF\x00X\x00\x00\x00Y", 8) << "X";
        QTest::newRow("only the mark") << QByteArray("\xFE\xFF", 2) << QString();
    }

    void decodesTextStrings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(DecodePdfTextString(bytes), text);
    }

    // The last byte gives the padding length n. It is removed only if n is 1 to 16 and the last n
    // bytes all equal n; in the other cases the input comes back unchanged.
    void stripsAesPadding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("stripped");
        QTest::newRow("one byte") << QByteArray("Hello\x01") << QByteArray("Hello");
        // Five letters and eleven bytes of 0x0B fill one block of 16. Text that already fills its
        // block gets a whole block of 0x10 instead, as in the next row.
        QTest::newRow("eleven bytes")
            << QByteArray("Hello") + QByteArray(11, '\x0B') << QByteArray("Hello");
        QTest::newRow("a whole block") << QByteArray("0123456789abcdef") + QByteArray(16, '\x10')
                                       << QByteArray("0123456789abcdef");
        QTest::newRow("padding only") << QByteArray(16, '\x10') << QByteArray();
        // Seven bytes are no multiple of 16, yet the three 0x03 are removed: the total length is
        // not a condition.
        QTest::newRow("utf-16 with odd padding")
            << QByteArray("\xFE\xFF\x00Z\x03\x03\x03", 7) << QByteArray("\xFE\xFF\x00Z", 4);
        QTest::newRow("no padding: letter") << QByteArray("Hello") << QByteArray("Hello");
        QTest::newRow("no padding: value above 16")
            << QByteArray("Hello\x11") << QByteArray("Hello\x11");
        QTest::newRow("no padding: zero") << QByteArray("Hello\0", 6) << QByteArray("Hello\0", 6);
        // The last byte asks for three bytes of 0x03, but the third from the end is 0x02, so
        // nothing is removed.
        QTest::newRow("no padding: mixed tail")
            << QByteArray("Hel\x02\x03\x03") << QByteArray("Hel\x02\x03\x03");
        // The last byte asks for five bytes where there are two; the length has to be checked
        // before the tail is compared.
        QTest::newRow("no padding: longer than text")
            << QByteArray("\x05\x05") << QByteArray("\x05\x05");
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }

    void stripsAesPadding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, stripped);
        QCOMPARE(StripAesPadding(bytes), stripped);
    }

    // Each kind of encryption keys a file with the password in its own
    // form; the forms are tried in the order of this table, each once.
    void passwordByteForms_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<PasswordKind>("kind");
        QTest::addColumn<QList<QByteArray>>("forms");
        const auto utf8 = [](const char* text) { return QString::fromUtf8(text); };
        const PasswordKind older = PasswordKind::SingleByte;
        const PasswordKind aes256 = PasswordKind::Aes256;
        // Every encoding gives the same bytes for ASCII, and equal forms are listed once.
        QTest::newRow("ascii has one form") << "secret" << older << QList<QByteArray>{"secret"};
        QTest::newRow("blanks kept") << " se cret " << aes256 << QList<QByteArray>{" se cret "};
        // An empty password gives a list with one empty form, not an empty list, so there is still
        // something to try.
        QTest::newRow("empty") << "" << PasswordKind::Unknown << QList<QByteArray>{""};
        QTest::newRow("older, accented: PDFDocEncoding (Latin-1 alike), then UTF-8")
            << utf8("café") << older << QList<QByteArray>{"caf\xE9", "caf\xC3\xA9"};
        // Latin-1 has no euro sign, so it adds no form of its own here.
        QTest::newRow("older, euro sign: PDFDocEncoding 0xA0, then UTF-8")
            << utf8("é€") << older << QList<QByteArray>{"\xE9\xA0", utf8("é€").toUtf8()};
        QTest::newRow("older, symbols PDFDocEncoding has")
            << utf8("–™ﬁŒ") << older
            << QList<QByteArray>{"\x85\x92\x93\x96", utf8("–™ﬁŒ").toUtf8()};
        // An encoding that lacks a character is left out altogether; no form with substitute
        // characters is expected.
        QTest::newRow("older, Cyrillic: UTF-8 only")
            << utf8("пароль") << older << QList<QByteArray>{utf8("пароль").toUtf8()};
        QTest::newRow("older, emoji: UTF-8 only")
            << utf8("😀") << older << QList<QByteArray>{utf8("😀").toUtf8()};
        // Shows the place of Latin-1 in the order: after UTF-8, and present only where its bytes
        // differ from the forms before it. The literal is split so that b is not read as part of
        // the hex escape.
        QTest::newRow("older, Latin-1 byte PDFDocEncoding lacks (soft hyphen)")
            << utf8("a\u00ADb") << older << QList<QByteArray>{utf8("a\u00ADb").toUtf8(), "a\xAD" "b"};
        QTest::newRow("AES-256, accented: UTF-8") << utf8("café") << aes256
                                                   << QList<QByteArray>{"caf\xC3\xA9"};
        QTest::newRow("AES-256, emoji: UTF-8")
            << utf8("😀🔑") << aes256 << QList<QByteArray>{utf8("😀🔑").toUtf8()};
        // NFKC turns the single ligature character into the letters f and i. The unnormalised
        // UTF-8 follows, for files keyed without that step.
        QTest::newRow("AES-256, ligature: NFKC, then as typed")
            << utf8("ﬁx") << aes256 << QList<QByteArray>{"fix", utf8("ﬁx").toUtf8()};
        QTest::newRow("AES-256, decomposed accent: composed, then as typed")
            << utf8("e\u0301") << aes256 << QList<QByteArray>{"\xC3\xA9", "e\xCC\x81"};
        QTest::newRow("AES-256, no-break space: a blank, then as typed")
            << utf8("a\u00A0b") << aes256 << QList<QByteArray>{"a b", "a\xC2\xA0" "b"};
        QTest::newRow("AES-256, soft hyphen: dropped, then as typed")
            << utf8("a\u00ADb") << aes256 << QList<QByteArray>{"ab", "a\xC2\xAD" "b"};
        // For control and private use characters the list holds just the UTF-8 of the text as
        // typed, with no second, normalised form.
        QTest::newRow("AES-256, a control character: as typed")
            << utf8("a\u0001") << aes256 << QList<QByteArray>{"a\x01"};
        QTest::newRow("AES-256, private use: as typed")
            << utf8("a\uE000") << aes256 << QList<QByteArray>{utf8("a\uE000").toUtf8()};
        // Single-byte form first, then plain UTF-8, then the normalised form, in which the
        // ligature becomes fi and the euro sign keeps its three UTF-8 bytes. Latin-1 has neither
        // character and is absent.
        QTest::newRow("kind unknown: every form")
            << utf8("ﬁ€") << PasswordKind::Unknown
            << QList<QByteArray>{"\x93\xA0", utf8("ﬁ€").toUtf8(), "fi\xE2\x82\xAC"};
    }

    void passwordByteForms()
    {
        QFETCH(QString, password);
        QFETCH(PasswordKind, kind);
        QFETCH(QList<QByteArray>, forms);
        // Comparing whole lists checks order and number too, so a repeated form fails as well as a
        // missing one.
        QCOMPARE(PasswordByteForms(password, kind), forms);
    }
};

// Creates no application object, so code tested here must not depend on one.
QTEST_APPLESS_MAIN(TestInspectText)
#include "test_inspecttext.moc"
