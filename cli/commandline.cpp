/*
 * Turns the shell's argument list into a ParsedCommandLine, and supplies the help and version
 * texts that go with it. ParseCommandLine settles help, version and the command word first, then
 * hands the remaining arguments to a CommandParser, which pulls items from an ArgumentReader and
 * writes straight into the result. Option values and loose arguments share one reading position,
 * so they must be consumed strictly from left to right. Errors travel as text in usageError: the
 * first one stops the reading, and the checks across options run only when it is still empty.
 * Nothing here opens or writes a PDF; the disk is touched only to see whether a merge item exists
 * as typed.
 */
#include "commandline.h"

#include "common/product.h"
#include "common/rangetext.h"
#include "split/splitoptions.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>

namespace
{

// Used for the version line only; the help texts spell the program's name out, so a new name has
// to be changed there as well.
const QString Program = QStringLiteral("velumarc-cli");

// The options that carry a password file; anything else that looks like a
// password option is refused before its value is ever looked at.
const QStringList PasswordFileOptions = {QStringLiteral("--password-file"),
                                         QStringLiteral("--input-password-file"),
                                         QStringLiteral("--keep-password")};

// Matches loosely on purpose of coverage: any name containing "pass" or "pwd", and the short forms
// "p" and "pw", count. A new option whose name contains one of these must be added to
// PasswordFileOptions, or option() refuses it before the command's own options are tried.
bool looksLikePasswordOption(const QString& name)
{
    if (PasswordFileOptions.contains(name))
        return false;
    // Strips two dashes or one and ignores case, so "--Password" becomes "password" and "-P"
    // becomes "p". For "-pSECRET" the reader has already cut the name to "-p", so the joined text
    // takes no part in the test.
    const QString bare = name.mid(name.startsWith(QLatin1String("--")) ? 2 : 1).toLower();
    // The one- and two-letter names are compared whole, because a substring test for "p" would
    // also catch "--pages" and "--output".
    return bare.contains(QLatin1String("pass")) || bare.contains(QLatin1String("pwd")) ||
           bare == QLatin1String("pw") || bare == QLatin1String("p") ||
           bare.startsWith(QLatin1String("pw-")) || bare.startsWith(QLatin1String("pw="));
}

// Walks the arguments of one command, option by option. An option's value
// follows it ("--name X.pdf", "-o X") or is joined to it ("--name=X.pdf",
// "-oX"); "--" ends the options.
class ArgumentReader
{
public:
    explicit ArgumentReader(QStringList arguments) : m_arguments(std::move(arguments)) {}

    // Must be false before next() is called, since next() indexes the list without a check of its
    // own.
    bool atEnd() const { return m_next >= m_arguments.size(); }

    // One step of the reading. An item says nothing about whether the option exists or takes a
    // value; CommandParser decides that, and calls valueFor() when a value is wanted.
    struct Item {
        bool isOption = false;
        QString name;                 // "--pages", "-o"; for a positional, its text
        // Absent and empty differ: "--title" leaves this unset, so the value is looked for in the
        // next argument, while "--title=" sets it to an empty string that is itself the value.
        std::optional<QString> value; // joined to the option
    };

    // Classifies the next argument and moves past it. The order of the tests matters: the end of
    // options comes first, then a lone "-", then "--", and only then the long and short forms.
    Item next()
    {
        const QString argument = m_arguments[m_next++];
        // A lone "-" is an ordinary argument here, not an option. After "--" everything lands in
        // this branch, which is how a file whose name begins with a dash can be given.
        if (m_optionsEnded || argument == QLatin1String("-") || !argument.startsWith(u'-'))
            return {false, argument, {}};
        if (argument == QLatin1String("--")) {
            m_optionsEnded = true;
            // The marker itself is not handed out when something follows it: the call recurses
            // once, and with m_optionsEnded set the following argument comes back as a positional.
            // When "--" is the last argument there is nothing to return, so a valueless "--" item
            // goes out and run() ignores it.
            return atEnd() ? Item{true, argument, {}} : next();
        }
        if (argument.startsWith(QLatin1String("--"))) {
            // Cuts at the first "=", so "--title=a=b" gives the name "--title" and the value
            // "a=b". For "--=X" the cut leaves the name "--" with a value, which run() tells apart
            // from the end marker by that value.
            const qsizetype equals = argument.indexOf(u'=');
            if (equals < 0)
                return {true, argument, {}};
            return {true, argument.left(equals), argument.mid(equals + 1)};
        }
        // A short option: "-o", or "-oVALUE".
        if (argument.size() > 2)
            return {true, argument.left(2), argument.mid(2)};
        // Short flags cannot be bundled: "-qv" is read above as "-q" with the joined value "v",
        // and takeFlag() then refuses it.
        return {true, argument, {}};
    }

