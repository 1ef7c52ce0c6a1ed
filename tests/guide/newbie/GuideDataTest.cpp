/*
 * Checks how the guide data is loaded and read: the choice of device tier, the end of loading, the
 * stored preference, the colour table and the messages for bad records. The loading tests replace
 * the manager's text loader with one that holds back each completion, so a test decides when and
 * with what text an asset answers. The device's memory is fixed at 3000 MB, against which the tier
 * rows are compared. The remaining tests call the readers and the colour utility directly.
 */
#include "guide/data/DataManager.h"
#include "guide/data/GuideData.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Vek::Core {
namespace {

GameVarSetting Tiers(std::vector<GameVarConfig> rows) { return GameVarSetting{std::move(rows)}; }

// A row holds id, memory, device and value. In the first case 2048 is below 3000 and 4096 is not,
// so the second row gives 1. In the second case both 4096 and 8192 qualify, and the later row's 1
// wins over the 5. Where no row matches, the result is 0, the value passed as the last argument.
TEST(DataManagerTest, TheDeviceTierIsTheLastAndroidRowNotBelowTheDevicesMemory) {
    const struct {
        const char* name;
        GameVarSetting setting;
        int expected;
    } cases[] = {
        {"only the larger row matches", Tiers({{1, 2048, android, 13}, {2, 4096, android, 1}}), 1},
        {"both match, the later wins", Tiers({{1, 4096, android, 5}, {2, 8192, android, 1}}), 1},
        {"memory 0 never matches", Tiers({{1, 0, android, 8}}), 0},
        {"an ios row never matches", Tiers({{1, 8192, ios, 8}}), 0},
        {"both devices match", Tiers({{1, 8192, ios | android, 2}}), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DataManager::TierOf(c.setting, 3000, 0), c.expected);
    }
}

class DataManagerLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Nothing is answered here: the completion waits under the asset's name until Answer() is
        // called.
        data.loadText = [this](const std::string& name, std::function<void(const std::string&)> done) {
            pending[name] = std::move(done);
        };
        data.memoryMB = [] { return 3000; };
        // Writes are counted apart from the value, so a needless write of an unchanged value would
        // show too.
        data.writeGameVarPref = [this](int value) {
            stored = value;
            ++writes;
        };
    }
    void Answer(const std::string& name, const std::string& text) {
        // An asset that was not asked for, or was already answered, makes at() throw and fails the
        // test. The entry is erased before the completion runs, so a new request for the same name
        // made from inside it would not be lost.
        auto done = std::move(pending.at(name));
        pending.erase(name);
        done(text);
    }

    DataManager data;
    std::map<std::string, std::function<void(const std::string&)>> pending;
    int stored = -1, writes = 0;
};

TEST_F(DataManagerLoadTest, LoadingEndsWhenAllThreeAssetsAnsweredLoadedOrNot) {
    data.Initialize();
    EXPECT_EQ(data.Status(), InitState::Init);
    Answer(DataManager::kGuideAsset, R"({"config": [{"id": 0, "ScenariosId": 1, "triggerId": -1}]})");
    // Empty text stands for an asset that did not load. It still counts as an answer, and it
    // leaves scenariosData unset.
    Answer(DataManager::kScenarioAsset, "");
    EXPECT_EQ(data.Status(), InitState::Init);
    // The last of the three answers ends the loading. The row's 4096 is not below 3000, so its
    // value of 13 becomes gameVar.
    Answer(DataManager::kDeviceAsset,
           R"({"configs": [{"id": 1, "memoryM": 4096, "device": 2, "vars": 13}]})");
    EXPECT_EQ(data.Status(), InitState::Inited);
    ASSERT_TRUE(data.newbieGuides);
    EXPECT_EQ(data.newbieGuides->config.at(0).triggerId, -1);
    EXPECT_FALSE(data.scenariosData);
    EXPECT_EQ(data.gameVar, 13);
}

TEST_F(DataManagerLoadTest, AStoredPreferenceOverridesTheTierAndOnlyAChangeIsWritten) {
    // Set before loading, because the preference is weighed against the tier there; the same
    // device row gives 13 without it.
    data.readGameVarPref = [](int) { return 4; };
    data.Initialize();
    Answer(DataManager::kGuideAsset, "");
    Answer(DataManager::kScenarioAsset, "");
    Answer(DataManager::kDeviceAsset,
           R"({"configs": [{"id": 1, "memoryM": 4096, "device": 2, "vars": 13}]})");
    EXPECT_EQ(data.gameVar, 4);
    // Equal to the current value, so nothing is written; the 9 that follows is a change and is.
    data.ResetGameVar(4);
    EXPECT_EQ(writes, 0);
    data.ResetGameVar(9);
    EXPECT_EQ(stored, 9);
    EXPECT_EQ(data.gameVar, 9);
}

TEST(DataManagerTest, TheScenesColourListsBecomeTheColourUtilitysTable) {
    const Engine::Color red{1.f, 0.f, 0.f, 1.f}, green{0.f, 1.f, 0.f, 1.f}, blue{0.f, 0.f, 1.f, 1.f};
    // The table is static, so it is emptied first to keep another test's colours out of the check
    // for white.
    Utils::ColorUtil::InitializeColorData(std::nullopt);
    DataManager data;
    data.SetColorData(std::nullopt);
    EXPECT_EQ(Utils::ColorUtil::GetColorByHeroQuality(2), Engine::Color::White()) << "no lists: white";
    data.SetColorData(Utils::ColorData{{red}, {red, green}, {blue}});
    // Qualities count from 1, so 2 is the second entry of the second list. The first list has one
    // entry, and the same 2 falls back to it below.
    EXPECT_EQ(Utils::ColorUtil::GetColorByHeroQuality(2), green);
    EXPECT_EQ(Utils::ColorUtil::GetColorByQuality(2), red) << "past the end: the last entry";
    EXPECT_EQ(Utils::ColorUtil::GetColorByGuide(1), blue);
    Utils::ColorUtil::InitializeColorData(std::nullopt);
}

TEST(GuideDataReadTest, BadRecordsAreRefusedWithTheirPlace) {
    const struct {
        const char* text;
        const char* problem;
    } cases[] = {
        {"[]", "not a JSON object"},
        {R"({"config": [{"id": 47}]})", "config[0]: id is no guide bit"},
        {R"({"config": [{"id": 1, "triggerType": 3}]})", "config[0]: triggerType is out of range"},
        {R"({"config": [{"id": 1, "waitforOpens": [15, "x"]}]})",
         "config[0]: waitforOpens holds a non-integer"},
        {R"({"autoConfig": [{"id": 1, "items": [{"time": "soon"}]}]})",
         "autoConfig[0]: items[0]: time is no number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Fresh for each case, so a message left by an earlier one cannot satisfy the search.
        std::string error;
        EXPECT_FALSE(Module::NewbieGuide::ReadNewbieGuideData(c.text, error));
        // Only a part of the message is compared. The place in it counts from 0, so config[0] is
        // the first record.
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
    }
    std::string error;
    // Here the fault lies two levels down, and the message has to name both the outer record and
    // the item inside it.
    EXPECT_FALSE(Module::Scenarios::ReadScenariosData(R"({"configs": [{"items": [{"type": 9}]}]})", error));
    EXPECT_NE(error.find("configs[0]: items[0]: type is out of range"), std::string::npos) << error;
}

} // namespace
} // namespace Vek::Core
