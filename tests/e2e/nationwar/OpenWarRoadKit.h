#pragma once
// What the nation-war road tests share: the loopback peers with the normal war open, and
// the script steps that go from the home city at play into the war's map.

#include "../road/ClientRunKit.h"
#include "tools/devserver/game/NationWarDesk.h"

#include <gtest/gtest.h>

#include <string>

namespace Vek::DevServer {

class OpenWarRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(peers.Start(error)) << error;
        peers.game.NationWar().SetStatus(NationWarDesk::kDefaultStatus | NationWarDesk::kOpened);
    }
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
};

// From the home city at play through the entry window to the war's main screen.
inline const std::string kEnterTheWar =
    "wait-state 17\n"
    "wait 1\n"
    "open-menu 174\n"
    "expect-shown NationWarEntry/NormalEnterBtn\n"
    "wait 0.5\n"
    "click NationWarEntry/NormalEnterBtn\n"
    "expect-shown NationWar/mainUI\n"
    "wait 0.5\n";

} // namespace Vek::DevServer