    // The value of an option that takes one; nothing when none is left.
    std::optional<QString> valueFor(const Item& item)
    {
        // A joined value wins, even an empty one; the following argument is then left for the next
        // call to next().
        if (item.value)
            return item.value;
        if (atEnd())
            return std::nullopt;
        // Taken as it stands, even when it begins with a dash. That is what lets "--password-file
        // -" name standard input, and it also means that a "--" in this place is a value and does
        // not end the options.
        return m_arguments[m_next++];
    }

private:
    QStringList m_arguments;
    // Index of the first unread argument. Both next() and valueFor() advance it, so a value
    // consumed for an option is never seen again as an item.
    qsizetype m_next = 0;
    bool m_optionsEnded = false;
};

// Reads one command's arguments into the parsed command line.
class CommandParser
{
public:
    // Keeps a reference to the result, which must outlive the parser, and expects its command to
    // be set already, because the command decides how every item is read.
    CommandParser(ParsedCommandLine& parsed, const QStringList& arguments)
        : m_parsed(parsed), m_reader(arguments)
    {
    }

    void run()
    {
        // Stops at the first error, so later arguments are not even looked at.
        while (!m_reader.atEnd() && m_parsed.usageError.isEmpty()) {
            const ArgumentReader::Item item = m_reader.next();
            if (!item.isOption)
                positional(item.name);
            else if (item.name != QLatin1String("--"))
                option(item);
            else if (item.value)
                // "--=" or "--=VALUE": an option without its name.
                fail(QCoreApplication::translate("CliCommandLine",
                                                 "an option name is missing before \"=\""));
        }
        // The closing checks assume a complete reading; after an error they could complain of
        // something missing that merely had not been reached.
        if (m_parsed.usageError.isEmpty())
            finish();
    }

private:
    void fail(const QString& message)
    {
        // The first message wins. Callers may therefore go on after a failure without hiding its
        // cause behind a later one.
        if (m_parsed.usageError.isEmpty())
            m_parsed.usageError = message;
    }

    QString command() const { return CommandWord(m_parsed.command); }

    // Whether the option's value names a file or a folder, so it cannot be empty.
    static bool namesPath(const QString& option)
    {
        // Options left out of this list may be given an empty value: "--title \"\"" is a real
        // request for an empty title. An empty path would otherwise pass for a path that was not
        // given. A new option that takes a path belongs here.
        static const QStringList paths = {QStringLiteral("-o"),
                                          QStringLiteral("--output-folder"),
                                          QStringLiteral("--output"),
                                          QStringLiteral("--name"),
                                          QStringLiteral("--folder"),
                                          QStringLiteral("--password-file"),
                                          QStringLiteral("--input-password-file")};
        return paths.contains(option);
    }

    void positional(const QString& text)
    {
        switch (m_parsed.command) {
        case CliCommand::Info:
            // Files are kept in the order given, repeated ones included.
            m_parsed.info.files << text;
            break;
        case CliCommand::Split:
            // An empty source stands for none given yet, so an empty argument leaves it unset and
            // finish() reports the missing file.
            if (!m_parsed.split.source.isEmpty())
                fail(QCoreApplication::translate(
                    "CliCommandLine", "split takes one PDF file; a second one was given"));
            else
                m_parsed.split.source = text;
            break;
        case CliCommand::Merge:
            // Sources from positionals and from --folder go into the same list, so their order on
            // the command line is the order of the list.
            m_parsed.merge.sources << ParseMergeItem(text);
            break;
        // Not reached while parsing: ParseCommandLine returns before it builds a parser when no
        // command was recognised.
        case CliCommand::None:
            break;
        }
    }

    // Takes the value of item into target, refusing a repeated option.
    void takeValue(const ArgumentReader::Item& item, QString& target, bool& seen)
    {
        // Fetches the value before any check, so the reading position has moved past it even when
        // the option is refused. On refusal neither target nor seen changes.
        const std::optional<QString> value = m_reader.valueFor(item);
        if (!value)
            return fail(
                QCoreApplication::translate("CliCommandLine", "%1 needs a value").arg(item.name));
        // An unquoted empty shell variable, as in --name "$X" with X unset, ends here instead of
        // acting like an option that was left out.
        if (value->isEmpty() && namesPath(item.name))
            return fail(QCoreApplication::translate("CliCommandLine",
                                                    "%1 needs a name; an empty one names nothing")
                            .arg(item.name));
        if (seen)
            return fail(
                QCoreApplication::translate("CliCommandLine", "%1 was given twice").arg(item.name));
        seen = true;
        target = *value;
    }

    void takeValue(const ArgumentReader::Item& item, std::optional<QString>& target)
    {
        // For options whose target can itself say whether it was given: has_value() serves as the
        // seen flag, and the check for repeats is left to the overload above.
        QString value;
        bool seen = target.has_value();
        takeValue(item, value, seen);
        // Without this test a refused option would store the empty local value, and a repeated one
        // would replace the first value with it.
        if (m_parsed.usageError.isEmpty())
            target = value;
    }

