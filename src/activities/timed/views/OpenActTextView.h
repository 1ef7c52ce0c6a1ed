#pragma once
// The header of every activity, laid out by the title row's header kind: the dates
// "act_time", the row's text "act_content", the title writing "writingImage", the growth
// fund's part "growPlane" (buy button "recharge_buy_btn", bought mark "recharge_had_buy",
// fund label "recharge_need_lave") and two event currencies ("images/0", "images/1" with
// "numLabels/0", "numLabels/1" in the frame "CurrentSp").

#include "activities/timed/OpenActVO.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Vek::Module::Activity {

class OpenActTextView : public Engine::CloneableComponent<OpenActTextView> {
public:
    static constexpr int kGrowthHead = 2, kCurrencyHead = 14;

    OpenActConfigPtr configVO;
    OpenActPtr actVO;

    void setData(OpenActConfigPtr config, OpenActPtr act);
    // The growth fund's buy button: a VIP gate, then the price's confirmation.
    void BuyGrowthPlan();
    // The currency counts, again after each exchange.
    void UpdateMoney(int serialId);
    std::string_view TypeName() const override { return "OpenActTextView"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Reset();
    void ShowTimeAndText();
    void ShowGrowthPlan();

    std::optional<Engine::ListenerId> festivalListener_;
};

} // namespace Vek::Module::Activity
