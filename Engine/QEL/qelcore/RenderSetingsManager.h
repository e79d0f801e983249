// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Named render settings (blend, depth, texture-stage presets) and vertex
// declarations, read from our settings file (BaseSetings.xml and the files
// the install configuration names). Ids are stable positions; -1 = missing.
#include <string>
#include <vector>
#include "qelcore/RenderDevice.h"

namespace qelfile { class CFileSystem; }
class TiXmlElement;

namespace qelcore {

struct SRenderSeting {
    std::wstring name;
    bool alphaBlend = false;
    int srcBlend = 5, destBlend = 6;    // D3DBLEND numbers: 5 SRCALPHA, 6 INVSRCALPHA, 2 ONE
    bool setsZ = false;                 // ZEnable/ZWrite given: binding sets the depth states
    bool zEnable = false;
    bool zWrite = false;
    bool alphaTest = false;
    int alphaRef = 0;                   // 0..255
    int colorOp = 4;                    // D3DTOP: 2 SELECTARG1 (texture), 3 SELECTARG2 (diffuse), 4 MODULATE, 7 ADD
    bool cullNone = true;
    bool pointSprite = false;
};

struct SDeclaration {
    std::wstring name;
    int stride = 0;                     // stream 0
    bool hasDiffuse = false;
    int texCoords = 0;
    bool hasNormal = false;
    bool hasPointSize = false;
    std::vector<SVertexElement> elements;
    int streamStrides[kMaxStreams] = {0, 0, 0, 0};
};

class CRenderSetingsManager {
public:
    void SetFileSystem(const qelfile::CFileSystem* fs) { m_fs = fs; }
    // Adds the file's settings and declarations (a name seen before is
    // replaced, keeping its id). Returns how many entries were read, or < 0
    // when the file cannot be found (-1) or read (-2).
    int LoadSetingsFromXml(const std::wstring& file, int flag);
    // Same from text in memory (tests, tools).
    int LoadSetingsFromText(const std::string& utf8, const std::wstring& sourceName);
    int GetRenderSetingID(const std::wstring& name) const;  // -1 when missing
    int GetDeclarationID(const std::wstring& name) const;   // -1 when missing
    const SRenderSeting* GetSeting(int id) const;
    const SDeclaration* GetDeclaration(int id) const;
    size_t GetSetingCount() const { return m_setings.size(); }
    size_t GetDeclarationCount() const { return m_declarations.size(); }
    void Clear();

private:
    int ReadRoot(const TiXmlElement* root, const std::wstring& where);
    const qelfile::CFileSystem* m_fs = nullptr;
    std::vector<SRenderSeting> m_setings;
    std::vector<SDeclaration> m_declarations;
};

} // namespace qelcore
