/*
 * Turns a picture into a mask of inside and outside pixels and gives it to a RegionSearch, which
 * does the region finding. The constructors build the mask once, so later changes to the pixels do
 * not reach the search.
 */
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ImageProcessor.h"
#include <utility>
#include "engine/core/Log.h"

namespace VoskBase::Core::GameTemplates::Coloring {
namespace {

constexpr int WhiteRedAbove = 50;

// Only red is tested, and strictly: 50 is outside, 51 is inside. Alpha plays no part, so a clear
// pixel with a high red byte is inside.
std::vector<int> RedAbove(const engine::Color32* pixels, size_t count) {
    std::vector<int> inside(count);
    for (size_t i = 0; i < count; ++i) inside[i] = pixels[i].r > WhiteRedAbove ? 1 : 0;
    return inside;
}

std::shared_ptr<RegionSearch> FromTexture(const engine::TexturePtr& texture) {
    if (!texture) {
        engine::Log::Error("ImageProcessor: no texture");
        // An empty search in place of null lets the other methods use _search without a test.
        return std::make_shared<RegionSearch>(0, 0, std::vector<int>{});
    }
    const size_t count = static_cast<size_t>(texture->width()) * static_cast<size_t>(texture->height());
    return std::make_shared<RegionSearch>(texture->width(), texture->height(), RedAbove(std::as_const(*texture).RawPixels(), count));
}

}  // namespace

ImageProcessor::ImageProcessor(const engine::TexturePtr& texture) : RegionFinder(FromTexture(texture)) {}

// Delegating first means the search exists before AutoFindAllPixel uses it.
ImageProcessor::ImageProcessor(const engine::TexturePtr& texture, RegionList& regions) : ImageProcessor(texture) {
    regions = AutoFindAllPixel();
}

// The mask is as long as the pixel vector, so its size must equal width * height.
ImageProcessor::ImageProcessor(int width, int height, const std::vector<engine::Color32>& pixels)
    : RegionFinder(std::make_shared<RegionSearch>(width, height, RedAbove(pixels.data(), pixels.size()))) {}

RegionList ImageProcessor::AutoFindAllPixel() { return _search->FindAll(); }

Region ImageProcessor::FindContinuousPixels(int startX, int startY) {
    return _search->Grow(startX, startY, "ImageProcessor.FindContinuousPixels");
}

}  // namespace VoskBase::Core::GameTemplates::Coloring
