/*
 * Carries one system line for the chat and unpacks the low four bits of its mask into flags.
 */
#pragma once
// The chat record of one system line.

#include <cstdint>
#include <string>

struct SysmsgVO {
    int id = 0;
    std::uint32_t chatFix = 0;
    std::string content;
    std::string preStr;
    bool WORLD = false;
    bool COUNTRY = false;
    bool GUILD = false;
    bool PERSONNAL = false;

    static SysmsgVO CreateInstance(int id, std::uint32_t fix, std::string content, std::string preStr) {
        // The braces fill the members in declaration order, so the two orders must match. A fix of
        // 5 sets WORLD (1) and GUILD (4).
        return {id,
                fix,
                std::move(content),
                std::move(preStr),
                (fix & 1) != 0,
                (fix & 2) != 0,
                (fix & 4) != 0,
                (fix & 8) != 0};
    }
};
