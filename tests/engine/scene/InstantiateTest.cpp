#include "SceneFixture.h"

namespace SceneTest {
namespace {

using Instantiate = SceneFixture;

// A list row template: a label reference that must point into its own copy.
class Label : public CloneableComponent<Label> {
public:
    std::string text;
};

class Row : public CloneableComponent<Row> {
public:
    Label* label = nullptr;
    GameObject* outside = nullptr; // a reference out of the template stays as it is
    int awakes = 0;
    void RemapReferences(const CloneMap& map) override { label = map.Map(label); }

protected:
    void Awake() override { ++awakes; }
};

class Plain : public Component {};

TEST_F(Instantiate, CopiesTheHierarchyAndRepointsInnerReferences) {
    GameObject* list = GameObject::Create("List");
    GameObject* templ = GameObject::Create("RowTemplate", list);
    templ->SetActive(false); // templates are kept inactive
    templ->SetLocalPosition({0, -40, 0});
    templ->SetLayer(5);
    GameObject* text = GameObject::Create("Text", templ);
    auto* label = text->AddComponent<Label>();
    label->text = "template";
    auto* row = templ->AddComponent<Row>();
    row->label = label;
    row->outside = list;
    templ->AddComponent<Plain>();
    GameObject* hiddenPart = GameObject::Create("Badge", templ);
    hiddenPart->SetActive(false);
    EXPECT_EQ(row->awakes, 0);

    GameObject* copy = Object::Instantiate(*templ, list);
    copy->SetActive(true);

    auto* copiedRow = copy->GetComponent<Row>();
    ASSERT_NE(copiedRow, nullptr);
    EXPECT_NE(copiedRow, row);
    EXPECT_EQ(copiedRow->awakes, 1);
    EXPECT_EQ(copiedRow->label, copy->FindChild("Text")->GetComponent<Label>());
    EXPECT_EQ(copiedRow->label->text, "template");
    EXPECT_EQ(copiedRow->outside, list);
    EXPECT_EQ(copy->Parent(), list);
    EXPECT_EQ(copy->LocalPosition(), (Vector3{0, -40, 0}));
    EXPECT_EQ(copy->Layer(), 5);
    EXPECT_FALSE(copy->FindChild("Badge")->ActiveSelf());
    EXPECT_EQ(copy->GetComponent<Plain>(), nullptr);
    EXPECT_EQ(LogsContaining("Plain cannot be copied"), 1);
    EXPECT_EQ(row->awakes, 0); // the template itself never woke
}

// A copied component is a component to the life cycle: destroying it takes it alone, by the
// end of the frame or at once, and leaves its object and the object's other parts.
TEST_F(Instantiate, ACopiedComponentIsDestroyedAlone) {
    GameObject* templ = GameObject::Create("RowTemplate");
    templ->AddComponent<Row>();
    GameObject::Create("Text", templ)->AddComponent<Label>();
    GameObject* copy = Object::Instantiate(*templ);

    Object::Destroy(copy->GetComponent<Row>());
    Frame();
    EXPECT_EQ(copy->GetComponent<Row>(), nullptr);
    ASSERT_EQ(copy->ChildCount(), 1u);
    EXPECT_FALSE(copy->IsDestroying());

    GameObject* text = copy->FindChild("Text");
    Object::DestroyImmediate(text->GetComponent<Label>());
    EXPECT_EQ(text->GetComponent<Label>(), nullptr);
    EXPECT_EQ(copy->FindChild("Text"), text);
    EXPECT_NE(templ->GetComponent<Row>(), nullptr);
}

} // namespace
} // namespace SceneTest
