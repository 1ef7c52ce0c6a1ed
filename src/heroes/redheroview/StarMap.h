#pragma once
// The 3-D star maps of the red-hero training and growth views: a ring of stars, one per
// star of a module, each drawn in the look of its colour, seen through a camera that
// flies to the selected star; and the fitter that keeps a map the same size on every
// screen. The looks, stars, camera stand points and camera come from the templates.

#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"
#include "heroes/redhero/RedHeroStarLines.h"

#include <array>
#include <vector>

namespace Vek::Module::Hero {

// One colour look of a star.
class ConstellationItem : public Engine::CloneableComponent<ConstellationItem> {
public:
    ConstellationItem() = default;
    ConstellationItem(const ConstellationItem& other) : CloneableComponent(other), id(other.id) {}
    std::string_view TypeName() const override { return "ConstellationItem"; }
    int id = 0;
    // Shown while the star is selected, and while it is activated.
    Engine::GameObject* SelectedObj() const;
    Engine::GameObject* ActivatedObj() const;
};

class Constellation : public Engine::CloneableComponent<Constellation> {
public:
    static constexpr int kLooks = 5;

    Constellation() = default;
    Constellation(const Constellation& other) : CloneableComponent(other), id(other.id) {}
    std::string_view TypeName() const override { return "Constellation"; }

    // Index within its map, from 0.
    int id = 0;
    // One template object per colour index (given by the map).
    std::vector<Engine::GameObject*> constellationItemPre;

    Engine::GameObject* SelectedObj() const;
    Engine::GameObject* ActivatedObj() const;
    void Seclected(bool shown);
    ConstellationItem* item() const { return _item; }
    int color() const { return _color; }
    // Shows the look of colour `value` (the last look for a larger value), made from its
    // template on first use; the other looks are hidden.
    void color(int value);
    // A touch of the star selects it on its map.
    void Clicked();

protected:
    void Awake() override;

private:
    std::array<ConstellationItem*, kLooks> items{};
    ConstellationItem* _item = nullptr;
    int _color = 0;
};

class ConstellationContainer : public Engine::CloneableComponent<ConstellationContainer> {
public:
    static constexpr float kFlySeconds = 0.5f;

    ConstellationContainer() = default;
    // A copy finds its own stars and looks; the camera's stands are the template's.
    ConstellationContainer(const ConstellationContainer& other)
        : CloneableComponent(other), pos(other.pos), rot(other.rot) {}
    std::string_view TypeName() const override { return "ConstellationContainer"; }

    // Star looks by colour index (the children of "looks" unless given), the stars in
    // index order (the map's Constellation children unless given), and the camera's
    // stand (world position and Euler rotation) for each star.
    std::vector<Engine::GameObject*> colorPre;
    std::vector<Constellation*> cs;
    std::vector<Engine::Vector3> pos, rot;
    Engine::GameObject* mainCamera = nullptr;
    int selectedId = 0;
    Engine::Signal<> selectedChange;

    // Star i takes colour ids[i], or the last id when the list is shorter.
    void init(const std::vector<int>& ids);
    // The stars coloured from a training or growth module.
    void InitConstellations(const IConstellationAsset& assets) { init(assets.assetId()); }
    void OnClick(const Constellation& c) { SelectObj(c.id); }
    void SelectObj(int id);
    void PlayTo(int id);
    int checkid(int id) const;
    void MoveToAndSelect(int id);

protected:
    void Awake() override;

private:
    // Finds the looks, stars and stands; a map made under a sleeping window is used
    // before it wakes.
    void Collect();
    bool collected_ = false;
};

class MeasueContainer : public Engine::CloneableComponent<MeasueContainer> {
public:
    std::string_view TypeName() const override { return "MeasueContainer"; }
    float measure = 0.003125f;
    void ToMeasureScale();
};

} // namespace Vek::Module::Hero
