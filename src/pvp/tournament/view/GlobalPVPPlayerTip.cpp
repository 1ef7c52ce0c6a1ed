/*
 * Fills the player tip and decides what its buttons do. The player and position come in through
 * SetParameters, which is drawn when the window is shown, or through SetUpdateView, which draws at
 * once; both lead to UpdateView, which blanks the widgets and refills them from _player and the
 * service's model. The model's current stage picks the caption, the score line and the button
 * rules. While the tip is shown, a signal listener refreshes the support widgets; the support
 * click itself changes no widget.
 */
#include "pvp/tournament/view/GlobalPVPPlayerTip.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "pvp/heads/PlayerHeroes.h"
#include "pvp/tournament/model/GlobalPVPModel.h"
#include "pvp/tournament/model/GlobalPVPService.h"
#include "pvp/tournament/model/GlobalPVPSignal.h"
#include "pvp/tournament/view/TournamentRules.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "ui/text/NumberUtil.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerWidgets.h"

#include <algorithm>

namespace Vek::Module::NationWar {

namespace {

// The pointer leads into the service's own model and is null when there is no service, so callers
// test it before use.
GlobalPVPModel* Model() {
    GlobalPVPService* service = TournamentService();
    return service ? &service->model : nullptr;
}

// Text 321 joins the caption (the type name in stage 1, the short server name otherwise)
// and the player's name.
std::string NameLine(const std::string& caption, const std::string& name) {
    // If the pattern cannot be formatted, the two parts are simply joined, so the name still
    // appears.
    const std::string pattern = TournamentText(GlobalPVPPlayerTip::kNameText);
    return Utils::StringUtils::Format(pattern, {caption, name}).value_or(caption + name);
}

bool Supported(const GlobalPVPModel& model, std::uint32_t playerId) {
    return std::find(model.supportPlayerIds.begin(), model.supportPlayerIds.end(), playerId) !=
           model.supportPlayerIds.end();
}

} // namespace

void GlobalPVPPlayerTip::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this,
                                        {{"chanllengeBtn", [this] { ClickChallage(); }},
                                         {"supportBtn", [this] { OnSupportBtnClick(); }},
                                         {"CloseButton", [this] { HideTip(); }}});
    // The old subscription is dropped before a new one is made, so showing the tip twice in a row
    // still leaves one listener. The view is drawn here because SetParameters only stores values.
    OnDeferShow.Add([this] {
        supportListener_.Remove();
        supportListener_ = Engine::Subscription(
            &GlobalPVPSignal::supportPlayerChangeSignal,
            GlobalPVPSignal::supportPlayerChangeSignal.AddListener([this] { OnSupportChange(); }));
        UpdateView();
    });
    OnDeferHide.Add([this] { supportListener_.Remove(); });
    Window::Awake();
}

// The tip forgets its player; its parts go with the object.
void GlobalPVPPlayerTip::OnDestroy() {
    supportListener_.Remove();
    _player.reset();
    Window::OnDestroy();
}

// The values are read by position: player, index, show buttons, hide all buttons. any_cast matches
// the exact type, so an index passed as an unsigned integer counts as missing and becomes 0.
// Missing entries take defaults: {player, 3} gives index 3, buttons shown and nothing hidden. A
// null or empty list leaves the earlier values in place.
void GlobalPVPPlayerTip::SetParameters(UI::Parameters values) {
    Window::SetParameters(values);
    if (!values || values->empty()) return;
    const std::vector<std::any>& list = *values;
    const auto* player = std::any_cast<std::shared_ptr<CommonUI::CommonPlayer>>(&list[0]);
    _player = player ? *player : nullptr;
    const int* index = list.size() > 1 ? std::any_cast<int>(&list[1]) : nullptr;
    _index = index ? *index : 0;
    const bool* show = list.size() > 2 ? std::any_cast<bool>(&list[2]) : nullptr;
    isShowBtn = show ? *show : true;
    const bool* hideAll = list.size() > 3 ? std::any_cast<bool>(&list[3]) : nullptr;
    isHideAllBtn = hideAll ? *hideAll : false;
}

