#pragma once
// The window templates the game ships, for tests that build real windows: the readable
// source in content/ui/windows, a live copy of one as the window manager makes it, and a
// loader of the forms the content build compiled (<build>/content/ui/windows/*.bytes).

#include "engine/bundle/Asset.h"
#include "engine/scene/GameObject.h"
#include "ui/template/AssetWindowTemplateSource.h"
#include "ui/template/WindowTemplateBuilder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace Vek::Testing {

// The text of content/ui/windows/<file>, or empty when there is no such file.
inline std::string ShippedWindowFile(const std::string& file) {
    std::ifstream in(std::string(VEK_SOURCE_DIR) + "/content/ui/windows/" + file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string ShippedWindowSource(const std::string& window) {
    return ShippedWindowFile(window + ".json");
}

// A copy of the window's template, shown unless the caller prepares it first, or null with
// a test failure naming the fault.
inline Engine::GameObject* InstantiateShippedWindow(const std::string& window, bool show = true) {
    std::string error;
    Engine::GameObject* built = Module::UI::BuildWindowTemplateFromJson(ShippedWindowSource(window), &error);
    EXPECT_NE(built, nullptr) << window << ": " << error;
    if (!built) return nullptr;
    Engine::GameObject* copy = Engine::Object::Instantiate(*built, nullptr);
    Engine::Object::DestroyImmediate(built);
    if (show) copy->SetActive(true);
    return copy;
}

// Loads a window template asset from the content build's output; a missing one answers null.
inline Module::UI::AssetWindowTemplateSource::AssetLoader BuiltWindowLoader() {
    return [](const std::string& name, auto done) {
        std::ifstream in(std::string(VEK_BINARY_DIR) + "/content/ui/windows/" + name + ".bytes",
                         std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        done(name, in ? std::make_shared<Engine::TextAsset>(name, bytes.str()) : nullptr);
    };
}

} // namespace Vek::Testing
