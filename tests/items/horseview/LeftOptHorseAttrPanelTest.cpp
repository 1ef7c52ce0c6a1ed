// The horse attribute column: how its parts stack under the attributes, and a ridden
// horse's column with its attribute lines, its second skill held back without a skill of
// its own, and the rider's souls in slot order without gaps.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIAssetLoad.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "items/horseview/HorseSoulShow.h"
#include "items/horseview/LeftOptHorseAttrPanel.h"
#include "tests/items/horses/HorseTestKit.h"

namespace Vek::Module::Horse::Testing {
namespace {

using Column = LeftOptHorseAttrPanel;

// Checks the column in two stages: first the stacking arithmetic alone, through the static Stack,
// then a column built on a small object tree and shown real records. Stack takes the heights of
// the parts present and returns their places, with y falling as the column grows. Two attributes
// share a row of 22, so five take three rows and end at -66. The shown-horse tests use a fixture
// that builds the tree by name, adds the column, calls SavePosition and only then Show. The last
// check of the ridden horse ties both stages together, as its caption must land where the
// arithmetic puts it.
TEST(LeftOptHorseAttrPanelStack, PartsStackBelowTwoAttributesARow) {
    struct Case {
        const char* what;
        Column::ColumnParts parts;
        Column::ColumnPlaces places;
    } const cases[] = {
        {"five attributes take three rows: 66",
         {.propTop = 0.f, .propCount = 5, .soulSprite = 20},
         {.soulSprite = -66.f - 24.f}},
        {"four take two: 44",
         {.propTop = 10.f, .propCount = 4, .soulSprite = 21},
         {.soulSprite = 10.f - 44.f - 24.f}},
        {"the skill, its description and the second skill",
         {.propTop = 0.f, .propCount = 2, .skill = 20, .skillDes = 30, .skillDes2 = 16, .soulSprite = 20},
         {.skill = -22.f - 18.f,
          .skillDes = -60.f - 5.f,
          .skillDes2 = -95.f - 8.f,
          .soulSprite = -119.f - 24.f}},
        {"a second skill without a description is not placed",
         {.propTop = 0.f, .propCount = 2, .skill = 20, .skillDes2 = 16, .soulSprite = 20},
         {.skill = -40.f, .soulSprite = -60.f - 24.f}},
        {"the awakening section and the souls",
         {.propTop = 0.f, .propCount = 1, .hole = 20, .soulSprite = 30, .souls = 100},
         {.awakeLabel = -30.f,
          .awakeProps = -60.f,
          .hole = -113.f,
          .soulSprite = -133.f - 29.f,
          .souls = -162.f - 15.f - 50.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The running bottom edge links the parts. In the skill case one row ends at -22, the
        // skill sits 18 lower at -40 and its height of 20 moves the edge to -60, from where the
        // description starts. The soul caption goes down by half its height in whole numbers plus
        // 14, so heights 20 and 21 both give 24.
        const Column::ColumnPlaces got = Column::Stack(c.parts, 5.f);
        EXPECT_EQ(got.skill, c.places.skill);
        EXPECT_EQ(got.skillDes, c.places.skillDes);
        // A place that a case leaves out keeps its default in the expected value, so these
        // comparisons also show that an absent part, or a second description without a first, was
        // given no place.
        EXPECT_EQ(got.skillDes2, c.places.skillDes2);
        EXPECT_EQ(got.awakeLabel, c.places.awakeLabel);
        EXPECT_EQ(got.awakeProps, c.places.awakeProps);
        EXPECT_EQ(got.hole, c.places.hole);
        EXPECT_FLOAT_EQ(got.soulSprite, c.places.soulSprite);
        EXPECT_EQ(got.souls, c.places.souls);
    }
}

// The ids also build positions: the horse's position is its rider's id, while a soul's is the
// horse's id shifted left by four bits with the slot in the low bits. Slot 1 of horse 930 is 930 x
// 16 + 1 = 14881.
constexpr std::uint32_t kColumnRider = 21, kColumnHorse = 930, kSlotOneSoul = 931, kSlotFourSoul = 932;

// Holds a column on a hand-made tree whose object names and nesting are the paths the tests look
// up. The scene owns the objects, so the raw pointers here are good until it is reset.
class LeftOptHorseAttrPanelTest : public HorseFixture {
protected:
    LeftOptHorseAttrPanelTest() {
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        Engine::GameObject* root = Engine::GameObject::Create("AttrPanel");
        Engine::GameObject* drag = Engine::GameObject::Create("Drag", root);
        Engine::GameObject* props = Engine::GameObject::Create("Props", drag);
        for (int i = 0; i < Column::kPropLines; ++i)
            Engine::GameObject::Create("Line" + std::to_string(i), props)->AddComponent<Engine::UILabel>();
        // LabelSkillDes2 is left out on purpose of this list, because the ridden-horse test
        // expects the column to make that line itself.
        for (const char* part : {"PropSprite", "LabelSkill", "LabelSkillDes", "SoulSprite"})
            Engine::GameObject::Create(part, drag)->AddComponent<Engine::UILabel>();
        Engine::GameObject* souls = Engine::GameObject::Create("Souls", drag);
        for (int i = 0; i < Column::kSoulIcons; ++i) {
            Engine::GameObject* soul = Engine::GameObject::Create("Soul" + std::to_string(i), souls);
            soul->AddComponent<HorseSoulShow>();
            Engine::GameObject::Create("Sprite", soul)->AddComponent<Engine::UISprite>();
            for (const char* label : {"Prop", "PropNum"}) {
                auto* text = Engine::GameObject::Create(label, soul)->AddComponent<Engine::UILabel>();
                // The width has to follow the text, otherwise the check that a growing value keeps
                // its left edge would prove nothing.
                text->overflowMethod = Engine::UILabel::Overflow::ResizeFreely;
            }
            // The value's left edge sits at x 40 before any text.
            soul->FindChild("PropNum")->SetLocalPosition(
                {valueEdge +
                     static_cast<float>(soul->GetComponentAt<Engine::UILabel>("PropNum")->width()) / 2.f,
                 0.f, 0.f});
        }
        // Stands in for the sheet loader: it notes the name asked for and does not run the
        // callback, so no sheet is delivered and the tests judge the requests alone.
        Engine::UIAssetLoad::Hook() = [this](const std::string& name, bool, Engine::AssetLoadCallback) {
            askedSheets.push_back(name);
        };
        column = root->AddComponent<Column>();
        // Has to follow the building of the tree, with the value labels already placed at their
        // starting edge, and come before the first Show.
        column->SavePosition();
        // Paths are relative to Drag, and a missing object gives null, which the test of the
        // second skill's line relies on.
        part = [root](const std::string& path) { return root->FindChild("Drag/" + path); };
    }
    ~LeftOptHorseAttrPanelTest() override {
        // The hook captures this fixture, so it must go before the fixture does; a later load
        // would otherwise write into a destroyed list.
        Engine::UIAssetLoad::Hook() = nullptr;
        scene.reset();
    }
    // The path must name an existing object with a label, as neither is checked here.
    std::string Text(const std::string& path) const {
        return part(path)->GetComponent<Engine::UILabel>()->text();
    }

    std::unique_ptr<Engine::Scene> scene;
    static constexpr float valueEdge = 40.f;
    Column* column = nullptr;
    std::vector<std::string> askedSheets;
    std::function<Engine::GameObject*(const std::string&)> part;
};

TEST_F(LeftOptHorseAttrPanelTest, ARiddenHorseShowsItsAttributesAndTheRidersSoulsInSlotOrder) {
    // Five attribute keys and second skill 7; the test horses' rows name no skill.
    List(Record(kOrange, kColumnHorse, {0x04030201u, 0x05u, 7u}, kColumnRider),
         Record(kSoulA, kSlotOneSoul, {0x02000000}, kColumnHorse << 4 | 1u),
         Record(kSoulB, kSlotFourSoul, {0x01000000}, kColumnHorse << 4 | 4u));
    const auto horse = Held<HorseItem>(kColumnHorse);
    ASSERT_TRUE(horse);
    // Confirms the premise: without a second skill in the record, the hidden line further down
    // would be hidden for another reason and the check would pass emptily.
    ASSERT_EQ(horse->SecSkill(), 7);
    column->Show(*horse);

    for (int i = 0; i < Column::kPropLines; ++i)
        EXPECT_EQ(part("Props/Line" + std::to_string(i))->ActiveSelf(), i < 5) << "line " << i;
    EXPECT_EQ(Text("Props/Line4"), horse->props[4]->Name() + ":" + horse->props[4]->ValueStr());
    EXPECT_FALSE(part("LabelSkill")->ActiveSelf());
    EXPECT_FALSE(part("LabelSkillDes")->ActiveSelf());
    // Asserted rather than expected, since the next line dereferences the result.
    ASSERT_NE(part("LabelSkillDes2"), nullptr) << "the second skill's line is made on the first show";
    EXPECT_FALSE(part("LabelSkillDes2")->ActiveSelf()) << "no second skill without a skill of its own";

    EXPECT_TRUE(part("Souls")->ActiveSelf());
    // The icons are filled from the front: souls in slots 1 and 4 take icons 0 and 1, and icon 2
    // stays hidden instead of leaving gaps for slots 2 and 3.
    EXPECT_TRUE(part("Souls/Soul0")->ActiveSelf());
    EXPECT_TRUE(part("Souls/Soul1")->ActiveSelf());
    EXPECT_FALSE(part("Souls/Soul2")->ActiveSelf());
    EXPECT_EQ(Text("Souls/Soul0/PropNum"), "+12") << "slot 1: the first soul at level 2";
    EXPECT_EQ(Text("Souls/Soul1/PropNum"), "+11") << "slot 4: the second soul at level 1";
    // Each soul's picture comes from the sheet of its colour (violet 4, green 2).
    EXPECT_EQ(askedSheets, (std::vector<std::string>{"SoulItemIcon4", "SoulItemIcon2"}));
    // The value keeps its left edge as its text grows; the attribute's name ends 4 before it.
    const auto* value = part("Souls/Soul0/PropNum")->GetComponent<Engine::UILabel>();
    const auto* name = part("Souls/Soul0/Prop")->GetComponent<Engine::UILabel>();
    const float valueLeft =
        value->GetGameObject()->LocalPosition().x - static_cast<float>(value->width()) / 2.f;
    EXPECT_FLOAT_EQ(valueLeft, valueEdge);
    // Labels are placed by their centre, so the name's right edge is its x plus half its width. It
    // is measured against the value's actual left edge, which ties the two labels together.
    EXPECT_FLOAT_EQ(name->GetGameObject()->LocalPosition().x + static_cast<float>(name->width()) / 2.f,
                    valueLeft - HorseSoulShow::kPropGap);
    // Three rows of attributes above the soul caption.
    const int caption = part("SoulSprite")->GetComponent<Engine::UIWidget>()->height();
    // The hidden skill lines take no room, so the caption follows directly on the three rows. The
    // halving is in whole numbers, as in Stack; a float half would be off by 0.5 for an odd
    // height.
    EXPECT_FLOAT_EQ(part("SoulSprite")->LocalPosition().y, -66.f - static_cast<float>(caption / 2 + 14));
}

TEST_F(LeftOptHorseAttrPanelTest, APackHorseShowsNoSouls) {
    List(Record(kBlue, kColumnHorse, {0x0201u}));
    column->Show(*Held<HorseItem>(kColumnHorse));
    EXPECT_FALSE(part("Souls")->ActiveSelf());
    EXPECT_FALSE(part("SoulSprite")->ActiveSelf());
    EXPECT_TRUE(part("Props/Line1")->ActiveSelf());
    EXPECT_FALSE(part("Props/Line2")->ActiveSelf());
}

} // namespace
} // namespace Vek::Module::Horse::Testing
