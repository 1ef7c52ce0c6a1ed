#pragma once
// What the treasure windows ask of the client around them: the window manager, system
// messages with a confirmation, the clock, the account's gold, item images, the item
// detail panel, effect templates, the last touch and the UI root's pixel adjustment. The client fills one
// set before the first window opens; unset entries answer neutrally (nothing opens, no
// gold, time 0).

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
    std::function<void(int menuId, UI::Parameters parameters)> openMenu;
    std::function<void(int menuId)> closeMenu;
    // A system message; `confirm` (may be empty) runs on its confirmation.
    std::function<void(int messageId, std::vector<std::string> args, std::function<void()> confirm)> message;
    std::function<float()> now;
    std::function<std::int64_t()> gold;
    // The image of an item's icon.
    std::function<std::string(int itemId)> itemImage;
    // The item detail panel (menu 350) showing `count` of the item, its pay button
    // captioned `caption` and running `pay`; unset while the client has none.
    std::function<void(int itemId, int count, std::string caption, std::function<void()> pay)> openItemDetail;
    // Loads the effect template of that name; `done` gets it, or nothing when it is missing.
    std::function<void(const std::string& name, std::function<void(Engine::GameObject*)> done)> loadEffect;
    // Screen position of the last touch, the width of the windows' view in screen
    // pixels and the UI root's pixel-size adjustment (1 when unset).
    std::function<Engine::Vector2()> lastTouch;
    std::function<float()> viewWidth;
    std::function<float()> pixelAdjustment;
    // Raised after every item change.
    Engine::Signal<>* itemChange = nullptr;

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