    void takeFlag(const ArgumentReader::Item& item, bool& flag)
    {
        // Only a joined value is refused. A separate word after a flag is left unread and becomes
        // the next item, so "--json a.pdf" still reads a.pdf as a file. Repeating a flag does no
        // harm.
        if (item.value)
            return fail(
                QCoreApplication::translate("CliCommandLine", "%1 takes no value").arg(item.name));
        flag = true;
    }

    // All six ways to split come through here, so a single flag keeps them exclusive. It also
    // catches the same option given twice: "--pages 2 --pages 3" fails with the message about
    // choosing one way.
    void chooseMode(const ArgumentReader::Item& item, SplitMode mode, bool takesValue)
    {
        if (m_modeChosen)
            return fail(QCoreApplication::translate(
                "CliCommandLine", "choose one way to split: --pages, --size, --ranges, "
                                  "--bookmarks, --even or --odd"));
        m_modeChosen = true;
        m_parsed.split.mode = mode;
        if (takesValue) {
            // A throwaway flag is enough, since m_modeChosen has already ruled out a second value.
            bool seen = false;
            takeValue(item, m_parsed.split.parameter, seen);
        } else if (item.value) {
            fail(QCoreApplication::translate("CliCommandLine", "%1 takes no value").arg(item.name));
        }
    }

    // Shared by split and merge. The result says whether the option belongs to this group, not
    // whether its value was accepted; a refusal is reported through usageError while true is still
    // returned, so the caller does not call the option unknown.
    bool description(const ArgumentReader::Item& item, DescriptionOptions& description)
    {
        // Maps each option to the field it fills, as a pointer to member, so one takeValue() call
        // serves all four on whichever request's description is passed in.
        static const std::map<QString, std::optional<QString> DescriptionOptions::*> fields{
            {QStringLiteral("--title"), &DescriptionOptions::title},
            {QStringLiteral("--author"), &DescriptionOptions::author},
            {QStringLiteral("--subject"), &DescriptionOptions::subject},
            {QStringLiteral("--keywords"), &DescriptionOptions::keywords}};
        if (const auto field = fields.find(item.name); field != fields.end()) {
            takeValue(item, description.*(field->second));
            return true;
        }
        if (item.name == QLatin1String("--no-description")) {
            takeFlag(item, description.none);
            return true;
        }
        return false;
    }

    // Tries the password refusal, then the options common to all commands, then those of the
    // command. An option that nobody claims falls through to the error at the end.
    void option(const ArgumentReader::Item& item)
    {
        const QString& name = item.name;
        // Comes before everything that could fetch a value, and the message repeats the name
        // alone, so a password typed on the command line is not echoed back.
        if (looksLikePasswordOption(name))
            return fail(QCoreApplication::translate(
                            "CliCommandLine",
                            "%1: passwords are never taken as arguments (they would "
                            "show in the process list); give --password-file PATH "
                            "for the output's password, --input-password-file PATH "
                            "for protected inputs (PATH - reads standard input)")
                            .arg(name));
        if (name == QLatin1String("-q") || name == QLatin1String("--quiet"))
            return takeFlag(item, m_parsed.common.quiet);
        if (name == QLatin1String("-v") || name == QLatin1String("--verbose"))
            return takeFlag(item, m_parsed.common.verbose);
        if (name == QLatin1String("--input-password-file"))
            return takeValue(item, m_parsed.common.inputPasswordFile);

        // A break means the option was not recognised and leads to the error below; a return means
        // it was dealt with, whether accepted or refused.
        switch (m_parsed.command) {
        case CliCommand::Info:
            if (name == QLatin1String("--json"))
                return takeFlag(item, m_parsed.info.json);
            break;
        case CliCommand::Split:
            if (splitOption(item))
                return;
            break;
        case CliCommand::Merge:
            if (mergeOption(item))
                return;
            break;
        case CliCommand::None:
            break;
        }
        // Only the name: whatever follows "=" may be a secret typed in the wrong place.
        fail(QCoreApplication::translate("CliCommandLine", "%1 is no option of %2")
                 .arg(name, command()));
    }

    // Returns true for every name it knows, even when the value was refused, and false only when
    // description() does not know the name either. Note that --bookmarks takes a level here but is
    // a plain flag in mergeOption().
    bool splitOption(const ArgumentReader::Item& item)
    {
        SplitRequest& split = m_parsed.split;
        const QString& name = item.name;
        if (name == QLatin1String("--pages"))
            chooseMode(item, SplitMode::PageCount, true);
        else if (name == QLatin1String("--size"))
            chooseMode(item, SplitMode::FileSize, true);
        else if (name == QLatin1String("--ranges"))
            chooseMode(item, SplitMode::PageRange, true);
        else if (name == QLatin1String("--bookmarks"))
            chooseMode(item, SplitMode::Bookmarks, true);
        else if (name == QLatin1String("--even"))
            chooseMode(item, SplitMode::EvenPages, false);
        else if (name == QLatin1String("--odd"))
            chooseMode(item, SplitMode::OddPages, false);
        else if (name == QLatin1String("-o") || name == QLatin1String("--output-folder"))
            takeValue(item, split.folder, m_folderSeen);
        else if (name == QLatin1String("--name"))
            takeValue(item, split.name, m_nameSeen);
        else if (name == QLatin1String("--keep-password"))
            takeFlag(item, split.keepPassword);
        else if (name == QLatin1String("--password-file"))
            takeValue(item, split.passwordFile);
        else if (name == QLatin1String("--overwrite"))
            takeFlag(item, split.overwrite);
        else
            return description(item, split.description);
        return true;
    }

