#pragma once
// Reading the account web API's JSON replies: a key counts only when it is present
// and its value is not null. A value of the wrong type throws std::invalid_argument
// naming the key, which the callers turn into an error state of that step. Only the platform library's
// sources include this header.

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

// A reply's token counts when it is there and is not null (JSON has no undefined).
inline bool CheckJTokenValid(const Json* token) { return token && !token->is_null(); }

// The value under `key` of an object, or null when absent or null.
inline const Json* Valid(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    const Json* token = it == object.end() ? nullptr : &*it;
    return CheckJTokenValid(token) ? token : nullptr;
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

// An array of integers; elements that are not integers are skipped.
inline std::vector<int> IntArray(const Json* value) {
    std::vector<int> result;
    if (!value || !value->is_array()) return result;
    for (const Json& element : *value)
        if (element.is_number_integer()) result.push_back(element.get<int>());
    return result;
}

} // namespace Vek::Core::PlatformJson
