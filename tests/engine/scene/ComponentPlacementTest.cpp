#include "SceneFixture.h"

#include <array>
#include <cstdint>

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

} // namespace
} // namespace SceneTest
