#pragma once
// One field on the farm screen: land and crop, the lock banner, the ripe or
// level-up bubble, the level plate, and the growing countdown with its bar.

#include "ui/framework/MView.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Vek::Engine {
class Animation;
class GameObject;
class UILabel;
class UISprite;
} // namespace Vek::Engine

namespace Vek::Module::Farmland {

struct FarmBlockInfo;

class FarmlandBlock : public Engine::CloneableComponent<FarmlandBlock, UI::MView> {
public:
    static constexpr const char* kChosenSprite = "farm_chosen";
    static constexpr const char* kLandSprite = "farm_land";
    static constexpr const char* kLevelUpBubble = "farm_icon_levup";
    static constexpr const char* kPressClip = "farm_pressed";
    static constexpr float kCropFadeSeconds = 0.5f;

    FarmlandBlock() = default;
    FarmlandBlock(const FarmlandBlock& other) : CloneableComponent(other) {}

    // The field record the widget shows, set by UpdateStatus.
    FarmBlockInfo* info = nullptr;
    std::function<void(FarmlandBlock&)> onPress;
    // The field's press and release: the screen acts on the press.
    std::function<void(FarmlandBlock&, bool pressed)> onPressState;

    void UpdateStatus(FarmBlockInfo* block);
    void TimerUpd();
    void Selected(bool selected);
    bool IsSelected() const { return selected_; }
    void AdjustDepth(std::int32_t n) { AdjustWidgetsDepth(n); }
    void PlantEffect();
    // The press clip forwards, and backwards on release (a locked field keeps still).
    void AnimatePress();
    void AnimateRelease();
    std::string_view TypeName() const override { return "FarmlandBlock"; }

    // "{0:D2}:{1:D2}:{2:D2}" of hours, minutes and seconds.
    static std::string Clock(std::int64_t seconds);

protected:
    void Awake() override;
    // A field that goes away takes its planting effect with it.
    void OnDisable() override;

private:
    void FindParts();
    void ShowChild(const char* path, bool on);
    void ShowBubble(const std::string& sprite);
    void ShowTimer(bool on);
    void FadeOutCrop();
    void StopCropTweens();
    void ShowFarmer();

    Engine::UISprite* land_ = nullptr;
    Engine::UISprite* crop_ = nullptr;
    Engine::UISprite* bubbleIcon_ = nullptr;
    Engine::UILabel* level_ = nullptr;
    Engine::UILabel* timerLabel_ = nullptr;
    Engine::UISprite* timerBar_ = nullptr;
    Engine::Animation* pressAnimation_ = nullptr;
    bool selected_ = false;
    bool partsFound_ = false;
};

} // namespace Vek::Module::Farmland
