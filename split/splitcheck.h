#pragma once

#include "common/outputplace.h"
#include "common/pathnames.h"
#include "inspect/inspect.h"
#include "split/splitjob.h"

#include <QString>

#include <optional>

// Which password the outputs of a split get.
enum class PasswordChoice {
    KeepSourcePassword, // the one that opened the source
    NoPassword,
    NewPassword, // the one typed on the run page
};

// What the user set on the run page for the outputs.
struct SplitOutputSettings {
    QString folderText; // as typed
    QString fileName;   // as typed
    PasswordChoice passwordChoice = PasswordChoice::NoPassword;
    QString typedPassword;
    QString sourcePassword;
    bool trimTypedPassword = true; // blanks around it are dropped, as a box is read
};

// The first reason the outputs cannot be written as set; none when the
// split can start.
OutputSettingsRefusal CheckSplitOutputSettings(const SplitOutputSettings& settings);

// The user password the outputs get, std::nullopt for none.
std::optional<QString> OutputPassword(const SplitOutputSettings& settings);

// The job of a split whose settings passed the check: the file's working
// copy is read when it has one, the outputs go where the settings say with
// the password they choose. The caller adds the description and the
// temporary name.
SplitJob MakeSplitJob(const PdfFileInfo& file, SplitMode mode, const SplitParameters& parameters,
                      const SplitOutputSettings& settings);
