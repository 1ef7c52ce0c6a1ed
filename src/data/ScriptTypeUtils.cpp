/*
 * Reads the numeric tag at the start of a list name and maps it to a data class. SplitType checks
 * the tag's form, then uses its number as an index into kTagged; a name without a known tag is an
 * Object and stays whole. AssetDataClassName goes from the class to its name by enum value.
 */
#include "data/ScriptTypeUtils.h"

#include <array>
#include <cctype>

namespace Vek::Utils {
namespace {

// The position is the tag number, so the order must not change: [0] is AvatarData, [6] BundleData,
// [13] GameVarSetting. Object has no tag.
constexpr std::array kTagged = {
    AssetDataClass::AvatarData,       AssetDataClass::DungeonLevelData, AssetDataClass::ImperialCityData,
    AssetDataClass::NewbieGuideData,  AssetDataClass::ScenariosData,    AssetDataClass::UIAvatarClipData,
    AssetDataClass::BundleData,       AssetDataClass::UIAtlas,          AssetDataClass::BundleAudioData,
    AssetDataClass::LightmapDataList, AssetDataClass::NationWarBundle,  AssetDataClass::BfieldBundle,
    AssetDataClass::MinionBundle,     AssetDataClass::GameVarSetting,
};

} // namespace

std::string_view AssetDataClassName(AssetDataClass type) {
    // Indexed by enum value, so the order must follow the enum. Object comes first, which puts
    // each name one above its tag: BundleData has tag 6 and index 7.
    constexpr std::array<std::string_view, 15> names = {
        "Object",          "AvatarData",      "DungeonLevelData", "ImperialCityData",
        "NewbieGuideData", "ScenariosData",   "UIAvatarClipData", "Vek.Module.Battle.BundleData",
        "UIAtlas",         "BundleAudioData", "LightmapDataList", "NationWarBundle",
        "BfieldBundle",    "MinionBundle",    "GameVarSetting",
    };
    return names[std::size_t(type)];
}

AssetDataClass ScriptTypeUtils::SplitType(std::string_view name, std::string& realName) {
    // Set first, so that each early return leaves the full name.
    realName = std::string(name);
    if (name.size() < 3 || name.front() != '[') return AssetDataClass::Object;
    std::size_t close = 1;
    while (close < name.size() && std::isdigit(static_cast<unsigned char>(name[close]))) ++close;
    // A close of 1 means no digits. The limit of 6 allows at most five, which keeps std::stoi
    // within range.
    if (close == 1 || close >= name.size() || name[close] != ']' || close > 6) return AssetDataClass::Object;
    // The tags are the exact texts "[0]".."[13]"; "[06]" is not one of them.
    if (close > 2 && name[1] == '0') return AssetDataClass::Object;
    // For "[12]x" close is 3, so "12" is read here and the name starts at index 4.
    int tag = std::stoi(std::string(name.substr(1, close - 1)));
    // "[14]x" is well formed but past the table, so it keeps its tag in the name.
    if (tag < 0 || std::size_t(tag) >= kTagged.size()) return AssetDataClass::Object;
    realName = std::string(name.substr(close + 1));
    return kTagged[std::size_t(tag)];
}

AssetDataClass ScriptTypeUtils::GetType(std::string_view name) {
    std::string ignored;
    return SplitType(name, ignored);
}

} // namespace Vek::Utils
