// The stage-1 figures and the promotion effect: the place layout by the number of
// opponents, the click rules, the challenge walk that hands the opponent up where it stops,
// the entering walk's larger step, and the effect of a group above the top one.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/ParticleSystem.h"
#include "items/equipwin/HSAEffectController.h"
#include "player/account/UserData.h"
#include "pvp/tournament/model/GlobalPVPModel.h"
#include "pvp/tournament/view/GPVPStep1Avatar.h"
#include "pvp/tournament/view/GPVPStep1UpEffectPanel.h"
#include "pvp/tournament/view/GPVPStepAvatarControler.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "widgets/effects/Shake.h"
#include "widgets/icons/CommonPlayer.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// Runs the stage-1 arena and the promotion effect on hand-built objects under a virtual clock, so
// that walks and delays advance by exact frames. Arena lays out the figures and places,
// UpdateAvatar fills them from the model, and a click on a figure either posts a message, does
// nothing or starts a walk. A walk moves the own figure frame by frame and clears its flag when it
// ends, which the tests wait for with a frame limit. The effect test follows a chain of events
// from the group effect through the text to the button.
std::shared_ptr<CommonUI::CommonPlayer> Opponent(std::uint32_t id, std::uint64_t beaten = 0) {
    auto player = std::make_shared<CommonUI::CommonPlayer>();
    player->playerId = id;
    player->name = "p" + std::to_string(id);
    player->params2 = beaten;
    return player;
}

class StageOneFiguresTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed before the scene exists, so that no frame of the test is timed by the real
        // clock.
        clock = Engine::Time::UseVirtualClock();
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        TournamentViewPorts::Current().showSysmsg = [this](int id, std::vector<std::string>) {
            messages.push_back(id);
        };
    }
    void TearDown() override {
        TournamentViewPorts::Current() = {};
        scene.reset();
        // The clock source is global, so the system clock is put back for tests that run later in
        // the same process.
        Engine::Time::SetClockSource(std::make_shared<Engine::SystemClockSource>());
    }
    // Walk steps are counted per frame and effect delays in seconds; at 1/60 a frame, 60 frames
    // make one second.
    void Frame() { scene->RunFrames(*clock, 1, 1.0 / 60.0); }

    static GameObject* Figure(const std::string& name, GameObject* parent) {
        GameObject* object = GameObject::Create(name, parent);
        for (const char* part : {"headIcon", "failText", "avatar"}) GameObject::Create(part, object);
        // Added after the named parts, so they exist by the time the figure has its component.
        object->AddComponent<GPVPStep1Avatar>();
        return object;
    }
    // An arena of `figures` opponent figures, three and four places, the own figure at
    // (0, -150) walking to (0, -10) and entering from (0, -300).
    GPVPStepAvatarControler* Arena(int figures) {
        GameObject* arena = GameObject::Create("arena");
        Figure("myAvatar", arena);
        GameObject::Create("moveMyPosition", arena)->SetLocalPosition({0, -300, 0});
        GameObject::Create("myAvatarPosition", arena)->SetLocalPosition({0, -150, 0});
        GameObject::Create("toMyAvatarPosition", arena)->SetLocalPosition({0, -10, 0});
        for (int i = 0; i < figures; ++i) Figure("avatar" + std::to_string(i), arena);
        // The height marks the layout: places3 lies at y = 3 and places4 at y = 4, so a figure's y
        // tells which of the two was used.
        GameObject* three = GameObject::Create("places3", arena);
        for (int i = 0; i < 3; ++i)
            GameObject::Create("place" + std::to_string(i), three)->SetLocalPosition({100.f * i, 3, 0});
        GameObject* four = GameObject::Create("places4", arena);
        for (int i = 0; i < 4; ++i)
            GameObject::Create("place" + std::to_string(i), four)->SetLocalPosition({100.f * i, 4, 0});
        // The controller comes last, once the figures, positions and places stand under the arena.
        // The tests rely on it having collected the figures already, before a frame has run.
        return arena->AddComponent<GPVPStepAvatarControler>();
    }
    static bool Shown(GPVPStep1Avatar* figure) { return figure->GetGameObject()->ActiveSelf(); }

    std::shared_ptr<Engine::VirtualClockSource> clock;
    std::unique_ptr<Engine::Scene> scene;
    Core::UserData user;
    GlobalPVPModel model;
    std::vector<int> messages;
};

