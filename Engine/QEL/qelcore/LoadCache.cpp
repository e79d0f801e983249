// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelcore/LoadCache.h"

#include <unordered_map>
#include <vector>

namespace qelcore {
namespace {

// depth counts nested loads. files is keyed by the path exactly as given, so two spellings of one
// file are read separately. kept holds shared references to resources.
struct SLoadCache {
    int depth = 0;
    std::unordered_map<std::wstring, std::string> files;
    std::vector<std::shared_ptr<void>> kept;
};

SLoadCache& Cache() {
    static SLoadCache cache;
    return cache;
}

} // namespace

void BeginLoadCache() { ++Cache().depth; }

void EndLoadCache() {
    SLoadCache& c = Cache();
    // An End without a matching Begin is ignored, so depth never drops below 0. For example, with
    // Begin, Begin, End, End, only the second End clears the cache.
    if (c.depth == 0 || --c.depth > 0) return;
    c.files.clear();
    c.kept.clear();   // the last holders release their resources here
}

bool LoadCacheActive() { return Cache().depth > 0; }

bool ReadThroughLoadCache(std::wstring_view file, std::string& out,
                          const std::function<bool(std::string&)>& reader) {
    SLoadCache& c = Cache();
    // Outside a load, every call reads afresh and nothing is stored.
    if (c.depth == 0) return reader(out);
    const std::wstring key(file);
    if (auto it = c.files.find(key); it != c.files.end()) {
        out = it->second;
        return true;
    }
    // A failed read is not stored, so the next call tries the reader again.
    if (!reader(out)) return false;
    c.files.emplace(key, out);
    return true;
}

void KeepForLoad(std::shared_ptr<void> resource) {
    SLoadCache& c = Cache();
    if (c.depth == 0 || !resource) return;
    c.kept.push_back(std::move(resource));
}

} // namespace qelcore
