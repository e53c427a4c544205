#include "Platform/Audio/VorbisLoop.h"

#include <algorithm>
#include <utility>

namespace Platform {
namespace {

constexpr int LittleEndian = 0;
constexpr int BytesPerSample = 2;
constexpr int Signed = 1;

SDL_RWops* Bytes(void* source) {
    return static_cast<SDL_RWops*>(source);
}

constexpr ov_callbacks FromMemory{
    .read_func = [](void* into, std::size_t size, std::size_t count,
                    void* source) { return SDL_RWread(Bytes(source), into, size, count); },
    .seek_func = [](void* source, ogg_int64_t offset,
                    int origin) { return SDL_RWseek(Bytes(source), offset, origin) < 0 ? -1 : 0; },
    .tell_func = [](void* source) { return static_cast<long>(SDL_RWtell(Bytes(source))); },
};

}  // namespace

std::unique_ptr<VorbisLoop> VorbisLoop::Open(std::shared_ptr<const Engine::EncodedSound> sound) {
    if (!std::in_range<int>(sound->bytes.size())) return nullptr;
    auto loop = std::make_unique<VorbisLoop>();
    loop->bytes.reset(SDL_RWFromConstMem(sound->bytes.data(), static_cast<int>(sound->bytes.size())));
    loop->sound = std::move(sound);
    if (!loop->bytes || ov_open_callbacks(loop->bytes.get(), &loop->file, nullptr, 0, FromMemory) != 0) return nullptr;
    return loop;
}

int VorbisLoop::Read(std::span<char> block) {
    const auto read = [&] {
        return ov_read(&file, block.data(), static_cast<int>(block.size()), LittleEndian, BytesPerSample, Signed,
                       nullptr);
    };
    long count = read();
    if (count == 0 && ov_pcm_seek(&file, 0) == 0) count = read();
    return static_cast<int>(std::max(count, 0L));
}

}  // namespace Platform
