// SPDX-License-Identifier: GPL-3.0-or-later
// Converts a binary PPM (P6, 8-bit) to a baseline JPEG with stb_image_write.
// A generator helper, not part of the game build:
//   g++ -O2 -I/usr/include/stb tools/ppm_to_jpg.cpp -o /tmp/ppm_to_jpg
//   /tmp/ppm_to_jpg in.ppm out.jpg [quality 1..100]
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s in.ppm out.jpg [quality]\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::string magic;
    int w = 0, h = 0, maxval = 0;
    in >> magic >> w >> h >> maxval;
    in.get();   // the single white-space byte before the pixels
    if (!in || magic != "P6" || w <= 0 || h <= 0 || maxval != 255) {
        std::fprintf(stderr, "%s: not an 8-bit P6 PPM\n", argv[1]);
        return 1;
    }
    std::vector<unsigned char> pixels(size_t(w) * size_t(h) * 3);
    in.read(reinterpret_cast<char*>(pixels.data()), std::streamsize(pixels.size()));
    if (size_t(in.gcount()) != pixels.size()) {
        std::fprintf(stderr, "%s: short pixel data\n", argv[1]);
        return 1;
    }
    const int quality = argc > 3 ? std::atoi(argv[3]) : 92;
    if (!stbi_write_jpg(argv[2], w, h, 3, pixels.data(), quality)) {
        std::fprintf(stderr, "%s: write failed\n", argv[2]);
        return 1;
    }
    return 0;
}
