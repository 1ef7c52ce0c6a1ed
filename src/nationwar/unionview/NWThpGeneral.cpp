/*
 * Shows a ranking as rows copied from a template and lets a tab bar choose which list is shown.
 * Awake builds the tab bar; Start builds the rows, listens for the generals signal and then
 * selects tab 0, which sends the first request through the union service. When the signal fires,
 * UpdateCells reads the service's player list and hands one player to each row's cell, which draws
 * it. The listener is registered before the first request, so an answer finds the window
 * listening. The rows in cells_ and the tab in index_ are the state these steps share.
 */
#include "nationwar/unionview/NWThpGeneral.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "nationwar/union/NWUnionService.h"
#include "nationwar/union/NationWarSignals.h"
#include "nationwar/unionview/NWThpViewPorts.h"
#include "widgets/controls/ListSupport.h"
#include "widgets/controls/TabButton.h"
#include "widgets/controls/TabButtonList.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerWidgets.h"

namespace Vek::Module::NationWar {
namespace {

// A null root, a missing child or a missing component all give null, so callers test just the
// result.
template <class T>
T* ComponentAt(Engine::GameObject* root, std::string_view path) {
    Engine::GameObject* target = root ? root->FindChild(path) : nullptr;
    return target ? target->GetComponent<T>() : nullptr;
}

// The player widgets of a row, made on its "playerIcon" and "playerName" objects from
// their child widgets the first time the row needs them.
CommonUI::PlayerIcon* RowIcon(Engine::GameObject* row) {
    Engine::GameObject* holder = row->FindChild("playerIcon");
    if (!holder) return nullptr;
    auto* icon = holder->GetComponent<CommonUI::PlayerIcon>();
    // A component already on the holder comes back as it is, so its sprite and label links are set
    // once and later redraws reuse them.
    if (icon) return icon;
    icon = holder->AddComponent<CommonUI::PlayerIcon>();
    icon->headSprite = ComponentAt<Engine::UISprite>(holder, "head");
    icon->levelLabel = ComponentAt<Engine::UILabel>(holder, "level");
    return icon;
}

CommonUI::PlayerNameAndFaction* RowName(Engine::GameObject* row) {
    Engine::GameObject* holder = row->FindChild("playerName");
    if (!holder) return nullptr;
    auto* name = holder->GetComponent<CommonUI::PlayerNameAndFaction>();
    if (name) return name;
    name = holder->AddComponent<CommonUI::PlayerNameAndFaction>();
    name->playerNameLabel = ComponentAt<Engine::UILabel>(holder, "name");
    name->factionSprite = ComponentAt<Engine::UISprite>(holder, "flag");
    return name;
}

} // namespace

// ---- row ----

void NWThpGeneralCell::Start() {
    MView::Start();
    // A player set before Start is drawn again here, after the base class has started; a row
    // without one keeps the template's look.
    if (player_) UpdateView();
}

void NWThpGeneralCell::player(std::shared_ptr<CommonUI::CommonPlayer> value) {
    player_ = std::move(value);
    // A null value is stored, but UpdateView then returns early and the row keeps its last
    // drawing.
    UpdateView();
}

void NWThpGeneralCell::UpdateView() {
    if (!player_) return;
    Engine::GameObject* row = GetGameObject();
    if (CommonUI::PlayerIcon* icon = RowIcon(row)) icon->player(player_);
    if (CommonUI::PlayerNameAndFaction* name = RowName(row))
        name->setServerNameAndFaction(player_->name, static_cast<std::int32_t>(player_->faction),
                                      player_->serverName);
    if (auto* points = ComponentAt<Engine::UILabel>(row, "battlePointLabel"))
        points->text(std::to_string(player_->battlePoint));
}

// ---- window ----

void NWThpGeneral::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this, {{"CloseButton", [this] { Hide(); }}});
    MakeTabs();
    Window::Awake();
}

void NWThpGeneral::MakeTabs() {
    Engine::GameObject* tabs = GetGameObject()->FindChild("tabList");
    if (!tabs) return;
    auto* list = tabs->GetComponent<Widgets::TabButtonList>();
    if (!list) list = tabs->AddComponent<Widgets::TabButtonList>();
    tabList_ = list;
    // A list that already has buttons is left alone, so running this again does not add the same
    // tabs twice.
    if (!list->buttonList.empty()) return;
    for (int id = 0; id < kTabs; ++id) {
        Engine::GameObject* object = tabs->FindChild("tab" + std::to_string(id));
        // A missing tab object is skipped and the others keep the number in their name: without
        // "tab1" the list holds ids 0 and 2.
        if (!object) continue;
        auto* tab = object->GetComponent<Widgets::TabButton>();
        if (!tab) tab = object->AddComponent<Widgets::TabButton>();
        tab->id = id;
        tab->lightBg = ComponentAt<Engine::UISprite>(object, "lightBg");
        tab->darkBg = ComponentAt<Engine::UISprite>(object, "darkBg");
        tab->label = ComponentAt<Engine::UILabel>(object, "Label");
        list->buttonList.push_back(tab);
    }
}

