// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a load reads more than once, kept for the load: the bytes of each file
// read (by the path as asked for) and the resources handed to KeepForLoad
// (a texture dropped and loaded again by the next object is then decoded
// once). Active while at least one load runs (BeginLoadCache .. EndLoadCache,
// may nest; the file system's load scope drives it); everything is dropped
// when the outermost load ends. Outside a load nothing is kept.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace qelcore {

void BeginLoadCache();
void EndLoadCache();
bool LoadCacheActive();

// The bytes of file (as given), read once per load: reader fills them on the
// first call and its result is kept only when it succeeded.
bool ReadThroughLoadCache(std::wstring_view file, std::string& out,
                          const std::function<bool(std::string&)>& reader);

// Holds a reference until the load ends (nothing outside a load).
void KeepForLoad(std::shared_ptr<void> resource);

} // namespace qelcore
