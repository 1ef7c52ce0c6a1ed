/*
 * Keeps the merchant's daily state in step with the server and tells the rest of the client about
 * changes through signals. Inject must run before Initialize, because the latter registers packet
 * callbacks and follows signals on the objects the former found. Requests change nothing locally;
 * the state moves only when a reply or a daily update arrives, and each handler writes the model
 * before it dispatches. The allowance is worked out anew from the VIP hook whenever it is needed,
 * and the configuration tables are loaded on first use.
 */
#include "items/gemrefine/GemRefineService.h"

#include "activities/shop/store/ShopTables.h"
#include "activities/shop/vip/VipService.h"
#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "data/config/DataConfigRows.h"
#include "engine/inject/FollowSignal.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/inject/Injector.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemModel.h"
#include "items/core/ItemTableRows.h"
#include "items/gemrefine/GemRefineSignal.h"
#include "items/gemrefine/GemRefineTables.h"
#include "items/jewels/JewelItem.h"
#include "net/PacketManager.h"
#include "player/ContextSignal.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "player/city/ImperialCitySignals.h"
#include "proto/C_Item_BuyEssence_0x51.h"
#include "proto/C_Item_CartierInfo_0x53.h"
#include "proto/C_Item_Craft_0x52.h"
#include "proto/C_Item_DailyTrade_0x54.h"
#include "proto/S_Item_BuyEssence_0x51.h"
#include "proto/S_Item_CartierInfo_0x53.h"
#include "proto/S_Item_Craft_0x52.h"
#include "proto/S_Item_DailyTrade_0x54.h"
#include "startup/AppSignals.h"
#include "ui/sysmsg/SysmsgManager.h"

#include <random>

