/*
 * Feeds small JSON texts to BindInfo::Parse and checks the lists of injections, mediators and
 * commands it returns, or the message it leaves in the error string when it refuses a text. The
 * result has to be tested before its lists are read, which is why the tests assert it first. A
 * table covers IsHttpsUrl, and the last test parses the description kept in the source tree, so a
 * broken edit of that file fails here.
 */
#include "core/BindInfo.h"
#include "core/RemoteBindCheck.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace Vek::Core {
namespace {

// Fields left out take defaults: no name reads as empty text, no once as false. The numbers map to
// InjectValue, 1 to Single and 2 to ContextRoot.
TEST(BindInfoTest, ReadsEveryListWithItsFields) {
    std::string error;
    const auto info = BindInfo::Parse(R"({
        "injections": [{"type": "Vek.Core.ErrorCode", "value": 1},
                       {"type": "Vek.Core.ModuleRoot", "name": "root", "value": 2},
                       {"type": "Vek.Core.Odd", "value": 7}],
        "mediators": [{"view": "Vek.Module.Login.LoginView", "mediator": "Vek.Module.Login.LoginMediator"}],
        "commands": [{"signal": "Vek.Core.StartupSignal", "command": "Vek.Core.StartupCommand", "once": true},
                     {"signal": "Vek.Core.StartupSignal", "command": "Vek.Core.Other"}],
        "comment": "unknown keys are ignored"
    })",
                                      error);
    ASSERT_TRUE(info) << error;
    ASSERT_EQ(info->injections.size(), 3u);
    EXPECT_EQ(info->injections[0].type, "Vek.Core.ErrorCode");
    EXPECT_EQ(info->injections[0].name, "");
    EXPECT_EQ(info->injections[0].value, InjectValue::Single);
    EXPECT_EQ(info->injections[1].name, "root");
    EXPECT_EQ(info->injections[1].value, InjectValue::ContextRoot);
    // A value outside the three is kept as read; applying the description skips it.
    EXPECT_EQ(static_cast<int>(info->injections[2].value), 7);
    ASSERT_EQ(info->mediators.size(), 1u);
    EXPECT_EQ(info->mediators[0].mediator, "Vek.Module.Login.LoginMediator");
    ASSERT_EQ(info->commands.size(), 2u);
    EXPECT_TRUE(info->commands[0].once);
    EXPECT_FALSE(info->commands[1].once);
}

// A list given as null counts the same as one left out, and an injection without a value reads as
// None.
TEST(BindInfoTest, MissingListsAndFieldsReadAsEmpty) {
    std::string error;
    const auto info = BindInfo::Parse(R"({"injections": [{"type": "A"}], "commands": null})", error);
    ASSERT_TRUE(info) << error;
    EXPECT_EQ(info->injections.at(0).value, InjectValue::None);
    EXPECT_TRUE(info->mediators.empty());
    EXPECT_TRUE(info->commands.empty());
}

// The message leads with the path to the bad entry: list, index from zero, field. A bad second
// command is thus commands[1].once. A quoted "1", the fraction 1.5 and 99999999999, too large for
// a 32-bit int, all fail as no whole number.
TEST(BindInfoTest, MalformedDescriptionsAreRefusedNamingThePlace) {
    const struct {
        const char* json;
        const char* problem;
    } cases[] = {
        {"{\"injections\": [", "not a JSON document"},
        {"", "not a JSON document"},
        {"[]", "expected an object"},
        {R"({"injections": {}})", "injections: expected a list"},
        {R"({"injections": [{"type": "A", "value": "1"}]})", "injections[0].value: expected a whole number"},
        {R"({"injections": [{"type": "A", "value": 1.5}]})", "injections[0].value: expected a whole number"},
        {R"({"injections": [{"type": "A", "value": 99999999999}]})",
         "injections[0].value: expected a whole number"},
        {R"({"mediators": [{"view": 3}]})", "mediators[0].view: expected a text"},
        {R"({"commands": [{"signal": "S", "command": "C"}, {"signal": "S", "once": "yes"}]})",
         "commands[1].once: expected true or false"},
        {R"({"commands": ["S"]})", "commands[0]: expected an object"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(BindInfo::Parse(c.json, error)) << c.json;
        // Only part of the message is compared, so text around the path and problem may change
        // freely.
        EXPECT_NE(error.find(c.problem), std::string::npos) << c.json << " -> " << error;
    }
}

// The scheme matches in either case, something must follow the slashes, and a leading space is not
// trimmed away.
TEST(BindInfoTest, OnlyHttpsAddressesCountAsHttps) {
    const struct {
        const char* url;
        bool https;
    } cases[] = {
        {"https://example.org/bind.json", true}, {"HTTPS://example.org/bind.json", true},
        {"http://example.org/bind.json", false}, {"https://", false},
        {"file:///etc/passwd", false},           {" https://example.org", false},
        {"httpsx://example.org", false},         {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsHttpsUrl(c.url), c.https) << c.url;
}

TEST(BindInfoTest, ShippedDescriptionIsReadable) {
    std::ifstream in(VEK_SOURCE_DIR "/content/bind/BindInfo.json");
    ASSERT_TRUE(in);
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    const auto info = BindInfo::Parse(text, error);
    ASSERT_TRUE(info) << error;
    ASSERT_FALSE(info->commands.empty());
    // Only the first command is pinned; more may follow it.
    EXPECT_EQ(info->commands[0].signal, "Vek.Core.StartupSignal");
    EXPECT_EQ(info->commands[0].command, "Vek.Core.StartupCommand");
}

} // namespace
} // namespace Vek::Core
