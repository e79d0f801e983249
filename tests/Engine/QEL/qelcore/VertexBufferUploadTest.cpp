// SPDX-License-Identifier: GPL-3.0-or-later
// Unlock uploads the whole buffer or only the part written since Lock;
// LockInPlace writes the device's bytes themselves.
#include <cstring>
#include "RenderFixture.h"

using namespace qelcore;
using rendertest::NullRenderTest;

namespace {

class VertexBufferUpload : public NullRenderTest {
protected:
    // A 64-byte buffer whose bytes are all `fill`, on the device too.
    void Filled(CVertexBuffer& vb, uint8_t fill)
    {
        ASSERT_EQ(render->CreateVertexBuffer(64, 4, 0, 64, 1, vb), 0);
        std::memset(vb.Lock(), fill, 64);
        vb.Unlock();
    }
    const std::vector<uint8_t>& OnDevice(const CVertexBuffer& vb) { return dev->Buffers().at(vb.GetHandle()); }
};

TEST_F(VertexBufferUpload, RangeReachesTheDeviceAndTheRestKeepsItsBytes)
{
    CVertexBuffer vb;
    Filled(vb, 0x11);
    const int uploads = dev->BufferUploadCount();
    std::memset(vb.Lock(), 0x22, 64);
    vb.Unlock(24);
    EXPECT_EQ(dev->BufferUploadCount(), uploads + 1);
    EXPECT_EQ(dev->LastUpload().buffer, vb.GetHandle());
    EXPECT_EQ(dev->LastUpload().offset, 0u);
    EXPECT_EQ(dev->LastUpload().bytes, 24u);
    ASSERT_EQ(OnDevice(vb).size(), 64u) << "a range keeps the buffer's size";
    for (size_t i = 0; i < 64; ++i) EXPECT_EQ(OnDevice(vb)[i], i < 24 ? 0x22 : 0x11) << i;
    EXPECT_FALSE(vb.IsLocked());
}

TEST_F(VertexBufferUpload, NothingWrittenUploadsNothingAndTooMuchIsTheWholeBuffer)
{
    CVertexBuffer vb;
    Filled(vb, 0x11);
    const int uploads = dev->BufferUploadCount();
    vb.Lock();
    vb.Unlock(0);
    EXPECT_EQ(dev->BufferUploadCount(), uploads);
    EXPECT_FALSE(vb.IsLocked()) << "the lock ends all the same";
    std::memset(vb.Lock(), 0x33, 64);
    vb.Unlock(1000);
    EXPECT_EQ(dev->LastUpload().bytes, 64u);
    EXPECT_EQ(OnDevice(vb), std::vector<uint8_t>(64, 0x33));
    vb.Unlock(8);
    EXPECT_EQ(dev->BufferUploadCount(), uploads + 1) << "an unlocked buffer uploads nothing";
}

TEST_F(VertexBufferUpload, InPlaceWritesReachTheDeviceWithoutTheOwnCopy)
{
    CVertexBuffer vb;
    Filled(vb, 0x11);
    const int uploads = dev->BufferUploadCount();
    auto* p = static_cast<uint8_t*>(vb.LockInPlace(32));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p, OnDevice(vb).data()) << "the device's memory, not a copy";
    EXPECT_TRUE(vb.IsLocked());
    std::memset(p, 0x44, 20);
    vb.Unlock(20);
    EXPECT_FALSE(vb.IsLocked());
    EXPECT_EQ(dev->BufferUploadCount(), uploads + 1) << "what was written counts as reaching the device";
    EXPECT_EQ(dev->LastUpload().bytes, 20u);
    for (size_t i = 0; i < 64; ++i) EXPECT_EQ(OnDevice(vb)[i], i < 20 ? 0x44 : 0x11) << i;
    EXPECT_EQ(vb.Data(), std::vector<uint8_t>(64, 0x11)) << "no copy of its own is written";

    // More than mapped counts as the mapped bytes; nothing written, no upload.
    vb.LockInPlace(8);
    vb.Unlock(64);
    EXPECT_EQ(dev->LastUpload().bytes, 8u);
    vb.LockInPlace(8);
    vb.Unlock(0);
    EXPECT_EQ(dev->BufferUploadCount(), uploads + 2);
    // Nothing to map: the own copy, uploaded as Lock's is.
    EXPECT_EQ(vb.LockInPlace(0), vb.Data().data());
    vb.Unlock(64);
    EXPECT_EQ(OnDevice(vb), std::vector<uint8_t>(64, 0x11));
    vb.Release();
    EXPECT_EQ(vb.LockInPlace(8), nullptr) << "a released buffer";
}

TEST_F(VertexBufferUpload, ANewBufferReadOrPartWrittenBeforeAWholeUploadHoldsZeros)
{
    // Nothing clears a new buffer ahead of its first whole upload; whatever
    // comes before one (a map, a part upload, a draw) still finds zeros.
    CVertexBuffer mapped, part, whole;
    ASSERT_EQ(render->CreateVertexBuffer(64, 4, 0, 64, 1, mapped), 0);
    ASSERT_EQ(render->CreateVertexBuffer(64, 4, 0, 64, 1, part), 0);
    ASSERT_EQ(render->CreateVertexBuffer(48, 4, 0, 64, 1, whole), 0);

    auto* p = static_cast<uint8_t*>(mapped.LockInPlace(16));
    ASSERT_NE(p, nullptr) << "a new buffer maps at its full size";
    EXPECT_EQ(std::vector<uint8_t>(p, p + 16), std::vector<uint8_t>(16, 0));
    std::memset(p, 0x55, 8);
    mapped.Unlock(8);
    ASSERT_EQ(OnDevice(mapped).size(), 64u);
    for (size_t i = 0; i < 64; ++i) EXPECT_EQ(OnDevice(mapped)[i], i < 8 ? 0x55 : 0) << i;

    std::memset(part.Lock(), 0x66, 64);
    part.Unlock(12);
    ASSERT_EQ(OnDevice(part).size(), 64u) << "a part upload keeps the buffer's size";
    for (size_t i = 0; i < 64; ++i) EXPECT_EQ(OnDevice(part)[i], i < 12 ? 0x66 : 0) << i;

    std::memset(whole.Lock(), 0x77, 48);
    whole.Unlock();
    EXPECT_EQ(OnDevice(whole), std::vector<uint8_t>(48, 0x77));
}

} // namespace
