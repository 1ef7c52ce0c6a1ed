#include "SceneFixture.h"

#include "engine/scene/ComponentCast.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace SceneTest {
namespace {
namespace Casts {

using ComponentCast = SceneFixture;

// A component whose Component part does not start the object: an interface comes first.
struct Tagged {
    virtual ~Tagged() = default;
    int tag = 7;
};
struct Unrelated {
    virtual ~Unrelated() = default;
};
struct Mixed : Tagged, Component {};
struct Plain : Component {};
struct Derived : Plain {};

// Every lookup is asked three times: the first works the answer out, the others are given
// the kept one.
TEST_F(ComponentCast, LookupsFindTheAskedPartOfEachComponentEveryTime) {
    GameObject* object = GameObject::Create("Mixed");
    auto* mixed = object->AddComponent<Mixed>();
    GameObject* other = GameObject::Create("Derived");
    auto* derived = other->AddComponent<Derived>();

    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Tagged* tagged = object->GetComponent<Tagged>();
        ASSERT_EQ(tagged, static_cast<Tagged*>(mixed)); // the interface part, not the Component one
        EXPECT_EQ(tagged->tag, 7);
        EXPECT_EQ(object->GetComponent<Mixed>(), mixed);
        EXPECT_EQ(object->GetComponent<Plain>(), nullptr);
        EXPECT_EQ(object->GetComponent<Unrelated>(), nullptr);
        EXPECT_EQ(other->GetComponent<Plain>(), derived);
        EXPECT_EQ(other->GetComponent<Derived>(), derived);
        EXPECT_EQ(other->GetComponent<Tagged>(), nullptr);
        EXPECT_EQ(other->GetComponent<Mixed>(), nullptr);
        EXPECT_EQ(object->GetComponents<Tagged>(), (std::vector<Tagged*>{mixed}));
        EXPECT_EQ(other->GetComponentInChildren<Mixed>(), nullptr);
    }
}

template <std::size_t N>
struct Numbered : Component {};

// More classes and asked classes than the kept answers have room for: answers push each
// other out, and each lookup must still tell its own class from every other.
template <std::size_t... I>
void ExpectEachFindsOnlyItsOwn(GameObject& object, std::index_sequence<I...>) {
    const std::vector<Component*> own{object.AddComponent<Numbered<I>>()...};
    for (int round = 0; round < 2; ++round) {
        std::size_t found = 0;
        const auto count = [&](Component* match, std::size_t index) {
            if (match == nullptr) return;
            EXPECT_EQ(match, own[index]) << "Numbered<" << index << ">";
            ++found;
        };
        // Asked for each class, the object's components answer in turn.
        (count(object.GetComponent<Numbered<I>>(), I), ...);
        for (std::size_t i = 0; i < own.size(); ++i) (count(CastComponent<Numbered<I>>(own[i]), I), ...);
        EXPECT_EQ(found, 2 * own.size()) << "round " << round;
    }
}

TEST_F(ComponentCast, ManyClassesAskedOfManyComponentsGetExactAnswers) {
    GameObject* object = GameObject::Create("Numbered");
    ExpectEachFindsOnlyItsOwn(*object, std::make_index_sequence<24>{});
}

} // namespace Casts
} // namespace
} // namespace SceneTest
