#pragma once

#include <memory>
#include <string>

typedef struct evp_cipher_ctx_st EVP_CIPHER_CTX;

namespace pageengine
{

// AES-256 protection (revision 6) of an output written object by object:
// the keys and the /Encrypt dictionary's values come from libqpdf, the
// cipher from OpenSSL. Revision 6 encrypts every string and stream with the
// one file key, so no object number is needed.
class OutputProtection
{
public:
    // Throws EngineError when the keys cannot be made.
    OutputProtection(const std::string& userPassword, const std::string& firstIdWord);

    // The /Encrypt dictionary, written out.
    const std::string& dictionary() const { return m_dictionary; }

    // data encrypted: a random IV, then the data padded and encrypted.
    // Throws EngineError when the cipher fails.
    std::string encrypt(const std::string& data) const;

private:
    struct ContextFree {
        void operator()(EVP_CIPHER_CTX* context) const;
    };

    std::string m_key;
    std::string m_dictionary;
    std::unique_ptr<EVP_CIPHER_CTX, ContextFree> m_context;
};

// The bytes as a PDF hexadecimal string.
std::string HexString(const std::string& bytes);

} // namespace pageengine
