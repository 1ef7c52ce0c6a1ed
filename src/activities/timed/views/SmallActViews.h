#pragma once
// The small activity bodies: the questionnaire (body kind 28), the VIP gift box (15),
// the warm-up page (27) and the share list, which no body kind selects.

#include "activities/timed/OpenActConfigManager.h"
#include "activities/timed/OpenActVO.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace Vek::Module::Activity {

class OpenActItem;

// "contentLabel" shows the row's text; "btn" claims the reward, whose answer opens the
// questionnaire's page.
class QuestionnaireView : public Engine::CloneableComponent<QuestionnaireView> {
public:
    OpenActPtr actVO;

    void setData(OpenActPtr act, bool isCreate);
    void OnClick();
    void OpenURL();
    std::string_view TypeName() const override { return "QuestionnaireView"; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::optional<Engine::ListenerId> listener_;
};

// The gift box's key: VIP level × 1000 plus the first level threshold the lord has not
// passed, or plus nothing when every threshold lies below the lord's level.
int VipGiftKey(int vipLevel, int lordLevel, const std::vector<int>& thresholds);

// What the countdown shows: the time left ("hh:mm:ss" below a day, else days and hours),
// or nothing once the end has come (the box then closes).
std::optional<std::string> VipGiftCountdown(std::uint32_t endTime, std::uint32_t now);

// "boxName", the goods under "goods" (from the hidden "IconTemplate"), "box" (the box
// sprite), "timeLabel" and "vipLabel".
class VipGiftView : public Engine::CloneableComponent<VipGiftView> {
public:
    static constexpr int BASE_NUM = 1000;
    static constexpr int kLeftText = 887, kAfterText = 888, kOverText = 889;
    static constexpr float kGoodX = -185.f, kGoodStep = 85.f, kGoodScale = 1.13f;

    int _key = 0;
    const WonderVipConfig* config = nullptr;
    // The box's end and the server time of the last tick.
    std::uint32_t endTime = 0, curTime = 0;
    std::string str = " ";

    void UpdateTime(std::uint32_t elapsed);
    std::string_view TypeName() const override { return "VipGiftView"; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::optional<int> counter_;
};

// "ruleBtn" opens rule 37.
class WarmUpView : public Engine::CloneableComponent<WarmUpView> {
public:
    static constexpr int kRule = 37;

    void OnClickRule();
    std::string_view TypeName() const override { return "WarmUpView"; }

protected:
    void Awake() override;
};

// Reward rows under "Grid" (from the hidden "CellTemplate"), rebuilt whenever the
// server pushes the activity's record.
class ShareView : public Engine::CloneableComponent<ShareView> {
public:
    static constexpr float kRowX = -152.f, kRowTop = 70.f, kRowStep = 138.f;

    OpenActPtr actVO;

    void setData(OpenActPtr act, bool isCreate);
    void onReceive(OpenActPtr act);
    const std::vector<OpenActItem*>& Rows() const { return rows_; }
    std::string_view TypeName() const override { return "ShareView"; }

protected:
    void OnDestroy() override;

private:
    void Rebuild();

    std::vector<OpenActItem*> rows_;
    std::optional<Engine::ListenerId> listener_;
};

} // namespace Vek::Module::Activity
