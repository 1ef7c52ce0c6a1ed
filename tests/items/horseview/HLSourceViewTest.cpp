// The horse source picker: the lineage sources are the pack's five-star horses with an
// awakening row; a pick replaces the last one, a second click keeps it, and confirming
// without a pick is refused.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "items/horseview/HLSourceView.h"
#include "items/horseview/HorseWindowServices.h"
#include "tests/items/horses/HorseTestKit.h"
#include "widgets/icons/ItemIcon.h"

namespace Vek::Module::Horse::Testing {
namespace {

// Six attribute keys: five stars.
const std::vector<std::uint32_t> kFiveStars{0x04030201u, 0x0605u};
// Five attribute keys, one short of the five-star list, since a horse has one star less than it
// has attributes.
const std::vector<std::uint32_t> kFourStars{0x04030201u, 0x05u};

// Sets up a picker over four listed horses. The services are made current and the scene active
// before the view is created, and the confirm callback records the uids it is handed.
class HLSourceViewTest : public HorseFixture {
protected:
    HLSourceViewTest() {
        services.items = &model;
        services.horseSys = &horses;
        services.showMessage = [this](int id) { messages.push_back(id); };
        HorseWindowServices::current = &services;
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        view = Engine::GameObject::Create("HLSourceView")->AddComponent<HLSourceView>();
        view->onHorseRide = [this](const std::vector<Inventory::ItemPtr>& chosen) {
            for (const auto& horse : chosen) handed.push_back(horse->UniqueId());
        };
        icon = Engine::GameObject::Create("Icon")->AddComponent<CommonUI::ItemIcon>();
        // 901 and 904 meet both conditions. Each of the others misses one: 902 has four stars, and
        // 903 has five but no awakening row.
        List(Record(kAwakened, 901, kFiveStars), Record(kAwakened, 902, kFourStars),
             Record(kOrange, 903, kFiveStars), Record(kAwakened, 904, kFiveStars));
    }
    // The scene goes first, so the view is destroyed while the services are still current. The
    // global pointer is cleared after that because it points at a member of this fixture and would
    // otherwise dangle.
    ~HLSourceViewTest() override {
        scene.reset();
        HorseWindowServices::current = nullptr;
    }
    // One icon stands in for all cells: it is bound to the wanted item and then passed to the
    // view, which takes the horse from the icon.
    void Click(std::uint32_t uid) {
        icon->MItem(model.Item(uid));
        view->OnClickItem(icon);
    }
    std::vector<std::uint32_t> Uids(const std::vector<Inventory::ItemPtr>& items) const {
        std::vector<std::uint32_t> uids;
        for (const auto& item : items) uids.push_back(item->UniqueId());
        return uids;
    }

    HorseWindowServices services;
    std::unique_ptr<Engine::Scene> scene;
    HLSourceView* view = nullptr;
    CommonUI::ItemIcon* icon = nullptr;
    std::vector<int> messages;
    std::vector<std::uint32_t> handed;
};

TEST_F(HLSourceViewTest, TheLineageSourcesAreFiveStarHorsesWithAnAwakeningRow) {
    view->RefershData();
    EXPECT_EQ(Uids(view->Shown()), (std::vector<std::uint32_t>{904, 901}))
        << "in pack order; four stars, or no awakening row of its own, is no source";
}

TEST_F(HLSourceViewTest, OnePickAtATimeAndConfirmingHandsItBack) {
    view->RefershData();
    // Nothing is picked yet, so confirming shows message 1038 and the callback is not run.
    view->OnClickSelect();
    EXPECT_EQ(messages, std::vector<int>{1038});
    EXPECT_TRUE(handed.empty());
    Click(901);
    Click(904);
    // 904 has already replaced 901. This repeated click must not clear the pick, unlike in
    // HorseSelectView, where a second click drops the horse.
    Click(904);
    EXPECT_EQ(Uids(view->Chosen()), std::vector<std::uint32_t>{904});
    view->OnClickSelect();
    EXPECT_EQ(handed, std::vector<std::uint32_t>{904});
}

TEST_F(HLSourceViewTest, AGivenListIsShownAsItStandsWithNothingChosen) {
    view->RefershData();
    Click(901);
    // Neither horse would pass the lineage rule, yet both are shown in the order given: the rule
    // applies to RefershData, not to a list passed in. The earlier pick of 901 is cleared with the
    // old list.
    view->RefershListData({Held<HorseItem>(902), Held<HorseItem>(903)});
    EXPECT_EQ(Uids(view->Shown()), (std::vector<std::uint32_t>{902, 903}));
    EXPECT_TRUE(view->Chosen().empty());
}

} // namespace
} // namespace Vek::Module::Horse::Testing
