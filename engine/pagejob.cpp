/*
 * Checks a page job and turns it into the one line of text the engine reads. commandText starts
 * with refusal, which returns the first reason it finds, and goes on only when that is empty, so
 * the building code can rely on at least one input, an output and pieces that fit after a handle.
 * The text then follows a fixed order: inputs, passwords, pages, bookmark titles, options, the
 * output and what belongs to it. The functions in PageJobs only fill in fields; nothing is checked
 * until refusal or commandText is called.
 */
#include "pagejob.h"

#include "enginecommands.h"
#include "inspect/pdfpassword.h"

namespace
{

const QChar Quote(u'"');

// A piece goes after its handle letters, so it must not begin with a letter
// the engine would read as part of the handle.
QString pieceRefusal(const QString& piece)
{
    if (piece.isEmpty())
        return QStringLiteral("an empty page piece");
    for (const QChar c : piece)
        if (c == Quote || c.isSpace() || c.isNull())
            return QStringLiteral("the page piece \"%1\" holds a blank, a double quote or a "
                                  "zero character")
                .arg(piece);
    // Pieces follow their handle without a gap: under handle A, a piece "B7" would make "AB7",
    // which reads as page 7 of handle AB. Small letters are let through.
    if (piece.front() >= u'A' && piece.front() <= u'Z')
        return QStringLiteral("the page piece \"%1\" begins with a capital letter").arg(piece);
    return {};
}

QString valueRefusal(const QString& value, const QString& what)
{
    if (value.contains(Quote))
        return QStringLiteral("%1 holds a double quote, which the engine cannot carry").arg(what);
    // An argument ends at its first zero byte: the rest would be lost.
    if (value.contains(QChar(0)))
        return QStringLiteral("%1 holds a zero character, which the engine cannot carry").arg(what);
    return {};
}

} // namespace

// PageJob's defaulted comparison goes through this for its inputs, so a field added to
// PageJobInput must be added here too, or jobs that differ only in it count as equal.
bool operator==(const PageJobInput& a, const PageJobInput& b)
{
    return a.path == b.path && a.pieces == b.pieces && a.password == b.password &&
           a.bookmarkTitle == b.bookmarkTitle;
}

// Counts in letters without a zero digit, which is why 1 is taken off before each division. Index
// 25 gives Z. Index 27 starts with n = 28, writes B (27 % 26 = 1), goes on with n = 1 and puts A
// before it: AB.
QString PageJobHandle(int index)
{
    QString handle;
    for (int n = index + 1; n > 0; n = (n - 1) / 26)
        handle.prepend(QChar(u'A' + (n - 1) % 26));
    return handle;
}

bool PageJob::wrapsBookmarks() const
{
    for (const PageJobInput& input : inputs)
        if (input.bookmarkTitle)
            return true;
    return false;
}

PageJob PageJob::withScratchOutput() const
{
    PageJob job = *this;
    job.scratchOutput = true;
    return job;
}

PageJob PageJob::withSizeOnlyOutput() const
{
    PageJob job = withScratchOutput();
    job.sizeOnly = true;
    return job;
}

