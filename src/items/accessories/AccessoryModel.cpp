/*
 * Keeps the accessory sets by hero uid and exchanges accessory messages with the server. Inject
 * supplies the services and shared signals, and Initialize then registers the packet callbacks and
 * the level listener. The Send methods only send requests; the sets change when a reply or a
 * change message reaches one of the On handlers. Those handlers update the data first and then go
 * through Changed, which has the hero recomputed. Values from the constants table are read on
 * first use and dropped by Cleanup.
 */
#include "items/accessories/AccessoryModel.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/inject/Injector.h"
#include "items/accessories/AccessoryItem.h"
#include "items/accessories/AccessorySignals.h"
#include "items/accessories/HeroAccessory.h"
#include "items/core/ItemCheck.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemModel.h"
#include "items/equipment/HeroEquipState.h"
#include "items/jewels/JewelDetail.h"
#include "items/jewels/SubSysJewel.h"
#include "net/PacketManager.h"
#include "player/ContextSignal.h"
#include "player/account/UserSignals.h"
#include "player/props/Prop.h"
#include "proto/C_Accessory_Activate_0x138.h"
#include "proto/C_Accessory_Enhance_0x139.h"
#include "proto/C_Accessory_RefineConfirm_0x13B.h"
#include "proto/C_Accessory_Refine_0x13A.h"
#include "proto/S_Accessory_Activate_0x138.h"
#include "proto/S_Accessory_Change_0x13C.h"
#include "proto/S_Accessory_Enhance_0x139.h"
#include "proto/S_Accessory_RefineConfirm_0x13B.h"
#include "proto/S_Accessory_Refine_0x13A.h"
#include "ui/text/StringUtils.h"

#include <sstream>

