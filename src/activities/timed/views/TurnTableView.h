#pragma once
// The turntable (body kind 13): a wheel of ten goods turned by a ticket or, without one,
// by gold within the VIP level's allowance. The server draws the slot; the wheel turns to
// it over 2.2 seconds, lights the highlight and then shows the rewards.

#include "activities/timed/OpenActVO.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace Vek::Module::Activity {

// A ten-spin with t tickets and g gold spins left at price p a spin: how many spins the
// confirmation names and its cost text (the request always asks for ten).
struct TenSpinPlan {
    int count = 0;
    std::string cost;
};
TenSpinPlan PlanTenSpins(int tickets, int goldSpins, int price, const std::string& ticketName,
                         const std::function<std::string(int)>& text);
// The wheel's target angle for the drawn slot: slot k rests at -36·(k - 1) after four turns.
constexpr int TurnTableAngle(int slot) { return -36 * slot - 1404; }

// "wheel" (the turning object, its slot icons from the hidden "iconTemplate"), "highlight",
// "costGroup" with "costImage", "costLabel", "countLabel", "dateLabel", "turnBtn", "turnTenBtn".
class TurnTableView : public Engine::CloneableComponent<TurnTableView> {
public:
    static constexpr float kTurnSeconds = 2.2f;
    static constexpr int kSlots = 10, kRewardKind = 26;

    int vipTimes = 0, zRotate = 0;
    // The activity's start and end in the date pattern.
    std::string startDateTime, endDateTime;
    bool isClick = true;
    OpenActPtr actVO;

    void setData(OpenActPtr vo, bool isCreate);
    // The drawn spin arrived: turn the wheel to its slot.
    void updateData();
    void onTurnClick();
    void onTurnTenClick();
    void onTweenRightFinish();
    int GoldSpinsLeft() const;
    std::string_view TypeName() const override { return "TurnTableView"; }

protected:
    void Awake() override;

private:
    void updateView();
    void senServiceMsg(int count);
    void Refuse(int message);
};

} // namespace Vek::Module::Activity
