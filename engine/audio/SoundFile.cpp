/*
 * libsndfile reads the caller's bytes through callbacks that share one position, from the open in
 * the constructor to the close in the destructor, which is skipped if the open failed.
 */
#include "engine/audio/SoundFile.h"
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

using Io = SoundFile::Bytes;

sf_count_t FileLength(void* user) { return static_cast<Io*>(user)->size; }

sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    auto* f = static_cast<Io*>(user);
    sf_count_t base = whence == SEEK_CUR ? f->pos : whence == SEEK_END ? f->size : 0;
    sf_count_t to = base + offset;
    // A refused seek leaves the position unchanged; the end itself is allowed, and Read then
    // returns 0.
    if (to < 0 || to > f->size) return -1;
    f->pos = to;
    return f->pos;
}

sf_count_t Read(void* out, sf_count_t count, void* user) {
    auto* f = static_cast<Io*>(user);
    sf_count_t n = std::clamp<sf_count_t>(f->size - f->pos, 0, count);
    std::memcpy(out, f->data + f->pos, size_t(n));
    f->pos += n;
    return n;
}

sf_count_t Write(const void*, sf_count_t, void*) { return 0; }
sf_count_t Tell(void* user) { return static_cast<Io*>(user)->pos; }

}  // namespace

SoundFile::SoundFile(const void* data, size_t size)
    : _bytes{static_cast<const unsigned char*>(data), sf_count_t(size), 0} {
    static SF_VIRTUAL_IO io{FileLength, Seek, Read, Write, Tell};
    // The callbacks get &_bytes back, so this object must stay at its address while open.
    _sf = sf_open_virtual(&io, SFM_READ, &_info, &_bytes);
}

SoundFile::~SoundFile() {
    if (_sf) sf_close(_sf);
}

}  // namespace engine
