// The ordinary war's entry window: its enter button by the war's state and the
// battlefield's turn, and its alliance line.

#include "NationWarTestKit.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "nationwar/map/NationWarLoadingPanelView.h"
#include "nationwar/map/NationWarManager.h"

namespace Vek::Module::NationWar::Testing {
namespace {

// Exercises the entry window through direct calls and button messages. The alliance text is
// checked as a static function over a case table. The fixture tests build a bare object tree, feed
// it through NationWarPorts::Shared() and read back which children are active. Those ports outlive
// a test, so the ones set here go back to null before the next test. The last test does without
// the fixture and follows one load counter from the entry's starting value into the world and the
// loading panel.
const std::array<std::string, 3> kNames{"Wei", "Shu", "Wu"};

// Country numbers index kNames, so 0 to 2 name a country and 3 names none. An empty line means
// that no text at all is expected, which is not the same as a text with a gap in it.
struct AllyCase {
    const char* name;
    int target;
    std::array<int, 2> allies;
    int own;
    std::optional<std::string> line;
};

TEST(NationWarEntryAllies, TheTargetReadsFirstUnlessItIsTheOwnCountry) {
    // With target 2, allies 0 and 1 and own country 0, the first format is filled as target, ally,
    // ally. With own country 2 the second format puts the allies first and the target last.
    const AllyCase cases[] = {
        {"an attacker sees the target first", 2, {0, 1}, 0, "T Wu: Wei+Shu"},
        {"the target sees its allies first", 2, {0, 1}, 2, "Wei+Shu vs us Wu"},
        {"no target", 3, {0, 1}, 0, std::nullopt},
        {"both allies outside the table", 1, {5, 7}, 0, std::nullopt},
        {"one ally outside reads empty", 0, {1, 9}, 2, "T Wei: Shu+"},
    };
    for (const AllyCase& c : cases)
        EXPECT_EQ(NationWarEntry::AllyText(c.target, c.allies, c.own, kNames, "T {0}: {1}+{2}",
                                           "{0}+{1} vs us {2}"),
                  c.line)
            << c.name;
}

class NationWarEntryTest : public NationWarFixture {
protected:
    void SetUp() override {
        NationWarFixture::SetUp();
        NationWarPorts::Shared().userData = user;
        NationWarPorts::Shared().battlefieldTurn = [this] { return battlefieldTurn; };
        root = Engine::GameObject::Create("NationWarEntry");
        Engine::GameObject::Create("NormalEnterBtn", root);
        Engine::GameObject::Create("NormalDisableBtn", root);
        Engine::GameObject::Create("rankBtn", root);
        Engine::GameObject* ally = Engine::GameObject::Create("allyGO", root);
        Engine::GameObject::Create("allyLabel", ally)->AddComponent<Engine::UILabel>();
        Engine::GameObject* loading = Engine::GameObject::Create("loadingPanel", root);
        loadingPanel = loading->AddComponent<NationWarLoadingPanelView>();
        loading->SetActive(false);
        // The entry goes on last, so its children already hang under root whenever it looks for
        // them.
        entry = root->AddComponent<NationWarEntry>();
    }
    void TearDown() override {
        Engine::Object::DestroyImmediate(root);
        NationWarPorts::Shared().userData = nullptr;
        // The turn callback captures this fixture, so left in the shared ports it would be called
        // on a destroyed object.
        NationWarPorts::Shared().battlefieldTurn = nullptr;
        NationWarPorts::Shared().unionService = nullptr;
        NationWarPorts::Shared().ruleRows = nullptr;
        NationWarFixture::TearDown();
    }
    bool Shown(const char* path) const { return root->FindChild(path)->ActiveSelf(); }
    Engine::GameObject* root = nullptr;
    NationWarEntry* entry = nullptr;
    NationWarLoadingPanelView* loadingPanel = nullptr;
    bool battlefieldTurn = false;
};

TEST_F(NationWarEntryTest, TheEnterButtonShowsOnlyWhileTheWarIsOpenAndTheBattlefieldIsNotOn) {
    user->nationWarStatus.state(NationWarEntry::kOpened);
    entry->UpdateView();
    EXPECT_TRUE(Shown("NormalEnterBtn"));
    EXPECT_FALSE(Shown("NormalDisableBtn"));
    // The port is a callback, so the changed flag is seen at the next UpdateView without setting
    // the port again.
    battlefieldTurn = true;
    entry->UpdateView();
    EXPECT_FALSE(Shown("NormalEnterBtn"));
    EXPECT_TRUE(Shown("NormalDisableBtn"));
    battlefieldTurn = false;
    user->nationWarStatus.state(0);
    entry->UpdateView();
    EXPECT_FALSE(Shown("NormalEnterBtn"));
    user->nationWarStatus.targetCountry(3);
    entry->UpdateView();
    EXPECT_FALSE(Shown("allyGO")) << "a target of 3 hides the alliance";
}

TEST_F(NationWarEntryTest, ItsRankButtonOpensTheRankingInTheOrdinaryWarsMode) {
    std::vector<bool> modes;
    NationWarPorts::Shared().openRank = [&modes](bool openNW) { modes.push_back(openNW); };
    root->FindChild("rankBtn")->SendMessage("OnClick");
    // The callback refers to the local vector above, so it has to leave the shared ports before
    // the test returns.
    NationWarPorts::Shared().openRank = nullptr;
    EXPECT_EQ(modes, std::vector<bool>{true});
}

TEST_F(NationWarEntryTest, EnteringShowsTheLoadingPanelOnANewCounterOfNinetyOneLeft) {
    root->FindChild("NormalEnterBtn")->SendMessage("OnClick");
    // Holding the first counter keeps its address in use, so the second one cannot land on it and
    // the pointer comparison at the end is meaningful.
    const std::shared_ptr<NationWarAssetList> first = loadingPanel->mAssetList;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->tag, "NationWar");
    EXPECT_EQ(first->count, 100);
    EXPECT_EQ(first->remain, 91);
    EXPECT_TRUE(loadingPanel->GetGameObject()->ActiveSelf());
    root->FindChild("NormalEnterBtn")->SendMessage("OnClick");
    EXPECT_NE(loadingPanel->mAssetList, first) << "each enter counts on a counter of its own";
}

TEST_F(NationWarEntryTest, ItsRulesAreTheRowsBelowTheUnionWarsCut) {
    unionService.ports.constant = [](int id) {
        // The cut is 100 and is itself excluded: rows 1 and 2 stay in their listed order, row 100
        // goes.
        return id == 925 ? std::vector<int>{100} : std::vector<int>{};
    };
    NationWarPorts::Shared().unionService = &unionService;
    NationWarPorts::Shared().ruleRows = [] {
        return std::vector<NationWarRuleRow>{{1, "Cities", "a"}, {100, "Union", "b"}, {2, "Food", "c"}};
    };
    // A second entry is made because the one from SetUp was added before these ports were filled.
    const auto* other = Engine::GameObject::Create("other", root)->AddComponent<NationWarEntry>();
    std::vector<int> ids;
    for (const NationWarRuleRow& row : other->configs()) ids.push_back(row.id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2}));
}

