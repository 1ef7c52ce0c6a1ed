#pragma once
// The fixed colour texts that text markup needs: the quality colours and the
// colour-id palette. The colour values, names and operations built on them live
// with the colour utilities; markup code only needs the texts.

#include <array>
#include <string_view>

namespace Vek::Utils {

struct ColorPalette {
    // Hexadecimal texts of the quality colours 0..10, mixed case kept as authored.
    static constexpr std::array<std::string_view, 11> ColorStrings{"000000", "FFFFFF", "11d311", "10AFEA",
                                                                   "EE73F3", "E88d21", "FF645C", "FFE11A",
                                                                   "FD367C", "FD6204", "4DFFCF"};

    // The colour-id palette (ids 0..19) as lower-case hexadecimal texts.
    static constexpr std::array<std::string_view, 20> COLOR_BY_ID_String{
        "ffffff", "ee73f3", "11d311", "d7bd70", "10afea", "806949", "e88d21", "ff645c", "c2b599", "ffe11a",
        "5a260e", "ffd16e", "b57239", "a96f40", "d8d5bb", "870a08", "f42d28", "fd367c", "fd6204", "4dffcf"};

    // The same palette as bracketed markup opening tags, entry for entry, so that an
    // id opens the colour the other tables give for it.
    static constexpr std::array<std::string_view, 20> COLOR_BY_ID_String2{
        "[ffffff]", "[ee73f3]", "[11d311]", "[d7bd70]", "[10afea]", "[806949]", "[e88d21]",
        "[ff645c]", "[c2b599]", "[ffe11a]", "[5a260e]", "[ffd16e]", "[b57239]", "[a96f40]",
        "[d8d5bb]", "[870a08]", "[f42d28]", "[fd367c]", "[fd6204]", "[4dffcf]"};

    static constexpr std::string_view kWhiteTag = "[ffffff]";

    // Opening tag of a colour id; ids outside the palette open white.
    static constexpr std::string_view ColorTagById(long long id) {
        return id >= 0 && id < static_cast<long long>(COLOR_BY_ID_String2.size()) ? COLOR_BY_ID_String2[id]
                                                                                  : kWhiteTag;
    }
    // Hexadecimal text of a colour id; ids outside the palette give white.
    static constexpr std::string_view ColorTextById(long long id) {
        return id >= 0 && id < static_cast<long long>(COLOR_BY_ID_String.size()) ? COLOR_BY_ID_String[id]
                                                                                 : COLOR_BY_ID_String[0];
    }
    // Hexadecimal text of a quality; qualities outside 0..10 give white.
    static constexpr std::string_view QualityText(long long quality) {
        return quality >= 0 && quality < static_cast<long long>(ColorStrings.size()) ? ColorStrings[quality]
                                                                                     : ColorStrings[1];
    }
};

} // namespace Vek::Utils
