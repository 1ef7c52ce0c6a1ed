/*
 * Checks a static key-value store whose entries do not belong to any object, so the test removes
 * both keys it sets before it ends.
 */
#include "core/FlowSession.h"

#include <gtest/gtest.h>

using namespace Vek::Core;

namespace {

TEST(FlowSession, AbsentKeysGiveTheDefaultAndPopRemoves) {
    EXPECT_EQ(FlowSession::Get<int>("test-absent"), 0);
    EXPECT_EQ(FlowSession::Get<bool>("test-absent"), false);
    EXPECT_EQ(FlowSession::Get<std::string>("test-absent"), "");
    EXPECT_EQ(FlowSession::Get<int>("test-absent", 3), 3);
    // Pop on an absent key answers the given default and must not create the key, which the next
    // line confirms.
    EXPECT_EQ(FlowSession::Pop<int>("test-absent", 4), 4);
    EXPECT_FALSE(FlowSession::Has("test-absent"));

    FlowSession::Set("test-attempts", 3);
    FlowSession::Set("test-attempts", 2); // replaces
    FlowSession::Set("test-error", "server in maintenance");
    EXPECT_EQ(FlowSession::Get<int>("test-attempts"), 2);
    EXPECT_EQ(FlowSession::Get<std::string>("test-error"), "server in maintenance");
    // Reading as another type gives the default and keeps the value.
    EXPECT_EQ(FlowSession::Get<bool>("test-attempts", true), true);
    EXPECT_EQ(FlowSession::Pop<int>("test-attempts"), 2);
    EXPECT_FALSE(FlowSession::Has("test-attempts"));
    FlowSession::UnSet("test-error");
    // The second call meets a key that is already gone and must pass quietly.
    FlowSession::UnSet("test-error");
    EXPECT_FALSE(FlowSession::Has("test-error"));
}

} // namespace
