#pragma once
// Shared fixtures of the text tests: a text-asset source fed from strings, a log
// recorder, and a way to fill the one text table with known texts.

#include "engine/log/EngineLog.h"
#include "ui/text/Localized.h"
#include "ui/text/TextAssetSource.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Vek::Utils::Testing {

class FakeTextAssets : public ITextAssetSource {
public:
    std::map<std::string, std::string, std::less<>> builtIn;
    std::vector<std::pair<std::string, Answer>> pending; // bundle requests not answered yet

    std::optional<std::string> LoadBuiltIn(std::string_view name) override {
        if (auto it = builtIn.find(name); it != builtIn.end()) return it->second;
        return std::nullopt;
    }
    void LoadFromBundles(std::string_view name, Answer answer) override {
        pending.emplace_back(std::string(name), std::move(answer));
    }
};

class LogRecorder {
public:
    LogRecorder() {
        id_ = Engine::EngineLog::AddListener(
            [this](Engine::LogType type, std::string_view message, std::string_view, bool) {
                entries.emplace_back(type, std::string(message));
            });
    }
    ~LogRecorder() { Engine::EngineLog::RemoveListener(id_); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    int Count(Engine::LogType type, std::string_view text) const {
        int n = 0;
        for (const auto& [t, m] : entries)
            if (t == type && m.find(text) != std::string::npos) ++n;
        return n;
    }
    bool Has(std::string_view text) const {
        for (const auto& entry : entries)
            if (entry.second.find(text) != std::string::npos) return true;
        return false;
    }

    std::vector<std::pair<Engine::LogType, std::string>> entries;

private:
    int id_ = 0;
};

// Fills the table (column 0) with the given key/text lines.
inline void LoadTable(const std::vector<std::pair<std::string, std::string>>& rows) {
    std::string text;
    for (const auto& [key, value] : rows) text += key + ";" + value + "\n";
    Localized::Instance().ReadToDic(Localized::path, 0, text);
}

// Every key of the range maps to "t" followed by the key, so that tests can tell
// which key a text came from.
inline void LoadNumberedTable(int from, int to, std::vector<std::pair<std::string, std::string>> extra = {}) {
    for (int key = from; key <= to; ++key) extra.emplace_back(std::to_string(key), "t" + std::to_string(key));
    LoadTable(extra);
}

} // namespace Vek::Utils::Testing
