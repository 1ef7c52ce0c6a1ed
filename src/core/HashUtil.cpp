/*
 * Turns MD5 digests into hexadecimal text and compares such text with a given hash. The Get
 * functions only choose width and letter case for Hex; those without an MD5 argument make one for
 * the call. The Verify functions compute the digest anew and compare it with the hash.
 */
#include "core/HashUtil.h"

#include <cctype>

namespace Vek::Utils {
namespace {

enum class Width { Full, Middle };

std::string Hex(const MD5& md5, std::string_view text, Width width, bool upper) {
    const MD5::Digest digest = md5.ComputeHash(text);
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    // Half-open byte range: Middle covers bytes 4 to 11, which are the digits at positions 8 to 23
    // of the full form, 16 in all.
    const std::size_t first = width == Width::Full ? 0 : 4;
    const std::size_t end = width == Width::Full ? 16 : 12;
    std::string out;
    out.reserve((end - first) * 2);
    for (std::size_t i = first; i < end; ++i) {
        // High half first, so the byte 0x3A becomes 3 and then A.
        out += digits[digest[i] >> 4];
        out += digits[digest[i] & 0x0F];
    }
    return out;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // A hash of the other width fails here: 16 digits never match 32.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The cast matters because toupper is undefined for negative values other than EOF, which
        // a plain char above 0x7F can give.
        if (std::toupper(static_cast<unsigned char>(a[i])) !=
            std::toupper(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string HashUtil::GetMd5Hash32Upper(std::string_view text) { return Hex(MD5(), text, Width::Full, true); }
std::string HashUtil::GetMd5Hash32Lower(std::string_view text) {
    return Hex(MD5(), text, Width::Full, false);
}
std::string HashUtil::GetMd5Hash16Upper(std::string_view text) {
    return Hex(MD5(), text, Width::Middle, true);
}
std::string HashUtil::GetMd5Hash16Lower(std::string_view text) {
    return Hex(MD5(), text, Width::Middle, false);
}

std::string HashUtil::GetMd5Hash32Upper(const MD5& md5, std::string_view text) {
    return Hex(md5, text, Width::Full, true);
}
std::string HashUtil::GetMd5Hash32Lower(const MD5& md5, std::string_view text) {
    return Hex(md5, text, Width::Full, false);
}
std::string HashUtil::GetMd5Hash16Upper(const MD5& md5, std::string_view text) {
    return Hex(md5, text, Width::Middle, true);
}
std::string HashUtil::GetMd5Hash16Lower(const MD5& md5, std::string_view text) {
    return Hex(md5, text, Width::Middle, false);
}

// Since case is ignored, the Upper and Lower variants of one width accept the same hashes.
bool HashUtil::VerifyMd5Hash32Upper(const MD5& md5, std::string_view text, std::string_view hash) {
    return EqualsIgnoringCase(GetMd5Hash32Upper(md5, text), hash);
}
bool HashUtil::VerifyMd5Hash32Lower(const MD5& md5, std::string_view text, std::string_view hash) {
    return EqualsIgnoringCase(GetMd5Hash32Lower(md5, text), hash);
}
bool HashUtil::VerifyMd5Hash16Upper(const MD5& md5, std::string_view text, std::string_view hash) {
    return EqualsIgnoringCase(GetMd5Hash16Upper(md5, text), hash);
}
bool HashUtil::VerifyMd5Hash16Lower(const MD5& md5, std::string_view text, std::string_view hash) {
    return EqualsIgnoringCase(GetMd5Hash16Lower(md5, text), hash);
}

} // namespace Vek::Utils
