#pragma once

#include "common/lazytext.h"

#include <QString>

// Messages that several pages show, written once.
namespace Texts
{
inline constexpr LazyText EngineMissing{
    "Texts", QT_TRANSLATE_NOOP("Texts", "A required file is missing to run the software,Please reinstall the software.")};
inline constexpr LazyText CloseQuestion{
    "Texts", QT_TRANSLATE_NOOP("Texts", "Are you sure to close the application?")};
inline constexpr LazyText StopToClose{
    "Texts", QT_TRANSLATE_NOOP("Texts", "Please stop the running process to close the application.")};

// The output folder and password of a split or a merge.
inline constexpr LazyText InvalidOutputFolder{
    "Texts", QT_TRANSLATE_NOOP("Texts", "Please enter valid folder path to save the output PDF files")};
inline constexpr LazyText NoOutputPassword{
    "Texts", QT_TRANSLATE_NOOP("Texts", "Please enter password for the output PDF file.")};
// A PDF file whose name the system gave in bytes that are no UTF-8 text:
// under the name the program holds it by, it cannot be opened.
inline constexpr LazyText UnreadableFileName{
    "Texts", QT_TRANSLATE_NOOP("Texts", "The name of this PDF file is not UTF-8 text, so the software cannot open "
                   "it under that name. Please rename the file and try again.")};
inline constexpr LazyText OutputFolderPickerTitle{
    "Texts", QT_TRANSLATE_NOOP("Texts", "Select destination path to save Unprotected PDF file")};
} // namespace Texts
