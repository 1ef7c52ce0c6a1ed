#include "SceneFixture.h"

#include <cmath>
#include <cstdint>
#include <functional>

namespace SceneTest {
namespace {

using Hierarchy = SceneFixture;

// Root/Panel/Button, Root/Panel/Hidden (inactive)/Label, Root/Panel/Label
struct Tree {
    GameObject* root = GameObject::Create("Root");
    GameObject* panel = GameObject::Create("Panel", root);
    GameObject* button = GameObject::Create("Button", panel);
    GameObject* hidden = GameObject::Create("Hidden", panel);
    GameObject* hiddenLabel = GameObject::Create("Label", hidden);
    GameObject* label = GameObject::Create("Label", panel);
    Tree() { hidden->SetActive(false); }
};

TEST_F(Hierarchy, FindByPathOrName) {
    Tree tree;
    struct Case {
        const char* query;
        GameObject* expected;
    };
    const Case cases[] = {
        {"Root/Panel/Button", tree.button},
        {"/Root/Panel", tree.panel},
        {"Root", tree.root},
        {"Button", tree.button},
        {"Label", tree.label},          // the inactive one is skipped
        {"Root/Panel/Hidden", nullptr}, // inactive objects are not found from the top
        {"Root/Panel/Hidden/Label", nullptr},
        {"Root/Missing/Button", nullptr},
        {"Panel/Button", nullptr}, // a path starts at a root
        {"", nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(GameObject::Find(c.query), c.expected) << c.query;

    EXPECT_EQ(tree.root->FindChild("Panel/Hidden/Label"),
              tree.hiddenLabel); // relative lookup sees inactive ones
    EXPECT_EQ(tree.panel->FindChild("Button"), tree.button);
    EXPECT_EQ(tree.panel->FindChild("Nothing"), nullptr);
    EXPECT_EQ(tree.hiddenLabel->Path(), "Root/Panel/Hidden/Label");
}

namespace Widgets {
struct Widget : Component {};
struct Button : Widget {};
} // namespace Widgets

TEST_F(Hierarchy, ComponentsByTypeAndByTypeName) {
    Tree tree;
    auto* button = tree.button->AddComponent<Widgets::Button>();
    auto* hiddenWidget = tree.hiddenLabel->AddComponent<Widgets::Widget>();

    EXPECT_EQ(tree.button->GetComponent<Widgets::Widget>(), button); // found through its base
    EXPECT_EQ(tree.button->GetComponent("Button"), button);
    EXPECT_EQ(tree.button->GetComponent("SceneTest::(anonymous namespace)::Widgets::Button"), button);
    EXPECT_EQ(tree.button->GetComponent("Widget"), nullptr); // names match the exact class only
    EXPECT_EQ(button->TypeName(), "Button");

    EXPECT_EQ(tree.root->GetComponentInChildren<Widgets::Widget>(), button);
    EXPECT_EQ(tree.root->GetComponentsInChildren<Widgets::Widget>().size(), 1u);
    EXPECT_EQ(tree.root->GetComponentsInChildren<Widgets::Widget>(true),
              (std::vector<Widgets::Widget*>{button, hiddenWidget}));
    EXPECT_EQ(tree.hiddenLabel->GetComponentInParent<Widgets::Widget>(), hiddenWidget);
    EXPECT_EQ(tree.label->GetComponentInParent<Widgets::Widget>(), nullptr);

    EXPECT_EQ(tree.root->GetComponentAt<Widgets::Widget>("Panel/Hidden/Label"), hiddenWidget);
    EXPECT_EQ(tree.root->GetComponentAt<Widgets::Widget>("Panel/Label"), nullptr)
        << "the object has no such component";
    EXPECT_EQ(tree.root->GetComponentAt<Widgets::Widget>("Panel/Missing"), nullptr);
}

TEST_F(Hierarchy, ReparentingFollowsActivityAndRefusesCycles) {
    Tree tree;
    tree.button->AddComponent<Recorder>(&journal, "button");
    journal.clear();
    tree.button->SetParent(tree.hidden);
    EXPECT_FALSE(tree.button->ActiveInHierarchy());
    EXPECT_EQ(journal, (Journal{"button.OnDisable"}));

    tree.panel->SetParent(tree.button); // would put the panel inside itself
    EXPECT_EQ(tree.panel->Parent(), tree.root);
    EXPECT_EQ(LogsContaining("Cannot move 'Root/Panel'"), 1);

    tree.button->SetParent(nullptr);
    EXPECT_EQ(scene->FindRoot("Button"), tree.button);
    EXPECT_TRUE(tree.button->ActiveInHierarchy());
}

TEST_F(Hierarchy, SiblingOrder) {
    Tree tree;
    tree.label->SetSiblingIndex(0);
    EXPECT_EQ(tree.panel->Child(0), tree.label);
    EXPECT_EQ(tree.button->SiblingIndex(), 1);
    tree.label->SetSiblingIndex(-1);
    EXPECT_EQ(tree.label->SiblingIndex(), 2);
}

std::vector<std::string> ChildNames(const GameObject* parent) {
    std::vector<std::string> names;
    for (const GameObject* child : parent->Children()) names.push_back(child->Name());
    return names;
}

TEST_F(Hierarchy, SiblingsKeepTheirOrderAsTheFirstOnesLeave) {
    GameObject* parent = GameObject::Create("Parent");
    std::vector<GameObject*> children;
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g"})
        children.push_back(GameObject::Create(name, parent));
    Object::DestroyImmediate(children[0]);
    Object::DestroyImmediate(children[1]);
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"c", "d", "e", "f", "g"}));
    EXPECT_EQ(parent->Child(0), children[2]);
    EXPECT_EQ(children[4]->SiblingIndex(), 2);

