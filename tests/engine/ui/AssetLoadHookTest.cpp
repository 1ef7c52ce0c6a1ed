// The widget toolkit's asset-load hook: a load goes to the installed loader with its name
// and asynchronous flag, and the answer comes back to the widget; with no loader yet (the
// asset list not read) the load names the asset in a warning and nothing answers.

#include "engine/log/EngineLog.h"
#include "engine/ui/UIAssetLoad.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {
namespace {

TEST(AssetLoadHookTest, ALoadGoesToTheInstalledLoaderAndWithoutOneIsNamedInAWarning) {
    std::vector<std::string> warnings;
    const int listener =
        EngineLog::AddListener([&warnings](LogType type, std::string_view message, std::string_view, bool) {
            if (type == LogType::Warning) warnings.emplace_back(message);
        });
    int answers = 0;
    const AssetLoadCallback count = [&answers](const std::string&, AssetPtr) { ++answers; };

    UIAssetLoad::Hook() = nullptr;
    UIAssetLoad::Load("UIAvatar_hero_102", true, count);
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(warnings, std::vector<std::string>{"no asset loader to load UIAvatar_hero_102"});

    std::vector<std::pair<std::string, bool>> asked;
    const auto shown = std::make_shared<TextAsset>("UIAvatar_hero_102", "frames");
    UIAssetLoad::Hook() = [&](const std::string& name, bool isResourceAsync, AssetLoadCallback callback) {
        asked.emplace_back(name, isResourceAsync);
        callback(name, shown);
    };
    AssetPtr received;
    UIAssetLoad::Load("UIAvatar_hero_102", false,
                      [&received](const std::string&, AssetPtr asset) { received = std::move(asset); });
    EXPECT_EQ(asked, (std::vector<std::pair<std::string, bool>>{{"UIAvatar_hero_102", false}}));
    EXPECT_EQ(received, shown);
    EXPECT_EQ(warnings.size(), 1u);

    UIAssetLoad::Hook() = nullptr;
    EngineLog::RemoveListener(listener);
}

} // namespace
} // namespace Vek::Engine