void NWThpGeneral::Start() {
    Window::Start();
    CreateCell();
    // Removing the earlier registration first leaves a single listener even if Start runs again;
    // two would redraw the rows twice per signal.
    NationWarSignals::onThpGeneral.Remove(generalListener_);
    generalListener_ = NationWarSignals::onThpGeneral.Add([this] { OnThpGeneral(); });
    Widgets::TabButtonList* tabs = tabList_.Get();
    // Without a tab bar nothing reports a selection, so the first list is requested directly.
    if (!tabs) {
        tabButtonSelect(0);
        return;
    }
    tabs->InitTabButtonList();
    // Set before the first selection, so that a selection reported by SetSelect reaches
    // tabButtonSelect and sends the request.
    tabs->OnSelectHandler = [this](int id) { tabButtonSelect(id); };
    tabs->SetSelect(0);
}

void NWThpGeneral::OnDestroy() {
    // The listener captures this window, so it must be gone before the window is.
    NationWarSignals::onThpGeneral.Remove(generalListener_);
    generalListener_ = 0;
    Window::OnDestroy();
}

void NWThpGeneral::CreateCell() {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* panel = self->FindChild("rows");
    Engine::GameObject* prefab = self->FindChild("rowTemplate");
    if (!panel || !prefab) return;
    Widgets::DestroyChildren(panel);
    // The cells are raw pointers to components on the rows just destroyed, so the two are emptied
    // together.
    cells_.clear();
    NWUnionService* service = UnionService();
    // The number of rows is fixed here; without a service there are none, and UpdateCells adds no
    // more later.
    const int rows = service ? service->GeneralNum() : 0;
    for (int i = 0; i < rows; ++i) {
        Engine::GameObject* row = Widgets::AddChildCopy(*prefab, panel);
        row->SetName("row" + std::to_string(i));
        // Rows stay hidden until UpdateCells has a player for them.
        row->SetActive(false);
        // Rows run downwards from the first: row 2 sits at y = 143 - 96 * 2 = -49.
        row->SetLocalPosition({kRowX, kFirstRowY - kRowStep * static_cast<float>(i), kRowZ});
        const std::string place = std::to_string(i + 1);
        // The first three places have art of their own: i = 0 uses "T_TrialRank_Rank1" on
        // "T_CommonUI_List_ItemBg1", while i = 3 uses "T_TrialRank_Number4" on the shared
        // "T_CommonUI_List_ItemBg0".
        const bool medal = i < kMedalRows;
        if (auto* rank = ComponentAt<Engine::UISprite>(row, "rankSp")) {
            rank->spriteName = (medal ? "T_TrialRank_Rank" : "T_TrialRank_Number") + place;
            rank->MakePixelPerfect();
        }
        if (auto* background = ComponentAt<Engine::UISprite>(row, "rankBg"))
            background->spriteName = medal ? "T_CommonUI_List_ItemBg" + place : "T_CommonUI_List_ItemBg0";
        if (auto* cell = row->GetComponent<NWThpGeneralCell>()) cells_.push_back(cell);
    }
}

void NWThpGeneral::tabButtonSelect(int id) {
    // index_ starts at -1, so the first selection of tab 0 gets through, while selecting the
    // current tab again sends nothing.
    if (id == index_) return;
    index_ = id;
    if (NWUnionService* service = UnionService()) service->SendGeneralRank(id);
}

void NWThpGeneral::UpdateCells() {
    NWUnionService* service = UnionService();
    const std::size_t count = service ? service->players.size() : 0;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        NWThpGeneralCell* cell = cells_[i];
        // With 5 rows and 3 players, rows 0 to 2 are shown and filled and rows 3 and 4 are hidden;
        // players beyond the last row are not drawn.
        cell->GetGameObject()->SetActive(i < count);
        if (i < count) cell->player(service->players[i]);
    }
}

} // namespace Vek::Module::NationWar
