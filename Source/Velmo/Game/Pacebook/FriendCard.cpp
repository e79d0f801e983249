// SPDX-License-Identifier: GPL-3.0-or-later
#include "FriendCard.h"

#include <cmath>

#include "SharedTextures.h"
#include "SimpleFrameAnim.h"
#include "qelgame/StaticObject3D.h"

namespace {
// Indexed by friend type 0..20; the avatar model names come from these, so type 2 loads
// "soc_ava_mini_tvman" and "soc_ava_tvman".
const wchar_t* const kTypes[CFriendCard::kTypeCount] = {
    L"repper", L"pliajnik", L"tvman",  L"surfer", L"golfman", L"biker",     L"racer",
    L"got",    L"emo",      L"doctor", L"cook",   L"petman",  L"artist",    L"dancer",
    L"barman", L"pilot",    L"scientist", L"sportsman", L"bisnesman", L"model", L"acter"};

// Deleting and nulling lets Release run twice, as it does when the destructor follows an explicit
// Release.
template <class T> void Destroy(T*& object)
{
    delete object;
    object = nullptr;
}
} // namespace

CFriendCard::~CFriendCard() { Release(); }

// Any other type gives an empty name, so Load asks the model file for the bare "soc_ava_mini_" and
// "soc_ava_".
const wchar_t* CFriendCard::TypeName(int type) { return type >= 0 && type < kTypeCount ? kTypes[type] : L""; }

qelgame::CStaticObject3D* CFriendCard::LoadPart(const wchar_t* file, const std::wstring& name)
{
    // Only a result of exactly zero drops the part, and then null is returned.
    auto* part = new qelgame::CStaticObject3D(m_core);
    if (part->LoadModel(file, name, 9, 0) == 0) Destroy(part);
    return part;
}

void CFriendCard::Load(int type)
{
    // The previous parts are freed first, so a card can be loaded again with another type.
    Release();
    m_animation = new CSimpleFrameAnim(m_core);
    m_animation->LoadFromXml(kAnimationFile);
    m_overlay = LoadPart(kCardModel, L"friends_kard_anim_nad");
    const std::wstring name = TypeName(type);
    m_smallAvatar = LoadPart(kAvatarModel, L"soc_ava_mini_" + name);
    m_largeAvatar = LoadPart(kAvatarModel, L"soc_ava_" + name);
    // A freshly loaded card counts as not yet met until the caller sets its state.
    m_state = kUnknown;
}

// Returns references to function-local statics, so they stay valid after the call; kMet picks the
// _02 face, kCurrent the _01 face, and every other state the _03 face.
const std::wstring& CFriendCard::FaceTexture(int state)
{
    // Names kept as strings: the texture table is looked up every frame for every card.
    static const std::wstring kMetFace = L"Vm_anim_kartochka_02.tga";
    static const std::wstring kCurrentFace = L"Vm_anim_kartochka_01.tga";
    static const std::wstring kUnknownFace = L"Vm_anim_kartochka_03.tga";
    if (state == kMet) return kMetFace;
    return state == kCurrent ? kCurrentFace : kUnknownFace;
}

void CFriendCard::SetPhase(float phase)
{
    if (m_animation) m_animation->m_phase = phase;
}

// -1 can never be within 0.01 of 0.5, so no card without an animation ever counts as facing the
// player.
float CFriendCard::GetPhase() const { return m_animation ? m_animation->m_phase : -1.0f; }

void CFriendCard::SetX(float x)
{
    if (m_animation) m_animation->SetPositionX3D(x);
}

void CFriendCard::SetScale(float scale)
{
    if (m_animation) m_animation->ScaleFrames(scale, scale);
}

// Without an animation a card never reports a hit.
int CFriendCard::HitTest(float x, float y, float z) const
{
    return m_animation ? m_animation->HitTest(qelmath::Vec3(x, y, z)) : 0;
}

void CFriendCard::Update(float dt)
{
    // The animation moves first, so the facing test below reads this frame's phase.
    if (m_animation) m_animation->Update(dt, nullptr);
    if (m_overlay) {
        // The face fades in only while the card faces the player and the friend is known: a phase
        // of 0.495 passes, 0.52 does not. At 6 per second, a dt of 0.05 adds 0.3, so it is fully
        // in after about a sixth of a second.
        if (m_animation && std::fabs(GetPhase() - 0.5f) < 0.01f && Known()) {
            m_overlay->SetPosition3D(m_animation->GetPosition3D());
            if (m_overlay->GetAlpha() < 1.0f) m_overlay->SetAlpha(m_overlay->GetAlpha() + 6.0f * dt);
        } else if (m_overlay->GetAlpha() > 0.0f) {
            m_overlay->SetAlpha(0.0f);
        }
    }
    // Both portraits take the face's alpha, but only the small one follows the face's position;
    // the large one keeps its own.
    if (m_overlay && m_smallAvatar) {
        m_smallAvatar->SetAlpha(m_overlay->GetAlpha());
        m_smallAvatar->SetPosition3D(m_overlay->GetPosition3D());
        if (m_largeAvatar) m_largeAvatar->SetAlpha(m_overlay->GetAlpha());
    }
}

void CFriendCard::Render()
{
    // Nothing is drawn unless both the animation and the face were loaded.
    if (!m_animation || !m_overlay) return;
    const std::wstring& face = FaceTexture(m_state);
    // The state's face texture goes on the animation's frames, and the flat face takes the same
    // texture when the shared table holds it.
    m_animation->SetFrameTexture(face);
    const auto texture = g_sharedTextures.find(face);
    if (texture != g_sharedTextures.end()) m_overlay->SetTexture(texture->second, 0);
    // The turning card shows until its flat face has faded in over it.
    if (m_overlay->GetAlpha() < 1.0f) m_animation->Render();
    m_overlay->Render();
    // Portraits show only for a met or current friend.
    if (!Known()) return;
    if (m_smallAvatar) m_smallAvatar->Render();
    if (m_largeAvatar) m_largeAvatar->Render();
}

void CFriendCard::LoadResources(int flags)
{
    if (m_animation) m_animation->Load(flags);
    // The three parts go in one initializer list; null ones are skipped, so a card with missing
    // parts still loads the rest.
    for (qelgame::CStaticObject3D* part : {m_overlay, m_smallAvatar, m_largeAvatar})
        if (part) part->Load(flags);
}

void CFriendCard::UnLoadResources(int flags)
{
    if (m_animation) m_animation->UnLoad(flags);
    for (qelgame::CStaticObject3D* part : {m_overlay, m_smallAvatar, m_largeAvatar})
        if (part) part->UnLoad(flags);
}

void CFriendCard::Release()
{
    Destroy(m_animation);
    Destroy(m_overlay);
    Destroy(m_smallAvatar);
    Destroy(m_largeAvatar);
}
