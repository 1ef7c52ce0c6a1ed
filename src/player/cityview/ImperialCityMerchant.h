#pragma once
// The travelling merchant on the home-city map (shown from the lord level of
// constant 881 in place of the soldiers): a touch offers its three trading menus
// in the option view, and a bubble over it shows what a feature wants noticed.

#include "ui/framework/MView.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Vek::Engine {
class GameObject;
class TweenPosition;
class UIDragObject;
class UISprite;
} // namespace Vek::Engine

namespace Vek::Module::UI {
struct MenuConfig;
}

namespace Vek::Module::ImperialCity {

struct CityViewServices;

class ImperialCityMerchant : public Engine::CloneableComponent<ImperialCityMerchant, UI::MView> {
public:
    static constexpr float kBubbleRise = 4;
    // Gem refining, the silk road and the trade caravan, offered in this order.
    static constexpr std::int32_t kMerchantMenus[] = {390, 392, 750};

    ImperialCityMerchant() = default;
    ImperialCityMerchant(const ImperialCityMerchant& other)
        : CloneableComponent(other), services(other.services) {}

    CityViewServices* services = nullptr;

    // The merchant's menus whose open level the lord has reached; a menu without a row
    // is not offered.
    static std::vector<std::int32_t> OpenMenus(std::int32_t lordLevel,
                                               const std::function<const UI::MenuConfig*(std::int32_t)>& row);
    // Asks the screen for the option view of structure 0 with the open menus.
    void OnMerchantClick();
    // Shows `asset` in the bubble, or hides the bubble for an empty asset or while the
    // seasonal view is pending.
    void ChangeBubble(const std::string& asset);
    bool BubbleShown() const;
    // The drag handler on the merchant's horse, which the screen sets to drag the map.
    Engine::UIDragObject* Drag();
    std::string_view TypeName() const override { return "ImperialCityMerchant"; }

protected:
    void Awake() override;

private:
    void FindParts();

    Engine::GameObject* bubble_ = nullptr;
    Engine::UISprite* icon_ = nullptr;
    Engine::UIDragObject* drag_ = nullptr;
    // Looked up when a bubble is shown, kept for turning it off.
    Engine::TweenPosition* bubbleTween_ = nullptr;

public:
    Engine::TweenPosition* BubbleTween() const { return bubbleTween_; }
    bool partsFound_ = false;
};

} // namespace Vek::Module::ImperialCity
