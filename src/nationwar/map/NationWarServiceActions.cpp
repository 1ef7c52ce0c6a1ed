// The player's actions on the world map and in a city, and their replies.

#include "nationwar/map/NationWarService.h"

#include "core/Debugger.h"
#include "nationwar/map/NationWarCity.h"
#include "nationwar/map/NationWarMaster.h"
#include "nationwar/map/NationWarModel.h"
#include "nationwar/map/NationWarPorts.h"
#include "nationwar/map/NationWarSysmsg.h"
#include "nationwar/map/NationWarWorld.h"
#include "net/PacketManager.h"
#include "proto/C_NationWar_AccCall_0x811.h"
#include "proto/C_NationWar_ArriveCity_0x812.h"
#include "proto/C_NationWar_BarAttack_0x818.h"
#include "proto/C_NationWar_Call_0x810.h"
#include "proto/C_NationWar_InstantRevive_0x81B.h"
#include "proto/C_NationWar_Move_0x813.h"
#include "proto/C_NationWar_ResetCondition_0x81A.h"
#include "proto/C_NationWar_Retreat_0x815.h"
#include "proto/C_NationWar_Rush_0x814.h"
#include "proto/C_NationWar_SCardUse_0x824.h"
#include "proto/S_NationWar_AccCall_0x811.h"
#include "proto/S_NationWar_ArriveCity_0x812.h"
#include "proto/S_NationWar_BarAttack_0x818.h"
#include "proto/S_NationWar_BuyFood_0x81C.h"
#include "proto/S_NationWar_Call_0x810.h"
#include "proto/S_NationWar_InstantRevive_0x81B.h"
#include "proto/S_NationWar_Move_0x813.h"
#include "proto/S_NationWar_ResetCondition_0x81A.h"
#include "proto/S_NationWar_Retreat_0x815.h"
#include "proto/S_NationWar_Rush_0x814.h"
#include "proto/S_NationWar_SCardUse_0x824.h"
#include "ui/text/StringUtils.h"

#include <array>

