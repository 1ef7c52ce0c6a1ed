#pragma once
// The home-city map layout: where each structure cell, its name plate, its touch
// area and its barrack effect sit. The designers' layout asset ("ImperialCityData",
// "ImperialCityData_Nostalgic") is JSON with these fields.

#include "engine/scene/Vector.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Module::ImperialCity {

struct ImperialCityTransformData {
    Engine::Vector3 p = Engine::Vector3::Zero();
    Engine::Vector3 r = Engine::Vector3::Zero();
    Engine::Vector3 s = Engine::Vector3::One();
};

struct ImperialCityColliderData {
    Engine::Vector3 c = Engine::Vector3::Zero();
    Engine::Vector3 s = Engine::Vector3::Zero();
};

struct ImperialCityAnimationData {
    Engine::Vector3 p = Engine::Vector3::Zero();
    Engine::Vector3 r = Engine::Vector3::Zero();
    Engine::Vector3 s = Engine::Vector3::One();
    std::int32_t framerate = 0;
    std::string namePrefix;
};

struct ImperialCityStructureData {
    std::int32_t id = 0;
    ImperialCityColliderData colliderData;
    ImperialCityTransformData cellTrans;
    ImperialCityTransformData nameTrans;
    ImperialCityTransformData barrackEffectTrans;
    std::vector<ImperialCityAnimationData> animationTrans;
};

struct ImperialCityData {
    std::vector<ImperialCityStructureData> cellDatas;
};

// None, with the reason in `error`, when the text is not a layout.
std::optional<ImperialCityData> ParseImperialCityData(std::string_view text, std::string& error);

} // namespace Vek::Module::ImperialCity
