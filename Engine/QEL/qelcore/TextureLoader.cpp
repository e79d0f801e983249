// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelcore/TextureLoader.h"

#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include "qelcore/Path.h"
#include "qelcore/StbImage.h"

namespace qelcore {

namespace {
// Longest accepted side in texels. It is checked against the header before any pixel is decoded,
// so an oversized picture is refused before its pixels are allocated.
constexpr int kMaxSide = 8192;
}

// Decodes an encoded picture held in memory into four-channel pixels. out is written only on
// success; on failure it returns false and, when error is non-null, stores a reason there.
bool DecodeImage(const void* bytes, size_t size, SImageRGBA& out, std::string* error) {
    // stb_image takes the length as an int, so a buffer longer than the int range is refused here
    // rather than cut down by the cast below.
    if (!bytes || size == 0 || size > static_cast<size_t>(std::numeric_limits<int>::max())) {
        if (error) *error = "empty or oversized file";
        return false;
    }
    int w = 0, h = 0, channels = 0;
    auto data = static_cast<const stbi_uc*>(bytes);
    // Only the header is parsed here; a reported zero or negative side counts as a failure too.
    if (!stbi_info_from_memory(data, static_cast<int>(size), &w, &h, &channels) || w <= 0 || h <= 0) {
        // stbi_failure_reason may return null, and then the fixed text is used instead.
        if (error) *error = stbi_failure_reason() ? stbi_failure_reason() : "bad picture size";
        return false;
    }
    // The header was read: the reason is its size, not whatever the loaders tried before left behind.
    if (w > kMaxSide || h > kMaxSide) {
        if (error)
            *error = "the picture is " + std::to_string(w) + " x " + std::to_string(h) + ", larger than " +
                     std::to_string(kMaxSide) + " x " + std::to_string(kMaxSide);
        return false;
    }
    // Asking for 4 channels makes stb_image expand grey, grey+alpha and RGB files to RGBA.
    // channels receives the file's own count, which is not used afterwards.
    stbi_uc* pixels = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 4);
    if (!pixels) {
        if (error) *error = stbi_failure_reason() ? stbi_failure_reason() : "decode failed";
        return false;
    }
    out.width = w;
    out.height = h;
    // Copies w*h*4 bytes, computed in size_t; for example, a 2 x 3 picture gives 24 bytes.
    out.pixels.assign(pixels, pixels + static_cast<size_t>(w) * h * 4);
    // out keeps its own copy in the vector, so the stb buffer is released right away.
    stbi_image_free(pixels);
    return true;
}

// Reads the whole file into memory, then decodes it. An empty file reaches DecodeImage and fails
// there with "empty or oversized file".
bool LoadImageFile(const std::filesystem::path& file, SImageRGBA& out, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open file";
        return false;
    }
    // The extra parentheses around the first iterator keep this a vector constructed from a range,
    // not a function declaration.
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return DecodeImage(bytes.data(), bytes.size(), out, error);
}

// On failure w and h are both set to 0.
bool ReadImageSize(const std::filesystem::path& file, int& w, int& h) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    // A PNG's size is in its first chunk, a TGA's in its 18-byte header; other
    // formats may need more, then the whole file is looked at.
    std::vector<char> bytes(4096);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // gcount is how many bytes arrived; a 100-byte file leaves a 100-byte vector.
    bytes.resize(static_cast<size_t>(in.gcount()));
    int channels = 0;
    // The lambda sees bytes, w and h by reference, so calling it again after the vector grows
    // parses the longer buffer.
    auto info = [&] {
        return !bytes.empty() &&
               stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                                     &w, &h, &channels) && w > 0 && h > 0;
    };
    if (info()) return true;
    // Unless the first read reached the end of the file, the rest is appended and the header is
    // parsed once more over the whole file.
    if (!in.eof()) {
        bytes.insert(bytes.end(), std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (info()) return true;
    }
    // Clears whatever a failed parse may have left in w and h.
    w = h = 0;
    return false;
}

// Encodes the whole PNG in memory first, so a failed encode never touches the file.
bool WritePng(const std::filesystem::path& file, int w, int h, const uint8_t* rgba) {
    if (w <= 0 || h <= 0 || !rgba) return false;
    std::vector<uint8_t> png;
    // A lambda that captures nothing converts to the plain function pointer stb expects; each call
    // appends one chunk of encoded bytes.
    auto sink = [](void* ctx, void* data, int size) {
        auto* v = static_cast<std::vector<uint8_t>*>(ctx);
        v->insert(v->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    };
    // The row stride is w*4 bytes of tightly packed RGBA.
    if (!stbi_write_png_to_func(sink, &png, w, h, 4, rgba, w * 4)) return false;
    if (file.has_parent_path()) {
        std::error_code ec;
        // The error_code overload throws nothing; a folder that cannot be made is not reported at
        // this step.
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    return WriteFileAtomic(file, png.data(), png.size());
}

} // namespace qelcore
