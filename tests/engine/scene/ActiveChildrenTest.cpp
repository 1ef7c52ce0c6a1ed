#include "SceneFixture.h"

#include "engine/scene/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace SceneTest {
namespace {

using ActiveChildren = SceneFixture;

std::vector<GameObject*> KeptList(const GameObject& object) {
    const auto active = object.ActiveChildren();
    return {active.begin(), active.end()};
}

std::vector<GameObject*> FreshWalk(const GameObject& object) {
    std::vector<GameObject*> active;
    for (GameObject* child : object.Children())
        if (child->ActiveSelf()) active.push_back(child);
    return active;
}

// Every object of the scene, inactive ones and their subtrees included.
std::vector<GameObject*> AllObjects(const Scene& scene) {
    std::vector<GameObject*> all = scene.Roots();
    for (std::size_t i = 0; i < all.size(); ++i)
        for (GameObject* child : all[i]->Children()) all.push_back(child);
    return all;
}

std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
    std::vector<std::string> names;
    for (const GameObject* object : objects) names.push_back(object->Name());
    return names;
}

// Panel: A, B (inactive), C, D (with D1, D2 (inactive)); Other: X, Y (inactive).
struct Lists {
    GameObject* panel = GameObject::Create("Panel");
    GameObject* a = GameObject::Create("A", panel);
    GameObject* b = GameObject::Create("B", panel);
    GameObject* c = GameObject::Create("C", panel);
    GameObject* d = GameObject::Create("D", panel);
    GameObject* d1 = GameObject::Create("D1", d);
    GameObject* d2 = GameObject::Create("D2", d);
    GameObject* other = GameObject::Create("Other");
    GameObject* x = GameObject::Create("X", other);
    GameObject* y = GameObject::Create("Y", other);
    Lists() {
        b->SetActive(false);
        d2->SetActive(false);
        y->SetActive(false);
    }
};

