#pragma once
// The trial's award window (menu 62): every trial level that carries special rewards,
// lowest level first, with those rewards. The list is built once per window object.

#include "ui/framework/Window.h"

#include <string_view>
#include <vector>

namespace Vek::Module::Trial {

// One rewarded level: "backg", "label_level" and the reward icons made from the hidden
// "iconPrefab".
class TrialAwardItem : public Engine::CloneableComponent<TrialAwardItem> {
public:
    static constexpr int kLevelText = 517, kIconSize = 62;

    std::string_view TypeName() const override { return "TrialAwardItem"; }
    struct Reward {
        int id = 0, num = 0;
    };
    void InitView(int level, const std::vector<Reward>& items);
};

// Where the n-th rewarded level and the i-th icon of a level sit.
float AwardRowY(int n);
float AwardIconX(int i);

// The rewarded levels under "scroll", copied from the hidden "prefab"; "btnClose".
class TrialAwardView : public Engine::CloneableComponent<TrialAwardView, UI::Window> {
public:
    static constexpr int kMenuId = 62;

    TrialAwardView() = default;
    TrialAwardView(const TrialAwardView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "TrialAwardView"; }

    void OnClickClose();
    int Rows() const { return rows_; }

protected:
    void Awake() override;

private:
    void BuildList();

    int rows_ = 0;
};

} // namespace Vek::Module::Trial
