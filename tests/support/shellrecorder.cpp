#include "shellrecorder.h"

ShellRecorder::ShellRecorder() : m_previous(SetShellBackend(this)) {}

ShellRecorder::~ShellRecorder()
{
    SetShellBackend(m_previous);
}