// Serves a tip that is already open: it swaps the player and redraws at once. isHideAllBtn keeps
// its value, so a tip told to hide its buttons goes on doing so.
void GlobalPVPPlayerTip::SetUpdateView(std::shared_ptr<CommonUI::CommonPlayer> player, int index) {
    _player = std::move(player);
    _index = index;
    isShowBtn = true;
    UpdateView();
}

// Blanks widgets only and leaves _player alone, because UpdateView calls this first and then draws
// from _player.
void GlobalPVPPlayerTip::ClearPlayer() {
    Engine::GameObject* self = GetGameObject();
    if (Engine::GameObject* icon = Child(self, "playerIcon"))
        if (auto* portrait = icon->GetComponent<CommonUI::PlayerIcon>()) portrait->source(nullptr);
    SetLabel(Child(self, "nameLabel"), "");
    SetLabel(Child(self, "bpLabel"), "");
    PlayerHeroes::Show(Child(self, "heroIconList"), nullptr);
    SetShown(Child(self, "supportBtn"), false);
    SetShown(Child(self, "supportImage"), false);
}

void GlobalPVPPlayerTip::UpdateView() {
    ClearPlayer();
    if (!_player) return;
    Engine::GameObject* self = GetGameObject();
    if (Engine::GameObject* icon = Child(self, "playerIcon")) {
        auto* portrait = icon->GetComponent<CommonUI::PlayerIcon>();
        // The portrait component is added on the first draw and found again on later ones.
        if (!portrait) portrait = icon->AddComponent<CommonUI::PlayerIcon>();
        portrait->source(_player);
    }
    PlayerHeroes::Show(Child(self, "heroIconList"), _player.get());
    const GlobalPVPModel* model = Model();
    // True only when there is a model, which is why the score block below uses model without
    // testing it again.
    const bool stage1 = model && model->currentStage == GlobalPVPModel::STAGE1;
    std::string caption;
    if (stage1) {
        const int type = TournamentRules::PlayerType(_player->params3);
        const auto& names = GlobalPVPModel::STAGE1_GROUP_NAME();
        // The cast to size_t turns a negative type into a huge number, so one comparison catches
        // both ends of the range and yields an empty name.
        const std::string typeName =
            static_cast<std::size_t>(type) < names.size() ? names[type] : std::string();
        caption = Coloured(TournamentRules::TypeColour(type), typeName);
    } else {
        caption = Coloured(kNameColour, _player->serverShortName);
    }
    SetLabel(Child(self, "nameLabel"), NameLine(caption, Coloured(kNameColour, _player->name)));
    SetLabel(Child(self, "bpLabel"),
             TournamentText(kBattlePointText) + Utils::NumberUtil::FormatNumber(_player->battlePoint));

    std::optional<std::string> score;
    if (stage1) {
        GlobalPVPService* service = TournamentService();
        const std::vector<int> scores = service && service->ports.constant
                                            ? service->ports.constant(kIndexScoreConst)
                                            : std::vector<int>{};
        // An empty result means there is no score to show, and the line is then hidden instead of
        // left with an old text.
        score = TournamentRules::ScoreLine(model->stage1_group, _index, _player->params3, scores);
    }
    Engine::GameObject* scoreLine = Child(self, "sLanbel");
    SetShown(scoreLine, score.has_value());
    if (score) SetLabel(scoreLine, *score);

    ShowSupport(model);
    SetShown(Child(self, "chanllengeBtn"), isShowBtn);
    // Has to come last, since the lines above may just have shown these same three widgets.
    if (isHideAllBtn) {
        SetShown(Child(self, "supportBtn"), false);
        SetShown(Child(self, "supportImage"), false);
        SetShown(Child(self, "chanllengeBtn"), false);
    }
}

// The button and the image exclude each other. In stage 1, or without a model or player, both are
// hidden; later, a player whose id is in supportPlayerIds gets the image and another player gets
// the button.
void GlobalPVPPlayerTip::ShowSupport(const GlobalPVPModel* model) {
    Engine::GameObject* self = GetGameObject();
    const bool open = model && model->currentStage != GlobalPVPModel::STAGE1 && _player;
    const bool supported = open && Supported(*model, _player->playerId);
    SetShown(Child(self, "supportBtn"), open && !supported);
    SetShown(Child(self, "supportImage"), supported);
}

