#include "inspectfixtures.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <stdexcept>

namespace
{

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

// Builds the PDF in a temporary file inside folder and removes it again, so that only the bad
// input made from it remains there.
QByteArray validPdfBytes(const QString& folder)
{
    const QString path = folder + QStringLiteral("/valid-source.tmp");
    WriteFixturePdf(path);
    const QByteArray bytes = readBytes(path);
    QFile::remove(path);
    return bytes;
}

} // namespace

QString MakeBadInput(BadInput kind, const QString& folder)
{
    switch (kind) {
    case BadInput::Missing:
        // Creates nothing; it only names a path in folder.
        return folder + QStringLiteral("/missing.pdf");
    case BadInput::Folder: {
        const QString path = folder + QStringLiteral("/folder.pdf");
        if (!QDir().mkpath(path))
            throw std::runtime_error("cannot make " + path.toStdString());
        return path;
    }
    case BadInput::Empty: {
        const QString path = folder + QStringLiteral("/empty.pdf");
        writeBytes(path, {});
        return path;
    }
    case BadInput::Text: {
        const QString path = folder + QStringLiteral("/notes.pdf");
        writeBytes(path, "These are notes, not a PDF.\n");
        return path;
    }
    case BadInput::Truncated: {
        const QString path = folder + QStringLiteral("/truncated.pdf");
        const QByteArray valid = validPdfBytes(folder);
        // The first half keeps the header but loses the end of the file, where startxref and the
        // trailer stand.
        writeBytes(path, valid.left(valid.size() / 2));
        return path;
    }
    case BadInput::BrokenXref: {
        const QString path = folder + QStringLiteral("/brokenxref.pdf");
        QByteArray bytes = validPdfBytes(folder);
        // The line feeds on both sides keep "startxref" from matching. The replacement has the
        // same 6 bytes, so startxref still points to the right place and only the keyword there is
        // wrong.
        const qsizetype table = bytes.lastIndexOf("\nxref\n");
        if (table < 0)
            throw std::runtime_error("the fixture has no cross-reference table");
        bytes.replace(table, 6, "\nxrex\n");
        writeBytes(path, bytes);
        return path;
    }
    case BadInput::LateHeader: {
        const QString path = folder + QStringLiteral("/lateheader.pdf");
        // 1023 letters and a line feed put the header at byte 1024, one byte further than
        // PdfDamage::HeaderAtByte1023 does.
        writeBytes(path, QByteArray(1023, 'x') + '\n' + validPdfBytes(folder));
        return path;
    }
    }
    throw std::logic_error("unknown bad input");
}

// The password goes to qpdf byte for byte, without conversion to UTF-8. It is passed as a C
// string, so it must not contain a zero byte.
void WriteSingleBytePasswordPdf(const QString& path, const QByteArray& userPassword,
                                FixtureProtection protection, int pages)
{
    const QString plain = path + QStringLiteral(".plain");
    PdfFixtureOptions options;
    options.pages = pages;
    options.title = QStringLiteral("Single-byte password");
    WriteFixturePdf(plain, options);

    QPDF pdf;
    pdf.processFile(QFile::encodeName(plain).constData());
    const QByteArray target = QFile::encodeName(path); // the writer keeps the pointer
    QPDFWriter writer(pdf, target.constData());
    const std::string user = userPassword.toStdString();
    if (protection == FixtureProtection::Aes128)
        writer.setR4EncryptionParametersInsecure(user.c_str(), "owner", true, true, true, true,
                                                 true, true, qpdf_r3p_full, true, true);
    else if (protection == FixtureProtection::Rc4_128)
        writer.setR3EncryptionParametersInsecure(user.c_str(), "owner", true, true, true, true,
                                                 true, true, qpdf_r3p_full);
    else
        throw std::invalid_argument("single-byte passwords belong to RC4 and AES-128");
    // qpdf reads objects from the source file as it needs them, so the plain file may be removed
    // only after this call.
    writer.write();
    QFile::remove(plain);
}

void WriteFixtureOfSize(const QString& path, qint64 bytes)
{
    PdfFixtureOptions options;
    options.pages = 1;
    // The filler moves the offsets the file records, whose digits may grow;
    // a few rounds settle it.
    for (int round = 0; round < 5; ++round) {
        WriteFixturePdf(path, options);
        const qint64 missing = bytes - QFileInfo(path).size();
        if (missing == 0)
            return;
        // The difference can be negative. If 11000 letters give a file 4 bytes too long, the next
        // round uses 10996. A result below 1 means that the size asked for is too small to reach.
        const qint64 filler = options.keywords.size() + missing;
        if (filler < 1)
            break;
        options.keywords = QString(filler, QLatin1Char('x'));
    }
    throw std::runtime_error("no fixture of the size asked for");
}

QByteArray FileDigest(const QString& path)
{
    // Returns the 32 raw bytes of the hash, not hexadecimal text.
    return QCryptographicHash::hash(readBytes(path), QCryptographicHash::Sha256);
}

UnreadableFixture MakeUnreadableFixture(const QString& folder)
{
    const auto anyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    const UnreadableFixture made{QDir(folder).filePath(QStringLiteral("readable.pdf")),
                                 QDir(folder).filePath(QStringLiteral("locked.pdf"))};
    WriteFixturePdf(made.readable);
    WriteFixturePdf(made.locked);
    // Both files are written before the locked one loses its permissions. The folder stays open to
    // all users, so others can reach both files and see that the locked one exists; isFile needs
    // no right to read the content.
    const bool done = QFile::setPermissions(folder, anyone | QFile::ExeOwner | QFile::ExeGroup |
                                                        QFile::ExeOther) &&
                      QFile::setPermissions(made.readable, anyone) &&
                      QFile::setPermissions(made.locked, {}) && QFileInfo(made.readable).isFile() &&
                      QFileInfo(made.locked).isFile();
    // Two empty paths tell the caller that the permissions could not be set up here.
    return done ? made : UnreadableFixture{};
}

QStringList FolderEntries(const QString& folder)
{
    // Hidden entries are included, so leftover dot files show up too, and sorting by name makes
    // two lists comparable.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

ScriptedPasswordPrompt::ScriptedPasswordPrompt() = default;
ScriptedPasswordPrompt::~ScriptedPasswordPrompt() = default;

std::optional<PasswordAnswer> ScriptedPasswordPrompt::ask(const QString& path, QObject*)
{
    // The path is recorded before whileAsked runs, and the answer is taken only after it. Answers
    // are used up in order, one for each question; when none is left, the prompt returns nullopt.
    m_asked << path;
    if (whileAsked)
        whileAsked(path);
    return m_answers.isEmpty() ? std::nullopt : m_answers.takeFirst();
}
