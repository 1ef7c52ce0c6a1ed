#include "activities/schedule/ActControlService.h"

#include "activities/schedule/ActControlSignal.h"
#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/Injector.h"
#include "net/PacketManager.h"
#include "proto/S_Player_ActCtr_0x27.h"
#include "ui/text/Localized.h"

#include <algorithm>
#include <chrono>

namespace Vek::Module::Activity {
namespace {

constexpr int kFirstWeekdayText = 661;

void LogStateChange(const ActControlVO& vo, bool open) {
    Core::Debugger::Log("ActControlModel ActStateChange actId : " + std::to_string(vo.actId) +
                        "   menuId : " + std::to_string(vo.config ? vo.config->menuId() : 0) +
                        "   isOpen : " + (open ? "True" : "False"));
}

void Raise(ActControlVO& vo, bool open) {
    vo.isOpen = open;
    LogStateChange(vo, open);
    ActControlSignal::actStateChangeSignal.Dispatch(vo.actId, vo.config ? vo.config->menuId() : 0, open);
}

} // namespace

void ActControlVO::OnTimeCount(std::uint32_t) {
    if (!owner) return;
    if (!config || openTime == 0) {
        owner->Unhook(*this);
        return;
    }
    const std::uint32_t m = owner->MinuteOfDay();
    if (m < openTime) {
        // A window running past midnight falls closed here; its listeners hear of it,
        // and the entry keeps ticking to open again at today's opening minute.
        if (isOpen) Raise(*this, false);
        return;
    }
    if (durationTime != 0) {
        if (m >= closeTime) {
            const bool wasOpen = isOpen;
            if (wasOpen) {
                Raise(*this, false);
                owner->Unhook(*this);
            }
            isOpen = false;
        } else if (!isOpen) {
            Raise(*this, true);
        }
        return;
    }
    if (!isOpen) {
        owner->Unhook(*this);
        Raise(*this, true);
    }
}

ActControlService::ActControlService()
    : now([this] { return timeManager ? timeManager->RealDateTime() : Core::DateTime{}; }),
      model_(std::make_unique<ActControlModel>()) {}

ActControlService::~ActControlService() {
    if (status_ != Core::InitState::None) Cleanup();
    for (auto& vo : model_->vos) Unhook(*vo);
    if (instance == this) instance = nullptr;
}

void ActControlService::Inject(Engine::Injector& injector) {
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
    if (auto found = injector.Get<Core::ConfigManager>()) configManager = found.get();
}

void ActControlService::Initialize() {
    if (status_ != Core::InitState::None) Cleanup();
    instance = this;
    if (packetManager)
        packetManager->AddCallback<Core::PB::S_Player_ActCtr_0x27>(
            this, [this](const auto& m) { OnActControlInit(m); });
    else
        Core::Debugger::LogError("ActControlService: no packet manager, the schedule is not followed");
    pushListener_ = ActControlSignal::localNotificaitonChangeSignal.AddListener([this] { SetPush(); });
    pushListening_ = true;
    status_ = Core::InitState::Inited;
}

void ActControlService::Cleanup() {
    actControlConfigSet.reset();
    if (packetManager) packetManager->RemoveCallback<Core::PB::S_Player_ActCtr_0x27>(this);
    if (pushListening_) ActControlSignal::localNotificaitonChangeSignal.RemoveListener(pushListener_);
    pushListening_ = false;
    status_ = Core::InitState::None;
}

void ActControlService::Logout() {
    for (auto& vo : model_->vos) Unhook(*vo);
    model_ = std::make_unique<ActControlModel>();
}

ActControlConfigSet* ActControlService::ActControlConfigSet_() {
    if (!actControlConfigSet && configManager)
        actControlConfigSet = configManager->GetConfig<std::int32_t, ActControlConfig>();
    return actControlConfigSet.get();
}

std::string ActControlService::ConvertWeekDayToString(int weekday) {
    if (weekday < 0 || weekday > 6) return {};
    return Utils::Localized::Instance().Replace(kFirstWeekdayText + weekday);
}

const ActControlVO* ActControlService::FindActVOByID(int actId) const {
    if (!model_) return nullptr;
    for (const auto& vo : model_->vos)
        if (vo->actId == actId) return vo.get();
    return nullptr;
}

bool ActControlService::CheckActOpenByActId(int actId) const {
    const ActControlVO* vo = FindActVOByID(actId);
    return vo && vo->isOpen;
}

bool ActControlService::CheckActOpenByMenuId(int menuId) const {
    for (const auto& vo : model_->vos)
        if (vo->config && vo->config->menuId() == menuId) return vo->isOpen;
    return false;
}

std::uint32_t ActControlService::MinuteOfDay() {
    const Core::DateTime at = now();
    const auto sinceMidnight = at - std::chrono::floor<std::chrono::days>(at);
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::minutes>(sinceMidnight).count());
}

