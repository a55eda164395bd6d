#pragma once

#include "engine/pagejob.h"

// The engine's language has no escape for a double quote, yet file names on
// this system may hold one. Such a job reaches the engine through links in
// the work folder: an input through a link to the file, an output through a
// link to its folder, so that the engine still writes beside the final file
// and replaces it in one step. An output whose own name holds a double quote
// is handed over as a link to its path (output_via): the engine reads where
// it leads and writes there, never at the link. A link's name follows from
// the path it leads to, so a run of jobs on one source hands the engine one
// unchanged path and the engine keeps the source it has parsed.
//
// Links end in ".pdf": cleaning the work folder removes them and never
// follows them. When no link can be made the job is left as it is, and
// stays refused.
PageJob WithStandInPaths(const PageJob& job);

// A reason the engine gave for the carried form of job, with the links put
// back as the paths they stand for, so that it names the user's files.
QString WithOriginalPaths(QString reason, const PageJob& job, const PageJob& carried);
