/*
 * Shows the union war's entry window from the status kept by the shared service and passes its
 * clicks on through the ports. Awake binds the buttons and collects the rule rows, then Start
 * hands those rows to the list, draws the view and subscribes to the status. Later status events
 * lead back to UpdateView, which redraws everything instead of tracking what changed. The service
 * is looked up at each use and may be null, in which case the window stays up with its enter
 * button disabled.
 */
#include "nationwar/unionentry/NWUnionEntry.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "nationwar/cards/NationWarRuleCell.h"
#include "nationwar/map/NationWarLoadingPanelView.h"
#include "nationwar/map/NationWarWorld.h"
#include "nationwar/rank/NationWarRankView.h"
#include "nationwar/union/NWUnionService.h"
#include "nationwar/unionentry/UnionEntryPorts.h"

#include <any>

namespace Vek::Module::NationWar {
namespace {

Engine::GameObject* Child(Engine::GameObject* root, std::string_view path) {
    return root ? root->FindChild(path) : nullptr;
}

// Slot 0 is the target country and slots 1 and 2 are the allies. The number is not range-checked:
// country 1 gives "T_CommonUI_CountryFlag1", and the status default 3 gives the name ending in 3.
void Flag(Engine::GameObject* root, int slot, int country) {
    Engine::GameObject* flag = Child(root, "flag" + std::to_string(slot));
    if (auto* sprite = flag ? flag->GetComponent<Engine::UISprite>() : nullptr)
        sprite->spriteName = NWUnionEntry::kFlagPrefix + std::to_string(country);
}

// A country outside the three keeps the label's text.
void ServerName(Engine::GameObject* root, int slot, int country, const NWUnionService& service) {
    // The status default of 3 stops here too; serverNames has three entries, so using it as an
    // index would read past the end.
    if (country < 0 || country >= NWUnionEntry::kCountries) return;
    Engine::GameObject* name = Child(root, "serverName" + std::to_string(slot));
    if (auto* label = name ? name->GetComponent<Engine::UILabel>() : nullptr)
        label->text(service.serverNames[static_cast<std::size_t>(country)]);
}

NWUnionService* Service() {
    const auto& service = UnionEntryPorts::Current().service;
    return service ? service() : nullptr;
}

} // namespace

void NWUnionEntry::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this,
                                        {{"UnionEnterBtn", [this] { OnClickEnterButton(); }},
                                         {"rankBtn", [this] { OnClickRankButton(); }},
                                         {"questBtn", [this] { OnClickQuestButton(); }},
                                         {"CloseButton", [] {
                                              if (const auto& close = UnionEntryPorts::Current().closeMenu)
                                                  close(kMenuId);
                                          }}});
    const UnionEntryPorts& ports = UnionEntryPorts::Current();
    const NWUnionService* service = Service();
    const int cut = service ? service->GetRuleCut() : 0;
    configs_.clear();
    // Rows are split by id at the rule cut: with a cut of 100, row 99 is dropped while 100 and
    // above are kept in table order. Without a service the cut is 0. The port returns its own
    // vector, so the rows can be moved out of it.
    if (ports.ruleRows)
        for (NationWarRuleRow& row : ports.ruleRows())
            if (row.id >= cut) configs_.push_back(std::move(row));
    Window::Awake();
}

void NWUnionEntry::Start() {
    NWUnionService* service = Service();
    // Records this window as the entry opened last, the mode other code reads back through
    // GetNWType.
    if (service) service->SetNWType(kUnionType);
    Window::Start();
    if (auto* rules = GetGameObject()->GetComponentAt<NationWarRuleList>(kRuleList)) rules->source(configs_);
    UpdateView();
    if (!service) return;
    // A second Start would otherwise overwrite the two listener ids, and the handlers added first
    // could no longer be removed.
    Unsubscribe();
    NationWarStatus& status = service->nationWarStatus();
    stateListener_ = status.OnUnionStateChange.Add([this] { UpdateView(); });
    allyListener_ = status.OnAllyChange.Add([this] { UpdateView(); });
    subscribed_ = true;
}

void NWUnionEntry::OnDestroy() {
    Unsubscribe();
    Window::OnDestroy();
}

// The flag keeps ids that were not handed out by Add from being passed to Remove. The handlers
// capture this window, so OnDestroy has to come through here before the window goes away.
void NWUnionEntry::Unsubscribe() {
    NWUnionService* service = Service();
    if (!subscribed_ || !service) return;
    service->nationWarStatus().OnUnionStateChange.Remove(stateListener_);
    service->nationWarStatus().OnAllyChange.Remove(allyListener_);
    subscribed_ = false;
}

void NWUnionEntry::UpdateView() {
    const NWUnionService* service = Service();
    if (!service) {
        // Without a service, the flags and names keep what they showed before.
        OnSetBtnVisible(false);
        return;
    }
    const NationWarStatus& status = service->nationWarStatus();
    Engine::GameObject* self = GetGameObject();
    const int target = status.targetCountry();
    Flag(self, 0, target);
    ServerName(self, 0, target, *service);
    // The allies fill slots 1 and 2, as slot 0 is taken by the target. Without a union both are 3,
    // so their name labels keep their text.
    for (int k = 0; k < 2; ++k) {
        const int ally = status.allyCountry[static_cast<std::size_t>(k)];
        Flag(self, k + 1, ally);
        ServerName(self, k + 1, ally, *service);
    }
    OnSetBtnVisible(status.UnionStatus() == NWUnionService::kUnionOpening);
}

// The two button objects are always switched together, so a template that has both shows exactly
// one of them.
void NWUnionEntry::OnSetBtnVisible(bool visible) {
    Engine::GameObject* self = GetGameObject();
    if (Engine::GameObject* enter = Child(self, "UnionEnterBtn")) enter->SetActive(visible);
    if (Engine::GameObject* disabled = Child(self, "UnionDisableBtn")) disabled->SetActive(!visible);
}

void NWUnionEntry::OnClickEnterButton() {
    auto assetList = std::make_shared<NationWarAssetList>();
    assetList->count = 100;
    assetList->remain = 91;
    assetList->tag = "NationWar";
    NationWarLoadingPanelView* panel = nullptr;
    if (Engine::GameObject* holder = Child(GetGameObject(), "loadingPanel"))
        panel = holder->GetComponent<NationWarLoadingPanelView>();
    // The loading panel is optional. When there is one, it gets the asset list before Show and
    // shares that same list object with the world menu.
    if (panel) {
        panel->mAssetList = assetList;
        panel->Show();
    }
    const UnionEntryPorts& ports = UnionEntryPorts::Current();
    if (ports.closeMenu) ports.closeMenu(kDailyMenu);
    // The receiver has to unpack the parameters in this order and with these exact types: a raw
    // panel pointer, then a shared pointer to the list. Without a panel the first one still holds
    // a pointer, which is null, and not an empty any.
    if (ports.openMenu) ports.openMenu(kWorldMenu, {panel, assetList}, nullptr);
}

// The rank window shows the union board for the siege board.
void NWUnionEntry::OnClickRankButton() {
    if (const auto& open = UnionEntryPorts::Current().openMenu)
        open(kRankMenu, {}, [](UI::Window& window) {
            // The port hands over a general window, so the flag is set only if the opened one
            // really is the rank view.
            if (auto* rank = dynamic_cast<NationWarRankView*>(&window)) rank->IsOpenNW = false;
        });
}

void NWUnionEntry::OnClickQuestButton() {
    if (const auto& open = UnionEntryPorts::Current().openMenu) open(kTaskMenu, {true}, nullptr);
}

} // namespace Vek::Module::NationWar
