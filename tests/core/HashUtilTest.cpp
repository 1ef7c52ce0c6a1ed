/*
 * Checks MD5 hex digests against known values, then uses the 32-character forms as the reference
 * for the 16-character forms and the verifiers. A separate test covers the squared distance
 * between two vectors.
 */
#include "core/HashUtil.h"
#include "core/VectorUtils.h"

#include <gtest/gtest.h>

using Vek::Utils::HashUtil;
using Vek::Utils::MD5;

namespace {

// MD5 padding adds at least one byte and an 8-byte length to the text. With 55 characters, 55 + 1
// + 8 = 64 fills one block exactly; 56 characters need a second block.
TEST(HashUtil, DigestsMatchTheKnownMd5Values) {
    // RFC 1321 test suite, plus texts that straddle the padding boundary and UTF-8.
    const std::pair<std::string, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {std::string(55, 'x'), "04364420e25c512fd958a70738aa8f72"},
        {std::string(56, 'x'), "668a72d5ba17f08e62dabcafad6db14b"},
        {"\xe4\xb8\x89\xe5\x9b\xbd", "5434236d4ce93f31cb1a41d403eb0f56"},
    };
    for (const auto& [text, lower] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(HashUtil::GetMd5Hash32Lower(text), lower);
    }
}

TEST(HashUtil, CaseAndWidthFormsAreCutFromTheSameDigest) {
    const MD5 md5;
    for (const char* text : {"", "password", "Pa55-word!"}) {
        SCOPED_TRACE(text);
        const std::string upper = HashUtil::GetMd5Hash32Upper(text);
        // One digest comes from the overload without an MD5 object and the other from the one with
        // it, so the loop below also proves that both agree.
        const std::string lower = HashUtil::GetMd5Hash32Lower(md5, text);
        ASSERT_EQ(upper.size(), 32u);
        for (std::size_t i = 0; i < 32; ++i)
            EXPECT_EQ(upper[i], std::toupper(static_cast<unsigned char>(lower[i])));
        // The short form is the middle of the long one, characters 8 to 23.
        EXPECT_EQ(HashUtil::GetMd5Hash16Upper(text), upper.substr(8, 16));
        EXPECT_EQ(HashUtil::GetMd5Hash16Lower(md5, text), lower.substr(8, 16));
        // The verifiers ignore case: the upper-case one accepts a lower-case digest, and the
        // reverse holds below.
        EXPECT_TRUE(HashUtil::VerifyMd5Hash32Upper(md5, text, lower));
        EXPECT_TRUE(HashUtil::VerifyMd5Hash16Lower(md5, text, upper.substr(8, 16)));
        // One character short must fail, so a matching prefix is not enough.
        EXPECT_FALSE(HashUtil::VerifyMd5Hash32Lower(md5, text, lower.substr(0, 31)));
        // The right length but the wrong half: the first 16 characters instead of the middle ones.
        EXPECT_FALSE(HashUtil::VerifyMd5Hash16Upper(md5, text, upper.substr(0, 16)));
    }
}

TEST(VectorUtils, SqrDistanceIsTheSquaredLengthOfTheDifference) {
    // The differences are -3, -4 and 0, so the result is 9 + 16 + 0 = 25, with no root taken.
    EXPECT_FLOAT_EQ(Vek::Utils::VectorUtils::SqrDistance({1, 2, 3}, {4, 6, 3}), 25.0f);
    EXPECT_FLOAT_EQ(Vek::Utils::VectorUtils::SqrDistance({-1, 0, 2}, {-1, 0, 2}), 0.0f);
}

} // namespace
