#pragma once
// The faction choice (menu 67): four choices, each with its introduction and an animated
// figure, and a confirm button that sends the choice to the server. The newbie guide
// hears the answer, stores the faction and asks the window for its closing sequence
// (PlayCountryAnimation), which leads back into the home city.

#include "core/Hook.h"
#include "ui/framework/Window.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace Vek::Core {
class PacketManager;
}

namespace Vek::Module::NationWar {

// What the window asks of the rest of the client; the wiring fills them.
struct SelectFactionPorts {
    Core::Hook<Core::PacketManager*> packetManager{"SelectFactionPorts.packetManager"};
    // The platform hides the VIP tip (its IserotSAveRC flag).
    Core::Hook<bool()> hideVipTips{"SelectFactionPorts.hideVipTips"};
    // Shows or hides the newbie guide's overlay; `hasUser` gates the hiding at start.
    Core::Hook<void(bool shown)> showGuideView{"SelectFactionPorts.showGuideView"};
    bool hasUser = true;
    static SelectFactionPorts& Current();
};

class SelectFactionView : public Engine::CloneableComponent<SelectFactionView, UI::Window> {
public:
    static constexpr int kMenuId = 67, kChoices = 4;
    static constexpr std::uint32_t kDefaultChoice = 3;
    static constexpr float kOtherScale = 0.72f;
    static constexpr float kRunDelay = 0.8f, kActionDelay = 0.5f, kStepDelay = 2.f, kHideDelay = 3.f;
    static constexpr int kGuideStep = 2;

    SelectFactionView() = default;
    SelectFactionView(const SelectFactionView& other)
        : CloneableComponent(other), factionIntroduce(other.factionIntroduce) {}
    std::string_view TypeName() const override { return "SelectFactionView"; }

    // Introductions per choice, from the template's texts "introduce0" .. "introduce3".
    std::array<std::string, kChoices> factionIntroduce;

    void SelectCountry(std::uint32_t id);
    // The four choices' buttons.
    void SelectCountry1() { SelectCountry(0); }
    void SelectCountry2() { SelectCountry(1); }
    void SelectCountry3() { SelectCountry(2); }
    void SelectCountry4() { SelectCountry(3); }
    void Select();
    void changeFaction(std::uint32_t faction);
    void PlayCountryAnimation(std::uint32_t faction, std::function<void()> action,
                              std::function<void(int)> action2);
    std::uint32_t FactionId() const { return factionId_; }
    std::uint32_t ActionId() const { return actionId_; }

protected:
    void Awake() override;
    void Start() override;

private:
    void playerAnimation(std::uint32_t id);
    void playRunAnimation();

    std::uint32_t factionId_ = kDefaultChoice;
    std::function<void()> action_;
    std::function<void(int)> action2_;
    std::uint32_t actionId_ = 0;
};

void RegisterFactionTemplateComponents();

} // namespace Vek::Module::NationWar
