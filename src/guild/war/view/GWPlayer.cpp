/*
 * Draws one position of a camp: its platform, and the defender's name, battle points and figure.
 * Setting the index chooses the light or dark platform; setting the record chooses between the
 * empty and the occupied look and hands the player to UpdatePlayerInfo. That redraw runs at once
 * while the component is enabled, otherwise after a short delay once it is enabled. On the other
 * guild's half, a living, unexposed defender on a dark platform stays masked.
 */
#include "guild/war/view/GWPlayer.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UISprite.h"
#include "guild/view/GuildViewKit.h"
#include "guild/war/model/GuildWarService.h"
#include "guild/war/view/GuildWarViews.h"
#include "ui/text/Localized.h"
#include "ui/text/NumberUtil.h"
#include "widgets/icons/CommonPlayer.h"

#include <algorithm>

namespace Vek::Module::GuildWar {
namespace {

using Guild::ChildAt;
using Guild::SetLabel;
using Guild::SetShown;

using Utils::Text;

// Sex 1 picks the second animator; any other value falls back to the first.
std::string AnimatorPath(int sex) {
    return std::string("playerContainer/") + GWPlayer::kAnimators[sex == 1 ? 1 : 0];
}

} // namespace

// Two flags of the record give the states: neither means empty, alive alone means hidden, exposed
// alone means fallen. isExpose ignores the alive flag, so it also holds for a fallen defender.
// Without a record all four are false.
bool GWPlayer::noPerson() const { return _playerVO && !_playerVO->aliveState && !_playerVO->exposeState; }
bool GWPlayer::isHide() const { return _playerVO && _playerVO->aliveState && !_playerVO->exposeState; }
bool GWPlayer::isDie() const { return _playerVO && !_playerVO->aliveState && _playerVO->exposeState; }
bool GWPlayer::isExpose() const { return _playerVO && _playerVO->exposeState; }
bool GWPlayer::HidesDefender() const { return !OwnHalf() && !_isLight && isHide(); }

// Without a service the position counts as the own half, so nothing is masked.
bool GWPlayer::OwnHalf() const { return !views || !views->service || views->service->Model().isOurGuild; }

void GWPlayer::Awake() {
    if (!views) views = GuildWarViews::current;
    MView::Awake();
}

void GWPlayer::index(int value) {
    _index = value;
    updatePlatform();
}

// hideNums lists the dark positions as text, hence the index is compared as a string: with "3" in
// the list, index 3 is dark and index 4 light. Needs _config, so nothing changes before that is
// set.
void GWPlayer::updatePlatform() {
    if (!_config || !views || !views->service) return;
    const auto hidden = hideNums(*_config, views->service->Model().level);
    const std::string own = std::to_string(_index);
    _isLight = std::find(hidden.begin(), hidden.end(), own) == hidden.end();
    SetShown(GetGameObject(), "platform/light", _isLight);
    SetShown(GetGameObject(), "platform/dark", !_isLight);
}

void GWPlayer::playerVO(std::shared_ptr<GWPlayerVO> vo) {
    _playerVO = std::move(vo);
    if (OwnHalf()) {
        if (_playerVO && _playerVO->player) player(_playerVO->player);
        // The emptiness test comes after the player is set, because noPersonView clears the player
        // again.
        if (noPerson())
            noPersonView();
        else
            havePersonView();
        return;
    }
    // On the other half the figure shows even for an empty position.
    havePersonView();
    if (_playerVO) player(_playerVO->player);
}

// While disabled the player is only stored; the refresh started by OnEnable draws it later.
void GWPlayer::player(std::shared_ptr<CommonUI::CommonPlayer> value) {
    _player = std::move(value);
    if (_isEnable) UpdatePlayerInfo();
}

void GWPlayer::noPersonView() {
    Engine::GameObject* self = GetGameObject();
    SetShown(self, "playerContainer", false);
    SetShown(self, "shadow", true);
    SetShown(self, "nameLabel", false);
    SetShown(self, "bpLabel", false);
    player(nullptr);
}

void GWPlayer::havePersonView() {
    Engine::GameObject* self = GetGameObject();
    SetShown(self, "playerContainer", true);
    SetShown(self, "shadow", false);
    SetShown(self, "nameLabel", true);
    SetShown(self, "bpLabel", true);
}

void GWPlayer::OnEnable() {
    MView::OnEnable();
    // Stops a refresh still waiting from an earlier enable, so only one is pending.
    if (_time.IsRunning()) StopRoutine(_time);
    _time = StartRoutine(RefreshLater());
    _isEnable = true;
}

void GWPlayer::OnDisable() {
    if (_time.IsRunning()) StopRoutine(_time);
    _isEnable = false;
    MView::OnDisable();
}

Engine::Routine GWPlayer::RefreshLater() {
    co_await Engine::WaitSeconds{kRefreshDelay};
    UpdatePlayerInfo();
}

void GWPlayer::UpdatePlayerInfo() {
    if (!views || !views->service) {
        Core::Debugger::LogWarning("Guildservice is null");
        return;
    }
    Engine::GameObject* self = GetGameObject();
    const bool own = OwnHalf();
    SetShown(self, "exposeLabel", own && !_isLight && isExpose());
    const bool hidden = HidesDefender();
    // Stays 0 for a masked defender, so the figure does not give away the sex; the avatar below
    // likewise falls back to "Lord0".
    int newModel = 0;
    if (hidden) {
        SetLabel(self, "nameLabel", Text(kHiddenNameText));
        SetLabel(self, "bpLabel", Text(kHiddenPowerText));
    } else if (_player) {
        SetLabel(self, "nameLabel", _player->name);
        SetLabel(self, "bpLabel",
                 Text(kBattlePowerText) + Utils::NumberUtil::FormatNumber(_player->battlePoint));
        newModel = _player->sex == CommonUI::CommonPlayer::WOMAN ? 1 : 0;
    } else if (own) {
        SetLabel(self, "nameLabel", std::string());
        SetLabel(self, "bpLabel", std::string());
    }
    // Both figures go off first, so a change of sex never leaves two standing.
    for (int sex = 0; sex < 2; ++sex) SetShown(self, AnimatorPath(sex), false);
    // The avatar of the defender's sex wears the defender's lord figure.
    const int avatarSex = _player && !hidden && _player->sex == CommonUI::CommonPlayer::WOMAN ? 1 : 0;
    if (Engine::GameObject* avatar = ChildAt(self, AnimatorPath(avatarSex) + "/avatar"))
        if (auto* sprite = avatar->GetComponent<Engine::UISprite>())
            sprite->spriteName = "Lord" + std::to_string(_player && !hidden ? _player->lord() : 0);
    // The wanted figure replaces the current one.
    animator_ = newModel;
    Engine::GameObject* figure = ChildAt(self, AnimatorPath(newModel));
    if (!figure) return;
    figure->SetActive(true);
    // A fallen defender holds the "lost_pos" clip; all other states play "pos".
    playedClip_ = isDie() ? "lost_pos" : "pos";
    if (auto* animation = figure->GetComponent<Engine::Animation>()) animation->Play(playedClip_);
}

} // namespace Vek::Module::GuildWar