    bool mergeOption(const ArgumentReader::Item& item)
    {
        MergeRequest& merge = m_parsed.merge;
        const QString& name = item.name;
        if (name == QLatin1String("--folder")) {
            QString folder;
            // A fresh flag on each call switches off the check for repeats.
            bool seen = false; // may be given many times
            takeValue(item, folder, seen);
            // Adds the folder at its place among the files: "a.pdf --folder d b.pdf" gives three
            // sources in that order. The test keeps a folder with a missing or empty name out of
            // the list.
            if (m_parsed.usageError.isEmpty())
                merge.sources << MergeSource{MergeSource::Folder, folder, {}};
        } else if (name == QLatin1String("-o") || name == QLatin1String("--output")) {
            takeValue(item, merge.output, m_outputSeen);
        } else if (name == QLatin1String("--password-file")) {
            takeValue(item, merge.passwordFile);
        } else if (name == QLatin1String("--overwrite")) {
            takeFlag(item, merge.overwrite);
        } else if (name == QLatin1String("--bookmarks")) {
            takeFlag(item, merge.bookmarkEachFile);
        } else if (name == QLatin1String("--blank-after-odd")) {
            takeFlag(item, merge.blankAfterOdd);
        } else {
            return description(item, merge.description);
        }
        return true;
    }

    static bool anyGiven(const DescriptionOptions& description)
    {
        // Asks whether a field was given, not whether it holds text, so an empty title counts too
        // and conflicts with --no-description.
        return description.title || description.author || description.subject ||
               description.keywords;
    }

    // Checks what can be judged only once all arguments are read, because options may come in any
    // order. Each failure returns, so the user sees the missing file before the missing mode, and
    // that before a bad parameter.
    void finish()
    {
        const CommonOptions& common = m_parsed.common;
        if (common.quiet && common.verbose)
            return fail(QStringLiteral("--quiet and --verbose cannot be given together"));
        switch (m_parsed.command) {
        case CliCommand::Info:
            if (m_parsed.info.files.isEmpty())
                fail(QCoreApplication::translate("CliCommandLine",
                                                 "info needs at least one PDF file"));
            break;
        case CliCommand::Split: {
            const SplitRequest& split = m_parsed.split;
            if (split.source.isEmpty())
                return fail(QCoreApplication::translate("CliCommandLine",
                                                        "split needs the PDF file to split"));
            if (!m_modeChosen)
                return fail(QCoreApplication::translate(
                    "CliCommandLine", "choose how to split: --pages N, --size KB, "
                                      "--ranges TEXT, --bookmarks LEVEL, --even or --odd"));
            // The parameter was stored unread by chooseMode(); here its spelling is checked
            // against the mode it came with.
            if (const QString refusal = SplitParameterRefusal(split.mode, split.parameter);
                !refusal.isEmpty())
                return fail(refusal);
            // Refused because the folder comes from -o; a "/" here would make the name point to
            // some other folder.
            if (split.name.contains(u'/'))
                return fail(QCoreApplication::translate(
                    "CliCommandLine", "--name takes a file name, not a path: it holds no "
                                      "\"/\" (give the folder with -o)"));
            // Both name a password for the outputs, and the outputs can carry only one of them.
            if (split.keepPassword && split.passwordFile)
                return fail(QCoreApplication::translate(
                    "CliCommandLine",
                    "--keep-password and --password-file cannot be given together"));
            finishOutputs(split.description, split.passwordFile);
            break;
        }
        case CliCommand::Merge:
            if (m_parsed.merge.sources.isEmpty())
                return fail(QCoreApplication::translate("CliCommandLine",
                                                        "merge needs the PDF files to merge"));
            finishOutputs(m_parsed.merge.description, m_parsed.merge.passwordFile);
            break;
        case CliCommand::None:
            break;
        }
    }

    void finishOutputs(const DescriptionOptions& description,
                       const std::optional<QString>& passwordFile)
    {
        if (description.none && anyGiven(description))
            return fail(QCoreApplication::translate(
                "CliCommandLine", "--no-description leaves no room for --title, --author, "
                                  "--subject or --keywords"));
        // An option that was not given compares unequal to "-", so this holds only when both are
        // present and both name standard input, a single stream that cannot serve as two separate
        // files.
        const bool bothStandardInput = passwordFile == QStringLiteral("-") &&
                                       m_parsed.common.inputPasswordFile == QStringLiteral("-");
        if (bothStandardInput)
            fail(QCoreApplication::translate(
                "CliCommandLine", "--password-file and --input-password-file cannot both read "
                                  "standard input"));
    }

