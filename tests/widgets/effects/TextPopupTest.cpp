/*
 * Checks the two components that write a label's text over several frames: one types it character
 * by character, the other counts from the shown number to the new one. The fixture puts a label on
 * an object, and the tests add the popup beside it and step a frame so that it finds the label.
 * After that they set a text and compare what the label shows frame by frame, along with the end
 * signal.
 */
#include "widgets/effects/TextPopup.h"

#include "engine/ui/UILabel.h"
#include "tests/widgets/effects/EffectsFixture.h"

namespace EffectsTest {
namespace {

using namespace Vek::Module::Effects;

class TextPopupTest : public EffectsFixture {
protected:
    // Members are initialised in the order of declaration, so object must stay above label, which
    // is added to it.
    GameObject* object = scene->CreateObject("label");
    UILabel* label = object->AddComponent<UILabel>();

    // Reads the label after each frame, so entry i is the text after i + 1 frames.
    std::vector<std::string> Shown(int frames) {
        std::vector<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            Frame();
            shown.push_back(label->text());
        }
        return shown;
    }
};

TEST_F(TextPopupTest, TypesOneCharacterPerFrame) {
    auto* typing = object->AddComponent<TextPopup>();
    Frame();
    struct Case {
        std::string text;
        std::vector<std::string> frames;
    };
    const Case cases[] = {
        {"abc", {"a", "ab", "abc", "abc", "abc"}},
        {"\xE4\xBD\xA0\xE5\xA5\xBD",
         {"\xE4\xBD\xA0", "\xE4\xBD\xA0\xE5\xA5\xBD", "\xE4\xBD\xA0\xE5\xA5\xBD"}},
    };
    for (const Case& c : cases) {
        typing->text(c.text);
        EXPECT_EQ(label->text(), "");
        EXPECT_EQ(Shown(static_cast<int>(c.frames.size())), c.frames);
    }
}

TEST_F(TextPopupTest, EmptyTextOnlyClearsTheLabelAndTypingGoesOn) {
    auto* typing = object->AddComponent<TextPopup>();
    Frame();
    typing->text("abcd");
    // Two of four characters are out when the empty text arrives. The next frame shows three, so
    // the progress is kept apart from what the label holds.
    Frames(2);
    typing->text("");
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(Shown(2), (std::vector<std::string>{"abc", "abcd"}));
}

TEST_F(TextPopupTest, CountingShowsWholeStepsThenTheExactTextWithTheSignal) {
    auto* counter = object->AddComponent<TextRandomPopup>();
    int ends = 0;
    counter->popupEnd.push_back([&] { ++ends; });
    Frame();
    label->text("100");
    counter->text("120");
    std::vector<std::string> expected;
    for (int v = 101; v <= 120; ++v) expected.push_back(std::to_string(v));
    EXPECT_EQ(Shown(20), expected);
    EXPECT_EQ(ends, 0);
    // The last number already reads "120", but the signal waits for the frame after it, which sets
    // the exact text.
    Frame();
    EXPECT_EQ(ends, 1);
    Frames(3);
    EXPECT_EQ(ends, 1);
}

// Shown numbers are read as every shown number is: a gain written "+100" or a padded " 100"
// counts from 100, and only a text that is no number counts from 0.
TEST_F(TextPopupTest, CountingReadsSignedAndPaddedNumbers) {
    struct Case {
        std::string shown, next, firstStep, lastStep;
    };
    const Case cases[] = {
        {"+100", "+120", "101", "119"},
        {" 100 ", "120 ", "101", "119"},
        {"many", "20", "1", "19"},
    };
    auto* counter = object->AddComponent<TextRandomPopup>();
    Frame();
    for (const Case& c : cases) {
        label->text(c.shown);
        counter->text(c.next);
        // Twenty steps and the frame with the exact text make 21 entries. Entry 18 is the
        // nineteenth step, 100 + 19 or 0 + 19, and is written as a plain number even when the text
        // has a sign or padding.
        const std::vector<std::string> shown = Shown(21);
        EXPECT_EQ(shown.front(), c.firstStep) << c.shown;
        EXPECT_EQ(shown[18], c.lastStep) << c.shown;
        EXPECT_EQ(shown.back(), c.next) << c.shown;
    }
}

TEST_F(TextPopupTest, ACopiedWindowsPopupsAnimateTheCopiedLabels) {
    object->AddComponent<TextPopup>();
    object->AddComponent<TextRandomPopup>();
    Frame(); // both have found the original's label
    GameObject* copy = Vek::Engine::Object::Instantiate(*object);
    auto* copiedLabel = copy->GetComponent<UILabel>();
    auto* typing = copy->GetComponent<TextPopup>();
    auto* counter = copy->GetComponent<TextRandomPopup>();
    ASSERT_NE(typing, nullptr) << "a template's popup comes along with its window";
    ASSERT_NE(counter, nullptr);
    // The lookup was done before copying, so the reference has to point at the copy's label and
    // not at the original's.
    EXPECT_EQ(typing->lable, copiedLabel);
    EXPECT_EQ(counter->lable, copiedLabel);
    counter->SetFrameText("7", -1);
    EXPECT_EQ(copiedLabel->text(), "7");
    EXPECT_EQ(label->text(), "");
}

TEST_F(TextPopupTest, FrameCountsChooseWhenTheTextShows) {
    struct Case {
        int frames;
        bool shownAtOnce;
        int signalsAfterTwoFrames;
    };
    // A count of 0 shows the text and signals on a later frame, -1 shows it within the call
    // without a signal, and -2 does neither.
    for (const Case c : {Case{0, false, 1}, Case{-1, true, 0}, Case{-2, false, 0}}) {
        auto* counter = object->AddComponent<TextRandomPopup>();
        int ends = 0;
        counter->popupEnd.push_back([&] { ++ends; });
        Frame();
        label->text("5");
        counter->SetFrameText("7 stars", c.frames);
        EXPECT_EQ(label->text() == "7 stars", c.shownAtOnce) << c.frames;
        Frames(2);
        EXPECT_EQ(ends, c.signalsAfterTwoFrames) << c.frames;
        EXPECT_EQ(label->text() == "7 stars", c.frames >= -1) << c.frames;
        // The label is shared by the cases, so a counter has to be gone before the next one
        // starts.
        Vek::Engine::Object::DestroyImmediate(counter);
    }
}

} // namespace
} // namespace EffectsTest
