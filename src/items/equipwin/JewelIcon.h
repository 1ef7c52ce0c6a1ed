#pragma once
// One jewel drawn as the jewel windows show it: its picture, a border in its quality
// colour, up to three craft dots and "+" with its level (none above level 15). An empty
// socket (colour 0) shows the empty border alone. With auto-refresh the icon follows its
// jewel's changes.

#include "items/core/IItemSubSys.h"
#include "ui/framework/MView.h"

#include <array>
#include <functional>
#include <span>
#include <string>

namespace Vek::Module::Inventory {

class JewelIcon : public Engine::CloneableComponent<JewelIcon, UI::MView> {
public:
    static constexpr int kDots = 3, kTopShownLevel = 15;
    struct DotPlace {
        float x = 0.f;
        float y = 0.f;
    };
    // Where the dots of a craft level sit, by their number.
    static std::span<const DotPlace> craftPos(int dots);
    // The dots a craft level shows: (level - 1) mod 3 + 1, none at level 0.
    static int DotsOf(int craftLevel);
    static std::string NormalBorder(int colour) { return "T_JW_Border" + std::to_string(colour); }
    static std::string CraftedBorder(int colour) { return "T_JW_Border" + std::to_string(colour); }

    JewelIcon() = default;
    JewelIcon(const JewelIcon& other)
        : CloneableComponent(other), slot(other.slot), isShowLev(other.isShowLev) {}
    std::string_view TypeName() const override { return "JewelIcon"; }

    int slot = 0;
    bool isShowLev = true;
    std::function<void(JewelIcon* icon)> OnClickIcon;

    const ItemPtr& Source() const { return source_; }
    void Source(ItemPtr item);
    bool AutoRefresh() const { return autoRefresh_; }
    void AutoRefresh(bool on);
    void SetShowLevel(bool shown);
    void UpdateItem();
    void UpdateView(const std::string& asset, int colour, int level, int craftLevel);
    void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Follow(bool on);
    void ShowPart(const std::string& path, bool shown) const;
    void Sprite(const std::string& path, const std::string& name) const;

    ItemPtr source_;
    bool autoRefresh_ = false;
    int changeId_ = 0;
};

} // namespace Vek::Module::Inventory
