/*
 * Ties one camp object to a camp record in the guild-war model. Setting the id looks the record
 * up, and initData fills the name, lock text, build level and effect marker from it. A touch is
 * then routed by the shown half, the deployment mode and the war's state to a pop-up, a reward
 * request, a raid confirmation or a facility's window. The labels do not follow the model by
 * themselves, so initData has to run again when the model or the shown half changes. A touch
 * without a record only logs an error.
 */
#include "guild/war/view/GuildWarCity.h"

#include "core/Debugger.h"
#include "data/config/ConstVars.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "guild/model/GuildModel.h"
#include "guild/view/GuildViewKit.h"
#include "guild/war/model/GuildWarService.h"
#include "guild/war/view/GWCityEffect.h"
#include "guild/war/view/GuildWarViews.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::GuildWar {
namespace {

using Guild::BindClick;
using Guild::SetLabel;
using Guild::SetShown;

// The camps' windows, opened with the camp object.
struct CampWindow {
    // Compared with the config row's campId, not with the object's own id.
    int row;
    int menu;
};
constexpr CampWindow kCampWindows[] = {{1, 100}, {2, 109}, {4, 147}, {9, 206}, {10, 379}, {11, 160}};
// The clash row also stands in the table above and gets its window there. The craft row does not,
// so OpenModule has a branch of its own for it.
constexpr int kCraftRow = 3, kClashRow = 10, kCraftMenu = 512;
constexpr int kFirstOutpostRow = 12, kLastOutpostRow = 16;
constexpr int kRaidCard = 7;
// "{0} opens at guild level {1}": the lock text of a camp the guild has not reached.
constexpr int kGuildAlertText = 3000;

} // namespace

void GuildWarCity::Awake() {
    if (!views) views = GuildWarViews::current;
    BindClick(
        GetGameObject(), "btn", [this] { ClickCampBtn(); }, this, "ClickCampBtn");
    cityNameLabel = GetGameObject()->GetComponentAt<Engine::UILabel>("city_name/Label");
    MView::Awake();
}

// Looked up anew on each call; null when the object has no "effect" child or that child carries no
// marker.
GWCityEffect* GuildWarCity::cityEffect() const {
    Engine::GameObject* marker = Guild::ChildAt(GetGameObject(), "effect");
    return marker ? marker->GetComponent<GWCityEffect>() : nullptr;
}

// Loads the camp as well, so no separate initData is needed after setting the id.
void GuildWarCity::id(int value) {
    _id = value;
    initData();
}

// True only when this camp's config row is the given one and the first value of the constant
// equals kSwitchedOff. A missing constant or an empty list counts as switched on. Since a
// different row gives false, callers can ask about the craft and clash rows without first checking
// which camp this is.
bool GuildWarCity::SwitchedOff(int row, int constId) const {
    if (!campVo_ || !campVo_->config || campVo_->config->campId() != row) return false;
    const Core::PB::ConstVarsConfig* constant = views->service->ConstRow(constId);
    const auto values = constant ? Core::GetIntValues(*constant) : std::span<const std::int32_t>{};
    return !values.empty() && values.front() == GWCityEffect::kSwitchedOff;
}

void GuildWarCity::initData() {
    GuildWarService* service = views ? views->service : nullptr;
    if (!service) {
        Core::Debugger::LogWarning("GuildWarService is null");
        return;
    }
    const GWModel& model = service->Model();
    // The sides number their camps 16 apart. On side 1 the object with id 3 looks up key 19 in
    // BlueCampDic; otherwise it looks up key 3 in redCampDic.
    const int key = service->guildSide() == 1 ? _id + 16 : _id;
    const auto& camps = service->guildSide() == 1 ? model.BlueCampDic : model.redCampDic;
    const auto found = camps.find(key);
    campVo_ = found == camps.end() ? nullptr : found->second;
    if (!campVo_ || !campVo_->config) return;
    const GWConfig& row = *campVo_->config;
    if (cityNameLabel) cityNameLabel->text(row.campName());
    updateBuildLevel();
    const int guildLevel = views->guildModel ? views->guildModel->guildLevel() : 0;
    // No lock text is shown for a switched-off camp or on the enemy half. Otherwise the level
    // decides: with an open level of 5 a guild at level 4 sees the text, and at level 5 it is
    // gone.
    const bool open = SwitchedOff(kCraftRow, GWCityEffect::kCraftSwitchConst) ||
                      SwitchedOff(kClashRow, GWCityEffect::kClashSwitchConst) ||
                      guildLevel >= row.openLevel() || !model.isOurGuild;
    SetLabel(GetGameObject(), "alertLabel",
             open ? std::string()
                  : Utils::StringUtils::Format(Utils::Localized::Instance().Replace(kGuildAlertText),
                                               {row.moduleName(), row.openLevel()})
                        .value_or(std::string()));
    if (GWCityEffect* marker = cityEffect()) {
        marker->setData(campVo_.get());
        marker->campAliveNum(campVo_->aliveNum);
    }
}

