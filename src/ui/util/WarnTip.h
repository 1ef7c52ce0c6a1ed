#pragma once
// The warning-tip window (menu 201): floating gain lines for items the player has
// just received, one line per item, appearing one after another.

#include "engine/scene/Component.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Engine {
class UILabel;
class UISprite;
} // namespace Vek::Engine

namespace Vek::Module::WarnTip {

// An item as a gain line shows it: its full name, count and colour id. Item models
// hand theirs over in this form.
struct WarnTipItem {
    std::string fullName;
    std::int64_t count = 1;
    int colorId = 0;
};

// The text of one gain line: the gain text in ffe11a, then the name (with text 87
// and the count when the count is not 1) in the item's colour.
std::string GainLineText(const WarnTipItem& item);

class WarnTipCell : public Engine::CloneableComponent<WarnTipCell> {
public:
    static constexpr const char* kLabelPath = "Label";
    static constexpr const char* kBackgroundPath = "Bg";
    static constexpr int kBackgroundPadding = 40;

    const std::optional<WarnTipItem>& item() const { return _item; }
    void item(const WarnTipItem& value);

    void setData(const WarnTipItem& value, float delay);
    void updateItem(const std::optional<WarnTipItem>& value);
    void onPlayEnd();
    std::string_view TypeName() const override { return "WarnTipCell"; }

private:
    Engine::Routine Appear(float delay);
    void PlayAnimation();

    std::optional<WarnTipItem> _item;
};

class WarnTipPanelView : public Engine::CloneableComponent<WarnTipPanelView, UI::Window> {
public:
    static constexpr float kLineDelay = 0.33f;
    static constexpr const char* kListCellPath = "CellTemplate";
    static constexpr const char* kSingleCellPath = "SingleTemplate";
    static constexpr const char* kParentPath = "Lines";

    void updateContent(const std::optional<WarnTipItem>& item);
    void updateContent(const std::vector<WarnTipItem>& items);

    Engine::GameObject* CellParent() const;
    std::string_view TypeName() const override { return "WarnTipPanelView"; }

private:
    Engine::GameObject* NewCell(const char* templatePath);
    void ClearLines();
};

} // namespace Vek::Module::WarnTip
