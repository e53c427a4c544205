#include "Platform/Graphics/PictureFiles.h"

#include <SDL.h>
#include <fmt/core.h>
#include <spng.h>

#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <stdexcept>

// After <cstdio>, which it needs and does not include.
#include <jpeglib.h>

#include "Engine/Rendering/PictureHeader.h"

using namespace Engine;

namespace Platform {
namespace {

Uint32 SdlFormat(PixelFormat format) {
    return format == PixelFormat::Rgb ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32;
}

using PngContext = std::unique_ptr<spng_ctx, void (*)(spng_ctx*)>;

// Each chunk but the pixels' own, and all such chunks that a file keeps together: the largest colour profiles are a
// few hundred kilobytes, and the game's pictures have none.
constexpr std::size_t MaxPngChunkBytes = std::size_t{4} << 20;
constexpr std::size_t MaxPngChunksBytes = std::size_t{16} << 20;

// The decoder reads from the bytes themselves, so that it knows where they end: a chunk that claims more than is left
// is an error, not a read past the end. Every checksum is checked, an ancillary chunk's too, and one that fails refuses
// the file: of a damaged file nothing is trusted. The decoder writes nothing anywhere.
std::optional<Pixels> DecodePng(std::string_view bytes, PixelFormat format) {
    const PngContext context(spng_ctx_new(0), spng_ctx_free);
    spng_ctx* png = context.get();
    if (!png || spng_set_crc_action(png, SPNG_CRC_ERROR, SPNG_CRC_ERROR) != 0 ||
        spng_set_image_limits(png, PictureHeader::MaxSide, PictureHeader::MaxSide) != 0 ||
        spng_set_chunk_limits(png, MaxPngChunkBytes, MaxPngChunksBytes) != 0 ||
        spng_set_png_buffer(png, bytes.data(), bytes.size()) != 0) {
        return {};
    }
    spng_ihdr header{};
    if (spng_get_ihdr(png, &header) != 0) return {};
    // As the game always decoded them: alpha from tRNS, 16 bits cut to their high 8, gamma and colour profile left out.
    const int wanted = format == PixelFormat::Rgb ? SPNG_FMT_RGB8 : SPNG_FMT_RGBA8;
    const int flags = format == PixelFormat::Rgb ? 0 : SPNG_DECODE_TRNS;
    Pixels pixels(static_cast<int>(header.width), static_cast<int>(header.height), format);
    std::size_t size = 0;
    if (spng_decoded_image_size(png, wanted, &size) != 0 || size != pixels.bytes.size()) return {};
    if (spng_decode_image(png, pixels.bytes.data(), size, wanted, flags) != 0) return {};
    // Up to IEND: a file cut after its pixels is cut all the same.
    if (spng_decode_chunks(png) != 0) return {};
    return pixels;
}

// Ten times the scans of a usual progressive JPEG. Each scan goes over the whole picture, however few its bytes.
constexpr int MaxJpegScans = 100;

struct JpegErrors {
    jpeg_error_mgr manager{};
    jpeg_progress_mgr progress{};
    std::jmp_buf escape{};
};

[[noreturn]] void LeaveJpeg(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->escape, 1);
}

// The decoder warns of a file cut short, of a marker inside the data and of data that makes no sense, and decodes on
// with grey in the place of what is lost: any warning refuses the file. Nothing is written anywhere.
void OnJpegMessage(j_common_ptr info, int level) {
    if (level < 0) LeaveJpeg(info);
}

void LeaveOnTooManyScans(j_common_ptr info) {
    if (info->is_decompressor && reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > MaxJpegScans) {
        LeaveJpeg(info);
    }
}

// Whether it decoded the bytes into the pixels. No object that needs destroying is made between the jump's mark and
// the decoder's last call, so a jump back skips nothing.
bool RunJpeg(jpeg_decompress_struct& jpeg, JpegErrors& errors, std::string_view bytes, PixelFormat format,
             std::optional<Pixels>& pixels) {
    if (setjmp(errors.escape) != 0) return false;
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&jpeg, TRUE) != JPEG_HEADER_OK) return false;
    if (jpeg.image_width > PictureHeader::MaxSide || jpeg.image_height > PictureHeader::MaxSide) return false;
    // Grey and colour; a printer's CMYK the decoder cannot turn into RGB.
    if (jpeg.num_components != 1 && jpeg.num_components != 3) return false;
    jpeg.out_color_space = format == PixelFormat::Rgb ? JCS_RGB : JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg);
    if (jpeg.output_width != jpeg.image_width || jpeg.output_height != jpeg.image_height) return false;
    pixels.emplace(static_cast<int>(jpeg.output_width), static_cast<int>(jpeg.output_height), format);
    while (jpeg.output_scanline < jpeg.output_height) {
        JSAMPROW row = pixels->At(0, static_cast<int>(jpeg.output_scanline));
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    // Up to its end marker, which a file cut after its last scan lacks.
    jpeg_finish_decompress(&jpeg);
    return true;
}

