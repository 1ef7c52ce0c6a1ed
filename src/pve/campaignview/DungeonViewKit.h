#pragma once
// What the campaign windows share: the campaign service, engine time, the text table,
// the asset reader of the map layouts, and the few widget steps every window repeats.

#include "core/Hook.h"
#include "ui/text/Localized.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Engine {
class GameObject;
class Component;
} // namespace Vek::Engine

namespace Vek::Module::Dungeon {

class DungeonService;

// Set by the application's wiring; tests set their own.
struct DungeonViewPorts {
    // Reads a text asset by name and hands its text over (empty when missing).
    Core::Hook<void(const std::string& name, std::function<void(const std::string&)> done)> loadText{
        "DungeonViewPorts.loadText"};
    // Engine time in seconds, for the press intervals.
    Core::Hook<float()> now{"DungeonViewPorts.now"};
    Core::Hook<void(int id, std::vector<std::string> args)> showSysmsg{"DungeonViewPorts.showSysmsg"};
    Core::Hook<void(std::function<void()> call, float seconds)> delay{"DungeonViewPorts.delay"};
    // Removes the module of `heldMenu` from the local lock targets of `holderMenu`'s module.
    Core::Hook<void(int holderMenu, int heldMenu)> unlockMenuBehind{"DungeonViewPorts.unlockMenuBehind"};
    // Try purchases a day at the account's VIP level (the VIP row's dungeonEliteBuyCount).
    Core::Hook<int()> maxCanBuyCount{"DungeonViewPorts.maxCanBuyCount"};
    // Legend boss tries a day at the account's VIP level (the VIP row's LegendBossBuyCount).
    Core::Hook<int()> legendBossBuyCount{"DungeonViewPorts.legendBossBuyCount"};
    static DungeonViewPorts& Current();
};

DungeonService* Service();
float Now();
void ShowSysmsg(int id, std::vector<std::string> args = {});
// Runs `call` after `seconds` through the delay port; without one it runs at once.
void Delay(std::function<void()> call, float seconds);
using Utils::Text;
// The chapter's number as the title helpers write it.
std::string ChapterNumber(int chapter);

// Widget steps on the descendant at `path` of `root`; a missing one is skipped.
void SetLabel(Engine::GameObject* root, std::string_view path, std::string text);
void SetShown(Engine::GameObject* root, std::string_view path, bool shown);
void OnClick(Engine::GameObject* root, std::string_view path, std::function<void()> action,
             Engine::Component* owner, const char* name);
void DestroyChildren(Engine::GameObject* parent);

} // namespace Vek::Module::Dungeon
