// Effects the shipped windows play once: shown and restarted as their windows do, each has
// drawn itself away, or switched itself off, by the end of its clip, so that none is left
// on the screen after the action that showed it.

#include "TemplateTestSupport.h"

#include "tests/ui/ShippedWindows.h"
#include "widgets/effects/EffectTemplates.h"
#include "widgets/effects/ParticleEffects.h"

#include <string>

namespace Vek::Module::UI::Testing {
namespace {

using ShippedEffectsTest = SceneTest;

// Whether any widget under `effect` (itself included) would be drawn: active in the
// hierarchy and not scaled to nothing.
bool DrawsAnything(Engine::GameObject* effect) {
    for (Engine::UIWidget* widget : effect->GetComponentsInChildren<Engine::UIWidget>(false)) {
        const Engine::Vector3 scale = widget->GetGameObject()->LossyScale();
        if (widget->GetGameObject()->ActiveInHierarchy() && scale.x != 0.f && scale.y != 0.f) return true;
    }
    return false;
}

TEST_F(ShippedEffectsTest, AnEffectPlayedOnceHasDrawnItselfAwayWhenItsClipEnds) {
    Effects::RegisterEffectTemplateComponents();
    const struct {
        const char* window;
        const char* effect;
        float seconds; // its clip's length
    } cases[] = {
        {"Farmland", "Effect", 0.8f},       {"Farmland", "MinorFx", 0.8f},
        {"Farmland", "MajorFx", 1.f},       {"ItemGetView", "ForePlay/Effect", 0.6f},
        {"NWThpEntry", "ApplyEffect", 1.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.window) + "/" + c.effect);
        Engine::GameObject* window = Vek::Testing::InstantiateShippedWindow(c.window);
        ASSERT_NE(window, nullptr);
        Engine::GameObject* effect = window->FindChild(c.effect);
        ASSERT_NE(effect, nullptr);
        effect->SetActive(true);
        // Its window restarts it the way the effect offers.
        if (auto* play = effect->GetComponent<Effects::ParticleAndAnimation>()) play->PlayOnce();
        Frame();
        EXPECT_TRUE(DrawsAnything(effect)) << "it shows when played";
        Frame(static_cast<int>(c.seconds * 60.f) + 2);
        EXPECT_FALSE(DrawsAnything(effect)) << "played once, nothing of it stays on the screen";
        Engine::Object::DestroyImmediate(window);
    }
}

} // namespace
} // namespace Vek::Module::UI::Testing
