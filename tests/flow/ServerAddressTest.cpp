/*
 * Runs SplitServerAddress over a table of good and bad addresses and compares the host and port,
 * or the refusal.
 */
#include "flow/ServerAddress.h"

#include <gtest/gtest.h>

using namespace Vek::Core;

namespace {

struct AddressCase {
    const char* text;
    // Empty when the text has to be refused. Ports 1 to 65535 are the valid range, so 65535 passes
    // while 0 and 65536 do not.
    std::optional<std::pair<std::string, int>> split;
};

TEST(ServerAddress, SplitsHostAndPortAndRefusesWhatCannotBeConnectedTo) {
    const AddressCase cases[] = {
        {"game.test:7001", std::pair<std::string, int>{"game.test", 7001}},
        {"10.0.0.2:65535", std::pair<std::string, int>{"10.0.0.2", 65535}},
        {"game.test", std::nullopt},
        {"game.test:", std::nullopt},
        {":7001", std::nullopt},
        {"game.test:0", std::nullopt},
        {"game.test:65536", std::nullopt},
        {"game.test:70x", std::nullopt},
        {"game.test:-1", std::nullopt},
        {"game.test:1:2", std::nullopt},
        {"", std::nullopt},
    };
    for (const AddressCase& c : cases) {
        const auto split = SplitServerAddress(c.text);
        // Fatal on a mismatch, so the expected pair is read below only when both sides hold a
        // value.
        ASSERT_EQ(split.has_value(), c.split.has_value()) << c.text;
        if (split) {
            EXPECT_EQ(split->host, c.split->first) << c.text;
            EXPECT_EQ(split->port, c.split->second) << c.text;
        }
    }
}

} // namespace
