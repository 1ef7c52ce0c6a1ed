/*
 * Packs rectangles into a bin and, on top of that, textures into one image. PackTextures tries
 * growing square sizes; for each, PlaceAll builds a fresh packer and inserts the textures one by
 * one, and pixels are copied once a size holds them all. An insert scores the free rectangles,
 * takes the best and hands it to Place, which updates both the free and the used list. The free
 * rectangles may overlap one another, so after each placement all of those it touches must be
 * split before the next search.
 */
#include "widgets/effects/UITexturePacker.h"

#include <algorithm>
#include <utility>

namespace Vek::Module::Generic {

using Packer = UIAtlasMakerRuntime::UITexturePacker;

namespace {
// Equal rectangles count as contained in each other, which lets pruning drop duplicates.
bool IsContainedIn(const PackRect& a, const PackRect& b) {
    return a.x >= b.x && a.y >= b.y && a.x + a.width <= b.x + b.width && a.y + a.height <= b.y + b.height;
}

// Length of the overlap of [start1, end1] and [start2, end2]; 0 when they are apart.
long long CommonIntervalLength(int start1, int end1, int start2, int end2) {
    if (end1 < start2 || end2 < start1) return 0;
    return std::min(end1, end2) - std::max(start1, start2);
}
} // namespace

// Forgets earlier placements and starts with one free rectangle that covers the whole bin.
void Packer::Init(int width, int height, bool rotations) {
    binWidth = width;
    binHeight = height;
    allowRotations = rotations;
    usedRectangles.clear();
    freeRectangles.clear();
    freeRectangles.push_back({0, 0, width, height});
}

float Packer::Occupancy() const {
    // Summed in 64 bits, as the products can exceed int. Padding that was part of an inserted size
    // counts as used.
    long long used = 0;
    for (const PackRect& rect : usedRectangles) used += static_cast<long long>(rect.width) * rect.height;
    return static_cast<float>(used) / (static_cast<float>(binWidth) * static_cast<float>(binHeight));
}

// Adds up the edge length that touches the bin's sides or placed rectangles. A 10x5 rectangle at
// the origin of an empty 64x64 bin scores 5 for the left side and 10 for the bottom, 15 in all.
long long Packer::ContactPointScore(int x, int y, int width, int height) const {
    long long score = 0;
    if (x == 0 || x + width == binWidth) score += height;
    if (y == 0 || y + height == binHeight) score += width;
    for (const PackRect& used : usedRectangles) {
        if (used.x == x + width || used.x + used.width == x)
            score += CommonIntervalLength(used.y, used.y + used.height, y, y + height);
        if (used.y == y + height || used.y + used.height == y)
            score += CommonIntervalLength(used.x, used.x + used.width, x, x + width);
    }
    return score;
}

// Lower is better on both scores, for every heuristic.
std::optional<Packer::Score> Packer::ScoreAt(const PackRect& free, int width, int height,
                                             FreeRectChoiceHeuristic method) const {
    if (free.width < width || free.height < height) return std::nullopt;
    const long long leftoverX = free.width - width;
    const long long leftoverY = free.height - height;
    const long long shortSide = std::min(leftoverX, leftoverY);
    const long long longSide = std::max(leftoverX, leftoverY);
    switch (method) {
        case FreeRectChoiceHeuristic::RectBestShortSideFit:
            return Score{shortSide, longSide};
        case FreeRectChoiceHeuristic::RectBestLongSideFit:
            return Score{longSide, shortSide};
        case FreeRectChoiceHeuristic::RectBestAreaFit:
            // The first score is the area left over, the second breaks ties: a free 20x10
            // rectangle and a size of 8x6 give 200 - 48 = 152 and min(12, 4) = 4.
            return Score{
                static_cast<long long>(free.width) * free.height - static_cast<long long>(width) * height,
                shortSide};
        case FreeRectChoiceHeuristic::RectBottomLeftRule:
            // Prefers the lowest upper edge, then the leftmost place.
            return Score{free.y + height, free.x};
        case FreeRectChoiceHeuristic::RectContactPointRule:
            // More contact is better, so the sum is negated to fit the rule that lower wins.
            return Score{-ContactPointScore(free.x, free.y, width, height), 0};
    }
    return std::nullopt;
}

// Tries the size in the corner at x, y of each free rectangle, without changing the packer. With
// rotation allowed the sides are also tried swapped, and the returned rectangle then carries the
// swapped width and height.
std::optional<Packer::Position> Packer::FindPosition(int width, int height,
                                                     FreeRectChoiceHeuristic method) const {
    std::optional<Position> best;
    const auto consider = [&](const PackRect& free, int w, int h) {
        const std::optional<Score> score = ScoreAt(free, w, h, method);
        if (!score) return;
        // Strictly better only, so that the earlier free rectangle wins a tie.
        if (!best || score->first < best->score.first ||
            (score->first == best->score.first && score->second < best->score.second))
            best = Position{{free.x, free.y, w, h}, *score};
    };
    for (const PackRect& free : freeRectangles) {
        consider(free, width, height);
        if (allowRotations) consider(free, height, width);
    }
    return best;
}

PackRect Packer::Insert(int width, int height, FreeRectChoiceHeuristic method) {
    const std::optional<Position> position = FindPosition(width, height, method);
    // The default rectangle has height 0, the mark by which callers see that nothing was placed;
    // the free list is unchanged then, so another size can be tried at once.
    if (!position) return {};
    Place(position->rect);
    return position->rect;
}

void Packer::Insert(std::vector<Size>& sizes, std::vector<PackRect>& placed, FreeRectChoiceHeuristic method) {
    placed.clear();
    while (!sizes.empty()) {
        std::optional<Position> best;
        std::size_t bestIndex = 0;
        // The remaining sizes are scored afresh in each round, because the last placement has
        // changed the free list. On equal scores the earlier size wins.
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const std::optional<Position> position = FindPosition(sizes[i].width, sizes[i].height, method);
            if (position && (!best || position->score.first < best->score.first ||
                             (position->score.first == best->score.first &&
                              position->score.second < best->score.second))) {
                best = position;
                bestIndex = i;
            }
        }
        if (!best) return;
        Place(best->rect);
        placed.push_back(best->rect);
        sizes.erase(sizes.begin() + static_cast<std::ptrdiff_t>(bestIndex));
    }
}

