/*
 * Keeps the cart model in step with the server and the clock. Inject supplies managers and
 * signals, Initialize subscribes to them, initConfig reads the constants, and AddEvent starts the
 * one-second countdown. Server messages reach the callbacks set in Handlers, which unpack bit
 * fields into cart records, store them in the model and dispatch its signals. A robbery takes two
 * steps: cartRob remembers the target in _vo, and battleEnd shows the reward after a win. The Send
 * methods post requests; their results come back through those callbacks, except the single-info
 * reply, which gets its own.
 */
#include "guild/cart/model/CartService.h"

#include "activities/schedule/ActControlSignal.h"
#include "battle/core/record/BattleVO.h"
#include "battle/core/service/BattlePreviewSignals.h"
#include "core/Debugger.h"
#include "core/TimeManager.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "engine/inject/Injector.h"
#include "engine/time/Time.h"
#include "guild/cart/model/CartWords.h"
#include "net/PacketManager.h"
#include "player/ContextSignal.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "proto/C_Cart_ClearBattleCD_0x1AC.h"
#include "proto/C_Cart_Finish_0x1A4.h"
#include "proto/C_Cart_Info_0x1A0.h"
#include "proto/C_Cart_Panel_0x1A1.h"
#include "proto/C_Cart_QuickFinish_0x1AB.h"
#include "proto/C_Cart_Rob_0x1A5.h"
#include "proto/C_Cart_SingleInfo_0x1AD.h"
#include "proto/S_Cart_ClearBattleCD_0x1AC.h"
#include "proto/S_Cart_Finish_0x1A4.h"
#include "proto/S_Cart_Info_0x1A0.h"
#include "proto/S_Cart_NewReport_0x1AA.h"
#include "proto/S_Cart_Panel_0x1A1.h"
#include "proto/S_Cart_Refresh_0x1A3.h"
#include "proto/S_Cart_Reports_0x1A9.h"
#include "proto/S_Cart_Rob_0x1A5.h"
#include "proto/S_Cart_SingleInfo_0x1AD.h"
#include "proto/S_Cart_Start_0x1A2.h"
#include "startup/AppSignals.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/CommonPlayer.h"

#include <algorithm>
#include <charconv>

