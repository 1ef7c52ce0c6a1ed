#include "loginview/RoleName.h"

#include "engine/ui/TextMetrics.h"

#include <array>

namespace Vek::Core {

namespace {

struct Range {
    char32_t first, last;
};

// Blocks above code 127 that hold no letters or digits: spaces, punctuation, symbols,
// arrows, box drawing, emoji and the full-width punctuation. Everything else above
// 127 counts as a letter, which holds for the scripts a role name is typed in.
constexpr std::array<Range, 22> kNotLetters{{
    {0x80, 0xBF},     {0xD7, 0xD7},       {0xF7, 0xF7},     {0x2000, 0x206F}, {0x20A0, 0x20CF},
    {0x2100, 0x214F}, {0x2190, 0x23FF},   {0x2400, 0x24FF}, {0x2500, 0x27BF}, {0x27C0, 0x2BFF},
    {0x2E00, 0x2E7F}, {0x3000, 0x3004},   {0x3008, 0x3020}, {0x3030, 0x3030}, {0x303D, 0x303D},
    {0xFE10, 0xFE6F}, {0xFF00, 0xFF0F},   {0xFF1A, 0xFF20}, {0xFF3B, 0xFF40}, {0xFF5B, 0xFF65},
    {0xFFF0, 0xFFFF}, {0x1F000, 0x1FAFF},
}};

} // namespace

bool RoleName::IsLetterOrDigit(char32_t c) {
    if (c < 128) return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    for (Range range : kNotLetters)
        if (c >= range.first && c <= range.last) return false;
    return true;
}

std::string RoleName::Clean(std::string_view input) {
    std::u32string kept;
    int weight = 0;
    for (char32_t c : Engine::DecodeUtf8(input)) {
        if (!IsLetterOrDigit(c)) continue;
        int w = c > 127 ? 2 : 1;
        if (weight + w > kMaxWeight) break;
        weight += w;
        kept.push_back(c);
    }
    return Engine::EncodeUtf8(kept);
}

int RoleName::Weight(std::string_view text) {
    int weight = 0;
    for (char32_t c : Engine::DecodeUtf8(text)) weight += c > 127 ? 2 : 1;
    return weight;
}

} // namespace Vek::Core