    children[6]->SetSiblingIndex(0);
    children[3]->SetParent(nullptr);
    Object::DestroyImmediate(children[6]); // the front again, after a move into it
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"c", "e", "f"}));
    GameObject::Create("h", parent)->SetSiblingIndex(1);
    Object::DestroyImmediate(children[2]);
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"h", "e", "f"}));
    EXPECT_EQ(parent->FindChild("f"), children[5]);
    EXPECT_EQ(children[5]->SiblingIndex(), 2);
    EXPECT_EQ(parent->Child(3), nullptr);
}

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(Hierarchy, WorldPositionsThroughScaleRotationAndTranslation) {
    GameObject* parent = GameObject::Create("Parent");
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalScale({2, 2, 2});
    parent->SetLocalEulerAngles({0, 0, 90});
    GameObject* child = GameObject::Create("Child", parent);
    child->SetLocalPosition({1, 0, 0});
    // Scaled to 2, turned a quarter about Z (x goes to y), moved by 10 in x.
    ExpectNear(child->Position(), {10, 2, 0});
    ExpectNear(child->LossyScale(), {2, 2, 2});
    ExpectNear(parent->InverseTransformPoint(child->Position()), {1, 0, 0});

    child->SetPosition({10, 0, 0});
    ExpectNear(child->LocalPosition(), {0, 0, 0});

    child->SetLocalPosition({1, 0, 0});
    child->SetParent(nullptr, true);
    ExpectNear(child->Position(), {10, 2, 0});
    ExpectNear(child->LocalScale(), {2, 2, 2});
}

// A holder of what it worked out of world positions keeps it while the count stands, so
// whatever can move an object's world position moves the count on.
TEST_F(Hierarchy, EveryChangeThatCanMoveAWorldPositionIsCounted) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* other = GameObject::Create("Other");
    GameObject* child = GameObject::Create("Child", parent);
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"local position",
         [child] {
             child->SetLocalPosition({1, 0, 0});
         }},
        {"world position",
         [child] {
             child->SetPosition({0, 0, 3});
         }},
        {"parent's scale",
         [parent] {
             parent->SetLocalScale({2, 2, 2});
         }},
        {"parent's rotation",
         [parent] {
             parent->SetLocalEulerAngles({0, 90, 0});
         }},
        {"parent", [child, other] { child->SetParent(other); }},
    };
    for (const Change& change : changes) {
        const std::uint64_t before = Vek::Engine::TransformChangeCount();
        change.make();
        EXPECT_NE(Vek::Engine::TransformChangeCount(), before) << change.what;
    }
    const std::uint64_t before = Vek::Engine::TransformChangeCount();
    (void)child->Position();
    GameObject::Create("Newcomer", parent);
    EXPECT_EQ(Vek::Engine::TransformChangeCount(), before) << "reading and making objects move nothing";
}

} // namespace
} // namespace SceneTest
