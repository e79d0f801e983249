// SPDX-License-Identifier: GPL-3.0-or-later
// A picture that is refused says why: its own size when the header was read,
// the decoder's reason when it was not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempTree.h"
#include "qelcore/TextureLoader.h"

namespace {

TEST(TextureLoader, ARefusedPictureNamesItsOwnReason) {
    coretest::TempTree tree;
    struct SCase {
        const char* name;
        int w, h;
        bool loads;
        std::string reason;
    };
    const SCase cases[] = {
        {"wide.png", 8193, 2, false, "the picture is 8193 x 2, larger than 8192 x 8192"},
        {"tall.png", 2, 9000, false, "the picture is 2 x 9000, larger than 8192 x 8192"},
        {"widest.png", 8192, 2, true, ""},
    };
    for (const SCase& c : cases) {
        const std::vector<uint8_t> rgba(static_cast<size_t>(c.w) * c.h * 4, 0x80);
        ASSERT_TRUE(qelcore::WritePng(tree.Root() / c.name, c.w, c.h, rgba.data())) << c.name;
        // A failed decode before leaves its reason behind in the decoder.
        qelcore::SImageRGBA image;
        std::string garbageReason;
        EXPECT_FALSE(qelcore::DecodeImage("not a picture", 13, image, &garbageReason));
        EXPECT_FALSE(garbageReason.empty());
        std::string reason;
        EXPECT_EQ(qelcore::LoadImageFile(tree.Root() / c.name, image, &reason), c.loads) << c.name;
        EXPECT_EQ(reason, c.reason) << c.name;
        if (c.loads) {
            EXPECT_EQ(image.width, c.w) << c.name;
        }
    }
}

} // namespace
