#pragma once
// The soldier figures of one troop, on the holder under its hero's figure: each stands
// at its cell of the troop's formation, and does what the troop tells it through the
// battle's presenter: walks back to its cell, chases and fights the hero's target,
// strikes, falls, stands up again, shows the hero's control states and cheers. It
// moves its figures in the battle's frame time and never touches the battle.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Vector.h"

#include <string_view>
#include <vector>

namespace Vek::Module::Battle {

class AvatarSprite;
class UnitAI;
struct SoldierOrder;

class TroopFigures : public Engine::Component {
public:
    std::string_view TypeName() const override { return "TroopFigures"; }

    // World units per second a soldier walks, and the distance it fights from.
    static constexpr float kSpeed = 3.0f;
    static constexpr float kReach = 1.0f;

    // The hero the soldiers belong to: while it is paused, so are they.
    Engine::Ref<UnitAI> hero;

    // The next soldier in formation order, standing at its cell (a position local to
    // the holder).
    void Add(AvatarSprite& figure, Engine::Vector3 cell);
    void Apply(const SoldierOrder& order);
    // One frame of walking; Update runs it with the battle's frame time.
    void Step(float deltaTime);

    std::size_t Count() const { return men_.size(); }
    AvatarSprite* Figure(std::size_t index) const;
    bool Fallen(std::size_t index) const { return index < men_.size() && men_[index].dead; }
    Engine::Vector3 Cell(std::size_t index) const {
        return index < men_.size() ? men_[index].cell : Engine::Vector3{};
    }

protected:
    void Update() override;

private:
    struct Man {
        Engine::Ref<AvatarSprite> figure;
        Engine::Vector3 cell;
        bool dead = false;
    };
    template <class Visit>
    void EachOrdered(const SoldierOrder& order, bool living, Visit visit);
    void Walk(Man& man, float deltaTime);

    void FollowPause();

    std::vector<Man> men_;
    Engine::Ref<UnitAI> target_;
    bool fighting_ = false;
    bool paused_ = false;
};

} // namespace Vek::Module::Battle