namespace Vek::Module::Cart {

namespace PB = Core::PB;

namespace {

using Utils::Text;

// The constants of the feature (ids of the constant table).
constexpr int kCartAddConst = 35, kCartTextConst = 36, kRobScaleConst = 38, kRefreshGoldConst = 41,
              kCleanTimeConst = 44, kFirstRewardConst = 45, kCleanCDGoldConst = 51, kRewardLevelsConst = 61,
              kExcessLevelConst = 1809, kExcessItemsConst = 1810, kExcessStepsConst = 1811;
// A player's cart takes quality colour 3; an NPC cart the quality of its colour + 2.
constexpr int kPlayerNameColour = 3, kNpcColourOffset = 2;

// The whole text has to be one number: an empty text, "12a", " 5" or a value too big for int gives
// nothing.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "id,count" to an item; a value of fewer than two numbers is skipped (logged).
std::optional<Inventory::ItemNum> ParseReward(std::string_view text) {
    // Splits at the first comma: "101,5" is item 101, count 5. In "101,5,2" the rest, "5,2", is
    // not one number, so that value is refused too.
    const std::size_t comma = text.find(',');
    const auto id = comma == std::string_view::npos ? std::nullopt : ParseInt(text.substr(0, comma));
    const auto count = comma == std::string_view::npos ? std::nullopt : ParseInt(text.substr(comma + 1));
    if (!id || !count) {
        Core::Debugger::LogWarning("CartService: reward value \"" + std::string(text) +
                                   "\" is no \"id,count\"");
        return std::nullopt;
    }
    return Inventory::ItemNum::Create(*id, *count);
}

} // namespace

// Own signals serve until Inject replaces them, so Initialize can subscribe even when nothing was
// injected.
CartService::CartService()
    : passDaySignal(std::make_shared<Core::PassDaySignal>()),
      vipDataChange(std::make_shared<Core::VipDataChangeSignal>()),
      userVipChange(std::make_shared<Core::UserVipChangeSignal>()),
      battleExitSignal(std::make_shared<Battle::BattleExitSignal>()),
      model_(std::make_unique<CartModel>()) {
    instance = this;
}

CartService::~CartService() {
    // The callbacks and listeners capture this, so they have to be gone before the object is.
    if (status_ != Core::InitState::None) Cleanup();
    secondListener_.Remove();
    // A newer service may have taken over instance; then it is left alone.
    if (instance == this) instance = nullptr;
}

// Has to run before Initialize, which subscribes to the signals held at that moment; its listeners
// would otherwise stay on the ones replaced here. A manager the injector lacks leaves its pointer
// as it was, while userData is overwritten even with null.
void CartService::Inject(Engine::Injector& injector) {
    instance = this;
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
    if (auto found = injector.Get<Core::ConfigManager>()) configManager = found.get();
    if (auto found = injector.Get<Core::TimeManager>()) timeManager = found.get();
    userData = injector.Get<Core::UserData>();
    model_->SetUserData(userData);
    passDaySignal = Core::ContextSignal<Core::PassDaySignal>(injector);
    vipDataChange = Core::ContextSignal<Core::VipDataChangeSignal>(injector);
    userVipChange = Core::ContextSignal<Core::UserVipChangeSignal>(injector);
    battleExitSignal = Core::ContextSignal<Battle::BattleExitSignal>(injector);
}

// Adds or removes the callbacks with this as their owner. A message added below needs its
// RemoveCallback above, or Cleanup leaves a callback into this object behind.
void CartService::Handlers(bool add) {
    if (!packetManager) return;
    Core::PacketManager& pm = *packetManager;
    if (!add) {
        pm.RemoveCallback<PB::S_Cart_Info_0x1A0>(this);
        pm.RemoveCallback<PB::S_Cart_Panel_0x1A1>(this);
        pm.RemoveCallback<PB::S_Cart_Start_0x1A2>(this);
        pm.RemoveCallback<PB::S_Cart_Refresh_0x1A3>(this);
        pm.RemoveCallback<PB::S_Cart_Finish_0x1A4>(this);
        pm.RemoveCallback<PB::S_Cart_Rob_0x1A5>(this);
        pm.RemoveCallback<PB::S_Cart_Reports_0x1A9>(this);
        pm.RemoveCallback<PB::S_Cart_NewReport_0x1AA>(this);
        pm.RemoveCallback<PB::S_Cart_ClearBattleCD_0x1AC>(this);
        // Added by SendSingleInfo, not below; a reply may still be awaited at cleanup.
        pm.RemoveCallback<PB::S_Cart_SingleInfo_0x1AD>(this);
        return;
    }
    pm.AddCallback<PB::S_Cart_Info_0x1A0>(this, [this](const auto& m) { cartInfo(m); });
    pm.AddCallback<PB::S_Cart_Panel_0x1A1>(this, [this](const auto& m) { cartList(m); });
    pm.AddCallback<PB::S_Cart_Start_0x1A2>(this, [this](const auto& m) { cartStart(m); });
    pm.AddCallback<PB::S_Cart_Refresh_0x1A3>(this, [this](const auto& m) { cartRefresh(m); });
    pm.AddCallback<PB::S_Cart_Finish_0x1A4>(this, [this](const auto& m) { cartFinish(m); });
    pm.AddCallback<PB::S_Cart_Rob_0x1A5>(this, [this](const auto& m) { cartRob(m); });
    pm.AddCallback<PB::S_Cart_Reports_0x1A9>(this, [this](const auto& m) { cartReports(m); });
    pm.AddCallback<PB::S_Cart_NewReport_0x1AA>(this, [this](const auto& m) { newReport(m); });
    pm.AddCallback<PB::S_Cart_ClearBattleCD_0x1AC>(this, [this](const auto& m) { clearBattleCD(m); });
}

void CartService::Initialize() {
    // A second call starts over, so no message or signal is followed twice.
    if (status_ != Core::InitState::None) Cleanup();
    instance = this;
    if (packetManager)
        Handlers(true);
    else
        Core::Debugger::LogError("CartService: no packet manager, cart messages are not followed");
    listeners_.emplace_back(
        battleExitSignal.get(),
        battleExitSignal->AddListener([this](Battle::BattleVO& battle) { battleEnd(battle); }));
    Engine::Signal<int, int, bool>& acts =
        actStateChange ? *actStateChange : Activity::ActControlSignal::actStateChangeSignal;
    listeners_.emplace_back(
        &acts, acts.AddListener([this](int id, int menu, bool open) { openActivity(id, menu, open); }));
    // Both signals bring a counter list that is read the same way; the flag tells HandlePassday
    // whether a new day began.
    listeners_.emplace_back(
        passDaySignal.get(),
        passDaySignal->AddListener([this](std::vector<std::uint64_t> d) { HandlePassday(d, true); }));
    listeners_.emplace_back(
        vipDataChange.get(),
        vipDataChange->AddListener([this](std::vector<std::uint64_t> d) { HandlePassday(d, false); }));
    status_ = Core::InitState::Inited;
}

// Undoes Initialize and initConfig; clearing isInitConfig_ lets the constants be read again.
// secondListener_ stays: AddEvent replaces it and the destructor removes it.
void CartService::Cleanup() {
    Handlers(false);
    for (Engine::Subscription& subscription : listeners_) subscription.Remove();
    listeners_.clear();
    vipListener_.Remove();
    isInitConfig_ = false;
    model_->lastReportId = 0;
    _vo.reset();
    status_ = Core::InitState::None;
}

// Drops the reports, the road list and the pending robbery target. Listeners and constants stay,
// and no signal is dispatched.
void CartService::Logout() {
    model_->CartReportVOs.clear();
    model_->CartPlayers.clear();
    _vo.reset();
}

void CartService::AddEvent() {
    // Without this, a second call would make the carts lose two units of time per second.
    secondListener_.Remove();
    if (!timeManager) return;
    secondListener_ =
        Engine::Subscription(&timeManager->OnSecond, timeManager->OnSecond.AddListener([this] { update(); }));
}

void CartService::ShowSysmsg(int id) const {
    if (ports.showSysmsg) ports.showSysmsg(id);
}

// ---- configuration ----

void CartService::initConfig() {
    // Later calls return here, so the VIP listener is added once until Cleanup resets the flag.
    if (isInitConfig_) return;
    ReadConstants();
    ReadExcessItem();
    vipListener_ =
        Engine::Subscription(userVipChange.get(), userVipChange->AddListener([this] { refreshVip(); }));
    refreshVip();
    isInitConfig_ = true;
}

void CartService::ReadConstants() {
    const auto table =
        configManager ? configManager->GetConfig<std::int32_t, PB::ConstVarsConfig>() : nullptr;
    const Core::ConstVars consts(table.get());
    CartModel& model = *model_;
    // Pairs a constant's id with the field it fills; a further single number needs just one more
    // row.
    const struct {
        int id;
        int* field;
    } numbers[] = {{kRefreshGoldConst, &model.CartRefreshGold},
                   {kCleanTimeConst, &model.CartCleanTime},
                   {kCleanCDGoldConst, &model.cleanCDGold},
                   {kCartAddConst, &model.cartAdd},
                   {kRobScaleConst, &model.cartRobScale}};
    // A constant without values leaves its field as it was, so on the first read the model's
    // default stands.
    for (const auto& number : numbers)
        if (!consts.GetIntValues(number.id).empty()) *number.field = consts.GetIntValue(number.id);
    if (const std::string* text = consts.GetStringValue(kCartTextConst)) model.cartText = *text;
    // Colours 0 to 4 read constants 45 to 49. The list is cleared first, so a repeated read does
    // not double it.
    for (std::size_t colour = 0; colour < CartModel::kColours; ++colour) {
        model.items[colour].clear();
        for (const std::string& value : consts.GetStringValues(kFirstRewardConst + static_cast<int>(colour)))
            if (auto reward = ParseReward(value)) model.items[colour].push_back(*reward);
    }
    // Taken in table order and not sorted, though CartModel::getRewardLevel counts on ascending
    // values.
    const auto levels = consts.GetIntValues(kRewardLevelsConst);
    model.rewardLevels.assign(levels.begin(), levels.end());
}

void CartService::ReadExcessItem() {
    const auto table =
        configManager ? configManager->GetConfig<std::int32_t, PB::ConstVarsConfig>() : nullptr;
    const Core::ConstVars consts(table.get());
    CartModel& model = *model_;
    model.excessItem.reset();
    const auto gate = consts.GetIntValues(kExcessLevelConst);
    const int level = model.LordLevel();
    // The item was cleared above, so a level under the gate, or a missing gate, leaves none.
    if (gate.empty() || level < gate.front()) return;
    const auto steps = consts.GetIntValues(kExcessStepsConst);
    const auto pairs = consts.GetIntValues(kExcessItemsConst);
    std::size_t step = 0;
    // The last start not above the level wins: with 30, 50, 70 and level 55 the step is 1. Below
    // the first start it stays 0.
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (level >= steps[i]) step = i;
    // pairs is a flat list of id and count: step 1 needs entries 2 and 3, thus at least four
    // values.
    if (2 * step + 1 >= pairs.size()) {
        Core::Debugger::LogWarning("CartService: constant 1810 has no item for step " + std::to_string(step));
        return;
    }
    model.excessItem = Inventory::ItemNum::Create(pairs[2 * step], pairs[2 * step + 1]);
}

void CartService::refreshVip() {
    const int first = ports.vipCartFirstQuality ? ports.vipCartFirstQuality() : 0;
    // A first quality of 4 gives type 2; a quality of 2 or less, or an unset port, gives 0.
    model_->vipType = std::max(0, first - 2);
}

// ---- records ----

CartPtr CartService::CartOf(std::uint32_t word) {
    // Takes colour, bonus and level from the word. The messages about the own cart use no more of
    // it; ParseCart adds the rest.
    const CartWord bits = CartWord::Of(word);
    auto cart = std::make_shared<CartVO>();
    cart->cartType = bits.colour;
    cart->isAddition = bits.bonus;
    cart->cartLevel = bits.level;
    return cart;
}

// Fills in what the messages about the own cart leave out. Without user data the name, id and
// faction keep the values they had.
void CartService::initMyCart(CartVO& cart) const {
    if (userData) {
        cart.name = cart.rname = userData->PlayerHtmlName(false);
        cart.playerId = userData->Account.playerId;
        cart.faction = userData->Account.faction;
    }
    cart.pow = ports.ownBattlePoints ? ports.ownBattlePoints() : 0;
}

CartPtr CartService::ParseCart(std::uint32_t id, const std::string& name, std::uint32_t word) const {
    const CartWord bits = CartWord::Of(word);
    CartPtr cart = CartOf(word);
    cart->playerId = id;
    cart->robbedNum = bits.robbed;
    cart->faction = bits.faction;
    cart->isRobed = bits.robbedByMe;
    cart->isNpc = bits.npc;
    cart->startTime = Engine::Time::RealtimeSinceStartup();
    if (cart->isNpc) {
        const auto& factions = CommonUI::CommonPlayer::FactionName2();
        // The faction comes out of a packed word, so it is checked before it indexes the names; a
        // cart outside them is logged and gets no name here.
        if (bits.faction < factions.size())
            cart->name = Utils::StringUtils::AddColor(factions[bits.faction] + Text(kNpcNameText),
                                                      static_cast<int>(bits.colour) + kNpcColourOffset);
        else
            Core::Debugger::LogWarning("CartService: NPC cart " + std::to_string(id) + " has faction " +
                                       std::to_string(bits.faction));
    } else {
        cart->name =
            Utils::StringUtils::AddColor(Utils::StringUtils::GetServerFullName(name, '%'), kPlayerNameColour);
    }
    cart->rname = cart->name;
    return cart;
}

// ---- server messages ----

void CartService::cartInfo(const PB::S_Cart_Info_0x1A0& message) {
    CartModel& model = *model_;
    // One packed word carries the three counters of the day; HandlePassday decodes the same
    // format.
    const CounterWord counters = CounterWord::Of(message.count);
    model.leftCart = counters.leftCart;
    model.leftRob = counters.leftRob;
    model.freeRefreshNum = counters.freeRefresh;
    // The low three bits are the type: a word of 0x1A gives 2.
    model.currentType = message.cartType & 0x7;
    CartPtr mine = CartOf(message.cartType);
    if (message.timeEndSpecified()) mine->timeEnd = static_cast<int>(message.timeEnd());
    if (message.robbedCountSpecified()) mine->robbedNum = message.robbedCount();
    // Set but not cleared here: a message without the flag leaves an earlier notice standing.
    if (message.hasNewReplay) model.hasNewReport = true;
    initMyCart(*mine);
    model.MyCart = mine;
    model.MyCartChange.Dispatch();
    model.pkCDTime = static_cast<int>(message.battleCD);
    // Tells listeners about the new cooldown without waiting for the next tick.
    model.OnSecond.Dispatch();
}

void CartService::cartList(const PB::S_Cart_Panel_0x1A1& message) {
    CartModel& model = *model_;
    std::vector<CartPtr> carts;
    // The own cart leads the list while it runs. It is the same record as MyCart, so the countdown
    // in update shows in both.
    if (model.MyCart && model.MyCart->IsRun()) carts.push_back(model.MyCart);
    for (const auto& listed : message.players) {
        CartPtr cart = ParseCart(listed.id, listed.name(), listed.cartType);
        cart->pow = listed.battlePoint;
        if (listed.timeEndSpecified()) cart->timeEnd = static_cast<int>(listed.timeEnd());
        // A cart with time 0 is left out of the road list.
        if (cart->timeEnd != 0) carts.push_back(std::move(cart));
    }
    model.CartPlayers = std::move(carts);
    model.CartsChange.Dispatch(model.CartPlayers);
}

void CartService::cartStart(const PB::S_Cart_Start_0x1A2& message) {
    if (message.result != 0) return;
    CartModel& model = *model_;
    CartPtr mine = CartOf(message.cartTypeSpecified() ? message.cartType() : 0);
    if (message.timeEndSpecified()) mine->timeEnd = static_cast<int>(message.timeEnd());
    if (message.countSpecified()) model.leftCart = message.count();
    initMyCart(*mine);
    model.MyCart = mine;
    // The current type falls back to the one refreshVip worked out, ready for the next cart.
    model.currentType = static_cast<std::uint32_t>(model.vipType);
    // First, as the road list has it: the scene shows only the first ten carts.
    model.CartPlayers.insert(model.CartPlayers.begin(), mine);
    model.CartsChange.Dispatch(model.CartPlayers);
    model.MyCartChange.Dispatch();
}

void CartService::cartRefresh(const PB::S_Cart_Refresh_0x1A3& message) {
    if (message.result != 0) return ShowSysmsg(kNotEnoughMessage);
    CartModel& model = *model_;
    if (message.refreshCountSpecified()) model.freeRefreshNum = message.refreshCount();
    if (message.newTypeSpecified()) model.currentType = message.newType();
    model.CurrentTypeChange.Dispatch();
}

// Serves SendFinish and SendQuickFinish alike. Result 0 means arrived, 2 shows a message, 1 and 3
// change nothing, and from 4 on the cart is still under way.
void CartService::cartFinish(const PB::S_Cart_Finish_0x1A4& message) {
    CartModel& model = *model_;
    if (!model.MyCart) {
        Core::Debugger::Log("model.MyCart==null");
        return;
    }
    const std::uint32_t result = message.result;
    if (result == 2) return ShowSysmsg(kNotEnoughMessage);
    if (result == 1 || result == 3) return;
    if (result >= 4) {
        // Not arrived yet: the result is the time still to run.
        model.MyCart->timeEnd = static_cast<int>(result);
        model.MyCartChange.Dispatch();
        return;
    }
    model.currentType = static_cast<std::uint32_t>(model.vipType);
    model.MyCart->timeEnd = 0;
    const std::uint32_t own = model.OwnId();
    // Searches from the back and removes one entry. A reverse iterator's base() lies one past its
    // element: with the own cart at index 2, last.base() is at 3 and std::next(last).base() at 2.
    const auto last = std::find_if(model.CartPlayers.rbegin(), model.CartPlayers.rend(),
                                   [own](const CartPtr& cart) { return cart && cart->playerId == own; });
    if (last != model.CartPlayers.rend()) model.CartPlayers.erase(std::next(last).base());
    if (ports.openReward)
        ports.openReward(Text(kFinishTitleText),
                         "[d7bd70]" + Text(kFinishText) + CartModel::CartNames(model.MyCart->cartType) +
                             "[d7bd70]" + Text(kFinishTextEnd),
                         message.items);
    model.MyCartChange.Dispatch();
    model.RemoveMyCart.Dispatch();
    if (message.newRefreshCountSpecified()) model.freeRefreshNum = message.newRefreshCount();
    model.currentType = static_cast<std::uint32_t>(model.vipType);
}

void CartService::cartRob(const PB::S_Cart_Rob_0x1A5& message) {
    CartModel& model = *model_;
    if (message.result != 0) {
        // A refused robbery clears the target, so the next cart battle's end shows no reward.
        _vo.reset();
    } else {
        if (message.robCountSpecified()) {
            model.leftRob = message.robCount();
            model.MyCartChange.Dispatch();
        }
        // The target carries the items until battleEnd. If the cart has left the list this is
        // null, and the battle then ends without a reward window.
        _vo = model.findVO(message.id, message.isNPC);
        if (_vo) _vo->items = message.items;
    }
    // Outside the branches above, so the cooldown is taken for refused attempts as well.
    if (message.battleCDSpecified()) {
        model.pkCDTime = static_cast<int>(message.battleCD());
        model.OnSecond.Dispatch();
    }
}

void CartService::battleEnd(const Battle::BattleVO& battle) {
    // The exit of another kind of battle leaves _vo in place for the cart battle still to end.
    if (battle.battleType != kCartPvE && battle.battleType != kCartPvP) return;
    // Taken at once: a later exit of a cart battle (a replay) finds no target.
    const CartPtr target = std::exchange(_vo, nullptr);
    if (!target || !battle.resultVO.isWin) return;
    if (ports.openReward)
        ports.openReward(Text(kRobTitleText),
                         "[d7bd70]" + Text(kRobText) + target->name + "[d7bd70]" + Text(kRobTextEnd) +
                             CartModel::CartNames(target->cartType),
                         target->items);
    // The record is shared with CartPlayers, so these marks show there without a new panel
    // message.
    target->isRobed = true;
    ++target->robbedNum;
    // Sent for NPC carts alone; CartPlayers itself is not changed here.
    if (target->isNpc) model_->RemoveNpc.Dispatch(target->playerId);
}

void CartService::cartReports(const PB::S_Cart_Reports_0x1A9& message) {
    CartModel& model = *model_;
    // Entries go to the front one by one, so the last of the message ends up first and its key
    // becomes lastReportId.
    for (const auto& entry : message.reports) {
        CartReportVO report;
        report.player = CommonUI::CommonPlayer::ParsePlayerInfo(entry, nullptr, false);
        report.replayKey = entry.params2();
        report.replayId = static_cast<std::uint32_t>(report.replayKey);
        // The bits from 15 up are the age in minutes: 163840 is 5 << 15, thus 5. Bits 4 to 6 tell
        // the outcome; with that number they are 0, a win.
        report.minutes = static_cast<int>(report.player->params1 >> 15);
        report.isWin = (report.player->params1 & 0x70) == 0;
        model.lastReportId = report.replayKey;
        model.CartReportVOs.insert(model.CartReportVOs.begin(), std::move(report));
    }
    model.ReportChange.Dispatch();
}

void CartService::newReport(const PB::S_Cart_NewReport_0x1AA&) {
    model_->hasNewReport = true;
    model_->NewReportChange.Dispatch();
}

void CartService::clearBattleCD(const PB::S_Cart_ClearBattleCD_0x1AC& message) {
    if (message.result != 0) return;
    model_->pkCDTime = 0;
    model_->OnSecond.Dispatch();
}

// ---- signals ----

void CartService::openActivity(int activityId, int, bool open) {
    // Two activities steer the one bonus flag. The own cart follows the change at once, while
    // listed carts of others keep the bonus from their word.
    if (activityId != kBonusActivityA && activityId != kBonusActivityB) return;
    model_->isAddition = open;
    if (model_->MyCart) model_->MyCart->isAddition = open;
}

void CartService::HandlePassday(const std::vector<std::uint64_t>& data, bool newDay) {
    CartModel& model = *model_;
    // A new day brings a blank own cart, whatever the list holds; the VIP signal leaves the cart
    // alone.
    if (newDay) model.MyCart = std::make_shared<CartVO>();
    // A list too short to hold the counter entry leaves the counters as they are and sends no
    // signal.
    if (data.size() <= kCounterEntry) return;
    const CounterWord counters = CounterWord::Of(data[kCounterEntry]);
    model.leftCart = counters.leftCart;
    model.leftRob = counters.leftRob;
    model.freeRefreshNum = counters.freeRefresh;
    model.MyCartChange.Dispatch();
    if (ports.dailyBoard) ports.dailyBoard();
}

void CartService::update() {
    if (!userData) return;
    CartModel& model = *model_;
    const std::uint32_t own = model.OwnId();
    // A copy: a listener of RemoveCart may change the list.
    const std::vector<CartPtr> carts = model.CartPlayers;
    for (const CartPtr& cart : carts) {
        if (!cart) continue;
        --cart->timeEnd;
        // The own cart is left out, as cartFinish removes it on the server's word. The list is not
        // changed here, so the signal repeats each second until a listener takes the cart out or
        // sets isRmove.
        if (cart->timeEnd <= 0 && !cart->isRmove && cart->playerId != own)
            model.RemoveCart.Dispatch(cart->playerId);
    }
    if (model.pkCDTime > 0) --model.pkCDTime;
    model.OnSecond.Dispatch();
}

// ---- requests ----

void CartService::SendInfo() {
    // Wait names the message number of the expected answer. Without a packet manager the Send
    // methods do nothing.
    if (packetManager) packetManager->Session().Empty<PB::C_Cart_Info_0x1A0>().Wait({0x1A0}).Exec();
}

void CartService::SendPanel() {
    if (packetManager) packetManager->Session().Empty<PB::C_Cart_Panel_0x1A1>().Wait({0x1A1}).Exec();
}

void CartService::SendFinish() {
    if (packetManager) packetManager->Session().Empty<PB::C_Cart_Finish_0x1A4>().Wait({0x1A4}).Exec();
}

void CartService::SendQuickFinish() {
    // Waits for 0x1A4, the ordinary finish answer, so cartFinish handles both ways of arriving.
    if (packetManager) packetManager->Session().Empty<PB::C_Cart_QuickFinish_0x1AB>().Wait({0x1A4}).Exec();
}

void CartService::SendRob(const CartVO& cart) {
    if (!packetManager) return;
    PB::C_Cart_Rob_0x1A5 request;
    request.id = cart.playerId;
    // Goes along with the id, as cartRob looks the target up by both.
    request.isNPC = cart.isNpc;
    request.cartType = cart.cartType;
    packetManager->Session().Proto(request).Wait({0x1A5, 0x210}).Exec();
}

void CartService::SendClearBattleCD() {
    if (packetManager) packetManager->Session().Empty<PB::C_Cart_ClearBattleCD_0x1AC>().Wait({0x1AC}).Exec();
}

void CartService::SendSingleInfo(std::uint32_t playerId,
                                 std::function<void(const PB::S_Cart_SingleInfo_0x1AD&)> done) {
    if (!packetManager) return;
    Core::PacketManager* packets = packetManager;
    // Added before the request goes out, so the answer finds its callback in place.
    packets->AddCallback<PB::S_Cart_SingleInfo_0x1AD>(
        this, [this, packets, done = std::move(done)](const PB::S_Cart_SingleInfo_0x1AD& reply) {
            // The handler list is copied for the dispatch: removing this entry here is safe.
            const auto keep = done;
            // Removing the entry may destroy the stored callback, hence the local copy. Calling it
            // after the removal lets it ask for another cart without losing the new entry.
            packets->RemoveCallback<PB::S_Cart_SingleInfo_0x1AD>(this);
            if (keep) keep(reply);
        });
    PB::C_Cart_SingleInfo_0x1AD request;
    request.playerId = playerId;
    packets->Session().Proto(request).Wait({0x1AD}).Exec();
}

} // namespace Vek::Module::Cart
