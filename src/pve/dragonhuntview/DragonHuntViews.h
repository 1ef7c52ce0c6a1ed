#pragma once
// The dragon hunt's windows. The board (menu 410) shows the board's cards (see
// DragonCardPanel), the flips left, the held hunt items and the signs; the dragon's
// rewards come up in the showcase, which a touch hides. The buy window (menu
// 412) prices the chosen tries by the day's purchases and closes on the purchase, at
// most once in 0.7 seconds; the sign window (menu 411) uses a sign after a confirmation
// and fades out once the server applied it. Every window redraws from the model on
// each show and follows the hunt's signals while shown.

#include "core/Hook.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "pve/campaign/DungeonRules.h"
#include "pve/dragonhunt/DragonHuntModel.h"
#include "ui/framework/Window.h"

#include <functional>
#include <string>
#include <vector>

namespace Vek::Module {
class PreciousService;
}
namespace Vek::Module::Widgets {
class CountField;
}

namespace Vek::Module::DragonHunt {

// Set by the application's wiring; tests set their own.
struct DragonHuntViewPorts {
    // A system message with an OK action.
    Core::Hook<void(int id, std::vector<std::string> args, std::function<void()> ok)> confirm{
        "DragonHuntViewPorts.confirm"};
    Core::Hook<void(int menuId)> openMenu{"DragonHuntViewPorts.openMenu"};
    Core::Hook<void(int menuId)> closeMenu{"DragonHuntViewPorts.closeMenu"};
    // The held count of an item; the item store makes the record when absent.
    Core::Hook<std::int64_t(int itemId)> itemCount{"DragonHuntViewPorts.itemCount"};
    static DragonHuntViewPorts& Current();
};

class DragonCardPanel;
class DragonShowCardPanel;

class DragonHuntView : public Engine::CloneableComponent<DragonHuntView, UI::Window> {
public:
    static constexpr int kMenuId = 410, kRefreshMessage = 1310;
    static constexpr float kMultiplierDelay = 1.6f;

    DragonHuntView() = default;
    DragonHuntView(const DragonHuntView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "DragonHuntView"; }

    // Opens the treasure window of the player's own red heroes; the running one when unset.
    PreciousService* preciousService = nullptr;

    DragonCardPanel* cardPanel() const;
    DragonShowCardPanel* showCardPanel() const;
    void UpdateCounters();
    // The multiplier badge: shown while a held sign is in use.
    void UpdateMultiplier();
    void ClickRefresh();
    void ClickPrecious();

protected:
    void Awake() override;

private:
    void Listen();
    void StopListening();
    void Redeal();
    void ShowCase(DragonHuntCardVO* card);

    std::vector<Engine::Subscription> listeners_;
};

class DragonHuntBuyView : public Engine::CloneableComponent<DragonHuntBuyView, UI::Window> {
public:
    static constexpr int kMenuId = 412, kBoughtText = 123, kPricesConst = 957;
    static constexpr float kPressInterval = 0.7f;

    DragonHuntBuyView() = default;
    DragonHuntBuyView(const DragonHuntBuyView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "DragonHuntBuyView"; }

    void OpenPanel();
    // The hide step: the window stops following the purchases and the chooser.
    void ClosePanel();
    void UpdateView();
    void updateCountField(int chosen);
    void OnBuyButtonClick();
    int Count() const { return count; }
    int TotalPrice() const { return totalPrice; }

protected:
    void Awake() override;

private:
    int count = 1, totalPrice = 0, maxCanBuyCount = 0, currentCanBuyCount = 0;
    Dungeon::PressGate lastClickTime{kPressInterval};
    Engine::Ref<Widgets::CountField> countField_;
    Engine::Subscription listener_;
};

class DragonHuntSignView : public Engine::CloneableComponent<DragonHuntSignView, UI::Window> {
public:
    static constexpr int kMenuId = 411, kInUseText = 868, kMultiplierText = 866, kMultiplierTextEnd = 867;
    static constexpr int kNoSignMessage = 1312, kConfirmMessage = 1313;
    static constexpr float kFadeSeconds = 0.5f;

    DragonHuntSignView() = default;
    DragonHuntSignView(const DragonHuntSignView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "DragonHuntSignView"; }

    void UpdateView();
    void ClickUsingSign();
    void OnSignUsed();

protected:
    void Awake() override;

private:
    Engine::Subscription listener_;
};

void RegisterDragonHuntTemplateComponents();

} // namespace Vek::Module::DragonHunt
