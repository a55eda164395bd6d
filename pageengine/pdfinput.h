#pragma once

#include <memory>
#include <optional>
#include <string>

class QPDF;

namespace pageengine
{

class RegularFile;

// Makes a QPDF quiet: the engine reports one line of its own per failure.
void SilenceLibrary(QPDF& pdf);

// How a parsed input reads its file afterwards: through a descriptor kept
// open, or by opening and closing the file around every read, so that a job
// can take more inputs than the process may hold files open.
enum class FileHandling { KeepOpen, OpenForEachRead };

// Parses the PDF file as an input of the job. The password (UTF-8) is
// tried as given and then as the file's kind of encryption keys it: in
// PDFDocEncoding (or the Latin-1 of older writers) for revisions 2 to 4,
// prepared as SASLprep maps it for AES-256. Throws EngineError saying what
// is wrong: no PDF, no password, the wrong password.
std::shared_ptr<QPDF> ParsePdf(const RegularFile& file, const std::optional<std::string>& password,
                               FileHandling handling = FileHandling::KeepOpen);

} // namespace pageengine
