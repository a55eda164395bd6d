#pragma once

// Handles every event waiting for the calling thread and returns when none is
// left, so a long operation on the interface thread keeps the window alive.
void DrainMessageQueue();