    ParsedCommandLine& m_parsed;
    // Gets only the arguments after the command word.
    ArgumentReader m_reader;
    // Records that a mode was given; the mode field alone cannot show it, since it holds some
    // value in any case.
    bool m_modeChosen = false;
    // These flags exist because the folder, the name and the output are plain strings, which
    // cannot tell a value that was given from one that was not.
    bool m_folderSeen = false;
    bool m_nameSeen = false;
    bool m_outputSeen = false;
};

CliCommand commandNamed(const QString& word)
{
    // Compares with CommandWord(), so the spelling of the commands lives in one place. The match
    // is exact: "Split" is no command. A new command has to be added to this list as well as to
    // the switches.
    for (CliCommand command : {CliCommand::Info, CliCommand::Split, CliCommand::Merge})
        if (word == CommandWord(command))
            return command;
    return CliCommand::None;
}

// Whether --help stands among the options (before any "--").
bool asksForHelp(const QStringList& arguments)
{
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--"))
            return false;
        // Matches whole arguments only, so "--help=x" is not a request for help and is refused
        // later as an unknown option.
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help"))
            return true;
    }
    return false;
}

QString withEnding(const QString& text, QChar ending)
{
    // Adds the ending only when it is missing, so "2,4" and "2,4," both come out as "2,4,".
    return text.endsWith(ending) ? text : text + ending;
}

// The text of a page choice typed after the colon, in the fixed words a
// merge list's choice is read from (PageSelection::fromText), the same in
// every language; nothing when the text is no page choice.
std::optional<QString> choiceText(const QString& given)
{
    // Blanks go first, because the pattern below allows none. Only the copy used for comparing
    // words is put in lower case, so "EVEN" works too.
    const QString typed = WithoutBlanksAroundNumbers(given);
    const QString word = typed.toLower();
    if (word == QLatin1String("all"))
        return QStringLiteral("All Pages");
    if (word == QLatin1String("even"))
        return QStringLiteral("All Even Pages");
    if (word == QLatin1String("odd"))
        return QStringLiteral("All Odd Pages");
    // Limits the characters and asks for a digit first; it does not check the grammar of the list.
    // A suffix such as "draft.pdf" fails here, which tells ParseMergeItem that the colon belongs
    // to the file name.
    static const QRegularExpression pagesOnly(QStringLiteral("^[0-9][0-9,;-]*$"));
    if (!pagesOnly.match(typed).hasMatch())
        return std::nullopt;
    // A range list is the one with a range or a group in it.
    if (typed.contains(u'-') || typed.contains(u';'))
        return withEnding(typed, u';');
    // No range and no group, so it is a list of single pages: "5" becomes "5," and "2,4" becomes
    // "2,4,", while "1-3" has already left above as "1-3;".
    return withEnding(typed, u',');
}

} // namespace

