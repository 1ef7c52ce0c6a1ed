/*
 * Expands one key list into a getter per entry; each getter resolves its key through Text when
 * called, so the shared instance stores no texts.
 */
#include "ui/text/StringLangUtil.h"

#include "ui/text/Localized.h"

namespace Vek::Utils {

namespace {

std::vector<std::string> Texts(std::initializer_list<const char*> keys) {
    std::vector<std::string> texts;
    texts.reserve(keys.size());
    for (const char* key : keys) texts.push_back(Text(key));
    return texts;
}
} // namespace

const StringLangUtil& StringLangUtil::Instance() {
    static const StringLangUtil instance;
    return instance;
}

// The header gives these macros other bodies, so they are defined just before the include and
// undefined after it.
#define VEK_LANG_TEXT(name, key) \
    std::string StringLangUtil::name() const { return Text(key); }
#define VEK_LANG_LIST(name, ...) \
    std::vector<std::string> StringLangUtil::name() const { return Texts({__VA_ARGS__}); }
#include "ui/text/StringLangKeys.inc"
#undef VEK_LANG_TEXT
#undef VEK_LANG_LIST

std::string StringLangUtil::NW_TASK_TIME2() const { return "00:00:00"; }

} // namespace Vek::Utils
