#include "pdflibrary.h"

#include <QtGlobal>

#include <openssl/provider.h>
#include <podofo.h>

namespace
{

bool loadLegacyCiphers()
{
    // Loading the legacy provider alone would hide the default one, so both
    // are loaded. The providers stay for the life of the process.
    const bool loaded = OSSL_PROVIDER_load(nullptr, "legacy") != nullptr &&
                        OSSL_PROVIDER_load(nullptr, "default") != nullptr;
    // Without them such files read as "not supported", which hides the cause.
    if (!loaded)
        qWarning("The OpenSSL legacy provider could not be loaded; PDF files protected with RC4 "
                 "or AES-128 cannot be opened.");
    return loaded;
}

} // namespace

bool EnableLegacyCiphers()
{
    static const bool available = loadLegacyCiphers();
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
