// The sound library reading a file held in memory. Included by this module's sources only.
#pragma once
#include <sndfile.h>
#include <cstddef>

namespace engine {

/// Reads from bytes it does not own; they must outlive it. Closed on destruction.
class SoundFile {
public:
    SoundFile(const void* data, size_t size);
    ~SoundFile();
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    bool ok() const { return _sf != nullptr; }
    const SF_INFO& info() const { return _info; }
    SNDFILE* get() { return _sf; }

    struct Bytes {
        const unsigned char* data;
        sf_count_t size;
        sf_count_t pos;
    };

private:
    Bytes _bytes;
    SF_INFO _info{};
    SNDFILE* _sf = nullptr;
};

}  // namespace engine
