/*
 * Holds the state of six shops and carries it between their windows and the server. Requests pack
 * cell and row ids into packets; the replies arrive at callbacks registered in Initialize, which
 * bring the records up to date and then dispatch a signal for the windows. Fixed shops keep bought
 * counts on their configuration rows, while rotating ones keep a goods list, bought cells and a
 * countdown in a record. Outside services are reached through ports. Inject has to run before
 * Initialize, and Cleanup takes the registrations off again.
 */
#include "activities/shop/store/ShopManager.h"

#include "activities/schedule/ActControlSignal.h"
#include "activities/shop/store/ShopSignal.h"
#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/Injector.h"
#include "net/PacketManager.h"
#include "player/ContextSignal.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "proto/C_Store_AutoBuy_0x174.h"
#include "proto/C_Store_Buy_0x171.h"
#include "proto/C_Store_ChangeBuyState_0x175.h"
#include "proto/C_Store_DisapperBubble_0x173.h"
#include "proto/C_Store_Fresh_0x172.h"
#include "proto/C_Store_Req_0x170.h"
#include "proto/S_Store_AutoBuyRes_0x174.h"
#include "proto/S_Store_BuyRes_0x171.h"
#include "proto/S_Store_ChangeBuyStateRes_0x175.h"
#include "proto/S_Store_FreshUpdate_0x172.h"
#include "proto/S_Store_List_0x170.h"
#include "startup/AppSignals.h"

#include <algorithm>
#include <set>

