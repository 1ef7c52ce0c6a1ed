#pragma once
// One worship card: the type's title and picture, the red point while free draws are
// left, the soul type's opening level, the stone type's hero and goods, and the played
// draw: a flash, a silver draw's critical multipliers floating up one by one, then the
// reward window. The card in front drives the draw buttons.

#include "ui/framework/MView.h"

#include <utility>
#include <vector>

namespace Vek::Engine {
class GameObject;
class TweenScale;
class TweenAlpha;
} // namespace Vek::Engine

namespace Vek::Module::Worship {

class WorshipManager;
class WorshipBtn;

class WorshipItem : public Engine::CloneableComponent<WorshipItem, UI::MView> {
public:
    static constexpr int kOpenTipText = 450;
    static constexpr float kRewardDelay = 0.2f, kCritStep = 0.5f;
    static constexpr float kFlashScaleSeconds = 0.2f, kFlashAlphaSeconds = 0.3f;
    // How far the stone card's goods images and sprites sit above its title.
    static constexpr int kImageAbove = 3, kSpriteAbove = 2;

    WorshipItem() = default;
    WorshipItem(const WorshipItem& other) : CloneableComponent(other) {}

    WorshipManager* manager = nullptr;
    WorshipBtn* worshipBtn = nullptr;

    void index(int type);
    int index() const { return index_; }
    void dragIndex(int slot);
    int dragIndex() const { return dragIndex_; }

    void setCardInitData(int type);
    void setThirdCardInitData();
    void updateCardData();
    void updateBtn();
    bool checkRedpoint();
    // Goods labels above the title by 3, goods sprites by 2, so the goods stay on the
    // stone card whatever depth the carousel gives it.
    void setDepth();
    // A silver draw's multipliers other than 1, ascending, each with the delay after
    // which it floats up: 0.2 s, then 0.5 s more for each.
    std::vector<std::pair<unsigned, float>> CritSchedule() const;
    // The delay before the rewards open after a draw: 0.2 s, or after a silver draw's
    // multipliers have shown.
    float RewardDelay() const;
    std::string_view TypeName() const override { return "WorshipItem"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    WorshipManager* Manager() const;
    void ShowChild(const char* path, bool shown) const;
    void Flash();
    void FloatCrits();

    int index_ = -1;
    int dragIndex_ = -1;
    std::vector<Engine::GameObject*> goodsSlots_;
    Engine::TweenScale* flashScale_ = nullptr;
    Engine::TweenAlpha* flashAlpha_ = nullptr;
    int tweenListener_ = -1;
};

} // namespace Vek::Module::Worship
