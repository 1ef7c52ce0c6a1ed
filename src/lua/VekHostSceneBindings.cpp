/*
 * Gives Lua scripts a few scene helpers: the touch point in world units, a progress bar's value,
 * the light maps and shader records. The functions in the unnamed namespace turn loose script
 * input into checked values, and the binder registers the calls on "VekHostAPI", apart from the
 * shader lookup, which goes on "LuaTool".
 */
#include "lua/VekHostSceneBindings.h"

#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaRecord.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaState.h"
#include "engine/ui/Lightmaps.h"
#include "engine/ui/Material.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRoot.h"
#include "lua/HostArgs.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace Vek::Module {
namespace {

using Engine::LuaCall;
using K = Engine::LuaArgKind;

// The whole text has to be the number. "0.5" gives 0.5, while "0,5" stops at the comma and "0.5x"
// at the letter, and both throw. std::from_chars ignores the locale and accepts neither a leading
// space nor a plus sign.
float DecimalText(const std::string& text, int index) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("argument " + std::to_string(index) + " is no decimal number: \"" + text +
                                    "\"");
    return value;
}

// The current touch with its x held on the screen (the y may leave it), in world units.
Engine::Vector3 ClickPosition() {
    const Engine::Vector2 touch = Engine::UICamera::lastEventPosition();
    const Engine::Vector2 screen = Engine::UIRoot::ScreenSize();
    // On a screen 1000 wide a touch at 1200 becomes 1000 and one at -50 becomes 0. A width of 0
    // gives 0, which avoids the division.
    const float x = screen.x > 0 ? std::clamp(touch.x / screen.x, 0.f, 1.f) * screen.x : 0.f;
    return Engine::UICamera::ScreenToWorld({x, touch.y});
}

// The far maps of a light-map list, in order; none for a missing list.
std::vector<std::string> FarMaps(const std::shared_ptr<Engine::LuaTable>& list) {
    std::vector<std::string> maps;
    const auto fars = list ? list->GetTable("fars") : nullptr;
    // Lua lists start at 1. Entries that are empty or no text are skipped and the rest close up,
    // so "a", "", "b" gives two maps, with "b" second.
    for (int i = 1; fars && i <= fars->Length(); ++i) {
        const Engine::LuaValue entry = fars->Get(i);
        if (const auto* name = std::get_if<std::string>(&entry); name && !name->empty())
            maps.push_back(*name);
    }
    return maps;
}

} // namespace

void BindVekHostSceneAPI(Engine::LuaState& state) {
    state.RecordField(kShaderRecord, "name", [](LuaCall& c, const Engine::LuaRecord& r) {
        c.Push(std::string_view(Engine::LuaRecordValue<const Engine::Shader>(&r)->name()));
    });
    state.Class("VekHostAPI")
        .Static("clickposition", {},
                [](LuaCall& c) {
                    const Engine::Vector3 at = ClickPosition();
                    c.PushTable({{"x", double(at.x)}, {"y", double(at.y)}, {"z", double(at.z)}});
                })
        .Static("SetUiScrollBarValue", {K::Object, K::String},
                [](LuaCall& c) {
                    // Parsed before the bar is looked up, so a bad text throws even when the
                    // object has no bar; a missing bar alone is ignored.
                    const float value = DecimalText(c.String(2), 2);
                    if (auto* bar = HostArgs::ComponentAt<Engine::UIProgressBar>(c, 1)) bar->value(value);
                })
        .Static("SetLightMap", {K::Table}, [](LuaCall& c) {
            std::vector<std::string> maps = FarMaps(c.Table(1));
            // A list without usable names takes the current light maps away, so an empty table is
            // the way to clear them.
            if (maps.empty())
                Engine::LightmapSettings::Remove();
            else
                Engine::LightmapSettings::Install(std::move(maps), Engine::LightmapsMode::NonDirectional);
        });
    // Shaders live as long as the renderer: the records only point at them.
    state.Class("LuaTool").Static("GetShader", {K::String}, [](LuaCall& c) {
        // The record below uses the aliasing form of shared_ptr with an empty owner: it carries
        // the address but counts nothing, so dropping the record never deletes the shader.
        const Engine::Shader* shader = Engine::Shader::Find(c.String(1));
        c.Push(Engine::MakeLuaRecord(std::shared_ptr<const Engine::Shader>(std::shared_ptr<void>(), shader),
                                     kShaderRecord));
    });
}

} // namespace Vek::Module
