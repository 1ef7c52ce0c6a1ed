/*
 * Checks the gate components that open by sliding texture offsets on a material. Each gate is
 * prepared while inactive, so its fields and material are in place before activation wakes it; a
 * virtual clock then runs a fixed number of frames and the offsets are read back from the
 * material. No real time passes, so frame counts translate straight into seconds at 60 frames
 * each. The last test drives the opening's timing alone, without any scene.
 */
#include "activities/shop/events/SnatchDoors.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/Material.h"
#include "engine/ui/UIWidget.h"

#include <gtest/gtest.h>

namespace Vek::Module::Snatch {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class SnatchDoorsTest : public ::testing::Test {
protected:
    // An inactive gate object with a widget drawn by a material of its own.
    Engine::UIWidget* Gate(const char* name) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->SetActive(false);
        auto* widget = object->AddComponent<Engine::UIWidget>();
        widget->material = std::make_shared<Engine::Material>("Gate");
        return widget;
    }
    // 99 is the fallback for a property that was never written, far from every real offset here,
    // so reading it back shows that no component touched the material.
    float Offset(Engine::UIWidget* gate, const char* property) {
        return gate->material->GetFloat(property, 99.f);
    }
    void Frames(int count) { scene.RunFrames(*clock, count, kFrame); }

    Engine::Scene scene;
    std::shared_ptr<Engine::VirtualClockSource> clock = Engine::Time::UseVirtualClock();
};

TEST_F(SnatchDoorsTest, TheSingleGateIsHalfOpenAfterOneSecondAndOpenAfterTwo) {
    Engine::UIWidget* gate = Gate("Door");
    // The component is added while the object is still inactive, so the opening starts with
    // SetActive and not earlier.
    gate->GetGameObject()->AddComponent<SnatchDoorOpen>();
    gate->GetGameObject()->SetActive(true);
    Frames(60);
    // After 60 frames, or 1 s, half of the slide from 0 to -1 is done. The offset moves 0.5 per
    // second, so the tolerance is the distance covered in one frame.
    EXPECT_NEAR(Offset(gate, kTexOffY), -0.5f, 0.5f * kFrame + 1e-4);
    // 130 frames in all are about 2.17 s, past the 2 s the slide takes, so the offset must be
    // exactly at its end.
    Frames(70);
    EXPECT_FLOAT_EQ(Offset(gate, kTexOffY), -1.f);
    // Switching the object off and on has to start the slide over from 0, not carry on from -1.
    gate->GetGameObject()->SetActive(false);
    gate->GetGameObject()->SetActive(true);
    Frames(1);
    EXPECT_NEAR(Offset(gate, kTexOffY), 0.f, 0.5f * kFrame + 1e-4) << "enabling again restarts from closed";
}

TEST_F(SnatchDoorsTest, TheTwoWingGateReachesItsMaskOffsetsAfterHalfASecondAndKeepsThem) {
    Engine::UIWidget* left = Gate("Left");
    Engine::UIWidget* right = Gate("Right");
    Engine::GameObject* holder = Engine::GameObject::Create("Doors");
    holder->SetActive(false);
    auto* doors = holder->AddComponent<SnatchDoor2Open>();
    doors->leftGate = left;
    doors->rightGate = right;
    holder->SetActive(true);
    // 15 frames are 0.25 s, half of the half-second opening, so the left wing is near half of
    // 0.52.
    Frames(15);
    EXPECT_NEAR(Offset(left, kTexOffX), 0.5f * 0.52f, 0.05f);
    // 31 frames are about 0.52 s, just past the end, so the offsets must now be exact and not
    // merely close.
    Frames(16);
    EXPECT_FLOAT_EQ(Offset(left, kTexOffX), 0.52f);
    EXPECT_FLOAT_EQ(Offset(left, kTexOffY), -0.10169491f);
    EXPECT_FLOAT_EQ(Offset(right, kTexOffX), -0.83870965f);
    EXPECT_FLOAT_EQ(Offset(right, kTexOffY), 0.11320755f);
    // One more second checks that a finished opening neither runs on nor resets.
    Frames(60);
    EXPECT_FLOAT_EQ(Offset(right, kTexOffX), -0.83870965f) << "the open gate stays open";
}

