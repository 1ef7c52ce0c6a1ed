#pragma once
// One tagged value handed to the analytics bridge and to the simulated SDK's
// functions: an integer, a float, a boolean, a text, or a text map carried in its
// encoded form (GameUtil::dictionaryToString).

#include "engine/sdk/PubCallback.h"

#include <cstdint>
#include <string>

namespace Vek::Engine {

enum class ParamType {
    kParamTypeNull = 0,
    kParamTypeInt = 1,
    kParamTypeFloat = 2,
    kParamTypeBool = 3,
    kParamTypeString = 4,
    kParamTypeStringMap = 5,
    kParamTypeMap = 6,
};

class GameParam {
public:
    GameParam() = default;
    explicit GameParam(std::int32_t value) : _type(ParamType::kParamTypeInt), _intValue(value) {}
    explicit GameParam(float value) : _type(ParamType::kParamTypeFloat), _floatValue(value) {}
    explicit GameParam(bool value) : _type(ParamType::kParamTypeBool), _boolValue(value) {}
    explicit GameParam(std::string value) : _type(ParamType::kParamTypeString), _strValue(std::move(value)) {}
    // A literal is a text, not a boolean.
    explicit GameParam(const char* value) : GameParam(std::string(value)) {}
    explicit GameParam(const TextMap& map);

    ParamType getCurrentType() const { return _type; }
    std::int32_t getIntValue() const { return _intValue; }
    float getFloatValue() const { return _floatValue; }
    bool getBoolValue() const { return _boolValue; }
    const std::string& getStringValue() const { return _strValue; }
    const std::string& getStrMapValue() const { return _strMapValue; }

private:
    ParamType _type = ParamType::kParamTypeNull;
    std::int32_t _intValue = 0;
    float _floatValue = 0;
    bool _boolValue = false;
    std::string _strValue;
    std::string _strMapValue;
};

} // namespace Vek::Engine