namespace Vek::Module::Shop {
namespace {

// Keys into the constants table behind Consts(), here and on the next line: they say which entry
// to read and are not amounts themselves.
constexpr int kMysteriousCells = 120, kInterval = 121, kFreshCost = 122, kFreeLimit = 124, kOpenIf = 129,
              kImpMoney = 118, kLimitPeriod = 477, kHsInterval = 583, kHsFreeLimit = 585, kShardItems = 1731;
constexpr int kMystLabels = 126, kHsLabels = 127, kHsOpenLevel = 128, kTabLevels = 553, kHsFreshCost = 584,
              kHsTotalNum = 587;
// Item kinds as ports.itemType reports them, compared in buyAutoGoods.
constexpr int kHeroCardType = 31, kHeroSoulType = 34;
// Several messages pack two numbers in a word: a cell or row in this low byte, and an id or a
// count in the bits above it.
constexpr std::uint32_t kCellMask = 0xFFu;

// What a refusal of a refresh shows, per shop (mysterious, limit, horoscope); 0 shows nothing.
struct RefreshRefusal {
    // The result code of the server's reply that this line answers.
    std::uint32_t ret;
    int mysterious, limit, horoscope;
};
// For example, result 2 shows message 160 in the mysterious and limit shops and nothing in the
// horoscope shop.
constexpr RefreshRefusal kRefreshRefusals[] = {
    {1, 1, 1, 1}, {2, 160, 160, 0}, {3, 271, 271, 271}, {5, 7, 0, 7}};
// The first is handled before the table is searched and shows no message. The second also has a
// line in the table, so its message comes in addition to the guide handling.
constexpr std::uint32_t kListAgain = 6, kGuideRefusal = 2;

} // namespace

// An unknown type gives null, which callers must test; LoadRows uses that to skip rows of other
// shops.
ShopDic* ShopModel::Rows(int type) {
    switch (type) {
        case ShopManager::Mysterious:
            return &mstsShopDic;
        case ShopManager::Imperial:
            return &imperialShopDic;
        case ShopManager::Guild:
            return &guildShopConfigDic;
        case ShopManager::Limit:
            return &limitShopDic;
        case ShopManager::Horoscope:
            return &hsDic;
        case ShopManager::WesternTreasure:
            return &wtDic;
        default:
            return nullptr;
    }
}

// The two signals are created here so that they exist even if Inject is not called. The newest
// manager becomes the shared instance.
ShopManager::ShopManager()
    : passDay(std::make_shared<Core::PassDaySignal>()),
      vipDataChange(std::make_shared<Core::VipDataChangeSignal>()) {
    instance = this;
}

// The shared pointer is cleared only if it still points here, so destroying an older manager does
// not unset a newer one.
ShopManager::~ShopManager() {
    Cleanup();
    if (instance == this) instance = nullptr;
}

// The packet and config managers are kept as plain pointers, so this object does not keep them
// alive, and a lookup that finds nothing leaves the earlier pointer. The signals must be replaced
// before Initialize subscribes to them, or the subscriptions would sit on the old ones.
void ShopManager::Inject(Engine::Injector& injector) {
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
    if (auto found = injector.Get<Core::ConfigManager>()) configManager = found.get();
    userData = injector.Get<Core::UserData>();
    passDay = Core::ContextSignal<Core::PassDaySignal>(injector);
    vipDataChange = Core::ContextSignal<Core::VipDataChangeSignal>(injector);
    accInfoChange = Core::ContextSignal<Core::UserInfoChangeSignal>(injector);
}

// Loads the table on first use and again after Clean has dropped it. Without a config manager the
// result wraps a null table.
Core::ConstVars ShopManager::Consts() {
    if (!constvarConfigset && configManager)
        constvarConfigset = configManager->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>();
    return Core::ConstVars(constvarConfigset.get());
}

// The rows are loaded before the callbacks are added, so that a list reply finds rows to write its
// counts to. Without a packet manager the signals are still followed and the state still becomes
// Inited.
void ShopManager::Initialize() {
    if (configManager) {
        if (!shopConfigSet) shopConfigSet = configManager->GetConfig<std::string, ShopConfig>();
        if (!dialougeConfigSet) dialougeConfigSet = configManager->GetConfig<std::int32_t, DialougeConfig>();
    }
    LoadRows();
    if (packetManager) {
        // Callbacks are registered with this as their key, the same key Cleanup removes them by.
        packetManager->AddCallback<Core::PB::S_Store_List_0x170>(this,
                                                                 [this](const auto& m) { onStoreReq(m); });
        packetManager->AddCallback<Core::PB::S_Store_BuyRes_0x171>(
            this, [this](const auto& m) { onStoreBuyRes(m); });
        packetManager->AddCallback<Core::PB::S_Store_FreshUpdate_0x172>(
            this, [this](const auto& m) { onStoreFreshUpdate(m); });
        packetManager->AddCallback<Core::PB::S_Store_AutoBuyRes_0x174>(
            this, [this](const auto& m) { onStoreAutoBuy(m); });
        packetManager->AddCallback<Core::PB::S_Store_ChangeBuyStateRes_0x175>(
            this, [this](const auto& m) { onChangeBuyState(m); });
    } else {
        Core::Debugger::LogError("ShopManager: no packet manager, shop messages are not followed");
    }
    // Both signals derive from the same base, and the casts let one loop subscribe to them. A VIP
    // change therefore runs HandlePassday just as a new day does.
    for (Engine::Signal<std::vector<std::uint64_t>>* signal :
         {static_cast<Engine::Signal<std::vector<std::uint64_t>>*>(passDay.get()),
          static_cast<Engine::Signal<std::vector<std::uint64_t>>*>(vipDataChange.get())})
        if (signal)
            listeners_.emplace_back(signal, signal->AddListener([this](std::vector<std::uint64_t> data) {
                HandlePassday(data);
            }));
    // The schedule's menu-85 entry opening or closing asks for the shops' lists again.
    listeners_.emplace_back(
        &Activity::ActControlSignal::actStateChangeSignal,
        Activity::ActControlSignal::actStateChangeSignal.AddListener(
            [this](int actId, int menuId, bool isOpen) { OpenActivity(actId, menuId, isOpen); }));
    status_ = Core::InitState::Inited;
}

// The callbacks, subscriptions and counters all capture this, so they have to be gone before the
// object is; the destructor relies on that. Running it twice does no harm, since the subscription
// list is emptied and each handle goes back to -1.
void ShopManager::Cleanup() {
    Clean();
    model_.mstsShopDic.clear();
    model_.imperialShopDic.clear();
    model_.guildShopConfigDic.clear();
    if (packetManager) {
        packetManager->RemoveCallback<Core::PB::S_Store_List_0x170>(this);
        packetManager->RemoveCallback<Core::PB::S_Store_BuyRes_0x171>(this);
        packetManager->RemoveCallback<Core::PB::S_Store_FreshUpdate_0x172>(this);
        packetManager->RemoveCallback<Core::PB::S_Store_AutoBuyRes_0x174>(this);
        packetManager->RemoveCallback<Core::PB::S_Store_ChangeBuyStateRes_0x175>(this);
    }
    for (Engine::Subscription& subscription : listeners_) subscription.Remove();
    listeners_.clear();
    for (int& handle : counters_) {
        if (handle >= 0 && ports.removeCounter) ports.removeCounter(handle);
        handle = -1;
    }
    status_ = Core::InitState::None;
}

// Drops what belongs to the account, the guild level and goods and the mysterious list, and leaves
// the configuration rows for the next login.
void ShopManager::Logout() {
    model_.guildShopLv = 0;
    model_.mysteriousList.clear();
    model_.guildShopDic.clear();
}

// Only the tables are released. Consts and getDialougeInfo load theirs again when asked, but the
// shop table comes back only with Initialize.
void ShopManager::Clean() {
    shopConfigSet.reset();
    dialougeConfigSet.reset();
    constvarConfigset.reset();
}

// True means the requests were handed over, not that the lists have arrived.
bool ShopManager::Sync() {
    for (const int type : {Mysterious, Imperial, Guild, Limit, Horoscope, WesternTreasure})
        sendShopList(type, true);
    return true;
}

void ShopManager::LoadRows() {
    if (shopConfigSet)
        for (const ShopConfig& row : shopConfigSet->Values())
            if (ShopDic* rows = model_.Rows(row.shopType()))
                (*rows)[row.id()] = std::make_shared<ShopVO>(row);
    msts_.jumpAutoRefreshStatue = false;
    msts_.isStarAutoRefresh = false;
    model_.heroSherdIDConfigs.clear();
    // Item infos are read in pairs and the first of each pair is kept: {10, 1, 20, 2} gives 10 and
    // 20. The entry is created before the length test, so an item without infos has an empty list,
    // which buyAutoGoods checks for.
    for (const int itemId : Consts().GetIntValues(kShardItems)) {
        const std::vector<int> infos = ports.itemInfos ? ports.itemInfos(itemId) : std::vector<int>{};
        std::vector<int>& contents = model_.heroSherdIDConfigs[itemId];
        if (infos.size() < 2) continue;
        for (std::size_t i = 0; i + 1 < infos.size(); i += 2) contents.push_back(infos[i]);
    }
}

// ---- requests ----

void ShopManager::sendShopList(int type, bool sys) {
    if (!packetManager) return;
    Core::PB::C_Store_Req_0x170 request;
    request.type = static_cast<std::uint32_t>(type);
    // The reply waited for has the request's own number and ends up in onStoreReq.
    Core::PacketManager& builder = packetManager->Session().Proto(request).Wait({0x170});
    if (sys) builder.Sys();
    builder.Exec();
}

// The cell goes in the low byte and the row id above it: cell 3 of row 10 is sent as 3 + (10 << 8)
// = 2563. Only the low 8 bits of the cell survive the mask.
void ShopManager::sendBuyGoods(int type, int cellId, int id, int num) {
    if (!packetManager) return;
    Core::PB::C_Store_Buy_0x171 request;
    request.type = static_cast<std::uint32_t>(type);
    request.id = (static_cast<std::uint32_t>(cellId) & kCellMask) | (static_cast<std::uint32_t>(id) << 8);
    request.num = static_cast<std::uint32_t>(num);
    packetManager->Session().Proto(request).Wait({0x171}).Exec();
}

void ShopManager::sendFreshGoods(int type, int useGold, int ver) {
    if (!packetManager) return;
    Core::PB::C_Store_Fresh_0x172 request;
    request.type = static_cast<std::uint32_t>(type);
    request.useGold(static_cast<std::uint32_t>(useGold));
    request.ver = static_cast<std::uint32_t>(ver);
    packetManager->Session().Proto(request).Wait({0x172}).Exec();
}

// Nothing is waited for, as no handler here takes an answer to it.
void ShopManager::sendShopBubble() {
    if (packetManager) packetManager->Session().Empty<Core::PB::C_Store_DisapperBubble_0x173>().Exec();
}

// Packs each entry as sendBuyGoods does. An empty list is still sent.
void ShopManager::sendStoreAutoBuy(const std::vector<ShopAutoBuyVO>& lists, int type) {
    if (!packetManager) return;
    Core::PB::C_Store_AutoBuy_0x174 request;
    request.type = static_cast<std::uint32_t>(type);
    for (const ShopAutoBuyVO& cell : lists)
        request.lists.push_back((static_cast<std::uint32_t>(cell.cellId) & kCellMask) |
                                (static_cast<std::uint32_t>(cell.itemId) << 8));
    packetManager->Session().Proto(request).Wait({0x174}).Exec();
}

// The word is kept because onChangeBuyState applies this copy once the server agrees. A second
// call before the reply replaces it, and the first reply would then apply the newer word.
void ShopManager::sendStoreChangeBuyState(std::uint64_t upstate, int type) {
    updateBoxState_ = upstate;
    if (!packetManager) return;
    Core::PB::C_Store_ChangeBuyState_0x175 request;
    request.state = upstate;
    request.type = static_cast<std::uint32_t>(type);
    packetManager->Session().Proto(request).Wait({0x175}).Exec();
}

// Walks the shop's list, where the place in the list is the cell and the value is the row id, and
// collects the goods to buy in one request. A good is taken when the switch for its type is on or,
// in the mysterious shop, when it belongs to a chosen hero.
void ShopManager::buyAutoGoods(const std::vector<std::uint32_t>& shopList, int type) {
    std::vector<ShopAutoBuyVO> taken;
    ShopDic* rows = type == Mysterious || type == Horoscope || type == Limit ? model_.Rows(type) : nullptr;
    const std::map<int, int>* switches = type == Mysterious  ? &msts_.statusDic
                                         : type == Horoscope ? &horoscope_.statusDic
                                                             : nullptr;
    for (std::size_t p = 0; p < shopList.size(); ++p) {
        const int r = static_cast<int>(shopList[p]);
        // The empty iterator only fills the type when there are no rows; the next line tests rows
        // first, so it is never compared.
        const auto found = rows ? rows->find(r) : ShopDic::iterator{};
        if (!rows || found == rows->end()) {
            if (type == Mysterious || type == Horoscope)
                Core::Debugger::LogError("missing id = " + std::to_string(r));
            Core::Debugger::LogError("o == null ; missing id = " + std::to_string(r));
            continue;
        }
        const ShopVO& row = *found->second;
        bool on = false;
        if (switches) {
            // Item types count from 1 and switches from 0, so type 3 is governed by switch 2.
            const auto it = switches->find(row.itemType - 1);
            on = it != switches->end() && it->second == 1;
        }
        bool take = on;
        // With the switch off, a chosen hero can still claim the good in two ways: it is itself a
        // soul or card item of that hero, or it is a listed item whose contents include the hero's
        // shard.
        if (type == Mysterious && !msts_.selectHeroList.empty() && !take) {
            const int kind = ports.itemType ? ports.itemType(row.itemId) : 0;
            if ((kind == kHeroSoulType || kind == kHeroCardType) && isHaveSelectHero(row.itemId)) take = true;
            const auto contents = model_.heroSherdIDConfigs.find(row.itemId);
            if (!take && contents != model_.heroSherdIDConfigs.end() && !contents->second.empty() &&
                isHaveHero(contents->second))
                take = true;
        }
        if (!take) continue;
        // The return gives up the whole pass: once a wanted good is too dear while
        // isStarAutoRefresh is on, even the goods already collected are not sent.
        if (type == Mysterious && msts_.isStarAutoRefresh && judgePrice(row)) return;
        taken.push_back({static_cast<int>(p), r});
    }
    // The flag may also be left from an earlier pass; while it is set, no request goes out for the
    // mysterious shop.
    if (type == Mysterious && msts_.jumpAutoRefreshStatue) return;
    sendStoreAutoBuy(taken, type);
}

// ---- server messages ----

void ShopManager::SetBoughtCounts(ShopDic& rows, const std::vector<std::uint32_t>& words) {
    for (auto& [id, row] : rows) {
        // An empty list means nothing has been bought, so each count returns to 0. In a list with
        // entries, a row that is not named keeps the count it had.
        if (words.empty()) {
            row->hadNum = 0;
            continue;
        }
        // The low byte is the row id and the rest its count: 0x0205 sets row 5 to 2.
        for (const std::uint32_t word : words)
            if (static_cast<int>(word & kCellMask) == id) row->hadNum = static_cast<int>(word >> 8);
    }
}

// Takes apart what ShopAutoBuyPanel::UpState puts together: 773 turns switches 0 and 2 on and
// chooses hero 3. It serves both the list reply and an accepted change.
void ShopManager::ReadAutoBuyState(int type, std::uint64_t word) {
    if (type == Mysterious) {
        for (int k = 0; k < 6; ++k) msts_.statusDic[k] = static_cast<int>((word >> k) & 1u);
        msts_.selectHeroList.clear();
        // Five hero bytes, from bit 8 to bit 47. Zero bytes are left out, so the list holds only
        // real ids and closes up over empty slots.
        for (int shift = 8; shift <= 40; shift += 8)
            if (const auto hero = static_cast<std::uint32_t>((word >> shift) & 0xFFu))
                msts_.selectHeroList.push_back(hero);
    } else if (type == Horoscope) {
        for (int k = 0; k < 4; ++k) horoscope_.statusDic[k] = static_cast<int>((word >> k) & 1u);
    } else if (type == Limit) {
        limit_.autoBuyState = static_cast<int>(word & 1u);
    }
}

// The type is used directly as an index into counters_. The old counter is removed before a new
// one is added, otherwise two would run for the same shop and its time would fall too fast.
void ShopManager::RestartCountdown(int type) {
    int& handle = counters_[static_cast<std::size_t>(type)];
    if (handle >= 0 && ports.removeCounter) ports.removeCounter(handle);
    handle = -1;
    if (!ports.addCounter) return;
    // Looks the handle up when it runs instead of capturing it, because the handle is known only
    // after addCounter has returned.
    const auto unhook = [this, type] {
        int& h = counters_[static_cast<std::size_t>(type)];
        if (h >= 0 && ports.removeCounter) ports.removeCounter(h);
        h = -1;
    };
    if (type == Limit) {
        handle = ports.addCounter([this, unhook](std::uint32_t delta) {
            if (!limit_.CountDown(delta)) unhook();
        });
        return;
    }
    // Every type other than Limit and Mysterious ends up on the horoscope record here, so call
    // this only for the three rotating shops.
    const bool mysterious = type == Mysterious;
    handle = ports.addCounter([this, unhook, mysterious](std::uint32_t delta) {
        MysteriousShopVO& record = mysterious ? msts_ : horoscope_;
        // Limit and period are read on each tick and so follow a reloaded table. Raising negatives
        // to 0 matters for the cast: -1 would become 4294967295.
        const auto limit = static_cast<std::uint32_t>(std::max(0, mysterious ? freeLimit() : hsFreeLimit()));
        const auto period = static_cast<std::uint32_t>(std::max(0, mysterious ? interval() : hsInterval()));
        if (!record.CountDown(delta, limit, period)) unhook();
    });
}

// Each case fills its record completely before it dispatches, because listeners read the record as
// soon as the signal reaches them.
void ShopManager::onStoreReq(const Core::PB::S_Store_List_0x170& m) {
    const auto cells = [&m] {
        std::vector<int> bought;
        for (const std::uint32_t word : m.buyNum) bought.push_back(static_cast<int>(word & kCellMask));
        return bought;
    };
    switch (m.type) {
        case Mysterious:
            model_.mysteriousList = m.lists;
            msts_.goldFreshNum = m.buyFreshNum();
            msts_.freeFreshNum = m.freshNum();
            msts_.nextFreshTime = m.nextFreshTime();
            msts_.bubble = static_cast<int>(m.bubble());
            msts_.ver = static_cast<int>(m.ver());
            ReadAutoBuyState(Mysterious, m.autoBuyState());
            // The structure gets its bubble only if the server flags one and the player can open
            // the menu it leads to.
            if (ports.setStructureBubble && ports.canOpenMenu && ports.canOpenMenu(kMythMarketMenu) &&
                msts_.bubble == 1)
                ports.setStructureBubble(kMysteriousStructure, kMythMarketMenu, kBubbleIcon, 0);
            msts_.buyedList = cells();
            // The counter works on the record, so the time and the counts have to be in place
            // before it starts.
            RestartCountdown(Mysterious);
            ShopSignal::initMstsChange.Dispatch();
            break;
        case Imperial:
            SetBoughtCounts(model_.imperialShopDic, m.buyNum);
            ShopSignal::imperShopUpdate.Dispatch();
            break;
        case Guild:
            guildShopBuyNum_ = m.buyNum;
            // Adds the rows the guild's level already allows. The pointers are shared with the
            // configuration dictionary, so a bought count written through one is seen through the
            // other.
            for (const auto& [id, row] : model_.guildShopConfigDic)
                if (row->minLevel <= model_.guildShopLv) model_.guildShopDic[id] = row;
            SetBoughtCounts(model_.guildShopDic, *guildShopBuyNum_);
            ShopSignal::updateGuildShop.Dispatch();
            break;
        case Limit:
            limit_.shopList = m.lists;
            limit_.nextFreshTime = m.nextFreshTime();
            RestartCountdown(Limit);
            limit_.alreadyFreshNum = static_cast<int>(m.buyFreshNum());
            limit_.buyedList = cells();
            ReadAutoBuyState(Limit, m.autoBuyState());
            ShopSignal::limitShopFresh.Dispatch();
            break;
        case Horoscope:
            model_.horoscoreList = m.lists;
            horoscope_.goldFreshNum = m.buyFreshNum();
            horoscope_.freeFreshNum = m.freshNum();
            horoscope_.nextFreshTime = m.nextFreshTime();
            horoscope_.buyedList = cells();
            horoscope_.ver = static_cast<int>(m.ver());
            ReadAutoBuyState(Horoscope, m.autoBuyState());
            RestartCountdown(Horoscope);
            ShopSignal::horoscoreChange.Dispatch();
            break;
        case WesternTreasure:
            SetBoughtCounts(model_.wtDic, m.buyNum);
            WTShopEvent::wtShopUpdate.Dispatch();
            break;
        default:
            break;
    }
}

// Splits the id as sendBuyGoods packed it: 2563 is cell 3 of row 10. A rotating shop marks the
// cell as bought, a fixed one updates the row.
void ShopManager::onStoreBuyRes(const Core::PB::S_Store_BuyRes_0x171& m) {
    const int cell = static_cast<int>(m.id & kCellMask);
    const int row = static_cast<int>(m.id >> 8);
    // Generic because the limit shop's record is of a different type from the other two. The
    // bought cell is added before the signal, so a redraw already finds it sold.
    const auto rotating = [&](auto& record, Engine::Signal<>& signal) {
        record.buyId = m.id;
        record.buyNum = m.num();
        record.buyedList.push_back(cell);
        signal.Dispatch();
    };
    // A fixed shop's reply for a row it does not hold keeps every count; the rewards still show.
    const auto fixed = [&](ShopDic& rows, Engine::Signal<>& signal) {
        // The reply's number replaces the count and is not added to it.
        if (const auto it = rows.find(row); it != rows.end())
            it->second->hadNum = static_cast<int>(m.num());
        else
            Core::Debugger::LogWarning("ShopManager: a purchase of row " + std::to_string(row) +
                                       " that shop " + std::to_string(m.type) + " does not hold");
        signal.Dispatch();
    };
    switch (m.type) {
        case Mysterious:
            rotating(msts_, ShopSignal::msShopBuy);
            break;
        case Limit:
            rotating(limit_, ShopSignal::limitShopBuy);
            break;
        case Horoscope:
            rotating(horoscope_, ShopSignal::hsShopBuy);
            break;
        case Imperial:
            fixed(model_.imperialShopDic, ShopSignal::imperShopUpdate);
            break;
        case Guild:
            fixed(model_.guildShopDic, ShopSignal::updateGuildShop);
            break;
        case WesternTreasure:
            fixed(model_.wtDic, WTShopEvent::wtShopUpdate);
            break;
        default:
            // An unknown type leaves before the rewards are shown.
            return;
    }
    // An empty reward window is avoided: at least one of the three lists must hold something.
    if (ports.showRewards && (!m.items.empty() || !m.inst.empty() || !m.hero.empty()))
        ports.showRewards(m.items, m.inst, m.hero, true);
}

// A non-zero result is a refusal and leaves the records as they are; on success the new goods
// replace the old ones and the bought cells start empty.
void ShopManager::onStoreFreshUpdate(const Core::PB::S_Store_FreshUpdate_0x172& m) {
    const std::uint32_t ret = m.ret();
    if (ret != 0) {
        // Here the list itself is fetched again, without a message, and onStoreReq brings the
        // record up to date.
        if (ret == kListAgain) {
            if (m.type == Mysterious || m.type == Horoscope) sendShopList(static_cast<int>(m.type), false);
            return;
        }
        for (const RefreshRefusal& refusal : kRefreshRefusals) {
            if (refusal.ret != ret) continue;
            const int message = m.type == Mysterious  ? refusal.mysterious
                                : m.type == Limit     ? refusal.limit
                                : m.type == Horoscope ? refusal.horoscope
                                                      : 0;
            // A 0 also covers the shops without a column in the table.
            if (message != 0) ShowSysmsg(message);
        }
        if (ret == kGuideRefusal && m.type == Mysterious) {
            if (ports.guideStep() >= kGuideStep)
                ports.reportGuideStep(kGuideStep);
            else
                Core::Debugger::LogError(std::to_string(kGuideText));
        }
        return;
    }
    switch (m.type) {
        case Mysterious:
            // Bought cells are places in the old list, so they would mark the wrong goods sold in
            // the new one.
            msts_.buyedList.clear();
            model_.mysteriousList = m.lists;
            msts_.freeFreshNum = m.freshNum;
            msts_.ver = static_cast<int>(m.ver);
            // The earlier counter may have taken itself off when CountDown returned false, so a
            // successful refresh puts a new one in place.
            RestartCountdown(Mysterious);
            ShopSignal::freshMstsChange.Dispatch();
            break;
        case Limit:
            limit_.buyedList.clear();
            // The clock goes back to the full configured period only when sysSpecified() holds;
            // otherwise the time left runs on.
            if (m.sysSpecified())
                limit_.nextFreshTime = static_cast<std::uint32_t>(std::max(0, limitShopFreshTime()));
            limit_.shopList = m.lists;
            limit_.alreadyFreshNum = static_cast<int>(m.freshNum);
            RestartCountdown(Limit);
            ShopSignal::limitShopFresh.Dispatch();
            break;
        case Horoscope:
            horoscope_.buyedList.clear();
            model_.horoscoreList = m.lists;
            horoscope_.freeFreshNum = m.freshNum;
            horoscope_.ver = static_cast<int>(m.ver);
            RestartCountdown(Horoscope);
            ShopSignal::freshHsChange.Dispatch();
            break;
        default:
            break;
    }
}

// Result 1 shows a message, and any non-zero result ends here with the records untouched.
void ShopManager::onStoreAutoBuy(const Core::PB::S_Store_AutoBuyRes_0x174& m) {
    if (m.result == 1) ShowSysmsg(kAutoBuyRefusedMessage);
    if (m.result != 0) return;
    std::vector<int>* bought = m.type == Horoscope    ? &horoscope_.buyedList
                               : m.type == Limit      ? &limit_.buyedList
                               : m.type == Mysterious ? &msts_.buyedList
                                                      : nullptr;
    // With no bought ids there is no cell to mark and no list signal, yet the rewards and
    // heroRefresh below still follow.
    if (bought && !m.id.empty()) {
        for (const std::uint32_t id : m.id) bought->push_back(static_cast<int>(id & kCellMask));
        Engine::Signal<>& signal = m.type == Horoscope ? ShopSignal::horoscoreChange
                                   : m.type == Limit   ? ShopSignal::limitShopFresh
                                                       : ShopSignal::freshMstsChange;
        signal.Dispatch();
    }
    if (ports.showRewards) ports.showRewards(m.items, {}, {}, false);
    ShopSignal::heroRefresh.Dispatch(m);
}

// The word applied is the one sendStoreChangeBuyState kept. The record is updated before the
// signal, since an open settings window reads its ticks back from it; a refusal changes nothing.
void ShopManager::onChangeBuyState(const Core::PB::S_Store_ChangeBuyStateRes_0x175& m) {
    if (m.result != 0) return;
    ReadAutoBuyState(static_cast<int>(m.type), updateBoxState_);
    ShopSignal::freshCheckBox.Dispatch(0);
}

// Data too short to hold the day's entry is ignored. The same count goes to the mysterious and the
// limit shop, and this runs on a VIP change as well as on a new day.
void ShopManager::HandlePassday(const std::vector<std::uint64_t>& data) {
    if (data.size() <= kDayEntry) return;
    const auto count = static_cast<std::uint32_t>(data[kDayEntry]);
    msts_.goldFreshNum = count;
    limit_.alreadyFreshNum = static_cast<int>(count);
    RestartCountdown(Mysterious);
    ShopSignal::shopPassDay.Dispatch();
}

// guildBaseDic_ is rebuilt as the set of rows the level allows, and the shown goods are fitted to
// it. emplace leaves rows already shown alone.
void ShopManager::guildInfoChange() {
    const std::optional<int> level = ports.guildLevel();
    if (!level) return;
    model_.guildShopLv = *level;
    guildBaseDic_.clear();
    for (const auto& [id, row] : model_.guildShopConfigDic)
        if (row->minLevel <= model_.guildShopLv) guildBaseDic_[id] = row;
    if (model_.guildShopDic.size() < guildBaseDic_.size())
        for (const auto& [id, row] : guildBaseDic_) model_.guildShopDic.emplace(id, row);
    // Covers a level that has fallen: going from 5 to 3 removes a row whose minLevel is 4.
    std::erase_if(model_.guildShopDic,
                  [this](const auto& entry) { return !guildBaseDic_.contains(entry.first); });
}

// Opening and closing are treated alike, and entries for other menus are ignored.
void ShopManager::OpenActivity(int, int menuId, bool) {
    if (menuId != kMythMarketMenu) return;
    for (const int type : {Mysterious, Imperial, Guild, Horoscope, WesternTreasure})
        sendShopList(type, false);
}

// ---- queries ----

bool ShopManager::judgePrice(const ShopVO& row) {
    // True means the player holds too little, and it also sets the flag that stops buyAutoGoods.
    // Holding exactly the price is enough: 100 against 100 gives false. Without the itemCount port
    // the player counts as holding 0.
    const std::int64_t held = ports.itemCount ? ports.itemCount(row.moneyId) : 0;
    if (held >= row.price) return false;
    msts_.jumpAutoRefreshStatue = true;
    return true;
}

// An item belongs to a hero when its id is the hero's id plus one of the two shard offsets.
bool ShopManager::isHaveSelectHero(int itemId) const {
    return std::any_of(
        msts_.selectHeroList.begin(), msts_.selectHeroList.end(), [itemId](std::uint32_t hero) {
            const auto id = static_cast<std::int64_t>(itemId);
            return id == hero + MysteriousShopVO::heroShard1 || id == hero + MysteriousShopVO::heroShard2;
        });
}

// Unlike isHaveSelectHero, this looks for the first offset only, and among the contents of an item
// instead of its own id.
bool ShopManager::isHaveHero(const std::vector<int>& ids) const {
    const std::set<int> held(ids.begin(), ids.end());
    return std::any_of(msts_.selectHeroList.begin(), msts_.selectHeroList.end(), [&held](std::uint32_t hero) {
        return held.contains(static_cast<int>(hero + MysteriousShopVO::heroShard1));
    });
}

// Loads the table at need, so it also works after Clean; a line that does not exist gives an empty
// text.
std::string ShopManager::getDialougeInfo(int id) {
    if (!dialougeConfigSet && configManager)
        dialougeConfigSet = configManager->GetConfig<std::int32_t, DialougeConfig>();
    const DialougeConfig* row = dialougeConfigSet ? (*dialougeConfigSet)[id] : nullptr;
    return row ? row->content() : std::string();
}

std::vector<std::string> ShopManager::getImpMoney() {
    const auto values = Consts().GetStringValues(kImpMoney);
    return {values.begin(), values.end()};
}

// These getters go through Consts() on each call and store nothing, so a reloaded table takes
// effect at once.
int ShopManager::MystShopCount() { return Consts().GetIntValue(kMysteriousCells); }
int ShopManager::interval() { return Consts().GetIntValue(kInterval); }
int ShopManager::freeLimit() { return Consts().GetIntValue(kFreeLimit); }

std::vector<std::string> ShopManager::GetMystAutoBuyLabels() {
    const auto values = Consts().GetStringValues(kMystLabels);
    return {values.begin(), values.end()};
}

std::vector<std::string> ShopManager::GetHScopeAutoBuyLabels() {
    const auto values = Consts().GetStringValues(kHsLabels);
    return {values.begin(), values.end()};
}

int ShopManager::GetHscopeOpenLevel() { return Consts().GetIntValue(kHsOpenLevel); }
int ShopManager::limitShopFreshTime() { return Consts().GetIntValue(kLimitPeriod); }

std::vector<int> ShopManager::TabLevels() {
    const auto values = Consts().GetIntValues(kTabLevels);
    return {values.begin(), values.end()};
}

int ShopManager::hsInterval() { return Consts().GetIntValue(kHsInterval); }
int ShopManager::hsFreshCost() { return Consts().GetIntValue(kHsFreshCost); }
int ShopManager::hsFreeLimit() { return Consts().GetIntValue(kHsFreeLimit); }
int ShopManager::hsTotalNum() { return Consts().GetIntValue(kHsTotalNum); }

// The n-th entry is the price for a count of n, and the last one holds from there on. With costs
// 10, 20 and 50, a count of 0 or 1 gives 10, 2 gives 20 and 9 gives 50. Counts of 0 or less must
// return before the cast, where a negative would turn huge.
int ShopManager::freshCost(int goldFreshNum) {
    const auto costs = Consts().GetIntValues(kFreshCost);
    if (costs.empty()) return 0;
    if (goldFreshNum <= 0) return costs[0];
    return costs[std::min(static_cast<std::size_t>(goldFreshNum), costs.size()) - 1];
}

// Either level is enough: the first entry is the VIP level needed, the second the lord level. An
// entry the table lacks cannot be met, so an empty list keeps automatic buying closed.
bool ShopManager::MystAutoBuyOpen() {
    const auto open = Consts().GetIntValues(kOpenIf);
    return (open.size() > 0 && VipLevel() >= open[0]) || (open.size() > 1 && LordLevel() >= open[1]);
}

// Without user data both levels are 0, so the lowest limits apply.
int ShopManager::VipLevel() const { return userData ? userData->Account.vip : 0; }
int ShopManager::LordLevel() const { return userData ? userData->Account.level : 0; }

void ShopManager::ShowSysmsg(int id) {
    if (ports.showSysmsg) ports.showSysmsg(id);
}

} // namespace Vek::Module::Shop
