#pragma once
// What the configuration manager knows of a row class: the name it is registered
// under, its blob, its key type and how a row gives its key. The row classes are
// generated message classes, so this description lives beside them as one
// specialisation per class:
//
//   template <> struct ConfigRow<PB::Exp> {
//       static constexpr std::string_view fullName = "Vek.Core.Exp";
//       static constexpr ConfigPathAttribute path{"hero_exp"};
//       using Key = std::int32_t;
//       static Key KeyOf(const PB::Exp& row) { return row.level(); }
//   };
//
// VEK_CONFIG_ROW writes that for the usual case.

#include "data/config/ConfigPathAttribute.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Vek::Core {

namespace PB {
struct MessageDescriptor;
class Message;
} // namespace PB

template <class T>
struct ConfigRow; // specialised per row class

// A row class as tools see it at run time.
struct RowClassInfo {
    std::string_view fullName;
    std::string_view assetName;
    const PB::MessageDescriptor* descriptor;
    // The row's key as text (the row is of the described class).
    std::string (*keyText)(const PB::Message& row);
};

// Key formulas are computed in signed 32-bit arithmetic that wraps like the
// original tables' tooling, without undefined overflow: the terms are multiplied
// and added as unsigned values (write the factors as unsigned literals) and the
// sum is read back as signed.
constexpr std::int32_t KeyFormula(std::uint32_t wrapped) { return static_cast<std::int32_t>(wrapped); }

// The tools' description of row class T (its ConfigRow specialisation must be seen).
template <class T>
constexpr RowClassInfo RowClassInfoOf() {
    return {ConfigRow<T>::fullName, ConfigRow<T>::path.assetName, &T::kDescriptor,
            [](const PB::Message& row) -> std::string {
                const auto key = ConfigRow<T>::KeyOf(static_cast<const T&>(row));
                if constexpr (std::is_convertible_v<decltype(key), std::string>)
                    return key;
                else
                    return std::to_string(key);
            }};
}

// A row class whose rows give keys of type K: its ConfigRow names its table and blob,
// and Key is the row's key.
template <class T, class K>
concept IKey = requires(const T& row) {
    { ConfigRow<T>::fullName } -> std::convertible_to<std::string_view>;
    { ConfigRow<T>::path } -> std::convertible_to<ConfigPathAttribute>;
    requires std::same_as<typename ConfigRow<T>::Key, K>;
    { ConfigRow<T>::KeyOf(row) } -> std::convertible_to<K>;
};

} // namespace Vek::Core

// One row class: its class, the namespace it is registered in ("" for none), its
// blob name, key type and the key expression over `row`.
#define VEK_CONFIG_ROW(Class, Namespace, Blob, KeyType, ...)                      \
    template <>                                                                   \
    struct Vek::Core::ConfigRow<Vek::Core::PB::Class> {                           \
        static constexpr std::string_view fullName =                              \
            (sizeof(Namespace) > 1 ? Namespace "." #Class : #Class);              \
        static constexpr ConfigPathAttribute path{Blob};                          \
        using Key = KeyType;                                                      \
        static Key KeyOf(const Vek::Core::PB::Class& row) { return __VA_ARGS__; } \
    }