TEST_F(StageOneFiguresTest, OpponentsTakeTheLayoutOfTheirNumberAndNoMoreThanThePlaces) {
    // Five figures for at most four places, so one figure is left over to check the limit.
    GPVPStepAvatarControler* arena = Arena(5);
    ASSERT_EQ(arena->avatars.size(), 5u);
    model.stage1_opponents = {Opponent(1), Opponent(2), Opponent(3)};
    arena->UpdateAvatar(model, user, false);
    EXPECT_EQ(arena->avatars[0]->GetGameObject()->LocalPosition().y, 3.f) << "three opponents, three places";
    EXPECT_FALSE(Shown(arena->avatars[3]));
    EXPECT_TRUE(Shown(arena->myAvatar));
    EXPECT_EQ(arena->myAvatar->GetGameObject()->LocalPosition(), (Vector3{0, -150, 0}));

    // Adds opponents 4 and 5, the fifth already beaten. With five opponents the layout is still
    // the one of four places.
    for (std::uint32_t id = 4; id <= 5; ++id) model.stage1_opponents.push_back(Opponent(id, id == 5));
    // With the last argument true, the figure in slot 3 carries the badge, while slot 2 does not.
    arena->UpdateAvatar(model, user, true);
    EXPECT_EQ(arena->avatars[0]->GetGameObject()->LocalPosition().y, 4.f) << "otherwise four places";
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Shown(arena->avatars[i])) << i;
    EXPECT_FALSE(Shown(arena->avatars[4])) << "a fifth opponent has no place";
    EXPECT_TRUE(arena->avatars[3]->headIcon->ActiveSelf()) << "the promotion fight's badge";
    EXPECT_FALSE(arena->avatars[2]->headIcon->ActiveSelf());
}

TEST_F(StageOneFiguresTest, AClickWalksOnlyWhenTheChallengeMayStart) {
    GPVPStepAvatarControler* arena = Arena(4);
    // Only opponent 2 has a non-zero params2, so slot 1 is the beaten one.
    model.stage1_opponents = {Opponent(1), Opponent(2, 1), Opponent(3), Opponent(4)};
    arena->UpdateAvatar(model, user, false);
    EXPECT_TRUE(arena->avatars[1]->failText->ActiveSelf()) << "the beaten mark";
    // The first case breaks two rules, cooldown 30 and no challenge left, and expects 800 alone,
    // which fixes the order of the checks. A beaten opponent is refused silently, although two
    // challenges are left.
    struct Case {
        const char* what;
        int slot;
        std::uint32_t cd, left;
        std::vector<int> messages;
        bool walks;
    } const cases[] = {
        {"the promotion fight cools down, even with no challenge left", 3, 30, 0, {800}, false},
        {"a beaten opponent", 1, 0, 2, {}, false},
        {"no challenge left", 0, 0, 0, {460}, false},
        {"the promotion fight once cooled", 3, 0, 2, {}, true},
    };
    for (const Case& c : cases) {
        messages.clear();
        // Each case starts from a standing figure, so the flag read after the click belongs to
        // that click.
        arena->isMove = false;
        // The model changes without another UpdateAvatar, so the click has to read the cooldown
        // and the count when it happens, not when the figures were filled.
        model.stage1_battleCD = c.cd;
        model.stage1_leftChallengeCount = c.left;
        arena->avatars[static_cast<std::size_t>(c.slot)]->OnClick();
        EXPECT_EQ(messages, c.messages) << c.what;
        EXPECT_EQ(arena->isMove, c.walks) << c.what;
    }
}

TEST_F(StageOneFiguresTest, TheChallengeWalkHandsTheOpponentUpWhereItStops) {
    GPVPStepAvatarControler* arena = Arena(4);
    model.stage1_opponents = {Opponent(1), Opponent(2), Opponent(3)};
    model.stage1_leftChallengeCount = 1;
    arena->UpdateAvatar(model, user, false);
    // Pairs of player id and slot, in the order the arena reports them; the length also shows that
    // a walk reports once.
    std::vector<std::pair<std::uint32_t, int>> handed;
    arena->ClickPlayerAction = [&handed](std::shared_ptr<CommonUI::CommonPlayer> opponent, int slot) {
        handed.emplace_back(opponent->playerId, slot);
    };
    arena->avatars[2]->OnClick();
    // The limit of 60 frames turns a walk that does not end into a failed assertion instead of an
    // endless loop. The walk itself needs about 35 frames.
    for (int i = 0; i < 60 && arena->isMove; ++i) Frame();
    ASSERT_FALSE(arena->isMove);
    // Slot 2 holds the third opponent, hence id 3 with slot 2.
    EXPECT_EQ(handed, (std::vector<std::pair<std::uint32_t, int>>{{3, 2}}));
    // 140 units at 4 a frame: 35 steps reach the target exactly, and the walk ends there.
    EXPECT_NEAR(arena->myAvatar->GetGameObject()->LocalPosition().y, -10.f, 1e-3f);

    // The promotion walk hands nobody up.
    arena->myAvatar->GetGameObject()->SetLocalPosition({0, -150, 0});
    // Starts the own figure walking again from its resting place. The callback is still installed,
    // so a second entry would appear if this walk reported an opponent.
    arena->HideEnemyAvatar();
    for (int i = 0; i < 60 && arena->isMove; ++i) Frame();
    EXPECT_EQ(handed.size(), 1u);
}