void Packer::Place(const PackRect& placedRect) {
    // Pieces appended by a split lie outside the placed rectangle; they are not split again.
    std::size_t count = freeRectangles.size();
    // After an erase the next rectangle moves into index i, so i stays and the count shrinks
    // instead. The count covers just the rectangles present before the splits.
    for (std::size_t i = 0; i < count;) {
        if (SplitFreeNode(freeRectangles[i], placedRect)) {
            freeRectangles.erase(freeRectangles.begin() + static_cast<std::ptrdiff_t>(i));
            --count;
        } else {
            ++i;
        }
    }
    PruneFreeList();
    usedRectangles.push_back(placedRect);
}

// `free` is taken by value on purpose: the caller passes an element of freeRectangles, and the
// push_back calls below may reallocate that vector. Returns true when the caller has to remove the
// original. Rectangles that merely share an edge do not overlap and stay whole.
bool Packer::SplitFreeNode(PackRect free, const PackRect& used) {
    if (used.x >= free.x + free.width || used.x + used.width <= free.x || used.y >= free.y + free.height ||
        used.y + used.height <= free.y)
        return false;
    // The pieces span the full width or height of the free rectangle and so overlap each other.
    // Placing 33x17 at the origin of a free 64x64 leaves {0, 17, 64, 47} above and {33, 0, 31, 64}
    // to the right.
    if (used.x < free.x + free.width && used.x + used.width > free.x) {
        if (used.y > free.y && used.y < free.y + free.height)
            freeRectangles.push_back({free.x, free.y, free.width, used.y - free.y});
        if (used.y + used.height < free.y + free.height)
            freeRectangles.push_back(
                {free.x, used.y + used.height, free.width, free.y + free.height - (used.y + used.height)});
    }
    if (used.y < free.y + free.height && used.y + used.height > free.y) {
        if (used.x > free.x && used.x < free.x + free.width)
            freeRectangles.push_back({free.x, free.y, used.x - free.x, free.height});
        if (used.x + used.width < free.x + free.width)
            freeRectangles.push_back(
                {used.x + used.width, free.y, free.x + free.width - (used.x + used.width), free.height});
    }
    return true;
}

