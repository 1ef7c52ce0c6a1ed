/*
 * Builds the rank window's list from the tower model: a refresh clears the scroll panel, clones
 * one row per player from the template and gives it its index and player, from which the row
 * writes its own labels and sprites. The same refresh then looks up the player's own entry by id
 * and writes their rank and progress. The coloured texts come from free functions that need no
 * window, and both row and window fetch their data anew on a refresh instead of keeping a copy.
 */
#include "pve/towerview/TowerRankView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "player/account/UserData.h"
#include "pve/tower/TowerService.h"
#include "pve/towerview/TowerViewKit.h"
#include "ui/text/Localized.h"
#include "widgets/controls/ListSupport.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerWidgets.h"

#include <algorithm>

namespace Vek::Module {
namespace {

constexpr int kFloorText = 116, kLayerText = 149, kOpenText = 163, kCloseText = 164, kMyRankText = 174,
              kRankText = 491, kNoProgressText = 841, kPassedText = 842, kUnrankedText = 843,
              kMyProgressText = 844, kFirstFloorText = 845;
constexpr const char* kBackgrounds[] = {"T_CommonUI_List_ItemBg2", "T_CommonUI_List_ItemBg1",
                                        "T_CommonUI_List_ItemBg3"};

// A missing object or widget counts as height 0, so the rows would then stand only kRowGap apart.
float HeightOf(const Engine::GameObject* object) {
    const auto* widget = object ? object->GetComponent<Engine::UIWidget>() : nullptr;
    return widget ? static_cast<float>(widget->height()) : 0.f;
}

} // namespace

// Returns an opening colour tag only; the caller must close it with [-]. With 0-based ranks, idx 2
// is still in the first group, 3 to 9 are in the second and 10 starts the last.
std::string RankColour(std::size_t idx) {
    if (idx < 3) return "[ff645c]";
    if (idx < 10) return "[ee73f3]";
    return "[10afea]";
}

std::string RankProgressText(std::uint64_t levelWord, std::size_t idx) {
    const TowerProgress progress = ProgressOf(levelWord);
    if (progress.none) return "[e88d21]" + Text(kNoProgressText) + "[-]";
    return "[e88d21]" + Text(kPassedText) + std::to_string(progress.floor) + Text(kLayerText) + "[-]" +
           RankColour(idx) + TowerModel::DifficultyName(progress.difficulty) + "[-]";
}

std::string OwnProgressText(const TowerModel& model, int maxLevel) {
    const std::string head = "[d7bd70]" + Text(kMyProgressText) + "[-][e88d21]";
    // The order of the cases matters. Difficulty 0 means nothing is beaten yet on the current
    // floor, so level 8 with difficulty 0 reads as floor 7 at UNPARALLELED. This test comes before
    // the one for maxLevel, so a player who has just reached the last floor still sees the floor
    // below it.
    if (model.level >= 2 && model.difficulty == 0)
        return head + Text(kFloorText) + std::to_string(model.level - 1) + Text(kLayerText) +
               TowerModel::DifficultyName(TowerModel::UNPARALLELED) + "[-]";
    if (model.difficulty == 0) return head + Text(kFirstFloorText) + "[-]";
    if (static_cast<int>(model.level) == maxLevel)
        return head + Utils::Localized::Instance().Replace("tower2") + "[-]";
    return head + Text(kFloorText) + std::to_string(model.level) + Text(kLayerText) +
           TowerModel::DifficultyName(model.difficulty) + "[-]";
}

void TowerRankCell::Awake() {
    OnShow.Add([this] { Refresh(); });
    MView::Awake();
}

void TowerRankCell::Refresh() {
    // A row without a player keeps whatever it showed before.
    if (!RPlayer) return;
    Engine::GameObject* self = GetGameObject();
    const CommonUI::CommonPlayer& player = *RPlayer;
    if (auto* bg = self->GetComponentAt<Engine::UISprite>("bg"))
        bg->spriteName = Idx < std::size(kBackgrounds) ? kBackgrounds[Idx] : "T_CommonUI_List_ItemBg0";
    if (auto* rank = self->GetComponentAt<Engine::UILabel>("rankLabel"))
        rank->trueTypeFont = Idx < std::size(kBackgrounds) ? numberFont2 : numberFont1;
    SetLabel(self, "rankLabel", std::to_string(Idx + 1));
    if (auto* icon = CommonUI::PlayerIcon::On(self->FindChild("playerIcon"))) icon->player(RPlayer);
    // Factions above 2 share flag 2, so faction 5 gives the sprite name ending in 2.
    if (auto* flag = self->GetComponentAt<Engine::UISprite>("countryIcon"))
        flag->spriteName = "T_CommonUI_SmallCountryFlag" + std::to_string(std::min(player.faction, 2u));
    SetLabel(self, "nameLabel", Text(kOpenText) + player.serverShortName + Text(kCloseText) + player.name);
    SetLabel(self, "progressLabel", RankProgressText(player.params2, Idx));
}

void TowerRankView::Awake() {
    OnClick(
        GetGameObject(), "closeBtn", [this] { Hide(); }, this, "Hide");
    OnDeferShow.Add([this] { Refresh(); });
    Window::Awake();
}

void TowerRankView::Refresh() {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* panel = self->FindChild("scrollPanel");
    Engine::GameObject* prefab = self->FindChild("cellTemplate");
    if (!panel || !prefab) return;
    // The old rows go before the service is looked up, so without a service the list is empty, not
    // stale.
    Dungeon::DestroyChildren(panel);
    TowerService* service = TowerServiceOf();
    if (!service) return;
    const TowerModel& model = service->model();
    const float panelHeight = Widgets::ListViewSize(panel).y, cellHeight = HeightOf(prefab);
    for (std::size_t i = 0; i < model.players.size(); ++i) {
        Engine::GameObject* cell = Engine::Object::Instantiate(*prefab, panel);
        cell->SetName("cell" + std::to_string(i));
        cell->SetLayer(panel->Layer());
        cell->SetActive(true);
        // Rows are laid out from the panel's top edge, with y 0 at its middle. With a panel 400
        // high and cells of 80, row 0 sits at 200 - 40 = 160 and row 1 at 160 - 85 = 75.
        cell->SetLocalPosition(
            {0.f, panelHeight / 2.f - cellHeight / 2.f - (cellHeight + kRowGap) * static_cast<float>(i),
             0.f});
        cell->SetLocalEulerAngles(Engine::Vector3::Zero());
        cell->SetLocalScale(Engine::Vector3::One());
        if (auto* row = cell->GetComponent<TowerRankCell>()) {
            row->Idx = i;
            row->RPlayer = model.players[i];
            // A row that has not started yet is left to the OnShow handler added in its Awake,
            // which finds Idx and RPlayer already set.
            if (row->IsHadStarted()) row->Refresh();
        }
    }
    const std::uint32_t own = service->userData ? service->userData->Account.playerId : 0;
    // Null entries are skipped here, yet they still count towards the position that gives the
    // rank.
    const auto found = std::find_if(model.players.begin(), model.players.end(),
                                    [own](const auto& player) { return player && player->playerId == own; });
    const std::string head = "[d7bd70]" + Text(kMyRankText) + "[-][e88d21]";
    SetLabel(self, "myRankLabel",
             found == model.players.end()
                 ? head + Text(kUnrankedText) + "[-]"
                 : head + Text(kFloorText) + std::to_string(found - model.players.begin() + 1) +
                       Text(kRankText) + "[-]");
    SetLabel(self, "myProgressLabel",
             OwnProgressText(model, service->GetMaxTowerLevel(static_cast<int>(model.type))));
}

} // namespace Vek::Module
