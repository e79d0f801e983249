// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Picture files to RGBA8 pixels (top row first): PNG, JPG, TGA and the other
// formats stb_image reads. Pictures above 8192 texels a side are refused.
#include <filesystem>
#include <string>
#include <vector>

namespace qelcore {

struct SImageRGBA {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};

bool DecodeImage(const void* bytes, size_t size, SImageRGBA& out, std::string* error = nullptr);
bool LoadImageFile(const std::filesystem::path& file, SImageRGBA& out, std::string* error = nullptr);
// The picture's size from the start of the file (a PNG's or TGA's header),
// without decoding it; false when the file is missing or not a picture.
bool ReadImageSize(const std::filesystem::path& file, int& w, int& h);
// PNG of RGBA8 pixels, top row first; written atomically.
bool WritePng(const std::filesystem::path& file, int w, int h, const uint8_t* rgba);

} // namespace qelcore
