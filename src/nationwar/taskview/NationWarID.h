#pragma once
// The decree scroll (menu 176): a rolled-up scroll listing the orders of the decree.
// Pressed, it unrolls; at the end of the unrolling it shrinks, turns and flies to its
// target point (the task button of the map's main screen), and closes there.
//
// Parameters: the orders (a list of INationWarIDQuest), the world point to fly to, and
// the stage shown in the title picture's name.

#include "engine/scene/Vector.h"
#include "ui/framework/Window.h"

#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::NationWar {

class INationWarIDQuest;

using DecreeOrders = std::vector<std::shared_ptr<const INationWarIDQuest>>;

class NationWarID : public Engine::CloneableComponent<NationWarID, UI::Window> {
public:
    static constexpr int kMenuId = 176;
    static constexpr const char* kUnrollClip = "juanzhou_02";
    static constexpr const char* kTitlePrefix = "N_Icon_ID_Text";
    static constexpr float kFlyScale = 0.1f;

    NationWarID() = default;
    NationWarID(const NationWarID& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NationWarID"; }

    void SetParameters(UI::Parameters values) override;
    void ClearCells();
    void UpDateCells();
    void OnClick();
    void AnimationEnd();
    void TweenEnd();
    // Shows the order cells, the title and the press area again, which restarts their
    // animations.
    void UpdateAnimation();

    const DecreeOrders& vos() const { return vos_; }
    const std::string& layeStr() const { return layeStr_; }

protected:
    void Awake() override;
    void Start() override;

private:
    void SetTitle();

    DecreeOrders vos_;
    Engine::Vector3 flyPos_{};
    std::string layeStr_;
};

} // namespace Vek::Module::NationWar
