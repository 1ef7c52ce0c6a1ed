#pragma once
// The sensitive-word filter every typed text passes: whether a text holds a listed
// word (role names, renames, guild names, console input) and the text with every
// listed word masked by '*' (chat, mail, guild texts). Matching is exact on UTF-16
// code units: no case folding, no skipped spaces; overlapping and nested words are
// all masked, because every position starts a cursor and matched cursors go on.
//
// One pass per text with a fixed set of cursors made at initialisation; main thread
// only (the cursor sets are shared by the calls).

#include "core/Hook.h"
#include "core/IModel.h"
#include "login/HarmonyCheck.h"
#include "social/HarmonyItems.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vek::Engine {
class Injector;
}
namespace Vek::Core {
class ConfigManager;
}

namespace Vek::Module::Harmony {

class HarmonyConfig;

class HarmonyService final : public Core::IModel, public Core::IHarmonyCheck {
public:
    // Cursors per set when no listed word is longer; longer words get as many as their length.
    static constexpr std::size_t kWormCount = 16;
    static constexpr char16_t repl = u'*';

    // The instance made last (the filter of the running client).
    static Core::Hook<HarmonyService*> instance;

    HarmonyService();
    ~HarmonyService() override;

    Core::ConfigManager* cm = nullptr;
    void Inject(Engine::Injector& injector);

    // The trie from the custom table "harmony_words"; the cursor sets.
    void Initialize() override;
    // The same from a table at hand (tools and tests).
    void Initialize(const HarmonyConfig* config);
    void Cleanup() override;
    void Logout() override {}
    Core::InitState Status() const override { return status; }

    bool HarmonyCheck(const std::string& src) override;
    // The same text when no listed word occurs.
    std::string HarmonyReplace(const std::string& src);

    // Nothing for a missing table.
    void BuildTree(const HarmonyConfig* config);
    void SwapWorm();

    std::size_t WormCapacity() const { return fore.size(); }

private:
    // Moves cursor `worm` along `c` into the next set; the item it reaches, or NotFound.
    std::uint16_t Step(const HarmonyWorm& worm, char16_t c, std::size_t& filled);
    void Keep(HarmonyWorm worm, std::size_t& filled);

    Core::InitState status = Core::InitState::None;
    HarmonyItemList list;
    std::vector<HarmonyWorm> fore, back;
    std::size_t live = 0;
    std::size_t longestWord_ = 0;
};

} // namespace Vek::Module::Harmony