namespace Vek::Module::NationWar {
namespace {

namespace PB = Core::PB;

// The over opcode goes into the Wait lists beside an action's own reply opcode. The menu is opened
// in place of a request when the player's food is below the cost.
constexpr int kActionsOver = 0x842, kBuyFoodMenu = 156;
// The card reply's codes 1 to 13.
constexpr std::array<int, 13> kCardRefusals{509, 527, 526, 528, 533, 534, 529, 530, 531, 532, 535, 536, 537};
// The reply's result is cast straight to these values, so they must keep the server's numbers.
// Success and any number outside the list end in the default branch of OnNationWarCallReponse,
// without a message.
enum class CallPublishResult : int {
    Success = 0,
    NoCallCount = 1,
    NoPermission = 2,
    AlreadyHave = 3,
    CallCD = 4,
    NoPlayerInCity = 5
};

// Null entries are skipped, and an empty list gives false, so a side without countries does not
// hold back a card.
bool Among(const std::vector<SiegeCountryPtr>& countries, int faction) {
    for (const SiegeCountryPtr& country : countries)
        if (country && country->faction == faction) return true;
    return false;
}

} // namespace

// The id is cast to unsigned, so a negative one would go out as a huge number: callers must pass a
// real city id. The answer is handled by OnNationWarArriveCity.
void NationWarService::SendNaitonWarArrive(int cityId) {
    if (isOver || !packetManager) return;
    PB::C_NationWar_ArriveCity_0x812 request;
    request.cityId = static_cast<std::uint32_t>(cityId);
    packetManager->Session().Proto(request).Wait({0x812, kActionsOver}).Exec();
}

// Nothing moves here. The own unit learns the result from OnNationWarMove, which hands the
// server's city id to Moved.
void NationWarService::SendNationWarMove(int cityId) {
    if (isOver || !packetManager) return;
    PB::C_NationWar_Move_0x813 request;
    request.cityId = static_cast<std::uint32_t>(cityId);
    packetManager->Session().Proto(request).Wait({0x813, kActionsOver}).Exec();
}

// The answer is not given to the own unit: OnNationWarRush raises it on the world's signals with
// the result and the city.
void NationWarService::SendNationWarRush(int cityId) {
    if (!packetManager) return;
    PB::C_NationWar_Rush_0x814 request;
    request.cityId = static_cast<std::uint32_t>(cityId);
    packetManager->Session().Proto(request).Wait({0x814, kActionsOver}).Exec();
}

// The request leaves from the answer to the question, not from this call, so returning from here
// does not mean that a retreat was sent.
void NationWarService::SendNationWarRetreat(int cityId) {
    if (!model || !ports) return;
    ports->Sysmsg(kRetreatAsk, {model->retreatCost}, [this, cityId] {
        // The answer can come long after the question, so everything the request needs is looked
        // up and tested again at that moment.
        if (!model || !model->selfPlayerVO || !packetManager) return;
        // Food is compared when the player confirms, not when the question opens. Having exactly
        // the cost is enough: with a cost of 20, food of 20 sends the request and 19 opens the
        // food menu.
        if (model->selfPlayerVO->food() < model->retreatCost) {
            ports->Open(kBuyFoodMenu);
            return;
        }
        PB::C_NationWar_Retreat_0x815 request;
        request.cityId = static_cast<std::uint32_t>(cityId);
        packetManager->Session().Proto(request).Wait({0x815, kActionsOver}).Exec();
    });
}

// There is no question first: food that covers the cost sends the request at once, and less opens
// the food menu.
void NationWarService::SendNationWarReviveNow() {
    if (!model || !model->selfPlayerVO || !packetManager) return;
    if (model->selfPlayerVO->food() < model->retreatCost) {
        if (ports) ports->Open(kBuyFoodMenu);
        return;
    }
    packetManager->Session().Empty<PB::C_NationWar_InstantRevive_0x81B>().Wait({0x81B, kActionsOver}).Exec();
}

// The type comes back in the reply, where 1 picks the king's cooldown and 0 the ordinary one. The
// cooldown is not tested here; the siege screen does that before it calls.
void NationWarService::SendNationWarBarAttackCall(int type) {
    if (!packetManager) return;
    PB::C_NationWar_BarAttack_0x818 request;
    request.type = static_cast<std::uint32_t>(type);
    packetManager->Session().Proto(request).Wait({0x818, kActionsOver}).Exec();
}

// With confirm set, the player is asked about the cost first. Callers that have already put the
// same question, as the siege screen's random button does, pass false so that it is not asked
// twice.
void NationWarService::SendNationWarResetCondition(bool confirm) {
    if (!model || !ports) return;
    // This runs either at once or from the answer to the question, so it holds just the service
    // and reads player, food and cost when it runs.
    const auto send = [this] {
        if (!model || !model->selfPlayerVO || !packetManager) return;
        if (model->selfPlayerVO->food() < model->clearCdCost) {
            ports->Open(kBuyFoodMenu);
            return;
        }
        packetManager->Session()
            .Empty<PB::C_NationWar_ResetCondition_0x81A>()
            .Wait({0x81A, kActionsOver})
            .Exec();
    };
    if (confirm)
        ports->Sysmsg(kClearAsk, {model->clearCdCost}, send);
    else
        send();
}

// The tests run from the card itself to the food and then to the side in the siege, and the first
// that fails picks the message. A used-up card that is also cooling down reports just that it is
// used up. The card is not changed here; OnNationWarSCardUse does that when the server accepts.
void NationWarService::SendNationWarSCardUse(const NationWarCardVO& card) {
    if (!model || !model->selfPlayerVO || !ports || !packetManager) return;
    const int own = model->SelfCountry();
    const NationWarSiegeModel* siege = model->siegeModel.get();
    if (card.isDisable()) return ports->Sysmsg(kCardUsedUp);
    if (card.cd > 0) return ports->Sysmsg(kCardCd);
    if (model->selfPlayerVO->food() < card.config.cost) return ports->Open(kBuyFoodMenu);
    // Card 3 is refused to a country among the defenders and card 4 to one among the attackers.
    // Without a siege model both tests are passed over and the answer is left to the server.
    if (siege && card.config.id == 3 && Among(siege->defCountries, own)) return ports->Sysmsg(kNotDefender);
    if (siege && card.config.id == 4 && Among(siege->atkCountries, own)) return ports->Sysmsg(kNotAttacker);
    PB::C_NationWar_SCardUse_0x824 request;
    request.cardType = static_cast<std::uint32_t>(card.config.id);
    packetManager->Session().Proto(request).Wait({0x824}).Exec();
}

// A dead unit gets a message, a unit already in the city gets its battle screen without a request,
// and all other cases ask the server. Without an own unit both tests are skipped and the request
// still goes out.
void NationWarService::SendNationWarAccCall(int type, int cityId) {
    const NationWarPlayer* self = model ? model->selfPlayer.get() : nullptr;
    if (self && self->isDie) {
        if (ports) ports->Sysmsg(kDead);
        return;
    }
    if (self && self->currCity && self->currCity->id == cityId) {
        if (world && world->master) world->master->OpenNationWarSeigeView(self->currCity);
        return;
    }
    if (!packetManager) return;
    PB::C_NationWar_AccCall_0x811 request;
    request.type = static_cast<std::uint32_t>(type);
    request.cityId = static_cast<std::uint32_t>(cityId);
    packetManager->Session().Proto(request).Wait({0x811, kActionsOver}).Exec();
}

// Rights, cooldowns and remaining calls are not tested before sending. The server judges them, and
// OnNationWarCallReponse turns its refusal into a message.
void NationWarService::SendNationWarCall(int type, int cityId) {
    if (!packetManager) return;
    PB::C_NationWar_Call_0x810 request;
    request.type = static_cast<std::uint32_t>(type);
    request.cityId(static_cast<std::uint32_t>(cityId));
    packetManager->Session().Proto(request).Wait({0x810, kActionsOver}).Exec();
}

// A city id the world does not know drops the whole reply, so neither the unit nor the screens
// change.
void NationWarService::OnNationWarArriveCity(const PB::S_NationWar_ArriveCity_0x812& message) {
    NationWarCity* city = world ? world->FindCity(static_cast<int>(message.cityId)) : nullptr;
    if (!city) return;
    // Read before the arrival is handled, so the choice further down rests on the status the city
    // had when the reply came in, whatever the arrival does to it.
    const bool ruin = city->cityVO && city->cityVO->status() == CityStatus::Ruin;
    NationWarPlayer* self = model ? model->selfPlayer.get() : nullptr;
    // A city at war opens its battle; the own unit takes it as its city first, so that the
    // screen follows it.
    if (self) self->ChangeCurrCity(city);
    city->OnPlayerArriveCity(static_cast<ArriveResult>(message.result), city->id);
    // In a capital or a ruin the unit is put into the city directly and the battle screen is
    // closed.
    if (city->isCapital || ruin) {
        if (self) self->TranslateToCity(city);
        if (world->master) world->master->CloseNationWarSeigeView();
    }
    // Worked out last, because the master judges the unit after its city has been changed above.
    if (self && world->master) self->SetCanRush(world->master->CanPlayerRush(self));
}

void NationWarService::OnNationWarMove(const PB::S_NationWar_Move_0x813& message) {
    if (model && model->selfPlayer)
        model->selfPlayer->Moved(static_cast<MoveResult>(message.result), static_cast<int>(message.cityId));
}

// The world's signal carries the answer, so it is passed on even when there is no own unit.
void NationWarService::OnNationWarRush(const PB::S_NationWar_Rush_0x814& message) {
    if (world)
        world->signals.onPlayerRushResponse(static_cast<int>(message.result),
                                            static_cast<int>(message.cityId));
}

void NationWarService::OnNationWarRetreat(const PB::S_NationWar_Retreat_0x815& message) {
    if (model && model->selfPlayer)
        model->selfPlayer->Retreat(static_cast<RetreatResult>(message.result),
                                   static_cast<int>(message.cityId));
}

void NationWarService::OnNationWarInstantRevive(const PB::S_NationWar_InstantRevive_0x81B& message) {
    if (model && model->selfPlayer)
        model->selfPlayer->OnNationWarInstantRevive(static_cast<ReviveInstanteResult>(message.result));
}

// Zero closes the purchase window and any other result shows the failure. The purchase count is
// taken over in both cases, so it must stay outside the branches.
void NationWarService::OnNationWarBuyFood(const PB::S_NationWar_BuyFood_0x81C& message) {
    if (message.result != 0) {
        if (ports) ports->Sysmsg(kFailed);
    } else if (world && world->master) {
        world->master->CloseBuyFoodView();
    }
    // A failed purchase still counts.
    if (model && model->selfPlayerVO)
        model->selfPlayerVO->foodBuyCount = static_cast<int>(message.foodBuyCount);
}

void NationWarService::OnNationWarCallReponse(const PB::S_NationWar_Call_0x810& message) {
    NationWarPlayerVO* self = model ? model->selfPlayerVO.get() : nullptr;
    if (!self || !ports) return;
    const auto type = static_cast<CallType>(message.type);
    // The count is optional and is stored whatever the result says, so a refusal can update it
    // too. For the king's call the same field feeds the countdown kingCD instead of a count.
    if (message.freeCallCountSpecified()) {
        const int count = static_cast<int>(message.freeCallCount());
        switch (type) {
            case CallType::call:
                self->canCallCount = count;
                break;
            case CallType::group:
                self->groupCount = count;
                break;
            case CallType::Sos:
                self->cannSosCount = count;
                break;
            case CallType::Champions:
                self->campsCallCount = count;
                break;
            case CallType::king:
                self->kingCD.Set(count);
                break;
        }
    }
    // Keeps together what differs between the call types: the countdown and the texts for a
    // missing right and for a running cooldown.
    struct ByType {
        NationWarCountdown* cd;
        int noPermission, coolingDown;
    };
    // There is no default case: the plain call and unknown type numbers both reach the last
    // return. The countdown pointer is therefore never null and can be used below without a test.
    const auto rules = [self](CallType call) -> ByType {
        switch (call) {
            case CallType::group:
                return {&self->groupCD, kNoGuildJob, kGroupCd};
            case CallType::Sos:
                return {&self->sosCD, kNoLordRank, kGroupCd};
            case CallType::Champions:
                return {&self->campsCD, kNotChampion, kChampionCd};
            case CallType::king:
                return {&self->kingCD, kNotKing, kKingCd};
            case CallType::call:
                break;
        }
        return {&self->callCD, kNoLordRank, kCallCd};
    };
    const ByType rule = rules(type);
    switch (static_cast<CallPublishResult>(message.result)) {
        case CallPublishResult::NoPermission:
            ports->Sysmsg(rule.noPermission);
            break;
        case CallPublishResult::AlreadyHave:
            ports->Sysmsg(kCallHeld);
            break;
        case CallPublishResult::CallCD:
            // A cooldown sent along is stored before the text is built, so the message shows the
            // new time: a reply with 90 shows 90 seconds, not what was left of the old countdown.
            // Without one, the stored countdown is shown.
            if (message.callCDSpecified()) rule.cd->Set(message.callCD());
            ports->Sysmsg(rule.coolingDown, {Utils::StringUtils::SecondsToString(rule.cd->Seconds())});
            break;
        case CallPublishResult::NoPlayerInCity:
            ports->Sysmsg(kNotInCity);
            break;
        default:
            break;
    }
}

// Result 1 tells the player that the call is full, other nonzero results go just to the log, and
// the unit is moved on zero alone.
void NationWarService::OnNationWarAcceptCallReponse(const PB::S_NationWar_AccCall_0x811& message) {
    if (message.result == 1) {
        if (ports) ports->Sysmsg(kCallFull);
        return;
    }
    if (message.result != 0) {
        Core::Debugger::LogError("S_NationWar_AccCall_0x811 result=" + std::to_string(message.result));
        return;
    }
    NationWarCity* city = world ? world->FindCity(static_cast<int>(message.cityId)) : nullptr;
    if (model && model->selfPlayer) model->selfPlayer->TranslateToCity(city);
    // The call list is closed before the battle screen opens, so the two do not stand open
    // together.
    if (world && world->master) {
        world->master->CloseNationWarCallView();
        world->master->OpenNationWarSeigeView(city);
    }
}

void NationWarService::OnNationWarBarAttackResponse(const PB::S_NationWar_BarAttack_0x818& message) {
    if (!model) return;
    // The cooldown is stored before the siege model passes the answer on, because the siege screen
    // refreshes its barbarian panel in that signal. It is stored for refusals too, and also when
    // there is no siege model.
    if (message.attackCDSpecified()) {
        if (message.type == 1)
            model->bKingAttackCD.Set(message.attackCD());
        else if (message.type == 0)
            model->barAttackCD.Set(message.attackCD());
    }
    if (model->siegeModel)
        model->siegeModel->OnAtkBarResponse(static_cast<int>(message.result), static_cast<int>(message.type));
}

// The tiredness countdown is not touched here, and a success shows nothing. Result 1 tells the
// player that food is short, while 2 is just logged.
void NationWarService::OnNationWarResetCondition(const PB::S_NationWar_ResetCondition_0x81A& message) {
    if (message.result == 1 && ports)
        ports->Sysmsg(kFoodShort);
    else if (message.result == 2)
        Core::Debugger::LogError("No need to Reset");
}

void NationWarService::OnNationWarSCardUse(const PB::S_NationWar_SCardUse_0x824& message) {
    NationWarCardVO* card = model ? model->GetCard(static_cast<int>(message.cardType)) : nullptr;
    if (!card) {
        Core::Debugger::LogError("nation war: no strategy card " + std::to_string(message.cardType));
        return;
    }
    if (message.result == 0) {
        // Cooldown and count are optional; a field left out keeps the card's old value.
        if (message.cooldownSpecified()) card->cd = static_cast<float>(message.cooldown());
        if (message.countSpecified()) card->usedCount = static_cast<int>(message.count());
        // The fields must be set before these two signals go out, since listeners read the card
        // they are given. The siege screen plays the card's effect on the model's signal.
        card->OnChange();
        model->OnCardUse(*card);
    } else if (message.result <= kCardRefusals.size()) {
        // Results count from 1 and the table from 0: result 1 shows text 509 and result 13 shows
        // 537. Zero was taken by the branch above, so the index cannot fall below 0, and 14 or
        // more goes to the log.
        if (ports) ports->Sysmsg(kCardRefusals[message.result - 1]);
    } else {
        Core::Debugger::LogError("S_NationWar_SCardUse_0x824 error result=" + std::to_string(message.result));
    }
}

} // namespace Vek::Module::NationWar
