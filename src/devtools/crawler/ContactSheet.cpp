/*
 * Builds a picture of thumbnails and an HTML page from the windows a walk reached. A first pass
 * over the screenshots reads just their headers to find the largest cell, which fixes the sheet's
 * size; a second decodes them one by one and averages them into their cells. The page is written
 * last, and only if the sheet was saved. Both follow the order of the window list, so a window's
 * index gives its thumbnail's place as well as its row number.
 */
#include "devtools/crawler/ContactSheet.h"

#include "devtools/crawler/InterfaceWalk.h"
#include "engine/render/UIRenderer.h"
#include "engine/ui/Texture2D.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

namespace Vek::Module::DevTools {
namespace {

// Each thumbnail is a screenshot shrunk this many times over, in rows of kColumns.
constexpr int kShrink = 5;
constexpr int kColumns = 6;
// Pixels between the cells and along the outer edge of the sheet.
constexpr int kGap = 4;

// Averages each kShrink x kShrink block of `shot` into one pixel of `sheet` at (left, top).
void PutThumbnail(const Engine::Texture2D& shot, Engine::Texture2D& sheet, int left, int top) {
    // Integer division drops the pixels left over at the right and bottom edges: a width of 1136
    // gives 227 columns and leaves out the last pixel. This also keeps every block below inside
    // the picture.
    const int width = shot.width() / kShrink;
    const int height = shot.height() / kShrink;
    const std::vector<std::uint8_t>& rgba = shot.Rgba();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < kShrink; ++dy)
                for (int dx = 0; dx < kShrink; ++dx) {
                    // Four bytes a pixel, row after row; the cast to size_t comes first so that
                    // the row offset is not computed in int.
                    const std::size_t at =
                        (static_cast<std::size_t>(y * kShrink + dy) * shot.width() + (x * kShrink + dx)) * 4;
                    for (int c = 0; c < 4; ++c) sum[c] += rgba[at + c];
                }
            // Divides by the 25 pixels and by 255 in one step, turning byte sums into channels
            // from 0 to 1: a fully white block sums to 6375 and gives 1.
            constexpr float kCount = kShrink * kShrink * 255.f;
            sheet.SetPixel(left + x, top + y,
                           Engine::Color{sum[0] / kCount, sum[1] / kCount, sum[2] / kCount, sum[3] / kCount});
        }
}

// The width and height a PNG file's header gives (its first chunk, IHDR, holds them as
// big-endian words); false when the file is no PNG.
bool PngSize(const std::filesystem::path& path, int& width, int& height) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Exactly the bytes needed: 8 of signature, 4 of chunk length, 4 of chunk type, then width at
    // 16 and height at 20. A shorter file fails the read.
    unsigned char head[24];
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    if (!std::equal(std::begin(kSignature), std::end(kSignature), head) ||
        std::string_view(reinterpret_cast<const char*>(head + 12), 4) != "IHDR")
        return false;
    // The bytes are widened to unsigned before the shift, as a high byte shifted as an int could
    // reach the sign bit. For example, 00 00 04 38 in hex reads as 1080.
    const auto word = [&head](int at) {
        return static_cast<std::uint32_t>(head[at]) << 24 | static_cast<std::uint32_t>(head[at + 1]) << 16 |
               static_cast<std::uint32_t>(head[at + 2]) << 8 | head[at + 3];
    };
    constexpr std::uint32_t kLargest = 1u << 16; // no screen is wider or taller
    // These sizes decide how large the sheet is, so a damaged header must not pass; the limit also
    // makes the casts to int lossless.
    if (word(16) == 0 || word(20) == 0 || word(16) > kLargest || word(20) > kLargest) return false;
    width = static_cast<int>(word(16));
    height = static_cast<int>(word(20));
    return true;
}

// Replaces the characters that would end text or a double-quoted attribute. It goes byte by byte,
// which leaves UTF-8 intact because the bytes of its multi-byte characters are never ASCII.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

