#pragma once
// The effect entries a hero carries into battle are parsed from its effect texts by
// the battle AI, which owns their type; the hero record only caches them. Until the
// battle AI plugs its parser, the neutral default parses nothing.
//
//   HeroEffectParser::Plug([](const std::string& text, HeroEffectEntries& into) { ... });

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::Hero {

// Base of the battle AI's effect entry as the hero record holds it.
class HeroEffectEntry {
public:
    virtual ~HeroEffectEntry() = default;
};

using HeroEffectEntries = std::vector<std::shared_ptr<const HeroEffectEntry>>;

class HeroEffectParser {
public:
    // Appends the entries of one effect text ("id,target|id,target").
    using Parse = std::function<void(const std::string& text, HeroEffectEntries& into)>;

    static void Plug(Parse parse);
    static void Run(const std::string& text, HeroEffectEntries& into);
};

} // namespace Vek::Module::Hero
