#pragma once
// The cart map's scrolling ground: the moving parent creeps along in the fixed steps
// and the two ground tiles leapfrog each other, so the ground never runs out.

#include "engine/scene/FixedStep.h"
#include "engine/scene/Vector.h"

#include <array>

namespace Vek::Module::GuildPlunder {

struct GuildPldViews;

class GuildCartMapAI : public Engine::CloneableComponent<GuildCartMapAI, Engine::FixedStepComponent> {
public:
    static constexpr std::array<float, 2> initPos{-5.f, 45.f};
    static constexpr float kTileLength = 50.f;
    static constexpr Engine::Vector3 kCameraAt{38.97f, 32.8f, -55.8f};

    GuildCartMapAI() = default;
    GuildCartMapAI(const GuildCartMapAI& other) : CloneableComponent(other), speed(other.speed) {}
    std::string_view TypeName() const override { return "GuildCartMapAI"; }

    GuildPldViews* views = nullptr;
    float speed = -0.01f;
    int posX = 0;
    bool isSet = true;
    // The two ground tiles (children "Tparent/terrain0" and "Tparent/terrain1").
    std::array<Engine::GameObject*, 2> terrainList{};

    void Reset();
    void FixedUpdate() override;
    // The moving parent (child "Tparent").
    Engine::GameObject* Tparent() const;

protected:
    void Awake() override;
    void OnEnable() override;
};

} // namespace Vek::Module::GuildPlunder
