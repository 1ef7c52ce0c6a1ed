// The flow's ports onto the built services, as the program plugs them.

#include "data/AssetManager.h"
#include "data/AudioClipManager.h"
#include "data/Preferences.h"
#include "engine/audio/AudioSource.h"
#include "flow/FlowServices.h"
#include "flow/ServicePorts.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace Vek::Core {
namespace {

// Builds a sound system on a sink that only records, so the tests can see what the asset list's
// port plays without any audio device.
class ServicePortsTest : public ::testing::Test {
protected:
    // Members are initialised in the order of their declaration: audio_ needs sink_, music_ refers
    // to a source that audio_ creates, and assets_ gets the address of prefs_. Reordering the
    // fields would hand out objects not yet built.
    ServicePortsTest()
        : audio_(sink_), music_(audio_.CreateSource("music")), assets_(AssetEnvironment{.prefs = &prefs_}) {}

    // The sound player with the game music a load answers.
    AudioClipManager Sound() {
        AudioClipManager::Setup setup;
        setup.system = &audio_;
        setup.audioSource = &music_;
        // The load answers within the call, so the music is already playing when PlayGameMusic
        // returns.
        setup.load = [](const std::string& name, bool, LoadCallback done) {
            done(name, Engine::AudioClip::Create(name, 22050, 1, 22050));
        };
        setup.now = [] { return 0.0; };
        return AudioClipManager(std::move(setup));
    }

    Engine::NullAudioSink sink_;
    Engine::AudioSystem audio_;
    Engine::AudioSource& music_;
    MemoryPreferences prefs_;
    AssetManager assets_;
};

TEST_F(ServicePortsTest, TheAssetListsPortStartsTheGameMusicOfTheRootsSoundPlayer) {
    AudioClipManager sound = Sound();
    FlowServices services;
    PlugBuiltServices(services, nullptr, &assets_, &sound, nullptr, nullptr, nullptr);
    services.assets->PlayGameMusic();
    ASSERT_TRUE(music_.isPlaying());
    // The clip carries the name the load was asked for, which proves that the player requested the
    // game music.
    EXPECT_EQ(music_.clip->Name(), AudioClipManager::kGameMusic);
}

TEST_F(ServicePortsTest, WithoutASoundPlayerTheAssetListStartsNoMusic) {
    FlowServices services;
    PlugBuiltServices(services, nullptr, &assets_, nullptr, nullptr, nullptr, nullptr);
    // The call has to be harmless with no player plugged in; the empty event list shows that
    // nothing reached the sink.
    services.assets->PlayGameMusic();
    EXPECT_TRUE(sink_.events.empty());
}

} // namespace
} // namespace Vek::Core
