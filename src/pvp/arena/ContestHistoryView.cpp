/*
 * Shows a sliding group of three champions from a list the service delivers. Showing the window
 * resets the pager and requests the list; the reply stores it and redraws. The arrows move the
 * pager and go through the same redraw, which clamps the index before any figure reads its entry.
 */
#include "pvp/arena/ContestHistoryView.h"

#include "engine/scene/GameObject.h"
#include "pvp/arena/HistoryPlayer.h"
#include "pvp/arena/LadderViewKit.h"

namespace Vek::Module::NationWar {

namespace LV = LadderView;

namespace {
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
        // A fresh pager starts far past the end, so the first redraw lands on the last three
        // entries however the window was left before.
        pager_ = ContestHistoryPager{};
        // The reply may arrive after the window is gone, so the callback holds a reference it can
        // test instead of the view itself.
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

void ContestHistoryView::refreshSprite() {
    // This clamps the start index when a new list arrives; after an arrow move the pager is
    // already clamped and a second pass changes nothing.
    pager_.Refresh(_historyList.size());
    Engine::GameObject* root = GetGameObject();
    LV::SetShown(root, "toLSprite", pager_.left());
    LV::SetShown(root, "toRSprite", pager_.right());
}

void ContestHistoryView::refreshPlayers() {
    refreshSprite();
    for (std::size_t i = 0; i < kAvatars; ++i)
        if (HistoryPlayer* avatar = Avatar(i)) avatar->source(Shown(i));
}

HistoryPlayer* ContestHistoryView::Avatar(std::size_t avatar) const {
    return GetGameObject()->GetComponentAt<HistoryPlayer>(AvatarPath(avatar));
}

std::shared_ptr<CommonUI::CommonPlayer> ContestHistoryView::Shown(std::size_t avatar) const {
    // Relies on refreshSprite having run, which leaves the index at 0 or more. With two champions
    // the third figure gets entry 2, which is past the end, and so a null record.
    const std::size_t entry = static_cast<std::size_t>(pager_.index()) + avatar;
    return entry < _historyList.size() ? _historyList[entry] : nullptr;
}

void ContestHistoryView::OnPlayerClick(std::size_t avatar) {
    if (HistoryPlayer* shown = Avatar(avatar)) shown->OnPlayerClick();
}

} // namespace Vek::Module::NationWar
