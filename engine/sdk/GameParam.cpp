/*
 * Encodes the map at construction, so later changes to it do not reach the parameter.
 */
#include "engine/sdk/GameParam.h"

#include "engine/sdk/GameUtil.h"

namespace Vek::Engine {

GameParam::GameParam(const TextMap& map)
    : _type(ParamType::kParamTypeStringMap), _strMapValue(GameUtil::dictionaryToString(map)) {}

} // namespace Vek::Engine
