/*
 * Puts records held by Lua scripts on screen: each call finds a component on the object in
 * argument 1, or opens a window, and passes the record on. The card and the harvest pop-up do
 * nothing when their component is missing, while the item icon throws. Replay sharing packs its
 * values into a list of std::any, whose order and exact types form the contract with the window.
 */
#include "lua/VekHostRecordViews.h"

#include "battle/results/ShareReplayView.h"
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaState.h"
#include "engine/ui/UIPlayTween.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/window/PickHeroPVPAnimation.h"
#include "items/core/Item.h"
#include "lua/HostArgs.h"
#include "lua/LuaPlayerRecords.h"
#include "lua/VekHostAPI.h"
#include "player/farmview/FarmHarvestResult.h"
#include "ui/framework/MenuManager.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/ItemIcon.h"

#include <any>
#include <stdexcept>

namespace Vek::Module {
namespace {

using Engine::LuaCall;
using HostArgs::ComponentAt;
using HostArgs::Int;
using K = Engine::LuaArgKind;

// The icon's tween group that pops its picture in.
constexpr int kPopInGroup = 2;

// The values travel as std::any, which gives a value back only under the exact type it was stored
// with. That is why callers spell out std::int32_t.
void OpenShareReplay(std::vector<std::any> parameters) {
    if (!UI::MenuManager::instance) throw std::runtime_error("no window manager");
    UI::MenuManager::instance->OpenMenu(Battle::ShareReplayView::kMenuId,
                                        std::make_shared<std::vector<std::any>>(std::move(parameters)));
}

void FlyHeroAnimation(const LuaCall& c) {
    auto* card = ComponentAt<Hero::PickHeroPVPAnimation>(c, 1);
    // Leaves before the hero or the function is read, so without a card the script's function is
    // not kept and will not be called.
    if (!card) return;
    card->SetHero(HostArgs::RecordAt<Hero::HeroInfo>(c, 2, "hero"), c.String(3));
    auto held = std::make_shared<LuaFunctionPtr>(c.Function(4));
    // Chains instead of replacing: the old handler moves into the new one and runs first, then the
    // script's function is called once.
    card->animationEnd = [previous = std::move(card->animationEnd), held] {
        if (previous) previous();
        VekHostAPI::CallOnce(*held);
    };
    // Switched on last, when the hero and the end handler are already in place.
    card->GetGameObject()->SetActive(true);
}

void SetItemIconScal(const LuaCall& c) {
    auto* icon = ComponentAt<CommonUI::ItemIcon>(c, 1);
    if (!icon) throw std::invalid_argument("argument 1 is no item icon");
    icon->MItem(HostArgs::RecordAt<Inventory::Item>(c, 2, "item"));
    if (auto* play = icon->GetGameObject()->GetComponent<Engine::UIPlayTween>()) play->Play(true);
    // The picture is shrunk to nothing before its tween starts, so it does not show at full size
    // first.
    if (Engine::GameObject* picture = icon->GetPart(CommonUI::ItemContentPart::Icon))
        picture->SetLocalScale(Engine::Vector3{0, 0, 0});
    icon->TweenToContent(CommonUI::ItemContentPart::Icon, kPopInGroup);
}

// The harvest pop-up of the object shows the item; nothing without either.
void SetPopupItem(const LuaCall& c) {
    auto* popup = ComponentAt<Farmland::FarmHarvestResult>(c, 1);
    const auto item = c.Record<Inventory::Item>(2);
    if (popup && item) popup->Init(*item);
}

} // namespace

void BindVekHostRecordViewAPI(Engine::LuaState& state) {
    BindPlayerRecordFields(state);
    state.Class("VekHostAPI")
        .Static("FlyHeroAnimation", {K::Object, K::Record, K::String, K::Function}, &FlyHeroAnimation)
        .Static("SetItemIconScal", {K::Object, K::Record}, &SetItemIconScal)
        .Static("SetPopupItem", {K::Object, K::Record}, &SetPopupItem)
        .Static("ShareReplay", {K::Record, K::Number, K::Boolean},
                [](LuaCall& c) {
                    // The number in argument 2 moves to the front of the window's list; the player
                    // and the flag are parsed into one replay value behind it.
                    OpenShareReplay(
                        {std::int32_t(Int(c, 2)),
                         Battle::CommonReplayVO::ParsePkt(
                             HostArgs::RecordAt<CommonUI::CommonPlayer>(c, 1, "player"), c.Boolean(3))});
                })
        .Static("ShareReplay", {K::Record, K::Record, K::Number, K::Number, K::Boolean}, [](LuaCall& c) {
            // The form for two players hands both over unparsed, so the window gets five values
            // here and two from the form above.
            OpenShareReplay({std::int32_t(Int(c, 3)), c.Record<CommonUI::CommonPlayer>(1),
                             c.Record<CommonUI::CommonPlayer>(2), HostArgs::U32(c, 4), c.Boolean(5)});
        });
}

} // namespace Vek::Module
