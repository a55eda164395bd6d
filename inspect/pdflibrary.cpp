#include "pdflibrary.h"

#include <openssl/provider.h>
#include <podofo.h>

bool EnableLegacyCiphers()
{
    // Loading the legacy provider alone would hide the default one, so both
    // are loaded. The providers stay for the life of the process.
    static const bool available = OSSL_PROVIDER_load(nullptr, "legacy") != nullptr &&
                                  OSSL_PROVIDER_load(nullptr, "default") != nullptr;
    return available;
}

void SilencePdfLibraryLog()
{
    PoDoFo::PdfError::EnableLogging(false);
    PoDoFo::PdfError::EnableDebug(false);
}

void PreparePdfLibrary()
{
    EnableLegacyCiphers();
    SilencePdfLibraryLog();
}
