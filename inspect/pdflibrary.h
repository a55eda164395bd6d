#pragma once

// Makes OpenSSL 3 offer RC4 and the other legacy ciphers next to its default
// ones; without them PoDoFo cannot open RC4- or AES-128-encrypted PDFs. Safe
// to call more than once; returns whether both providers are available. When
// they are not, says so once on the console.
bool EnableLegacyCiphers();

// Keeps PoDoFo from writing its own error reports to the console; the user is
// told through message boxes only.
void SilencePdfLibraryLog();

// Everything the program needs before it opens a PDF: both of the above.
// Called once at start-up.
void PreparePdfLibrary();