// No frame is run here: the offsets have to be written during activation itself. They equal the
// final offsets of the left wing in the opening gate.
TEST_F(SnatchDoorsTest, TheClosedWingTakesItsMaskOnceWhenItWakes) {
    Engine::UIWidget* wing = Gate("Wing");
    Engine::GameObject* holder = Engine::GameObject::Create("Closed");
    holder->SetActive(false);
    auto* closed = holder->AddComponent<SnatchDoor2closed>();
    closed->leftGate = wing;
    holder->SetActive(true);
    EXPECT_FLOAT_EQ(Offset(wing, kTexOffX), 0.52f);
    EXPECT_FLOAT_EQ(Offset(wing, kTexOffY), -0.10169491f);
}

// Gates as window templates hold them: wings named after the fields, or fields set on
// the template; the shown copy slides its own wings, never the template's.
TEST_F(SnatchDoorsTest, ACopiedGateSlidesItsOwnWings) {
    // Without fields set, a gate has to find its wings by the child names leftGate and rightGate.
    // With fields set, they point at the template's wings, and the copy must end up with its own
    // instead.
    for (const bool fieldsSet : {false, true}) {
        Engine::GameObject* model = Engine::GameObject::Create("GateTemplate");
        model->SetActive(false);
        auto* open = model->AddComponent<SnatchDoor2Open>();
        for (const char* name : {"leftGate", "rightGate"})
            Engine::GameObject::Create(name, model)->AddComponent<Engine::UIWidget>();
        if (fieldsSet) {
            open->leftGate = model->GetComponentAt<Engine::UIWidget>("leftGate");
            open->rightGate = model->GetComponentAt<Engine::UIWidget>("rightGate");
        }
        Engine::GameObject* closedModel = Engine::GameObject::Create("ClosedTemplate");
        closedModel->SetActive(false);
        auto* closed = closedModel->AddComponent<SnatchDoor2closed>();
        Engine::GameObject::Create("leftGate", closedModel)->AddComponent<Engine::UIWidget>();
        if (fieldsSet) closed->leftGate = closedModel->GetComponentAt<Engine::UIWidget>("leftGate");
        // The true argument includes inactive children, which is needed because both templates are
        // switched off.
        for (Engine::GameObject* gate : {model, closedModel})
            for (Engine::UIWidget* wing : gate->GetComponentsInChildren<Engine::UIWidget>(true))
                wing->material = std::make_shared<Engine::Material>("Gate");

        Engine::GameObject* copy = Engine::Object::Instantiate(*model);
        Engine::GameObject* closedCopy = Engine::Object::Instantiate(*closedModel);
        // The copies get materials of their own. If they shared the template's, an offset written
        // through the copy would also appear on the template and spoil the last check.
        for (Engine::GameObject* gate : {copy, closedCopy})
            for (Engine::UIWidget* wing : gate->GetComponentsInChildren<Engine::UIWidget>(true))
                wing->material = std::make_shared<Engine::Material>("Gate");
        copy->SetActive(true);
        closedCopy->SetActive(true);
        // 40 frames are about 0.67 s, more than the half second the wings need.
        Frames(40);
        EXPECT_FLOAT_EQ(Offset(copy->GetComponentAt<Engine::UIWidget>("leftGate"), kTexOffX), 0.52f)
            << fieldsSet;
        EXPECT_FLOAT_EQ(Offset(copy->GetComponentAt<Engine::UIWidget>("rightGate"), kTexOffY), 0.11320755f)
            << fieldsSet;
        EXPECT_FLOAT_EQ(Offset(closedCopy->GetComponentAt<Engine::UIWidget>("leftGate"), kTexOffY),
                        -0.10169491f)
            << fieldsSet;
        // Still reading the fallback proves that neither component wrote to a wing of its
        // template.
        for (Engine::GameObject* gate : {model, closedModel})
            for (Engine::UIWidget* wing : gate->GetComponentsInChildren<Engine::UIWidget>(true))
                EXPECT_FLOAT_EQ(Offset(wing, kTexOffX), 99.f) << "the template stays closed; " << fieldsSet;
    }
}

// The argument 2 is a rate per second, so steps of 0.05 s add 0.1 each and the tenth, at 0.50 s,
// reaches 1. The twelfth step, at 0.60 s, returns false, which leaves 11 counted frames. The limit
// of 100 makes an opening that never ends fail the test rather than hang it.
TEST(GateOpeningTest, TheOpeningEndsATenthOfASecondAfterItIsFull) {
    GateOpening opening(2.f);
    int frames = 0;
    while (opening.Step(0.05f) && frames < 100) ++frames;
    EXPECT_FLOAT_EQ(opening.T(), 1.f);
    EXPECT_EQ(frames, 10 + 1) << "ten frames to full; the frame 0.1 s later ends it";
}

} // namespace
} // namespace Vek::Module::Snatch
