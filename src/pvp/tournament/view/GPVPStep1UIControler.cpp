/*
 * Copies the stage-1 state of the model into the panel's labels and sprites. UpdateUI does the
 * full pass: it stores the model, draws badge, challenge count and score bar, then lets SetGroup
 * and UpdataCd adjust the result. It also hooks UpdataCd into the model, so the cool-down can be
 * redrawn alone between full passes. OnDestroy removes that hook, which would otherwise call into
 * a destroyed panel.
 */
#include "pvp/tournament/view/GPVPStep1UIControler.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "pvp/tournament/model/GlobalPVPModel.h"
#include "pvp/tournament/model/GlobalPVPService.h"
#include "pvp/tournament/view/TournamentRules.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "ui/text/ColorPalette.h"
#include "ui/text/TimeToString.h"

#include <cmath>

namespace Vek::Module::NationWar {

namespace {

// Gives null both when the child is missing and when it lacks the component, so each widget is
// checked before use.
template <class T>
T* Part(Engine::GameObject* root, std::string_view path) {
    Engine::GameObject* object = Child(root, path);
    return object ? object->GetComponent<T>() : nullptr;
}

void Show(Engine::Component* part, bool shown) {
    if (part) SetShown(part->GetGameObject(), shown);
}

} // namespace

void GPVPStep1UIControler::Awake() { FindParts(); }

// Searches once, whether Awake or UpdateUI comes first.
void GPVPStep1UIControler::FindParts() {
    if (found_) return;
    found_ = true;
    Engine::GameObject* self = GetGameObject();
    upIcon = Part<Engine::UISprite>(self, "upIcon");
    upIconLabel = Part<Engine::UILabel>(self, "upIconLabel");
    progressContainer = Child(self, "progressContainer");
    progressSp = Part<Engine::UISprite>(self, "progressContainer/progressSp");
    progressLabel = Part<Engine::UILabel>(self, "progressContainer/progressLabel");
    challageLabel = Part<Engine::UILabel>(self, "challageLabel");
    upCdLabel = Part<Engine::UILabel>(self, "upCdLabel");
    rankLabel = Part<Engine::UILabel>(self, "rankLabel");
}

void GPVPStep1UIControler::UpdateUI(GlobalPVPModel& shown) {
    FindParts();
    model = &shown;
    // UpdataCd places its label by this copy, while SetGroup reads the model; a changed group
    // therefore reaches the cool-down label only with the next UpdateUI.
    group = static_cast<float>(shown.stage1_group);
    challageTotalNum = static_cast<std::int32_t>(shown.stage1_challengeTotalCount);
    UpdateUpIcon(shown.stage1_group + 1);
    UpdateChallageNum();
    // Must come before SetGroup: this call shows the score text and sets a partial bar, which
    // SetGroup then overrides in the top group.
    UpdateProgressLabel(shown.stage1_UpLevelscore, shown.stage1_score);
    shown.stage1_UpBattleCDAction = [this] { UpdataCd(); };
    SetGroup();
    UpdataCd();
}

// A group above the top one shows the top one's badge and name.
void GPVPStep1UIControler::UpdateUpIcon(std::uint32_t n) {
    const std::uint32_t shown = TournamentRules::BadgeGroup(n - 1);
    if (upIcon) {
        upIcon->spriteName = kGroupIcon + std::to_string(shown + 1);
        Show(upIcon, true);
    }
    const auto& names = GlobalPVPModel::STAGE1_GROUP_NAME();
    if (upIconLabel && shown < names.size()) upIconLabel->text(names[shown]);
}

void GPVPStep1UIControler::UpdateChallageNum() {
    if (!challageLabel || !model) return;
    challageLabel->text(TournamentText(kChallengeText) + std::to_string(model->stage1_leftChallengeCount) +
                        "/" + std::to_string(model->stage1_challengeTotalCount));
    Show(challageLabel, true);
}

// The bar takes whole units, so the computed width is rounded to the nearest one instead of being
// cut off.
void GPVPStep1UIControler::UpdateProgressLabel(std::uint32_t total, std::uint32_t value) {
    leftScale = static_cast<float>(value);
    totalScale = static_cast<float>(total);
    if (progressSp) {
        progressSp->width(
            static_cast<int>(std::lround(TournamentRules::ScoreBarWidth(value, total, progressLength))));
        Show(progressSp, true);
    }
    if (progressLabel) {
        progressLabel->text(std::to_string(value) + "/" + std::to_string(total));
        Show(progressLabel, true);
    }
}

void GPVPStep1UIControler::SetGroup() {
    if (!model) return;
    // In the top group there is no next threshold: the bar is drawn full, the score text is
    // hidden, and stage1_score is printed as the rank.
    if (model->stage1_group >= TournamentRules::kTopGroup) {
        if (progressSp) {
            progressSp->width(static_cast<int>(progressLength));
            Show(progressSp, true);
        }
        Show(progressLabel, false);
        if (rankLabel) {
            rankLabel->text(TournamentText(kRankText) + std::to_string(model->stage1_score));
            Show(rankLabel, true);
        }
        return;
    }
    // Below the top group a rank left from an earlier update is cleared and hidden; the score text
    // has already been shown again by UpdateProgressLabel.
    if (rankLabel) {
        rankLabel->text("");
        Show(rankLabel, false);
    }
}

// Called by UpdateUI and by the model's hook. A cool-down of 0 hides the label; any other value
// shows it again, so the text is rebuilt on each call.
void GPVPStep1UIControler::UpdataCd() {
    if (!upCdLabel || !model) return;
    if (model->stage1_battleCD == 0) {
        Show(upCdLabel, false);
        return;
    }
    Show(upCdLabel, true);
    const bool top = group >= static_cast<float>(TournamentRules::kTopGroup);
    Engine::GameObject* object = upCdLabel->GetGameObject();
    const Engine::Vector3 at = object->LocalPosition();
    // Only the height depends on the group, 11 in the top one and 53 below it; x and z keep the
    // values they had.
    object->SetLocalPosition({at.x, top ? kTopCoolDownHeight : kCoolDownHeight, at.z});
    const std::string time = Utils::TimeToString::ToMMSS(model->stage1_battleCD);
    const std::string colour(Utils::ColorPalette::ColorTextById(top ? kTopCoolDownColour : kCoolDownColour));
    upCdLabel->text(TournamentText(top ? kTopCoolDownText : kCoolDownText) + Coloured(colour, time));
}

// The labels go with the object; the model (which may already be gone at shut-down) is
// reached through the service.
void GPVPStep1UIControler::OnDestroy() {
    if (GlobalPVPService* service = TournamentService()) service->model.stage1_UpBattleCDAction = nullptr;
    model = nullptr;
}

} // namespace Vek::Module::NationWar