QString PageJob::refusal() const
{
    // Has to come first, because inputs.front() below needs an input.
    if (inputs.empty())
        return QStringLiteral("the job has no input");
    if (output.isEmpty())
        return QStringLiteral("the job has no output");
    for (const PageJobInput& input : inputs) {
        if (input.path.isEmpty())
            return QStringLiteral("an input has no path");
        if (QString why = valueRefusal(input.path, QStringLiteral("an input path")); !why.isEmpty())
            return why;
        if (QString why = valueRefusal(input.password, QStringLiteral("an input password"));
            !why.isEmpty())
            return why;
        for (const QString& piece : input.pieces)
            if (QString why = pieceRefusal(piece); !why.isEmpty())
                return why;
    }
    // Pages are selected per input or not at all: an input without pieces
    // beside one with pieces has no meaning in the engine's language.
    const bool selects = !inputs.front().pieces.isEmpty();
    // With pieces in the first input, selects is true and an input without any is refused; with
    // none in the first, an input that has some is refused. Several inputs that all lack pieces
    // pass.
    for (const PageJobInput& input : inputs)
        if (input.pieces.isEmpty() == selects)
            return QStringLiteral("every input of a job with several inputs needs its pages");
    if (repair && (inputs.size() > 1 || selects))
        return QStringLiteral("a repaired copy takes one whole input");
    // A title travels encoded, so it may hold any text; but a copy of a
    // whole document keeps its outline as it is.
    if (!selects && wrapsBookmarks())
        return QStringLiteral("a bookmark title needs an input whose pages are selected");
    if (QString why = valueRefusal(output, QStringLiteral("the output path")); !why.isEmpty())
        return why;
    // withSizeOnlyOutput leaves replaces as it was, so weighing a job that names a file to replace
    // ends here unless the caller clears it first.
    if (replaces && (sizeOnly || !replaces->exists()))
        return QStringLiteral("only a file that stands at a kept output can be replaced");
    if (plainWeight) {
        if (!selects || sizeOnly)
            return QStringLiteral("a plain weight needs selected pages and an output kept");
        if (QString why = valueRefusal(*plainWeight, QStringLiteral("the plain weight path"));
            !why.isEmpty())
            return why;
    }
    if (blankAfterOdd && !selects)
        return QStringLiteral("a blank page after odd inputs needs selected pages");
    if (stopAbandons && !stopFile)
        return QStringLiteral("a job that abandons on Stop needs a stop file");
    if (stopFile) {
        if (!selects)
            return QStringLiteral("a stop file needs selected pages");
        if (QString why = valueRefusal(*stopFile, QStringLiteral("the stop file path"));
            !why.isEmpty())
            return why;
    }
    if (infoFile) {
        if (QString why = valueRefusal(*infoFile, QStringLiteral("the information file path"));
            !why.isEmpty())
            return why;
    }
    if (userPassword) {
        if (userPassword->isEmpty())
            return QStringLiteral("the output password is empty");
        // Measured on the prepared form, since that is what commandText sends, and in bytes rather
        // than characters: 127 ASCII letters pass, while 64 letters of two bytes each make 128 and
        // are refused.
        if (PreparedAes256Password(*userPassword).toUtf8().size() > MaxUserPasswordBytes)
            return QStringLiteral("the output password is longer than %1 bytes")
                .arg(MaxUserPasswordBytes);
        if (QString why = valueRefusal(*userPassword, QStringLiteral("the output password"));
            !why.isEmpty())
            return why;
    }
    return {};
}

// The order decides when several flags are set: a link wins over sizeOnly, and sizeOnly over
// scratchOutput, which withSizeOnlyOutput sets along with it.
QString PageJob::outputVerb() const
{
    // Through a link the output is written whole; its size is the same.
    if (outputViaLink)
        return QLatin1String(EngineLanguage::Verbs::OutputVia);
    if (sizeOnly)
        return QLatin1String(EngineLanguage::Verbs::SizeOutput);
    return scratchOutput ? QLatin1String(EngineLanguage::Verbs::ScratchOutput)
                         : QLatin1String(EngineLanguage::Verbs::Output);
}

