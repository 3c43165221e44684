/*
 * Draws the texture as one quad over the rect and can size that rect from the texture.
 */
#include "engine/ui/RawImage.h"
#include <cmath>
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::PopulateMesh(UiMesh& mesh) const {
    if (RectTransform* rt = rectTransform()) mesh.AddQuad(rt->rect(), uvRect, vertexColor());
}

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !texture) return;
    // With equal anchors the parent adds nothing, so sizeDelta is the size.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({std::round(texture->width() * uvRect.width), std::round(texture->height() * uvRect.height)});
}

}  // namespace engine
