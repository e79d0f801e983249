// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Textures loaded once at start-up by name and put on frame models on request.
#include <map>
#include <string>

namespace qelcore { class CTexture; }
namespace qelgame { class CGameCore; }

extern std::map<std::wstring, qelcore::CTexture*> g_sharedTextures;

// Loads the texture into the table (a name already there is kept); false on failure.
bool LoadSharedTexture(qelgame::CGameCore* core, const std::wstring& name);
void ReleaseSharedTextures();
