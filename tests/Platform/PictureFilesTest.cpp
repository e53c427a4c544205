/*
 * Checks the decoding of PNG and JPEG files from both sides: honest pictures, built here or taken
 * from the game's art, must decode, and damaged ones must be refused without a word. The death
 * tests gather damaged files as pairs of a description and its bytes. EndRefusingAll goes through
 * such a list in the child process of EXPECT_EXIT, where an alarm and a bound on memory can end
 * the process without taking the other tests along. For the honest PNGs the expected pixels are
 * worked out from the very samples that went into the file.
 */
#include "Platform/Graphics/PictureFiles.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

// After <cstdio>, which it needs and does not include.
#include <jpeglib.h>

#include "Engine/Rendering/PictureHeader.h"
#include "Support/HostileText.h"
#include "Support/Memory.h"
#include "Support/Paths.h"
#include "Support/PngWriter.h"
#include "Support/ScratchFolder.h"
#include "Support/Waiting.h"

using namespace Engine;
namespace writer = PngWriter;
using Platform::DecodePicture;

namespace {

// What a damaged picture may cost beyond what is already in use: twice what the largest picture takes once decoded,
// and far below what the files here claim.
constexpr std::size_t BudgetBytes = 128 * MiB;

std::string ReadFile(const std::string& path) {
    std::stringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

std::string ArtPicture(const std::string& name) {
    return ReadFile(BuildPath("content/art/" + name + ".png"));
}

// Ends the process with 0 when none of these files is decoded, in either format, and names the first that is
// otherwise. It is given a deadline that only a hang can miss, and in a build without the sanitizers a bound on memory.
[[noreturn]] void EndRefusingAll(const std::vector<std::pair<std::string, std::string>>& files) {
    // The default action of SIGALRM ends the process by a signal, which ExitedWithCode(0) does not
    // accept, so a hang fails the test instead of stalling it.
    alarm(static_cast<unsigned>(Patience.count()));
    // By now the list of files has been built, so the growth allowed from here on is what decoding
    // may take, not what the files themselves take.
    if (CanBoundAddressSpace) LimitGrowthTo(BudgetBytes);
    for (const auto& [what, bytes] : files) {
        for (const PixelFormat format : {PixelFormat::Rgba, PixelFormat::Rgb}) {
            if (DecodePicture(bytes, format)) {
                std::fprintf(stderr, "decoded: %s\n", what.c_str());
                std::_Exit(1);
            }
        }
    }
    std::_Exit(0);
}

// The data of the chunk is exactly `bytes` long: 7 for the keyword, 1 for the zero after it, the
// rest filler. Text(3000) thus holds 2992 times x and takes 3012 bytes with length, type and
// checksum. Below 8 the subtraction would wrap around.
std::string Text(std::size_t bytes) {
    return writer::Chunk("tEXt", "Comment" + std::string(1, '\0') + std::string(bytes - 8, 'x'));
}

// A real picture of the game with every common ancillary chunk, before its pixels and after them.
std::string WithAncillaryChunks(std::string png) {
    // The lengths given to std::string keep the zeros inside the literals. The profile's 9 are 7
    // letters, the zero that ends the name and the compression method 0; without them the string
    // would stop at the first zero.
    const std::string chunks =
        writer::Chunk("gAMA", writer::BigEndian(45455)) +
        writer::Chunk("iCCP", std::string("profile\0\0", 9) + writer::Stored(std::string(600, 'p'))) + Text(3000) +
        writer::Chunk("zTXt", std::string("Title\0\0", 7) + writer::Stored("a picture")) +
        writer::Chunk("iTXt", std::string("Author\0\0\0\0\0", 11) + "Lumenfold") +
        writer::Chunk("pHYs", writer::BigEndian(2835) + writer::BigEndian(2835) + '\1');
    png = writer::WithChunkAfterHeader(png, chunks);
    // IEND has no data and so takes 12 bytes: length, type and checksum. The text put in front of
    // it comes after the last pixel data.
    const std::size_t end = png.size() - 12;
    return png.substr(0, end) + writer::Chunk("tEXt", std::string("After\0the pixels", 16)) + png.substr(end);
}

std::vector<std::pair<std::string, std::string>> CutsOf(const std::string& bytes, std::size_t from, std::size_t to) {
    std::vector<std::pair<std::string, std::string>> cuts;
    for (std::size_t size = from; size < to; ++size)
        cuts.emplace_back(fmt::format("cut at {}", size), bytes.substr(0, size));
    return cuts;
}

TEST(PictureFilesDeathTest, EveryCutOfAPictureWithAncillaryChunksIsRefusedSilentlyInBoundedTimeAndMemory) {
    const std::string icon = ArtPicture("ui/icon_minus");
    const std::string whole = WithAncillaryChunks(icon);
    ASSERT_TRUE(PictureHeader::Read(whole));
    for (const PixelFormat format : {PixelFormat::Rgba, PixelFormat::Rgb}) {
        const auto decoded = DecodePicture(whole, format);
        ASSERT_TRUE(decoded);
        // The added chunks must not change a byte of the pixels, least of all gAMA and iCCP, which
        // a decoder could apply to the colours.
        EXPECT_TRUE(decoded->bytes == DecodePicture(icon, format)->bytes);
    }
    // Up to the checksum of IEND, which its decoder does not read: a cut there loses nothing of the picture.
    const std::size_t checksumOfEnd = whole.size() - 4;
    EXPECT_EXIT(EndRefusingAll(CutsOf(whole, 0, checksumOfEnd)), testing::ExitedWithCode(0), testing::IsEmpty());
    for (std::size_t size = checksumOfEnd; size < whole.size(); ++size) {
        const auto decoded = DecodePicture(whole.substr(0, size), PixelFormat::Rgba);
        ASSERT_TRUE(decoded) << size;
        EXPECT_TRUE(decoded->bytes == DecodePicture(icon, PixelFormat::Rgba)->bytes);
    }

    // As the game was given it: its logo with a text of 3 kB after the header, cut anywhere inside that text.
    const std::string logo = writer::WithChunkAfterHeader(ArtPicture("menu/logo"), Text(3000));
    ASSERT_TRUE(DecodePicture(logo, PixelFormat::Rgba));
    // The text chunk takes 3012 bytes, and 8 more reach over the length and type of the chunk
    // behind it. The first cut ends with the header, the last one byte short of that second type.
    EXPECT_EXIT(EndRefusingAll(CutsOf(logo, writer::HeaderBytes, writer::HeaderBytes + 3012 + 8)),
                testing::ExitedWithCode(0), testing::IsEmpty());
}

// Each chunk of a real picture says another length: with the checksum it had, and with one made for what it claims,
// as a file crafted to mislead would.
std::vector<std::pair<std::string, std::string>> Lies(const std::string& png) {
    std::vector<std::pair<std::string, std::string>> lies;
    for (const std::size_t start : writer::ChunkStarts(png)) {
        const std::string kind = png.substr(start + 4, 4);
        // PNG stores the length with its high byte first: 00 00 01 2C makes 1 << 8 | 0x2C = 300.
        // The cast keeps a byte above 0x7F from being widened as a negative char.
        std::uint32_t length = 0;
        for (std::size_t byte = 0; byte < 4; ++byte)
            length = length << 8 | static_cast<std::uint8_t>(png[start + byte]);
        // The most data that this chunk could hold with its checksum still inside the file; for
        // IEND that is 0.
        const auto left = static_cast<std::uint32_t>(png.size() - start - 12);
        // Claims just beside the truth, just past the end of the file and at the edges of 32-bit
        // numbers. For an empty chunk length - 1 wraps around to 0xFFFFFFFF, so that lie occurs
        // twice, which does no harm.
        for (const std::uint32_t claim :
             {0U, length - 1, length + 1, left + 1, left + 1000, 0x7FFFFFFFU, 0x80000000U, 0xFFFFFFFFU}) {
            // For an empty chunk the claim of 0 is the truth, and the picture would rightly
            // decode.
            if (claim == length) continue;
            std::string lie = png;
            lie.replace(start, 4, writer::BigEndian(claim));
            lies.emplace_back(fmt::format("{} at {} claims {}", kind, start, claim), lie);
            if (claim > left) continue;
            // The checksum covers type and data, 4 + claim bytes, and belongs right behind them. A
            // text of 300 bytes that claims 299 gets it at start + 307, over its last byte and the
            // first three of the old checksum. For a claim above `left` this place would reach
            // outside the file.
            lie.replace(start + 8 + claim, 4, writer::BigEndian(writer::Crc(lie.substr(start + 4, 4 + claim))));
            lies.emplace_back(fmt::format("{} at {} claims {}, with its checksum", kind, start, claim), lie);
        }
    }
    return lies;
}

// A deflate stream of fixed codes: a zero, then copies of 258 bytes of it, 13 bits each.
std::string Bomb(std::size_t copies) {
    std::string stream("\x78\x01", 2);
    std::uint32_t bits = 0;
    int count = 0;
    // Deflate fills each byte from its lowest bit. Plain fields go in with their low bit first,
    // Huffman codes with their high bit first, which `reversed` chooses. The first byte shows
    // both: 1 for the last block, 1 and 0 for the type, then 0, 0, 1, 1, 0 from the code 0x30 make
    // 0x63.
    const auto put = [&](std::uint32_t value, int width, bool reversed) {
        for (int bit = 0; bit < width; ++bit) {
            const int shift = reversed ? width - 1 - bit : bit;
            bits |= ((value >> shift) & 1U) << count;
            if (++count == 8) {
                stream += static_cast<char>(bits);
                bits = 0;
                count = 0;
            }
        }
    };
    put(1, 1, false);    // the last block
    put(1, 2, false);    // of fixed codes
    put(0x30, 8, true);  // the literal 0
    for (std::size_t copy = 0; copy < copies; ++copy) {
        // With a distance of 1 each copy repeats the last byte, so one zero is enough to start
        // from: 258 bytes out for 13 bits in.
        put(0xC5, 8, true);  // length 258
        put(0, 5, true);     // distance 1
    }
    put(0, 7, true);  // the end of the block
    if (count > 0) stream += static_cast<char>(bits);
    // The checksum is never reached.
    return stream + writer::BigEndian(0);
}

TEST(PictureFilesDeathTest, ChunksThatLieAboutTheirLengthOrHoldBombsAreRefusedSilentlyInBoundedTimeAndMemory) {
    const std::string icon = writer::WithChunkAfterHeader(ArtPicture("ui/icon_minus"), Text(300));
    auto files = Lies(icon);
    // As the game was given it: 139 bytes, whose text claims 2 GiB.
    std::string claims = icon.substr(0, writer::HeaderBytes) + writer::BigEndian(0x7FFFFFFF) + "tEXtComment" + '\0';
    // The filler ends the file here, far short of the 0x7FFFFFFF bytes claimed, the greatest
    // length that PNG allows a chunk. A decoder that makes room for the claim before it has the
    // data goes beyond the memory allowed.
    claims.resize(139, 'y');
    files.emplace_back("a text that claims 2 GiB", claims);
    // A gigabyte of text in a few megabytes, and a colour profile of as much.
    const std::string bomb = Bomb(4'200'000);
    files.emplace_back("a text bomb",
                       writer::WithChunkAfterHeader(icon, writer::Chunk("zTXt", std::string("Bomb\0\0", 6) + bomb)));
    files.emplace_back("a profile bomb",
                       writer::WithChunkAfterHeader(icon, writer::Chunk("iCCP", std::string("Bomb\0\0", 6) + bomb)));
    // Texts by the hundred thousand.
    std::string texts;
    for (int text = 0; text < 100'000; ++text) texts += writer::Chunk("tEXt", std::string("k\0v", 3));
    files.emplace_back("many texts", writer::WithChunkAfterHeader(icon, texts));
    EXPECT_EXIT(EndRefusingAll(files), testing::ExitedWithCode(0), testing::IsEmpty());
}

// What the game has always made of each kind: 16 bits cut to their high 8, fewer bits of grey spread over 0 to 255,
// alpha from tRNS, and gamma, colour profile and texts left out.
struct Kind {
    writer::ColorType colorType;
    int bitDepth;
    bool isInterlaced;
    bool hasTransparency;
    bool hasAncillaryChunks;
};

std::string Describe(const Kind& kind, int width, int height) {
    return fmt::format("colour type {}, {} bits{}{}{}, {} x {}", static_cast<int>(kind.colorType), kind.bitDepth,
                       kind.isInterlaced ? ", interlaced" : "", kind.hasTransparency ? ", tRNS" : "",
                       kind.hasAncillaryChunks ? ", gAMA, iCCP, texts" : "", width, height);
}

TEST(PictureFilesTest, HonestPngsOfEveryKindDecodeToTheirPixels) {
    std::vector<Kind> kinds;
    // The depths that PNG allows for each colour type: 11 without an alpha channel and 4 with one.
    // With interlacing, tRNS where it may stand and the ancillary chunks on and off, that makes 11
    // x 8 + 4 x 4 = 104 kinds.
    const std::vector<std::pair<writer::ColorType, std::vector<int>>> depths = {{writer::Grey, {1, 2, 4, 8, 16}},
                                                                                {writer::Rgb, {8, 16}},
                                                                                {writer::Palette, {1, 2, 4, 8}},
                                                                                {writer::GreyAlpha, {8, 16}},
                                                                                {writer::Rgba, {8, 16}}};
    for (const auto& [type, bits] : depths) {
        for (const int depth : bits) {
            for (const bool interlaced : {false, true}) {
                for (const bool transparent : {false, true}) {
                    // PNG forbids tRNS in pictures that have an alpha channel of their own.
                    if (transparent && (type == writer::GreyAlpha || type == writer::Rgba)) continue;
                    for (const bool ancillary : {false, true})
                        kinds.push_back({type, depth, interlaced, transparent, ancillary});
                }
            }
        }
    }
    std::mt19937 random(7);
    for (const Kind& kind : kinds) {
        // At 1 x 1 six of the seven interlacing passes are empty. Widths of 7 and 33 leave the
        // last byte of a row partly filled when samples have fewer than 8 bits.
        for (const auto& [width, height] : {std::pair{1, 1}, {7, 5}, {33, 17}}) {
            SCOPED_TRACE(Describe(kind, width, height));
            writer::Picture picture{.width = width,
                                    .height = height,
                                    .colorType = kind.colorType,
                                    .bitDepth = kind.bitDepth,
                                    .isInterlaced = kind.isInterlaced,
                                    .pieces = 3};
            const int channels = kind.colorType == writer::Rgba        ? 4
                                 : kind.colorType == writer::Rgb       ? 3
                                 : kind.colorType == writer::GreyAlpha ? 2
                                                                       : 1;
            const std::uint32_t top = (1U << kind.bitDepth) - 1;
            const auto sample = [&] { return static_cast<std::uint16_t>(random() % (top + 1)); };
            std::string palette;
            std::string alphas;
            if (kind.colorType == writer::Palette) {
                // One entry of three bytes for each value that a sample can take, so that no index
                // points past the palette: 16 entries, 48 bytes, at 4 bits.
                for (std::uint32_t entry = 0; entry <= top; ++entry)
                    palette += writer::BigEndian(random() & 0xFFFFFF, 3);
                picture.before += writer::Chunk("PLTE", palette);
                if (kind.hasTransparency) {
                    // Fewer than the entries: the rest are opaque.
                    for (std::uint32_t entry = 0; entry <= top / 2; ++entry) {
                        alphas += static_cast<char>(entry % 3 == 0 ? 0U : entry % 3 == 1 ? 255U : random() & 0xFF);
                    }
                    picture.before += writer::Chunk("tRNS", alphas);
                }
            }
            // Grey and RGB pictures mark one colour as transparent. The first pixel's samples
            // become that key, and about a third of the later pixels repeat it, as random 16-bit
            // colours would hardly ever hit it. For the other kinds the key stays empty.
            std::vector<std::uint16_t> key;
            for (int pixel = 0; pixel < width * height; ++pixel) {
                const bool isKey = !key.empty() && random() % 3 == 0;
                for (int channel = 0; channel < channels; ++channel)
                    picture.samples.push_back(isKey ? key[channel] : sample());
                if (pixel == 0 && kind.hasTransparency && kind.colorType != writer::Palette) {
                    key.assign(picture.samples.begin(), picture.samples.end());
                    std::string keyBytes;
                    for (const std::uint16_t value : key) keyBytes += writer::BigEndian(value, 2);
                    picture.before += writer::Chunk("tRNS", keyBytes);
                }
            }
            if (kind.hasAncillaryChunks) {
                // Put in front of what is there, since gAMA, iCCP and sBIT must come before PLTE.
                // sBIT has a byte for each channel, and three for a palette, whose entries are
                // RGB; its claim of one significant bit must not change the pixels.
                picture.before =
                    writer::Chunk("gAMA", writer::BigEndian(45455)) +
                    writer::Chunk("iCCP", std::string("profile\0\0", 9) + writer::Stored(std::string(600, 'p'))) +
                    writer::Chunk(
                        "sBIT",
                        std::string(kind.colorType == writer::Palette ? 3 : static_cast<std::size_t>(channels), '\1')) +
                    Text(100) + picture.before;
                picture.after = writer::Chunk("zTXt", std::string("Title\0\0", 7) + writer::Stored("a picture"));
            }
            const std::string png = writer::Encode(picture);

            Pixels expected(width, height, PixelFormat::Rgba);
            // 16 bits lose their low byte, so 0xABCD gives 0xAB. Below that the division is exact,
            // as 1, 3, 15 and 255 all divide 255: a 9 of 4 bits gives 9 x 255 / 15 = 153, and 8
            // bits stay as they are.
            const auto eight = [&](std::uint16_t value) {
                return static_cast<std::uint8_t>(kind.bitDepth == 16 ? value >> 8 : value * 255 / top);
            };
            for (int pixel = 0; pixel < width * height; ++pixel) {
                const std::uint16_t* samples = &picture.samples[static_cast<std::size_t>(pixel) * channels];
                std::uint8_t* out = expected.At(pixel % width, pixel / width);
                if (kind.colorType == writer::Palette) {
                    for (int channel = 0; channel < 3; ++channel)
                        out[channel] = static_cast<std::uint8_t>(palette[samples[0] * 3 + channel]);
                    // An entry behind the end of tRNS is opaque, and so is each one without a
                    // tRNS, since `alphas` is then empty.
                    out[3] = samples[0] < alphas.size() ? static_cast<std::uint8_t>(alphas[samples[0]]) : 255;
                    continue;
                }
                const bool isGrey = kind.colorType == writer::Grey || kind.colorType == writer::GreyAlpha;
                for (int channel = 0; channel < 3; ++channel) out[channel] = eight(samples[isGrey ? 0 : channel]);
                out[3] = kind.colorType == writer::GreyAlpha ? eight(samples[1])
                         : kind.colorType == writer::Rgba    ? eight(samples[3])
                                                             : 255;
                // The key is compared with the samples as stored, before they are cut to 8 bits,
                // so 16-bit colours that differ only in their low bytes stay apart. The test for
                // an empty key is needed because std::equal is true for an empty range, which
                // would make every picture without a key transparent.
                if (!key.empty() && std::equal(key.begin(), key.end(), samples)) out[3] = 0;
            }
            const auto rgba = DecodePicture(png, PixelFormat::Rgba);
            ASSERT_TRUE(rgba);
            ASSERT_EQ(rgba->width, width);
            ASSERT_EQ(rgba->height, height);
            EXPECT_TRUE(rgba->bytes == expected.bytes);
            const auto rgb = DecodePicture(png, PixelFormat::Rgb);
            ASSERT_TRUE(rgb);
            // Without alpha the colours stay those of the RGBA picture, not blended, even where a
            // pixel is transparent.
            for (int pixel = 0; pixel < width * height; ++pixel) {
                EXPECT_TRUE(std::equal(rgb->At(pixel % width, pixel / width), rgb->At(pixel % width, pixel / width) + 3,
                                       expected.At(pixel % width, pixel / width)));
            }
        }
    }
}

TEST(PictureFilesTest, EveryPictureOfTheGameDecodesToItsHeadersSize) {
    int pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(BuildPath("content/art"))) {
        if (entry.path().extension() != ".png") continue;
        const std::string bytes = ReadFile(entry.path());
        const auto header = PictureHeader::Read(bytes);
        ASSERT_TRUE(header) << entry.path();
        const auto pixels = DecodePicture(bytes, header->isOpaque ? PixelFormat::Rgb : PixelFormat::Rgba);
        ASSERT_TRUE(pixels) << entry.path();
        EXPECT_EQ(pixels->width, header->width);
        EXPECT_EQ(pixels->height, header->height);
        ++pictures;
    }
    // An art folder with no pictures in it would otherwise pass, as the loop would check nothing.
    EXPECT_GT(pictures, 100);
}

TEST(PictureFilesTest, WhatIsSavedDecodesToTheSamePixels) {
    const ScratchFolder folder;
    std::mt19937 random(3);
    for (const PixelFormat format : {PixelFormat::Rgb, PixelFormat::Rgba}) {
        Pixels pixels(37, 11, format);
        for (std::uint8_t& byte : pixels.bytes) byte = static_cast<std::uint8_t>(random());
        const std::string path = folder / "saved.png";
        Platform::SavePng(pixels, path);
        const auto read = DecodePicture(ReadFile(path), format);
        ASSERT_TRUE(read);
        EXPECT_TRUE(read->bytes == pixels.bytes);
    }
    EXPECT_THROW(Platform::SavePng(Pixels(2, 2), folder / "no folder" / "saved.png"), std::runtime_error);
}

// JPEG files as a camera or a server writes them, made here so that each is small.
std::string Jpeg(int width, int height, int components, bool isProgressive, int restartRows = 0,
                 const std::vector<jpeg_scan_info>& scans = {}) {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer the library allocates one itself. Pointer and size are final only after
    // jpeg_finish_compress, and jpeg_destroy_compress leaves the buffer to the caller, hence the
    // free at the end.
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = static_cast<JDIMENSION>(width);
    jpeg.image_height = static_cast<JDIMENSION>(height);
    jpeg.input_components = components;
    jpeg.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    // Works from in_color_space, so that is set first. It also resets the restart interval and the
    // scans, so those are set after it.
    jpeg_set_defaults(&jpeg);
    jpeg.restart_in_rows = restartRows;
    if (isProgressive) jpeg_simple_progression(&jpeg);
    if (!scans.empty()) {
        // Replaces the script of jpeg_simple_progression. The library keeps only the pointer, so
        // `scans` must outlive the compression.
        jpeg.scan_info = scans.data();
        jpeg.num_scans = static_cast<int>(scans.size());
    }
    jpeg_start_compress(&jpeg, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * components);
    while (jpeg.next_scanline < jpeg.image_height) {
        for (std::size_t byte = 0; byte < row.size(); ++byte)
            row[byte] = static_cast<unsigned char>(byte * 7 + jpeg.next_scanline * 3);
        JSAMPROW rows = row.data();
        jpeg_write_scanlines(&jpeg, &rows, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

// A scan for each coefficient of the one component, and then one more for each: more than any honest file has.
std::vector<jpeg_scan_info> ScansOfOneCoefficient(int rounds) {
    // After the component come the first and last coefficient, then the bit position before and
    // after the scan. 1 + 63 scans send each coefficient without its lowest bit (0, 1), and one
    // more sends that bit for coefficient 0 (1, 0): 65 for one round. A second round adds the
    // lowest bits of the other 63 and makes 128.
    std::vector<jpeg_scan_info> scans{{1, {0}, 0, 0, 0, 1}};
    for (int coefficient = 1; coefficient < 64; ++coefficient)
        scans.push_back({1, {0}, coefficient, coefficient, 0, 1});
    scans.push_back({1, {0}, 0, 0, 1, 0});
    for (int round = 1; round < rounds; ++round) {
        for (int coefficient = 1; coefficient < 64; ++coefficient)
            scans.push_back({1, {0}, coefficient, coefficient, 1, 0});
    }
    return scans;
}

TEST(PictureFilesDeathTest, EveryCutOfAJpegIsRefusedSilentlyInBoundedTime) {
    const std::vector<std::pair<std::string, std::string>> wholes = {
        {"baseline", Jpeg(48, 40, 3, false)},
        {"progressive", Jpeg(48, 40, 3, true)},
        {"grey", Jpeg(40, 24, 1, false)},
        {"with restart markers", Jpeg(64, 48, 3, false, 1)},
        {"of 65 scans", Jpeg(24, 16, 1, true, 0, ScansOfOneCoefficient(1))},
    };
    std::vector<std::pair<std::string, std::string>> cuts;
    for (const auto& [what, bytes] : wholes) {
        for (const PixelFormat format : {PixelFormat::Rgb, PixelFormat::Rgba}) {
            const auto decoded = DecodePicture(bytes, format);
            ASSERT_TRUE(decoded) << what;
            EXPECT_EQ(decoded->width, PictureHeader::Read(bytes)->width) << what;
        }
        // Up to the last byte: a JPEG ends with a marker of two bytes, and half of it is not
        // enough, unlike the checksum of IEND in a PNG.
        for (auto& [cut, piece] : CutsOf(bytes, 0, bytes.size())) cuts.emplace_back(what + ", " + cut, piece);
    }
    // More scans than any honest file has: each goes over the whole picture, however few its bytes.
    cuts.emplace_back("of 128 scans", Jpeg(24, 16, 1, true, 0, ScansOfOneCoefficient(2)));
    // A frame that claims the largest picture, in a few hundred bytes.
    std::string boasts = Jpeg(8, 8, 3, false);
    const std::size_t frame = boasts.find("\xFF\xC0");
    // Height and width, two bytes each, follow the marker (2 bytes), the length (2) and the
    // precision (1) of the frame.
    boasts.replace(frame + 5, 4, writer::BigEndian(4096, 2) + writer::BigEndian(4096, 2));
    cuts.emplace_back("a frame that claims 4096 x 4096", boasts);
    std::string png = ArtPicture("ui/icon_minus");
    // Width and height stand behind the signature (8 bytes) and the length and type of the header
    // chunk (8).
    png.replace(16, 8, writer::BigEndian(4096) + writer::BigEndian(4096));
    // Made anew over type and data, 4 + 13 bytes, so that the picture is not refused merely for a
    // wrong checksum.
    png.replace(29, 4, writer::BigEndian(writer::Crc(png.substr(12, 17))));
    cuts.emplace_back("a PNG header that claims 4096 x 4096", png);
    EXPECT_EXIT(EndRefusingAll(cuts), testing::ExitedWithCode(0), testing::IsEmpty());
}

}  // namespace