namespace Vek::Module::GemRefine {

namespace {

// Only a successful fetch is remembered: while the manager is missing or returns nothing, the next
// call tries again. The raw pointer returned is backed by the held share, so don't keep it past
// Cleanup, which drops that share.
template <class Row>
const Core::ConfigSet<std::int32_t, Row>* Cached(
    Core::ConfigManager* manager, std::shared_ptr<const Core::ConfigSet<std::int32_t, Row>>& held) {
    if (!held && manager) held = manager->GetConfig<std::int32_t, Row>();
    return held.get();
}

} // namespace

// Each lookup may fail and leave its member null, which is why later methods test before use.
// Packet and configuration managers fall back to the global instances, the configuration manager
// only after the item factory's own has been tried.
void GemRefineService::Inject(Engine::Injector& injector) {
    Engine::InjectionBinder& binder = injector.Binder();
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
    if (!packetManager) packetManager = Core::PacketManager::Instance();
    if (auto found = binder.GetOrBindSingle<Inventory::ItemFactory>()) {
        factory = found.get();
        configManager = found->configManager;
    }
    if (!configManager) configManager = Core::ConfigManager::instance;
    if (auto found = binder.GetOrBindSingle<Inventory::ItemModel>()) imodel = found.get();
    userData = binder.GetOrBindSingle<Core::UserData>();
    if (auto vip = binder.GetOrBindSingle<Vip::VipService>()) {
        // The hook holds the VIP service weakly so that this service doesn't prolong its life.
        // Once it is gone, or while it has no current row, the hook answers nothing and the
        // allowance becomes the default 5, not 0.
        const std::weak_ptr<Vip::VipService> weak = vip;
        vipCount = [weak]() -> std::optional<int> {
            const auto alive = weak.lock();
            const Vip::VipConfig* row = alive ? alive->CurrentLevelVIPConfig() : nullptr;
            return row ? std::optional<int>(row->gemRefineVipCount()) : std::nullopt;
        };
    }
    passday = Core::ContextSignal<Core::PassDaySignal>(injector);
    vipDataChange = Core::ContextSignal<Core::VipDataChangeSignal>(injector);
    vipChange = Core::ContextSignal<Core::UserVipChangeSignal>(injector);
    accountUserLevelChangeSignal = Core::ContextSignal<Core::UserLevelChangeSignal>(injector);
    showMessage = [](int id) { Sysmsg::SysmsgManager::Execute(id); };
    merchantBubble = [](const std::string& icon) {
        ImperialCity::ImperialCitySignal::merchantBubble.Dispatch(icon);
    };
}

// Tiers and open level are read first, so they are in place before any callback or signal can ask
// for them. The callbacks capture this, so Cleanup has to undo each registration made here.
void GemRefineService::Initialize() {
    InitializeGemConfig();
    if (packetManager) {
        packetManager->AddCallback<Core::PB::S_Item_BuyEssence_0x51>(
            this, [this](const auto& m) { OnBuyEssence(m); });
        packetManager->AddCallback<Core::PB::S_Item_Craft_0x52>(this, [this](const auto& m) { OnCraft(m); });
        packetManager->AddCallback<Core::PB::S_Item_CartierInfo_0x53>(
            this, [this](const auto& m) { OnCartierInfo(m); });
        packetManager->AddCallback<Core::PB::S_Item_DailyTrade_0x54>(
            this, [this](const auto& m) { OnDailyTrade(m); });
    }
    Engine::FollowSignal(
        vipChange, [this] { refreshVip(); }, unlisten_);
    // Both signals carry the same list of daily entries, so one handler serves them.
    const auto day = [this](std::vector<std::uint64_t> data) { Handpassday(data); };
    Engine::FollowSignal(vipDataChange, day, unlisten_);
    Engine::FollowSignal(passday, day, unlisten_);
    Engine::FollowSignal(
        accountUserLevelChangeSignal,
        [this](int oldLevel, int newLevel) { OnUpdataLevel(oldLevel, newLevel); }, unlisten_);
    status = Core::InitState::Inited;
}

// Tiers and open level come back only with another Initialize, whereas the tables reload
// themselves on the next access. The model isn't touched here; Logout resets it.
void GemRefineService::Cleanup() {
    gemLimitList_.clear();
    gemRefineOpenLevel_ = 0;
    _gemRefineConfig.reset();
    _const_vars.reset();
    _gemRefineQuestConfig.reset();
    _dialougeConfig.reset();
    // Callbacks are keyed by this object and message type; a reply type added in Initialize needs
    // its own removal here, or it could still call into this object later.
    if (packetManager) {
        packetManager->RemoveCallback<Core::PB::S_Item_BuyEssence_0x51>(this);
        packetManager->RemoveCallback<Core::PB::S_Item_Craft_0x52>(this);
        packetManager->RemoveCallback<Core::PB::S_Item_CartierInfo_0x53>(this);
        packetManager->RemoveCallback<Core::PB::S_Item_DailyTrade_0x54>(this);
    }
    for (const auto& remove : unlisten_) remove();
    unlisten_.clear();
    status = Core::InitState::None;
}

const Core::ConfigSet<std::int32_t, Core::PB::ItemCraftConfig>* GemRefineService::gemRefineConfig() const {
    return Cached(configManager, _gemRefineConfig);
}

const Core::ConfigSet<std::int32_t, Core::PB::ConstVarsConfig>* GemRefineService::const_vars() const {
    return Cached(configManager, _const_vars);
}

const Core::ConfigSet<std::int32_t, Core::PB::GemRefineQuestConfig>* GemRefineService::gemRefineQuestConfig()
    const {
    return Cached(configManager, _gemRefineQuestConfig);
}

const Core::ConfigSet<std::int32_t, Core::PB::DialougeConfig>* GemRefineService::dialougeConfig() const {
    return Cached(configManager, _dialougeConfig);
}

// The open level is the second value of its row; with fewer than two values it is 0, which turns
// off both the trade bubble and the request on level-up. Without the table, the earlier values
// stay.
void GemRefineService::InitializeGemConfig() {
    const auto* table = const_vars();
    if (!table) return;
    const Core::PB::ConstVarsConfig* open = (*table)[kOpenConst];
    gemRefineOpenLevel_ = open && open->value.size() >= 2 ? open->value[1] : 0;
    gemLimitList_ = GemRefineRules::Tiers((*table)[kTierOpenConst], (*table)[kTierNeedConst],
                                          (*table)[kTierLevelConst], (*table)[kTierLookConst]);
}

// An unset hook means no VIP service and gives 0; a set hook that answers nothing or 0 gives 5.
int GemRefineService::gemRefineTotalNum() const {
    return GemRefineRules::Allowance(static_cast<bool>(vipCount), vipCount ? vipCount() : std::nullopt);
}

// Reads 0 without user data, so checks against a positive level fail.
int GemRefineService::AccountLevel() const { return userData ? userData->Account.level : 0; }

// Gives null when the table or the row is absent; callers must test the result.
const Core::PB::ItemCraftConfig* GemRefineService::CraftRow(int key) const {
    const auto* table = gemRefineConfig();
    return table ? (*table)[key] : nullptr;
}

// Null entries are skipped and the jewels travel as unique ids. The count is cast to unsigned, so
// it must not be negative. The day's rest changes later, in OnBuyEssence.
void GemRefineService::SendBuyEssence(int count,
                                      const std::vector<std::shared_ptr<Inventory::Item>>& gemids) {
    if (!packetManager) return;
    Core::PB::C_Item_BuyEssence_0x51 request;
    request.count = static_cast<std::uint32_t>(count);
    for (const auto& item : gemids)
        if (item) request.gemIds.push_back(item->UniqueId());
    packetManager->Session().Proto(request).Wait({0x51}).Exec();
}

void GemRefineService::SendCraft(int gemid) {
    if (!packetManager) return;
    Core::PB::C_Item_Craft_0x52 request;
    request.gemId = static_cast<std::uint32_t>(gemid);
    packetManager->Session().Proto(request).Wait({0x52}).Exec();
}

void GemRefineService::SendPayItem(int stepid) {
    if (!packetManager) return;
    Core::PB::C_Item_DailyTrade_0x54 request;
    request.stepid = static_cast<std::uint32_t>(stepid);
    packetManager->Session().Proto(request).Wait({0x54}).Exec();
}

// The request has no fields; its reply reaches UpDataInfo and replaces the whole day's state.
void GemRefineService::SendGemRifineInfo() {
    if (packetManager)
        packetManager->Session().Empty<Core::PB::C_Item_CartierInfo_0x53>().Wait({0x53}).Exec();
}

// No jewel and an empty tier list both give nothing, so an empty result doesn't tell the two
// apart.
std::optional<GemRefineCVConfigVO> GemRefineService::GetGemLimitVO(const Inventory::JewelItem* it) const {
    return it ? GemRefineRules::GuardingTier(gemLimitList_, it->CraftLevel()) : std::nullopt;
}

std::vector<GemRefineCVConfigVO> GemRefineService::GetGemLimitVOS(const Inventory::JewelItem* it) const {
    return it ? GemRefineRules::TooltipTiers(gemLimitList_, it->CraftLevel())
              : std::vector<GemRefineCVConfigVO>{};
}

// A missing row or value reads as 0, a limit that every account level of 0 or more reaches.
int GemRefineService::LimitLevel() const {
    const auto* table = const_vars();
    const Core::PB::ConstVarsConfig* row = table ? (*table)[kLimitConst] : nullptr;
    return row && !row->value.empty() ? row->value[0] : 0;
}

// The second value of the same row; 0 when it is absent.
int GemRefineService::FullLevelLimitCount() const {
    const auto* table = const_vars();
    const Core::PB::ConstVarsConfig* row = table ? (*table)[kLimitConst] : nullptr;
    return row && row->value.size() > 1 ? row->value[1] : 0;
}

bool GemRefineService::CheckLimitLevel() const { return AccountLevel() >= LimitLevel(); }

// Collects the rows of type 2 and picks one with equal chance. Keys are tried from 0 up to the row
// count, and gaps are skipped.
std::string GemRefineService::GetRandomMsg() const {
    const auto* table = dialougeConfig();
    if (!table) return {};
    std::vector<const Shop::DialougeConfig*> lines;
    for (int key = 0; key < static_cast<int>(table->Count()); ++key)
        if (const Shop::DialougeConfig* row = (*table)[key]; row && row->type() == 2) lines.push_back(row);
    // Must come before the draw: the upper bound is inclusive, and size minus 1 would wrap around
    // on an empty list.
    if (lines.empty()) return {};
    // Seeded once and shared by later calls, so the sequence continues instead of starting over.
    static std::mt19937 random{std::random_device{}()};
    return lines[std::uniform_int_distribution<std::size_t>(0, lines.size() - 1)(random)]->content();
}

// One icon stands for several reasons, so clearing one bit need not remove it: mask 6 with bit 1
// cleared leaves 4, and the icon stays. The hook is called even when the mask hasn't changed.
void GemRefineService::MerchantControler(bool isShow, int pos) {
    merchantBit_ = GemRefineRules::SetBit(merchantBit_, isShow, pos);
    if (merchantBubble) merchantBubble(merchantBit_ > 0 ? kBubbleIcon : "");
}

// Reads the step mask from the model, so callers must store the new mask first.
void GemRefineService::CheckBubble() {
    MerchantControler(GemRefineRules::ShowBubble(AccountLevel(), gemRefineOpenLevel_, _model.silkRoadStep),
                      GemRefineRules::kBubbleBit);
}

void GemRefineService::UpDataInfo(std::uint64_t word) {
    const MerchantWord decoded = MerchantWord::Decode(word);
    // The word describes the full offer, so the old list goes first; otherwise a repeated reply
    // would add the same families again.
    _model.makeEssenceList.clear();
    const int allowance = gemRefineTotalNum();
    // An allowance of 5 with 2 made today leaves 3.
    _model.gemRefineNum = allowance - decoded.madeToday;
    _model.gemRefineTotalNum = allowance;
    _model.silkRoadStep = decoded.stepMask;
    _model.silkRoadQuestId = decoded.questId;
    CheckBubble();
    for (const int key : decoded.offeredKeys) {
        const Core::PB::ItemCraftConfig* row = CraftRow(key);
        // An unknown key is logged and passed over without using up one of the three places.
        if (!row) {
            Core::Debugger::LogWarning("craft config = null id = " + std::to_string(key));
            continue;
        }
        // Keys arrive in ascending order, so the lowest known ones win: offer bits 0 to 3 keep
        // keys 0, 20 and 40, while 60 is only logged.
        if (_model.makeEssenceList.size() < GemRefineRules::kMaxOffers)
            _model.makeEssenceList.push_back(row);
        else
            Core::Debugger::LogWarning("S_Item_CartierInfo_0x53 is full MakeEsssence geminid" +
                                       std::to_string(word >> 32));
    }
    // Dispatched last, so listeners find the counts, steps and offers already renewed.
    GemRefineSignal::GemRefineInfoSignal.Dispatch();
}

// Yields null without a factory; callers leave such items out of their lists.
std::shared_ptr<Inventory::Item> GemRefineService::MakeWordItem(std::uint64_t word) const {
    return factory ? factory->MakeItem(word) : nullptr;
}

// A refusal leaves the model alone and sends no signal, only a message where the code has one. On
// success the list starts with the new essence, if there is one, followed by those changed items
// the item model can find.
void GemRefineService::OnBuyEssence(const Core::PB::S_Item_BuyEssence_0x51& reply) {
    const ReplyOutcome outcome = GemRefineResults::Essence(reply.result);
    if (!outcome.success) {
        if (outcome.message && showMessage) showMessage(outcome.message);
        return;
    }
    ItemList items;
    if (reply.essenceSpecified())
        if (auto essence = MakeWordItem(reply.essence())) items.push_back(std::move(essence));
    for (const std::uint32_t uid : reply.change)
        if (auto item = imodel ? imodel->Item(uid) : nullptr) items.push_back(std::move(item));
    const int allowance = gemRefineTotalNum();
    // The reply carries the day's total, not an increment, so a repeated reply can't count twice:
    // 5 allowed and 3 bought leaves 2.
    _model.gemRefineNum = allowance - static_cast<int>(reply.essbuyed);
    _model.gemRefineTotalNum = allowance;
    GemRefineSignal::GemRefineBuyEssenceSignal.Dispatch(items);
}

void GemRefineService::OnCraft(const Core::PB::S_Item_Craft_0x52& reply) {
    const ReplyOutcome outcome = GemRefineResults::Craft(reply.result);
    if (!outcome.success) {
        if (outcome.message && showMessage) showMessage(outcome.message);
        return;
    }
    // Stays null when the reply names no jewel or there is no factory, and the signal is sent all
    // the same; listeners must accept null.
    std::shared_ptr<Inventory::Item> crafted;
    if (reply.gemIdSpecified() && factory) crafted = factory->MakeItem(static_cast<int>(reply.gemId()), 1);
    GemRefineSignal::GemRefineCraftSignal.Dispatch(crafted);
}

void GemRefineService::OnCartierInfo(const Core::PB::S_Item_CartierInfo_0x53& reply) {
    UpDataInfo(reply.info);
}

void GemRefineService::OnDailyTrade(const Core::PB::S_Item_DailyTrade_0x54& reply) {
    if (!GemRefineResults::Trade(reply.result).success) return;
    // Without a mask in the reply the stored steps remain. A mask of 7 ends the trade, and the
    // bubble check that follows clears its bit.
    if (reply.stepmaskSpecified()) _model.silkRoadStep = static_cast<int>(reply.stepmask());
    CheckBubble();
    ItemList rewards;
    for (const std::uint64_t word : reply.rewards)
        if (auto item = MakeWordItem(word)) rewards.push_back(std::move(item));
    GemRefineSignal::SilkRoadPaySuccessSignal.Dispatch(rewards);
}

void GemRefineService::Handpassday(const std::vector<std::uint64_t>& data) {
    // A list of 29 entries or fewer has no merchant word; nothing is updated and no signal is
    // sent.
    if (data.size() <= kDailyEntry) return;
    // Sends the info signal itself, so listeners hear that one before the pass-day signal.
    UpDataInfo(data[kDailyEntry]);
    GemRefineSignal::GemRefinePassDaySignal.Dispatch();
}

void GemRefineService::refreshVip() {
    _model.gemRefineTotalNum = gemRefineTotalNum();
    GemRefineSignal::GemRefinePassDaySignal.Dispatch();
}

// Asks only when the level crosses the threshold: with an open level of 20, going from 18 to 21
// sends the request, going from 20 to 21 doesn't.
void GemRefineService::OnUpdataLevel(int oldLevel, int newLevel) {
    if (gemRefineOpenLevel_ != 0 && oldLevel < gemRefineOpenLevel_ && newLevel >= gemRefineOpenLevel_)
        SendGemRifineInfo();
}

} // namespace Vek::Module::GemRefine
