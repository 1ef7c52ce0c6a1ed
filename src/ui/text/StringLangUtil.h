#pragma once
// Names for the text-table keys that compiled code uses in many places. Every name
// looks its text up at the moment it is read, so a reload or language switch shows.
// Lists are new on every read; the caller owns them.

#include <string>
#include <vector>

namespace Vek::Utils {

class StringLangUtil {
public:
    static const StringLangUtil& Instance();

#define VEK_LANG_TEXT(name, key) std::string name() const;
#define VEK_LANG_LIST(name, ...) std::vector<std::string> name() const;
#include "ui/text/StringLangKeys.inc"
#undef VEK_LANG_TEXT
#undef VEK_LANG_LIST

    // A fixed clock text, not a table key.
    std::string NW_TASK_TIME2() const;

#define VEK_LANG_TEXT(name, key) +1
#define VEK_LANG_LIST(name, ...)
    // The table's texts and the fixed clock text.
    static constexpr int kTextPropertyCount = 1
#include "ui/text/StringLangKeys.inc"
        ;
#undef VEK_LANG_TEXT
#undef VEK_LANG_LIST
#define VEK_LANG_TEXT(name, key)
#define VEK_LANG_LIST(name, ...) +1
    static constexpr int kListPropertyCount = 0
#include "ui/text/StringLangKeys.inc"
        ;
#undef VEK_LANG_TEXT
#undef VEK_LANG_LIST
};

} // namespace Vek::Utils
