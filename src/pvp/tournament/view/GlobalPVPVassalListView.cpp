/*
 * Turns a list of players into ranked infos and hands them to the grid list, which fills its rows
 * through GlobalPVPVassalCell::UpdataCell. SetParameters picks the source, either a private copy
 * or a pointer to a list kept elsewhere, and Players() hides the difference from the drawing code.
 * Start draws for the first time, so the parameters have to be in place by then; later redraws
 * come from stage1VassalListChangeSignal while the window is shown.
 */
#include "pvp/tournament/view/GlobalPVPVassalListView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIWidget.h"
#include "pvp/tournament/model/GlobalPVPSignal.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "ui/text/NumberUtil.h"
#include "widgets/icons/CommonPlayer.h"

namespace Vek::Module::NationWar {

namespace {

// Adds the widget's width to the local x, so the result suits only objects under the same parent.
// A missing label gives 0, a label without a widget just its x.
float RightEdge(Engine::GameObject* label) {
    auto* widget = label ? label->GetComponent<Engine::UIWidget>() : nullptr;
    return label ? label->LocalPosition().x + (widget ? static_cast<float>(widget->width()) : 0.f) : 0.f;
}

void MoveX(Engine::GameObject* object, float x) {
    if (!object) return;
    Engine::Vector3 at = object->LocalPosition();
    at.x = x;
    object->SetLocalPosition(at);
}

} // namespace

// Fills one row from a one-based rank and a player. Without a player it stops after the base
// class's part.
void GlobalPVPVassalCell::UpdataCell(const GlobalPVPBaseInfo& info) {
    GlobalPVPBaseCell::UpdataCell(info);
    const PlayerPtr& player = info.stage1_vassaPlayer;
    if (!player) return;
    Engine::GameObject* self = GetGameObject();
    // Ranks 1 to 3 use rankLabel1 and the others rankLabel2. Both are switched each time, so a row
    // filled again with another rank doesn't show two numbers.
    const bool podium = info.index < 4;
    SetShown(Child(self, "rankLabel1"), podium);
    SetShown(Child(self, "rankLabel2"), !podium);
    SetLabel(Child(self, podium ? "rankLabel1" : "rankLabel2"), std::to_string(info.index));
    SetLabel(Child(self, "heroLevelLabel"), std::to_string(player->level));
    SetSprite(Child(self, "heroImage"), "T_UserBoard_" + std::to_string(player->sex));
    Engine::GameObject* server = Child(self, "serverNameLabel");
    SetLabel(server, ServerLine(player->serverShortName));
    Engine::GameObject* flag = Child(self, "countryIcon");
    SetSprite(flag, SmallCountryFlag(player->faction));
    SetLabel(Child(self, "myNameLabel"), player->name);
    SetLabel(Child(self, "battlePowerLabel"), Utils::NumberUtil::FormatNumber(player->battlePoint));
    // The rank is one-based and the array zero-based: rank 1 reads entry 0, rank 4 falls to the
    // plain background.
    SetSprite(self, info.index >= 1 && info.index <= 3 ? kRankBackgrounds[info.index - 1] : kPlainBackground);
    // Runs after the server text is set, because its width decides the rest. The flag moves first,
    // since the name is placed from the flag's new x: a server label at x 100 and 50 wide ends at
    // 150, the flag goes to 165 and the name to 183.
    if (server && flag) {
        MoveX(flag, RightEdge(server) + kFlagGap);
        MoveX(Child(self, "myNameLabel"), flag->LocalPosition().x + kNameGap);
    }
}

void GlobalPVPVassalListView::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this, {{"CloseButton", [this] { CloseView(); }}});
    OnDeferShow.Add([this] {
        vassalListener_.Remove();
        vassalListener_ = Engine::Subscription(
            &GlobalPVPSignal::stage1VassalListChangeSignal,
            GlobalPVPSignal::stage1VassalListChangeSignal.AddListener([this] { UpDateVassaList(); }));
    });
    OnDeferHide.Add([this] { vassalListener_.Remove(); });
    Window::Awake();
}

void GlobalPVPVassalListView::Start() {
    Window::Start();
    UpDateVassaList();
}

void GlobalPVPVassalListView::OnDestroy() {
    vassalListener_.Remove();
    Window::OnDestroy();
}

// Replaces the former source completely; with no parameters the list ends up empty.
void GlobalPVPVassalListView::SetParameters(UI::Parameters values) {
    Window::SetParameters(values);
    playerList.clear();
    // Players() prefers source_ over playerList, so a pointer left from an earlier opening would
    // hide a newly copied list.
    source_ = nullptr;
    if (!values || values->empty()) return;
    const std::vector<std::any>& list = *values;
    // The pointer form of any_cast yields null on a type mismatch instead of throwing, so the two
    // accepted types can be tried in turn. A vector is copied; a pointer is only kept, and its
    // vector must outlive this window's use of it.
    if (const auto* players = std::any_cast<std::vector<PlayerPtr>>(&list[0]))
        playerList = *players;
    else if (const auto* kept = std::any_cast<const std::vector<PlayerPtr>*>(&list[0]))
        source_ = *kept;
    if (list.size() > 1)
        if (const auto* title = std::any_cast<std::string>(&list[1]); title && !title->empty())
            SetLabel(Child(GetGameObject(), "titleLabel"), *title);
}

void GlobalPVPVassalListView::UpDateVassaList() {
    Engine::GameObject* self = GetGameObject();
    const std::vector<PlayerPtr>& players = Players();
    SetShown(Child(self, "imageShow"), players.empty());
    if (players.empty()) return;
    std::vector<GlobalPVPBaseInfoPtr> infos;
    for (std::size_t i = 0; i < players.size(); ++i) {
        auto info = std::make_shared<GlobalPVPBaseInfo>();
        // Ranks follow the list order: the player at position 0 gets rank 1.
        info->index = static_cast<std::int32_t>(i) + 1;
        info->stage1_vassaPlayer = players[i];
        infos.push_back(std::move(info));
    }
    Engine::GameObject* rowTemplate = Child(self, "profabCell");
    Engine::GameObject* list = Child(self, "gridList");
    auto* gridList = list ? list->GetComponent<GlobalPVPGridList>() : nullptr;
    if (rowTemplate && gridList) gridList->CreatWidget(rowTemplate, infos);
}

// Closes by menu id through the port; without a closeMenu hook nothing happens.
void GlobalPVPVassalListView::CloseView() {
    const TournamentViewPorts& ports = TournamentViewPorts::Current();
    if (ports.closeMenu) ports.closeMenu(kMenuId);
}

} // namespace Vek::Module::NationWar
