/*
 * Tests components that control particle systems: one sizes each particle, one assigns sorting
 * orders, and two start and stop systems found beneath an object. The fixture's helper supplies
 * stopped systems with a burst of 4 particles living 2 s, so the tests decide when emission
 * begins. Sizes are recomputed from each particle's random seed, while the other tests read flags,
 * orders and counts after a call.
 */
#include "widgets/effects/ParticleEffects.h"

#include "engine/ui/Animation.h"
#include "engine/ui/Renderer.h"
#include "tests/widgets/effects/EffectsFixture.h"

namespace EffectsTest {
namespace {

using namespace Vek::Module::Effects;

class ParticleEffectsTest : public EffectsFixture {
protected:
    // A stopped system (not playing on awake) on a new object under `parent`.
    ParticleSystem* System(const char* name, GameObject* parent = nullptr) {
        GameObject* object = scene->CreateObject(name, parent);
        // The object is off while the system is configured, so playing on awake is already
        // disabled when activation wakes it.
        object->SetActive(false);
        auto* system = object->AddComponent<ParticleSystem>();
        system->playOnAwake = false;
        system->burstCount = 4;
        system->startLifetime = 2.f;
        object->SetActive(true);
        return system;
    }
};

TEST_F(ParticleEffectsTest, EachParticleKeepsItsOwnRandomSizeTimesTheScale) {
    ParticleSystem* system = System("fx");
    auto* scalable = system->GetGameObject()->AddComponent<ScalableParticle>();
    scalable->particleSystem = system;
    scalable->sizeMin = 1.f;
    scalable->sizeMax = 3.f;
    scalable->scale = 2.f;
    system->Play();
    Frame();
    std::vector<Particle> first;
    system->GetParticles(first);
    ASSERT_FALSE(first.empty());
    for (const Particle& p : first) {
        // Maps a 32-bit seed onto 0 to 1. A seed of 2147483648 gives 0.5, hence a size of (1 + 2 *
        // 0.5) * 2 = 4, the middle of the scaled range from 2 to 6.
        const float t = static_cast<float>(p.randomSeed / 4294967296.0);
        EXPECT_NEAR(p.size, (1.f + 2.f * t) * 2.f, 1e-4);
    }
    // Brings the run to 0.4 s of a 2 s lifetime, so the burst measured before is still alive and
    // its first particle can be compared.
    Frames(3);
    std::vector<Particle> later;
    system->GetParticles(later);
    EXPECT_FLOAT_EQ(later[0].size, first[0].size); // fixed, not re-rolled each frame

    // Over its life the curve shrinks it: halfway through a life, half the size.
    scalable->hasSizeOverLifeTime = true;
    scalable->sizeOverLifeTime = AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f);
    // A copy is edited to half its life, which tests the size formula without simulating a full
    // second. The curve falls from 1 to 0, so it yields 0.5 there.
    Particle halfway = later[0];
    halfway.remainingLifetime = halfway.startLifetime / 2.f;
    EXPECT_NEAR(scalable->SizeOf(halfway), first[0].size * 0.5f, 1e-4);
}

TEST_F(ParticleEffectsTest, ReorderLayersRenderersAndResetsEverythingElse) {
    GameObject* root = scene->CreateObject("unit");
    auto* body = scene->CreateObject("body", root)->AddComponent<Renderer>();
    // A non-zero start value, so that the reset to 0 can be seen.
    body->sortingOrder = 9;
    GameObject* hidden = scene->CreateObject("hidden", root);
    auto* inactive = hidden->AddComponent<Renderer>();
    inactive->sortingOrder = 9;
    // Renderers on inactive objects have to be found by the reset too.
    hidden->SetActive(false);
    ParticleSystem* up = System("up", root);
    auto* upRenderer = up->GetGameObject()->AddComponent<Renderer>();
    auto* player = scene->CreateObject("player", root)->AddComponent<Renderer>();
    auto* fx = scene->CreateObject("fx", root)->AddComponent<Renderer>();
    // Off until the lists below are filled, because the component must see them when it first
    // runs.
    root->SetActive(false);
    auto* reorder = root->AddComponent<ReorderParticle>();
    // The empty entry checks that null places in a list are skipped.
    reorder->upLayers = {up, nullptr};
    reorder->playerLayerRenderers = {player};
    reorder->upFxLayerRenderers = {fx, nullptr};
    root->SetActive(true);
    Frame();
    EXPECT_EQ(body->sortingOrder, 0);
    EXPECT_EQ(inactive->sortingOrder, 0);
    EXPECT_EQ(upRenderer->sortingOrder, ReorderParticle::kUpOrder);
    EXPECT_EQ(player->sortingOrder, ReorderParticle::kPlayerOrder);
    EXPECT_EQ(fx->sortingOrder, ReorderParticle::kUpFxOrder);
}

TEST_F(ParticleEffectsTest, ParticleUtilFindsEverySystemStopsThemAndPlaysOnceOrLooping) {
    GameObject* root = scene->CreateObject("effect");
    ParticleSystem* a = System("a", root);
    ParticleSystem* b = System("b", root);
    // Switched off and told to play before the component is added, so the checks that follow cover
    // both finding systems on inactive objects and stopping them.
    b->GetGameObject()->SetActive(false);
    b->Play();
    auto* util = root->AddComponent<ParticleUtil>();
    ASSERT_EQ(util->pss.size(), 2u);
    EXPECT_FALSE(b->isEmitting());
    EXPECT_FALSE(a->playOnAwake);
    util->PlayLoop();
    EXPECT_TRUE(a->loop);
    EXPECT_TRUE(a->isEmitting());
    util->Stop();
    util->PlayOnce();
    EXPECT_FALSE(b->loop);
    EXPECT_TRUE(b->isEmitting());
}

TEST_F(ParticleEffectsTest, ParticleAndAnimationRestartsSystemsAndAnimationsUnderIt) {
    GameObject* root = scene->CreateObject("upgrade");
    ParticleSystem* system = System("sparks", root);
    system->playOnAwake = true; // replays from the start when the object comes back
    auto* clip = root->AddComponent<Animation>();
    clip->playAutomatically = false;
    // Makes sure the clip is idle, so that playing later can only come from the effect.
    clip->Stop();
    auto* effect = root->AddComponent<ParticleAndAnimation>();
    effect->PlayLoop();
    EXPECT_TRUE(system->loop);
    EXPECT_EQ(clip->wrapMode, AnimationWrap::Loop);
    EXPECT_TRUE(clip->isPlaying());
    // Leaves the looping run's particles 0.5 s old, far from the end of their 2 s life. If they
    // survived the restart, the count below would be at least 8 instead of 4.
    Frames(5);
    effect->PlayOnce();
    EXPECT_FALSE(system->loop);
    EXPECT_EQ(clip->wrapMode, AnimationWrap::Once);
    EXPECT_EQ(system->particleCount(), 4); // a fresh burst only
    // However the restart is carried out, the object must be active at the end.
    EXPECT_TRUE(root->ActiveSelf());
}

} // namespace
} // namespace EffectsTest
