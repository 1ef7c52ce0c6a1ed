#include "pvp/arena/ContestHistoryView.h"

#include "engine/scene/GameObject.h"
#include "pvp/arena/LadderFigure.h"
#include "pvp/arena/LadderViewKit.h"

namespace Vek::Module::NationWar {

namespace LV = LadderView;

namespace {
constexpr int kBefore = 116, kAfter = 117;
std::string AvatarPath(std::size_t avatar) { return "player" + std::to_string(avatar); }
} // namespace

void ContestHistoryView::Awake() {
    Engine::GameObject* root = GetGameObject();
    LV::OnClick(
        root, "closeBtn", [this] { Hide(); }, this, "Hide");
    LV::OnClick(
        root, "toLSprite", [this] { ToLeft(); }, this, "ToLeft");
    LV::OnClick(
        root, "toRSprite", [this] { ToRight(); }, this, "ToRight");
    for (std::size_t i = 0; i < kAvatars; ++i)
        LV::OnClick(
            root, AvatarPath(i) + "/gameWidget", [this, i] { OnPlayerClick(i); }, this, "OnPlayerClick");
    OnDeferShow.Add([this] {
        ContestService* service = ContestService::instance;
        if (!service) return;
        pager_ = ContestHistoryPager{};
        const Engine::Ref<Engine::GameObject> window = GetGameObject();
        service->RequestHistory([window](const PlayerList& players) {
            auto* view = window ? window->GetComponent<ContestHistoryView>() : nullptr;
            if (view) view->resetPlayers(players);
        });
    });
    Window::Awake();
}

void ContestHistoryView::resetPlayers(const PlayerList& players) {
    _historyList = players;
    refreshPlayers();
}

void ContestHistoryView::ToLeft() {
    pager_.ToLeft(_historyList.size());
    refreshPlayers();
}

void ContestHistoryView::ToRight() {
    pager_.ToRight(_historyList.size());
    refreshPlayers();
}

void ContestHistoryView::refreshPlayers() {
    pager_.Refresh(_historyList.size());
    Engine::GameObject* root = GetGameObject();
    LV::SetShown(root, "toLSprite", pager_.left());
    LV::SetShown(root, "toRSprite", pager_.right());
    for (std::size_t i = 0; i < kAvatars; ++i) {
        Engine::GameObject* at = root->FindChild(AvatarPath(i));
        const CommonUI::CommonPlayer* player = Shown(i);
        if (!at) continue;
        at->SetActive(player != nullptr);
        LadderFigure::Hide(at->FindChild("gameWidget"));
        if (!player) continue;
        // The avatar and the placeholder card carry the same two lines.
        const std::string stint = LV::Text(kBefore) + std::to_string(player->params1) + LV::Text(kAfter);
        for (const char* name : {"nameLabel", "ketchWidget/nameLabel1"}) LV::SetLabel(at, name, player->name);
        for (const char* bp : {"bpLabel", "ketchWidget/bpLabel1"}) LV::SetLabel(at, bp, stint);
        LV::SetSprite(at, "countrySprite", "T_CommonUI_SmallCountryFlag" + std::to_string(player->faction));
        const bool champion = player->faction < kFirstPlaceholderFaction;
        LV::SetShown(at, "gameWidget", champion);
        LV::SetShown(at, "ketchWidget", !champion);
        if (champion) LadderFigure::Show(at->FindChild("gameWidget"), *player);
    }
}

const CommonUI::CommonPlayer* ContestHistoryView::Shown(std::size_t avatar) const {
    const std::size_t entry = static_cast<std::size_t>(pager_.index()) + avatar;
    return entry < _historyList.size() ? _historyList[entry].get() : nullptr;
}

void ContestHistoryView::OnPlayerClick(std::size_t avatar) {
    if (const CommonUI::CommonPlayer* player = Shown(avatar))
        LadderFigure::Play(GetGameObject()->FindChild(AvatarPath(avatar) + "/gameWidget"), *player,
                           LadderFigure::kPress);
}

} // namespace Vek::Module::NationWar
