/*
 * Keeps one player's guide progress in step between the server's mask, a saved file, the triggers
 * and the listeners. Inject has to run before Initialize, which builds the triggers, and
 * Initialize before beginListening, which fills them through RestConfig. Progress then goes in a
 * circle: playerGuideStep sends a step, the server's message reaches guideStepChange, and the
 * changed bit is stored, saved and dispatched. Logout empties this state so that beginListening
 * can run for the next player.
 */
#include "guide/newbie/NewbieGuideManager.h"

#include "core/Debugger.h"
#include "data/persist/PersistService.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/inject/Injector.h"
#include "guide/data/DataManager.h"
#include "guide/newbie/AutoPipeline.h"
#include "guide/newbie/GuideOverlay.h"
#include "guide/newbie/GuidePorts.h"
#include "guide/newbie/GuideTriggers.h"
#include "net/PacketManager.h"
#include "player/account/UserData.h"
#include "proto/C_Player_GuideStep_0x24.h"
#include "proto/S_Player_ChangeFactionRes_0x25.h"
#include "proto/S_Player_GuideStep_0x24.h"
#include "startup/AppSignals.h"
#include "ui/framework/MenuManager.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

namespace Vek::Module::NewbieGuide {
namespace {

constexpr int kSelectFactionMenu = 67;

} // namespace

// ---- watcher ----

NewbieGuideWatcher::NewbieGuideWatcher()
    : listener_(NewbieGuideManager::GuideStepChange().AddListener([this](int step) { _step = step; })) {}

// The signal is reached again here, so it must still exist when a watcher dies; watcher() sees to
// that for the shared one.
NewbieGuideWatcher::~NewbieGuideWatcher() { NewbieGuideManager::GuideStepChange().RemoveListener(listener_); }

// ---- class-wide ----

Engine::Signal<int>& NewbieGuideManager::GuideStepChange() {
    static Engine::Signal<int> signal;
    return signal;
}

Engine::Signal<int>& NewbieGuideManager::AutoNewbieGuideStepFinish() {
    static Engine::Signal<int> signal;
    return signal;
}

Engine::Signal<>& NewbieGuideManager::AutoNewbieGuideStepBreak() {
    static Engine::Signal<> signal;
    return signal;
}

NewbieGuideWatcher& NewbieGuideManager::watcher() {
    // Made after the signal it follows, so it goes before it.
    GuideStepChange();
    static NewbieGuideWatcher shared;
    return shared;
}

// ---- life cycle ----

NewbieGuideManager::NewbieGuideManager() = default;

NewbieGuideManager::~NewbieGuideManager() {
    // Cleanup removes the packet callbacks that hold this; left in place they would call into a
    // dead object.
    if (status_ != Core::InitState::None) Cleanup();
    if (instance == this) instance = nullptr;
}

void NewbieGuideManager::Inject(Engine::Injector& injector) {
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
    userData = injector.Get<Core::UserData>();
    pservice = injector.Get<Core::PersistService>();
    countryChooseFinishSignal = injector.Binder().GetOrBindSingle<Core::CountryChooseFinishSignal>();
    binder = &injector.Binder();
}

void NewbieGuideManager::Initialize() {
    instance = this;
    watcher();
    if (packetManager) {
        packetManager->AddCallback<Core::PB::S_Player_GuideStep_0x24>(
            this, [this](const auto& m) { guideStepChange(m); });
        packetManager->AddCallback<Core::PB::S_Player_ChangeFactionRes_0x25>(
            this, [this](const auto& m) { changeFaction(m); });
    } else {
        Core::Debugger::LogError(
            "NewbieGuideManager: no packet manager, the guide's progress is not followed");
    }
    initConfig();
    status_ = Core::InitState::Inited;
}

void NewbieGuideManager::initConfig() {
    guideStepTrigger_ = std::make_unique<GuideStepTrigger>(*this, binder);
    dungeonOpenTrigger_ = std::make_unique<DungeonOpenTrigger>(*this, binder);
    dungeonChapterOpenTrigger_ = std::make_unique<DungeonChapterOpenTrigger>(*this, binder);
}

void NewbieGuideManager::Cleanup() {
    if (packetManager) {
        packetManager->RemoveCallback<Core::PB::S_Player_GuideStep_0x24>(this);
        packetManager->RemoveCallback<Core::PB::S_Player_ChangeFactionRes_0x25>(this);
    }
    status_ = Core::InitState::None;
}

void NewbieGuideManager::Logout() {
    _isStart = false;
    // RestConfig only ever raises _step, so a value left from this player would hide a lower one
    // of the next.
    _step = -1;
    _persistId = -1;
    if (userData) userData->Account.guideSteps = 0;
    // The next login's player is no new user until its own start of listening says so:
    // a watcher left from this one would keep that player out of the home city.
    watcher().initStep(false, -1);
    for (TriggerBase* trigger : std::initializer_list<TriggerBase*>{
             guideStepTrigger_.get(), dungeonOpenTrigger_.get(), dungeonChapterOpenTrigger_.get()})
        if (trigger) trigger->Clean();
    for (const auto& guide : _autoGuides) guide->Clean();
    _autoGuides.clear();
}

// ---- mask ----

std::uint64_t NewbieGuideManager::Mask() const { return userData ? userData->Account.guideSteps : 0; }

bool NewbieGuideManager::Bit(int index) const {
    // The remainder keeps the shift inside 0 to 63, as shifting a 64-bit value by 64 or more is
    // undefined. isFinish(1) reads bit 47 + 1 = 48.
    return ((Mask() >> (static_cast<unsigned>(index) % 64u)) & 1u) != 0;
}

bool NewbieGuideManager::isMarking(int id) const { return Bit(id); }
bool NewbieGuideManager::isFinish(int autoGuideId) const { return Bit(autoGuideFix + autoGuideId); }
// True while the bit is still clear, meaning the animation has yet to be marked as shown;
// hasFirstAnimation(2) tests bit 52.
bool NewbieGuideManager::hasFirstAnimation(int n) const { return !Bit(animationFix + n); }
void NewbieGuideManager::setFirstAnimationStep(int n) { playerGuideStep(animationFix + n); }

// Shifts the difference down from the top; the first shift that leaves exactly 1 has found the
// highest differing bit. Stored 0b0011 and received 0b1111 differ in 0b1100: shifting by 3 leaves
// 1, so the result is 3 and bit 2 goes unreported. A cleared bit counts like a set one.
int NewbieGuideManager::diffGuideSteps(std::uint64_t stored, std::uint64_t received) {
    const std::uint64_t differ = stored ^ received;
    for (int bit = 63; bit >= 0; --bit)
        if ((differ >> bit) == 1u) return bit;
    return -1;
}

// ---- listening ----

void NewbieGuideManager::beginListening() {
    const int level = userData ? userData->Account.level : 0;
    // Without user data the level counts as 0 and the guide starts; from level 50 on it does not.
    // Once started, further calls do nothing until Logout, which keeps the automatic guides from
    // being created twice.
    if (_isStart || level >= kNoGuideLevel) return;
    _isStart = true;
    RestConfig();
    GuideStepChange().Dispatch(_step);
    for (const auto& guide : _autoGuides) guide->Play();
}

void NewbieGuideManager::RestConfig() {
    _persistId = loadPersist();
    const Core::DataManager* data = Core::DataManager::instance;
    const NewbieGuide::NewbieGuideData* guides = data ? data->newbieGuides.get() : nullptr;
    if (guides) {
        std::vector<NewbieGuideConfig> rows = guides->config;
        std::stable_sort(rows.begin(), rows.end(),
                         [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
        for (const NewbieGuideConfig& row : rows) {
            if (row.triggerType != TriggerType::GuideStep && row.triggerType != TriggerType::DungeonPass &&
                row.triggerType != TriggerType::dungeonChapterOpen)
                continue;
            // A finished row raises _step and is not given to a trigger. With rows 3 and 5 marked
            // and 7 not, _step becomes 5 and row 7 goes to its trigger.
            if (isMarking(row.id)) {
                _step = std::max(_step, row.id);
                continue;
            }
            if (row.triggerType == TriggerType::GuideStep) {
                // Two open rows with the same triggerId share one entry, so the one sorted last
                // stays.
                guideStepTrigger_->stepDict[row.triggerId] = row;
            } else if (row.triggerType == TriggerType::DungeonPass) {
                dungeonOpenTrigger_->dungeonDict[row.triggerId] = row;
                dungeonOpenTrigger_->dungeonDict2[row.id] = row;
            } else {
                dungeonChapterOpenTrigger_->dungeonDict[row.triggerId] = row;
                dungeonChapterOpenTrigger_->dungeonDict2[row.id] = row;
            }
        }
    }
    // The saved step can be ahead of the mask, for instance when a report did not reach the
    // server. With 12 in the file and 9 as the highest marked row, _step becomes 12 and 12 is
    // sent.
    if (_persistId > _step) {
        _step = _persistId;
        playerGuideStep(_persistId);
    }
    // Comes after the comparison with the file, so isNewUser and mapHadZoomOut judge by the final
    // step.
    watcher().initStep(guides != nullptr, _step);
    if (guides)
        for (const AutoGuideConfig& row : guides->autoConfig)
            if (!isFinish(row.id)) _autoGuides.push_back(AutoPipeline::CreateInstance(row, *this));
}

int NewbieGuideManager::loadPersist() {
    const auto stored = pservice ? pservice->Load(kPersistFile) : std::nullopt;
    if (!stored || !stored->is_string()) return -1;
    const std::string text = stored->get<std::string>();
    int value = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12" gives 12, while "12a" is logged and gives -1.
    if (ec != std::errc() || end != text.data() + text.size()) {
        Core::Debugger::LogWarning(std::string("NewbieGuideManager: ") + kPersistFile +
                                   " holds no step: " + text);
        return -1;
    }
    return value;
}

void NewbieGuideManager::savePersist(int id) {
    _persistId = id;
    // Written as a string because loadPersist refuses a JSON number.
    if (pservice) pservice->Save(kPersistFile, nlohmann::json(std::to_string(id)));
}

void NewbieGuideManager::playerGuideStep(int step) {
    // Only sends the step. The stored mask changes when the server's message arrives in
    // guideStepChange, so isMarking does not turn true here.
    if (packetManager) {
        Core::PB::C_Player_GuideStep_0x24 request;
        request.step = static_cast<std::uint32_t>(step);
        packetManager->Session().Proto(request).Wait({0x24}).Exec();
    }
    if (step < autoGuideFix)
        if (const auto& analytic = GuidePorts::Current().finishLevelAnalytic) analytic(std::to_string(step));
}

// ---- messages ----

void NewbieGuideManager::guideStepChange(const Core::PB::S_Player_GuideStep_0x24& message) {
    // Compared before the stored mask is overwritten below; afterwards no difference would be left
    // to find.
    const int bit = diffGuideSteps(Mask(), message.guideSteps);
    if (bit < 0) return;
    if (userData) userData->Account.guideSteps = message.guideSteps;
    // Such a bit updates the mask but must not reach the file, where RestConfig would read it as a
    // guide row's step.
    if (bit >= autoGuideFix) return;
    savePersist(bit);
    GuideStepChange().Dispatch(bit);
}

void NewbieGuideManager::changeFaction(const Core::PB::S_Player_ChangeFactionRes_0x25& message) {
    GuideOverlay::Show(true);
    if (userData) userData->Account.faction = message.faction;
    // The closing sequence needs the home city behind the faction window; the chosen country
    // is announced in any case (the country chat joins on it).
    const UI::MenuManager* menus = UI::MenuManager::instance;
    // If either window is missing, the sequence is skipped, and with it the step reported through
    // the callback. That callback holds this, so the manager has to outlive the sequence.
    if (menus && menus->GetWindow(UI::MenuManager::kImperialCity) && menus->GetWindow(kSelectFactionMenu))
        GuidePorts::Current().playCountryAnimation(
            static_cast<int>(message.faction), [] { GuidePorts::Current().playMapTween(); },
            [this](int step) { playerGuideStep(step); });
    if (countryChooseFinishSignal) countryChooseFinishSignal->Dispatch();
}

} // namespace Vek::Module::NewbieGuide
