/*
 * Checks the helpers that encode asset lists, split name tags, pack revisions and build URLs and
 * paths, then the rules by which an asset manager merges a base list and an update list into one
 * table. The helper tests compare literal inputs with literal results. The merge tests encode
 * entries, pass the bytes to ParseInfo and read the table back through Info and InAssetsList. The
 * server settings and folders in AssetBundlePath are shared by the whole process, so the tests
 * that depend on them set them first.
 */
#include "DataFixture.h"

#include "data/AssetUrlUtil.h"
#include "data/PathUtil.h"
#include "data/ScriptTypeUtils.h"
#include "data/UriFormatter.h"

using namespace Vek;
using namespace Vek::Test;
using Core::AssetBundlePath;
using Core::AssetListCodec;
using Utils::AssetDataClass;

TEST(AssetListCodec, RoundTripsEntriesAndRejectsDamagedStreams) {
    // The values sit at awkward ends of their fields: 0xFFFFFFF0 is above the largest signed
    // 32-bit number and -2 is below zero, so treating either field with the wrong signedness would
    // change it on the way through.
    std::vector<AssetInfo> entries = {
        Entry("[6]BattleBundle", AssetSource::BundleRemote, 7, "battle/data", 1234, 0xFFFFFFF0u),
        Entry("ui_main", AssetSource::Resource, -2, "ui/main.json")};
    std::string bytes = AssetListCodec::Encode(entries);
    auto decoded = AssetListCodec::Decode(bytes);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->size(), 2u);
    EXPECT_EQ((*decoded)[0].name, "[6]BattleBundle");
    EXPECT_EQ((*decoded)[0].crc, 0xFFFFFFF0u) << "the checksum is unsigned 32-bit";
    EXPECT_EQ((*decoded)[0].bytes, 1234);
    EXPECT_EQ((*decoded)[1].ver, -2) << "versions are signed (sign-extended varints)";
    EXPECT_EQ((*decoded)[1].source, AssetSource::Resource);

    std::string error;
    // A stream cut short must give no list at all, not the entries that came before the cut, and
    // the reason goes to the optional error string.
    EXPECT_FALSE(AssetListCodec::Decode(bytes.substr(0, bytes.size() - 3), &error));
    EXPECT_NE(error, "");
    EXPECT_FALSE(AssetListCodec::Decode(std::string("\x08\x01", 2))) << "only field 1 entries may appear";
    EXPECT_TRUE(AssetListCodec::Decode("")->empty());
}

// A tag counts at the very start of the name, as a known number written without a leading zero. So
// [6]BattleBundle gives BundleData and BattleBundle, while [06]zero, x[6]inner and the unlisted
// numbers 14 and 99 come back as Object.
TEST(ScriptTypeUtils, SplitsKnownTagsOnly) {
    struct Case {
        std::string name;
        AssetDataClass type;
        std::string bare;
    } cases[] = {
        {"[6]BattleBundle", AssetDataClass::BundleData, "BattleBundle"},
        {"[0]avatar", AssetDataClass::AvatarData, "avatar"},
        {"[13]vars", AssetDataClass::GameVarSetting, "vars"},
        {"[7]atlas", AssetDataClass::UIAtlas, "atlas"},
        {"[99]thing", AssetDataClass::Object, "[99]thing"},
        {"[14]next", AssetDataClass::Object, "[14]next"},
        {"[06]zero", AssetDataClass::Object, "[06]zero"},
        {"x[6]inner", AssetDataClass::Object, "x[6]inner"},
        {"[a]b", AssetDataClass::Object, "[a]b"},
        {"[]b", AssetDataClass::Object, "[]b"},
        {"plain", AssetDataClass::Object, "plain"},
    };
    for (const auto& c : cases) {
        std::string bare;
        EXPECT_EQ(Utils::ScriptTypeUtils::SplitType(c.name, bare), c.type) << c.name;
        // The output string is filled for an untagged name too, with the name unchanged, so
        // callers can use it without looking at the type.
        EXPECT_EQ(bare, c.bare) << c.name;
        EXPECT_EQ(Utils::ScriptTypeUtils::GetType(c.name), c.type) << c.name;
    }
}

