#include "engine/audio/ClipReader.h"
#include <algorithm>
#include <cmath>
#include "engine/audio/SoundFile.h"

namespace engine {

struct ClipReader::File {
    SoundFile sound;
    sf_count_t at = 0;  // the decoder's next frame
    File(const std::vector<unsigned char>& bytes) : sound(bytes.data(), bytes.size()) {}
};

ClipReader::ClipReader(AudioClipPtr clip)
    : _clip(std::move(clip)), _window(size_t(Block) * 2) {
    if (_clip && _clip->streamed()) _file = std::make_unique<File>(_clip->encoded());
}

ClipReader::~ClipReader() = default;

const float* ClipReader::Frame(int64_t i) {
    if (i < _first || i >= _first + _count) {
        // Backwards play wants the frames before i next, and the one after it to lerp towards.
        Fill(i < _first && i >= _first - Block ? std::max<int64_t>(0, i - Block + 2) : i);
        if (i < _first || i >= _first + _count) return _silence.data();
    }
    return &_window[size_t(i - _first) * 2];
}

void ClipReader::Fill(int64_t first) {
    _first = first;
    _count = 0;
    if (!_file || !_file->sound.ok() || first < 0 || first >= _clip->frameCount()) return;
    SNDFILE* sf = _file->sound.get();
    if (_file->at != first) {
        // Asked for a frame in an Ogg stream's last page, the sound library lands some frames
        // off: near the end it seeks to a point safely before and decodes up to the frame.
        const int64_t n = _clip->frameCount();
        const int64_t to = first > n - EndLead ? std::max<int64_t>(0, n - EndLead) : first;
        if (sf_seek(sf, to, SEEK_SET) != to) {
            _file->at = -1;
            return;
        }
        for (int64_t skip = first - to; skip > 0;) {
            sf_count_t got = sf_readf_float(sf, _window.data(), std::min<int64_t>(skip, Block));
            if (got <= 0) {
                _file->at = -1;
                return;
            }
            skip -= got;
        }
    }
    sf_count_t got = std::max<sf_count_t>(0, sf_readf_float(sf, _window.data(), Block));
    _file->at = first + got;
    // The file is outside bytes: the decoder's values are clamped as a decoded clip's are.
    for (size_t k = 0; k < size_t(got) * 2; ++k) {
        float& s = _window[k];
        s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
    }
    _count = got;
}

}  // namespace engine
