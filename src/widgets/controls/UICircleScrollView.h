#pragma once
// Turns a ring of items: a horizontal drag steps the ring's offset (at most twice a
// second) and every item moves to the slot that the offset gives it; the screen that owns
// the ring listens to OffChange on its own copy.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"
#include "ui/framework/Hook.h"

#include <limits>
#include <memory>
#include <vector>

namespace Vek::Module::Widgets {

// One slot of the ring; its contents belong to the screen that uses the ring.
struct CircleScrollData;
using CircleScrollSlot = std::shared_ptr<const CircleScrollData>;

class ICircleScrollItem {
public:
    virtual ~ICircleScrollItem() = default;
    virtual void MoveTo(const CircleScrollSlot& slot, int ringValue) = 0;
    virtual void OnUpdate(float multiple) = 0;
    virtual CircleScrollSlot data() const = 0;
    virtual void data(CircleScrollSlot slot) = 0;
};

class UICircleScrollView : public Engine::CloneableComponent<UICircleScrollView> {
public:
    static constexpr float kStepSeconds = 0.5f;
    static constexpr float kDragStep = 4.f;
    static constexpr float kClickSeconds = 1.f;

    std::vector<ICircleScrollItem*> items;
    std::vector<CircleScrollSlot> datas;
    float multiple = 0.8f;
    int off = 0;
    // Raised after each move.
    UI::Multicast<> OffChange;

    void initData();
    void move(int offset);
    void OnPress(bool pressed);
    void OnDrag(Engine::Vector2 delta);
    // Passes a click on the ring (at most one a second) to the card under the pointer: the
    // top-most active object there, other than the ring, that listens to clicks hears it
    // with its children.
    void OnClick();

protected:
    void Awake() override;
    void Start() override { initData(); }
    void Update() override;

private:
    void Step();

    bool isPressed_ = false;
    bool isDragRight_ = false;
    bool isDragLeft_ = false;
    float delta_ = 0.f;
    double t_ = -std::numeric_limits<double>::infinity();
    double _time = -std::numeric_limits<double>::infinity();
};

} // namespace Vek::Module::Widgets
