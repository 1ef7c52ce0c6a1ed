#include "SceneFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// A view names a part of its window's template by the part's name alone, wherever the part
// stands in the template (the tavern's gold caption lies in its button); a name that several
// objects below bear finds none, and a lookup that finds nothing says so once.
TEST_F(Hierarchy, ASingleNameFindsTheOneObjectOfItsNameBelowAndAMissIsSaidOnce) {
    Tree tree;
    std::vector<std::string> warnings;
    const int id = Vek::Engine::EngineLog::AddListener(
        [&](Vek::Engine::LogType type, std::string_view message, std::string_view, bool) {
            if (type == Vek::Engine::LogType::Warning) warnings.emplace_back(message);
        });
    EXPECT_EQ(tree.root->FindChild("Button"), tree.button) << "one below, in a group";
    EXPECT_EQ(tree.root->FindChild("Hidden"), tree.hidden);
    EXPECT_EQ(tree.panel->FindChild("Label"), tree.label) << "the child of the name, before one deeper";
    EXPECT_EQ(tree.root->FindChild("Label"), nullptr) << "two below bear it";
    EXPECT_EQ(tree.root->FindChild("Hidden/Label"), nullptr) << "a path of parts is read from the children";
    EXPECT_EQ(tree.root->FindChild("Hidden/Label"), nullptr);
    EXPECT_EQ(tree.button->FindChild("Button"), nullptr) << "an object is not below itself";
    Vek::Engine::EngineLog::RemoveListener(id);
    EXPECT_EQ(warnings,
              (std::vector<std::string>{"\"Label\" names 2 objects below Root: the lookup takes none",
                                        "No object \"Hidden/Label\" below Root",
                                        "No object \"Button\" below Root/Panel/Button"}));
}

