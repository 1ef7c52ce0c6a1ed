/*
 * Finds and masks listed words in one pass over a text by moving cursors through a trie.
 * Initialize builds the node list, then sizes two cursor sets; for each character the live cursors
 * in fore step into back, a new one may start at the root, and the sets swap. HarmonyCheck and
 * HarmonyReplace share these sets and the live count, so one scan must end before another begins.
 * Before a tree is built and after Cleanup, texts pass unchanged.
 */
#include "social/HarmonyService.h"

#include "data/config/ConfigManager.h"
#include "engine/inject/Injector.h"
#include "proto/HarmonyNodeItem.h"
#include "social/HarmonyConfig.h"
#include "social/Utf16.h"

#include <algorithm>

namespace Vek::Module::Harmony {

Core::Hook<HarmonyService*> HarmonyService::instance{"HarmonyService.instance"};

HarmonyService::HarmonyService() { instance = this; }

HarmonyService::~HarmonyService() {
    // A newer service may have taken the slot; clearing it then would unregister that one.
    if (instance == this) instance = nullptr;
}

void HarmonyService::Inject(Engine::Injector& injector) {
    if (auto found = injector.Get<Core::ConfigManager>()) cm = found.get();
}

void HarmonyService::Initialize() { Initialize(cm ? cm->GetCustomConfig<HarmonyConfig>().get() : nullptr); }

void HarmonyService::Initialize(const HarmonyConfig* config) {
    // Runs first because it sets longestWord_, which sizes the cursor sets.
    BuildTree(config);
    // No cursor outlives the longest word, so one per character of it is enough.
    fore.assign(std::max(kWormCount, longestWord_), HarmonyWorm{});
    back.assign(fore.size(), HarmonyWorm{});
    status = Core::InitState::Inited;
}

void HarmonyService::Cleanup() {
    status = Core::InitState::None;
    fore.clear();
    back.clear();
    list.clear();
}

void HarmonyService::BuildTree(const HarmonyConfig* config) {
    if (config == nullptr) return;
    const auto& nodes = config->Items();
    list.clear();
    list.reserve(nodes.size());
    auto root = std::make_unique<HarmonyRootItem>();
    HarmonyRootItem* rootItem = root.get();
    list.push_back(std::move(root));
    // Stops at index 65534, so no real node can have the index that means NotFound.
    const std::size_t count = std::min<std::size_t>(nodes.size(), NotFound);
    // A node's depth is the length of the words through it; parents come first.
    std::vector<std::size_t> depth(count, 0);
    longestWord_ = 0;
    // Row 0 is the root, already in the list as its own type, so list indexes match row indexes
    // and the stored child indexes point at the right items.
    for (std::size_t i = 1; i < count; ++i) {
        list.push_back(std::make_unique<HarmonyBranchItem>(nodes[i], list));
        const std::uint32_t prev = nodes[i].prev();
        if (prev == 0)
            rootItem->Add(static_cast<std::uint16_t>(nodes[i].key()), static_cast<std::uint16_t>(i));
        // For the word "abc" the nodes get depths 1, 2 and 3, as depth[0] is 0.
        depth[i] = (prev < i ? depth[prev] : 0) + 1;
        longestWord_ = std::max(longestWord_, depth[i]);
    }
}

void HarmonyService::SwapWorm() { std::swap(fore, back); }

void HarmonyService::Keep(HarmonyWorm worm, std::size_t& filled) {
    // Only a damaged table can hold more live cursors than its longest word; the extra
    // ones are dropped rather than written past the set.
    if (filled < back.size()) back[filled++] = worm;
}

std::uint16_t HarmonyService::Step(const HarmonyWorm& worm, char16_t c, std::size_t& filled) {
    const std::uint16_t next = list[worm.node]->Next(c);
    if (next != NotFound) Keep({next, worm.beginIndex}, filled);
    return next;
}

bool HarmonyService::HarmonyCheck(const std::string& src) {
    if (list.empty() || src.empty() || fore.empty()) return false;
    const std::u16string text = ToUtf16(src);
    // Drops cursors left from the previous text, which an early return can leave behind.
    live = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char16_t c = text[index];
        std::size_t filled = 0;
        for (std::size_t j = 0; j < live; ++j) {
            const std::uint16_t next = Step(fore[j], c, filled);
            if (next != NotFound && list[next]->Leaf()) return true;
        }
        const std::uint16_t first = list[0]->Next(c);
        if (first != NotFound) {
            if (list[first]->Leaf()) return true;
            Keep({first, static_cast<std::uint32_t>(index)}, filled);
        }
        SwapWorm();
        live = filled;
    }
    return false;
}

std::string HarmonyService::HarmonyReplace(const std::string& src) {
    if (list.empty() || src.empty() || fore.empty()) return src;
    std::u16string text = ToUtf16(src);
    bool replaced = false;
    live = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Masks only ever reach back to i, so position i still holds its own character.
        const char16_t c = text[i];
        std::size_t filled = 0;
        for (std::size_t j = 0; j < live; ++j) {
            const HarmonyWorm worm = fore[j];
            const std::uint16_t next = Step(worm, c, filled);
            if (next != NotFound && list[next]->Leaf()) {
                // With the words "ab" and "bc", the text "abc" is masked whole: the cursor begun
                // at 0 fills 0 to 1, the one begun at 1 fills 1 to 2.
                std::fill(text.begin() + worm.beginIndex, text.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                          repl);
                replaced = true;
            }
        }
        const std::uint16_t first = list[0]->Next(c);
        if (first != NotFound) {
            if (list[first]->Leaf()) {
                text[i] = repl;
                replaced = true;
            }
            // Kept even when it is a leaf, so with the words "a" and "ab" the longer one is masked
            // too.
            Keep({first, static_cast<std::uint32_t>(i)}, filled);
        }
        SwapWorm();
        live = filled;
    }
    // Without a match the caller gets the original bytes, not a round trip through UTF-16.
    return replaced ? ToUtf8(text) : src;
}

} // namespace Vek::Module::Harmony
