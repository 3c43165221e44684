/*
 * Turns a picture's pixels into a mask of ones and zeros, one int per pixel, and hands it to a
 * RegionSearch that the split calls run on. The constructors differ only in where the pixels come
 * from and whether the split runs at once. Whole-picture splits and single grows share that one
 * search, so what one call takes is gone for the next.
 */
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/SplitTexture.h"
#include <utility>
#include "engine/core/Log.h"

namespace VoskBase::Core::GameTemplates::Coloring {
namespace {

// Strictly above: with threshold 10 an alpha of 10 gives 0 and 11 gives 1, while 255 or more
// leaves nothing inside.
std::vector<int> AlphaAbove(const engine::Color32* pixels, size_t count, int threshold) {
    std::vector<int> inside(count);
    for (size_t i = 0; i < count; ++i) inside[i] = pixels[i].a > threshold ? 1 : 0;
    return inside;
}

std::shared_ptr<RegionSearch> FromTexture(const engine::TexturePtr& texture, int threshold) {
    if (!texture) {
        engine::Log::Error("SplitTexture: no texture");
        // An empty 0 x 0 search rather than null, so the methods can use _search without a check.
        return std::make_shared<RegionSearch>(0, 0, std::vector<int>{});
    }
    const size_t count = static_cast<size_t>(texture->width()) * static_cast<size_t>(texture->height());
    return std::make_shared<RegionSearch>(texture->width(), texture->height(),
                                          AlphaAbove(std::as_const(*texture).RawPixels(), count, threshold));
}

}  // namespace

SplitTexture::SplitTexture(const engine::TexturePtr& texture, int threshold)
    : RegionFinder(FromTexture(texture, threshold)) {}

SplitTexture::SplitTexture(const engine::TexturePtr& texture, RegionList& regions, int threshold)
    : SplitTexture(texture, threshold) {
    regions = AutoSplit();
}

SplitTexture::SplitTexture(int width, int height, const std::vector<engine::Color32>& pixels, int threshold)
    : RegionFinder(std::make_shared<RegionSearch>(width, height, AlphaAbove(pixels.data(), pixels.size(), threshold))) {}

RegionList SplitTexture::AutoSplit() { return _search->FindAll(); }

engine::Task<RegionList> SplitTexture::AutoSplitAsync(int regionsPerFrame) {
    return RegionSearch::FindAllAsync(_search, regionsPerFrame);
}

Region SplitTexture::Split(int startX, int startY) { return _search->Grow(startX, startY, "SplitTexture.Split"); }

}  // namespace VoskBase::Core::GameTemplates::Coloring
