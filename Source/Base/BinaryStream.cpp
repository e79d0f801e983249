// SPDX-License-Identifier: GPL-3.0-or-later
#include "BinaryStream.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "qelcore/Log.h"
#include "qelcore/Path.h"
#include "qelcore/StringUtil.h"

bool CBinaryWriter::Bytes(const void* data, size_t size) {
    // Writing is sticky-failed: once m_failed is set every later call fails. The test subtracts
    // rather than adds, so it cannot overflow; with a limit of 10 and 8 bytes held, 4 more give 4
    // > 2 and fail.
    if (m_failed || size > m_limit - m_data.size()) {
        m_failed = true;
        return false;
    }
    const uint8_t* p = static_cast<const uint8_t*>(data);
    m_data.insert(m_data.end(), p, p + size);
    return true;
}

bool CBinaryWriter::Text(const std::wstring& text, size_t bytes) {
    // The field holds bytes/2 zeroed units, so an odd size drops its last byte (9 gives 8), and a
    // size below 2 writes nothing.
    std::vector<char16_t> field(bytes / 2, 0);
    if (!field.empty()) qelcore::WriteUtf16Field(text, field.data(), field.size());
    return Bytes(field.data(), field.size() * 2);
}

bool CBinaryReader::Bytes(void* out, size_t size) {
    if (size > Remaining()) {
        m_pos = m_size;   // a short read ends the stream
        return false;
    }
    std::memcpy(out, m_data + m_pos, size);
    m_pos += size;
    return true;
}

bool CBinaryReader::Text(std::wstring& text, size_t bytes) {
    std::vector<char16_t> field(bytes / 2, 0);
    // On a short read text keeps its old value.
    if (!Bytes(field.data(), field.size() * 2)) return false;
    text = qelcore::ReadUtf16Field(field.data(), field.size());
    return true;
}

bool CBinaryReader::Count(uint32_t& count, size_t minEntry) {
    if (!U32(count)) return false;
    // Dividing instead of multiplying avoids overflow: with 100 bytes left and minEntry 8, counts
    // above 12 fail and end the stream; minEntry 0 skips the check.
    if (minEntry > 0 && count > Remaining() / minEntry) {
        m_pos = m_size;
        return false;
    }
    return true;
}

bool ReadWholeFile(const std::wstring& path, std::vector<uint8_t>& out, size_t maxBytes) {
    std::filesystem::path resolved = qelcore::ResolvePath(path);
    if (resolved.empty()) return false;
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(resolved, ec);
    // A size that cannot be queried does not stop the read; the cap is only enforced when known,
    // and is clamped to INT32_MAX for the %i in the message.
    if (!ec && size > maxBytes) {
        qelcore::LogError(qelcore::FormatWide(L"%s is larger than its cap of %i bytes; it is not read.", path.c_str(),
                                              static_cast<int>(std::min<size_t>(maxBytes, INT32_MAX))));
        return false;
    }
    std::ifstream in(resolved, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Reading to the end sets eof and fail but not bad, so only bad counts as an error.
    return !in.bad();
}
