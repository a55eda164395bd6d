#pragma once

#include "engine/enginelanguage.h"

#include "pagerange.h"
#include "regularfile.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pageengine
{

// One input file; the handle is empty for the single bare input.
struct JobInput {
    std::string handle;
    std::string path;
    std::optional<std::string> password;
    // Given by bookmark_titles: the input's bookmarks go under one entry of
    // this title (UTF-8) that leads to the input's first page in the output.
    std::optional<std::string> bookmarkTitle = std::nullopt;
};

// The longest user password an AES-256 protected output can be opened with.
constexpr std::size_t MaxUserPasswordBytes = EngineLanguage::MaxUserPasswordBytes;

// What one "pgePS" argument vector asks for.
struct JobRequest {
    std::vector<JobInput> inputs;
    std::vector<PageRange> ranges; // empty: the whole input is copied
    std::optional<std::string> infoFile;
    std::string output;
    // Given by scratch_output: a temporary file of the caller's own, worthless
    // after a crash, so the engine does not wait for it to reach the disk.
    bool scratchOutput = false;
    // Given by output_via: output is a symbolic link whose target is the
    // output's path, for a path the command line cannot carry (one holding
    // a double quote). The link itself is only read.
    bool outputViaLink = false;
    // Given by size_output: the output is weighed, not kept. A file is left
    // at output whose length is the output's size in bytes and whose content
    // is not the output's (it holds no data at all); for a caller that only
    // needs to know how large the output would be.
    bool sizeOnly = false;
    // Given by weigh_plain, in a job with cat: besides its output, the job
    // leaves a file here whose length is what the output would weigh
    // without its document information and protection (what size_output
    // gives for the same pages), and which holds none of its data.
    std::optional<std::string> plainWeight;
    std::optional<std::string> userPassword;
    // Given by replacing, as "<device>:<inode>" in decimal: the one file the
    // output may replace, the one the user agreed to replace. Without it the
    // output is made only where nothing stands.
    std::optional<FileKey> replaces;
    // Given by repair: the whole input is copied with the structure a simpler
    // reader needs rebuilt (a copy the program reads itself). Never with cat.
    bool repair = false;
    // Given by stop_file, in a job with cat: before each input after the
    // first, the engine looks whether a file stands at this path (the
    // caller's Stop), and then reads no further input. The output holds
    // the pages of the inputs taken so far, or, given stop_abandons, the
    // job fails and writes nothing.
    std::optional<std::string> stopFile;
    bool stopAbandons = false;
    // Given by blank_after_odd, in a job with cat: after the last page taken
    // through each input whose pages are odd in number, a blank page of the
    // size and rotation of that last page, so that every input starts on an
    // odd page of the output.
    bool blankAfterOdd = false;

    // Where each handle's input stands in inputs, for jobs of thousands of
    // inputs; an input found elsewhere is looked for the long way.
    std::map<std::string, std::size_t> handleIndex;

    bool selectsPages() const { return !ranges.empty(); }
    // The input of handle; throws EngineError when none has it.
    const JobInput& input(const std::string& handle) const;
    // The input of handle, or nullptr.
    JobInput* findInput(const std::string& handle);
    const JobInput* findInput(const std::string& handle) const;
};

// Reads an argument vector: argv[0] is the program name, then the inputs
// (one bare path, or "X=path" for each handle of capital letters), then the
// verbs input_pw, cat, bookmark_titles, update_info, output (or
// scratch_output, output_via or size_output, only one of them), replacing,
// weigh_plain and user_pw with their values, and repair and blank_after_odd,
// which take none. input_pw
// takes one password for every input, or, with handles, one or more
// "X=password" words, each for the input of its handle. bookmark_titles takes one or more "X=title"
// words for inputs with handles, in a job with cat; the title is UTF-8 with
// every byte that is not a visible ASCII character, and every "%" and
// double quote, written as "%" and two hexadecimal digits, so that any text
// goes as one word. Throws EngineError when the vector does not make one
// complete job.
JobRequest ParseJobRequest(int argc, const char* const* argv);

} // namespace pageengine
