#include "pvp/nobility/NobilityRankView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "player/account/UserData.h"
#include "pvp/arena/LadderViewKit.h"
#include "pvp/nobility/NobilityManager.h"
#include "pvp/nobility/NobilityRankLook.h"
#include "pvp/nobility/NobilityViewPorts.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::NationWar {

namespace LV = LadderView;

namespace {
constexpr int kTitleBefore = 163, kTitleBetween = 342, kBattlePointText = 343;
std::string RowPath(std::size_t row) { return "list/row" + std::to_string(row); }
} // namespace

void NobilityRankView::Awake() {
    Engine::GameObject* root = GetGameObject();
    LV::OnClick(
        root, "closeBtn", [this] { Hide(); }, this, "Hide");
    for (int faction = 0; faction < 3; ++faction)
        LV::OnClick(
            root, "tab" + std::to_string(faction), [this, faction] { OnToggleHandler(faction); }, this,
            "OnToggleHandler");
    OnDeferShow.Add([this] {
        const auto& user = NobilityViewPorts::Current().user;
        OnToggleHandler(user ? static_cast<int>(std::min<std::uint32_t>(user->Account.faction, 2)) : 0);
    });
    Window::Awake();
}

void NobilityRankView::OnDisable() {
    listener_.Remove();
    shown_.reset();
    Window::OnDisable();
}

void NobilityRankView::OnToggleHandler(int faction) {
    Core::Debugger::Log("Tab Handler " + std::to_string(faction));
    NobilityViewPorts& ports = NobilityViewPorts::Current();
    if (!ports.model || !ports.manager || faction < 0 ||
        faction >= static_cast<int>(NobilityModel::kFactions))
        return;
    const std::shared_ptr<NobilityRankListVO> list =
        ports.model->rankLists[static_cast<std::size_t>(faction)];
    if (!list) return;
    ports.manager->SendNobilityRank(list->faction, list->version);
    rankListVO(list);
}

void NobilityRankView::rankListVO(std::shared_ptr<NobilityRankListVO> list) {
    if (list != shown_) {
        listener_.Remove();
        shown_ = std::move(list);
        if (shown_)
            listener_ = Engine::Subscription(&shown_->onChange,
                                             shown_->onChange.AddListener([this] { UpdateRankList(); }));
        UpdateRankList();
    } else if (shown_ && shown_->isChanged) {
        UpdateRankList();
    }
}

void NobilityRankView::UpdateRankList() {
    const NobilityModel* model = NobilityViewPorts::Current().model;
    for (std::size_t row = 0; row < kRows; ++row) {
        Engine::GameObject* at = GetGameObject()->FindChild(RowPath(row));
        if (!at) continue;
        const bool held = shown_ && row < shown_->players.size();
        at->SetActive(held);
        if (!held) continue;
        const CommonUI::CommonPlayer& player = *shown_->players[row];
        const NobilityRankLook look = NobilityRankLook::Of(player.lord(), player.faction);
        const NobilityConfig* rank = model ? model->GetNobilityRow(player.lord()) : nullptr;
        LV::SetSprite(at, "flagSprite", "T_CommonUI_SmallCountryFlag" + std::to_string(player.faction));
        LV::SetShown(at, "titleLabel", look.titleText);
        LV::SetLabel(at, "titleLabel",
                     look.titleText
                         ? Utils::StringUtils::AddColor(
                               LV::Text(kTitleBefore) + Utils::StringUtils::Number2Text(player.nobilityStep) +
                                   LV::Text(kTitleBetween) + player.nobilityName,
                               rank ? rank->color() : 0)
                         : "");
        LV::SetShown(at, "titleSprite", !look.titleSprite.empty());
        LV::SetSprite(at, "titleSprite", look.titleSprite);
        LV::SetShown(at, "crownSprite", !look.crownSprite.empty());
        LV::SetSprite(at, "crownSprite", look.crownSprite);
        LV::SetSprite(at, "bgSprite", look.background);
        LV::SetLabel(at, "nameLabel", player.name);
        LV::SetLabel(at, "bpLabel",
                     LV::Text(kBattlePointText) +
                         Utils::StringUtils::NumToString(static_cast<std::int64_t>(player.battlePoint)));
    }
    if (shown_) shown_->isChanged = false;
}

} // namespace Vek::Module::NationWar
