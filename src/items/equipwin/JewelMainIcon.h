#pragma once
// A jewel socket of a host window (the equipment and accessory pages): the mounted
// jewel's picture with its border by quality colour, its craft dots and its level, or
// the empty socket with a plus sign (and its animation) when a jewel can go in; a
// mounted jewel that can level from the pack shows the devour mark. It follows its
// jewel's changes and its socket state's, and a long press shows the jewel's tips.

#include "items/core/IItemSubSys.h"
#include "ui/framework/MView.h"

#include <functional>
#include <span>
#include <string>

namespace Vek::Module::Inventory {

class JewelState;

class JewelMainIcon : public Engine::CloneableComponent<JewelMainIcon, UI::MView> {
public:
    struct DotPlace {
        float x, y;
    };
    static constexpr int kDots = 3;

    JewelMainIcon() = default;
    JewelMainIcon(const JewelMainIcon& other) : CloneableComponent(other), slotable(other.slotable) {}
    std::string_view TypeName() const override { return "JewelMainIcon"; }

    int slot = 0;
    bool slotable = true;
    bool animationPlay = false;
    std::function<void(JewelMainIcon* icon)> OnClickIcon;

    const ItemPtr& Source() const { return source_; }
    void Source(ItemPtr jewel);
    const JewelState* State() const { return state_; }
    void State(const JewelState* state);
    void UpdateIcon();
    void OnStateChange();
    void PlayAnimation(bool play);
    void PlayTween();
    void ToolTip();
    void HideTooltip();
    // "+level", or nothing above the diamond level (the promotion block shows those).
    static std::string LevelText(int level);
    static std::string CraftName(int craftColour) { return "T_JW_Craft" + std::to_string(craftColour); }
    static std::string BorderName(int colour, int) { return "T_JW_Border" + std::to_string(colour); }
    // The dot positions for a number of craft dots (1 to 3).
    static std::span<const DotPlace> craftPos(int dots);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ShowPart(const std::string& path, bool shown) const;
    void Sprite(const std::string& path, const std::string& name) const;

    const JewelState* state_ = nullptr;
    ItemPtr source_;
    int changeId_ = 0;
};

} // namespace Vek::Module::Inventory
