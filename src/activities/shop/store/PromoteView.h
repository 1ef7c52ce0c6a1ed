#pragma once
// The mysterious shop's refresh bar: free refreshes first, then refresh tokens, then
// gold at a rising price within the VIP level's daily count; the countdown to the next
// free refresh; and the automatic gold refresh, one every two seconds while it runs.

#include "ui/framework/MView.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Vek::Core::PB {
class S_Store_AutoBuyRes_0x174;
}
namespace Vek::Module::Vip {
class VipService;
}

namespace Vek::Module::Shop {

class ShopManager;

class PromoteView : public Engine::CloneableComponent<PromoteView, UI::MView> {
public:
    static constexpr float kClickGap = 1.f;
    static constexpr int kFreeText = 410, kGoldText = 411, kUsedText = 412, kCostText = 413,
                         kGoldUnitText = 349, kTokenText = 416, kTimeText = 409, kTimesText = 87;
    static constexpr int kTokenConst = 412;
    static constexpr int kNoGoldMessage = 1, kNoRefreshLeftMessage = 271, kNothingBoughtMessage = 2380;
    // The automatic-refresh button's face while the refresh runs and while it does not.
    static constexpr const char* kAutoRunningSprite = "T_CommonUI_ButtonBlue3";
    static constexpr const char* kAutoIdleSprite = "T_CommonUI_ButtonRed4";

    PromoteView() = default;
    PromoteView(const PromoteView& other) : CloneableComponent(other) {}

    ShopManager* manager = nullptr;
    // Its rows give the paid refreshes a day; VipService::instance unless set.
    Vip::VipService* vipService = nullptr;

    // What the bar shows after setData.
    enum class Mode { Free, Token, Gold, Unchanged };
    void setData();
    void setTimeData();
    void onTimeCountDown();
    void clickRefresh(double now);
    void OnClickAutoBtn();
    void OnSecond();
    void onTimeRefersh();
    // The automatic buying's goods of an automatic refresh, kept to be shown at its end.
    void onHeroRefresh(const Core::PB::S_Store_AutoBuyRes_0x174& res);
    void showRefershItems();
    void setClose();
    void Open();

    Mode Shown() const { return mode_; }
    bool isGoldRefresh() const { return mode_ == Mode::Gold; }
    int goldCount() const { return goldCount_; }
    std::string_view TypeName() const override { return "PromoteView"; }

protected:
    void Awake() override;

private:
    ShopManager* Manager() const;
    void SetLabel(const char* path, const std::string& text) const;
    void ShowChild(const char* path, bool shown) const;
    void updateAutoBtnLabel();
    void updateBtnState();
    void setAutoResh();
    int VipRefreshes() const;
    std::optional<int> TokenItem() const;

    Mode mode_ = Mode::Unchanged;
    int goldCount_ = 0;
    std::optional<double> lastClick_;
    int secondCount_ = 0;
    int secondHook_ = -1;
    std::vector<std::uint64_t> refershGetItems_;
    int heroListener_ = -1;
};

} // namespace Vek::Module::Shop
