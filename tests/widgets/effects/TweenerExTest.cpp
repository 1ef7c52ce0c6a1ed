#include "widgets/effects/TweenerEx.h"

#include "engine/ui/UIWidget.h"
#include "tests/widgets/effects/EffectsFixture.h"

namespace EffectsTest {
namespace {

using namespace Vek::Module::TweenEx;

class TweenerExTest : public EffectsFixture {
protected:
    GameObject* host = scene->CreateObject("host");
    GameObject* target = scene->CreateObject("target");

    template <class T>
    T* Make(float duration) {
        auto* tween = host->AddComponent<T>();
        tween->targets = {target};
        tween->duration = duration;
        tween->startTime = Now();
        return tween;
    }
};

TEST_F(TweenerExTest, ZeroDurationCompletesInsideBegin) {
    std::vector<TweenerEx*> kinds{Make<AlphaTweenerEx>(0.f), Make<GeneralTweenEx>(0.f), Make<PETweenerEx>(0.f),
                                  Make<PositionTweenerEx>(0.f), Make<RotationTweenerEx>(0.f),
                                  Make<ScaleTweenerEx>(0.f)};
    for (TweenerEx* kind : kinds) {
        int completions = 0;
        kind->OnComplete = [&] { ++completions; };
        kind->Begin();
        EXPECT_EQ(kind->status, TweenerStatus::Finish1) << kind->TypeName();
        EXPECT_EQ(completions, 1) << kind->TypeName();
    }
}

TEST_F(TweenerExTest, PositionTypesChooseStartAndEnd) {
    struct Case {
        PositionTweenType type;
        Vector3 expectedMid, expectedEnd;
    };
    // Target starts at (10, 0, 0); from (0,0,0), to (0, 20, 0); halfway through.
    const Case cases[] = {
        {PositionTweenType::General, {0, 10, 0}, {0, 20, 0}},
        {PositionTweenType::IgnoreFrom, {5, 10, 0}, {0, 20, 0}},
        {PositionTweenType::ToTranslate, {10, 10, 0}, {10, 20, 0}},
    };
    for (const Case& c : cases) {
        target->SetLocalPosition({10, 0, 0});
        auto* tween = Make<PositionTweenerEx>(1.f);
        tween->to = {0, 20, 0};
        tween->tweenType = c.type;
        tween->Begin();
        Frames(5);
        EXPECT_NEAR(target->LocalPosition().x, c.expectedMid.x, 1e-3);
        EXPECT_NEAR(target->LocalPosition().y, c.expectedMid.y, 1e-3);
        Frames(6);
        EXPECT_EQ(target->LocalPosition(), c.expectedEnd);
        EXPECT_EQ(tween->status, TweenerStatus::Finish1);
        Vek::Engine::Object::DestroyImmediate(tween);
    }
}

TEST_F(TweenerExTest, TranslateBegunTwiceMovesFromWhereverItStands) {
    target->SetLocalPosition({1, 0, 0});
    auto* tween = Make<PositionTweenerEx>(0.f);
    tween->to = {0, 5, 0};
    tween->tweenType = PositionTweenType::ToTranslate;
    tween->Begin();
    tween->Begin();
    EXPECT_EQ(target->LocalPosition(), (Vector3{1, 10, 0}));
}

TEST_F(TweenerExTest, LevelValueWrapsAtEachLevelAndFillsAtLimit) {
    struct Case {
        float limit;
        std::vector<float> expectedAtTenths; // x scale after 0, 2, 4, 6, 8 tenths
        float expectedEnd;
    };
    // 2.25 -> 3.5 over one second: values 2.25, 2.5, 2.75, 3.0, 3.25 at those steps.
    const Case cases[] = {
        {5.f, {0.25f, 0.5f, 0.75f, 0.f, 0.25f}, 0.5f},
        {3.f, {0.25f, 0.5f, 0.75f, 1.f, 1.f}, 1.f},
    };
    for (const Case& c : cases) {
        auto* tween = Make<PETweenerEx>(1.f);
        tween->fromValue = 2.25f;
        tween->toValue = 3.5f;
        tween->limit = c.limit;
        tween->Begin();
        for (float expected : c.expectedAtTenths) {
            EXPECT_NEAR(target->LocalScale().x, expected, 1e-3) << "limit " << c.limit;
            Frames(2);
        }
        Frames(3);
        EXPECT_EQ(tween->status, TweenerStatus::Finish1);
        EXPECT_FLOAT_EQ(target->LocalScale().x, c.expectedEnd);
        Vek::Engine::Object::DestroyImmediate(tween);
    }
}

TEST_F(TweenerExTest, AlphaStartsFromOwnAlphaOnlyWhenFromIsNegative) {
    auto* widget = target->AddComponent<UIWidget>();
    for (float from : {-1.f, 0.f}) {
        widget->alpha(0.8f);
        auto* tween = Make<AlphaTweenerEx>(1.f);
        tween->from = from;
        tween->to = 0.f;
        tween->Begin();
        EXPECT_NEAR(widget->alpha(), from < 0.f ? 0.8f : 0.f, 1e-5);
        Frames(11);
        EXPECT_EQ(widget->alpha(), 0.f);
        Vek::Engine::Object::DestroyImmediate(tween);
    }
}

TEST_F(TweenerExTest, OvershootingScaleCurveEndsExactlyAtTo) {
    auto* tween = Make<ScaleTweenerEx>(1.f);
    tween->from = 1.f;
    tween->to = 2.f;
    tween->curve = [](float t) { return t < 1.f ? 1.5f * t : 1.f; };
    tween->Begin();
    float largest = 0.f;
    for (int i = 0; i < 12; ++i) {
        Frame();
        largest = std::max(largest, target->LocalScale().x);
    }
    EXPECT_GT(largest, 2.f);
    EXPECT_EQ(target->LocalScale(), (Vector3{2, 2, 2}));
}

TEST_F(TweenerExTest, ComponentTweenCompletesOneFrameAfterProxiesAreDone) {
    auto* proxy = target->AddComponent<ProxyTweenEx>();
    proxy->complete = true;
    auto* tween = host->AddComponent<ComponentTweenerEx>();
    tween->targets = {target};
    tween->Begin();
    EXPECT_EQ(tween->status, TweenerStatus::Running);
    Frame();
    EXPECT_EQ(tween->status, TweenerStatus::Finish1);
}

TEST_F(TweenerExTest, CancelOfComponentTweenCancelsOpenProxiesAndEndsInStandby) {
    auto* proxy = target->AddComponent<ProxyTweenEx>();
    int cancels = 0;
    proxy->cancelAction = [&] { ++cancels; };
    auto* tween = host->AddComponent<ComponentTweenerEx>();
    tween->targets = {target};
    tween->inactiveOnEnd = true;
    tween->Begin();
    Frames(3);
    tween->Cancel();
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(proxy->IsComplete());
    EXPECT_EQ(tween->status, TweenerStatus::Standby);
    EXPECT_EQ(tween->startTime, -1.f);
    EXPECT_FALSE(target->ActiveSelf());
    Frames(3);
    EXPECT_EQ(tween->status, TweenerStatus::Standby); // its routine is gone
}

} // namespace
} // namespace EffectsTest
