#pragma once

#include "common/pathnames.h"

#include <QString>

#include <functional>

class RunContext;

// Searches folder depth first and calls found with the path of every file
// named like a PDF, entries in the order a file manager shows them
// (Split.2.pdf before Split.10.pdf; folders searched where they are met),
// so that split outputs merge back in their order. Hidden entries are searched too; special files (pipes, devices) are
// not. Before each entry Stop is looked at; once Stop was requested every
// level ends. A folder reached a second
// time, through a link, is not searched again, so links that point back up
// the tree do not make the search go round.
void SearchFolderForPdf(const QString& folder, RunContext& run,
                        const std::function<void(const QString& path)>& found);
