/*
 * Computes each card's numbers, texts, visibility and red point from DailyPorts, the race model or
 * the quiz service. A refresh runs the base UpDate to split the row's texts, then most kinds read
 * their values, dispatch updataAction and set isMark. SetShowCard decides visibility, and for the
 * race and the quiz it also subscribes to their signals. Those two entries unsubscribe in their
 * destructors, while the board they point to must still exist.
 */
#include "activities/daily/DailyVO.h"

#include "activities/daily/AnswerManager.h"
#include "activities/daily/DailyModel.h"
#include "activities/daily/DailyPorts.h"
#include "activities/shop/race/HorseRacingService.h"
#include "core/Debugger.h"
#include "ui/text/StringUtils.h"

#include <algorithm>

namespace Vek::Module::Activity {
namespace {

constexpr int kNationWarOpened = 2;

HorseRacing::HRModel* RaceModel(const DailyModel* board) {
    return board && board->horseService ? &board->horseService->Model() : nullptr;
}

} // namespace

// Dropping empty pieces moves later ones forward: "a||c" gives {"a", "c"}, so Piece(1) is "c". An
// empty text gives no pieces.
std::vector<std::string> SplitDescribe(const std::string& describe) {
    std::vector<std::string> pieces;
    std::size_t from = 0;
    // The bound includes the end, so the start position after a trailing bar is still valid and
    // yields nothing.
    while (from <= describe.size()) {
        const std::size_t bar = describe.find('|', from);
        const std::size_t end = bar == std::string::npos ? describe.size() : bar;
        if (end > from) pieces.push_back(describe.substr(from, end - from));
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
    return pieces;
}

void DailyVO::isShow(bool show) {
    isShow_ = show;
    isShowActionChange.Dispatch();
}

// Without a row it asks about kNoMenu, so the answer is whatever the port says of that id.
bool DailyVO::isMenuOpen() const {
    return DailyPorts::Current().isMenuUnlocked(config ? OpenMenuId(*config) : kNoMenu);
}

void DailyVO::DailyCardRankAction() {
    if (!dailyModel) {
        Core::Debugger::LogWarning("DailyVO dailymodel = null");
        return;
    }
    dailyModel->DailyActOpen.Dispatch();
}

// A missing piece shows the kNoConfig text instead of failing, so a row may carry fewer texts than
// the getters ask for.
std::string DailyVO::Piece(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= describes.size()) return kNoConfig;
    return describes[static_cast<std::size_t>(index)];
}

std::string DailyVO::GetDescribe() const {
    if (describes.empty()) return kNoConfig;
    // A text that does not fit its numbers shows as it stands.
    return Utils::StringUtils::Format(describes.front(), {value1, value1Total, value2, value2Total})
        .value_or(describes.front());
}

// Without a row the earlier texts stay, so a card keeps its wording after the board's clean-up.
void DailyVO::UpDate() {
    if (config) describes = SplitDescribe(DescribeDaily(*config));
}

void DyGemDupVO::UpDate() {
    DailyVO::UpDate();
    DailyPorts& ports = DailyPorts::Current();
    value1Total = ports.gemMaxCanFightCount();
    value1 = ports.gemPassFightCount();
    updataAction.Dispatch();
    // Without a row there is no menu to gate on.
    isMark = config ? MenuGated(value1 > 0) : value1 > 0;
}

void DyFieldTextVO::UpDate() {
    DailyVO::UpDate();
    value1 = DailyPorts::Current().trialResetCount();
    updataAction.Dispatch();
    isMark = value1 > 0;
    try {
        if (!isMenuOpen()) isMark = false;
    } catch (...) {
        Core::Debugger::Log("");
    }
}

void DyCarryVO::UpDate() {
    DailyVO::UpDate();
    DailyPorts& ports = DailyPorts::Current();
    // Until the cart counters are known, the numbers from the daily info stand.
    if (ports.cartRunning()) {
        value1 = ports.cartsLeft();
        value2 = ports.robsLeft();
    }
    updataAction.Dispatch();
    isMark = MenuGated(value1 >= 1 || value2 > 0);
}

void DyFellowsVO::UpDate() {
    DailyVO::UpDate();
    value1 = DailyPorts::Current().nationWarState() == kNationWarOpened ? 1 : 0;
    updataAction.Dispatch();
    isMark = value1 != 0;
}

// Skips the text split, as the row has not changed. The value is set before the signals go out, so
// listeners read the new one.
void DyFellowsVO::OnNationWarState() {
    value1 = DailyPorts::Current().nationWarState() == kNationWarOpened ? 1 : 0;
    updataAction.Dispatch();
    isMark = value1 != 0;
    dailyActChange.Dispatch();
    DailyCardRankAction();
}

void DyDeposerVO::UpDate() {
    DailyVO::UpDate();
    DailyPorts& ports = DailyPorts::Current();
    value1 = ports.snatchLevel().value_or(0);
    updataAction.Dispatch();
    const std::optional<DailyVipCounts> vip = ports.vipCounts();
    // value1 is the level reached, not the tries left: an allowance of 10 at level 7 leaves 3 and
    // marks the card. Without a VIP row the allowance is 0.
    isMark = MenuGated((vip ? vip->snatchFightCount : 0) - value1 > 0);
}

void DyEquipBossVO::UpDate() {
    DailyVO::UpDate();
    DailyPorts& ports = DailyPorts::Current();
    value1 = std::max(0, ports.equipBossLeft());
    value1Total = std::max(0, ports.equipBossMax());
    updataAction.Dispatch();
    isMark = MenuGated(value1 > 0);
}

void DyHSDupVO::UpDate() {
    DailyVO::UpDate();
    const std::optional<float> hart = DailyPorts::Current().heroSoulBossHart();
    // Any damage other than exactly 0 means today's try is spent, and so does missing data.
    value1 = hart && *hart == 0.f ? 1 : 0;
    value1Total = 1;
    updataAction.Dispatch();
    isMark = MenuGated(value1 > 0);
}

void DySiegeVO::UpDate() {
    DailyVO::UpDate();
    const std::optional<int> redState = DailyPorts::Current().siegeRedState();
    // Red state 0 is the one that counts as something to do; no siege model gives 0 and no mark.
    value1 = redState && *redState == 0 ? 1 : 0;
    value1Total = 1;
    updataAction.Dispatch();
    isMark = MenuGated(value1 > 0);
}

// The entries are made when the daily model is injected, before the nation war is wired:
// until then no union war is known, and its card stays hidden.
void DyUnionNWVO::SetShowCard() {
    const DailyPorts& ports = DailyPorts::Current();
    isShow(ports.unionIsShow && ports.unionIsShow());
}

void DyUnionNWVO::OnUnionState() {
    SetShowCard();
    dailyActChange.Dispatch();
}

void DyBattlefield::SetShowCard() { isShow(!valueList.empty() && valueList.front() != 0); }

void DyNanbanVO::UpDate() {
    DailyVO::UpDate();
    updataAction.Dispatch();
}

void DyNanbanVO::SetShowCard() {
    isShow(false);
    if (!valueList.empty()) isShow(valueList.front() != 0);
}

// Both listeners capture this and the race model outlives the entry, so they must be removed here.
DyHorseRise::~DyHorseRise() {
    if (HorseRacing::HRModel* race = RaceModel(dailyModel)) {
        race->statusAct.RemoveListener(statusListener_);
        race->redPointSignal.RemoveListener(redPointListener_);
    }
}

void DyHorseRise::UpDate() {
    DailyVO::UpDate();
    updataAction.Dispatch();
    const HorseRacing::HRModel* race = RaceModel(dailyModel);
    value1 = race && race->redPoint ? 1 : 0;
    updataAction.Dispatch();
    isMark = MenuGated(value1 > 0);
}

void DyHorseRise::SetShowCard() {
    HorseRacing::HRModel* race = RaceModel(dailyModel);
    isShow(race && race->isShow());
    // SetShowCard runs again whenever the scripts send values, so a non-zero id stops a second
    // subscription. If the race was missing the first time, a later call can still subscribe.
    if (!race || statusListener_) return;
    statusListener_ = race->statusAct.AddListener([this, race](int) {
        isShow(race->isShow());
        dailyActChange.Dispatch();
    });
    redPointListener_ = race->redPointSignal.AddListener([this, race] {
        value1 = race->redPoint ? 1 : 0;
        updataAction.Dispatch();
    });
}

DyAnswerVO::~DyAnswerVO() {
    if (stateListener_) AnswerManager::answerStateUpdate.RemoveListener(stateListener_);
}

void DyAnswerVO::UpDate() {
    DailyVO::UpDate();
    updataAction.Dispatch();
    const int state = dailyModel && dailyModel->answerManager ? dailyModel->answerManager->state : 0;
    // State 1 becomes 0, state 2 becomes 1, and anything else, including no quiz service, becomes
    // 2. The quiz card never carries a red point.
    value1 = state == 1 ? 0 : state == 2 ? 1 : 2;
    updataAction.Dispatch();
    isMark = false;
}

void DyAnswerVO::SetShowCard() {
    const auto quizState = [this] {
        return dailyModel && dailyModel->answerManager ? dailyModel->answerManager->state : 0;
    };
    isShow(quizState() != 0);
    if (stateListener_) return;
    stateListener_ = AnswerManager::answerStateUpdate.AddListener([this, quizState] {
        // Later quiz updates also require menu 751 to be unlocked, which the first check above
        // does not. The signal is static, so the destructor has to remove this listener.
        isShow(DailyPorts::Current().isMenuUnlocked(kQuizMenu) && quizState() != 0);
        dailyActChange.Dispatch();
    });
}

} // namespace Vek::Module::Activity
