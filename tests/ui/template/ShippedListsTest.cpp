// The lists of the shipped windows scroll: each list holder is a scroll view under a
// clipping panel drawn above its window, and each row template a finger may touch carries
// a drag handle there (rows whose handles their window adds when it makes them name none).

#include "TemplateTestSupport.h"

#include "tests/ui/ShippedWindows.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace Vek::Module::UI::Testing {
namespace {

// Both paths start below the window's root, whose own name is left out. The face is not relative
// to the list, since a row template may lie beside its list as well as inside it.
struct ShippedList {
    const char* window;
    const char* list;
    // The touched part of a row template: its face, or null when the window adds the handle.
    const char* rowFace;
};

// A window with several lists has one entry for each, and a null face skips only the handle
// checks, not those of the scroll view and its panel.
constexpr ShippedList kLists[] = {
    {"QuestPanel", "Containers/0", "ItemTemplate/Bg"},
    {"QuestPanel", "Containers/5", "ItemTemplate/Goto"},
    {"FormationView", "scroll", nullptr},
    {"AdjustFormationView", "scroll", nullptr},
    {"HorsePacket", "Grid", nullptr},
    {"GlobalPVPExSupportRank", "scrollView/scrollPanel", "rankCell"},
    {"GlobalPVPExReport", "scrollView/scrollPanel", "reportCell"},
    {"GlobalPVPSupportRank", "scrollPanel", "cellTemplate"},
    {"GlobalPVPStage3Report", "scrollPanel", "cellTemplate/playBtn"},
    {"GlobalPVPStage1Reward", "gridList", "profabCell"},
    {"GlobalPVPStage1BattleReport", "gridList", "profabCell"},
    {"GlobalPVPStage1VassalList", "gridList", "profabCell"},
    {"BossWipe", "scrollView", "cellTemplate/background"},
    {"DungeonWipe", "mScrollView", "ResultCell/background"},
    {"EquipBoss", "scrollView", "chapterTemplate/levelTemplate"},
    {"GemBossInfo", "scrollView", "buttonCell/buttonSprite"},
    {"TrialDupWip", "scroll", "cell/background"},
    {"TowerRank", "scrollPanel", "cellTemplate"},
    {"AdvicePanel", "Right/Scroll", "Right/TitleTemplate/Bg"},
    {"AdvicePanel", "Quests/Scroll", "Quests/QuestTemplate"},
    {"GodTreasureBuy", "scrollView", "IconTemplate/Image"},
    {"HSDup", "listPanel", "cell"},
    {"HSDRewardList", "leftList", "cell/bigItem"},
    {"HSDRewardList", "rightList", "cell"},
    {"VIPPanel", "topup_ContentContainer/topup_mScrollView", "TopupCell"},
    {"VIPPanel", "privilege_CotentContainer/privilege_mScrollView", "PrivilegeCell"},
    {"SiegeInvite", "cellContainer", "cellContainer/cell/background"},
    {"ItemSource", "Rows", "RowTemplate"},
    {"HeroSelectView", "scroll", nullptr},
    {"HorseSoulMerge", "scrollview", "RowTemplate/BtnMerge"},
    {"GuildApply", "container", "cell/AcceptButton"},
    {"ImperialShop", "scrollView2", nullptr},
    {"GuildShop", "scrollPanel", nullptr},
    {"HDYoke", "scrollView", "scrollView/item"},
};

// Walks one path segment per turn. For "Containers/0" the slash is at 10, so the first name is
// "Containers" and from becomes 11; the next search finds no slash, to is capped at the length 12,
// the name is "0", and from becomes 13, which ends the loop. An empty path looks for a child with
// an empty name and does not return the root. The result points into root's document, which must
// outlive it.
const nlohmann::json* NodeAt(const nlohmann::json& root, const std::string& path) {
    const nlohmann::json* node = &root;
    std::size_t from = 0;
    while (from <= path.size()) {
        const std::size_t to = std::min(path.find('/', from), path.size());
        const std::string name = path.substr(from, to - from);
        const auto children = node->find("children");
        if (children == node->end()) return nullptr;
        const nlohmann::json* next = nullptr;
        // There is no break, so among siblings of the same name the last one is taken.
        for (const auto& child : *children)
            if (child.value("name", std::string()) == name) next = &child;
        if (!next) return nullptr;
        node = next;
        from = to + 1;
    }
    return node;
}

// Returns a copy of the first component of that type. A pointer would dangle, because value()
// hands back a temporary array that is gone once the loop ends.
std::optional<nlohmann::json> ComponentOf(const nlohmann::json& node, const std::string& type) {
    for (const auto& component : node.value("components", nlohmann::json::array()))
        if (component.value("type", std::string()) == type) return component;
    return std::nullopt;
}

TEST(ShippedListsTest, EveryListIsAClippedScrollViewAndItsRowsDragIt) {
    for (const ShippedList& shipped : kLists) {
        SCOPED_TRACE(std::string(shipped.window) + "/" + shipped.list);
        // Kept for the whole turn, because root, list and face all refer into it.
        const nlohmann::json window =
            nlohmann::json::parse(Vek::Testing::ShippedWindowSource(shipped.window));
        const nlohmann::json& root = window["root"];
        const nlohmann::json* list = NodeAt(root, shipped.list);
        // A failed assertion leaves the whole test, so the entries after it go unchecked; the
        // expectations let the loop carry on.
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(ComponentOf(*list, "UIScrollView")) << "a finger moves it";
        const auto panel = ComponentOf(*list, "UIPanel");
        // Has to stop here when there is no panel, since the lines below dereference it.
        ASSERT_TRUE(panel) << "its rows are clipped to its view";
        EXPECT_EQ(panel->value("clipping", std::string()), "SoftClip");
        const auto windowPanel = ComponentOf(root, "UIPanel");
        ASSERT_TRUE(windowPanel);
        // A missing depth counts as 0 and equal depths fail: over a window panel at 0 the list's
        // panel needs at least 1.
        EXPECT_GT(panel->value("depth", 0), windowPanel->value("depth", 0)) << "drawn over its window";
        if (!shipped.rowFace) continue;
        const nlohmann::json* face = NodeAt(root, shipped.rowFace);
        ASSERT_NE(face, nullptr) << shipped.rowFace;
        // The collider and the handle must both sit on the face node itself; having them on its
        // parent or a child doesn't count.
        EXPECT_TRUE(ComponentOf(*face, "UICollider")) << shipped.rowFace;
        EXPECT_TRUE(ComponentOf(*face, "UIDragScrollView")) << shipped.rowFace;
    }
}

} // namespace
} // namespace Vek::Module::UI::Testing