// Only build camps on the own half show a level. In the other cases the label is emptied, so a
// level written earlier does not stay when the half changes.
void GuildWarCity::updateBuildLevel() {
    const GuildWarService* service = views ? views->service : nullptr;
    const int row = campVo_ && campVo_->config ? campVo_->config->campId() : 0;
    const bool shown = service && service->Model().isOurGuild && row >= GuildWarService::buildCampStartId &&
                       row <= GuildWarService::buildCampEndId;
    SetLabel(GetGameObject(), "buildLevelLabel",
             shown
                 ? Utils::Localized::Instance().Replace(kBuildLevelText) + std::to_string(campVo_->buildLevel)
                 : std::string());
}

// The record's number, which the model's lists are searched for; 0 means that no record is loaded.
int GuildWarCity::campId() const { return campVo_ ? campVo_->campId : 0; }

// ClickEnemyCity asks this first, so canRaidList is consulted only for camps in neither of these
// lists.
bool GuildWarCity::notRaid() const {
    const GWModel& model = views->service->Model();
    return Contains(model.allowAttackList, campId()) || Contains(model.failList, campId());
}

// The test of alreadyGetList keeps a collected reward from being requested again; such a camp
// opens its pop-up instead.
bool GuildWarCity::haveEnemyReward() const {
    const GWModel& model = views->service->Model();
    return campVo_ && campVo_->config && campVo_->config->reward && Contains(model.rewardList, campId()) &&
           !Contains(model.alreadyGetList, campId());
}

// The order of the tests matters: deployment mode counts only on the own half, and a reward is
// requested only outside deployment. A camp with no reward due falls through to its facility's
// window.
void GuildWarCity::ClickCampBtn() {
    GuildWarService* service = views ? views->service : nullptr;
    if (!campVo_ || !service) {
        Core::Debugger::LogError("ClickCampBtn campVo == null");
        return;
    }
    const GWModel& model = service->Model();
    if (!model.isOurGuild)
        ClickEnemyCity();
    else if (service->isDeployUI)
        ClickSelfCity();
    else if ((model.guildState == Battle || model.guildState == Ended) && model.OnOurCityReward(*campVo_))
        service->sendGetReward(campVo_->campId);
    else
        OpenModule();
}

void GuildWarCity::ClickSelfCity() { views->OpenWith(kCampMenu, "setData", {campVo_}); }

void GuildWarCity::ClickEnemyCity() {
    GuildWarService* service = views->service;
    if (notRaid()) {
        if (haveEnemyReward())
            service->sendGetReward(campVo_->campId);
        else
            views->OpenWith(kCampMenu, "setData", {campVo_});
        return;
    }
    if (!Contains(service->Model().canRaidList, campId())) {
        views->Sysmsg(kOutOfReachMessage);
        return;
    }
    // The row is read now and captured by value, so the confirmation sends the camp that was
    // touched even if this object holds another record by then.
    const int row = campVo_->RowId();
    if (views->confirm)
        views->confirm(kRaidConfirm, [service, row] { service->sendGuildWarCardUse(kRaidCard, 0, row); });
}

void GuildWarCity::OpenModule() {
    GuildWarService* service = views->service;
    const GWConfig* row = service->getCampInfo(_id);
    if (!row) return;
    const int guildLevel = views->guildModel ? views->guildModel->guildLevel() : 0;
    const bool clashOff = SwitchedOff(kClashRow, GWCityEffect::kClashSwitchConst);
    const bool craftOff = SwitchedOff(kCraftRow, GWCityEffect::kCraftSwitchConst);
    // Below the open level a switched-off camp reports its switch first, because a higher guild
    // level would not open it.
    if (guildLevel < row->openLevel()) {
        if (clashOff)
            views->Sysmsg(kClashOffMessage);
        else if (craftOff)
            views->Sysmsg(kCraftOffMessage);
        else if (views->showSysmsgArgs)
            views->showSysmsgArgs(kLockedMessage, {row->moduleName(), std::to_string(row->openLevel())});
        return;
    }
    const int rowId = row->campId();
    for (const CampWindow& window : kCampWindows) {
        if (window.row != rowId) continue;
        // The clash window is opened from the table, so its switch has to be tested here, before
        // the general case.
        if (rowId == kClashRow && clashOff) {
            views->Sysmsg(kClashOffMessage);
            return;
        }
        // These windows receive the camp object itself, while the build menu below receives the
        // camp's record.
        views->OpenWith(window.menu, "setData", {this});
        return;
    }
    if (rowId == kCraftRow) {
        if (craftOff)
            views->Sysmsg(kCraftOffMessage);
        else
            views->OpenMenu(kCraftMenu);
    } else if (rowId >= GuildWarService::buildCampStartId && rowId <= GuildWarService::buildCampEndId) {
        views->OpenWith(kBuildMenu, "setData", {campVo_});
    } else if (rowId >= kFirstOutpostRow && rowId <= kLastOutpostRow && views->service) {
        // Outposts are counted from 0: row 12 sends 0 and row 16 sends 4.
        views->service->SendGuildOutpos(rowId - kFirstOutpostRow);
    }
}

// The flag starts as true, so "city_info" is expected to be shown at first; a call that changes
// nothing returns early.
void GuildWarCity::setVisible(bool active) {
    if (active == isVisible) return;
    isVisible = active;
    SetShown(GetGameObject(), "city_info", active);
}

void GuildWarCity::UpdateEffect() {
    if (GWCityEffect* marker = cityEffect()) marker->updateEffect();
}

} // namespace Vek::Module::GuildWar
