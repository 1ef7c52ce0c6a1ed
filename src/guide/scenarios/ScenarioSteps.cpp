/*
 * Maps either of the lord's voice keys or portrait names to the one matching LordSex::Get();
 * voices count from 0, portraits from 1, so sex 0 gives zhugong0 and zhugong1.
 */
#include "guide/scenarios/ScenarioSteps.h"

namespace Vek::Module::Scenarios {

std::string LordAudio(const std::string& key) {
    if (key != "audio_newguide_zhugong0" && key != "audio_newguide_zhugong1") return key;
    return LordSex::Get() != 0 ? "audio_newguide_zhugong1" : "audio_newguide_zhugong0";
}

std::string LordPortrait(const std::string& url) {
    if (url != "Hero_FullBody_zhugong1" && url != "Hero_FullBody_zhugong2") return url;
    return LordSex::Get() != 0 ? "Hero_FullBody_zhugong2" : "Hero_FullBody_zhugong1";
}

} // namespace Vek::Module::Scenarios