void ActControlService::Hook(ActControlVO& vo) {
    Unhook(vo);
    if (!timeManager) return;
    vo.tickHook =
        timeManager->OnCounter.AddListener([&vo](std::uint32_t seconds) { vo.OnTimeCount(seconds); });
    vo.ticking = true;
}

void ActControlService::Unhook(ActControlVO& vo) {
    if (vo.ticking && timeManager) timeManager->OnCounter.RemoveListener(vo.tickHook);
    vo.ticking = false;
}

void ActControlService::OnActControlInit(const Core::PB::S_Player_ActCtr_0x27& message) {
    for (auto& vo : model_->vos) Unhook(*vo);
    model_->vos.clear();
    // One time word per id is the rule; a shorter list leaves the rest unscheduled.
    const std::size_t count = std::min(message.id.size(), message.time.size());
    if (count < message.id.size())
        Core::Debugger::LogWarning("ActControlService: " + std::to_string(message.id.size() - count) +
                                   " activities without a time word are left out");
    ActControlConfigSet* table = ActControlConfigSet_();
    for (std::size_t i = 0; i < count; ++i) {
        auto vo = std::make_unique<ActControlVO>();
        const std::uint32_t t = message.time[i];
        vo->actId = static_cast<int>(message.id[i]);
        vo->openTime = t & 0xFFFu;
        vo->durationTime = t >> 12;
        vo->closeTime = vo->openTime + vo->durationTime;
        if (vo->openTime == 0) vo->toOpenDay = t >> 12;
        vo->config = table ? (*table)[vo->actId] : nullptr;
        vo->owner = this;
        Hook(*vo);
        model_->vos.push_back(std::move(vo));
    }
    ports.loadPushSwitches();
    InitPush();
}

const std::vector<PushVO>* ActControlService::PushVOs() {
    if (!model_) return nullptr;
    model_->pushVos.clear();
    ActControlConfigSet* table = ActControlConfigSet_();
    if (!table) return &model_->pushVos;
    // Read afresh: a settings row may have switched one since the last list.
    const std::map<int, bool>* switches = ports.pushSwitches();
    for (const ActControlConfig& row : table->Values()) {
        if (!row.isPush() || row.pushShowType() == 0) continue;
        PushVO push{.actId = row.actId(), .isPushOpen = true, .config = &row};
        if (switches) {
            const auto it = switches->find(row.actId());
            if (it != switches->end()) push.isPushOpen = it->second;
        }
        model_->pushVos.push_back(push);
    }
    return &model_->pushVos;
}

void ActControlService::InitPush() {
    try {
        std::vector<std::string> tags;
        if (const std::vector<PushVO>* pushes = PushVOs()) {
            for (const PushVO& push : *pushes) {
                if (!push.isPushOpen) continue;
                tags.push_back(kPushTagPrefix + std::to_string(push.actId));
                Core::Debugger::Log("ActControlService InitPush : add push tag = " + tags.back());
            }
        }
        if (ports.startPush) ports.startPush();
        if (ports.setPushTags) ports.setPushTags(tags);
        const std::string uid = ports.accountUid ? ports.accountUid() : std::string();
        if (uid.empty()) return;
        const std::string alias = (ports.channelId ? ports.channelId() : std::string()) + "_" + uid;
        if (ports.setPushAlias) ports.setPushAlias(alias);
        Core::Debugger::Log("ActControlService InitPush : add push alias = " + alias);
    } catch (...) {
        Core::Debugger::LogException("ActControlService InitPush: ", std::current_exception());
    }
}

} // namespace Vek::Module::Activity
