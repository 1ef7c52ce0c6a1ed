#pragma once
// A word filter built the way the client gets it: the word list through the offline
// builder into the table's blob, the blob parsed into the custom table, the table
// into the service.

#include "data/config/RowListReader.h"
#include "social/HarmonyConfig.h"
#include "social/HarmonyService.h"
#include "social/HarmonyTreeBuilder.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace Vek::Module::Harmony::Testing {

inline std::vector<std::uint8_t> BlobOf(const std::string& wordList) {
    std::vector<std::string> problems;
    std::vector<std::uint8_t> blob;
    for (const auto& row : HarmonyRowsFromWordList(wordList, problems)) Core::AppendRow(blob, row);
    return blob;
}

struct Filter {
    explicit Filter(std::initializer_list<const char*> words) {
        std::string list;
        for (const char* word : words) list += std::string(word) + "\n";
        config.ParseBytes(BlobOf(list));
        service.Initialize(&config);
    }
    HarmonyConfig config;
    HarmonyService service;
};

} // namespace Vek::Module::Harmony::Testing
