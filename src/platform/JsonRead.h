#pragma once
// Reading the account web API's JSON replies: a key counts only when it is present
// and its value is not null. A value of the wrong type, or a missing value the step
// needs, throws std::invalid_argument naming the key, which the callers turn into an
// error state of that step. Only the platform library's sources include this header.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Vek::Core::PlatformJson {

using Json = nlohmann::json;

// The value under `key` of an object, or null when absent or null.
inline const Json* Valid(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

// A number for an integer field must fit it: converting a larger one (1e34 read as
// an int) is undefined, so it is refused like a value of the wrong type.
template <class T>
bool FitsInteger(const Json& value) {
    using Limits = std::numeric_limits<T>;
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::uint64_t(Limits::max());
    if (value.is_number_integer()) {
        const std::int64_t number = value.get<std::int64_t>();
        if (number < 0) return std::is_signed_v<T> && number >= std::int64_t(Limits::min());
        return std::uint64_t(number) <= std::uint64_t(Limits::max());
    }
    if (value.is_number_float()) {
        // Truncation toward zero must land inside T; NaN fails both tests.
        const double number = value.get<double>();
        return number > double(Limits::min()) - 1 && number < double(Limits::max()) + 1;
    }
    return true; // not a number: get() reports the type
}

// Sets `out` from the key, or to its empty value; true when the key was valid.
template <class T>
bool Read(const Json& object, std::string_view key, T& out) {
    if (const Json* value = Valid(object, key)) {
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            if (!FitsInteger<T>(*value))
                throw std::invalid_argument("\"" + std::string(key) + "\" is out of range");
        }
        try {
            out = value->get<T>();
        } catch (const nlohmann::json::exception&) {
            throw std::invalid_argument("\"" + std::string(key) + "\" has the wrong type (" +
                                        value->type_name() + ")");
        }
        return true;
    }
    out = T{};
    return false;
}

// Read for a key the step cannot go on without.
template <class T>
void Require(const Json& object, std::string_view key, T& out) {
    if (!Read(object, key, out)) throw std::invalid_argument("the reply has no \"" + std::string(key) + "\"");
}

// An array of integers; elements that are not integers are skipped.
inline std::vector<int> IntArray(const Json* value) {
    std::vector<int> result;
    if (!value || !value->is_array()) return result;
    for (const Json& element : *value)
        if (element.is_number_integer()) result.push_back(element.get<int>());
    return result;
}

} // namespace Vek::Core::PlatformJson