TEST_F(StageOneFiguresTest, TheEnteringWalkStepsSixAndPassesAShortDistance) {
    GPVPStepAvatarControler* arena = Arena(4);
    arena->EnterSence(model, user, false);
    GameObject* own = arena->myAvatar->GetGameObject();
    // Entering puts the figure at moveMyPosition at once, before a frame has run.
    EXPECT_EQ(own->LocalPosition(), (Vector3{0, -300, 0}));
    // Shortens the walk from 150 units to 5, less than one step, to see how the end is handled.
    own->SetLocalPosition({0, -155, 0}); // 5 short of the resting place
    Frame();
    // The step is not cut down to the distance left: -155 + 6 = -149, past the target at -150.
    EXPECT_NEAR(own->LocalPosition().y, -149.f, 1e-4f) << "one step of 6 passes the place by 1";
    EXPECT_TRUE(arena->isEnterMove);
    Frame();
    EXPECT_FALSE(arena->isEnterMove) << "within a step: the walk ends";
    EXPECT_NEAR(own->LocalPosition().y, -149.f, 1e-4f) << "not snapped onto the place";
}

TEST_F(StageOneFiguresTest, AGroupAboveTheTopPlaysTheTopEffectAndShakesAtOnce) {
    GameObject* panel = GameObject::Create("effectPanel");
    GameObject::Create("effectBg", panel);
    GameObject::Create("btn", panel);
    // The text effect: three particle systems and a text that raises the text event.
    GameObject* text = GameObject::Create("effect", panel);
    for (const char* part : {"Particle1", "Particle2", "Particle3"}) {
        GameObject* particle = GameObject::Create(part, text);
        particle->AddComponent<Engine::ParticleSystem>();
        particle->SetActive(false);
    }
    GameObject* words = GameObject::Create(GPVPStep1UpEffectPanel::kEffectText, text);
    // This flag makes the text's event the one that brings up the button, unlike the events of the
    // group effects below, which leave it unset.
    words->AddComponent<GPVPStep1EffectControler>()->textEvent = true;
    words->SetActive(false);
    auto* textEffect = text->AddComponent<Inventory::HSAEffectController>();
    // The text must wait for this delay, 0.2 seconds or 12 frames, after the text effect is shown.
    textEffect->hidDelyTime = 0.2f;
    // Effects exist for groups 0 to 4, so 4 is the highest that can be played.
    for (int i = 0; i <= 4; ++i) {
        GameObject* effect = GameObject::Create("effect" + std::to_string(i), panel);
        effect->AddComponent<GPVPStep1EffectControler>();
        effect->SetActive(false);
    }
    // The text effect and the button start hidden, so seeing them active later proves that the
    // chain of events reached them.
    panel->FindChild("effect")->SetActive(false);
    panel->FindChild("btn")->SetActive(false);
    auto* effects = panel->AddComponent<GPVPStep1UpEffectPanel>();
    std::vector<int> reported;
    effects->effectCompeletAct = [&reported](int effect) { reported.push_back(effect); };
    // Group 7 has no effect of its own and is brought down to 4, which is also the number reported
    // at the end.
    effects->PlayEffect(7);
    EXPECT_EQ(effects->effectid, 4);
    EXPECT_TRUE(panel->FindChild("effect4")->ActiveSelf());
    EXPECT_FALSE(panel->FindChild("effect3")->ActiveSelf());
    ASSERT_NE(effects->shakeUI, nullptr);
    // Checked before a frame has run, so the shake must have been started inside PlayEffect.
    EXPECT_EQ(effects->shakeUI->state, Effects::ShakeUIScreen::State::SHAKING) << "no delay frame";
    EXPECT_FLOAT_EQ(effects->shakeUI->cd, 0.5f);
    // The group effect's event brings the text effect, whose event shows the button.
    for (int i = 0; i < 120 && !panel->FindChild("btn")->ActiveSelf(); ++i) Frame();
    EXPECT_TRUE(text->ActiveSelf());
    EXPECT_TRUE(words->ActiveSelf()) << "the text comes after the text effect's delay";
    EXPECT_TRUE(panel->FindChild("btn")->ActiveSelf());
    EXPECT_FALSE(panel->FindChild("effect/Particle1")->ActiveSelf()) << "no particle switched on";
    // Two more seconds, ten times the text effect's delay, would expose a timer that hides it
    // again.
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_TRUE(text->ActiveSelf()) << "the text effect stays until the panel closes";
    // The click is what reports the effect to the callback, and it reports the played number 4,
    // not the requested 7.
    effects->OnClick();
    EXPECT_EQ(reported, std::vector<int>{4});
}

} // namespace
} // namespace Vek::Module::NationWar
