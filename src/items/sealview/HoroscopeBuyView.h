#pragma once
// The bought horoscope draws window (menu 228): how many of today's remaining bought
// draws to take, with their gold; the confirm sends them as one draw request.

#include "ui/framework/Window.h"

namespace Vek::Module::Widgets {
class CountField;
}

namespace Vek::Engine {
class UILabel;
}

namespace Vek::Module::Seal {

class SuccorModel;

class HoroscopeBuyView : public Engine::CloneableComponent<HoroscopeBuyView, UI::Window> {
public:
    static constexpr int kMenuId = 228, kBoughtOutMessage = 107, kBoughtText = 400;

    HoroscopeBuyView() = default;
    HoroscopeBuyView(const HoroscopeBuyView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "HoroscopeBuyView"; }

    // The draws that may still be bought today.
    static int MaxCount(const SuccorModel& model);

    void ClickSure();

protected:
    void Awake() override;

private:
    void ShowCounts();
    void ShowCost(int count);

    Widgets::CountField* countField_ = nullptr;
    // Held weakly: children of the window, gone before it at teardown.
    Engine::Ref<Engine::UILabel> buyText, costGoldLable;
};

} // namespace Vek::Module::Seal
