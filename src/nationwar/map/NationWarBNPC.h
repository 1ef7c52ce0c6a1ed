#pragma once
// The barbarians holding a city: a group of four figures ("npc0".."npc3") that face the
// group's centre, appear one by one in a random order a fifth of a second or so apart
// when the group shows, and a label ("label") counting down the time until they leave.

#include "core/Hook.h"
#include "core/RandomDraw.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <array>
#include <functional>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::NationWar {

class NationWarBNPC : public Engine::CloneableComponent<NationWarBNPC> {
public:
    static constexpr int kFigures = 4, kCountDownText = 859;
    static constexpr double kShortestWait = 0.2, kLongestWait = 0.3;

    NationWarBNPC() = default;
    NationWarBNPC(const NationWarBNPC& other) : CloneableComponent(other), avatarDepth(other.avatarDepth) {}
    std::string_view TypeName() const override { return "NationWarBNPC"; }

    // Text 859, the format of the group's time left.
    static std::string bNPCCountDown();

    int avatarDepth = 1;
    // A whole number from [0, bound); a seeded engine unless tests give their own.
    Core::Hook<int(int bound)> draw{&Core::RandomBelow};
    // A fraction from 0 to 1 for the waits between the figures.
    Core::Hook<double()> drawFraction{&NationWarBNPC::DrawFraction};

    // The figures' numbers sorted by their keys, ties keeping their order.
    static std::array<int, kFigures> RevealOrder(const std::array<int, kFigures>& keys);
    void SetDepth(int depth);
    void UpdateLabel();
    std::vector<Engine::GameObject*> Figures() const;

protected:
    void Start() override;
    // The clock outlives the world the group stands in.
    void OnDestroy() override;

private:
    static double DrawFraction();
    Engine::Routine Randomize();
    Engine::Subscription counter_;
};

} // namespace Vek::Module::NationWar
