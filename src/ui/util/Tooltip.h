#pragma once
// Tooltips: a caller hands TooltipManager a record naming its kind and the widget it
// belongs to; the tooltip window (menu 46) fills the sub-view of that kind and places
// it just above the widget, kept inside the window's panel horizontally.

#include "ui/framework/MView.h"
#include "ui/framework/MenuChangeVO.h"
#include "ui/framework/Window.h"

#include <map>
#include <memory>
#include <string>

namespace Vek::Engine {
class UILabel;
class UIPanel;
class UISprite;
class UIWidget;
} // namespace Vek::Engine
namespace Vek::Module::UI {
class MenuManager;
}

namespace Vek::Module::Tooltip {

enum class TooltipType : int { StringTips = 0, CartTips = 1 };

class ITooltipData : public UI::IData {
public:
    virtual Engine::UIWidget* Target() const = 0;
    virtual void Target(Engine::UIWidget* target) = 0;
    virtual TooltipType Tiptype() const = 0;
};

class TooltipDataBase : public ITooltipData {
public:
    Engine::UIWidget* Target() const override { return target_.Get(); }
    void Target(Engine::UIWidget* target) override { target_ = Engine::Ref<Engine::UIWidget>(target); }

private:
    Engine::Ref<Engine::UIWidget> target_;
};

class StringTooltipData : public TooltipDataBase {
public:
    int width = 0;
    std::string text;
    TooltipType Tiptype() const override { return TooltipType::StringTips; }
};

class CartTooltipData : public TooltipDataBase {
public:
    int width = 0;
    int m1 = 0;
    int m2 = 0;
    TooltipType Tiptype() const override { return TooltipType::CartTips; }
};

// A sub-view of the tooltip window that shows one kind of record.
class ITooltip {
public:
    virtual ~ITooltip() = default;
    virtual TooltipType TipType() const = 0;
    // Fills the sub-view; a null record leaves it unchanged.
    virtual void ShowTooltip(const std::shared_ptr<ITooltipData>& data) = 0;
};

// A text bubble: the label takes the record's width, the background grows with it.
class StringTooltip : public Engine::CloneableComponent<StringTooltip, UI::MView>, public ITooltip {
public:
    static constexpr const char* kBgPath = "Bg";
    static constexpr const char* kLabelPath = "Label";
    static constexpr int kPadding = 12;
    TooltipType TipType() const override { return TooltipType::StringTips; }
    void ShowTooltip(const std::shared_ptr<ITooltipData>& data) override;
    std::string_view TypeName() const override { return "StringTooltip"; }
};

// A bubble with two numbers on a background of fixed size.
class CartTooltip : public Engine::CloneableComponent<CartTooltip, UI::MView>, public ITooltip {
public:
    static constexpr const char* kBgPath = "Bg";
    static constexpr const char* kLabel1Path = "Label1";
    static constexpr const char* kLabel2Path = "Label2";
    TooltipType TipType() const override { return TooltipType::CartTips; }
    void ShowTooltip(const std::shared_ptr<ITooltipData>& data) override;
    std::string_view TypeName() const override { return "CartTooltip"; }
};

class ToolTipPanelView : public Engine::CloneableComponent<ToolTipPanelView, UI::Window> {
public:
    static constexpr int kGapAboveTarget = 10;

    void showTooltip();

    // Where a tip of width `tipWidth` starts above a target of width `targetWidth`
    // (truncated toward zero), and the horizontal clamp into a panel of width `panelWidth`.
    static int OffsetOverTarget(int targetWidth, int tipWidth) { return (targetWidth - tipWidth) / 2; }
    static float ClampX(float x, float tipWidth, float panelWidth);

    const std::shared_ptr<ITooltipData>& TipData() const { return tipData_; }
    UI::MView* SubView(TooltipType type) const;
    std::string_view TypeName() const override { return "ToolTipPanelView"; }

protected:
    void Awake() override;

private:
    std::map<TooltipType, UI::MView*> tooltipDict_;
    std::shared_ptr<ITooltipData> tipData_;
    Engine::UIPanel* mP_ = nullptr;
};

class TooltipManager {
public:
    struct TooltipModel {};

    UI::MenuManager* menuManager = nullptr;

    void ShowTooltip(std::shared_ptr<ITooltipData> data);
    void HideTooltip();
    TooltipModel& Model() { return model_; }

private:
    TooltipModel model_;
};

} // namespace Vek::Module::Tooltip
