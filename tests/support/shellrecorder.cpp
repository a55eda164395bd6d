/*
 * Gives the recording shell backend its constructor and destructor out of line.
 */
#include "shellrecorder.h"

ShellRecorder::ShellRecorder() = default;
ShellRecorder::~ShellRecorder() = default;
