#pragma once
// Type tags at the start of list names ("[6]BattleBundle") name the data class of
// the asset; a known tag is removed from the name.

#include <string>
#include <string_view>

namespace Vek::Utils {

enum class AssetDataClass {
    Object, // the generic object class
    AvatarData,
    DungeonLevelData,
    ImperialCityData,
    NewbieGuideData,
    ScenariosData,
    UIAvatarClipData,
    BundleData,
    UIAtlas,
    BundleAudioData,
    LightmapDataList,
    NationWarBundle,
    BfieldBundle,
    MinionBundle,
    GameVarSetting,
};

std::string_view AssetDataClassName(AssetDataClass type);

class ScriptTypeUtils {
public:
    static AssetDataClass SplitType(std::string_view name, std::string& realName);
    static AssetDataClass GetType(std::string_view name);
};

} // namespace Vek::Utils
