// A window template's readable source: checked and built, and compiled; compiled bytes
// build the same way.

#include "FuzzKit.h"
#include "FuzzScene.h"
#include "engine/scene/GameObject.h"
#include "ui/template/WindowTemplateBuilder.h"

using namespace Vek;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::QuietLogs();
    // Called for its effect alone, before the first window is built.
    Fuzz::ActiveScene();
    const std::string_view source = Fuzz::Text(data, size);
    std::string error;
    // The built window is destroyed at once, so this input's first window is gone before the
    // compiled form is built below.
    if (Engine::GameObject* built = Module::UI::BuildWindowTemplateFromJson(source, &error))
        Engine::Object::DestroyImmediate(built);
    std::string prefab;
    const std::string compiled = Module::UI::CompileWindowTemplate(source, "fuzz", &prefab, &error);
    // Empty bytes mean the source did not compile, which leaves nothing to build from.
    if (compiled.empty()) return 0;
    if (Engine::GameObject* built = Module::UI::BuildWindowTemplate(compiled, &error))
        Engine::Object::DestroyImmediate(built);
    return 0;
}
