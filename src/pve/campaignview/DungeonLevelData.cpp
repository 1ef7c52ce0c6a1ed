/*
 * Turns a chapter's map layout text into placement records, and applies such a placement to a
 * scene object. ParseDungeonLevelData walks the cells in file order and reads each named part
 * through the Trans helpers, which fall back to defaults for an absent part. A cell list, and an
 * id in each cell, are required.
 */
#include "pve/campaignview/DungeonLevelData.h"

#include "engine/scene/GameObject.h"

#include <nlohmann/json.hpp>

namespace Vek::Module::Dungeon {
namespace {

using Json = nlohmann::json;

Engine::Vector3 Vec(const Json& node, const char* key, Engine::Vector3 fallback) {
    const auto it = node.find(key);
    // A vector must be an array of exactly three entries: [1, 2] gives the fallback, while [1, 2,
    // "x"] throws in get and makes the whole parse fail.
    if (it == node.end() || !it->is_array() || it->size() != 3) return fallback;
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

DungeonLevelCellTrans Trans(const Json& node) {
    DungeonLevelCellTrans trans;
    if (!node.is_object()) return trans;
    trans.isShow = node.value("isShow", true);
    trans.p = Vec(node, "p", trans.p);
    trans.r = Vec(node, "r", trans.r);
    trans.s = Vec(node, "s", trans.s);
    return trans;
}

DungeonLevelCellTrans Trans(const Json& cell, const char* key) {
    const auto it = cell.find(key);
    return it == cell.end() ? DungeonLevelCellTrans{} : Trans(*it);
}

} // namespace

void DungeonLevelCellTrans::ApplyTo(Engine::GameObject& object) const {
    object.SetLocalPosition(p);
    object.SetLocalEulerAngles(r);
    object.SetLocalScale(s);
}

std::optional<DungeonLevelData> ParseDungeonLevelData(std::string_view text, std::string& error) {
    // A syntax error, a missing cellDatas or a missing id throws; the partly filled layout is then
    // dropped and the caller gets no result.
    try {
        const Json root = Json::parse(text);
        DungeonLevelData layout;
        for (const Json& cell : root.at("cellDatas")) {
            DungeonLevelCellData& data = layout.cellDatas.emplace_back();
            data.id = cell.at("id").get<int>();
            data.cellTran = Trans(cell, "cellTran");
            data.circleEffectTran = Trans(cell, "circleEffectTran");
            data.bigSoldierTran = Trans(cell, "bigSoldierTran");
            data.heroTran = Trans(cell, "heroTran");
            data.titleTran = Trans(cell, "titleTran");
            if (const auto it = cell.find("soldierTrans"); it != cell.end() && it->is_array())
                for (const Json& soldier : *it) data.soldierTrans.push_back(Trans(soldier));
        }
        return layout;
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

} // namespace Vek::Module::Dungeon
