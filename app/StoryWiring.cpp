#include "StoryWiring.h"

#include "core/Debugger.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaValue.h"
#include "lua/LuaBridgeManager.h"
#include "lua/LuaSignalBridge.h"
#include "net/PacketManager.h"
#include "proto/C_Story_Squad_0xA43.h"
#include "pve/scripted/StoryFormatioinView.h"

#include <string>

namespace Vek::App {
namespace {

namespace Story = Module::Story;

std::optional<std::string> TextAt(const Engine::LuaTable& table, int key) {
    const Engine::LuaValue value = table.Get(key);
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return std::nullopt;
}

template <class T>
std::optional<T> NumberAt(const Engine::LuaTable& table, int key) {
    const Engine::LuaValue value = table.Get(key);
    const auto* number = std::get_if<double>(&value);
    return number ? Engine::NumberAs<T>(*number) : std::nullopt;
}

// The scripts' table as the window reads it; a value of the wrong kind is logged and read as absent.
std::optional<Story::StoryHeroTable> ReadTable(const Engine::LuaTable& table) {
    Story::StoryHeroTable read;
    read.heroes = TextAt(table, 1);
    const auto squad = NumberAt<std::uint64_t>(table, 2);
    const auto map = NumberAt<std::int32_t>(table, 3);
    const auto maxNum = NumberAt<std::int32_t>(table, 4);
    if (!squad || !map || !maxNum)
        Core::Debugger::LogWarning("story formation: the scripts' table lacks its squad word, map or size");
    read.squad = squad.value_or(0);
    read.mapId = map.value_or(0);
    read.maxNum = maxNum.value_or(5);
    read.formations = TextAt(table, 5);
    return read;
}

} // namespace

void PlugStoryFormation(Core::PacketManager* packets) {
    static Story::StoryFormationServices services;
    services.storyHeros = []() -> std::optional<Story::StoryHeroTable> {
        Module::LuaBridgeManager* scripts = Module::LuaBridgeManager::instance;
        if (!scripts || !scripts->signalBridge || !scripts->signalBridge->Started()) return std::nullopt;
        const auto table = scripts->signalBridge->storyHeros();
        return table ? ReadTable(*table) : std::nullopt;
    };
    services.sendSquad = [packets](const Core::PB::C_Story_Squad_0xA43& request) {
        Core::Debugger::Log("story formation: map " + std::to_string(request.mapId) + " squad " +
                            std::to_string(request.squads));
        if (packets) packets->Session().Proto(request).Wait({0xA43}).Exec();
    };
    Story::StoryFormationServices::current = &services;
}

} // namespace Vek::App
