// What the timed activities' reward window is given: packed items, item instances and the
// heroes a reward grants.

#include "ActivityWiring.h"
#include "WiringStage.h"

#include "activities/timed/OpenActModel.h"
#include "core/ModuleContext.h"
#include "core/TimeManager.h"
#include "engine/inject/InjectionBinder.h"
#include "items/core/HeroItemAdapter.h"
#include "items/core/HeroRoster.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemModel.h"
#include "ui/template/UiWiring.h"

#include <gtest/gtest.h>

namespace Vek::App {
namespace {

// Checks that a reward made only of heroes reaches the reward window through the wired port.
// PlugActivities fills the model's showItems port, which looks a hero up by uid in the item
// model's roster and leaves its item in the adapter. This roster knows one hero and answers null
// for other uids, which makes the port return false.
class OneHeroRoster final : public Module::Inventory::IHeroRoster {
public:
    std::shared_ptr<Module::Inventory::HeroInfo> Find(std::uint32_t uid) const override {
        return uid == hero->uid ? hero : nullptr;
    }
    int GetCardHadNum(int, std::uint32_t) const override { return 0; }

    // The uid 7 and the id 101 differ on purpose, so a lookup by the wrong one fails.
    std::shared_ptr<Module::Inventory::HeroInfo> hero =
        std::make_shared<Module::Inventory::HeroInfo>(Module::Inventory::HeroInfo{.uid = 7, .id = 101});
};

TEST(ActivityWiringTest, ARewardOfHeroesShowsTheRostersHeroesAndSkipsUnknownOnes) {
    WiringStage stage;
    Core::ModuleContext& context = stage.context;
    Module::UI::UiWiring& ui = *stage.ui;
    Core::TimeManager time;
    Module::Inventory::ItemFactory factory;
    Module::Inventory::HeroItemAdapter adapter;
    adapter.factory = &factory;
    OneHeroRoster roster;
    // GetOrBindSingle hands out one shared item model, so the roster and adapter set here are the
    // ones the wired port uses.
    const auto items = context.injectionBinder().GetOrBindSingle<Module::Inventory::ItemModel>();
    items->heroes = &roster;
    items->adapter = &adapter;
    PlugActivities(context, ui, nullptr, &time, nullptr);
    const auto model = context.injectionBinder().GetOrBindSingle<Module::Activity::OpenActModel>();

    EXPECT_TRUE(model->ports.showItems({}, {}, {7}, nullptr)) << "a hero alone is a reward to show";
    EXPECT_EQ(adapter.heroes.count(7), 1u) << "shown as the roster's hero item";
    EXPECT_FALSE(model->ports.showItems({}, {}, {8}, nullptr)) << "a hero the roster lacks shows nothing";
}

} // namespace
} // namespace Vek::App
