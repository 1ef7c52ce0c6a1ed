/*
 * Checks that a rule window opens with the title and content of the requested rule type, and that
 * requests made before the rows exist are answered when they arrive. The fixture encodes rule rows
 * into a configuration bundle and hands it to ConfigManager through a fake asset loader.
 * RuleManager reads the rows through that manager and opens menu 125 through the menu manager.
 * Both managers reach it as static pointers, so they are set before a test and cleared after it.
 * Opened windows are counted through the menu open signal.
 */
#include "UtilWindowFixture.h"

#include "data/config/ConfigManager.h"
#include "data/config/RowListReader.h"
#include "engine/bundle/Asset.h"
#include "engine/ui/UILabel.h"
#include "proto/Codec.h"
#include "proto/ConfigInfo.h"
#include "proto/ConfigInfoList.h"
#include "ui/framework/MenuSignal.h"
#include "ui/util/RuleManager.h"

namespace Vek::Module::Rule {
namespace {

using Engine::GameObject;

Core::PB::RuleConfig Row(std::int32_t type, std::string title, std::string content) {
    Core::PB::RuleConfig row;
    row.type(type);
    row.title(std::move(title));
    row.content(std::move(content));
    return row;
}

// Builds the bundle in the form the loader delivers: encoded rows joined in one blob, the blob
// stored in an entry named "rule", and the list of entries encoded as the bytes of a text asset.
Engine::AssetPtr RuleBundle() {
    Core::PB::Bytes blob;
    for (const auto& row : {Row(3, "Arena", "Win five fights."), Row(8, "Tower", "Climb.")})
        Core::AppendRow(blob, Core::PB::Encode(row));
    Core::PB::ConfigInfoList list;
    Core::PB::ConfigInfo& info = list.datas.emplace_back();
    info.name("rule");
    info.content(std::move(blob));
    Core::PB::Bytes bytes = Core::PB::Encode(list);
    // The string is built from a byte range, so zero bytes in the encoded data do not cut it
    // short.
    return std::make_shared<Engine::TextAsset>("config", std::string(bytes.begin(), bytes.end()));
}

class RuleManagerTest : public Utils::Testing::UtilWindowFixture {
protected:
    void SetUp() override {
        UtilWindowFixture::SetUp();
        // The child names Title and Scroll/Content are the paths that Shown looks up, so a change
        // here must be made in both places.
        GameObject* t = Template("RulePanel");
        panelTemplate = t->AddComponent<RulePanel>();
        GameObject::Create("Title", t)->AddComponent<Engine::UILabel>();
        GameObject::Create("Content", GameObject::Create("Scroll", t))->AddComponent<Engine::UILabel>();
        config = GameObject::Create("ConfigManager")->AddComponent<Core::ConfigManager>();
        RuleManager::configManager = config;
        RuleManager::menuManager = menus;
        windowOpens = UI::MenuSignal::menuOpenSignal.Add([this](int id) { opened.push_back(id); });
    }
    void TearDown() override {
        // The listener captures this fixture, so it must be removed before the fixture goes away.
        UI::MenuSignal::menuOpenSignal.Remove(windowOpens);
        // RuleManager's state is static and outlives a test. It is cleaned and its pointers are
        // cleared before the base fixture tears down.
        RuleManager::Clean();
        RuleManager::configManager = nullptr;
        RuleManager::menuManager = nullptr;
        UtilWindowFixture::TearDown();
    }
    // The bundle arrives at once, or only when `Answer` is called.
    void LoadBundle(bool deferred) {
        // The lambda outlives this call, so it copies the flag. When deferred, the callback is
        // only stored in pending, and the configuration stays without rows.
        config->assetLoader = [this, deferred](const std::string& name, bool, auto callback) {
            if (deferred)
                pending = [name, callback] { callback(name, RuleBundle()); };
            else
                callback(name, RuleBundle());
        };
        config->Initialize();
    }
    std::string Shown(const char* path) {
        UI::Window* window = menus->GetWindow(125);
        // A readable marker makes a missing window fail the comparison instead of crashing on a
        // null pointer.
        if (window == nullptr) return "<no window>";
        return window->GetGameObject()->FindChild(path)->GetComponent<Engine::UILabel>()->text();
    }

