#pragma once
// What the treasure windows ask of the client around them: the window manager, system
// messages with a confirmation, the clock, the account's gold, item images, the item
// detail panel, effect templates, the last touch and the UI root's pixel adjustment. The client fills one
// set before the first window opens; unset entries answer neutrally (nothing opens, no
// gold, time 0).

#include "core/Hook.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Vector.h"
#include "ui/framework/MenuChangeVO.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module {

class PreciousService;

struct PreciousViewPorts {
    Core::Hook<void(int menuId, UI::Parameters parameters)> openMenu{"PreciousViewPorts.openMenu"};
    Core::Hook<void(int menuId)> closeMenu{"PreciousViewPorts.closeMenu"};
    // A system message; `confirm` (may be empty) runs on its confirmation.
    Core::Hook<void(int messageId, std::vector<std::string> args, std::function<void()> confirm)> message{
        "PreciousViewPorts.message"};
    Core::Hook<float()> now{"PreciousViewPorts.now"};
    Core::Hook<std::int64_t()> gold{"PreciousViewPorts.gold"};
    // The image of an item's icon.
    Core::Hook<std::string(int itemId)> itemImage{"PreciousViewPorts.itemImage"};
    // The item detail panel (menu 350) showing `count` of the item, its pay button
    // captioned `caption` and running `pay`; unset while the client has none.
    Core::Hook<void(int itemId, int count, std::string caption, std::function<void()> pay)> openItemDetail{
        "PreciousViewPorts.openItemDetail"};
    // Loads the effect template of that name; `done` gets it, or nothing when it is missing.
    Core::Hook<void(const std::string& name, std::function<void(Engine::GameObject*)> done)> loadEffect{
        "PreciousViewPorts.loadEffect"};
    // Screen position of the last touch, the width of the windows' view in screen
    // pixels and the UI root's pixel-size adjustment (1 when unset).
    Core::Hook<Engine::Vector2()> lastTouch{"PreciousViewPorts.lastTouch"};
    Core::Hook<float()> viewWidth{"PreciousViewPorts.viewWidth"};
    Core::Hook<float()> pixelAdjustment{"PreciousViewPorts.pixelAdjustment"};
    // Raised after every item change.
    Core::Hook<Engine::Signal<>*> itemChange{"PreciousViewPorts.itemChange"};

    static PreciousViewPorts& Current();
};

namespace PreciousViews {
constexpr int kListMenu = 401, kTipsMenu = 402, kRuneMenu = 403, kEffectMenu = 404, kItemDetailMenu = 350,
              kWorkshopMenu = 410;

PreciousService* Service();
void Open(int menuId, std::vector<std::any> parameters = {});
void Close(int menuId);
void Message(int messageId, std::vector<std::string> args = {}, std::function<void()> confirm = {});
float Now();
// "[" + the quality's colour + "]".
std::string QualityCode(int quality);
// The markup opening tag of colour id `id`.
std::string ColorCode(int id);
} // namespace PreciousViews

} // namespace Vek::Module
