// Box-filtered mip levels: each level halves the one above (rounding down, at least 1).
#pragma once
#include "engine/core/Color.h"

namespace engine::mips {

/// Levels down to 1 x 1, level 0 included.
int LevelCount(int width, int height);
inline int LevelSize(int size, int level) { int s = size >> level; return s > 0 ? s : 1; }

void Downsample(const Color32* src, int srcW, int srcH, Color32* dst, int dstW, int dstH);
void Downsample(const Color* src, int srcW, int srcH, Color* dst, int dstW, int dstH);

}  // namespace engine::mips