std::optional<QString> PageJob::commandText() const
{
    if (!refusal().isEmpty())
        return std::nullopt;

    EngineCommand command;
    // Titles are bound to handles, so a single input gets one too.
    const bool single = inputs.size() == 1 && !wrapsBookmarks();
    if (single) {
        // One input goes bare, its pieces without handle letters.
        const PageJobInput& input = inputs.front();
        // Path in.pdf with password s and piece 2-5 gives: pgePS "in.pdf" input_pw "s" cat 2-5.
        // Without pieces no cat is written.
        command.value(input.path);
        if (!input.password.isEmpty())
            command.word(QLatin1String(EngineLanguage::Verbs::InputPassword)).value(input.password);
        if (!input.pieces.isEmpty()) {
            command.word(QLatin1String(EngineLanguage::Verbs::Cat));
            for (const QString& piece : input.pieces)
                command.word(piece);
        }
    } else {
        // Two inputs, the second with password s, give: pgePS A="a.pdf" B="b.pdf" input_pw B="s"
        // cat A1-3 B7. Each loop derives the handle from the same index, which is what ties a
        // password, piece or title to its file.
        for (int i = 0; i < int(inputs.size()); ++i)
            command.input(PageJobHandle(i), inputs[i].path);
        bool passwordsGiven = false;
        for (int i = 0; i < int(inputs.size()); ++i) {
            if (inputs[i].password.isEmpty())
                continue;
            // The verb is written once, before the first password there is; without passwords it
            // is left out.
            if (!passwordsGiven)
                command.word(QLatin1String(EngineLanguage::Verbs::InputPassword));
            passwordsGiven = true;
            command.input(PageJobHandle(i), inputs[i].password);
        }
        command.word(QLatin1String(EngineLanguage::Verbs::Cat));
        for (int i = 0; i < int(inputs.size()); ++i)
            for (const QString& piece : inputs[i].pieces)
                command.word(PageJobHandle(i) + piece);
        if (wrapsBookmarks()) {
            command.word(QLatin1String(EngineLanguage::Verbs::BookmarkTitles));
            for (int i = 0; i < int(inputs.size()); ++i)
                if (inputs[i].bookmarkTitle)
                    command.encoded(PageJobHandle(i), *inputs[i].bookmarkTitle);
        }
    }
    if (repair)
        command.word(QLatin1String(EngineLanguage::Verbs::Repair));
    if (blankAfterOdd)
        command.word(QLatin1String(EngineLanguage::Verbs::BlankAfterOdd));
    if (infoFile)
        command.word(QLatin1String(EngineLanguage::Verbs::UpdateInfo)).value(*infoFile);
    command.word(outputVerb()).value(output);
    if (replaces)
        command.word(QLatin1String(EngineLanguage::Verbs::Replacing)).word(replaces->key());
    if (plainWeight)
        command.word(QLatin1String(EngineLanguage::Verbs::WeighPlain)).value(*plainWeight);
    // Outputs are protected with AES-256, whose passwords are prepared so
    // that every reader that prepares what is typed derives the same key.
    if (userPassword)
        command.word(QLatin1String(EngineLanguage::Verbs::UserPassword))
            .value(PreparedAes256Password(*userPassword));
    if (stopFile)
        command.word(QLatin1String(EngineLanguage::Verbs::StopFile)).value(*stopFile);
    if (stopAbandons)
        command.word(QLatin1String(EngineLanguage::Verbs::StopAbandons));
    // The builder has the last word: the result is std::nullopt when it refused a part, even
    // though refusal found nothing.
    return command.text();
}

namespace PageJobs
{

PageJob WholeCopy(const QString& input, const QString& output)
{
    // The braces fill the fields by position (path, pieces, password; then output, infoFile,
    // userPassword), as in the other functions here, so reordering those members would change what
    // each value means.
    return PageJob{{{input, {}, {}}}, output, std::nullopt, std::nullopt};
}

PageJob DecryptedCopy(const QString& input, const QString& password, const QString& output)
{
    // The password sits with the input, where it only opens the file; userPassword stays unset,
    // which leaves the copy unprotected.
    return PageJob{{{input, {}, password}}, output, std::nullopt, std::nullopt};
}

PageJob RepairedCopy(const QString& input, const QString& password, const QString& output)
{
    PageJob job{{{input, {}, password}}, output, std::nullopt, std::nullopt};
    job.repair = true;
    return job;
}

PageJob Pages(const QString& input, const QStringList& pieces, const QString& output)
{
    return PageJob{{{input, pieces, {}}}, output, std::nullopt, std::nullopt};
}

PageJob Finishing(const QString& input, const QString& output,
                  const std::optional<QString>& infoFile,
                  const std::optional<QString>& userPassword)
{
    return PageJob{{{input, {}, {}}}, output, infoFile, userPassword};
}

} // namespace PageJobs