// Among several objects of one name, Find takes the roots first, in their order, then the
// first one a depth-first walk meets; it follows every change to names and places.
TEST_F(Hierarchy, FindByNameTakesTheFirstInTheWalkAndFollowsChanges) {
    Tree tree;
    GameObject* later = GameObject::Create("Later");
    GameObject* laterLabel = GameObject::Create("Label", later);
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* name;
        std::function<GameObject*()> expected;
    };
    const Case cases[] = {
        {"a child of an earlier root before one of a later root", [] {}, "Label", [&] { return tree.label; }},
        {"a deeper one in an earlier sibling's subtree before a later sibling",
         [&] { laterLabel->SetParent(tree.button); }, "Label", [&] { return laterLabel; }},
        {"a root before any child", [&] { GameObject::Create("Label"); }, "Label",
         [&] { return scene->Roots().back(); }},
        {"an earlier root before a later one", [&] { later->SetName("Label"); }, "Label",
         [&] { return later; }},
        {"renamed away", [&] { later->SetName("Later"); }, "Label", [&] { return scene->Roots().back(); }},
        {"found by its new name", [] {}, "Later", [&] { return later; }},
        {"destroyed at once", [&] { Object::DestroyImmediate(scene->Roots().back()); }, "Label",
         [&] { return laterLabel; }},
        {"moved under an inactive object", [&] { laterLabel->SetParent(tree.hidden); }, "Label",
         [&] { return tree.label; }},
        {"an inactive branch shown again", [&] { tree.hidden->SetActive(true); }, "Label",
         [&] { return tree.hiddenLabel; }},
        {"destroyed at the end of the frame",
         [&] {
             Object::Destroy(tree.hiddenLabel);
             Frame();
         },
         "Label", [&] { return laterLabel; }},
        {"a copy comes after its original", [&] { Object::Instantiate(*tree.panel, later); }, "Label",
         [&] { return laterLabel; }},
        {"a copy's parts found once the original is hidden", [&] { tree.panel->SetActive(false); }, "Label",
         [&] { return later->FindChild("Panel/Hidden/Label"); }},
        {"a renamed copy lets its old name go", [&] { later->Child(0)->SetName("Copy"); }, "Panel",
         [] { return nullptr; }},
        {"a renamed copy", [] {}, "Copy", [&] { return later->Child(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_EQ(GameObject::Find(c.name), c.expected()) << c.name;
    }
}

// What Find promises, read from the hierarchy itself: the first active root of that name,
// else the first active object of that name a depth-first walk of the active objects meets.
GameObject* FirstInTheWalk(const Scene& scene, std::string_view name) {
    for (GameObject* root : scene.Roots())
        if (root->Name() == name && root->ActiveInHierarchy()) return root;
    std::function<GameObject*(GameObject*)> below = [&](GameObject* object) -> GameObject* {
        for (GameObject* child : object->Children()) {
            if (!child->ActiveInHierarchy()) continue;
            if (child->Name() == name) return child;
            if (GameObject* found = below(child)) return found;
        }
        return nullptr;
    };
    for (GameObject* root : scene.Roots())
        if (GameObject* found = root->ActiveInHierarchy() ? below(root) : nullptr) return found;
    return nullptr;
}

void CollectAll(GameObject* object, std::vector<GameObject*>& all) {
    all.push_back(object);
    for (GameObject* child : object->Children()) CollectAll(child, all);
}

// Hundreds of changes of every kind, a few names shared by many objects: after each one, a
// lookup by name finds what a walk of the scene finds.
TEST_F(Hierarchy, FindByNameAgreesWithAWalkThroughEveryKindOfChange) {
    const char* const names[] = {"a", "b", "c", "d"};
    std::uint32_t seed = 12345;
    auto next = [&seed](std::size_t below) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<std::size_t>(seed >> 8) % below;
    };
    for (int i = 0; i < 8; ++i) GameObject::Create(names[next(4)]);
    for (int step = 0; step < 600; ++step) {
        std::vector<GameObject*> all;
        for (GameObject* root : scene->Roots()) CollectAll(root, all);
        GameObject* some = all[next(all.size())];
        GameObject* other = all[next(all.size())];
        switch (all.size() > 80 ? 5 : next(7)) {
            case 0:
                GameObject::Create(names[next(4)], next(4) == 0 ? nullptr : some);
                break;
            case 1:
                some->SetName(names[next(4)]);
                break;
            case 2:
                some->SetParent(next(5) == 0 ? nullptr : other);
                break; // cycles are refused
            case 3:
                some->SetActive(!some->ActiveSelf());
                break;
            case 4:
                some->SetSiblingIndex(static_cast<int>(next(4)));
                break;
            case 5:
                if (all.size() > 4) Object::DestroyImmediate(some);
                break;
            case 6:
                Object::Instantiate(*some, next(3) == 0 ? nullptr : other);
                break;
        }
        for (const char* name : names) {
            SCOPED_TRACE("step " + std::to_string(step) + ", name " + name);
            ASSERT_EQ(GameObject::Find(name), FirstInTheWalk(*scene, name));
        }
    }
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

// World angles compose the parents' turns with the object's own, and setting them finds the
// local angles that give them under the parent as it stands.
TEST_F(Hierarchy, WorldAnglesComposeTheParentsTurnsAndSettingThemFindsTheLocalOnes) {
    GameObject* root = GameObject::Create("Root");
    root->SetLocalEulerAngles({0, 0, 90});
    GameObject* child = GameObject::Create("Child", root);
    child->SetLocalEulerAngles({0, 0, 30});
    ExpectNear(root->EulerAngles(), {0, 0, 90});
    ExpectNear(child->EulerAngles(), {0, 0, 120});
    child->SetEulerAngles({0, 0, 0});
    ExpectNear(child->LocalEulerAngles(), {0, 0, -90});

    // A point below turns as below a root object of those angles, at x = 90 too.
    root->SetLocalEulerAngles({20, 30, 40});
    GameObject* leaf = GameObject::Create("Leaf", child);
    leaf->SetLocalPosition({1, 2, 3});
    GameObject* free = GameObject::Create("Free");
    GameObject* freeLeaf = GameObject::Create("FreeLeaf", free);
    freeLeaf->SetLocalPosition({1, 2, 3});
    for (const Vector3 angles : {Vector3{10, 50, -70}, Vector3{-35, 170, 15}, Vector3{90, 25, 0}}) {
        child->SetEulerAngles(angles);
        free->SetLocalEulerAngles(angles);
        ExpectNear(child->EulerAngles(), angles);
        ExpectNear(leaf->Position(), freeLeaf->Position());
    }
}

// Points pass through parents turned every way in turn, each turn asked again after others
// and after its own angles change: each answer is that parent's turn as it stands. Three
// turns asked in a round are more than the few kept at once.
TEST_F(Hierarchy, PointsThroughParentsTurnedInTurnFollowEachParentsAngles) {
    GameObject* quarter = GameObject::Create("Quarter");
    quarter->SetLocalEulerAngles({0, 0, 90});
    GameObject* half = GameObject::Create("Half");
    half->SetLocalEulerAngles({0, 180, 0});
    GameObject* tilt = GameObject::Create("Tilt");
    tilt->SetLocalEulerAngles({90, 0, 0});
    GameObject* onQuarter = GameObject::Create("OnQuarter", quarter);
    onQuarter->SetLocalPosition({1, 0, 0});
    GameObject* onHalf = GameObject::Create("OnHalf", half);
    onHalf->SetLocalPosition({1, 0, 0});
    GameObject* onTilt = GameObject::Create("OnTilt", tilt);
    onTilt->SetLocalPosition({0, 1, 0});
    for (int round = 0; round < 2; ++round) {
        ExpectNear(onQuarter->Position(), {0, 1, 0});
        ExpectNear(onHalf->Position(), {-1, 0, 0});
        ExpectNear(onTilt->Position(), {0, 0, 1});
        ExpectNear(quarter->InverseTransformPoint({0, 1, 0}), {1, 0, 0});
        ExpectNear(half->InverseTransformPoint({-1, 0, 0}), {1, 0, 0});
        ExpectNear(tilt->InverseTransformPoint({0, 0, 1}), {0, 1, 0});
    }
    quarter->SetLocalEulerAngles({0, 0, -90});
    ExpectNear(onQuarter->Position(), {0, -1, 0});
    ExpectNear(onHalf->Position(), {-1, 0, 0});
    ExpectNear(onQuarter->Position(), {0, -1, 0});
}

int transformRings = 0;
void CountTransformRing() { ++transformRings; }

// A holder of what it worked out of world positions keeps it while the count stands, or
// waits for the next change: whatever can move an object's world position moves the count
// on and rings the one waiting, once.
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
        transformRings = 0;
        Vek::Engine::WaitForTransformChange(&CountTransformRing);
        Vek::Engine::WaitForTransformChange(&CountTransformRing);
        change.make();
        EXPECT_NE(Vek::Engine::TransformChangeCount(), before) << change.what;
        EXPECT_EQ(transformRings, 1) << change.what;
        change.make();
        EXPECT_EQ(transformRings, 1) << change.what << ": a ring is for one change";
    }
    const std::uint64_t before = Vek::Engine::TransformChangeCount();
    transformRings = 0;
    Vek::Engine::WaitForTransformChange(&CountTransformRing);
    (void)child->Position();
    GameObject::Create("Newcomer", parent);
    EXPECT_EQ(Vek::Engine::TransformChangeCount(), before) << "reading and making objects move nothing";
    EXPECT_EQ(transformRings, 0);
    child->SetLocalPosition({7, 0, 0});
    EXPECT_EQ(transformRings, 1);
}

