#include "outputprotection.h"

#include "engineerror.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QUtil.hh>

#include <openssl/evp.h>
#include <openssl/rand.h>


namespace pageengine
{
namespace
{

// Every permission, as the outputs protected so far grant them.
constexpr int AllPermissions = -4;

std::string randomBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    QUtil::initializeWithRandomBytes(reinterpret_cast<unsigned char*>(bytes.data()), count);
    return bytes;
}

} // namespace

void OutputProtection::ContextFree::operator()(EVP_CIPHER_CTX* context) const
{
    EVP_CIPHER_CTX_free(context);
}

std::string HexString(const std::string& bytes)
{
    return "<" + QUtil::hex_encode(bytes) + ">";
}

OutputProtection::OutputProtection(const std::string& userPassword,
                                   const std::string& firstIdWord)
{
    // A fresh owner password nobody is told: only the user password matters.
    const std::string owner = QUtil::hex_encode(randomBytes(24));
    std::string o, u, oe, ue, perms;
    try {
        QPDF::compute_encryption_parameters_V5(userPassword.c_str(), owner.c_str(), 5, 6, 32,
                                               AllPermissions, true, firstIdWord, m_key, o, u,
                                               oe, ue, perms);
    } catch (const std::exception&) {
        throw EngineError("cannot make the keys of the protected output");
    }
    m_dictionary = "<< /Filter /Standard /V 5 /R 6 /Length 256 /P " +
                   std::to_string(AllPermissions) +
                   " /CF << /StdCF << /AuthEvent /DocOpen /CFM /AESV3 /Length 32 >> >>"
                   " /StmF /StdCF /StrF /StdCF /EncryptMetadata true /O " +
                   HexString(o) + " /U " + HexString(u) + " /OE " + HexString(oe) + " /UE " +
                   HexString(ue) + " /Perms " + HexString(perms) + " >>";
    // One context for the whole output, keyed once; each encryption sets
    // its own IV.
    m_context.reset(EVP_CIPHER_CTX_new());
    if (!m_context ||
        EVP_EncryptInit_ex(m_context.get(), EVP_aes_256_cbc(), nullptr,
                           reinterpret_cast<const unsigned char*>(m_key.data()), nullptr) != 1)
        throw EngineError("cannot make the keys of the protected output");
}

std::string OutputProtection::encrypt(const std::string& data) const
{
    constexpr int Block = 16;
    std::string out(Block + data.size() + Block, '\0');
    auto* const target = reinterpret_cast<unsigned char*>(out.data());
    // A fresh IV for every string and stream, from OpenSSL's generator: the
    // system's is asked once per output, not once per string.
    int written = 0;
    int last = 0;
    const bool done =
        m_context && RAND_bytes(target, Block) == 1 &&
        EVP_EncryptInit_ex(m_context.get(), nullptr, nullptr, nullptr, target) == 1 &&
        EVP_EncryptUpdate(m_context.get(), target + Block, &written,
                          reinterpret_cast<const unsigned char*>(data.data()),
                          static_cast<int>(data.size())) == 1 &&
        EVP_EncryptFinal_ex(m_context.get(), target + Block + written, &last) == 1;
    if (!done)
        throw EngineError("cannot encrypt the protected output");
    out.resize(static_cast<std::size_t>(Block + written + last));
    return out;
}

} // namespace pageengine
