#include "core/MD5.h"

#include <openssl/evp.h>

namespace Vek::Utils {

MD5::Digest MD5::ComputeHash(std::string_view bytes) const {
    Digest digest{};
    unsigned int size = 0;
    // One-shot digest; MD5 is always available in OpenSSL's default provider.
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr);
    return digest;
}

} // namespace Vek::Utils
