#pragma once
// One worship card: the type's title and picture, the red point while free draws are
// left, the soul type's opening level, the stone type's hero and goods, and the played
// draw that opens the reward window. The card in front drives the draw buttons.

#include "ui/framework/MView.h"

namespace Vek::Module::Worship {

class WorshipManager;
class WorshipBtn;

class WorshipItem : public Engine::CloneableComponent<WorshipItem, UI::MView> {
public:
    static constexpr int kOpenTipText = 450;
    static constexpr float kRewardDelay = 0.2f, kCritStep = 0.5f;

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
    // The delay before the rewards open after a draw: 0.2 s, or after a silver draw's
    // multipliers other than 1 have shown one by one.
    float RewardDelay() const;
    std::string_view TypeName() const override { return "WorshipItem"; }

private:
    WorshipManager* Manager() const;
    void ShowChild(const char* path, bool shown) const;

    int index_ = -1;
    int dragIndex_ = -1;
};

} // namespace Vek::Module::Worship
