#pragma once

#include <QString>

struct termios;

// Ctrl+C (SIGINT) and SIGTERM are the wizard's Stop: the first one is
// noted, and the run ends after the step in progress, keeping the outputs
// finished so far. A second one ends the program at once, from inside the
// signal handler: it removes the files of the step in progress (the
// engine's temporary files, which this process holds open, and the work
// folder) and exits; an output is only ever in place once the engine has
// renamed a complete file to its name, so nothing half-written is left.
namespace Interrupt
{
// Installs the handlers. workFolder is this process's own work folder,
// removed on a second signal; messages go to errorDescriptor. Standard
// error's notes are left out when quiet.
void Install(const QString& workFolder, int errorDescriptor, bool errorIsTerminal, bool quiet);

// Whether a stop was requested.
bool Requested();
// The signal that requested it; 0 when none did.
int SignalNumber();
// 128 plus the signal's number: 130 for Ctrl+C.
int ExitStatus();

// A descriptor that becomes readable once a stop is requested, for waits.
int WakeDescriptor();

// While the terminal's echo is off: the settings a second signal puts back
// before the program ends. nullptr when there are none to put back.
void SetTerminalToRestore(int descriptor, const termios* settings);
} // namespace Interrupt
