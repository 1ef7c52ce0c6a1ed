#pragma once
// The item-get window's optional intro: one effect per grid cell lights up, in order
// or shuffled, one cell at most per frame, for as many items as the grid holds; the
// used block of cells is centred. OnComplete runs a little after the last cell.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"
#include "items/core/IItemSubSys.h"

#include <functional>
#include <random>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Inventory {

enum class SeqMode : int { Queue = 0, Random = 1 };

class ItemGetForePlay : public Engine::CloneableComponent<ItemGetForePlay> {
public:
    std::string_view TypeName() const override { return "ItemGetForePlay"; }

    static constexpr const char* kEffectPath = "Effect";

    // The window layouts' usual grid; templates name the component without values.
    SeqMode mode = SeqMode::Queue;
    int columns = 5, rows = 2;
    int paddingX = 20, paddingY = 20, centerY = 0, iconWidth = 90, iconHeight = 90;
    float delay = 0.2f, timespan = 0.1f, backwing = 0.3f;
    // The cell effect (the child "Effect" when none is set); a particle-and-animation
    // effect in it is played once per cell.
    Engine::GameObject* effect = nullptr;
    std::function<void()> OnComplete;

    void Play(std::vector<ItemPtr> list);
    bool isPlaying() const { return playing_; }
    const std::vector<ItemPtr>& Items() const { return items; }
    const std::vector<Engine::GameObject*>& Anims() const { return anims; }
    // Where cell i of a play of `count` items lies.
    Engine::Vector3 CellPosition(int i, int count) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void HideAll();

    bool playing_ = false;
    double t_ = 0;
    int next_ = 0;
    int cells_ = 0;
    double waitedAfterLast_ = 0;
    std::vector<Engine::Vector3> positions_;
    std::vector<Engine::GameObject*> anims;
    std::vector<ItemPtr> items;
    std::mt19937 shuffle_{std::random_device{}()};
};

} // namespace Vek::Module::Inventory
