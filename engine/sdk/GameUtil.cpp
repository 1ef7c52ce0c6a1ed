/*
 * Converts maps, lists and result records to and from flat texts joined by '&', and registers
 * action callbacks with the Java side. dictionaryToString() and PubstringToDictionary() are a
 * pair: the first escapes the separators and the second splits before it unescapes, so values may
 * contain them. The list and result formats have no escaping.
 */
#include "engine/sdk/GameUtil.h"

#include "engine/device/JavaBridge.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <string_view>

namespace Vek::Engine {
namespace {

// '%' is escaped along with the separators; otherwise a literal "%26" would come back as "&". For
// example, "a=b&50%" becomes "a%3Db%2650%25".
std::string Escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '%')
            out += "%25";
        else if (c == '&')
            out += "%26";
        else if (c == '=')
            out += "%3D";
        else
            out += c;
    }
    return out;
}

std::string Unescape(std::string_view text) {
    std::string out;
    // One pass, with output never scanned again, so "%2526" gives "%26" and not "&". Adding 2 plus
    // the loop's own step skips the three characters of a code; other '%' sequences are copied
    // unchanged.
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::string_view rest = text.substr(i);
        if (rest.starts_with("%25")) {
            out += '%';
            i += 2;
        } else if (rest.starts_with("%26")) {
            out += '&';
            i += 2;
        } else if (rest.starts_with("%3D")) {
            out += '=';
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Empty pieces are kept: "a&&b" gives "a", "" and "b". The views point into text, which must
// outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + 1)
        pieces.push_back(text.substr(start, at - start));
    pieces.push_back(text.substr(start));
    return pieces;
}

} // namespace

std::string GameUtil::dictionaryToString(const std::optional<TextMap>& map) {
    std::string out;
    if (!map) return out;
    for (const auto& [key, value] : *map) {
        // Each pair adds at least its '=', so out is empty only before the first pair, even when a
        // key is empty.
        if (!out.empty()) out += '&';
        out += Escape(key) + "=" + Escape(value);
    }
    return out;
}

TextMap GameUtil::PubstringToDictionary(const std::optional<std::string>& text) {
    TextMap map;
    if (!text || text->empty()) return map;
    for (std::string_view piece : Split(*text, '&')) {
        // A raw '=' can only be the divider in text from dictionaryToString(). Pieces without one
        // are skipped, and repeated keys are all kept in order.
        std::size_t at = piece.find('=');
        if (at == std::string_view::npos) continue;
        map.emplace_back(Unescape(piece.substr(0, at)), Unescape(piece.substr(at + 1)));
    }
    return map;
}

std::map<std::string, std::string> GameUtil::stringToDictionary(const std::optional<std::string>& text) {
    static constexpr std::string_view codeKey = "code=", msgKey = "&msg=", infoKey = "&info=";
    std::map<std::string, std::string> parts;
    if (!text || !std::string_view(*text).starts_with(codeKey)) return parts;
    // The text starts with "code=", so "&msg=" cannot be found before its end and the length below
    // cannot wrap.
    std::size_t msgAt = text->find(msgKey);
    if (msgAt == std::string::npos) return parts;
    parts["code"] = text->substr(codeKey.size(), msgAt - codeKey.size());
    std::string message = text->substr(msgAt + msgKey.size());
    // The last "&info=" counts, so a message may contain that marker: "code=0&msg=a&info=b&info=c"
    // gives msg "a&info=b" and info "c".
    std::size_t infoAt = message.rfind(infoKey);
    if (infoAt != std::string::npos) {
        parts["info"] = message.substr(infoAt + infoKey.size());
        message.resize(infoAt);
    }
    parts["msg"] = std::move(message);
    return parts;
}

std::string GameUtil::ListToString(const std::optional<std::vector<std::string>>& list) {
    std::string out;
    if (!list) return out;
    // Items are joined as they are, so one containing '&' is read back by StringToList() as two.
    for (std::size_t i = 0; i < list->size(); ++i) out += (i ? "&" : "") + (*list)[i];
    return out;
}

std::vector<std::string> GameUtil::StringToList(const std::optional<std::string>& text) {
    std::vector<std::string> list;
    if (!text || text->empty()) return list;
    for (std::string_view piece : Split(*text, '&')) list.emplace_back(piece);
    return list;
}

void GameUtil::registerActionCallback(int type, const Component& component, const std::string& functionName) {
    // A component without a game object registers under an empty name.
    const GameObject* object = component.GetGameObject();
    JavaBridge::CallStatic(ACTION_RESULT_CLASS, "registerActionResultCallback",
                           {type, object ? object->Name() : std::string(), functionName});
}

} // namespace Vek::Engine
