#include "heroes/core/HeroEffectEntries.h"

#include "core/PortDefault.h"

namespace Vek::Module::Hero {
namespace {

HeroEffectParser::Parse& Plugged() {
    static HeroEffectParser::Parse parse =
        Core::DefaultPort<void(const std::string&, HeroEffectEntries&)>("HeroInfo.parseEffectEntries");
    return parse;
}

} // namespace

void HeroEffectParser::Plug(Parse parse) {
    if (parse) Plugged() = std::move(parse);
}

void HeroEffectParser::Run(const std::string& text, HeroEffectEntries& into) { Plugged()(text, into); }

} // namespace Vek::Module::Hero
