/*
 * Checks when the red point on a head icon lights up for souls and seals. The fakes answer the
 * service interfaces from plain fields, so a test sets the fields, hands the icon a hero through
 * source() or fires a service signal, and then reads whether the red point's object is active. The
 * watchers are given raw pointers to services that live on the test's stack. Each icon is
 * therefore destroyed before its services go out of scope.
 */
#include "widgets/icons/SoulWatchers.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UISprite.h"
#include "widgets/icons/HeadIcon.h"
#include "widgets/icons/WatchedHead.h"

#include <gtest/gtest.h>

#include <type_traits>

#include <map>
#include <memory>

namespace Vek::Module::CommonUI {
namespace {

using Engine::GameObject;

// Only own changes between tests. The hero always reports that it has a red point and always has
// uid 5, which is the value a seal signal must carry to concern this hero.
struct Hero : IHeadHero, IHeroRecord {
    bool own = true;
    std::uint32_t uid() const override { return 5; }
    std::string htmlName() const override { return ""; }
    std::string AssetHead() const override { return ""; }
    int color() const override { return 1; }
    int darkHeroDestiny() const override { return 0; }
    int type() const override { return 0; }
    HeroState state() const override { return HeroState::Idle; }
    int starLevel() const override { return 0; }
    int starColor() const override { return 0; }
    bool IsOwn() const override { return own; }
    bool hasPointRed() const override { return true; }
    // Both subscriptions come back empty and the callbacks are dropped, so a change in the red
    // point can come only from source() or from a service signal.
    Engine::Subscription OnPointRedChange(std::function<void()>) override { return {}; }
    Engine::Subscription OnUpstepChange(std::function<void()>) override { return {}; }
};

struct Horse : IHeroHorse {
    std::map<int, SoulInfo> slots;
    int soulSlots() const override { return 3; }
    // A slot missing from the map reads as an empty slot. With slots 0 and 2 filled, slot 1 yields
    // nullopt although soulSlots() still counts three.
    std::optional<SoulInfo> SoulAt(int slot) const override {
        auto it = slots.find(slot);
        return it == slots.end() ? std::nullopt : std::optional<SoulInfo>(it->second);
    }
};

struct SoulServices : ISoulWatchServices {
    std::shared_ptr<Horse> horse = std::make_shared<Horse>();
    std::vector<SoulInfo> pack;
    // Every uid gets the same horse, so ownership alone can separate one hero's result from
    // another's.
    std::shared_ptr<IHeroHorse> HeroHasHorse(std::uint32_t) const override { return horse; }
    std::vector<SoulInfo> PackSouls() const override { return pack; }
};

struct Hint : ISealHintWatcher {
    bool hit = false;
    bool isHit() const override { return hit; }
};
struct Seal : IWornSeal {
    bool weakUp = false;
    bool HasWeakUpConfig() const override { return weakUp; }
};
struct SealServices : ISealWatchServices {
    std::shared_ptr<Seal> worn;
    bool upHit = false, weakHit = false;
    std::shared_ptr<IWornSeal> findSeal(std::uint32_t) const override { return worn; }
    // The flag is copied into the hint when the watcher is made. Changing upHit or weakHit later
    // leaves existing hints as they are, so a test sets the flags before the call that should make
    // new ones.
    std::shared_ptr<ISealHintWatcher> MakeUpgradesWatcher(const std::shared_ptr<IWornSeal>&) override {
        auto h = std::make_shared<Hint>();
        h->hit = upHit;
        return h;
    }
    std::shared_ptr<ISealHintWatcher> MakeWeakUpWatcher(const std::shared_ptr<IWornSeal>&) override {
        auto h = std::make_shared<Hint>();
        h->hit = weakHit;
        return h;
    }
};

class SoulWatchersTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
    }
    // Builds an icon with a red point and a watcher of type W. The root stays inactive until every
    // field is assigned, so anything the components do on activation finds its references in
    // place. The caller keeps ownership of the services and must destroy the icon first.
    template <class W, class S>
    HeadIcon* Head(S* services) {
        auto* root = GameObject::Create("head");
        root->SetActive(false);
        auto* icon = root->AddComponent<HeadIcon>();
        icon->hasPointRed = true;
        icon->pointRed = GameObject::Create("red", root)->AddComponent<Engine::UISprite>();
        auto* watcher = root->AddComponent<W>();
        // The two kinds of watcher name their service field differently. With if constexpr the
        // branch that does not fit W is discarded, where a plain if would fail to compile.
        if constexpr (std::is_same_v<W, SealRedPointWatcher>)
            watcher->sealManage = services;
        else
            watcher->services = services;
        icon->redPointWatcher = watcher;
        root->SetActive(true);
        return icon;
    }
    static bool Lit(HeadIcon* icon) { return icon->pointRed->GetGameObject()->ActiveSelf(); }
    std::unique_ptr<Engine::Scene> scene;
};