// The world window takes the entry's counter (65 units of it), hands it to the loading panel
// and sizes the map's geometry from its own panel's view.
TEST(NationWarManagerStart, TheWorldTakesTheEntrysCounterAndItsPanelsSize) {
    Engine::GameObject* root = Engine::GameObject::Create("NationWar");
    auto* panel = root->AddComponent<Engine::UIPanel>();
    panel->clipping = Engine::UIPanel::Clipping::SoftClip;
    // The last two numbers are the width and height that the world's geometry must pick up.
    panel->baseClipRegion = {0.f, 0.f, 1000.f, 600.f};
    NationWar* world = Engine::GameObject::Create("world", root)->AddComponent<NationWar>();
    auto* loading =
        Engine::GameObject::Create("loadingPanel", root)->AddComponent<NationWarLoadingPanelView>();
    auto* manager = root->AddComponent<NationWarManager>();
    auto counter = std::make_shared<NationWarAssetList>();
    counter->remain = NationWarEntry::kEnterRemain;
    // The order is fixed, panel first and counter second. std::any gives a value back only as its
    // exact type, so the raw panel pointer and the shared pointer must be stored as just these
    // types.
    manager->parameters = std::make_shared<std::vector<std::any>>(std::vector<std::any>{loading, counter});
    manager->StartWorld();
    // 91 less 65 leaves 26.
    EXPECT_EQ(counter->remain, 26);
    EXPECT_EQ(loading->mAssetList, counter);
    EXPECT_EQ(world->mAssetList, counter);
    EXPECT_EQ(world->NationWarPanel, panel);
    EXPECT_EQ(world->panelWidth, 1000);
    EXPECT_EQ(world->panelHeight, 600);
    EXPECT_EQ(static_cast<NationWar*>(NationWarUtility::world), world);
    Engine::Object::DestroyImmediate(root);
    // The shared world pointer must not outlive the window, or later code would reach a destroyed
    // object.
    EXPECT_EQ(static_cast<NationWar*>(NationWarUtility::world), nullptr);
}

} // namespace
} // namespace Vek::Module::NationWar::Testing