std::optional<Pixels> DecodeJpeg(std::string_view bytes, PixelFormat format) {
    JpegErrors errors;
    jpeg_decompress_struct jpeg{};
    jpeg.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = LeaveJpeg;
    errors.manager.emit_message = OnJpegMessage;
    errors.manager.output_message = [](j_common_ptr) {};
    jpeg_create_decompress(&jpeg);
    errors.progress.progress_monitor = LeaveOnTooManyScans;
    jpeg.progress = &errors.progress;
    std::optional<Pixels> pixels;
    const bool isWhole = RunJpeg(jpeg, errors, bytes, format, pixels);
    jpeg_destroy_decompress(&jpeg);
    if (!isWhole) return {};
    return pixels;
}

}  // namespace

Surface ViewAsSurface(const Pixels& pixels) {
    // SDL has no read-only surface.
    auto* bytes = const_cast<std::uint8_t*>(pixels.bytes.data());
    return {SDL_CreateRGBSurfaceWithFormatFrom(bytes, pixels.width, pixels.height, 0,
                                               static_cast<int>(pixels.RowBytes()), SdlFormat(pixels.format)),
            SDL_FreeSurface};
}

std::optional<Pixels> DecodePicture(std::string_view bytes, PixelFormat format) {
    using namespace std::string_view_literals;
    if (format != PixelFormat::Rgb && format != PixelFormat::Rgba) return {};
    if (bytes.starts_with("\x89PNG\r\n\x1A\n"sv)) return DecodePng(bytes, format);
    if (bytes.starts_with("\xFF\xD8"sv)) return DecodeJpeg(bytes, format);
    return {};
}

void SavePng(const Pixels& pixels, const std::string& path) {
    const auto fail = [&path](std::string_view why) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", path, why));
    };
    if (pixels.format != PixelFormat::Rgb && pixels.format != PixelFormat::Rgba) fail("it holds no colours");
    const PngContext context(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    spng_ctx* png = context.get();
    if (!png) fail("out of memory");
    spng_ihdr header{};
    header.width = static_cast<std::uint32_t>(pixels.width);
    header.height = static_cast<std::uint32_t>(pixels.height);
    header.bit_depth = 8;
    header.color_type = pixels.format == PixelFormat::Rgb ? SPNG_COLOR_TYPE_TRUECOLOR : SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    int error = spng_set_option(png, SPNG_ENCODE_TO_BUFFER, 1);
    if (error == 0) error = spng_set_ihdr(png, &header);
    if (error == 0) {
        error = spng_encode_image(png, pixels.bytes.data(), pixels.bytes.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    }
    std::size_t size = 0;
    const std::unique_ptr<void, void (*)(void*)> encoded(error == 0 ? spng_get_png_buffer(png, &size, &error) : nullptr,
                                                         std::free);
    if (!encoded) fail(spng_strerror(error));
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(static_cast<const char*>(encoded.get()), static_cast<std::streamsize>(size));
    if (!file.flush()) fail("the file cannot be written");
}

}  // namespace Platform
