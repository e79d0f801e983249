// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelgame/AnimModelManager.h"
#include <cmath>
#include "qelcore/Log.h"
#include "qelcore/Path.h"
#include "qelcore/Xml.h"
#include "qelfile/FileSystem.h"
#include "qelgame/GameCore.h"

namespace qelgame {

// Every Animation element is parsed into a local map first and merged into the library only after
// all of them pass, so any early return of 0 leaves m_animations untouched.
int CAnimModelManager::LoadAnimations(const std::wstring& xmlFile) {
    const qelfile::CFileSystem* files = m_core ? m_core->GetFileSystem() : nullptr;
    // When there is no file system or Resolve finds nothing, the name as given is passed to
    // doc.Load.
    std::wstring path = xmlFile;
    if (files) {
        auto p = files->Resolve(xmlFile, qelfile::PATH_ANIMATIONS | qelfile::PATH_XML);
        if (!p.empty()) path = qelcore::ToWide(p);
    }
    qelxml::CXmlDocument doc;
    if (!doc.Load(path) || !doc.Root()) return 0;
    std::map<std::wstring, SVertexAnimation> loaded;
    for (TiXmlElement* e = qelxml::IterateChildrenElementUpper(doc.Root(), L"Animation", nullptr); e;
         e = qelxml::IterateChildrenElementUpper(doc.Root(), L"Animation", e)) {
        SVertexAnimation anim;
        anim.name = qelxml::AttrText(e, L"Name");
        anim.frameTime = qelxml::AttrFloat(e, L"FrameTime", 0.1f);
        auto model = CModelFile::Open(qelxml::AttrText(e, L"Model"), files);
        // A missing Name or unopened Model rejects the whole file, as does a FrameTime that is not
        // above zero; a NaN fails the > 0 test and an infinity fails isfinite.
        if (anim.name.empty() || !model || !(anim.frameTime > 0) || !std::isfinite(anim.frameTime)) return 0;
        for (TiXmlElement* f = qelxml::IterateChildrenElementUpper(e, L"Frame", nullptr); f;
             f = qelxml::IterateChildrenElementUpper(e, L"Frame", f)) {
            const SModelObject* object = model->Find(qelxml::AttrText(f, L"Object"));
            // Every frame morphs the same vertices.
            if (!object || object->vertices.empty() ||
                (!anim.frames.empty() && object->vertices.size() != anim.frames[0].vertices.size())) {
                qelcore::LogError(qelcore::FormatWide(L"Animation %s: bad frame", anim.name.c_str()));
                return 0;
            }
            // The frame holds its own copy of the model object, taken by value.
            anim.frames.push_back(*object);
        }
        if (anim.frames.empty()) return 0;
        // Within one file a later Animation with the same Name replaces an earlier one.
        loaded[anim.name] = std::move(anim);
    }
    if (loaded.empty()) return 0;
    // Names already in the library are overwritten; other entries are kept.
    for (auto& [name, anim] : loaded) m_animations[name] = std::move(anim);
    return 1;
}

const SVertexAnimation* CAnimModelManager::Find(const std::wstring& name) const {
    // The pointer refers into the map and stops being valid after Clear.
    auto it = m_animations.find(name);
    return it == m_animations.end() ? nullptr : &it->second;
}

} // namespace qelgame
