/*
 * Checks which bundles may count as verified by building an asset list with one entry for each
 * situation, loading it into a real asset manager and asking the source about each name. No answer
 * means verified; otherwise the text gives the reason.
 */
#include "lua/LuaAssetSource.h"

#include "data/AssetInfo.h"
#include "data/AssetManager.h"

#include <gtest/gtest.h>

namespace Vek::Module {
namespace {

Core::AssetInfo Entry(std::string name, Core::AssetSource source, std::uint32_t crc) {
    Core::AssetInfo info;
    info.name = std::move(name);
    // Built from info.name because the parameter has just been moved from.
    info.url = "lua/" + info.name;
    info.source = source;
    // The same in every entry, so the cases differ in source and checksum alone.
    info.ver = 1;
    info.crc = crc;
    return info;
}

TEST(LuaAssetSourceTest, OnlyDownloadedBundlesUnderTheListsChecksumCountAsVerified) {
    using S = Core::AssetSource;
    const std::string list = Core::AssetListCodec::Encode({
        Entry("Remote", S::BundleRemote, 0x1234),
        Entry("Optional", S::BundleOption, 0x1234),
        Entry("NoChecksum", S::BundleRemote, 0),
        Entry("Shipped", S::BundleStreaming, 0x1234),
        Entry("Builtin", S::Resource, 0x1234),
    });
    Core::AssetManager assets(Core::AssetEnvironment{});
    ASSERT_TRUE(assets.ParseInfo(&list, &list, {}, nullptr));
    AssetManagerSource source(assets);
    const struct {
        const char* name;
        const char* reason; // null: verified
    } cases[] = {
        {"Remote", nullptr},
        {"Optional", nullptr},
        {"NoChecksum", "its asset-list entry carries no checksum"},
        {"Shipped", "it is not a downloaded bundle, so no checksum covers it"},
        {"Builtin", "it is not a downloaded bundle, so no checksum covers it"},
        {"Absent", "it is not in the asset list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::string> reason = source.Unverified(c.name);
        // GoogleTest evaluates the streamed part only when an expectation fails, so *reason in the
        // other branch is read just when there is a text in it.
        if (c.reason)
            EXPECT_EQ(reason, c.reason);
        else
            EXPECT_FALSE(reason) << *reason;
    }
    // Set after the source was built and still honoured, so the source asks the manager on each
    // call. The flag overrules the checksum: "Remote" was verified a moment ago.
    assets.ignoreUpdate = true;
    EXPECT_EQ(source.Unverified("Remote"), "bundles are read from the local folder without their checksum");
}

} // namespace
} // namespace Vek::Module
