/*
 * Keeps one tier's map on screen and refreshes it, the tries left, the chest and the sweep button.
 * A showing goes through DeferShow, which picks the tier, lets InitLevel load its map if needed
 * and then asks the model for results to show. Loading may finish later, so OnLoadMap completes
 * the setup and checks that the map is still wanted. Model signals reach the window through the
 * mediator for as long as the window exists, hidden or not.
 */
#include "pve/trionesview/TrionesView.h"

#include "core/Debugger.h"
#include "data/config/ConstVars.h"
#include "engine/scene/GameObject.h"
#include "player/account/UserData.h"
#include "pve/campaignview/DungeonViewKit.h"
#include "pve/campaignview/PairedMediator.h"
#include "pve/triones/TrionesModel.h"
#include "pve/trionesview/TrionesMap.h"
#include "startup/AppSignals.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/StringUtils.h"
#include "widgets/effects/ParticleEffects.h"

#include <any>

namespace Vek::Module::Triones {
namespace {

constexpr int kChestGlowFrom = 5, kAllPassed = 10;

// Returns null for an index outside the list. The result points into the model's own list, so use
// it at once and do not keep it.
const TrionesTier* TierOf(const TrionesModel& model, int tier) {
    return tier >= 0 && static_cast<std::size_t>(tier) < model.Tiers().size()
               ? &model.Tiers()[static_cast<std::size_t>(tier)]
               : nullptr;
}

} // namespace

TrionesMediator::TrionesMediator(TrionesView& view) {
    TrionesModel* model = TrionesModel::instance;
    if (!model) return;
    listeners_.emplace_back(
        model->pd.get(),
        model->pd->AddListener([&view](const std::vector<std::uint64_t>&) { view.InitLevel(); }));
    listeners_.emplace_back(model->trionesReward.get(),
                            model->trionesReward->AddListener([&view] { view.UpdateChest(); }));
    listeners_.emplace_back(model->trionesWipe.get(),
                            model->trionesWipe->AddListener([&view] { view.OnWipe(); }));
    listeners_.emplace_back(model->trionesWipeAll.get(),
                            model->trionesWipeAll->AddListener([&view] { view.OnWipeAll(); }));
}

TrionesMediator::~TrionesMediator() {
    for (Engine::Subscription& listener : listeners_) listener.Remove();
}

void TrionesView::Awake() {
    Engine::GameObject* self = GetGameObject();
    Dungeon::OnClick(
        self, "closeBtn", [this] { Hide(); }, this, "Hide");
    Dungeon::OnClick(
        self, "chest", [this] { OpenReward(); }, this, "OpenReward");
    Dungeon::OnClick(
        self, "btnWipeAll", [this] { WipeAll(); }, this, "WipeAll");
    if (TrionesModel* model = TrionesModel::instance) {
        // Read once per window. An empty constant gives 0, which leaves the sweep button without a
        // level requirement.
        const auto lv = Core::ConstVars(model->constTable.get()).GetIntValues(kWipeLevelConst);
        wipelv_ = lv.empty() ? 0 : lv.front();
    }
    OnDeferShow.Add([this] { DeferShow(); });
    Dungeon::RegisterWithMediators(*this);
    Window::Awake();
}

void TrionesView::OnDestroy() {
    Dungeon::RemoveFromMediators(this);
    Window::OnDestroy();
}

void TrionesView::DeferShow() {
    Dungeon::SetShown(GetGameObject(), "pa", false);
    if (parameters && !parameters->empty())
        if (const int* tier = std::any_cast<int>(&parameters->front())) currentTier_ = *tier;
    // InitLevel goes first, so that a map loaded at once is already there when the result
    // callbacks redraw it.
    InitLevel();
    OnWipe();
}

void TrionesView::OnWipe() {
    TrionesModel* model = TrionesModel::instance;
    if (!model) return;
    // The callbacks may run after the window is gone, so they hold a Ref and test it instead of
    // capturing `this`. The first redraws with the pass check, the second without it.
    const Engine::Ref<TrionesView> self(this);
    model->TryShowResult(
        [self] {
            if (TrionesView* alive = self.Get()) alive->UpdateLevelLoot();
        },
        [self] {
            if (TrionesView* alive = self.Get()) alive->UpdateLevel();
        });
}

void TrionesView::InitLevel() {
    TrionesModel* model = TrionesModel::instance;
    if (!model) return;
    // A map of another tier is dropped. Clearing the reference lets the check below tell that a
    // new map is needed, while a map of the same tier is kept and nothing is loaded.
    if (TrionesMap* map = currentMap_.Get(); map && map->mapId != currentTier_) {
        Engine::Object::Destroy(map->GetGameObject());
        currentMap_ = nullptr;
    }
    const TrionesTierConfig* row = model->GetConfig(currentTier_);
    if (!row || currentMap_) return;
    // The asset is the template's file name, the last part of its path.
    const std::string& path = row->prefab();
    // A path "a/b/Map3" gives "Map3". Without a slash rfind returns npos, and adding 1 wraps to 0,
    // so the whole string is taken. The name is stored before loading starts because the loader
    // may call back at once and OnLoadMap compares against it.
    strTemp_ = path.substr(path.rfind('/') + 1);
    // With no loader set, the null template takes the same path as a failed load and ends in the
    // warning.
    if (!loadTemplate) return OnLoadMap(strTemp_, nullptr);
    const Engine::Ref<TrionesView> self(this);
    loadTemplate(strTemp_, [self](const std::string& name, Engine::GameObject* loaded) {
        if (TrionesView* alive = self.Get()) alive->OnLoadMap(name, loaded);
    });
}

void TrionesView::OnLoadMap(const std::string& name, Engine::GameObject* loaded) {
    // Only the map last asked for is built.
    if (name != strTemp_) return;
    TrionesModel* model = TrionesModel::instance;
    Engine::GameObject* container = GetGameObject()->FindChild("container");
    if (!loaded || !container || !model) {
        Core::Debugger::LogWarning("TrionesView: the map \"" + name + "\" is not there");
        return;
    }
    Engine::GameObject* made = Engine::Object::Instantiate(*loaded, container);
    made->SetActive(true);
    auto* map = made->GetComponent<TrionesMap>();
    if (!map) return;
    // The panel and map id are set before InitView, and InitView runs before the tier's state is
    // applied. InitLevel later compares the id with the current tier to decide whether the map can
    // stay.
    map->panel = GetGameObject()->FindChild("panel");
    map->mapId = currentTier_;
    map->InitView();
    if (const TrionesTier* tier = TierOf(*model, currentTier_)) map->InitTier(*tier);
    const Engine::Ref<TrionesView> self(this);
    map->OnTierPass = [self] {
        if (TrionesView* alive = self.Get()) alive->OnTierPass();
    };
    currentMap_ = map;
    Dungeon::SetLabel(GetGameObject(), "levelLabel",
                      Utils::StringUtils::Format(Dungeon::Text(kLevelText), {currentTier_ + 1}).value_or(""));
    UpdateChest();
}

void TrionesView::Redraw(bool checkpass) {
    TrionesModel* model = TrionesModel::instance;
    if (!model) return;
    // The map may still be loading; the tries and the chest are updated all the same. `checkpass`
    // goes to the map, whose OnTierPass callback leads back to this window's completion effect.
    if (TrionesMap* map = currentMap_.Get()) map->UpdateLevel(checkpass);
    Dungeon::SetLabel(GetGameObject(), "timesLabel",
                      Dungeon::Text(kTriesText) + std::to_string(model->LeftTimes()));
    UpdateChest();
}

void TrionesView::UpdateLevel() { Redraw(false); }

void TrionesView::UpdateLevelLoot() { Redraw(true); }

// The model shows the sweep-all rewards itself; the map only redraws.
void TrionesView::OnWipeAll() { UpdateLevelLoot(); }

void TrionesView::UpdateChest() {
    TrionesModel* model = TrionesModel::instance;
    const TrionesTier* tier = model ? TierOf(*model, currentTier_) : nullptr;
    const int level = tier ? tier->level : 0;
    const int lord = model && model->udata ? static_cast<int>(model->udata->Account.level) : 0;
    // At level 7 the chest glows, at 4 or 10 it does not. The sweep button needs a level below 10
    // and a high enough account level. An unknown tier counts as level 0, so it has no glow.
    Dungeon::SetShown(GetGameObject(), "effect", level >= kChestGlowFrom && level < kAllPassed);
    Dungeon::SetShown(GetGameObject(), "btnWipeAll", level < kAllPassed && lord >= wipelv_);
}

void TrionesView::OpenReward() {
    // TrionesRewardView::InitData takes the tier from the first parameter and expects an int
    // there.
    if (UI::MenuManager* menus = UI::MenuManager::instance)
        menus->OpenMenu(kRewardMenu,
                        std::make_shared<std::vector<std::any>>(std::vector<std::any>{currentTier_}));
}

void TrionesView::WipeAll() {
    if (TrionesModel* model = TrionesModel::instance) model->WipeAll(currentTier_);
}

void TrionesView::OnTierPass() {
    Engine::GameObject* pa = GetGameObject()->FindChild("pa");
    if (!pa) return;
    // DeferShow hid this object, so it is switched on before its effect is played.
    pa->SetActive(true);
    // The completion effect plays through once; the next showing hides it again.
    if (auto* effect = pa->GetComponent<Effects::ParticleAndAnimation>()) effect->PlayOnce();
}

} // namespace Vek::Module::Triones