// Returns the message for a badly spelt parameter, or an empty string when there is no objection.
// It checks spelling only: "0" passes as a page count, and whether the pages exist cannot be known
// here, since no file is open.
QString SplitParameterRefusal(SplitMode mode, const QString& parameter)
{
    // A piece is a page or a span of pages; a group holds pieces, each
    // followed by a comma except perhaps the last, and ends in ';'.
    static const QRegularExpression wholeNumber(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+")));
    // Digits are needed on both sides of the point: "250" and "1.5" match, while ".5", "1." and
    // "1.2.3" do not. The anchored pattern makes the whole text count, not a part of it.
    static const QRegularExpression size(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+(\\.[0-9]+)?")));
    // In "1-3;5,7;" the first group is the span 1-3, and the second is "5," followed by "7". "5,;"
    // also matches, through the optional last comma, but ";;" and "1,,2;" do not, because every
    // group and every comma needs a piece before it.
    static const QRegularExpression ranges(QRegularExpression::anchoredPattern(
        QStringLiteral("(([0-9]+(-[0-9]+)?,)*[0-9]+(-[0-9]+)?,?;)+")));
    // What the wizard refuses whatever the file, it refuses with its own words.
    if (parameter.isEmpty())
        return {};
    switch (mode) {
    case SplitMode::PageCount:
        if (!wholeNumber.match(parameter).hasMatch())
            return QCoreApplication::translate(
                "CliCommandLine", "--pages takes a whole number of pages, in digits only");
        break;
    case SplitMode::FileSize:
        if (!size.match(parameter).hasMatch())
            return QCoreApplication::translate(
                "CliCommandLine", "--size takes a size in KB, in digits with at most one "
                                  "decimal point (\"250\", \"1.5\")");
        break;
    case SplitMode::PageRange:
        // The page count is not known yet, so the largest int stands in for it and no page is
        // refused for lying beyond the end of the file. A text that fails even this check is let
        // through, so that the wizard's own message is the one shown.
        if (CheckPageRangeText(parameter, std::numeric_limits<int>::max()) != PageRangeCheck::Valid)
            break;
        // Read as the window reads it: blanks around the numbers and a last
        // ";" left out are no fault.
        if (!ranges.match(CompletedRangeText(parameter)).hasMatch())
            return QCoreApplication::translate(
                "CliCommandLine", "--ranges takes groups of pages, each ending in ';': pages "
                                  "joined by ',' and spans FIRST-LAST, in digits (\"1-3;5,7;\"); "
                                  "every group names a page");
        break;
    case SplitMode::Bookmarks:
        if (!wholeNumber.match(parameter).hasMatch())
            return QCoreApplication::translate(
                "CliCommandLine", "--bookmarks takes a level of the outline, in digits only");
        break;
    // These modes take no parameter, so there is nothing to check.
    case SplitMode::EvenPages:
    case SplitMode::OddPages:
        break;
    }
    return {};
}

// True as soon as one path of the command would be resolved against the current folder. Any new
// option that takes a path has to be added here too, or its relative paths go unnoticed.
bool UsesCurrentFolder(const ParsedCommandLine& parsed)
{
    const auto relative = [](const QString& path) {
        // "-" stands for standard input and needs no folder. An empty path does count as relative.
        return path != QLatin1String("-") && !path.startsWith(u'/');
    };
    // An option that was not given uses no folder, so the unset case has to be false.
    const auto relativeFile = [&](const std::optional<QString>& path) {
        return path && relative(*path);
    };
    // Belongs to every command, so it is tested before the switch.
    if (relativeFile(parsed.common.inputPasswordFile))
        return true;
    switch (parsed.command) {
    case CliCommand::Info:
        return std::any_of(parsed.info.files.begin(), parsed.info.files.end(), relative);
    case CliCommand::Split:
        // The --name value is left out, since finish() allows no "/" in it; the folder decides
        // where the outputs go.
        return relative(parsed.split.source) || relative(parsed.split.folder) ||
               relativeFile(parsed.split.passwordFile);
    case CliCommand::Merge:
        return relative(parsed.merge.output) || relativeFile(parsed.merge.passwordFile) ||
               std::any_of(parsed.merge.sources.begin(), parsed.merge.sources.end(),
                           [&](const MergeSource& source) { return relative(source.path); });
    case CliCommand::None:
        break;
    }
    return false;
}

// The word as typed in the shell, and therefore not translated. It serves both to recognise a
// command and to name it in messages; None gives an empty string.
QString CommandWord(CliCommand command)
{
    switch (command) {
    case CliCommand::Info:
        return QStringLiteral("info");
    case CliCommand::Split:
        return QStringLiteral("split");
    case CliCommand::Merge:
        return QStringLiteral("merge");
    case CliCommand::None:
        break;
    }
    return {};
}

// Lays the given fields over the defaults and returns exactly four values: title, author, subject,
// keywords. With defaults {"A", "B"} and only the title "X" given, the result is {"X", "B", "",
// ""}. The field none is not consulted, so the caller has to handle it.
QStringList DescriptionOptions::valuesOver(const QStringList& defaults) const
{
    QStringList values = defaults;
    // Short defaults are padded first, because the loop below writes by index.
    while (values.size() < 4)
        values << QString();
    // The order of these pointers is the order of the list; the defaults must follow it too.
    const std::optional<QString>* given[] = {&title, &author, &subject, &keywords};
    for (int i = 0; i < 4; ++i)
        if (*given[i])
            values[i] = **given[i];
    return values.mid(0, 4);
}

// Splits FILE:CHOICE, and falls back to the whole argument as a file whenever the split is
// doubtful. "report.pdf:1-3" becomes report.pdf with the choice "1-3;". The result depends on the
// disk at the moment of parsing, as relative names are looked up in the current folder.
MergeSource ParseMergeItem(const QString& argument)
{
    const MergeSource whole{MergeSource::File, argument, QStringLiteral("All Pages")};
    // An existing name wins over the colon syntax, so a file really called "a:even" can be merged;
    // its pages are then chosen with "a:even:odd".
    if (QFileInfo::exists(argument))
        return whole;
    // The last colon is used, so colons earlier in the path stay part of it. The test below covers
    // both no colon (-1) and a colon with no file name before it (0).
    const qsizetype colon = argument.lastIndexOf(u':');
    if (colon <= 0)
        return whole;
    const std::optional<QString> choice = choiceText(argument.mid(colon + 1));
    if (!choice)
        return whole;
    return {MergeSource::File, argument.left(colon), *choice};
}

// Expects the arguments without the program's own name, so the first one is the command. The
// caller has to look at usageError as well as help and version, because a failed "help" request
// sets both help and usageError.
ParsedCommandLine ParseCommandLine(const QStringList& arguments)
{
    ParsedCommandLine parsed;
    if (arguments.isEmpty()) {
        parsed.usageError = QCoreApplication::translate(
            "CliCommandLine", "a command is needed: info, split or merge");
        return parsed;
    }
    const QString first = arguments.first();
    if (first == QLatin1String("-h") || first == QLatin1String("--help")) {
        parsed.help = true;
        return parsed;
    }
    if (first == QLatin1String("--version")) {
        parsed.version = true;
        return parsed;
    }
    if (first == QLatin1String("help")) {
        parsed.help = true;
        // value(1) gives an empty string for a bare "help", which leaves the command at None and
        // so selects the general help. The size test below separates that from a word that names
        // no command.
        parsed.command = commandNamed(arguments.value(1));
        if (arguments.size() > 1 && parsed.command == CliCommand::None)
            parsed.usageError = QCoreApplication::translate("CliCommandLine",
                                                            "there is no command of that name; the "
                                                            "commands are info, split and merge");
        return parsed;
    }
    parsed.command = commandNamed(first);
    if (parsed.command == CliCommand::None) {
        parsed.usageError =
            first.startsWith(u'-')
                ? QCoreApplication::translate("CliCommandLine",
                                              "a command comes first: info, split or merge")
                : QCoreApplication::translate(
                      "CliCommandLine", "there is no command of that name; the commands are info, "
                                        "split and merge");
        return parsed;
    }
    const QStringList rest = arguments.mid(1);
    // Runs before the parser, so "split --help" works without a file or a mode, and mistakes in
    // the other options are not reported. The command stays set and picks the help text.
    if (asksForHelp(rest)) {
        parsed.help = true;
        return parsed;
    }
    // Fills parsed in place through the reference the parser holds; the temporary parser is gone
    // before the result is returned.
    CommandParser(parsed, rest).run();
    return parsed;
}

QString VersionText()
{
    // Ends with a newline, so it can be printed as it is.
    return QStringLiteral("%1 %2.%3\n")
        .arg(Program)
        .arg(Product::MajorVersion)
        .arg(Product::MinorVersion);
}

// These texts are written by hand and not derived from the parser: an option added to or removed
// from option(), splitOption() or mergeOption() has to be changed here too.
QString HelpText(CliCommand command)
{
    //: Keep the options, the words in capitals (FILE, PATH) and the
    //: columns: descriptions start at the 23rd column, lines end by the 80th.
    const QString common = QCoreApplication::translate(
        "CliHelp",
        "  --input-password-file PATH\n"
        "                      passwords for protected input files, one per line, each\n"
        "                      tried on every input that asks for one (- reads standard\n"
        "                      input); without it a password is asked for on the\n"
        "                      terminal, and without a terminal the run stops\n"
        "  -q, --quiet         no progress and no list of the files written\n"
        "  -v, --verbose       say what is done, step by step, on standard error\n"
        "  -h, --help          show this help\n");
    //: %1 is what the fields keep. Keep the options, the words in capitals (FILE, PATH) and the
    //: columns: descriptions start at the 23rd column, lines end by the 80th.
    const QString outputs = QCoreApplication::translate(
        "CliHelp",
        "  --title TEXT, --author TEXT, --subject TEXT, --keywords TEXT\n"
        "                      the outputs' description; fields not given keep\n"
        "                      %1\n"
        "  --no-description    write no description into the outputs\n"
        "  --overwrite         replace existing outputs; without it the run stops before\n"
        "                      writing anything when an output exists already\n");
    // The shared block with %1 is filled in for each command before it is appended, while the
    // common block is added after that and never passes through arg(). The words put in for %1
    // start at the description column, so a second line has to bring its own indentation, as the
    // merge text does.
    switch (command) {
    case CliCommand::Info:
        //: Keep the options, the words in capitals (FILE, PATH) and the
        //: columns: descriptions start at the 23rd column, lines end by the 80th.
        return QCoreApplication::translate(
                   "CliHelp",
                   "Usage: velumarc-cli info [options] FILE...\n"
                   "\n"
                   "Shows the page count, size, encryption state, Title, Author, Subject and\n"
                   "Keywords of each PDF file. A damaged file is read through the copy the\n"
                   "page engine repairs, and says so.\n"
                   "\n"
                   "Options:\n"
                   "  --json              one JSON array with an object for each file\n") +
               common;
    case CliCommand::Split:
        //: Keep the options, the words in capitals (FILE, PATH) and the
        //: columns: descriptions start at the 23rd column, lines end by the 80th.
        return QCoreApplication::translate(
                   "CliHelp",
                   "Usage: velumarc-cli split FILE (--pages N | --size KB | --ranges TEXT |\n"
                   "                                --bookmarks LEVEL | --even | --odd)\n"
                   "                                [options]\n"
                   "\n"
                   "Splits one PDF file into several, as the wizard's split does.\n"
                   "\n"
                   "How to split (one of):\n"
                   "  --pages N           outputs of N pages each, the last one with the rest\n"
                   "                      (N in digits)\n"
                   "  --size KB           outputs of about KB kilobytes each (in digits, with\n"
                   "                      at most one decimal point)\n"
                   "  --ranges TEXT       one output per group of TEXT: groups end in ';',\n"
                   "                      pages of a group are joined by ',', a span is\n"
                   "                      FIRST-LAST (\"4;8;\": two outputs, page 4 and page 8;\n"
                   "                      \"1-3;5,7;\": pages 1 to 3, then pages 5 and 7)\n"
                   "  --bookmarks LEVEL   a new output at every page a bookmark of LEVEL or\n"
                   "                      above leads to (1 is the top level); pages before\n"
                   "                      the first such page make an output of their own;\n"
                   "                      each output is named after its bookmark:\n"
                   "                      Split.0.pdf, Split.1 Introduction.pdf, ...\n"
                   "  --even, --odd       one output with the even or the odd pages\n"
                   "\n"
                   "Options:\n"
                   "  -o, --output-folder FOLDER\n"
                   "                      where the outputs go (default: the current folder)\n"
                   "  --name NAME         the output name, without \"/\" (default: Split.pdf);\n"
                   "                      numbered outputs are NAME without \".pdf\", a dot,\n"
                   "                      the index from 0 and \".pdf\": Split.0.pdf,\n"
                   "                      Split.1.pdf, ...\n"
                   "  --keep-password     protect the outputs with the password that opened\n"
                   "                      FILE\n"
                   "  --password-file PATH\n"
                   "                      protect the outputs with the password on the first\n"
                   "                      line of PATH, exactly as it stands (- reads\n"
                   "                      standard input); without either option the\n"
                   "                      outputs get no password\n") +
               outputs.arg(QCoreApplication::translate("CliHelp", "the source's own")) + common;
    case CliCommand::Merge:
        //: Keep the options, the words in capitals (FILE, PATH) and the
        //: columns: descriptions start at the 23rd column, lines end by the 80th.
        return QCoreApplication::translate(
                   "CliHelp",
                   "Usage: velumarc-cli merge [options] ITEM...\n"
                   "\n"
                   "Merges PDF files into one, in the order given, as the wizard's merge does.\n"
                   "An ITEM is FILE, or FILE:CHOICE for some of its pages:\n"
                   "  FILE:even, FILE:odd  the even or the odd pages\n"
                   "  FILE:1-3;7-9;        page ranges, each ending in ';' (a range may go down)\n"
                   "  FILE:2,4,5,          single pages, each ending in ','\n"
                   "Quote an ITEM holding ';' from the shell. A FILE given twice is merged twice.\n"
                   "\n"
                   "Options:\n"
                   "  --folder FOLDER     add the PDF files found in FOLDER and below it, in\n"
                   "                      name order with numbers as numbers (Split.2.pdf\n"
                   "                      before Split.10.pdf), at this place of the list\n"
                   "                      (a file already listed is not added again)\n"
                   "  -o, --output FILE   the merged file (default: Merge.pdf in the current\n"
                   "                      folder)\n"
                   "  --bookmarks         a bookmark for each file, named after it, over its\n"
                   "                      pages; the files' own bookmarks go beneath it\n"
                   "  --blank-after-odd   a blank page after each file whose chosen pages are\n"
                   "                      odd in number, of the size and rotation of its last\n"
                   "                      one, so that every file starts on an odd page\n"
                   "  --password-file PATH\n"
                   "                      protect the output with the password on the first\n"
                   "                      line of PATH, exactly as it stands (- reads\n"
                   "                      standard input)\n") +
               outputs.arg(QCoreApplication::translate(
                   "CliHelp", "nothing: the merge writes no description of\n"
                              "                      its own unless one of these is given")) +
               common;
    // Leaves the switch for the general help, which a bare "help" and a leading "--help" both lead
    // to. It does not use the two shared blocks.
    case CliCommand::None:
        break;
    }
    //: Keep the options, the words in capitals (FILE, PATH) and the
    //: columns: descriptions start at the 23rd column, lines end by the 80th.
    return QCoreApplication::translate(
        "CliHelp",
        "Usage: velumarc-cli COMMAND [options] ...\n"
        "\n"
        "Splits and merges PDF files from a shell, with the rules of the Velumarc wizard.\n"
        "\n"
        "Commands:\n"
        "  info FILE...        page count, size, encryption and description of PDF files\n"
        "  split FILE MODE     split one PDF file into several: by pages, by size, by\n"
        "                      page ranges, by bookmarks, or into its even or odd pages\n"
        "  merge ITEM...       merge PDF files, each with the pages chosen for it\n"
        "\n"
        "Run 'velumarc-cli COMMAND --help' for the options of a command.\n"
        "\n"
        "Options:\n"
        "  --version           show the version\n"
        "  -h, --help          show this help\n"
        "\n"
        "Passwords are never given as arguments: see --password-file and\n"
        "--input-password-file. Ctrl+C stops a run after the step in progress; a second\n"
        "Ctrl+C stops it at once, leaving no unfinished file.\n"
        "\n"
        "Exit status: 0 done, 1 the work failed, 2 the command line is wrong,\n"
        "130 stopped by Ctrl+C.\n");
}
