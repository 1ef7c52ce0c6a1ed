#pragma once
// One fighting hero's head: the picture in its quality frame, up to three stars and a
// health bar that can run to a new value over a short time, with a warning at low health
// and a darkened look once the hero is down.

#include "engine/scene/Component.h"

#include <string>

namespace Vek::Module::NationWar {

class NationWarHeroCell : public Engine::CloneableComponent<NationWarHeroCell> {
public:
    // The physics step the bar's animation moves by.
    static constexpr float kPhysicsStep = 0.02f;
    static constexpr float bloodThreshold = 0.2f, duration = 0.2f;

    NationWarHeroCell() = default;
    NationWarHeroCell(const NationWarHeroCell& other) : CloneableComponent(other) {}

    float hp = 0, deltaHp = 0, lastHp = 1;
    bool changeHp = false;
    int color = 0;
    int darkHeroDestiny = 0;

    void ShowCell(const std::string& head, float health, int quality, bool hasStar, int starColor,
                  int starLevel, bool animate, int destiny);
    void SetHp(float health, bool animate);
    void SetMp(float value);
    void SetStar(bool hasStar, int starColor, int starLevel);
    void SetCellGray();
    void SetCellNormal();
    static std::string starNames(int starColor) {
        return "T_CommonUI_Battle_Star" + std::to_string(starColor);
    }
    // One physics step of the running health animation.
    void PhysicsStep();
    float Fill() const;

protected:
    void Start() override;
    void Update() override;

private:
    void HpChanged();
    void ChangeDarkIcon();
    float stepTime_ = 0;
};

} // namespace Vek::Module::NationWar
