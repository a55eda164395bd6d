/*
 * Answers the info command by opening the given PDFs one after another, gathering what is learnt
 * of each into a record, and printing the records as labelled text or as one JSON array. The
 * output is held back until the loop ends, so standard output gets it in one piece while progress
 * and failures go to standard error. A file that does not open makes the exit status a failure,
 * but the files after it are still read. A requested stop ends the loop early, and what was
 * gathered by then is still printed.
 */
#include "cli/commands.h"
#include "cli/console.h"
#include "cli/interrupt.h"
#include "cli/shellservices.h"
#include "common/translations.h"
#include "common/workfolder.h"
#include "inspect/pdfinspection.h"
#include "inspect/sizetext.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace
{

// What info tells of one file.
struct FileFacts {
    QString path;
    int pages = -1; // -1: unknown
    qint64 bytes = -1;
    enum class Protection { None, OwnerOnly, UserPassword } protection = Protection::None;
    // Holds at least four entries once readFacts returns; the printing code indexes it without
    // checking.
    QStringList description; // Title, Author, Subject, Keywords
    bool repaired = false;   // read through the page engine's repaired copy
};

// These words go into the JSON and are not translated, so scripts can compare them.
QString protectionWord(FileFacts::Protection protection)
{
    switch (protection) {
    case FileFacts::Protection::None:
        return QStringLiteral("none");
    case FileFacts::Protection::OwnerOnly:
        return QStringLiteral("owner-password-only");
    case FileFacts::Protection::UserPassword:
        return QStringLiteral("user-password");
    }
    return {};
}

QString protectionText(FileFacts::Protection protection)
{
    switch (protection) {
    case FileFacts::Protection::None:
        //: No encryption.
        return QCoreApplication::translate("CliInfo", "none");
    case FileFacts::Protection::OwnerOnly:
        return QCoreApplication::translate("CliInfo", "encrypted, opens without a password");
    case FileFacts::Protection::UserPassword:
        return QCoreApplication::translate("CliInfo", "protected by a user password");
    }
    return {};
}

// The order matches the entries of FileFacts::description and the Title to Keywords labels in
// asText. In lower case these are also the JSON keys.
const QStringList DescriptionKeys = {QStringLiteral("Title"), QStringLiteral("Author"),
                                     QStringLiteral("Subject"), QStringLiteral("Keywords")};

// Opens path as the merge list does (a protected file in place with its
// password, a damaged one through the engine's repaired copy) and reads
// its facts; nothing when it did not open: the console was told why, and
// failure is the reason in English, for the JSON.
std::optional<FileFacts> readFacts(const QString& path, Shell& shell, QString& failure)
{
    // The result is dropped on purpose: messages left from an earlier file do not belong to this
    // one.
    shell.messages.take();
    PdfInspection inspection(path, nullptr, InspectionPurpose::MergeItem);
    if (inspection.open() != PdfInspection::Opened) {
        shell.reportNotOpened(path, inspection.refusal());
        // Switched on only after the console was told in the user's language. The reason is then
        // worked out a second time, in English.
        const Translations::EnglishScope english;
        failure = shell.notOpenedReason(path, inspection.refusal());
        return std::nullopt;
    }
    FileFacts facts;
    facts.path = path;
    // Each fact has its own try, so one that cannot be read keeps its default and the others are
    // still collected. If the page count throws, pages stays -1 and is shown as unknown, or as
    // null in JSON.
    try {
        facts.bytes = qint64(inspection.fileSize());
    } catch (const std::exception&) {
    }
    try {
        facts.pages = inspection.document().pageCount();
    } catch (const std::exception&) {
    }
    try {
        facts.description = inspection.document().documentInformation();
    } catch (const std::exception&) {
    }
    while (facts.description.size() < DescriptionKeys.size())
        facts.description << QString();
    // The order matters: a file whose password was asked for counts as user-protected, and only an
    // encrypted one that opened without asking is OwnerOnly.
    if (inspection.passwordAsked())
        facts.protection = FileFacts::Protection::UserPassword;
    else if (inspection.encrypted())
        facts.protection = FileFacts::Protection::OwnerOnly;
    facts.repaired = !inspection.workingCopy().isEmpty();
    return facts;
}

QString unknownOr(qint64 value, const QString& text)
{
    return value < 0 ? QCoreApplication::translate("CliInfo", "unknown") : text;
}

QString sizeText(const FileFacts& facts)
{
    // The check comes before the cast because -1 as a quint64 would be 18446744073709551615 bytes.
    return facts.bytes < 0 ? QString() : MakeFileSizeText(quint64(facts.bytes)).text;
}

// The facts for people: a label and its value a line, the values lined up.
QString asText(const FileFacts& facts)
{
    // The order must match the calls of line() below, which take the labels by position.
    const QStringList labels = {QCoreApplication::translate("CliInfo", "File"),
                                QCoreApplication::translate("CliInfo", "Pages"),
                                QCoreApplication::translate("CliInfo", "Size"),
                                QCoreApplication::translate("CliInfo", "Encryption"),
                                QCoreApplication::translate("CliInfo", "Title"),
                                QCoreApplication::translate("CliInfo", "Author"),
                                QCoreApplication::translate("CliInfo", "Subject"),
                                QCoreApplication::translate("CliInfo", "Keywords"),
                                QCoreApplication::translate("CliInfo", "Repaired")};
    // A blank after the longest label with its colon, as the language writes it.
    qsizetype width = 12;
    // "Encryption:" has 11 characters and a blank makes the 12 that width starts from; a
    // translated label of 14 characters would widen the column to 16.
    for (const QString& label : labels)
        width = std::max(width, QCoreApplication::translate("CliInfo", "%1:").arg(label).size() + 1);
    qsizetype next = 0;
    // Each call uses up the next label, so the nine calls must stay in step with the nine labels.
    // The value is appended rather than passed to arg(), so a "%1" in a title stays as it is.
    const auto line = [&](const QString& value) {
        return QCoreApplication::translate("CliInfo", "%1:")
                   .arg(labels[next++])
                   .leftJustified(width) +
               Console::printable(value) + u'\n';
    };
    QString text = line(facts.path);
    text += line(unknownOr(facts.pages, QString::number(facts.pages)));
    text += line(unknownOr(facts.bytes, QCoreApplication::translate("CliInfo", "%1 (%2 bytes)")
                                            .arg(sizeText(facts))
                                            .arg(facts.bytes)));
    text += line(protectionText(facts.protection));
    for (int i = 0; i < DescriptionKeys.size(); ++i)
        text += line(facts.description[i]);
    text += line(facts.repaired ? QCoreApplication::translate(
                                      "CliInfo", "yes: the file is damaged, and was read "
                                                 "through the copy the page engine repaired")
                                : QCoreApplication::translate("CliInfo", "no"));
    return text;
}

// The facts for machines: the same keys and words whatever the desktop's language.
QJsonObject asJson(const FileFacts& facts)
{
    const Translations::EnglishScope english;
    QJsonObject object;
    object[QStringLiteral("file")] = facts.path;
    object[QStringLiteral("pages")] = facts.pages < 0 ? QJsonValue() : QJsonValue(facts.pages);
    // A JSON number is stored as a double here, exact for sizes up to 2^53 bytes. An unknown size
    // gives null, while "size" below becomes an empty string.
    object[QStringLiteral("bytes")] =
        facts.bytes < 0 ? QJsonValue() : QJsonValue(double(facts.bytes));
    object[QStringLiteral("size")] = sizeText(facts);
    object[QStringLiteral("encryption")] = protectionWord(facts.protection);
    for (int i = 0; i < DescriptionKeys.size(); ++i)
        object[DescriptionKeys[i].toLower()] = facts.description[i];
    object[QStringLiteral("repaired")] = facts.repaired;
    return object;
}

} // namespace

