#pragma once
// A process-wide identity per C++ type: the address of a per-type tag. Cheaper to
// hash and compare than std::type_index, and stable across translation units
// because the tag is an inline variable.

#include <string_view>
#include <type_traits>

namespace Vek::Engine {

using TypeId = const void*;

namespace Detail {
template <class T>
struct TypeTag {
    static constexpr char tag = 0;
};
} // namespace Detail

template <class T>
constexpr TypeId TypeIdOf() noexcept {
    return &Detail::TypeTag<std::remove_cvref_t<T>>::tag;
}

// The C++ spelling of a type, for log lines only ("Vek::Core::GameFlow").
template <class T>
std::string_view TypeNameOf() noexcept {
    std::string_view signature = __PRETTY_FUNCTION__;
    const std::size_t start = signature.find("T = ") + 4;
    const std::size_t end = signature.find_first_of(";]", start);
    return signature.substr(start, end - start);
}

} // namespace Vek::Engine
