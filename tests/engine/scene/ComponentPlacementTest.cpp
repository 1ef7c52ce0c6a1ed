#include "SceneFixture.h"

#include "engine/scene/BlockArena.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace SceneTest {
namespace {

using ComponentPlacement = SceneFixture;

// Sizes around the base, the line, and past the largest block the arena cuts.
template <std::size_t Bytes>
class PlacedPayload : public CloneableComponent<PlacedPayload<Bytes>> {
public:
    std::array<std::byte, Bytes> payload{};
};

class alignas(128) WidelyAlignedPayload : public Component {
public:
    std::array<std::byte, 8> payload{};
};

bool StartsOn(const void* address, std::uintptr_t boundary) {
    return reinterpret_cast<std::uintptr_t>(address) % boundary == 0;
}

// The frame fetches one line per component ahead of its turn; that line must hold the
// component's start, however it was made.
TEST_F(ComponentPlacement, EveryComponentStartsOnACacheLineHoweverItWasMade) {
    GameObject* original = GameObject::Create("Original");
    const std::vector<Component*> made = {
        original->AddComponent<PlacedPayload<1>>(),   original->AddComponent<PlacedPayload<16>>(),
        original->AddComponent<PlacedPayload<100>>(), original->AddComponent<PlacedPayload<2000>>(),
        original->AddComponent<PlacedPayload<1>>(),   original->AddComponent<WidelyAlignedPayload>(),
    };
    for (Component* component : made) EXPECT_TRUE(StartsOn(component, 64)) << component->FullTypeName();
    EXPECT_TRUE(StartsOn(made.back(), 128));

    Object::DestroyImmediate(made[0]); // its block is handed to the next one of its size
    EXPECT_TRUE(StartsOn(original->AddComponent<PlacedPayload<1>>(), 64));

    GameObject* copy = Object::Instantiate(*original);
    ASSERT_EQ(copy->ComponentCount(), 5u); // all but the one that is not cloneable
    for (std::size_t i = 0; i < copy->ComponentCount(); ++i)
        EXPECT_TRUE(StartsOn(copy->ComponentAt(i), 64)) << copy->ComponentAt(i)->FullTypeName();
}

// A frame walks components in the order they were made, and memory in the same order if
// they were cut one after another. Once every block of a size is free again (a scene torn
// down), the next ones are cut in order again rather than handed back in the reverse order
// of the teardown.
TEST_F(ComponentPlacement, AfterATeardownComponentsAreLaidOutInTheOrderTheyAreMade) {
    if (!Vek::Engine::detail::kBlocksFromArena) GTEST_SKIP() << "every block is the heap's own here";
    using Sized = PlacedPayload<700>; // a size no other test makes
    const auto makeRow = [] {
        GameObject* row = GameObject::Create("Row");
        std::vector<std::uintptr_t> addresses;
        for (int i = 0; i < 8; ++i)
            addresses.push_back(reinterpret_cast<std::uintptr_t>(row->AddComponent<Sized>()));
        return std::make_pair(row, addresses);
    };
    auto [first, firstAddresses] = makeRow();
    EXPECT_TRUE(std::is_sorted(firstAddresses.begin(), firstAddresses.end()));
    Object::DestroyImmediate(first); // frees the blocks in the order they were made
    auto [second, secondAddresses] = makeRow();
    EXPECT_TRUE(std::is_sorted(secondAddresses.begin(), secondAddresses.end()));
    EXPECT_EQ(secondAddresses, firstAddresses);
    Object::DestroyImmediate(second);
}

} // namespace
} // namespace SceneTest
