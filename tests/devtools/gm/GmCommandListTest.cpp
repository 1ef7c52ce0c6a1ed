// The command list's reading and what a row's button does with each kind of row.

#include "data/Preferences.h"
#include "devtools/gm/DevToolsServices.h"
#include "devtools/gm/GMInfoVO.h"
#include "devtools/gm/GmRowAction.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Vek::Module::DevTools {
namespace {

TEST(GmCommandListTest, ReadsRowsAfterTheHeaderWithMissingFieldsEmptyAndSendSpellings) {
    const auto rows = ParseGmCommandList(
        "name;enPart;numPart;sendMessage\r\n"
        "Pass day;passday;;1\r\n"
        "Look;LookPlayer\n"
        "A;b;c;FALSE\n"
        "A;b;c;0\n"
        "A;b;c;\n"
        "A;b;c;yes\n");
    // The first row's carriage return must not spoil its "1", and the "Look" row, two fields
    // short, reads as an empty number and no sending. "FALSE", "0" and an empty field mean no;
    // another word, such as "yes", means send.
    const std::vector<GMInfoVO> expected{{"Pass day", "passday", "", true},
                                         {"Look", "LookPlayer", "", false},
                                         {"A", "b", "c", false},
                                         {"A", "b", "c", false},
                                         {"A", "b", "c", false},
                                         {"A", "b", "c", true}};
    EXPECT_EQ(rows, expected);
    EXPECT_TRUE(ParseGmCommandList("only the header\n").empty());
    EXPECT_TRUE(ParseGmCommandList("").empty());
}

// Stands in for the game behind the row actions: each service notes its call in a list or counter.
// The callbacks hold this object's address, so a Recorder must stay where it was built and not be
// copied.
struct Recorder {
    std::vector<std::string> sent;
    int passDays = 0, luaRuns = 0;
    std::vector<int> steps;
    std::vector<std::pair<int, std::optional<std::string>>> messages;
    std::vector<std::uint32_t> players;
    std::vector<std::uint64_t> replays;
    Core::MemoryPreferences prefs;
    DevToolsServices services;

    Recorder() {
        services.sendGmCommand = [this](const std::string& content) { sent.push_back(content); };
        services.debugPassDay = [this] { ++passDays; };
        services.runLua = [this](const std::string& chunk, const std::string& name) {
            EXPECT_EQ(name, "LuaState");
            EXPECT_EQ(chunk.front(), '\n');
            ++luaRuns;
        };
        services.reportGuideStep = [this](int step) { steps.push_back(step); };
        services.showSysmsg = [this](int id, std::optional<std::string> arg) {
            messages.emplace_back(id, arg);
        };
        services.lookPlayer = [this](std::uint32_t id) { players.push_back(id); };
        services.requestReplay = [this](std::uint64_t id) { replays.push_back(id); };
        // The text check and the flow state give fixed answers, so that the messages built from
        // them can be compared exactly.
        services.harmonyCheck = [](const std::string& text) { return text.find("bad") != std::string::npos; };
        services.flowState = [] { return 17; };
        services.prefs = &prefs;
    }
};

TEST(GmCommandListTest, SendingRowsSendTheirContentAndRunTheFollowUpsInAnyCase) {
    struct Case {
        GMInfoVO row;
        std::string typed;
        std::string content;
        int passDays, luaRuns;
        std::vector<int> steps;
    };
    // The content is the command, a blank and the typed text, or the row's number if nothing was
    // typed; a row without a command sends the typed text untouched, blanks and all. The pass-day
    // follow-up needs the word alone, ignoring case and outer blanks, so "passday 2" is sent
    // without it. The guide step is the number right after "setnew": "7 more" gives 7 and takes
    // the place of the row's 1.
    const std::vector<Case> cases{
        {{"", "passday", "", true}, "", "passday ", 1, 0, {}},
        {{"", "", "", true}, "  PassDay ", "  PassDay ", 1, 0, {}},
        {{"", "passday", "", true}, "2", "passday 2", 0, 0, {}},
        {{"", "", "", true}, "Lua", "Lua", 0, 1, {}},
        {{"", "setnew", "45", true}, "", "setnew 45", 0, 0, {45}},
        {{"", "SETNEW", "1", true}, "7 more", "SETNEW 7 more", 0, 0, {7}},
        {{"", "addgold", "100", true}, "", "addgold 100", 0, 0, {}},
    };
    for (const Case& c : cases) {
        // A new recorder for each row keeps the counts of one case out of the next.
        Recorder recorder;
        RunGmRow(c.row, c.typed, recorder.services);
        EXPECT_EQ(recorder.sent, std::vector<std::string>{c.content}) << c.content;
        EXPECT_EQ(recorder.passDays, c.passDays) << c.content;
        EXPECT_EQ(recorder.luaRuns, c.luaRuns) << c.content;
        EXPECT_EQ(recorder.steps, c.steps) << c.content;
    }
}

TEST(GmCommandListTest, LocalRowsRunTheirActionsAndSendNothing) {
    using Msg = std::pair<int, std::optional<std::string>>;
    Recorder recorder;
    const auto run = [&recorder](const std::string& enPart, const std::string& typed,
                                 const std::string& numPart = "") {
        // The false marks the row as local: its command picks an action here and nothing goes to
        // the server.
        RunGmRow({"", enPart, numPart, false}, typed, recorder.services);
    };
    run("RunSys", "");
    run("RunSys", "12");
    run("RunSys", "12 word ignored");
    run("Harmony", "a bad word");
    run("PrintState", "");
    // The messages come in the order of the five runs. With no text RunSys shows 903 with a fixed
    // argument; with text the first word is the message id, the second its argument, and the rest
    // is dropped. Harmony and PrintState report their answers through 903 as well.
    EXPECT_EQ(
        recorder.messages,
        (std::vector<Msg>{
            {903, "aaaaaasdfsdfsfsfsdf"}, {12, std::nullopt}, {12, "word"}, {903, "True"}, {903, "17"}}));
    run("LookPlayer", "", "30001");
    // Text that is no number makes no call, so the list still holds only the player taken from the
    // row's own number.
    run("LookPlayer", "abc");
    EXPECT_EQ(recorder.players, std::vector<std::uint32_t>{30001});
    // Nine thousand million does not fit 32 bits, so this fails if the replay's id is narrowed on
    // the way.
    run("LookReport", "9000000000");
    EXPECT_EQ(recorder.replays, std::vector<std::uint64_t>{9000000000ull});
    // The stored key has a capital S that the row's command lacks. Starting from 3 shows that the
    // value is reset, and the default of -1 tells a written 0 from a missing entry.
    recorder.prefs.SetInt("workShopPlus", 3);
    run("workshopPlus", "");
    EXPECT_EQ(recorder.prefs.GetInt("workShopPlus", -1), 0);
    EXPECT_EQ(recorder.prefs.GetInt("plusBubbleWheel", -1), 0);
    EXPECT_TRUE(recorder.sent.empty());
}

} // namespace
} // namespace Vek::Module::DevTools