    RulePanel* panelTemplate = nullptr;
    Core::ConfigManager* config = nullptr;
    std::function<void()> pending;
    // Ids of opened menus in order, filled by the signal. One window opened twice appears twice.
    std::vector<int> opened;
    int windowOpens = 0;
};

TEST_F(RuleManagerTest, OpenRuleShowsTheRowsTitleAndContent) {
    LoadBundle(false);
    RuleManager::OpenRule(3);
    Frame(3);
    ASSERT_TRUE(menus->CheckMenuVisible(125));
    EXPECT_EQ(Shown("Title"), "Arena");
    EXPECT_EQ(Shown("Scroll/Content"), "Win five fights.");

    // The window is reused for the next rule.
    RuleManager::OpenRule(8);
    Frame(3);
    EXPECT_EQ(Shown("Title"), "Tower");
}

TEST_F(RuleManagerTest, ATypeWithoutRowsOpensNothingAndHasNoContent) {
    LoadBundle(false);
    RuleManager::OpenRule(99);
    Frame(3);
    EXPECT_TRUE(opened.empty());
    // A type without rows gives an empty string, not an error, while type 8 from the same bundle
    // still returns its content.
    EXPECT_EQ(RuleManager::getRuleContest(99), "");
    EXPECT_EQ(RuleManager::getRuleContest(8), "Climb.");
}

TEST_F(RuleManagerTest, WithoutAConfigurationBundleNothingOpens) {
    LoadBundle(true); // the bundle never arrives
    RuleManager::OpenRule(3);
    Frame(3);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(RuleManager::getRuleContest(3), "");
}

TEST_F(RuleManagerTest, ContentFetchedBeforeTheRowsArriveIsReadOnceTheyAre) {
    LoadBundle(false);
    auto table = RuleManager::rankConfig();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(RuleManager::getRuleContest(3), "Win five fights.");
    // Clean drops what RuleManager holds, but the configuration still has its rows, so the content
    // can be read again.
    RuleManager::Clean();
    EXPECT_EQ(RuleManager::getRuleContest(3), "Win five fights."); // fetched again after Clean
}

TEST_F(RuleManagerTest, WaitingRequestsOpenOncePerRequestAndNotAgainOnALaterFill) {
    LoadBundle(false);
    auto table = config->GetConfig<std::int32_t, RuleConfig>();
    // With the table emptied, both requests below find no rows and have to wait, which is why
    // nothing has opened yet.
    table->Clear(); // as after a reload: the rows come back with the next fill
    RuleManager::OpenRule(3);
    RuleManager::OpenRule(8);
    EXPECT_TRUE(opened.empty());
    Core::PB::ConfigInfo info;
    {
        Core::PB::ConfigInfoList list;
        auto asset = RuleBundle();
        auto* text = dynamic_cast<Engine::TextAsset*>(asset.get());
        std::string bytes = text->bytes();
        ASSERT_TRUE(
            Core::PB::Decode(list, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
        // The entry is moved out because the list dies with this block, and the same entry is
        // parsed twice further down.
        info = std::move(list.datas[0]);
    }
    table->ParseBinary(&info);
    Frame(6);
    EXPECT_EQ(opened, (std::vector<int>{125, 125})); // once per request, in the same window
    EXPECT_EQ(Shown("Title"), "Tower");              // the second request's rows came last

    // A later refill does not answer the old requests again.
    menus->CloseMenu(125);
    Frame(30);
    opened.clear();
    table->Clear();
    table->ParseBinary(&info);
    Frame(6);
    EXPECT_TRUE(opened.empty());
}

} // namespace
} // namespace Vek::Module::Rule
