#include "localizedtexts.h"

#include <QCoreApplication>

#include <cstring>

// `velumarc-localize texts man|desktop|metainfo FILE` prints the texts of
// FILE not listed here yet, in the form of these lists.

namespace
{

const char* const ManPageTexts[] = {
    QT_TRANSLATE_NOOP("ManPage", "NAME"),
    QT_TRANSLATE_NOOP("ManPage", "split one PDF file into several, or merge several into one"),
    QT_TRANSLATE_NOOP("ManPage", "SYNOPSIS"),
    QT_TRANSLATE_NOOP("ManPage", "DESCRIPTION"),
    //: roff: keep \fB, \fI, \fR, \- and each line that starts with a dot as they
    //: are; the lines may break anywhere else.
    QT_TRANSLATE_NOOP(
        "ManPage", ".B velumarc\n"
                   "is a desktop wizard. Its start page offers to split one PDF file (by a number\n"
                   "of pages per output, by size, by page ranges, or into the even or odd pages)\n"
                   "or to merge several PDF files, each with the pages chosen for it."),
    //: roff: keep \fB, \fI, \fR, \- and each line that starts with a dot as they
    //: are; the lines may break anywhere else.
    QT_TRANSLATE_NOOP(
        "ManPage", "Given one PDF file, it opens the split path with that file. Given several, it\n"
                   "opens the merge list with the files added in the order given."),
    QT_TRANSLATE_NOOP("ManPage", "Only one copy runs at a time."),
    QT_TRANSLATE_NOOP("ManPage", "FILES"),
    QT_TRANSLATE_NOOP("ManPage", "The help document shown by the Help menu."),
    QT_TRANSLATE_NOOP("ManPage", "split and merge PDF files from a shell"),
    //: roff: keep \fB, \fI, \fR, \- and each line that starts with a dot as they
    //: are; the lines may break anywhere else.
    QT_TRANSLATE_NOOP(
        "ManPage", ".B velumarc-cli\n"
                   "does what the\n"
                   ".BR velumarc (1)\n"
                   "wizard does, from a shell: it splits one PDF file into several and merges\n"
                   "several into one, with the same checks, the same messages, the same output\n"
                   "names and the same output files. It needs no display. It may run beside the\n"
                   "wizard and beside other copies of itself."),
    QT_TRANSLATE_NOOP("ManPage", "COMMANDS"),
    //: roff: keep \fB, \fI, \fR, \- and each line that starts with a dot as they
    //: are; the lines may break anywhere else.
    QT_TRANSLATE_NOOP(
        "ManPage", "Shows the page count, the size, the encryption state, and the Title, Author,\n"
                   "Subject and Keywords of each file. A damaged file is read through the copy\n"
                   "the page engine repairs, and says so."),
    //: roff: keep \fB, \fI, \fR, \- and each line that starts with a dot as they
    //: are; the lines may break anywhere else.
    QT_TRANSLATE_NOOP("ManPage", "Splits \\fIFILE\\fR in one of six ways:"),
    //: roff: keep \fB, \fI, \fR, \- and each line that starts with a dot as they
    //: are; the lines may break anywhere else.
    QT_TRANSLATE_NOOP(
        "ManPage",
        "outputs of \\fIN\\fR pages each, the last one with the pages left; \\fIN\\fR is\n"
        "written in digits only;"),
    //: roff: keep \fB, \fI, \fR, \- and each line that starts with a dot as they
    //: are; the lines may break anywhere else.
    QT_TRANSLATE_NOOP(
        "ManPage", "outputs of about \\fIKB\\fR kilobytes each: each goes just beyond the size;\n"
                   "\\fIKB\\fR is written in digits, with at most one decimal point (\"1.5\");"),
    //: roff: keep \fB, \fI, \fR, \- and each line that starts with a dot as they
    //: are; the lines may break anywhere else.
    QT_TRANSLATE_NOOP(
        "ManPage",
        "one output per group of \\fITEXT\\fR. A group ends in a semicolon; its pages\n"
        "are joined by commas; a span is \\fIFIRST\\fB\\-\\fILAST\\fR and may go down.\n"
        "\"4;8;\" makes two outputs, with page 4 and with page 8; \"1\\-3;5,7;\" makes one\n"
        "with pages 1 to 3 and one with pages 5 and 7. The last semicolon may be left\n"
        "out, and blanks may stand around the numbers: \" 1\\-3 ; 5\" is \"1\\-3;5;\". Every "
        "group\n"
        "names a page;"),
    //: roff: keep \fB, \fI, \fR, \- and each line that starts with a dot as they
    //: are; the lines may break anywhere else.
    QT_TRANSLATE_NOOP(
        "ManPage", "a new output at every page that a bookmark of \\fILEVEL\\fR or above leads to\n"
                   "(1 is the top level), taken in page order; the pages before the first such\n"
                   "page make an output of their own. Several bookmarks on one page start one\n"
                   "output; bookmarks that lead to no page of the file start none. Each output\n"
                   "keeps its own bookmarks;"),
    QT_TRANSLATE_NOOP("ManPage", "one output with the even or the odd pages."),
    //: roff: keep \fB, \fI, \fR, \- and each line that starts with a dot as they
    //: are; the lines may break anywhere else.
    QT_TRANSLATE_NOOP(
        "ManPage",
        "Numbered outputs are named after the output name without \".pdf\", a dot, the\n"
        "index counted from 0 and \".pdf\": Split.0.pdf, Split.1.pdf and so on. The\n"
        "outputs of a split by bookmarks add a blank and the title of the bookmark that\n"
        "starts them before \".pdf\", with the characters that a file name on Linux or\n"
        "Windows cannot hold left out and at most 100 characters kept:\n"
        "\"Split.3 Utilities.pdf\". The even and odd pages go to the output name itself."),
    //: roff: keep \fB, \fI, \fR, \- and each line that starts with a dot as they
    //: are; the lines may break anywhere else.
    QT_TRANSLATE_NOOP(
        "ManPage",
        "Merges the items into one file, in the order given. An item is a\n"
        "\\fIFILE\\fR with all its pages, or \\fIFILE\\fB:\\fICHOICE\\fR with some:\n"
        "\\fBeven\\fR, \\fBodd\\fR, a list of ranges each ending in a semicolon\n"
        "(\"1\\-3;7\\-9;\"), or a list of pages each ending in a comma (\"2,4,5,\"); as for\n"
        "split, the last ending may be left out and blanks may stand around the\n"
        "numbers. Quote\n"
        "an item holding a semicolon from the shell. A file given twice is merged\n"
        "twice. At least two files are needed."),
    QT_TRANSLATE_NOOP("ManPage", "OPTIONS"),
    QT_TRANSLATE_NOOP("ManPage", "Every command"),
    //: roff: keep \fB, \fI, \fR, \- and each line that starts with a dot as they
    //: are; the lines may break anywhere else.
    QT_TRANSLATE_NOOP(
        "ManPage",
        "Passwords for protected input files, one per line; each is tried on every\n"
        "input that asks for one. \\fIPATH\\fR \"\\-\" reads standard input. Without it a\n"
        "password is asked for on the terminal, without echo, when standard input and\n"
        "standard error are one; otherwise the run stops, naming the file."),
    QT_TRANSLATE_NOOP("ManPage", "No progress, and no list of the files written."),
    QT_TRANSLATE_NOOP("ManPage", "Say what is done, step by step, on standard error."),
    QT_TRANSLATE_NOOP("ManPage", "Show the options of the command."),
    //: roff: keep \fB, \fI, \fR, \- and each line that starts with a dot as they
    //: are; the lines may break anywhere else.
    QT_TRANSLATE_NOOP(
        "ManPage",
        "One JSON array with an object for each file: \\fBfile\\fR, \\fBpages\\fR,\n"
        "\\fBbytes\\fR, \\fBsize\\fR, \\fBencryption\\fR (\"none\", \"owner\\-password\\-only\" "
        "or\n"
        "\"user\\-password\"), \\fBtitle\\fR, \\fBauthor\\fR, \\fBsubject\\fR, \\fBkeywords\\fR\n"
        "and \\fBrepaired\\fR; a file that cannot be read has \\fBfile\\fR and \\fBerror\\fR."),
    QT_TRANSLATE_NOOP("ManPage", "Where the outputs go; the current folder by default."),
    //: roff: keep \fB, \fI, \fR, \- and each line that starts with a dot as they
    //: are; the lines may break anywhere else.
    QT_TRANSLATE_NOOP(
        "ManPage",
        "The output name, ending in \".pdf\"; Split.pdf by default. It is a name, not a\n"
        "path: it holds no \"/\" (the folder is given with \\fB\\-o\\fR)."),
    //: roff: keep \fB, \fI, \fR, \- and each line that starts with a dot as they
    //: are; the lines may break anywhere else.
    QT_TRANSLATE_NOOP("ManPage", "Protect the outputs with the password that opened \\fIFILE\\fR."),
    //: roff: keep \fB, \fI, \fR, \- and each line that starts with a dot as they
    //: are; the lines may break anywhere else.
    QT_TRANSLATE_NOOP(
        "ManPage",
        "Protect the outputs with the password on the first line of \\fIPATH\\fR (\"\\-\"\n"
        "reads standard input, and on a terminal asks twice without echo). Without\n"
        "this option or \\fB\\-\\-keep\\-password\\fR the outputs get no password."),
    //: roff: keep \fB, \fI, \fR, \- and each line that starts with a dot as they
    //: are; the lines may break anywhere else.
    QT_TRANSLATE_NOOP(
        "ManPage", "Add the PDF files found in \\fIFOLDER\\fR and the folders below it, in name\n"
                   "order with numbers compared as numbers (Split.2.pdf before Split.10.pdf), at\n"
                   "this place of the list, as the wizard's Add Folder does; a file\n"
                   "listed already is not added again."),
    QT_TRANSLATE_NOOP("ManPage", "The merged file; Merge.pdf in the current folder by default."),
    //: roff: keep \fB, \fI, \fR, \- and each line that starts with a dot as they
    //: are; the lines may break anywhere else.
    QT_TRANSLATE_NOOP(
        "ManPage",
        "Put a bookmark named after each file over its pages, as the wizard's\n"
        "\"Add a bookmark for each file\" does; the files' own bookmarks go beneath it."),
    //: roff: keep \fB, \fI, \fR, \- and each line that starts with a dot as they
    //: are; the lines may break anywhere else.
    QT_TRANSLATE_NOOP(
        "ManPage", "After each file whose chosen pages are odd in number, add a blank page of the\n"
                   "size and rotation of its last chosen page, the last file included, so that\n"
                   "every file starts on an odd page of the output when printed on both sides, as\n"
                   "the wizard's \"Add a blank page after each file with an odd number of pages\"\n"
                   "does. The blank pages carry no bookmark and no link."),
    //: roff: keep \fB, \fI, \fR, \- and each line that starts with a dot as they
    //: are; the lines may break anywhere else.
    QT_TRANSLATE_NOOP("ManPage",
                      "Protect the output with the password on the first line of \\fIPATH\\fR, as\n"
                      "for split."),
    QT_TRANSLATE_NOOP("ManPage", "split and merge"),
    //: roff: keep \fB, \fI, \fR, \- and each line that starts with a dot as they
    //: are; the lines may break anywhere else.
    QT_TRANSLATE_NOOP(
        "ManPage", "The outputs' description. For a split, fields not given keep the source's\n"
                   "own. A merge writes no description of its own: its output gets one only when\n"
                   "one of these options is given, and then only the fields given (the others\n"
                   "are left empty)."),
    QT_TRANSLATE_NOOP("ManPage", "Write no description into the outputs."),
    //: roff: keep \fB, \fI, \fR, \- and each line that starts with a dot as they
    //: are; the lines may break anywhere else.
    QT_TRANSLATE_NOOP("ManPage",
                      "Replace outputs that exist already. Without it, a run that would replace a\n"
                      "file stops before it writes anything and names the file; a split by size,\n"
                      "which learns its number of outputs only as it runs, counts every output it\n"
                      "could make. No output ever replaces a folder, or the file being split."),
    QT_TRANSLATE_NOOP("ManPage", "PASSWORDS"),
    //: roff: keep \fB, \fI, \fR, \- and each line that starts with a dot as they
    //: are; the lines may break anywhere else.
    QT_TRANSLATE_NOOP(
        "ManPage",
        "Passwords are never taken as arguments, where the process list would show\n"
        "them: an option such as \\fB\\-\\-password\\fR is refused with a usage error. An\n"
        "existing output is only ever replaced by a complete new file."),
    //: roff: keep \fB, \fI, \fR, \- and each line that starts with a dot as they
    //: are; the lines may break anywhere else.
    QT_TRANSLATE_NOOP(
        "ManPage",
        "A password is taken exactly as its line holds it: only the line end (\"\\\\n\" or\n"
        "\"\\\\r\\\\n\") is removed, blanks around it stay. A line is UTF-8 text of at most\n"
        "127 bytes (the longest password a PDF file takes) without a zero byte;\n"
        "a file with a line of another kind is refused, naming the line, and so is\n"
        "an input password file of more than 1 MiB. A password file may be a pipe:\n"
        "Ctrl+C ends the wait for its writer."),
    QT_TRANSLATE_NOOP("ManPage", "FILE NAMES"),
    //: roff: keep \fB, \fI, \fR, \- and each line that starts with a dot as they
    //: are; the lines may break anywhere else.
    QT_TRANSLATE_NOOP(
        "ManPage",
        "Names are read as UTF-8 text. A name that is not (Latin-1 bytes from an old\n"
        "archive, say) would change on its way through the program and name another\n"
        "file, so it is refused: given as an argument, with a usage error; met by\n"
        "\\fB\\-\\-folder\\fR, with a failure before anything is written. Either way the\n"
        "name is shown with each byte that does not decode written as \\\\xNN."),
    QT_TRANSLATE_NOOP("ManPage", "INTERRUPTING"),
    //: roff: keep \fB, \fI, \fR, \- and each line that starts with a dot as they
    //: are; the lines may break anywhere else.
    QT_TRANSLATE_NOOP(
        "ManPage",
        "Ctrl+C (or SIGTERM) stops a run as the wizard's Stop does: it ends after the\n"
        "step in progress, and the outputs finished so far stay. A merge stopped\n"
        "before its output is being written writes none; one stopped while the output\n"
        "is written finishes it whole. A second Ctrl+C ends the program at once: the file being\n"
        "written is removed. Either way nothing half\\-written is left, and the exit\n"
        "status is 130 (143 for SIGTERM)."),
    QT_TRANSLATE_NOOP("ManPage", "OUTPUT"),
    //: roff: keep \fB, \fI, \fR, \- and each line that starts with a dot as they
    //: are; the lines may break anywhere else.
    QT_TRANSLATE_NOOP("ManPage",
                      "The files written are listed on standard output, one per line. When\n"
                      "standard error is a terminal, it shows a progress bar with the pages done\n"
                      "and the file being written. Every failure is one line on standard error,\n"
                      "naming the file and the reason."),
    QT_TRANSLATE_NOOP("ManPage", "EXIT STATUS"),
    QT_TRANSLATE_NOOP("ManPage", "Done."),
    //: roff: keep \fB, \fI, \fR, \- and each line that starts with a dot as they
    //: are; the lines may break anywhere else.
    QT_TRANSLATE_NOOP("ManPage",
                      "The work failed: an input could not be read, an output exists already, or\n"
                      "the page engine could not write an output."),
    //: roff: keep \fB, \fI, \fR, \- and each line that starts with a dot as they
    //: are; the lines may break anywhere else.
    QT_TRANSLATE_NOOP("ManPage",
                      "The command line, or a value on it, is refused: the same checks as the\n"
                      "wizard's fields, such as a page number beyond the last page."),
    QT_TRANSLATE_NOOP("ManPage", "Stopped by Ctrl+C."),
    QT_TRANSLATE_NOOP("ManPage", "EXAMPLES"),
    QT_TRANSLATE_NOOP("ManPage", "SEE ALSO"),
};

const char* const DesktopEntryTexts[] = {
    //: The program's name: keep it unless the language writes it in its own script.
    QT_TRANSLATE_NOOP("DesktopEntry", "Velumarc"),
    QT_TRANSLATE_NOOP("DesktopEntry", "PDF Splitter and Merger"),
    QT_TRANSLATE_NOOP("DesktopEntry",
                      "Split one PDF file into several, or merge several PDF files into one"),
    //: Search words separated by semicolons, ending in one; English words may stay among them.
    QT_TRANSLATE_NOOP("DesktopEntry", "PDF;split;merge;pages;join;"),
};

const char* const MetainfoTexts[] = {
    //: The program's name: keep it unless the language writes it in its own script.
    QT_TRANSLATE_NOOP("Metainfo", "Velumarc"),
    QT_TRANSLATE_NOOP("Metainfo", "Split one PDF file into several, or merge several into one"),
    QT_TRANSLATE_NOOP("Metainfo", "Velumarc is a wizard that splits a PDF file into smaller files "
                                  "and merges several PDF files into one."),
    QT_TRANSLATE_NOOP("Metainfo", "Split by a number of pages per file, by file size, by page "
                                  "ranges, or keep the even or odd pages"),
    QT_TRANSLATE_NOOP(
        "Metainfo",
        "Merge files in any order, choosing all, even, odd, ranges or single pages of each"),
    QT_TRANSLATE_NOOP("Metainfo",
                      "Opens password-protected files and can protect the output with a password"),
    QT_TRANSLATE_NOOP("Metainfo", "Sets the title, author, subject and keywords of the output"),
    QT_TRANSLATE_NOOP("Metainfo", "Choosing between splitting and merging"),
    QT_TRANSLATE_NOOP("Metainfo", "Splitting a manual at its bookmarks"),
    QT_TRANSLATE_NOOP("Metainfo", "A split run in progress"),
    QT_TRANSLATE_NOOP("Metainfo", "Files to merge with their page choices"),
    QT_TRANSLATE_NOOP("Metainfo", "Picking the pages of a file by their pictures"),
};

template <std::size_t N> QStringList listOf(const char* const (&texts)[N])
{
    QStringList list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}

} // namespace

QStringList LocalizedTexts::Listed(const char* context)
{
    if (std::strcmp(context, ManPageContext) == 0)
        return listOf(ManPageTexts);
    if (std::strcmp(context, DesktopEntryContext) == 0)
        return listOf(DesktopEntryTexts);
    if (std::strcmp(context, MetainfoContext) == 0)
        return listOf(MetainfoTexts);
    return {};
}
