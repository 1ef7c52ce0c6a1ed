#pragma once
// Small helpers shared by views: a text line with the Windows line end, and putting a
// text on the device clipboard.

#include "core/Hook.h"
#include "ui/text/TextBuilder.h"

#include <functional>
#include <string>
#include <string_view>

namespace Vek::Utils {

class ClassUtil {
public:
    static TextBuilder& AppendLineEx(TextBuilder& builder, std::string_view line) {
        return builder.Str(line).Str("\r\n");
    }
};

class CopyUtil {
public:
    static constexpr int kCopiedMessage = 2072;
    static constexpr const char* kClipboardClass = "com.vek.client.Clipboard";
    // The platform's clipboard ("SetCopyBufferString" of the client's clipboard class on
    // Android) and the way the copy is confirmed to the player (system message 2072).
    static Core::Hook<void(const std::string&)> setCopyBufferString;
    static Core::Hook<void(int messageId)> showSysmsg;

    static void CopyText(const std::string& text);
};

} // namespace Vek::Utils
