#include "tools/pictures/LineSignature.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pictures {
namespace {

constexpr int InkThreshold = 128;  // what counts as drawn when finding the drawing's box
constexpr double Blur = 1.2;       // cells
// Ink deeper than this inside a solid shape (a pupil, a nose) is left out: a filled shape counts
// by its rim, like a drawn one, so filling or emptying an eye does not make a new drawing.
constexpr int Rim = 8;

/// True where the ink at (x, y) has paper within Rim pixels along a row or a column.
bool NearPaper(const std::vector<uint8_t>& line, int W, int H, int x, int y) {
    for (auto [dx, dy] : {std::pair{Rim, 0}, std::pair{-Rim, 0}, std::pair{0, Rim}, std::pair{0, -Rim}}) {
        int nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= W || ny >= H) return true;
        if (255 - line[static_cast<size_t>(nx) + static_cast<size_t>(ny) * W] < InkThreshold) return true;
    }
    return false;
}

void BlurAxis(std::vector<double>& v, int n, bool rows) {
    const int r = static_cast<int>(std::ceil(3 * Blur));
    std::vector<double> k(static_cast<size_t>(2 * r + 1));
    for (int i = -r; i <= r; ++i) k[static_cast<size_t>(i + r)] = std::exp(-0.5 * i * i / (Blur * Blur));
    std::vector<double> out(v.size(), 0.0);
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b) {
            double s = 0, w = 0;
            for (int i = -r; i <= r; ++i) {
                int c = b + i;
                if (c < 0 || c >= n) continue;
                size_t at = rows ? static_cast<size_t>(c) + static_cast<size_t>(a) * n : static_cast<size_t>(a) + static_cast<size_t>(c) * n;
                s += v[at] * k[static_cast<size_t>(i + r)];
                w += k[static_cast<size_t>(i + r)];
            }
            out[rows ? static_cast<size_t>(b) + static_cast<size_t>(a) * n : static_cast<size_t>(a) + static_cast<size_t>(b) * n] = s / w;
        }
    v.swap(out);
}

double Dot(const LineSignature& a, const LineSignature& b, bool mirror) {
    const int n = LineSignature::Side;
    double s = 0;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            s += double(a.cells[static_cast<size_t>(x + y * n)]) * b.cells[static_cast<size_t>((mirror ? n - 1 - x : x) + y * n)];
    return s;
}

}  // namespace

LineSignature MakeLineSignature(const std::vector<uint8_t>& line, int W, int H) {
    LineSignature sig;
    if (W <= 0 || H <= 0 || line.size() != static_cast<size_t>(W) * H) return sig;
    int x0 = W, y0 = H, x1 = -1, y1 = -1;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (255 - line[static_cast<size_t>(x) + static_cast<size_t>(y) * W] >= InkThreshold) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return sig;
    const int n = LineSignature::Side;
    const int bw = x1 - x0 + 1, bh = y1 - y0 + 1;
    // The box's longer side spans the grid; the shorter one is centred on it.
    const double scale = double(n) / std::max(bw, bh);
    const double ox = (n - bw * scale) / 2, oy = (n - bh * scale) / 2;
    std::vector<double> v(static_cast<size_t>(n) * n, 0.0);
    for (int y = y0; y <= y1; ++y) {
        int cy = std::clamp(static_cast<int>(oy + (y - y0) * scale), 0, n - 1);
        for (int x = x0; x <= x1; ++x) {
            int cx = std::clamp(static_cast<int>(ox + (x - x0) * scale), 0, n - 1);
            int ink = 255 - line[static_cast<size_t>(x) + static_cast<size_t>(y) * W];
            if (ink >= InkThreshold && !NearPaper(line, W, H, x, y)) continue;
            v[static_cast<size_t>(cx) + static_cast<size_t>(cy) * n] += ink;
        }
    }
    BlurAxis(v, n, true);
    BlurAxis(v, n, false);
    double mean = 0;
    for (double c : v) mean += c;
    mean /= double(v.size());
    double norm = 0;
    for (double& c : v) {
        c -= mean;
        norm += c * c;
    }
    if (norm <= 0) return sig;
    norm = std::sqrt(norm);
    sig.cells.resize(v.size());
    for (size_t i = 0; i < v.size(); ++i) sig.cells[i] = static_cast<float>(v[i] / norm);
    return sig;
}

double Similarity(const LineSignature& a, const LineSignature& b) {
    if (a.cells.size() != b.cells.size() || a.cells.empty()) return 0;
    return std::max(Dot(a, b, false), Dot(a, b, true));
}

}  // namespace pictures
