/*
 * Drives the bar over the camp map from the service's GWModel and the guild model. initView fills
 * each block, then hooks the model's per-second callback and the guild-change packet, which keep
 * the clock and the guild block current; OnDestroy undoes both. The deployment mode is the
 * service's isDeployUI flag: UIModelChange flips it, and the visibility of the buttons and reports
 * is worked out from it together with the guild state. Each buff icon is a small cell that looks
 * up its card by id and shows the description while pressed.
 */
#include "guild/war/view/GWMainUIView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIPlayTween.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "guild/model/GuildModel.h"
#include "guild/view/GuildViewKit.h"
#include "guild/war/model/GuildWarService.h"
#include "guild/war/view/GuildWarMap.h"
#include "guild/war/view/GuildWarViews.h"
#include "net/PacketManager.h"
#include "player/account/UserData.h"
#include "proto/S_Guild_InfoChange_0x484.h"
#include "proto/S_Guild_Info_0x481.h"
#include "ui/text/DateTimeUtils.h"
#include "ui/text/Localized.h"
#include "ui/text/StringLangUtil.h"
#include "ui/text/StringUtils.h"

#include <cmath>

namespace Vek::Module::GuildWar {
namespace {

using Guild::BindClick;
using Guild::ChildAt;
using Guild::SetLabel;
using Guild::SetShown;

using Utils::Text;

} // namespace

void GWBuffCell::Awake() {
    if (!views) views = GuildWarViews::current;
    if (Engine::GameObject* icon = ChildAt(GetGameObject(), "icon"))
        Engine::UIEventListener::Get(icon)->onPress = {
            [this](Engine::GameObject*, bool pressed) { pressed ? onShowTip() : onHideTip(); }, this,
            "onShowTip"};
    MView::Awake();
}

// Setting the id redraws the cell at once, so a reused icon never keeps the former card's picture.
void GWBuffCell::id(int value) {
    id_ = value;
    updateCell();
}

// An id without a card row falls back to picture "T_GW_Buff0" and an empty description.
void GWBuffCell::updateCell() {
    const GWCardConfig* row = views && views->service ? views->service->getCardInfo(id_) : nullptr;
    if (Engine::GameObject* icon = ChildAt(GetGameObject(), "icon"))
        if (auto* sprite = icon->GetComponent<Engine::UISprite>())
            sprite->spriteName = "T_GW_Buff" + std::to_string(row ? row->buffType() : 0);
    SetLabel(GetGameObject(), "bg/desc", row ? row->desc() : std::string());
}

void GWBuffCell::onShowTip() {
    Engine::GameObject* tip = ChildAt(GetGameObject(), "bg");
    if (!tip) return;
    const GWCardConfig* row = views && views->service ? views->service->getCardInfo(id_) : nullptr;
    SetLabel(tip, "desc", row ? row->desc() : std::string());
    tip->SetLocalPosition(kTipOffset);
    tip->SetActive(true);
}

void GWBuffCell::onHideTip() { SetShown(GetGameObject(), "bg", false); }

void GWMainUIView::Awake() {
    if (!views) views = GuildWarViews::current;
    Engine::GameObject* self = GetGameObject();
    BindClick(
        self, "modelEntryBtn", [this] { UIModelChange(); }, this, "UIModelChange");
    BindClick(
        self, "modelExitBtn", [this] { UIModelChange(); }, this, "UIModelChange");
    BindClick(
        self, "noticeBtnObj", [this] { onWarNoticeClick(); }, this, "onWarNoticeClick");
    BindClick(
        self, "adviceBtn", [this] { onAdviceClick(); }, this, "onAdviceClick");
    BindClick(
        self, "allDeployBtn", [this] { views->service->sendAllDeploy(0); }, this, "setAllCamp");
    // Withdrawing everyone (1) is sent only from the confirmation's callback, while deploying
    // everyone (0) goes out at once. The callback captures the service and not the bar, so it does
    // not depend on the bar still being there.
    BindClick(
        self, "allUnLoadBtn",
        [this] {
            GuildWarService* service = views->service;
            if (views->confirm) views->confirm(436, [service] { service->sendAllDeploy(1); });
        },
        this, "setUnloadAllCamp");
    Engine::GameObject* bottom = ChildAt(self, "BottomObject");
    Engine::GameObject* enemy = ChildAt(self, "EnemyBtnObject");
    for (Engine::UIPlayTween* play : self->GetComponentsInChildren<Engine::UIPlayTween>(true)) {
        Engine::GameObject* target = play->tweenTarget.Get();
        // The null test comes first: if a block is missing from the bar, its pointer is null too
        // and would match a play-tween without a target.
        if (!target || (target != bottom && target != enemy)) continue;
        (target == bottom ? bottomPlayTween : enemyBtnPlayTween) = play;
        // The blocks stand still until the mode changes.
        for (Engine::UITweener* tween : target->GetComponents<Engine::UITweener>()) tween->SetEnabled(false);
    }
    if (views && views->Notched())
        for (const char* report : {"readyReport", "honorWidget", "battleReport"})
            GuildWarViews::ShiftSideways(self, report, kNotchShift);
    MView::Awake();
}

// The model's callback and the packet callback both capture this view, so they are dropped before
// it goes. The destroyed flag turns late calls of updateCount, updateBuffIcons, updateTime and
// updateNotice into no-ops.
void GWMainUIView::OnDestroy() {
    destroyed = true;
    HearGuild(false);
    if (views && views->service) views->service->Model().onSecond = nullptr;
    MView::OnDestroy();
}

// Registers or removes the packet callback only when the wanted state differs from hearingGuild,
// so repeated initView calls do not register it twice. Without a packet manager the flag stays
// unchanged and a later call can still register.
void GWMainUIView::HearGuild(bool on) {
    Core::PacketManager* packets = views && views->service ? views->service->packetManager : nullptr;
    if (!packets || on == hearingGuild) return;
    hearingGuild = on;
    if (on)
        packets->AddCallback<Core::PB::S_Guild_InfoChange_0x484>(
            this, [this](const Core::PB::S_Guild_InfoChange_0x484& message) { OnGuildInfoChange(message); });
    else
        packets->RemoveCallback<Core::PB::S_Guild_InfoChange_0x484>(this);
}

void GWMainUIView::OnGuildInfoChange(const Core::PB::S_Guild_InfoChange_0x484&) { updateGuildInfo(); }

// gwp.persist holds the last announcement opened this way. It is stored before the menu opens, so
// the same text does not open the window again, while a changed text does.
void GWMainUIView::CheckNotice() {
    GuildWarService* service = views ? views->service : nullptr;
    if (!service) return;
    const std::string& notice = service->Model().noticeText;
    if (notice.empty() || service->gwp.persist == notice) return;
    service->gwp.persist = notice;
    service->gwp.Save();
    views->OpenMenu(kNoticeMenu);
}

// Can run again on a kept bar: the blocks are redrawn, the per-second callback is overwritten, and
// HearGuild ignores a repeated request.
void GWMainUIView::initView() {
    GuildWarService* service = views ? views->service : nullptr;
    if (!service) return;
    updateGuildInfo();
    updateCount();
    updateBuffIcons();
    // The window may be kept from an earlier visit in deployment mode: the mode starts off.
    ShowDeployAllButtons();
    const GWModel& model = service->Model();
    if (!model.noticeText.empty() && service->gwp.persist != model.noticeText)
        SetShown(GetGameObject(), "noticeBtnObj/noticeRedPoint", !model.isOpenNotice);
    // A negative time must become 0 before the cast: -1 as an unsigned 32-bit value would start
    // the clock at 4294967295 seconds.
    updateTime(static_cast<std::uint32_t>(std::max(model.lave_time, 0)));
    service->Model().onSecond = [this](std::uint32_t remaining) { updateTime(remaining); };
    HearGuild(true);
    const Guild::GuildModel* guild = views->guildModel;
    if (guild && (guild->announceChange || (views->userData && views->userData->Account.treasureFlag == 1)))
        views->OpenMenu(kGuildMenu);
}

// Redraws the banner, name, level, experience and member count; it does nothing until the own
// guild's record is there.
void GWMainUIView::updateGuildInfo() {
    const Guild::GuildModel* guild = views ? views->guildModel : nullptr;
    if (!guild || !guild->selfGuild) return;
    Engine::GameObject* self = GetGameObject();
    const auto& record = *guild->selfGuild;
    if (Engine::GameObject* banner = ChildAt(self, "guildInfoPanel/banner"))
        if (auto* sprite = banner->GetComponent<Engine::UISprite>())
            sprite->spriteName =
                "faction" + std::to_string((views->userData ? views->userData->Account.faction : 0) + 1);
    SetLabel(self, "guildInfoPanel/labelName",
             Utils::StringUtils::GetOriginalName(record.name()) + "  Lv " + std::to_string(record.level()));
    // Level 0 is treated as level 1 for the table lookups, though the name label still shows the
    // level as recorded.
    int lev = record.level() == 0 ? 1 : static_cast<int>(record.level());
    const Guild::GuildConfig* levels = guild->guildConfig();
    const int rows = levels ? static_cast<int>(levels->Count()) : 0;
    // These defaults, a full bar and the full-level text, stay when the level is past the table or
    // its row asks for no experience.
    float progress = 1.f;
    std::string expText = Utils::StringLangUtil::Instance().STR_ALREADY_FULL_LEVEL();
    if (lev < rows) {
        const int need = levels->Item(lev).experience;
        if (need > 0) {
            const float ratio = static_cast<float>(record.exp()) / static_cast<float>(need);
            // Only the fraction of the ratio fills the bar: 250 experience with 200 needed gives
            // 1.25, so the bar stands at 0.25 while the label reads "250/200". An exact multiple
            // shows an empty bar.
            progress = ratio - std::floor(ratio);
            expText = std::to_string(record.exp()) + "/" + std::to_string(need);
        }
    } else {
        // Clamps to the last row so that the member limit below is read inside the table: with 10
        // rows, level 12 reads row 9.
        lev = std::max(rows - 1, 0);
    }
    if (Engine::GameObject* bar = ChildAt(self, "guildInfoPanel/progress"))
        if (auto* widget = bar->GetComponent<Engine::UIProgressBar>()) widget->value(progress);
    SetLabel(self, "guildInfoPanel/exp_label", expText);
    const int limit = levels ? levels->Item(lev).members : 0;
    SetLabel(self, "guildInfoPanel/labelCount",
             std::to_string(record.players.size()) + "/" + std::to_string(limit));
}

// Decides which blocks show from three inputs: the guild state, whose half of the map is in view,
// and the deployment mode. Call it after a change to any of them.
void GWMainUIView::updateCount() {
    GuildWarService* service = views ? views->service : nullptr;
    if (destroyed || !service) return;
    const GWModel& model = service->Model();
    const int s = model.guildState;
    const bool our = model.isOurGuild, deploy = service->isDeployUI;
    Engine::GameObject* self = GetGameObject();
    SetShown(self, "guildInfoPanel", our);
    // On the own half in states above 2 exactly one of the two mode buttons shows, as they differ
    // only in the deploy flag.
    SetShown(self, "modelEntryBtn", our && s > 2 && !deploy);
    SetShown(self, "modelExitBtn", our && s > 2 && deploy);
    SetShown(self, "noticeBtnObj", s > 2);
    SetShown(self, "vsInfoPanel", s > 2);
    SetShown(self, "battleReport", s == Battle && !deploy && !our);
    SetShown(self, "readyReport", s == Deploying);
    SetShown(self, "honorWidget", s == Deploying || s == Battle);
    if (s == Battle) {
        SetLabel(self, "battleReport/attackNum", std::to_string(model.lavelAttackCount));
        SetLabel(self, "battleReport/killNum", std::to_string(model.laveKillNum));
    }
    SetLabel(self, "honorWidget/honorNum", std::to_string(model.honor));
}

// Rebuilds the list of active buffs from the model; outside the battle the list stays empty and
// the icons are not touched.
void GWMainUIView::updateBuffIcons() {
    GuildWarService* service = views ? views->service : nullptr;
    if (destroyed || !service) return;
    buffIdList.clear();
    if (service->Model().guildState != Battle) return;
    // Entries of 0 or less are empty slots and are skipped, so the icons fill without gaps: {0, 7,
    // 0, 9} puts 7 on Buff0 and 9 on Buff1 and hides the other four. Buffs beyond the sixth get no
    // icon.
    for (const int buff : service->Model().buffArray)
        if (buff > 0) buffIdList.push_back(buff);
    for (int i = 0; i < kBuffIcons; ++i) {
        Engine::GameObject* icon = ChildAt(GetGameObject(), "buffIcons/Buff" + std::to_string(i));
        if (!icon) continue;
        const bool shown = static_cast<std::size_t>(i) < buffIdList.size();
        if (shown)
            if (auto* cell = icon->GetComponent<GWBuffCell>())
                cell->id(buffIdList[static_cast<std::size_t>(i)]);
        icon->SetActive(shown);
    }
}

// Called once by initView and then through the model's onSecond. At 0 the label changes only when
// the war has ended; in the other states it keeps its last text until the next call with time
// left.
void GWMainUIView::updateTime(std::uint32_t remaining) {
    GuildWarService* service = views ? views->service : nullptr;
    if (destroyed || !service) return;
    const int s = service->Model().guildState;
    if (remaining > 0) {
        const std::string clock = Utils::DateTimeUtils::ToHHMMSS(static_cast<int>(remaining));
        SetLabel(GetGameObject(), "timeLabel",
                 s == Deploying ? Text(kReadyText) + clock
                 : s == Battle  ? Text(kBattleText) + clock
                                : Text(kEndedText));
    } else if (s == Ended) {
        SetLabel(GetGameObject(), "timeLabel", Text(kEndedText));
    }
}

// isTrue reports an unread announcement, so isOpenNotice takes the opposite value. The red point
// stays off for the player's own announcement and for an empty text.
void GWMainUIView::updateNotice(bool isTrue, bool isMyself) {
    GuildWarService* service = views ? views->service : nullptr;
    if (destroyed || !service) return;
    service->Model().isOpenNotice = !isTrue;
    SetShown(GetGameObject(), "noticeBtnObj/noticeRedPoint",
             isTrue && !isMyself && !service->Model().noticeText.empty());
}

void GWMainUIView::UIModelChange() {
    GuildWarService* service = views ? views->service : nullptr;
    if (!service) return;
    // The flag flips first because updateCount, ShowDeployAllButtons and the tweens below all read
    // the new value.
    service->isDeployUI = !service->isDeployUI;
    if (guildWarMap) guildWarMap->UIModelChange();
    updateCount();
    ShowDeployAllButtons();
    const GWModel& model = service->Model();
    // The bottom block moves only for a player with a job in the deploying state, the condition
    // under which its buttons show. The enemy block slides on each change of mode. Play gets true
    // on entering the mode and false on leaving it.
    if (model.guildState == Deploying && model.myJob != 0 && bottomPlayTween)
        bottomPlayTween->Play(service->isDeployUI);
    if (enemyBtnPlayTween) enemyBtnPlayTween->Play(service->isDeployUI);
}

void GWMainUIView::ShowDeployAllButtons() {
    const GuildWarService* service = views ? views->service : nullptr;
    if (!service) return;
    const GWModel& model = service->Model();
    const bool shown = model.guildState == Deploying && model.myJob != 0 && service->isDeployUI;
    SetShown(GetGameObject(), "BottomObject/allDeployBtn", shown);
    SetShown(GetGameObject(), "BottomObject/allUnLoadBtn", shown);
}

void GWMainUIView::onAdviceClick() {
    if (views) views->OpenMenu(kCardMenu);
}

// A gate that returns true stops the click here; without a gate the window opens directly.
void GWMainUIView::onWarNoticeClick() {
    if (!views || (views->realNameGate && views->realNameGate(kRealNameNotice))) return;
    views->OpenMenu(kNoticeMenu);
}

} // namespace Vek::Module::GuildWar
