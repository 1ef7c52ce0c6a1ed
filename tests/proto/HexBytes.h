/*
 * Hex turns text into bytes and ToHex turns bytes back into lowercase pairs with a space between
 * them.
 */
#pragma once
// Bodies written as hexadecimal text ("08 96 01") so that expected encodings read
// like the wire bytes they are.

#include "proto/Message.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace Vek::Core::PB::Test {

inline Bytes Hex(std::string_view text) {
    Bytes out;
    int pending = -1;
    for (char c : text) {
        int v;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (c >= 'a' && c <= 'f')
            v = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        else
            continue;
        // A digit waits here until its partner arrives; separators between the two are skipped,
        // and a last digit without a partner adds no byte.
        if (pending < 0)
            pending = v;
        else {
            out.push_back(static_cast<std::uint8_t>(pending << 4 | v));
            pending = -1;
        }
    }
    return out;
}

inline std::string ToHex(const Bytes& bytes) {
    std::string out;
    // Room for a space, two digits and the terminating null.
    char buf[4];
    for (std::uint8_t b : bytes) {
        std::snprintf(buf, sizeof buf, out.empty() ? "%02x" : " %02x", b);
        out += buf;
    }
    return out;
}

} // namespace Vek::Core::PB::Test