std::vector<GameObject*> Sorted(std::span<GameObject* const> objects) {
    std::vector<GameObject*> sorted(objects.begin(), objects.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// A parent names each child whose place or content changed since its changes were taken, once
// however often it changed; a write of the transform an object has changes nothing.
TEST_F(Hierarchy, AParentNamesTheChildrenWhoseLayoutChanged) {
    Tree tree;
    for (GameObject* object : {tree.root, tree.panel, tree.hidden}) object->LayoutChangesTaken();
    NewLayoutEpoch();
    const std::uint64_t stamp = tree.panel->LayoutChangedAt();
    tree.button->SetLocalPosition(tree.button->LocalPosition());
    tree.label->SetLocalScale(tree.label->LocalScale());
    tree.label->SetLocalEulerAngles(tree.label->LocalEulerAngles());
    tree.button->SetPosition(tree.button->Position());
    EXPECT_EQ(tree.panel->LayoutChangedAt(), stamp);
    EXPECT_TRUE(tree.panel->LayoutChangedChildren().empty());

    tree.button->SetLocalPosition({1, 0, 0});
    tree.button->SetLocalScale({2, 2, 2});
    tree.hiddenLabel->SetLocalPosition({0, 3, 0});
    EXPECT_EQ(Sorted(tree.panel->LayoutChangedChildren()), Sorted(std::vector{tree.button, tree.hidden}));
    EXPECT_EQ(Sorted(tree.root->LayoutChangedChildren()), Sorted(std::vector{tree.panel}));
    EXPECT_FALSE(tree.panel->LayoutChangedWhole()) << "only children moved";
    EXPECT_GE(tree.panel->LayoutChangedAt(), LayoutEpoch());

    Object::DestroyImmediate(tree.button);
    EXPECT_EQ(Sorted(tree.panel->LayoutChangedChildren()), Sorted(std::vector{tree.hidden}))
        << "a child that left is no longer named";
    EXPECT_TRUE(tree.panel->LayoutChangedWhole());
    tree.panel->LayoutChangesTaken();
    EXPECT_TRUE(tree.panel->LayoutChangedChildren().empty());
    EXPECT_FALSE(tree.panel->LayoutChangedWhole());
}

} // namespace
} // namespace SceneTest
