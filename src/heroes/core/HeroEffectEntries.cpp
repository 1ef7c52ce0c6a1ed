/*
 * Hands effect texts to a plugged parser, the one hook that Plug and Run share.
 */
#include "heroes/core/HeroEffectEntries.h"

#include "core/Hook.h"

namespace Vek::Module::Hero {
namespace {

// Built on first use, so a Plug during static start-up finds it ready.
Core::Hook<void(const std::string&, HeroEffectEntries&)>& Plugged() {
    static Core::Hook<void(const std::string&, HeroEffectEntries&)> parse{"HeroInfo.parseEffectEntries"};
    return parse;
}

} // namespace

void HeroEffectParser::Plug(Parse parse) {
    if (parse) Plugged() = std::move(parse);
}

void HeroEffectParser::Run(const std::string& text, HeroEffectEntries& into) { Plugged()(text, into); }

} // namespace Vek::Module::Hero
