#pragma once
// One card of the dragon hunt's board as a scene object: six state objects, exactly one
// of them shown, each playing its clip, and mesh renderers that take the card's face
// materials. The clips of the one-off states end in the idle state that follows them;
// headless, the card keeps the state it last entered.

#include "engine/scene/Component.h"
#include "engine/ui/Material.h"

namespace Vek::Engine {
class GameObject;
class Renderer;
} // namespace Vek::Engine

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vek::Module::DragonHunt {

// A face material as the board holds it: the material and the name it is looked up by.
struct FaceMaterial {
    std::string name;
    Engine::MaterialPtr material;
};

// The faces of a card of that kind: every entry named "DH_" + the kind's material name.
std::vector<Engine::MaterialPtr> FacesOf(const std::vector<FaceMaterial>& list,
                                         std::string_view materialName);

// The mesh renderers of a card object. When the artwork brings none, the card gets one of
// its own, on the face the artwork sizes to the card where it has one.
std::vector<Engine::Renderer*> CardMeshes(Engine::GameObject& card);

class DragonHuntCard : public Engine::CloneableComponent<DragonHuntCard> {
public:
    enum State : int { FaceUp = 0, FaceDown = 1, Flip = 2, DragonFlip = 3, DragonBack = 4, Redeal = 5 };
    // The hook that selects each state, which is also the name of its state object.
    static constexpr std::array<const char*, 6> kHooks{"Idel2",   "Idel1",     "PlayXiao",
                                                       "PlayBig", "PlayBacke", "Refresh"};

    DragonHuntCard() = default;
    // A copy finds the parts of its own object.
    DragonHuntCard(const DragonHuntCard& other) : CloneableComponent(other), state_(other.state_) {}
    std::string_view TypeName() const override { return "DragonHuntCard"; }

    void Idel2() { PlayAnimation(FaceUp); }
    void Idel1() { PlayAnimation(FaceDown); }
    void PlayXiao() { PlayAnimation(Flip); }
    void PlayBig() { PlayAnimation(DragonFlip); }
    void PlayBacke() { PlayAnimation(DragonBack); }
    void Refresh() { PlayAnimation(Redeal); }

    // The card's mesh renderers, which take its face materials.
    std::vector<Engine::Renderer*> skMeshRs;
    // One object per state, by the state's index; exactly one is shown.
    std::array<Engine::GameObject*, kHooks.size()> animationObjs{};

    // Shows state object `index` alone and plays its clip from the start.
    void PlayAnimation(int index);
    int state() const { return state_; }
    // Every mesh renderer of the card gets the whole list; an empty list changes nothing.
    void SetMaterial(const std::vector<Engine::MaterialPtr>& materials);

protected:
    void Awake() override;

private:
    void FindParts();
    bool found_ = false;
    int state_ = FaceDown;
};

// Takes the named calls of the card's clips that only the artwork needs.
class DragonHuntAnimator : public Engine::CloneableComponent<DragonHuntAnimator> {
public:
    std::string_view TypeName() const override { return "DragonHuntAnimator"; }
    void DHPopAnimator() {}
    void DHRefreshAnimator() {}
    void DHUIRefreshAnimator() {}

protected:
    void Awake() override;
};

} // namespace Vek::Module::DragonHunt
