/*
 * Draws one city on the war map: its flag, its sword, raid mark and bubble, and its construction
 * bar. setData supplies the camp and its config, and campAliveNum then triggers updateEffect,
 * which derives the status that the bubble and the flag both read. OnModelChange is the lighter
 * path: it redraws for a switch between view and deploy mode without working the status out again.
 * Reward and reminder share a single bubble object, and the reward takes precedence.
 */
#include "guild/war/view/GWCityEffect.h"

#include "data/config/ConstVars.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/SpriteFrameAnimation.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "guild/model/GuildModel.h"
#include "guild/view/GuildViewKit.h"
#include "guild/war/model/GuildWarService.h"
#include "guild/war/view/GuildWarViews.h"
#include "player/account/UserData.h"
#include "proto/S_Guild_Info_0x481.h"

namespace Vek::Module::GuildWar {
namespace {

using Guild::ChildAt;
using Guild::SetShown;

// The account's guild status bits: a build made today (1), a trial battle fought today (2).
constexpr int kBuiltTodayBit = 1, kTrialTodayBit = 2;
// The lowest guild level at which the trial reminder can appear.
constexpr int kTrialGuildLevel = 2;

} // namespace

void GWCityEffect::Awake() {
    if (!views) views = GuildWarViews::current;
    // The flag waves: a frame animation over its sprite, unless the template brings one.
    if (Engine::GameObject* flag = ChildAt(GetGameObject(), "sp"))
        if (!flag->GetComponent<Engine::SpriteFrameAnimation>())
            flag->AddComponent<Engine::SpriteFrameAnimation>();
    // May be null when the object has no alpha tween; OnModelChange tests for that before it
    // replays the fade.
    tweenAlpha = GetGameObject()->GetComponent<Engine::TweenAlpha>();
    MView::Awake();
}

// Keeps the previous config when the new camp is null or has none, so the city can still draw its
// flag and bubble. The camp pointer is stored and read again in OnModelChange, so the camp has to
// stay alive until another one is set.
void GWCityEffect::setData(const GWCampVO* vo) {
    if (vo && vo->config) _config = vo->config;
    _vo = vo;
    updateHammer(vo);
}

// Besides storing the count, this is what starts the full redraw, so setData should have run
// before it: updateEffect returns without a config.
void GWCityEffect::campAliveNum(int value) {
    _campAliveNum = value;
    updateEffect();
}

// Only the first value of the row counts. A missing service, row or value reads as switched on.
bool GWCityEffect::SwitchedOff(int constId) const {
    GuildWarService* service = views ? views->service : nullptr;
    const Core::PB::ConstVarsConfig* row = service ? service->ConstRow(constId) : nullptr;
    const auto values = row ? Core::GetIntValues(*row) : std::span<const std::int32_t>{};
    return !values.empty() && values.front() == kSwitchedOff;
}

// Works out the status first and then draws from it, since SetBubble and Flag both depend on
// _currentStatus.
void GWCityEffect::updateEffect() {
    GuildWarService* service = views ? views->service : nullptr;
    if (!service || !_config) return;
    const GWModel& model = service->Model();
    // The model's lists number the camps of both sides in one range: camp 5 stays 5, or becomes 21
    // when guildSide is 1.
    _currentId = _config->campId() + (service->guildSide() == 1 ? 16 : 0);
    // The first matching list wins, so the order matters: a camp that is both attackable and due a
    // reward counts as Attackable. For the own guild a collected camp is not marked here;
    // SetReward looks at that list itself.
    if (Contains(model.allowAttackList, _currentId))
        _currentStatus = Attackable;
    else if (!model.isOurGuild && Contains(model.alreadyGetList, _currentId))
        _currentStatus = Collected;
    else if (Contains(model.rewardList, _currentId))
        _currentStatus = RewardDue;
    else if (Contains(model.failList, _currentId))
        _currentStatus = Fallen;
    else
        _currentStatus = Idle;
    const bool raid =
        model.guildState == Battle && !model.canRaidList.empty() && Contains(model.canRaidList, _currentId);
    SetShown(GetGameObject(), "tuxiGT", raid);
    SetBubble();
    Flag();
}

// Shows or hides an existing bubble as the deploy mode changes, without deciding anew whether one
// is due. The flag and the construction bar also depend on that mode, so both are redrawn.
void GWCityEffect::OnModelChange() {
    GuildWarService* service = views ? views->service : nullptr;
    if (!service) return;
    if (hasReward || hasBubble) {
        SetShown(GetGameObject(), "reward", !service->isDeployUI);
        // Back in the view mode the bubble fades in again.
        if (!service->isDeployUI)
            if (tweenAlpha) {
                // Rewinding first makes the fade run from its start even if it has already
                // finished.
                tweenAlpha->ResetToBeginning();
                tweenAlpha->PlayForward();
            }
    }
    Flag();
    updateHammer(_vo);
}

// Chooses between white and the side's colour, then applies the choice to the still sprite and to
// the frame animation.
void GWCityEffect::Flag() {
    GuildWarService* service = views ? views->service : nullptr;
    if (!service) return;
    const GWModel& model = service->Model();
    // White marks a camp that is collected, due a reward or fallen. On the own guild's map it
    // appears only in deploy mode, and while the state is Deploying it does not appear at all.
    const bool white =
        (!model.isOurGuild || service->isDeployUI) && model.guildState != Deploying &&
        (_currentStatus == Collected || _currentStatus == RewardDue || _currentStatus == Fallen);
    if (white) {
        flagSprite = "T_WhiteFlag_0001";
        flagPrefix = "T_WhiteFlag_";
    } else if (service->guildSide() == 1) {
        flagSprite = "T_BlueFlag_0001";
        flagPrefix = "T_BlueFlag_";
    } else {
        flagSprite = "T_RedFlag_0001";
        flagPrefix = "T_RedFlag_";
    }
    Engine::GameObject* flag = ChildAt(GetGameObject(), "sp");
    if (!flag) return;
    if (auto* sprite = flag->GetComponent<Engine::UISprite>()) {
        sprite->spriteName = flagSprite;
        sprite->MakePixelPerfect();
    }
    if (auto* spa = flag->GetComponent<Engine::SpriteFrameAnimation>()) {
        spa->namePrefix = flagPrefix;
        // The frame list is built from the prefix, so it has to be rebuilt after the prefix
        // changes and before Play, or the old colour would keep waving.
        spa->RebuildSpriteList();
        spa->Play();
    }
}

// Leaves the bubble alone in deploy mode. SetReward runs first because SetRepointBubble gives way
// once hasReward is set.
void GWCityEffect::SetBubble() {
    GuildWarService* service = views ? views->service : nullptr;
    if (!service || service->isDeployUI) return;
    SetReward();
    SetRepointBubble();
}

// Decides on the sword and the reward bubble, and records the result in hasReward for
// SetRepointBubble and OnModelChange.
void GWCityEffect::SetReward() {
    GuildWarService* service = views ? views->service : nullptr;
    if (!service || !_config) return;
    const GWModel& model = service->Model();
    hasReward = false;
    bool due = false;
    // On the own map, or before the battle, there is no sword, and a reward is due only after the
    // war has ended, for a camp with survivors that is not yet collected.
    if (model.isOurGuild || model.guildState <= Deploying) {
        SetShown(GetGameObject(), "sword", false);
        due = model.guildState == Ended && _config->reward && _campAliveNum > 0 &&
              !Contains(model.alreadyGetList, _currentId);
    } else {
        // On the other guild's map the sword marks an attackable camp during battle, and the
        // status alone tells whether a reward is due.
        SetShown(GetGameObject(), "sword", model.guildState == Battle && _currentStatus == Attackable);
        due = _config->reward && _currentStatus == RewardDue;
    }
    hasReward = due;
    SetShown(GetGameObject(), "reward", due);
    if (due)
        if (Engine::GameObject* icon = ChildAt(GetGameObject(), "reward/rewardIcon"))
            if (auto* sprite = icon->GetComponent<Engine::UISprite>())
                sprite->spriteName = "T_Item_" + std::to_string(_config->reward->id());
}

// Shows a reminder bubble on the own guild's map, with one condition per camp id. It reuses the
// reward object, so it stands back while a reward is shown there.
void GWCityEffect::SetRepointBubble() {
    GuildWarService* service = views ? views->service : nullptr;
    if (!service || !_config || hasReward || !service->Model().isOurGuild) return;
    const Guild::GuildModel* guild = views->guildModel;
    const Core::UserData* user = views->userData;
    // Without user data the status is 0, so the daily bits below read as not yet done.
    const std::uint32_t status = user ? user->Account.guildStatus : 0;
    bool on = false;
    switch (_config->campId()) {
        case 1:
            on = user && user->Account.treasureFlag == 1;
            break;
        case 2:
            // Applicants count only for a member whose job is not 0.
            on = guild && guild->SelfJob() != 0 && guild->selfGuild && guild->selfGuild->appliers() != 0;
            break;
        case 3:
            if (SwitchedOff(kCraftSwitchConst)) return;
            on = guild && guild->hasCraftRedPoint && views->menuUnlocked && views->menuUnlocked(kCraftMenu);
            break;
        case 5:
        case 6:
        case 7:
        case 8:
            // The four build camps share one condition, and a single construction clears all of
            // them: status 2 has the built bit set, status 4 has only the trial bit.
            on = guild && guild->buildable && ((status >> kBuiltTodayBit) & 1) == 0;
            break;
        case 9:
            on = service->Model().signUp;
            break;
        case 10:
            if (SwitchedOff(kClashSwitchConst)) return;
            on = views->clashRedPoint && views->clashRedPoint();
            break;
        case 11:
            on = guild && guild->guildLevel() >= kTrialGuildLevel && ((status >> kTrialTodayBit) & 1) == 0;
            break;
        default:
            break;
    }
    hasBubble = on;
    SetShown(GetGameObject(), "reward", on);
    if (on)
        if (Engine::GameObject* icon = ChildAt(GetGameObject(), "reward/rewardIcon"))
            if (auto* sprite = icon->GetComponent<Engine::UISprite>()) sprite->spriteName = _config->bubble();
}

// Shows the construction bar outside battle and deploy mode, for a camp with some progress that is
// not yet at its top level.
void GWCityEffect::updateHammer(const GWCampVO* vo) {
    GuildWarService* service = views ? views->service : nullptr;
    Engine::GameObject* group = ChildAt(GetGameObject(), "buildInfo");
    if (!service || !group) return;
    const bool hidden = service->Model().guildState == Battle || service->isDeployUI || !vo;
    // hidden covers a null camp, so it has to be tested before vo is read. With three
    // descriptions, levels 0 to 2 can show the bar and level 3 hides it.
    const bool shown = !hidden && (vo->exp > 0 || vo->buildLevel > 0) && !vo->description.empty() &&
                       static_cast<std::size_t>(vo->buildLevel) < vo->description.size();
    group->SetActive(shown);
    if (!shown) return;
    const std::vector<int> steps = service->buildExps();
    const auto level = static_cast<std::size_t>(vo->buildLevel);
    // A level without a step (or a zero step) shows a full bar.
    const int step = level < steps.size() ? steps[level] : 0;
    // With a step of 200 and 50 exp the bar stands at 0.25; the test for a positive step also
    // prevents a division by zero.
    const float value = step > 0 ? static_cast<float>(vo->exp) / static_cast<float>(step) : 1.f;
    if (Engine::GameObject* bar = ChildAt(group, "progress"))
        if (auto* progress = bar->GetComponent<Engine::UIProgressBar>()) progress->value(value);
}

} // namespace Vek::Module::GuildWar
