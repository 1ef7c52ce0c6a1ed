// A window template's compiled form, as a bundle hands it over.

#include "FuzzKit.h"
#include "FuzzScene.h"
#include "engine/scene/GameObject.h"
#include "ui/template/WindowTemplateBuilder.h"

using namespace Vek;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::QuietLogs();
    Fuzz::ActiveScene();
    std::string error;
    if (Engine::GameObject* built = Module::UI::BuildWindowTemplate(Fuzz::Text(data, size), &error))
        Engine::Object::DestroyImmediate(built);
    return 0;
}
