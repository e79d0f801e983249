// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One card of a carousel: the picture of one offer. A background shows the
// offer's state (available, owned, unqualified; gold rows for gold jobs), the
// offer's icon sits in the icon box, the name is written above and the price
// or wage below (or a progress bar for a job worked or a course attended).
// A card that becomes qualified waits in its carousel's queue for a firework.
#include <cstdint>
#include <span>
#include <string>

#include "qelmath/Vec.h"

class TiXmlElement;
namespace qelgame {
class CGameCore;
class CGUILabel;
class CStaticObject3D;
class CTriangleObject3D;
} // namespace qelgame
namespace Embervane { class CParticleEffect; }
class CBar;
class CCarousel;
class ICardSubject;

class CTicket {
public:
    enum ELook { kLookNormal = 0, kLookSelected = 1, kLookPressed = 2 };
    enum EState { kAvailable = 0, kOwned = 1, kUnqualified = 2 };
    // Background rows; the gold rows replace the plain ones for gold jobs.
    enum ERow { kRowPlain, kRowGreen, kRowRed, kRowGoldPlain, kRowGoldGreen, kRowGoldRed, kRowCount };
    static constexpr int kLookCount = 3;
    static constexpr int kBackgroundCount = kRowCount * kLookCount;

    // Model name suffixes by row and look (normal, selected, pressed).
    static const wchar_t* const kBackgroundSuffix[kRowCount][kLookCount];
    static constexpr const wchar_t* kDefaultIconFile = L"Vm_ico_01.QELM";

    CTicket(qelgame::CGameCore* core, CCarousel* owner);
    ~CTicket();
    CTicket(const CTicket&) = delete;
    CTicket& operator=(const CTicket&) = delete;

    // Builds the parts from a card description; listCard 1 builds a cart-list
    // card (other trigger names, no backgrounds).
    void LoadFromXml(TiXmlElement* description, const std::wstring& modelFile, int listCard);
    // Replaces the icon with a model of the offer's own; false when it did not load.
    bool LoadIcon(const std::wstring& file, const std::wstring& name);
    // The whole card on its own: background, icon, title, then the bar or the
    // lower label and the firework.
    int Render();
    // The card without its title, and the title: a row draws every card, then every title, so that
    // a card in front covers no part of its neighbour's title.
    void RenderBody();
    void RenderTitle();
    // Moves every part to the ticket position.
    void UpdatePosition();
    void SetScaleX(float s);
    void SetScaleY(float s);
    void SetScale(float s);
    void SetOwnNum(int n) { m_ownNum = n; }
    int Load(int flags);
    int UnLoad(int flags);

    void UpdateEffect(float dt);
    void ReleaseEffect();
    // Clones the prototype unless a firework already plays, then clears and starts it.
    void StartFirework(Embervane::CParticleEffect* prototype);

    // Offer checks against the player character.
    void UpdateRequirementState(int silent);
    // The same against the given achievement flags (-1 free) instead of the character's.
    void UpdateRequirementState(int silent, std::span<const int32_t> flags);
    void UpdateJobState();
    void UpdateJobBar();
    // 1 when the offer is a job with its gold mark set.
    int IsGoldJob() const;

    // The row and the background drawn for the current state and look.
    int BackgroundRow() const;
    qelgame::CStaticObject3D* CurrentBackground() const;
    qelgame::CStaticObject3D* Background(int row, int look) const { return m_backgrounds[row][look]; }
    bool IsListCard() const;

    CCarousel* m_owner;                                  // not owned; may be null
    qelgame::CGameCore* m_core;
    int m_look = kLookNormal;
    int m_state = kAvailable;
    qelgame::CStaticObject3D* m_icon = nullptr;          // owned
    qelgame::CStaticObject3D* m_backgrounds[kRowCount][kLookCount] = {};   // owned
    qelgame::CTriangleObject3D* m_clickTrigger = nullptr;   // owned
    qelgame::CTriangleObject3D* m_iconTrigger = nullptr;    // owned
    qelgame::CGUILabel* m_labelUp = nullptr;             // owned: the offer's name
    qelgame::CGUILabel* m_labelDown = nullptr;           // owned: price or wage
    qelmath::Vec3 m_position{0.0f, 200.0f, 0.0f};
    // A list card's icon box from the card's place, as its layout puts it (beside the name, not under it).
    qelmath::Vec3 m_iconOffset{0.0f, 0.0f, 0.0f};
    std::wstring m_title;
    int m_worked = 0;                                    // job worked or course attended
    ICardSubject* m_subject = nullptr;                   // the offer shown; not owned
    CBar* m_bar = nullptr;                               // owned; jobs and courses
    int m_ownNum = -1;                                   // index in the carousel; -1 unset
    int m_newlyQualified = 0;
    Embervane::CParticleEffect* m_firework = nullptr;    // owned clone

private:
    void DestroyParts();
    void LoadBackgrounds(const std::wstring& modelFile, const std::wstring& base);
    void LoadBar(TiXmlElement* description);
    void LoadLabels(TiXmlElement* description);
    void PlaceParts();
    // Background and icon; then the bar or the lower label, and the firework.
    void RenderFace();
    void RenderFoot();
};