// After each change, every object's kept list of active children is what a walk of all its
// children finds, in child order.
TEST_F(ActiveChildren, KeptListFollowsEveryChangeOfTheChildren) {
    struct Case {
        const char* what;
        std::function<void(Lists&)> change;
        std::vector<std::string> panelAfter; // the panel's active children afterwards
    };
    const Case cases[] = {
        {"child activated", [](Lists& t) { t.b->SetActive(true); }, {"A", "B", "C", "D"}},
        {"child deactivated", [](Lists& t) { t.c->SetActive(false); }, {"A", "D"}},
        {"flipped back and forth",
         [](Lists& t) {
             t.a->SetActive(false);
             t.b->SetActive(true);
             t.a->SetActive(true);
             t.b->SetActive(false);
         },
         {"A", "C", "D"}},
        {"inactive parent's child activated",
         [](Lists& t) {
             t.panel->SetActive(false);
             t.b->SetActive(true);
         },
         {"A", "B", "C", "D"}},
        {"added active", [](Lists& t) { GameObject::Create("E", t.panel); }, {"A", "C", "D", "E"}},
        {"added inactive", [](Lists& t) { t.y->SetParent(t.panel); }, {"A", "C", "D"}},
        {"reparented in", [](Lists& t) { t.x->SetParent(t.panel); }, {"A", "C", "D", "X"}},
        {"reparented out", [](Lists& t) { t.c->SetParent(t.other); }, {"A", "D"}},
        {"made a root", [](Lists& t) { t.a->SetParent(nullptr); }, {"C", "D"}},
        {"destroyed", [](Lists& t) { Object::DestroyImmediate(t.c); }, {"A", "D"}},
        {"destroyed inactive", [](Lists& t) { Object::DestroyImmediate(t.b); }, {"A", "C", "D"}},
        {"destroyed first to last",
         [](Lists& t) {
             Object::DestroyImmediate(t.a);
             Object::DestroyImmediate(t.b);
             Object::DestroyImmediate(t.c);
             GameObject::Create("E", t.panel);
         },
         {"D", "E"}},
        {"grandchild destroyed", [](Lists& t) { Object::DestroyImmediate(t.d1); }, {"A", "C", "D"}},
        {"moved first", [](Lists& t) { t.d->SetSiblingIndex(0); }, {"D", "A", "C"}},
        {"moved last", [](Lists& t) { t.a->SetSiblingIndex(-1); }, {"C", "D", "A"}},
        {"moved between", [](Lists& t) { t.d->SetSiblingIndex(1); }, {"A", "D", "C"}},
        {"inactive moved first", [](Lists& t) { t.b->SetSiblingIndex(0); }, {"A", "C", "D"}},
        // Each move puts the last child in the same narrow place, until no order key is left
        // between its neighbours and the list is numbered afresh.
        {"moved into one place many times",
         [](Lists& t) {
             for (int i = 0; i < 50; ++i) t.panel->Child(t.panel->ChildCount() - 1)->SetSiblingIndex(1);
             t.b->SetActive(true);
         },
         {"A", "C", "D", "B"}},
        {"copied",
         [](Lists& t) {
             Object::Instantiate(*t.panel, t.other);
             Object::Instantiate(*t.b, t.panel);
         },
         {"A", "C", "D"}},
        {"copy of an inactive tree activated",
         [](Lists& t) {
             GameObject* copy = Object::Instantiate(*t.d, t.panel);
             copy->FindChild("D2")->SetActive(true);
             copy->FindChild("D1")->SetActive(false);
         },
         {"A", "C", "D", "D"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lists tree;
        c.change(tree);
        EXPECT_EQ(Names(KeptList(*tree.panel)), c.panelAfter);
        for (GameObject* object : AllObjects(*scene)) {
            SCOPED_TRACE(object->Path());
            EXPECT_EQ(KeptList(*object), FreshWalk(*object));
        }
        for (GameObject* root : scene->Roots()) Object::DestroyImmediate(root);
    }
}

// A long list whose rows come and go from both ends, as a scrolled view's do, and are
// destroyed from the front: the kept list stays the walk's after every step.
TEST_F(ActiveChildren, KeptListOfALongListFollowsAScroll) {
    GameObject* column = GameObject::Create("Column");
    std::vector<GameObject*> rows;
    for (int i = 0; i < 200; ++i) {
        rows.push_back(GameObject::Create("Row" + std::to_string(i), column));
        rows.back()->SetActive(i < 10);
    }
    // The ten rows in view from `top` on are active.
    auto scrollTo = [&](std::size_t top) {
        for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->SetActive(i >= top && i < top + 10);
    };
    for (std::size_t top : {1u, 2u, 7u, 95u, 190u, 185u, 60u, 0u}) {
        scrollTo(top);
        ASSERT_EQ(KeptList(*column), FreshWalk(*column)) << "view at " << top;
    }
    scrollTo(40);
    for (std::size_t i = 0; i < 150; ++i) {
        Object::DestroyImmediate(rows[i]);
        ASSERT_EQ(KeptList(*column), FreshWalk(*column)) << "after row " << i;
    }
}

// What looks for components below an object passes over inactive children the same way.
TEST_F(ActiveChildren, ComponentsInChildrenSkipInactiveChildrenInOrder) {
    Lists tree;
    for (GameObject* object : {tree.a, tree.b, tree.c, tree.d, tree.d1, tree.d2})
        object->AddComponent<Recorder>(&journal, object->Name());
    tree.a->SetSiblingIndex(2);
    std::vector<std::string> found;
    for (Recorder* recorder : tree.panel->GetComponentsInChildren<Recorder>())
        found.push_back(recorder->GetGameObject()->Name());
    EXPECT_EQ(found, (std::vector<std::string>{"C", "A", "D", "D1"}));
    EXPECT_EQ(tree.panel->GetComponentsInChildren<Recorder>(true).size(), 6u);
}

} // namespace
} // namespace SceneTest
