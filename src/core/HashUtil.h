#pragma once
// Hexadecimal MD5 digests of texts (their UTF-8 bytes): the full 32-digit form and
// the 16-digit form made of digest bytes 4 to 11.

#include "core/MD5.h"

#include <string>
#include <string_view>

namespace Vek::Utils {

class HashUtil {
public:
    static std::string GetMd5Hash32Upper(std::string_view text);
    static std::string GetMd5Hash32Lower(std::string_view text);
    static std::string GetMd5Hash16Upper(std::string_view text);
    static std::string GetMd5Hash16Lower(std::string_view text);
    static std::string GetMd5Hash32Upper(const MD5& md5, std::string_view text);
    static std::string GetMd5Hash32Lower(const MD5& md5, std::string_view text);
    static std::string GetMd5Hash16Upper(const MD5& md5, std::string_view text);
    static std::string GetMd5Hash16Lower(const MD5& md5, std::string_view text);

    // True when the matching digest of the text equals the hash, ignoring case.
    static bool VerifyMd5Hash32Upper(const MD5& md5, std::string_view text, std::string_view hash);
    static bool VerifyMd5Hash32Lower(const MD5& md5, std::string_view text, std::string_view hash);
    static bool VerifyMd5Hash16Upper(const MD5& md5, std::string_view text, std::string_view hash);
    static bool VerifyMd5Hash16Lower(const MD5& md5, std::string_view text, std::string_view hash);
};

} // namespace Vek::Utils