TEST(UriFormatter, PacksRevisionsBitwise) {
    struct Case {
        std::string revision;
        long packed;
    } cases[] = {
        {"1.2.3", 73731}, {"2.5", 151552},  {"1.16.0", 65536}, {"abc", 0},
        {"", 0},          {"1.x.3", 65539}, {"0.0.9", 9},
    };
    Core::UriFormatter formatter;
    for (const auto& c : cases) {
        EXPECT_EQ(Core::UriFormatter::PackRevision(c.revision), c.packed) << c.revision;
        EXPECT_EQ(formatter.Format("IVER", c.revision), std::to_string(c.packed)) << c.revision;
    }
    EXPECT_EQ(formatter.Format("", "1.2.3"), "1.2.3");
    // A placeholder with a format, {0:IVER}, packs its argument, while plain {0} inserts the same
    // argument as text. Index 5 is past the two arguments and expands to nothing, which leaves the
    // trailing slash.
    EXPECT_EQ(formatter.FormatPattern("a/{0:IVER}/{1}/{0}/{5}", {"1.2.3", "ios"}), "a/73731/ios/1.2.3/");
}

// Code 0 uses the first server address and puts a number in the path: the entry's own version for
// a bundle, the packed revision for the list. Codes 1 and 2 use the second address and put the
// revision in as text, so the entry version 7 does not appear there.
TEST(AssetBundlePath, UrlPatternsByCodeLanguage) {
    struct Case {
        int codeLang;
        std::string bundleUrl; // revision 1.2.3, android, ui/main, entry version 7
        std::string listUrl;   // revision 1.2.3, android
    } cases[] = {
        {0, "https://m/cdnroot/7/android/Bundle/ui/main.abpack",
         "https://m/cdnroot/73731/android/asset_list.bytes"},
        {1, "http://r/pnq/load/tw_1.2.3/tw/android/Bundle/ui/main.abpack",
         "http://r/pnq/load/tw_1.2.3/tw/android/asset_list.bytes"},
        {2, "http://r/pnq/load/yn_1.2.3/yn/android/Bundle/ui/main.abpack",
         "http://r/pnq/load/yn_1.2.3/yn/android/asset_list.bytes"},
    };
    // The manager is given a pointer to these preferences, so they are declared before it and
    // destroyed after it.
    Core::MemoryPreferences prefs;
    Core::AssetEnvironment env;
    env.prefs = &prefs;
    env.deviceType = 3;
    Core::AssetManager manager(env);
    for (const auto& c : cases) {
        // The settings are replaced while the manager already exists, so its URLs must be built
        // from the current settings at the time of the call.
        AssetBundlePath::Servers() = Core::ContentServerSettings{c.codeLang, "https://m", "http://r"};
        EXPECT_EQ(AssetBundlePath::GetServerPathFullPath("1.2.3", "android", "ui/main", 7).value_or("-"),
                  c.bundleUrl);
        EXPECT_EQ(manager.GetBundleUrl("1.2.3", "ui/main", 7).value_or("-"), c.bundleUrl);
        EXPECT_EQ(manager.ListUrl("1.2.3").value_or("-"), c.listUrl);
    }
    // Both server addresses are still set from the last case, so the missing URL comes from the
    // code alone.
    AssetBundlePath::Servers().codeLang = 3;
    EXPECT_FALSE(manager.ListUrl("1.2.3")) << "no content server, no URL";
    EXPECT_FALSE(manager.GetBundleUrl("1.2.3", "ui/main", 7));
    // Puts the shared settings back to their defaults so that the last case does not leak into
    // later tests.
    AssetBundlePath::Servers() = {};
}

