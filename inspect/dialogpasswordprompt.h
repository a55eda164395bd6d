#pragma once

// Makes inspection and the merge list ask for passwords with the password
// dialog. Called once at start-up.
void InstallPasswordDialogPrompt();
