// The sounds the demo content ships: every sound of the sound table and two voices of each
// hero are in the asset list as built-in resources whose WAVE files hold a tone of the
// table's length, and the two musics are listed.

#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace Vek::Core {
namespace {

std::string ReadShippedSound(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

nlohmann::json ShippedJson(const std::string& path) {
    return nlohmann::json::parse(ReadShippedSound(path), nullptr, false);
}

TEST(ShippedSoundsTest, EverySoundAndHeroVoiceIsAListedToneOfItsLength) {
    const auto manifest = ShippedJson(std::string(VEK_BINARY_DIR) + "/content/assets/assets.json");
    ASSERT_TRUE(manifest.is_object());
    std::map<std::string, std::string> urls; // resource name -> url
    std::map<std::string, bool> listed;
    for (const char* list : {"resources", "bundles"})
        for (const auto& entry : manifest.value(list, nlohmann::json::array())) {
            listed[entry.value("name", std::string())] = true;
            if (std::string(list) == "resources") urls[entry.value("name", "")] = entry.value("url", "");
        }
    EXPECT_TRUE(listed["back_music"]);
    EXPECT_TRUE(listed["battle_back_music"]);

    const auto table = ShippedJson(std::string(VEK_SOURCE_DIR) + "/content/assets/sounds.json");
    ASSERT_TRUE(table.is_object());
    std::map<std::string, double> expected; // name -> seconds
    for (const auto& sound : table["sounds"]) expected[sound["name"]] = sound["seconds"];
    const auto heroes = ShippedJson(std::string(VEK_SOURCE_DIR) + "/content/config/hero.json");
    for (const auto& hero : heroes["rows"])
        for (const char* n : {"1", "2"})
            expected["audio_Hero_" + hero.value("asset", std::string()) + n] = table["heroVoice"]["seconds"];
    ASSERT_GT(expected.size(), 30u);

    for (const auto& [name, seconds] : expected) {
        SCOPED_TRACE(name);
        const auto url = urls.find(name);
        ASSERT_NE(url, urls.end()) << "not a built-in resource of the asset list";
        const auto clip = Engine::AudioClip::FromWave(
            name, ReadShippedSound(std::string(VEK_BINARY_DIR) + "/content/Resources/" + url->second));
        ASSERT_NE(clip, nullptr);
        EXPECT_NEAR(clip->length(), seconds, 0.001);
        float peak = 0;
        for (float sample : clip->data()) peak = std::max(peak, std::fabs(sample));
        EXPECT_GT(peak, 0.1f) << "a tone, not silence";
    }
}

} // namespace
} // namespace Vek::Core
