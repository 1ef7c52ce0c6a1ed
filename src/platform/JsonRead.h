#pragma once
// Reading the account web API's JSON replies: a key counts only when it is present
// and its value is not null. A value of the wrong type, or a missing value the step
// needs, throws std::invalid_argument naming the key, which the callers turn into an
// error state of that step. Only the platform library's sources include this header.

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Core::PlatformJson {

using Json = nlohmann::json;

// The value under `key` of an object, or null when absent or null.
inline const Json* Valid(const Json& object, std::string_view key)
{
    if (!object.is_object())
        return nullptr;
    auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    return &*it;
}

// Sets `out` from the key, or to its empty value; true when the key was valid.
template <class T>
bool Read(const Json& object, std::string_view key, T& out)
{
    if (const Json* value = Valid(object, key)) {
        try {
            out = value->get<T>();
        } catch (const nlohmann::json::exception&) {
            throw std::invalid_argument("\"" + std::string(key) + "\" has the wrong type (" + value->type_name() + ")");
        }
        return true;
    }
    out = T{};
    return false;
}

// Read for a key the step cannot go on without.
template <class T>
void Require(const Json& object, std::string_view key, T& out)
{
    if (!Read(object, key, out))
        throw std::invalid_argument("the reply has no \"" + std::string(key) + "\"");
}

// An array of integers; elements that are not integers are skipped.
inline std::vector<int> IntArray(const Json* value)
{
    std::vector<int> result;
    if (!value || !value->is_array())
        return result;
    for (const Json& element : *value)
        if (element.is_number_integer())
            result.push_back(element.get<int>());
    return result;
}

} // namespace Vek::Core::PlatformJson