int RunInfoCommand(const InfoRequest& request, Shell& shell)
{
    int status = ExitStatus::Done;
    QJsonArray files;
    QStringList texts;
    for (const QString& given : request.files) {
        if (Interrupt::Requested())
            break;
        const QString path = AbsolutePath(given);
        shell.console.status(QCoreApplication::translate("CliInfo", "Reading %1").arg(path));
        shell.console.note(QCoreApplication::translate("CliInfo", "reading %1").arg(path));
        QString failure;
        // The inspection is local to readFacts and gone when it returns, so the work folder can be
        // emptied before the next file.
        const std::optional<FileFacts> facts = readFacts(path, shell, failure);
        // Whatever the inspection copied is of no use once the facts are read.
        CleanWorkFolder();
        if (!facts) {
            status = ExitStatus::Failed;
            // In JSON a failed file keeps its place in the array with just its path and the
            // reason; in text mode it appears only on standard error.
            files.append(QJsonObject{{QStringLiteral("file"), path},
                                     {QStringLiteral("error"), failure.simplified()}});
            continue;
        }
        if (request.json)
            files.append(asJson(*facts));
        else
            texts << asText(*facts);
    }
    shell.console.clearProgress();
    // The array is written even for a single file. Each text block ends with a line feed, so
    // joining with another leaves a blank line between files.
    if (request.json)
        shell.console.answer(QString::fromUtf8(QJsonDocument(files).toJson()));
    else
        shell.console.answer(texts.join(u'\n'));
    // A stop outranks a failed file: after Ctrl+C (signal 2) the status is 130, not 1.
    return Interrupt::Requested() ? Interrupt::ExitStatus() : status;
}