TEST_F(SoulWatchersTest, BetterSoulInPackLightsTheRedPoint) {
    struct Case {
        SoulInfo packed;
        bool own;
        bool lit;
        const char* why;
    };
    // The hero wears {1, 3, 0} and {2, 5, 10}, read as kind, colour and experience. {2, 5, 11}
    // ties on colour 5 and wins by 11 over 10, while {2, 5, 10} ties on both and stays dark. {9,
    // 8, 0} has the highest colour, but nothing worn is of kind 9.
    const Case cases[] = {
        {{2, 6, 0}, true, true, "higher colour for slot 2"},
        {{2, 5, 11}, true, true, "same colour, more experience"},
        {{2, 5, 10}, true, false, "same colour, same experience"},
        {{9, 8, 0}, true, false, "another kind of soul"},
        {{2, 6, 0}, false, false, "another player's hero"},
    };
    for (const Case& c : cases) {
        SoulServices services;
        services.horse->slots[0] = {1, 3, 0};
        services.horse->slots[2] = {2, 5, 10};
        auto* icon = Head<SERedPointWatcher>(&services);
        // Every case starts with the point switched off, so a lit result must come from the
        // watcher.
        icon->pointRed->GetGameObject()->SetActive(false);
        auto hero = std::make_shared<Hero>();
        hero->own = c.own;
        icon->source(hero);
        // The pack is filled only after the hero is set, so the signal has to make the watcher
        // compare again.
        services.pack = {c.packed};
        services.packChangeSignal();
        EXPECT_EQ(Lit(icon), c.lit) << c.why;
        // The services end with this loop iteration, so the icon and its watcher must go now.
        Engine::Object::DestroyImmediate(icon->GetGameObject());
    }
}

TEST_F(SoulWatchersTest, SealLightsThroughItsWatchers) {
    SealServices services;
    auto* icon = Head<SealRedPointWatcher>(&services);
    auto hero = std::make_shared<Hero>();

    services.worn = std::make_shared<Seal>();
    // upHit is still false here, so the light can only come from the awakening hint.
    services.worn->weakUp = true;
    services.weakHit = true;
    icon->source(hero);
    EXPECT_TRUE(Lit(icon)) << "awakening possible";

    // The hero changes to a seal without an awakening row: only the upgrade watcher counts.
    services.worn = std::make_shared<Seal>();
    // weakHit stays true on purpose: the point goes dark only if the awakening hint is left out
    // for a seal whose HasWeakUpConfig() is false.
    services.upHit = false;
    services.sealPosChange(std::int64_t(hero->uid()));
    EXPECT_FALSE(Lit(icon));
    services.sealPosChange(std::int64_t(999)); // another hero's seal moved: ignored
    EXPECT_FALSE(Lit(icon));

    auto other = std::make_shared<Hero>();
    other->own = false;
    // The upgrade hint would now light the point, so only own being false keeps it dark.
    services.upHit = true;
    icon->source(other);
    EXPECT_FALSE(Lit(icon)) << "another player's hero";
    Engine::Object::DestroyImmediate(icon->GetGameObject()); // before the services go
}

// A window copies its head template once per hero: each copy finds its red point and the
// watcher placed beside it, and the watcher reads the services the client installed.
TEST_F(SoulWatchersTest, ACopiedHeadTemplateFollowsItsHeroThroughTheInstalledServices) {
    SoulServices services;
    services.horse->slots[1] = {4, 5, 0};
    services.pack = {{4, 6, 0}};
    // This pointer is shared by the whole program and refers to a local object, so it is reset at
    // the end of the test, after the heads are destroyed.
    ISoulWatchServices::installed = &services;
    // Unlike in Head(), neither pointRed nor redPointWatcher is assigned, and no services are
    // handed over. The copies have to find all three themselves.
    auto* templateHead = GameObject::Create("HeadTemplate");
    templateHead->SetActive(false);
    templateHead->AddComponent<HeadIcon>();
    templateHead->AddComponent<SERedPointWatcher>();
    auto* red = GameObject::Create("pointRed", templateHead);
    red->AddComponent<Engine::UISprite>();
    red->SetActive(false);

    // Both copies show uid 7 and see the same horse and pack, so ownership is the only difference
    // between them.
    const auto copyFor = [templateHead](bool own) {
        GameObject* copy = Engine::Object::Instantiate(*templateHead, templateHead->Parent());
        copy->SetActive(true);
        auto* icon = copy->GetComponent<HeadIcon>();
        icon->source(std::make_shared<WatchedHead>(7, "Hana", own));
        return icon;
    };
    HeadIcon* own = copyFor(true);
    HeadIcon* others = copyFor(false);
    ASSERT_NE(own->pointRed, nullptr);
    EXPECT_TRUE(Lit(own));
    EXPECT_FALSE(Lit(others)) << "another player's hero";

    // The packed {4, 6, 0} beat the worn {4, 5, 0} by colour. With the pack empty nothing is
    // better, and the signal must turn a lit point off again.
    services.pack.clear();
    services.packChangeSignal();
    EXPECT_FALSE(Lit(own)) << "the better soul left the pack";
    for (GameObject* object : {own->GetGameObject(), others->GetGameObject(), templateHead})
        Engine::Object::DestroyImmediate(object);
    ISoulWatchServices::installed = nullptr;
}

} // namespace
} // namespace Vek::Module::CommonUI
