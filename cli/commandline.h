#pragma once

#include "split/splitmode.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the shell asked of velumarc-cli, read from its arguments. Reading
// checks only the shape of the command line; what the values mean for the
// files (page numbers against a page count, a folder that must exist) is
// checked by the same rules the wizard's pages use, once the files are read.

enum class CliCommand { None, Info, Split, Merge };

// Title, Author, Subject and Keywords given on the command line; a value not
// given keeps what the wizard would show in its field.
struct DescriptionOptions {
    std::optional<QString> title, author, subject, keywords;
    bool none = false; // --no-description: the outputs get no description written

    // The four values in order: those given, else the defaults.
    QStringList valuesOver(const QStringList& defaults) const;
};

// Options every command takes.
struct CommonOptions {
    bool quiet = false;
    bool verbose = false;
    std::optional<QString> inputPasswordFile; // "-" for standard input
};

struct InfoRequest {
    QStringList files;
    bool json = false;
};

struct SplitRequest {
    QString source;
    SplitMode mode = SplitMode::EvenPages;
    QString parameter; // the pages per output, the size in KB or the range text, as typed
    QString folder;    // empty: the current folder
    QString name = QStringLiteral("Split.pdf");
    DescriptionOptions description;
    bool keepPassword = false;
    std::optional<QString> passwordFile; // the outputs' new user password; "-" for standard input
    bool overwrite = false;
};

// One entry of the merge list as given: a file with its page choice, or a
// folder whose PDF files are added as the wizard's Add Folder adds them.
struct MergeSource {
    enum Kind { File, Folder };
    Kind kind = File;
    QString path;
    // The page choice in the fixed words PageSelection::fromText reads:
    // "All Pages", "All Even Pages", "All Odd Pages" (English in every
    // language), a range list "1-3;7-9;" or a page list "2,4,5,".
    QString choice;
};

struct MergeRequest {
    QList<MergeSource> sources; // in merge order
    QString output;             // empty: "Merge.pdf" in the current folder
    DescriptionOptions description;
    std::optional<QString> passwordFile;
    bool overwrite = false;
    bool bookmarkEachFile = false; // a bookmark named after each file over its pages
    bool blankAfterOdd = false;    // a blank page after each file of an odd page count
};

struct ParsedCommandLine {
    CliCommand command = CliCommand::None;
    bool help = false; // for the command, or the whole program when there is none
    bool version = false;
    // Why the command line cannot be followed; empty when it can. It never
    // repeats a value given on the command line, which may be a password.
    QString usageError;
    CommonOptions common;
    InfoRequest info;
    SplitRequest split;
    MergeRequest merge;
};

// The command's word on the command line ("info", "split", "merge"); empty for None.
QString CommandWord(CliCommand command);

// Reads the arguments after the program's name.
ParsedCommandLine ParseCommandLine(const QStringList& arguments);

// Cuts a merge item "FILE[:CHOICE]" into its file and page choice. A whole
// argument that names an existing file is that file with all its pages, so
// a name holding a colon still works. CHOICE is "all", "even", "odd", a
// range list "1-3;7-9;" or a page list "2,4,5,", the ending separator being
// optional ("7" is the page list "7,", "1-3" the range list "1-3;").
MergeSource ParseMergeItem(const QString& argument);

// Why the value of --pages, --size or --ranges is refused before the file
// is read, naming the option; empty when its shape is right. The shell
// takes numbers exactly as written: "1e3", "1.5" pages, "1,5" KB and ";"
// are refused here, where the wizard would read a leading number or find
// no group. What the wizard refuses whatever the file (an empty value, a
// range text it finds malformed) is left to its own checks and words, and
// so is whether the value fits the file.
QString SplitParameterRefusal(SplitMode mode, const QString& parameter);

// Whether a path on the command line, or a default one, is taken from the
// current folder.
bool UsesCurrentFolder(const ParsedCommandLine& parsed);

// The text --help shows: for the command, or the program's when None.
QString HelpText(CliCommand command);

QString VersionText();
