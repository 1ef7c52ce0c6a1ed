/*
 * Turns the scripts' Lua table into a squad order request at every show and sends the confirmed
 * squad to the server. Init hooks ShowStory to the deferred show; ShowStory fetches the table over
 * the signal bridge, stores the request in `parameters` and lets InitView build the window from
 * it. The request's close callback leads to SendSquad, which pairs the squad word with the map id
 * that ShowStory kept.
 */
#include "pve/scripted/StoryFormatioinView.h"

#include "core/Debugger.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaValue.h"
#include "engine/scene/GameObject.h"
#include "heroes/window/HeroViewKit.h"
#include "lua/LuaBridgeManager.h"
#include "lua/LuaSignalBridge.h"
#include "net/PacketManager.h"
#include "proto/C_Story_Squad_0xA43.h"

#include <any>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Vek::Module::Story {
namespace {

std::optional<std::string> TextAt(const Engine::LuaTable& table, int key) {
    const Engine::LuaValue value = table.Get(key);
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return std::nullopt;
}

// Script numbers arrive as doubles, which hold whole numbers exactly up to 2^53. A squad word
// takes 4 + 6 * 8 = 52 bits, so it comes through without rounding. A number given as text is not
// converted and reads as absent.
template <class T>
std::optional<T> NumberAt(const Engine::LuaTable& table, int key) {
    const Engine::LuaValue value = table.Get(key);
    const auto* number = std::get_if<double>(&value);
    return number ? Engine::NumberAs<T>(*number) : std::nullopt;
}

} // namespace

StoryHeroTable ReadStoryHeroTable(const Engine::LuaTable& table) {
    StoryHeroTable read;
    read.heroes = TextAt(table, 1);
    const auto squad = NumberAt<std::uint64_t>(table, 2);
    const auto map = NumberAt<std::int32_t>(table, 3);
    const auto maxNum = NumberAt<std::int32_t>(table, 4);
    // The warning covers the three numbers alone; the two texts stay unset when absent, and
    // ShowStory deals with missing heroes itself.
    if (!squad || !map || !maxNum)
        Core::Debugger::LogWarning("story formation: the scripts' table lacks its squad word, map or size");
    read.squad = squad.value_or(0);
    read.mapId = map.value_or(0);
    read.maxNum = maxNum.value_or(5);
    read.formations = TextAt(table, 5);
    return read;
}

void StoryFormatioinView::Init() {
    // The squad order window reads its request from the opening's parameters; this one
    // builds it from the scripts' table at every show.
    UI::Window::Init();
    OnDeferShow.Add([this] { ShowStory(); });
}

void StoryFormatioinView::ShowStory() {
    LuaSignalBridge* bridge = luaBridge;
    // A bridge set on the component goes before the running client's. With neither, or with one
    // not yet started, `table` stays empty and the show takes the warning branch below.
    if (!bridge)
        if (LuaBridgeManager* scripts = LuaBridgeManager::instance) bridge = scripts->signalBridge.get();
    std::optional<StoryHeroTable> table;
    if (bridge && bridge->Started())
        if (const auto read = bridge->storyHeros()) table = ReadStoryHeroTable(*read);
    UIFormation::SquadOrderRequest request{.form = UIFormation::SquadOrderRequest::KeyForm::StoryHeroWord,
                                           .close = [this](std::uint64_t word) { SendSquad(word); }};
    if (!table || !table->heroes || table->heroes->empty()) {
        // The window lists no candidates and keeps the rest of what the last show left.
        Core::Debugger::LogWarning("StoryFormatioinView: the scripts offer no heroes");
    } else {
        _mapid = table->mapId;
        request.keys = table->heroes;
        request.word = table->squad;
        request.maxNum = table->maxNum;
        request.formations = table->formations;
    }
    // The request has to be in place before InitView, which takes it from the parameters.
    parameters = std::make_shared<std::vector<std::any>>(std::vector<std::any>{std::move(request)});
    InitView();
    Hero::SetLabel(GetGameObject(), "labelSkill", std::string());
}

// Called with the word the confirm built. The window hides even when no packet manager is set and
// nothing could be sent.
void StoryFormatioinView::SendSquad(std::uint64_t word) {
    Core::PB::C_Story_Squad_0xA43 request;
    request.mapId = static_cast<std::uint32_t>(_mapid);
    request.squads = word;
    Core::Debugger::Log("story formation: map " + std::to_string(request.mapId) + " squad " +
                        std::to_string(request.squads));
    if (Core::PacketManager* packets = pm) packets->Session().Proto(request).Wait({0xA43}).Exec();
    Hide();
}

} // namespace Vek::Module::Story