TEST(AssetBundlePath, DeviceNamesAndLocalPaths) {
    EXPECT_EQ(Core::DeviceName(0), "undefine");
    EXPECT_EQ(Core::DeviceName(1), "ios");
    EXPECT_EQ(Core::DeviceName(2), "ios_low");
    EXPECT_EQ(Core::DeviceName(3), "android");
    AssetBundlePath::SetFolders("/app/streaming", "/data");
    EXPECT_EQ(AssetBundlePath::GetABBuildinPath("ui/main"), "/app/streaming/ui/main.abpack");
    EXPECT_EQ(AssetBundlePath::GetABHotUpdatePath("ui/main"), "/data/Bundle/ui/main.abpack");
    EXPECT_EQ(AssetBundlePath::GetResourcesPath("ui/main.prefab"), "ui/main");
    EXPECT_EQ(AssetBundlePath::GetResourcesPath(""), "");
    // Parent steps, absolute paths, drive letters and backslash forms are all refused, because
    // such a URL could name a file outside the asset folders.
    for (std::string bad : {"../x", "a/../../x", "/etc/passwd", "C:/x", "a\\..\\x"})
        EXPECT_FALSE(AssetBundlePath::IsContainedUrl(bad)) << bad;
    // Two dots inside a file name are not a parent step, so a plain search for them would refuse
    // too much.
    EXPECT_TRUE(AssetBundlePath::IsContainedUrl("ui/main..x"));
}

TEST(PathUtil, JoinsAndTrimsWithForwardSlashes) {
    // The leading separator does not count as a segment: trimming one level removes a, not an
    // empty piece before it.
    EXPECT_EQ(PathUtil::TrimBegin("\\a\\b\\c.txt", 1), "b/c.txt");
    EXPECT_EQ(PathUtil::Relate("a/b", "a/b/c/d"), "c/d");
    EXPECT_EQ(PathUtil::Relate("/a/b/", "\\a\\b\\c"), "c");
    EXPECT_EQ(PathUtil::Combine("root\\x", "y.abpack"), "root/x/y.abpack");
    EXPECT_EQ(PathUtil::TrimExt("a/b.c.d"), "a/b.c");
    EXPECT_EQ(PathUtil::Organize("a\\b/c"), "a/b/c");
}

TEST(AssetUrlUtil, HeroNames) {
    EXPECT_EQ(Core::AssetUrlUtil::HeroHeadPortrait("105"), "T_Hero_Head_105");
    EXPECT_EQ(Core::AssetUrlUtil::HeroCard("105"), "Hero_FullBody_105");
    // With true the suffix is 1 and the picker's 2 is ignored; with false the picker's number
    // becomes the suffix.
    EXPECT_EQ(Core::AssetUrlUtil::HeroAudioClipKey("105", true, [] { return 2; }), "audio_Hero_1051");
    EXPECT_EQ(Core::AssetUrlUtil::HeroAudioClipKey("105", false, [] { return 2; }), "audio_Hero_1052");
    // Without a picker the suffix is chosen at random, so the loop accepts either result and
    // checks that nothing outside 1 and 2 turns up.
    for (int i = 0; i < 20; ++i) {
        std::string key = Core::AssetUrlUtil::HeroAudioClipKey("7", false);
        EXPECT_TRUE(key == "audio_Hero_71" || key == "audio_Hero_72") << key;
    }
}

class MergeTest : public DataFixture {};

