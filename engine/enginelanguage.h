#pragma once

#include <cstddef>

// The words of the page engine's command language and its limits, shared by
// the program that builds commands and the engine that reads them, so the
// two can never drift apart. Plain C++: the engine has no Qt.
namespace EngineLanguage
{
// Every command starts with this word; every line the engine prints to say
// why a job failed starts with LinePrefix.
inline constexpr const char* Program = "pgePS";
inline constexpr const char* LinePrefix = "pgePS: ";

namespace Verbs
{
inline constexpr const char* InputPassword = "input_pw";
inline constexpr const char* Cat = "cat";
inline constexpr const char* BookmarkTitles = "bookmark_titles";
inline constexpr const char* UpdateInfo = "update_info";
inline constexpr const char* Output = "output";
inline constexpr const char* ScratchOutput = "scratch_output";
inline constexpr const char* OutputVia = "output_via";
inline constexpr const char* SizeOutput = "size_output";
inline constexpr const char* WeighPlain = "weigh_plain";
inline constexpr const char* UserPassword = "user_pw";
inline constexpr const char* Repair = "repair";
inline constexpr const char* Replacing = "replacing";
inline constexpr const char* StopFile = "stop_file";
inline constexpr const char* StopAbandons = "stop_abandons";
// After the pages of each input, a blank page when they are odd in number.
inline constexpr const char* BlankAfterOdd = "blank_after_odd";
} // namespace Verbs

// What the engine's entry returns. A caller branches on these, never on the
// words of the line printed with a failure, which are for people.
namespace ExitCodes
{
inline constexpr int Written = 0;         // the output was written whole
inline constexpr int Failed = 1;          // any failure without a code of its own
inline constexpr int PasswordRefused = 2; // the password given does not open an input
} // namespace ExitCodes

// The longest user password an output takes, in bytes of UTF-8: what
// AES-256 keeps of a password.
inline constexpr std::size_t MaxUserPasswordBytes = 127;
} // namespace EngineLanguage
