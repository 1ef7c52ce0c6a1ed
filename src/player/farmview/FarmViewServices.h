#pragma once
// What the farm windows share: the model, the player's record, the window manager,
// the pack counts, the once-a-second list and the system messages. The wiring fills
// one instance; tests fill their own.

#include "core/Hook.h"
#include "engine/inject/Signal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Core {
class UserData;
class MinionEnterSignal;
} // namespace Vek::Core
namespace Vek::Module::UI {
class MenuManager;
class Window;
} // namespace Vek::Module::UI
namespace Vek::Module::CommonUI {
class Item;
} // namespace Vek::Module::CommonUI

namespace Vek::Module::Farmland {

class FarmlandModel;

struct FarmViewServices {
    static constexpr std::int32_t kSupplyItem = 21000, kArmoryItem = 21001, kExchangeItem = 20043;

    FarmViewServices();

    Core::Hook<FarmlandModel*> model{"FarmViewServices.model"};
    Core::Hook<std::shared_ptr<Core::UserData>> userData{"FarmViewServices.userData"};
    Core::Hook<UI::MenuManager*> menuManager{"FarmViewServices.menuManager"};
    Core::Hook<Engine::Signal<>*> tick{"FarmViewServices.tick"};
    // The minion feature's entry, which the scripts follow.
    Core::Hook<std::shared_ptr<Core::MinionEnterSignal>> minionEnter{"FarmViewServices.minionEnter"};
    // The pack's count of an item (the farm's produce and the exchange token).
    Core::Hook<std::int64_t(std::int32_t itemId)> packCount{"FarmViewServices.packCount"};
    // The pack's item of an id, made with a count of 0 when the pack has none, so that
    // the farm can follow its changes.
    Core::Hook<std::shared_ptr<CommonUI::Item>(std::int32_t itemId)> packItem{"FarmViewServices.packItem"};
    // System messages (id, arguments, the OK action): the message manager unless a caller
    // plugs its own.
    Core::Hook<void(int id, std::vector<std::string> args, std::function<void()> ok)> showMessage{
        "FarmViewServices.showMessage"};

    static inline Core::Hook<FarmViewServices*> current{"FarmViewServices.current"};

    void Message(int id, std::vector<std::string> args = {}, std::function<void()> ok = {}) const;
    std::string Text(int id) const;
    // The money the account holds in a cost's currency.
    std::int64_t Money(std::int32_t currencyItem) const;
    void ShowShortOf(std::int32_t currencyItem) const;
    // Closes a farm window at once: a reply or a press may come moments after it opened.
    void Close(UI::Window& window, std::int32_t menuId) const;
};

} // namespace Vek::Module::Farmland
