#pragma once
// The sensitive-word trie as the filter walks it: a flat list of items addressed by
// 16-bit index, item 0 the root, which maps a word's first character to its node.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Vek::Core::PB {
class HarmonyNodeItem;
}

namespace Vek::Module::Harmony {

constexpr std::uint16_t NotFound = 65535;

class IHarmonyItem {
public:
    virtual ~IHarmonyItem() = default;
    // Index of the child item of `key`, or NotFound.
    virtual std::uint16_t Next(std::uint16_t key) const = 0;
    virtual std::uint16_t Key() const = 0;
    virtual bool Leaf() const = 0;
};

using HarmonyItemList = std::vector<std::unique_ptr<IHarmonyItem>>;

class HarmonyRootItem final : public IHarmonyItem {
public:
    std::uint16_t Next(std::uint16_t key) const override;
    std::uint16_t Key() const override { return 0; }
    bool Leaf() const override { return false; }
    void Add(std::uint16_t key, std::uint16_t idx) { items[key] = idx; }

    std::map<std::uint16_t, std::uint16_t> items;
};

class HarmonyBranchItem final : public IHarmonyItem {
public:
    HarmonyBranchItem(const Core::PB::HarmonyNodeItem& node, const HarmonyItemList& list);
    std::uint16_t Next(std::uint16_t key) const override;
    std::uint16_t Key() const override { return key; }
    bool Leaf() const override { return leaf; }

    std::uint16_t key = 0;
    bool leaf = false;
    std::vector<std::uint16_t> nexts;
    const HarmonyItemList& list;
};

// One match cursor: the item it stands on and where in the text its match began.
// The position is 32 bits wide: a pasted text longer than 65535 units must not mask
// the wrong characters.
struct HarmonyWorm {
    std::uint16_t node = 0;
    std::uint32_t beginIndex = 0;
};

} // namespace Vek::Module::Harmony