bool WriteIndex(const std::filesystem::path& folder, const std::vector<ReachedWindow>& windows,
                const std::vector<WalkFinding>& findings, std::string& error) {
    std::ofstream html(folder / "index.html");
    html << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Every window reached</title>\n"
            "<style>body{font-family:sans-serif}td{vertical-align:top;padding:4px}"
            "img{width:256px}.finding{color:#a00}</style></head><body>\n"
         << "<h1>" << windows.size()
         << " windows reached</h1>\n<p><img src=\"contact.png\" style=\"width:100%\"></p>\n"
         << "<table>\n";
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const ReachedWindow& window = windows[i];
        std::string taps;
        for (const std::string& tap : window.taps) taps += "<li>" + Escaped(tap) + "</li>";
        // Numbers start at 1, so index 7 is shown as 8 and, with six columns, is the second
        // thumbnail of the second row.
        html << "<tr><td>" << i + 1 << "</td><td>";
        if (!window.shot.empty())
            html << "<a href=\"" << window.shot << "\"><img src=\"" << window.shot << "\"></a>";
        html << "</td><td><b>" << Escaped(window.key) << "</b> " << Escaped(window.name) << "<br>"
             << (window.taps.empty() ? "open at play" : "taps:<ol>" + taps + "</ol>");
        // Findings are matched by the window's key, not its name, and keep the order they were
        // given in.
        for (const WalkFinding& finding : findings)
            if (finding.window == window.key)
                html << "<div class=\"finding\">" << Escaped(finding.what) << "</div>";
        html << "</td></tr>\n";
    }
    html << "</table></body></html>\n";
    // A failed open or write leaves the stream in a failed state, so one test here covers the ones
    // above.
    if (!html) error = "cannot write " + (folder / "index.html").string();
    return static_cast<bool>(html);
}

} // namespace

bool WriteContactSheet(const std::string& folder, const std::vector<ReachedWindow>& windows,
                       const std::vector<WalkFinding>& findings, std::string& error) {
    const std::filesystem::path at(folder);
    // The cells are sized from the pictures' headers, and each screenshot is then decoded,
    // shrunk into the sheet and dropped before the next: a walk reaches a hundred windows
    // and more, and their full-size pixels all at once would be hundreds of megabytes.
    std::vector<std::filesystem::path> shots;
    // Starting at 1 keeps the sheet's size positive when no screenshot could be measured.
    int cellWidth = 1, cellHeight = 1;
    for (const ReachedWindow& window : windows) {
        int width = 0, height = 0;
        const bool sized = !window.shot.empty() && PngSize(at / window.shot, width, height);
        if (sized) {
            cellWidth = std::max(cellWidth, width / kShrink);
            cellHeight = std::max(cellHeight, height / kShrink);
        }
        // An unusable screenshot still adds an empty path, so that later thumbnails keep the index
        // of their window.
        shots.push_back(sized ? at / window.shot : std::filesystem::path());
    }
    const int count = static_cast<int>(shots.size());
    // Fewer windows than kColumns make a narrower sheet. Eight windows give 6 columns and (8 + 5)
    // / 6 = 2 rows; none at all still give one empty cell.
    const int columns = std::max(1, std::min(kColumns, count));
    const int rows = std::max(1, (count + columns - 1) / columns);
    Engine::Texture2D sheet(columns * (cellWidth + kGap) + kGap, rows * (cellHeight + kGap) + kGap,
                            Engine::Color{0.15f, 0.15f, 0.15f, 1.f});
    for (int i = 0; i < count; ++i) {
        if (shots[i].empty()) continue;
        // A picture that fails to decode costs its own thumbnail, not the sheet, so the reason is
        // dropped and does not reach the caller's `error`.
        std::string ignored;
        const auto shot = Engine::ReadPng(shots[i].string(), &ignored);
        // A picture larger than its header said would spill out of its cell.
        if (shot && shot->width() / kShrink <= cellWidth && shot->height() / kShrink <= cellHeight)
            PutThumbnail(*shot, sheet, kGap + (i % columns) * (cellWidth + kGap),
                         kGap + (i / columns) * (cellHeight + kGap));
    }
    if (!Engine::WritePng(sheet, (at / "contact.png").string(), &error)) return false;
    return WriteIndex(at, windows, findings, error);
}

} // namespace Vek::Module::DevTools
