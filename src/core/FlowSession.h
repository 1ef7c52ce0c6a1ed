#pragma once
// The flow states' key-value store for the whole run: what must outlive a state
// switch (states are new objects at every switch). Main thread only.

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

namespace Vek::Core {

class FlowSession {
public:
    // Adds or replaces. Texts are kept as std::string.
    template <class T>
    static void Set(std::string_view key, T value) {
        if constexpr (std::is_convertible_v<T, std::string_view> &&
                      !std::is_same_v<std::decay_t<T>, std::string>) {
            Table()[std::string(key)] = std::string(std::string_view(value));
        } else {
            Table()[std::string(key)] = std::move(value);
        }
    }

    // The value, or `fallback` when the key is absent or holds another type.
    template <class T>
    static T Get(std::string_view key, T fallback = T{}) {
        const auto found = Table().find(key);
        if (found == Table().end()) return fallback;
        if (const T* value = std::any_cast<T>(&found->second)) return *value;
        return fallback;
    }

    // Get, then remove the key (an absent key leaves the store unchanged).
    template <class T>
    static T Pop(std::string_view key, T fallback = T{}) {
        T value = Get<T>(key, std::move(fallback));
        UnSet(key);
        return value;
    }

    static void UnSet(std::string_view key);
    static bool Has(std::string_view key);

private:
    static std::map<std::string, std::any, std::less<>>& Table();
};

} // namespace Vek::Core