namespace Vek::Module {
namespace {

using Inventory::AccessoryItem;
using Inventory::HeroAccessory;

constexpr std::int32_t kTemperCostConst = 1701;
constexpr std::int32_t kTemperColorConst = 1702;
constexpr std::int32_t kOpenLevelConst = 1703;
// The lowest color FindTemperPropColor answers; each threshold passed adds one to it.
constexpr int kBaseColor = 2;

// "key,a,b,..." entries into key → [a, b, ...]; a second entry of one key is refused.
void ParseList(std::span<const std::string> entries, AccessoryModel::IntLists& into, std::int32_t constant) {
    for (const std::string& entry : entries) {
        std::vector<int> numbers;
        std::stringstream cells(entry);
        // The entry "3,10,20" becomes key 3 with the list 10, 20. An empty entry yields no cells
        // and is skipped below, before front() would read from an empty vector.
        for (std::string cell; std::getline(cells, cell, ',');)
            numbers.push_back(Utils::StringUtils::ToInt32(cell));
        if (numbers.empty()) continue;
        const int key = numbers.front();
        numbers.erase(numbers.begin());
        if (!into.emplace(key, std::move(numbers)).second)
            Core::Debugger::LogWarning("AccessoryModel: constant " + std::to_string(constant) +
                                       " lists key " + std::to_string(key) + " twice; the first entry holds");
    }
}

} // namespace

// The model starts with signals of its own, so the handlers can dispatch without a null test even
// before Inject swaps in the shared ones.
AccessoryModel::AccessoryModel()
    : accessoryOpenSiganl(std::make_shared<Inventory::AccessoryOpenSiganl>()),
      accessoryChange(std::make_shared<Inventory::AccessoryChangeSiganl>()),
      heroAccessoryChange(std::make_shared<Inventory::HeroAccessoryChangeSiganl>()) {}

// The packet callbacks and the level listener capture this, so they have to be gone before the
// object is.
AccessoryModel::~AccessoryModel() { Cleanup(); }

// Has to run before Initialize, which registers on the packet manager and level signal found here.
// Anyone who listens to the accessory signals should fetch them after this call, since the ones
// made by the constructor are replaced.
void AccessoryModel::Inject(Engine::Injector& injector) {
    Engine::InjectionBinder& binder = injector.Binder();
    if (auto found = injector.Get<Core::PacketManager>()) pm = found.get();
    if (!pm) pm = Core::PacketManager::Instance();
    if (auto found = binder.GetOrBindSingle<Inventory::ItemFactory>()) {
        itemFactory = found.get();
        configManager = found->configManager;
    }
    if (auto found = binder.GetOrBindSingle<Inventory::ItemModel>()) itemCheck = found->check;
    userLevelChange = Core::ContextSignal<Core::UserLevelChangeSignal>(injector);
    accessoryOpenSiganl = Core::ContextSignal<Inventory::AccessoryOpenSiganl>(injector);
    accessoryChange = Core::ContextSignal<Inventory::AccessoryChangeSiganl>(injector);
    heroAccessoryChange = Core::ContextSignal<Inventory::HeroAccessoryChangeSiganl>(injector);
}

void AccessoryModel::Initialize() {
    if (pm) {
        pm->AddCallback<Core::PB::S_Accessory_Activate_0x138>(this, [this](const auto& m) { OnActivate(m); });
        pm->AddCallback<Core::PB::S_Accessory_Enhance_0x139>(this, [this](const auto& m) { OnEnhance(m); });
        pm->AddCallback<Core::PB::S_Accessory_Refine_0x13A>(this, [this](const auto& m) { OnRefine(m); });
        pm->AddCallback<Core::PB::S_Accessory_RefineConfirm_0x13B>(
            this, [this](const auto& m) { OnRefineConfirm(m); });
        pm->AddCallback<Core::PB::S_Accessory_Change_0x13C>(this, [this](const auto& m) { OnChange(m); });
    }
    if (userLevelChange)
        levelListener_ = userLevelChange->AddListener([this](int from, int to) { levelUp(from, to); });
    // Cleanup does nothing while the status is None, so without this line the callbacks would stay
    // registered.
    status_ = Core::InitState::Inited;
}

void AccessoryModel::Cleanup() {
    if (status_ == Core::InitState::None) return;
    // Listener id -1 stands for no subscription; it is set again below so that a later Initialize
    // starts afresh.
    if (userLevelChange && levelListener_ >= 0) userLevelChange->RemoveListener(levelListener_);
    levelListener_ = -1;
    if (pm) {
        pm->RemoveCallback<Core::PB::S_Accessory_Activate_0x138>(this);
        pm->RemoveCallback<Core::PB::S_Accessory_Enhance_0x139>(this);
        pm->RemoveCallback<Core::PB::S_Accessory_Refine_0x13A>(this);
        pm->RemoveCallback<Core::PB::S_Accessory_RefineConfirm_0x13B>(this);
        pm->RemoveCallback<Core::PB::S_Accessory_Change_0x13C>(this);
    }
    temper_.reset();
    temperColor_.reset();
    // The parsed constants and the open level are forgotten together, so the next query reads the
    // table again.
    openLevel_ = -1;
    status_ = Core::InitState::None;
}

// A negative openLevel_ means not read yet; once a value of 0 or more is found, it is kept until
// Cleanup.
int AccessoryModel::AccessoryOpenLevel() {
    if (openLevel_ < 0) {
        const auto* table = configManager
                                ? configManager->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>().get()
                                : nullptr;
        openLevel_ = Core::ConstVars(table).GetIntValue(kOpenLevelConst);
    }
    return openLevel_;
}

// A list of the wrong length is ignored and leaves an existing set in place. A successful one
// replaces the hero's record and destroys the old object, so pointers from GetHeroAccessory must
// not be kept across this call.
void AccessoryModel::Init(std::uint32_t heroUid, const Records& records) {
    if (records.size() != HeroAccessory::ACC_SLOTS || !itemFactory) return;
    // A set the item factory could not make is no set: a later list of three makes it.
    auto made = std::make_unique<HeroAccessory>(*itemFactory, heroUid, records);
    if (made->Accessorys()) accessorysDic_[heroUid] = std::move(made);
}

HeroAccessory* AccessoryModel::GetHeroAccessory(std::uint32_t heroUid) const {
    const auto found = accessorysDic_.find(heroUid);
    return found == accessorysDic_.end() ? nullptr : found->second.get();
}

// This query and the two after it answer false for a hero without a record, so callers need not
// check for one first.
bool AccessoryModel::hasAccessoryReinforce(std::uint32_t heroUid) const {
    const HeroAccessory* record = GetHeroAccessory(heroUid);
    return record && record->IsReinforce();
}
bool AccessoryModel::hasAccessoryHasEnhance(std::uint32_t heroUid) const {
    const HeroAccessory* record = GetHeroAccessory(heroUid);
    return record && record->HasEnhance();
}
bool AccessoryModel::hasAccessoryHasRefineProps(std::uint32_t heroUid) const {
    const HeroAccessory* record = GetHeroAccessory(heroUid);
    return record && record->HasRefineProps();
}

// Needs a team of at least five, and one accessory below the level is enough to refuse: for level
// 10, enhance levels 10, 12 and 9 give false. Heroes without a record are passed over, while a
// record without a set refuses.
bool AccessoryModel::IsCanUpGrade(int level) const {
    const std::vector<std::uint32_t> team = fighters ? fighters() : std::vector<std::uint32_t>{};
    if (team.size() < 5) return false;
    for (const std::uint32_t uid : team) {
        const HeroAccessory* record = GetHeroAccessory(uid);
        if (!record) continue;
        if (!record->Accessorys()) return false;
        for (const auto& accessory : *record->Accessorys())
            if (accessory->Enhance() < level) return false;
    }
    return true;
}

// Fills both lists in one pass. They are created before the table is looked up, so the two getters
// have a list to return even when there is no config manager.
void AccessoryModel::parseConstVars() {
    temper_.emplace();
    temperColor_.emplace();
    const auto* table =
        configManager ? configManager->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>().get() : nullptr;
    const Core::ConstVars vars(table);
    ParseList(vars.GetStringValues(kTemperCostConst), *temper_, kTemperCostConst);
    ParseList(vars.GetStringValues(kTemperColorConst), *temperColor_, kTemperColorConst);
}

// The reference points into the model and ends with Cleanup, so it should not be stored.
const AccessoryModel::IntLists& AccessoryModel::TemperCost() {
    if (!temper_) parseConstVars();
    return *temper_;
}

const AccessoryModel::IntLists& AccessoryModel::TemperPropColor() {
    if (!temperColor_) parseConstVars();
    return *temperColor_;
}

int AccessoryModel::FindTemperPropColor(const Props::Prop* prop) {
    if (!prop) return kBaseColor;
    const auto found = TemperPropColor().find(prop->id());
    if (found == TemperPropColor().end() || found->second.empty()) return kBaseColor;
    // Percent attributes are stored as fractions and compared as whole percents. A value of 0.12
    // becomes 12; against the thresholds 5, 10 and 15 it passes two, so the color is 2 + 2 = 4. A
    // value equal to a threshold does not pass it.
    const double value = prop->IsPercent() ? prop->pvalue() * 100 : prop->pvalue();
    int color = kBaseColor;
    for (const int threshold : found->second)
        if (value > threshold) ++color;
    return color;
}

// The three accessories' lists are joined, not summed, so one attribute can appear several times.
// Each TotalProp call also stores the battle points and raises OnBattlePointChange on its
// accessory.
std::vector<std::shared_ptr<Props::Prop>> AccessoryModel::AccessoryTotals(std::uint32_t heroUid) {
    std::vector<std::shared_ptr<Props::Prop>> props;
    const HeroAccessory* record = GetHeroAccessory(heroUid);
    if (!record || !record->Accessorys()) return props;
    for (const auto& accessory : *record->Accessorys())
        for (auto& prop : accessory->TotalProp()) props.push_back(std::move(prop));
    return props;
}

// Takes a signed index and shares ownership with the caller, who may keep the item; the
// private-style lookup Accessory returns a bare pointer for use within one handler.
std::shared_ptr<Inventory::Item> AccessoryModel::AccessoryAt(std::uint32_t heroUid, int index) {
    const HeroAccessory* record = GetHeroAccessory(heroUid);
    if (index < 0 || index >= static_cast<int>(HeroAccessory::ACC_SLOTS) || !record || !record->Accessorys())
        return nullptr;
    return (*record->Accessorys())[static_cast<std::size_t>(index)];
}

// Positions outside accessories are ignored. The hero uid lies above the low eight bits: position
// 1283 is 5 * 256 + 3, so hero 5 is marked.
void AccessoryModel::EquipJewelChange(std::int64_t position) {
    if (!Inventory::JewelPosition::InAccessory(position) || !itemCheck) return;
    // Inside the item batch that moved the jewel: the batch's end recomputes the hero.
    itemCheck->AccessoryChange(static_cast<std::uint32_t>(position >> 8));
}

// Like the other three requests, this one waits for the message of its own number and changes
// nothing locally; without a packet manager it is silently dropped.
void AccessoryModel::SendAccessoryActivate(std::uint32_t heroUid) {
    if (!pm) return;
    Core::PB::C_Accessory_Activate_0x138 request;
    request.heroUid = heroUid;
    pm->Session().Proto(request).Wait({0x138}).Exec();
}

void AccessoryModel::SendAccessoryEnhance(std::uint32_t heroUid, std::uint32_t index, std::uint32_t count) {
    if (!pm) return;
    Core::PB::C_Accessory_Enhance_0x139 request;
    request.heroUid = heroUid;
    request.index = index;
    request.count = count;
    pm->Session().Proto(request).Wait({0x139}).Exec();
}

// The answer brings only a proposed word, which SendAccessory_RefineConfirm_0x13B then accepts or
// declines.
void AccessoryModel::SendAccessory_Refine_0x13A(std::uint32_t heroUid, std::uint32_t index,
                                                std::uint32_t type) {
    if (!pm) return;
    Core::PB::C_Accessory_Refine_0x13A request;
    request.heroUid = heroUid;
    request.index = index;
    request.type = type;
    pm->Session().Proto(request).Wait({0x13A}).Exec();
}

void AccessoryModel::SendAccessory_RefineConfirm_0x13B(std::uint32_t heroUid, std::uint32_t index,
                                                       bool accept) {
    if (!pm) return;
    Core::PB::C_Accessory_RefineConfirm_0x13B request;
    request.heroUid = heroUid;
    request.index = index;
    request.accept = accept;
    pm->Session().Proto(request).Wait({0x13B}).Exec();
}

// Call it after the accessory data is up to date, since Complete closes the batch and the hero is
// recomputed from what is stored then.
void AccessoryModel::Changed(std::uint32_t heroUid) {
    if (!itemCheck) return;
    // Its own batch: without the opening the last item message's changes would be raised again.
    itemCheck->BeginCheck();
    itemCheck->AccessoryChange(heroUid);
    itemCheck->Complete();
}

// Null covers a bad index, an unknown hero and a record without a set, so the handlers can test
// one pointer for all three.
AccessoryItem* AccessoryModel::Accessory(std::uint32_t heroUid, std::uint32_t index) const {
    const HeroAccessory* record = GetHeroAccessory(heroUid);
    if (index >= HeroAccessory::ACC_SLOTS || !record || !record->Accessorys()) return nullptr;
    return (*record->Accessorys())[index].get();
}

// Builds no set itself; records come in through OnChange. A result other than 0 means failure
// here, as in the other reply handlers.
void AccessoryModel::OnActivate(const Core::PB::S_Accessory_Activate_0x138& reply) {
    if (reply.result != 0) return;
    accessoryOpenSiganl->Dispatch(reply.heroUid);
    Changed(reply.heroUid);
    if (herostate) herostate->UpdateFormationHero();
}

void AccessoryModel::OnEnhance(const Core::PB::S_Accessory_Enhance_0x139& reply) {
    AccessoryItem* accessory = Accessory(reply.heroUid, reply.index);
    if (reply.result != 0 || !reply.enhanceSpecified() || !accessory) return;
    // The reply carries the resulting level, not an increase. It is stored before the signal goes
    // out, so listeners already read the new rows.
    accessory->Enhance(static_cast<int>(reply.enhance()));
    accessoryChange->Dispatch(static_cast<int>(reply.heroUid), static_cast<int>(reply.index));
    Changed(reply.heroUid);
}

void AccessoryModel::OnRefine(const Core::PB::S_Accessory_Refine_0x13A& reply) {
    AccessoryItem* accessory = Accessory(reply.heroUid, reply.index);
    if (reply.result != 0 || !reply.refineSpecified() || !accessory) return;
    // Nothing is recomputed here, because a pending result does not count in the totals.
    accessory->RefineTemp(static_cast<int>(reply.position()), reply.refine());
}

void AccessoryModel::OnRefineConfirm(const Core::PB::S_Accessory_RefineConfirm_0x13B& reply) {
    AccessoryItem* accessory = Accessory(reply.heroUid, reply.index);
    if (reply.result != 0 || !accessory) return;
    // Only an accepted reply that also carries a word is stored. A declined one, or one without a
    // word, just drops the pending result, and the hero needs no recomputation.
    if (reply.accept && reply.refineSpecified()) {
        accessory->Refine(static_cast<int>(reply.position), reply.refine());
        Changed(reply.heroUid);
    } else {
        accessory->CleanTempRefine();
    }
}

// A known hero is refreshed in place, and an unknown one gets a new record if the list is
// complete. The hero state is updated before the recomputation, and the signal goes last, so its
// listeners find both done.
void AccessoryModel::OnChange(const Core::PB::S_Accessory_Change_0x13C& message) {
    if (HeroAccessory* record = GetHeroAccessory(message.heroUid))
        record->RefreshData(message.data);
    else
        Init(message.heroUid, message.data);
    if (herostate) herostate->Update();
    Changed(message.heroUid);
    heroAccessoryChange->Dispatch(message.heroUid);
}

void AccessoryModel::levelUp(int oldLevel, int newLevel) {
    const int open = AccessoryOpenLevel();
    // True only for the step that crosses the open level: with 30, going from 28 to 31 counts,
    // while going from 30 to 31 does not.
    if (oldLevel < open && open <= newLevel && herostate) herostate->UpdateFormationHero();
}

} // namespace Vek::Module