// Base entries go in first and the first of a name stays, even against a higher version later in
// the base list. An update entry replaces a stored one only with a greater version: 6 beats 5,
// while 5 and 4 do not. The option bundle is the exception, since an equal version in the update
// list still turns its source to BundleRemote.
TEST_F(MergeTest, MergeRules) {
    // Each case: base entries, update entries, then the expected table entries (name, ver, source).
    struct Expect {
        std::string name;
        int ver;
        AssetSource source;
    };
    struct Case {
        std::string what;
        std::vector<AssetInfo> base, update;
        std::vector<Expect> table;
        std::vector<std::string> absent;
    } cases[] = {
        {"equal version keeps the base entry",
         {Entry("xxx", AssetSource::Resource, 5, "base.json")},
         {Entry("xxx", AssetSource::BundleRemote, 5, "upd")},
         {{"xxx", 5, AssetSource::Resource}},
         {}},
        {"greater version replaces",
         {Entry("xxx", AssetSource::Resource, 5, "base.json")},
         {Entry("xxx", AssetSource::BundleRemote, 6, "upd")},
         {{"xxx", 6, AssetSource::BundleRemote}},
         {}},
        {"smaller version keeps the base",
         {Entry("xxx", AssetSource::Resource, 5)},
         {Entry("xxx", AssetSource::BundleRemote, 4)},
         {{"xxx", 5, AssetSource::Resource}},
         {}},
        {"the first of two base entries wins",
         {Entry("dup", AssetSource::Resource, 1), Entry("dup", AssetSource::BundleRemote, 9)},
         {},
         {{"dup", 1, AssetSource::Resource}},
         {}},
        {"short names are skipped, three characters enter",
         {Entry("ab", AssetSource::Resource, 1), Entry("abc", AssetSource::Resource, 1)},
         {Entry("xy", AssetSource::BundleRemote, 1)},
         {{"abc", 1, AssetSource::Resource}},
         {"ab", "xy"}},
        {"known tags are stripped",
         {Entry("[6]BattleBundle", AssetSource::BundleRemote, 1)},
         {Entry("[99]odd", AssetSource::BundleRemote, 1)},
         {{"BattleBundle", 1, AssetSource::BundleRemote}, {"[99]odd", 1, AssetSource::BundleRemote}},
         {"[6]BattleBundle"}},
        {"an option bundle named by the update list becomes remote; base-only stays",
         {Entry("opt1", AssetSource::BundleOption, 1), Entry("opt2", AssetSource::BundleOption, 1)},
         {Entry("opt1", AssetSource::BundleOption, 1)},
         {{"opt1", 1, AssetSource::BundleRemote}, {"opt2", 1, AssetSource::BundleOption}},
         {}},
        {"new update names are added",
         {},
         {Entry("fresh", AssetSource::BundleRemote, 3)},
         {{"fresh", 3, AssetSource::BundleRemote}},
         {}},
    };
    for (const auto& c : cases) {
        // Dropping the manager makes the next Manager() call build a new one; otherwise names
        // merged by earlier cases, such as xxx, would decide the later ones.
        manager_.reset();
        std::string base = Core::AssetListCodec::Encode(c.base),
                    update = Core::AssetListCodec::Encode(c.update);
        ASSERT_TRUE(Manager().ParseInfo(&base, &update, nullptr, nullptr)) << c.what;
        for (const auto& e : c.table) {
            auto info = Manager().Info(e.name);
            ASSERT_TRUE(info) << c.what << ": " << e.name;
            EXPECT_EQ(info->ver, e.ver) << c.what;
            EXPECT_EQ(info->source, e.source) << c.what;
            // The hash is taken from the name as stored, after a known tag is stripped, so
            // BattleBundle is hashed without its [6].
            EXPECT_EQ(info->hashCode, Core::NameHash(e.name)) << c.what;
        }
        for (const auto& name : c.absent)
            EXPECT_FALSE(Manager().InAssetsList(name)) << c.what << ": " << name;
    }
    // Reads the table left by the last case of the loop, so the case that adds fresh has to stay
    // last.
    EXPECT_EQ(Manager().Info("fresh")->type, AssetDataClass::Object);
}

TEST_F(MergeTest, SecondMergeKeepsEarlierEntriesAndMissingOrDamagedListsDoNothing) {
    std::string first = Core::AssetListCodec::Encode({Entry("old", AssetSource::Resource, 1)});
    std::string empty;
    ASSERT_TRUE(Manager().ParseInfo(&first, &empty, nullptr, nullptr));
    std::string second = Core::AssetListCodec::Encode({Entry("old", AssetSource::BundleRemote, 9)});
    // The second list goes in as the base. Its version 9 would win over 1 in the update pass, so
    // the position of the argument is what keeps the old entry.
    ASSERT_TRUE(Manager().ParseInfo(&second, &empty, nullptr, nullptr));
    EXPECT_EQ(Manager().Info("old")->ver, 1) << "the base pass never overrides a stored entry";

    // A null list means there is none to merge and is no error, unlike the damaged one below,
    // which fails the call although the update list beside it is good.
    EXPECT_TRUE(Manager().ParseInfo(nullptr, &second, nullptr, nullptr));
    std::string damaged = "\x0a\x50";
    std::string error;
    EXPECT_FALSE(Manager().ParseInfo(&damaged, &second, nullptr, &error));
    EXPECT_NE(error, "");
}