void Packer::PruneFreeList() {
    for (std::size_t i = 0; i < freeRectangles.size(); ++i) {
        for (std::size_t j = i + 1; j < freeRectangles.size(); ++j) {
            if (IsContainedIn(freeRectangles[i], freeRectangles[j])) {
                freeRectangles.erase(freeRectangles.begin() + static_cast<std::ptrdiff_t>(i));
                // At i = 0 this wraps round, and the loop's increment brings it back to 0, which
                // is well defined for an unsigned type. The break is needed because rectangle i is
                // gone.
                --i;
                break;
            }
            if (IsContainedIn(freeRectangles[j], freeRectangles[i])) {
                freeRectangles.erase(freeRectangles.begin() + static_cast<std::ptrdiff_t>(j));
                --j;
            }
        }
    }
}

namespace {
// Places every texture, trying to keep both paddings, then one, then none; empty when one
// does not fit at all.
std::optional<std::vector<Packer::Storage>> PlaceAll(const std::vector<Engine::TexturePtr>& textures,
                                                     int width, int height, int padding) {
    // Rotation stays off, since PackTextures copies pixels upright.
    Packer packer(width, height, false);
    std::vector<Packer::Storage> places(textures.size());
    for (std::size_t i = 0; i < textures.size(); ++i) {
        if (!textures[i]) continue;
        const int w = textures[i]->width();
        const int h = textures[i]->height();
        const struct {
            bool keepX, keepY;
        } tries[] = {{true, true}, {true, false}, {false, true}, {false, false}};
        bool placed = false;
        // Dropping padding lets a texture fill the bin exactly: 64x64 with padding 1 fails in a
        // 64x64 bin as 65x65, 65x64 and 64x65, then fits with none. The kept flags are stored so
        // that the padding can be taken off again.
        for (const auto& attempt : tries) {
            const PackRect rect =
                packer.Insert(w + (attempt.keepX ? padding : 0), h + (attempt.keepY ? padding : 0),
                              Packer::FreeRectChoiceHeuristic::RectBestAreaFit);
            if (rect.height == 0) continue;
            places[i] = {rect, attempt.keepX, attempt.keepY};
            placed = true;
            break;
        }
        if (!placed) return std::nullopt;
    }
    return places;
}
} // namespace

std::optional<std::vector<PackUV>> Packer::PackTextures(Engine::Texture2D& target,
                                                        const std::vector<Engine::TexturePtr>& textures,
                                                        int width, int height, int padding, int maxSize) {
    std::optional<std::vector<Storage>> places;
    for (;;) {
        // From 4x4 a failed try doubles one side to 8x4, and squaring makes it 8x8. With a maximum
        // of 4096, a failure at 4096x4096 gives 8192x4096; the swap turns it into 4096x8192,
        // squaring lifts both to 8192, and the search ends with no result.
        if (width > maxSize && height > maxSize) return std::nullopt;
        if (width > maxSize || height > maxSize) std::swap(width, height);
        if (forceSquareAtlas) {
            // Squaring must not lift the side past the maximum that the swap kept to.
            width = height = std::max(width, height);
            if (width > maxSize) return std::nullopt;
        }
        places = PlaceAll(textures, width, height, padding);
        if (places) break;
        if (width <= height)
            width *= 2;
        else
            height *= 2;
    }

    // The target is first changed here, so a failed search leaves it as it was. Its old pixels are
    // wiped, hence it must not be one of `textures`.
    target.Resize(width, height);
    target.Fill(Engine::Color::Clear());
    std::vector<PackUV> uvs(textures.size());
    for (std::size_t i = 0; i < textures.size(); ++i) {
        if (!textures[i]) continue;
        const Storage& place = (*places)[i];
        // Taking off the kept padding gives back the texture's own size. The padding lies to the
        // right and above, where the clear fill stays visible.
        const int contentWidth = place.rect.width - (place.paddingX ? padding : 0);
        const int contentHeight = place.rect.height - (place.paddingY ? padding : 0);
        // The rectangle counts from the bottom; the texture's rows from the top.
        const int top = height - place.rect.y - contentHeight;
        for (int row = 0; row < contentHeight; ++row)
            for (int column = 0; column < contentWidth; ++column)
                target.SetPixel(place.rect.x + column, top + row, textures[i]->GetPixel(column, row));
        // The fractions cover the content without its padding, still counted from the bottom. An
        // absent texture keeps zeros, so the result lines up with `textures` index by index.
        uvs[i] = {static_cast<float>(place.rect.x) / static_cast<float>(width),
                  static_cast<float>(place.rect.y) / static_cast<float>(height),
                  static_cast<float>(contentWidth) / static_cast<float>(width),
                  static_cast<float>(contentHeight) / static_cast<float>(height)};
    }
    target.Apply();
    return uvs;
}

} // namespace Vek::Module::Generic
