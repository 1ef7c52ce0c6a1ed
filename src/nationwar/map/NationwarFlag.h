#pragma once
// The flag a marching unit carries: a sprite-frame animation whose frames are chosen by the
// unit's country and by the sector (of six, 60 degrees each) its direction falls in, at an
// idle or a run frame rate, greyed while the unit is dead.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

#include <string>
#include <vector>

namespace Vek::Engine {
class SpriteFrameAnimation;
class UISprite;
} // namespace Vek::Engine
namespace Vek::Module::Widgets {
class ColorEffect;
}

namespace Vek::Module::NationWar {

class NationwarFlag : public Engine::CloneableComponent<NationwarFlag> {
public:
    static constexpr float deltaAngle = 60.f;
    static constexpr float kGraySaturation = 0.f, kGrayContrast = 1.f;
    static constexpr const char* filter[3][6] = {{"Wbf", "Wcf", "Wff", "Wfn", "Wcn", "Wbn"},
                                                 {"Sbf", "Scf", "Sff", "Sfn", "Scn", "Sbn"},
                                                 {"Ubf", "Ucf", "Uff", "Ufn", "Ucn", "Ubn"}};

    NationwarFlag() = default;
    NationwarFlag(const NationwarFlag& other);
    std::string_view TypeName() const override { return "NationwarFlag"; }
    void RemapReferences(const Engine::CloneMap& map) override;

    // The animation's place for each sector; none keeps it where it stands.
    std::vector<Engine::Vector3> position;
    int country = 0;
    // The flag sprite and its animation (taken from the object, the animation made there
    // when missing), and the colour effect that greys it (none: never greyed).
    Engine::UISprite* flag = nullptr;
    std::string icon;
    Engine::SpriteFrameAnimation* flagAnimation = nullptr;
    float angle = 0.f;
    int lastIndex = -1, index = -1;
    Widgets::ColorEffect* colorEffect = nullptr;
    int idleFrameRate = 22, runFrameRate = 30;
    bool isSetPosition = false;

    // angle / 60 rounded, with 6 taken as 0.
    static int GetFilterIndex(float angle);
    // The prefix of a country's sector; empty outside the table.
    static const char* Prefix(int country, int sector);
    // The wanted sector follows `angle`.
    void SetFlag() { index = GetFilterIndex(angle); }
    void SetSpriteNames(int sector);
    void ChangeColorGray(bool gray);
    void SetFlagAnimationActive(bool active);
    void SetPositionForDebug() { isSetPosition = true; }
    void FrameRate(int framesPerSecond);

protected:
    void Awake() override;
    void Update() override;
};

} // namespace Vek::Module::NationWar
