// SPDX-License-Identifier: GPL-3.0-or-later
#include "SharedTextures.h"

#include "qelcore/RenderSystem.h"
#include "qelcore/Texture.h"
#include "qelgame/GameCore.h"

// Filled by LoadSharedTexture and emptied by ReleaseSharedTextures, which releases every texture
// through the render system that last loaded one.
std::map<std::wstring, qelcore::CTexture*> g_sharedTextures;

namespace {
qelcore::CRenderSystem* g_owner = nullptr;   // the render system the textures belong to
}

bool LoadSharedTexture(qelgame::CGameCore* core, const std::wstring& name)
{
    // A name already in the table returns true at once, so loading it again keeps the first
    // texture.
    if (g_sharedTextures.count(name)) return true;
    qelcore::CRenderSystem* rs = core ? core->GetRender() : nullptr;
    if (!rs) return false;
    qelcore::CTexture* tex = nullptr;
    // A negative result or a null texture both count as failure; a texture handed back despite a
    // failed result is released.
    if (rs->LoadTexture(name, tex) < 0 || !tex) {
        if (tex) rs->ReleaseTexture(tex);
        return false;
    }
    g_owner = rs;
    g_sharedTextures[name] = tex;
    return true;
}

void ReleaseSharedTextures()
{
    for (auto& [name, tex] : g_sharedTextures)
        if (g_owner) g_owner->ReleaseTexture(tex);
    g_sharedTextures.clear();
    g_owner = nullptr;
}
