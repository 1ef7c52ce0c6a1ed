// A timeline as a window template carries it: the player and its tweeners are built from
// their texts, copied with the window onto the copy's own objects, and play there; texts
// that do not read are logged and leave their defaults.

#include "widgets/effects/TweenTemplates.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "tests/widgets/effects/EffectsFixture.h"
#include "ui/template/WindowTemplateBuilder.h"
#include "widgets/effects/TweenPlayerEx.h"
#include "widgets/effects/TweenerEx.h"

namespace EffectsTest {
namespace {

using namespace Vek::Module::TweenEx;

class TweenTemplatesTest : public EffectsFixture {
protected:
    // The builder finds components by the type names in the text, so they have to be registered
    // before the first Build. GoogleTest makes a new fixture for each test, so this runs before
    // each of them.
    TweenTemplatesTest() { RegisterTweenTemplateComponents(); }

    // Wraps the given components, a comma-separated list of JSON objects without brackets, into a
    // window whose root carries them. The children Bg and Title are there for targets and inits to
    // name. Failure is reported with EXPECT, because ASSERT cannot be used in a function that
    // returns a value; callers must check for null themselves.
    GameObject* Build(const std::string& components) {
        std::string error;
        GameObject* made = Vek::Module::UI::BuildWindowTemplateFromJson(
            R"({"prefab": "UI/Test/Reveal", "root": {"name": "Reveal", "components": [)" + components +
                R"(], "children": [{"name": "Bg", "components": [{"type": "UISprite"}]},
                                   {"name": "Title", "pos": [0, 150], "components": [{"type": "UILabel"}]}]}})",
            &error);
        EXPECT_NE(made, nullptr) << error;
        return made;
    }
};

TEST_F(TweenTemplatesTest, ACopiedWindowPlaysItsOpeningTimelineOnItsOwnObjects) {
    // Tweeners 1 and 2 start together and 3 waits for the slide, so the timeline lasts about 0.3 s
    // + 0.2 s, plus the frames in which the player notices an end.
    GameObject* templ = Build(R"(
        {"type": "Vek.Module.TweenEx.TweenPlayerEx", "inits": "Bg alpha=0; Title pos=0,260,0 alpha=0"},
        {"type": "Vek.Module.TweenEx.AlphaTweenerEx", "tweenId": "1", "targets": "Bg", "from": "0",
         "to": "1", "duration": "0.2"},
        {"type": "Vek.Module.TweenEx.PositionTweenerEx", "tweenId": "2", "targets": "Title",
         "from": "0,260,0", "to": "0,150,0", "duration": "0.3", "curve": "BackOut"},
        {"type": "Vek.Module.TweenEx.GeneralTweenEx", "tweenId": "3", "afterId": "2", "duration": "0.2"})");
    ASSERT_NE(templ, nullptr);
    GameObject* window = Object::Instantiate(*templ);
    window->SetActive(true);
    auto* player = window->GetComponent<TweenPlayerEx>();
    ASSERT_NE(player, nullptr);
    // Entries of inits are separated by semicolons, so this text gives two, in the order written.
    ASSERT_EQ(player->inits.size(), 2u);
    EXPECT_EQ(player->inits[0].target, window->FindChild("Bg")) << "the copy resets its own objects";
    const auto* slide = window->GetComponent<PositionTweenerEx>();
    ASSERT_NE(slide, nullptr);
    ASSERT_EQ(slide->targets.size(), 1u);
    // Targets are resolved from names to objects while the template is built, so copying has to
    // redirect them to the copy's children. Otherwise the copy would move the template's title.
    EXPECT_EQ(slide->targets[0], window->FindChild("Title"));
    int ends = 0;
    player->OnAllTweenComplete = [&] { ++ends; };
    player->Begin(true);
    // No frame has run since Begin, so the 0 comes from the initial values and the first step of
    // the fade.
    EXPECT_FLOAT_EQ(window->FindChild("Bg")->GetComponent<UISprite>()->alpha(), 0.f);
    Frame(); // 0.1 s: the title has passed its end and swings back
    EXPECT_GT(window->FindChild("Title")->LocalPosition().y, 150.f);
    EXPECT_LT(window->FindChild("Title")->LocalPosition().y, 260.f);
    // 0.4 s in all: the slide of 0.3 s is over, and the 0.2 s wait that follows it cannot end
    // before 0.5 s.
    Frames(3);
    EXPECT_EQ(ends, 0) << "the slide has ended, the wait after it has not";
    // 1 s in all, well past the end, so a second completion would show as well.
    Frames(6);
    EXPECT_FLOAT_EQ(window->FindChild("Bg")->GetComponent<UISprite>()->alpha(), 1.f);
    EXPECT_FLOAT_EQ(window->FindChild("Title")->LocalPosition().y, 150.f);
    EXPECT_EQ(ends, 1) << "the wait after the slide ends the timeline";
    EXPECT_FLOAT_EQ(templ->FindChild("Title")->LocalPosition().y, 150.f) << "the template is left alone";
}

TEST_F(TweenTemplatesTest, TextsThatDoNotReadAreLoggedAndLeaveTheirDefaults) {
    // Each component carries one value that cannot be used: a word for a number, an unknown curve
    // or type, two numbers for a vector of three, a target that does not exist, a field the
    // component lacks, and an unknown key in inits.
    struct Case {
        const char* component;
        const char* logged;
    } cases[] = {
        {R"({"type": "Vek.Module.TweenEx.AlphaTweenerEx", "duration": "soon"})", "as its duration"},
        {R"({"type": "Vek.Module.TweenEx.AlphaTweenerEx", "curve": "Wobble"})", "as its curve"},
        {R"({"type": "Vek.Module.TweenEx.PositionTweenerEx", "to": "1,2"})", "as its to"},
        {R"({"type": "Vek.Module.TweenEx.PositionTweenerEx", "tweenType": "Sideways"})", "as its tweenType"},
        {R"({"type": "Vek.Module.TweenEx.ScaleTweenerEx", "targets": "Bg,Nowhere"})", "as its targets"},
        {R"({"type": "Vek.Module.TweenEx.GeneralTweenEx", "speed": "2"})", "has no value named speed"},
        {R"({"type": "Vek.Module.TweenEx.TweenPlayerEx", "inits": "Bg glow=1"})", "as its inits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        // Emptied for each case, so that the count of 1 belongs to this component alone.
        logs.clear();
        GameObject* built = Build(c.component);
        ASSERT_NE(built, nullptr) << "a bad value is no reason to lose the window";
        EXPECT_EQ(LogsContaining(c.logged), 1);
    }
    GameObject* built = Build(R"({"type": "Vek.Module.TweenEx.AlphaTweenerEx", "duration": "soon"})");
    // The unreadable "soon" leaves the duration at its default of 1 s.
    EXPECT_FLOAT_EQ(built->GetComponent<AlphaTweenerEx>()->duration, 1.f);
}

} // namespace
} // namespace EffectsTest