void GlobalPVPPlayerTip::OnSupportChange() {
    if (!_player) return;
    ShowSupport(Model());
    // ShowSupport knows nothing of isHideAllBtn, so the hiding is repeated here; otherwise a
    // support change would bring the widgets back.
    if (isHideAllBtn) {
        SetShown(Child(GetGameObject(), "supportBtn"), false);
        SetShown(Child(GetGameObject(), "supportImage"), false);
    }
}

void GlobalPVPPlayerTip::ClickChallage() {
    const double now = TournamentNow();
    // Clicks less than a second after the last accepted one are dropped and do not restart the
    // wait: of clicks at 10.0, 10.5 and 11.0 the first and third pass. A dropped click also leaves
    // the tip open.
    if (lastBtClickTime && now - *lastBtClickTime < kClickGuardSeconds) return;
    lastBtClickTime = now;
    GlobalPVPService* service = TournamentService();
    const GlobalPVPModel* model = Model();
    if (model && model->currentStage == GlobalPVPModel::STAGE1) {
        if (challageAction) challageAction(_index);
    } else if (model && service && model->currentStage == GlobalPVPModel::STAGE2) {
        // The checks run from general to specific: cool-down, then remaining challenges, then the
        // rank rule for this target. The first that fails gives the message. _index is the
        // target's position in the stage 2 player list, compared with the own position there.
        if (model->stage2_battleCD != 0) {
            TournamentSysmsg(kStage2CoolDownMessage);
        } else if (model->stage2_leftChallengeCount == 0) {
            TournamentSysmsg(kNoChallengeMessage);
        } else {
            switch (TournamentRules::Stage2Attack(_index, model->stage2_selfIdxInPlayerList,
                                                  model->stage2_round, service->Stage2AttackRankInfos())) {
                case TournamentRules::Attack::Send:
                    service->SendGlobalPVPBattle(static_cast<std::uint32_t>(_index));
                    break;
                case TournamentRules::Attack::RefusedRound1:
                    TournamentSysmsg(TournamentRules::kRank1Refused);
                    break;
                case TournamentRules::Attack::RefusedRound2:
                    TournamentSysmsg(TournamentRules::kRank2Refused);
                    break;
                case TournamentRules::Attack::Nothing:
                    break;
            }
        }
    }
    // Reached after a refusal as well as after a sent challenge, and also in stages that have no
    // challenge branch above.
    Hide();
}

void GlobalPVPPlayerTip::OnSupportBtnClick() {
    GlobalPVPService* service = TournamentService();
    if (!service || !_player) return;
    const GlobalPVPModel& model = service->model;
    // Support is closed once stage 3 has moved past ROUND0. This is tested before the full check,
    // so a player with no support left still gets the closed message.
    if (model.currentStage == GlobalPVPModel::STAGE3 && model.stage3_round > GlobalPVPModel::STAGE3_ROUND0) {
        TournamentSysmsg(kSupportClosedMessage);
        return;
    }
    if (service->IsSupportFull()) {
        TournamentSysmsg(kSupportFullMessage);
        return;
    }
    if (Supported(model, _player->playerId)) return;
    const TournamentViewPorts& ports = TournamentViewPorts::Current();
    // The id is copied and the service looked up again on confirmation, so the callback does not
    // depend on the tip, its player or the service still being there.
    const std::uint32_t id = _player->playerId;
    if (ports.confirm)
        ports.confirm(kSupportConfirmMessage, {}, [id] {
            if (GlobalPVPService* known = TournamentService()) known->SendGlobalPVPAddSupport(id);
        });
}

// Closes through the menu port, unlike ClickChallage, which calls Hide(). Without that port only
// the callback runs.
void GlobalPVPPlayerTip::HideTip() {
    if (closePlayerTip) closePlayerTip();
    const TournamentViewPorts& ports = TournamentViewPorts::Current();
    if (ports.closeMenu) ports.closeMenu(kMenuId);
}

} // namespace Vek::Module::NationWar
