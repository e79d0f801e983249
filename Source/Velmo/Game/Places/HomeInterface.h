// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The apartment of a home place: the furnished room from the character's 500
// furnishing slots, a panel of five actions (sleep, eat, rest, wear, book)
// that slides in from below, the awards and exit buttons that come in from
// the right, and the pet raccoon while the character owns one. Eating fades
// and zooms the kitchen in; wearing opens the wardrobe.
#include <array>
#include <memory>
#include <vector>

#include "HomePet.h"
#include "Manipulator.h"
#include "qelgame/GUIForm.h"

namespace qelgame {
class CGUIButton;
class CMouseCursor;
class CModelAnimation3D;
} // namespace qelgame
namespace Embervane { class CParticleEffect; }
class CMaxAnim;
class CPlace;
class ICurtainTarget;

// What the home needs of the wardrobe (made per home screen by s_makeWardrobe).
class IHomeWardrobe {
public:
    virtual ~IHomeWardrobe() = default;
    virtual int IsShown() const = 0;
    virtual void Show() = 0;
    virtual int Update(float dt, qelgame::CMouseCursor* cursor) = 0;
    virtual int Render() = 0;
    virtual int Load(int flags) = 0;
    virtual int UnLoad(int flags) = 0;
    virtual void ReInit() = 0;
};

class CHomeInterface : public qelgame::CGUIForm {
public:
    static constexpr const wchar_t* kLayoutFile = L"Data\\Velmo\\XMLs\\HomeInterface.xml";
    static constexpr const wchar_t* kStuffFile = L"Data\\Velmo\\XMLs\\HomeStuff.xml";
    enum EPending { kPendingNone = 0, kPendingWear = 1, kPendingEat = 2 };
    // The seven buttons in the order of the character's button marks.
    enum EButton { kBook, kSleep, kEat, kRest, kWear, kAwards, kExit, kButtonCount };

    // Made with the core and the home screen when LoadForm runs; the wardrobe's
    // close sets the home's pending action back to none. Unset: BWear does nothing.
    static std::unique_ptr<IHomeWardrobe> (*s_makeWardrobe)(qelgame::CGameCore* core, CHomeInterface* home);
    // The social network as the curtain's social-network slot takes it, after it took
    // this screen as the one to return to (from-home mark 1). Unset or null: BBook does nothing.
    static ICurtainTarget* (*s_openSocialNetwork)(CHomeInterface* home);

    CHomeInterface(qelgame::CGameCore* core, CPlace* place);
    ~CHomeInterface() override;
    CHomeInterface(const CHomeInterface&) = delete;
    CHomeInterface& operator=(const CHomeInterface&) = delete;

    virtual void LoadForm();
    virtual void Open();
    void Release(int flags = 0) override;
    // Fills g_StuffObjects from the catalogue (one loading step per object).
    static void LoadHomeStuff(qelgame::CGameCore* core, const wchar_t* path);
    static void ReleaseHomeStuff();

    using qelgame::CGUIForm::Load;
    int Load(int flags) override;
    int UnLoad(int flags) override;
    void ReInit() override;
    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;

    // Draws the furnishings of the character's slots; with sparkles, the one-shot
    // sparkle of slots 34..36 starts once per mark.
    void RenderRoom(bool sparkles);

    int PendingAction() const { return m_pending; }
    void SetPendingAction(int action) { m_pending = action; }
    CPlace* Place() const { return m_place; }
    qelgame::CGUIButton* Button(EButton b) const { return m_buttons[b]; }
    const CManipulator& PanelTween() const { return m_tween; }
    int PetOwned() const { return m_pet.Owned(); }
    int PetChoice() const { return m_pet.Choice(); }
    float PetCountdown() const { return m_pet.Countdown(); }
    CMaxAnim* PetMotion(int choice) const { return m_pet.Motion(choice); }
    size_t SparkleCount() const { return m_sparkles.size(); }
    IHomeWardrobe* Wardrobe() const { return m_wardrobe.get(); }
    // The kitchen's fade, 0 hidden .. 1 shown (one kitchen, shared by the homes).
    static float s_kitchenFade;

private:
    void FindChildren();
    void SlidePanel();
    void UpdateButtons(float dt, qelgame::CMouseCursor* cursor);
    void BindButtons();
    void Sleep();
    void OpenKitchen();
    void Rest();
    void OpenBook();
    void OpenAwards();
    void Leave();
    void StepPending(float dt);
    void UpdateSparkles(float dt);
    void RenderKitchen();
    void RenderPanel();
    bool CurtainFree() const;
    void StartCurtain(int slot, ICurtainTarget* target);

    CPlace* m_place;
    std::array<qelgame::CGUIButton*, kButtonCount> m_buttons{};
    // The five action backs and icons, in the order sleep, eat, rest, wear, book.
    std::array<qelgame::CGUIBaseObject*, 5> m_backs{};
    std::array<qelgame::CGUIBaseObject*, 5> m_icons{};
    qelgame::CGUIBaseObject* m_back = nullptr;
    qelgame::CGUIBaseObject* m_backPanel = nullptr;
    qelgame::CGUIBaseObject* m_buyWin = nullptr;
    qelgame::CGUIBaseObject* m_buyButton = nullptr;
    CManipulator m_tween;
    std::array<float, 3> m_awardsRecord{};
    std::array<float, 3> m_exitRecord{};
    int m_pending = kPendingNone;
    std::unique_ptr<IHomeWardrobe> m_wardrobe;
    CHomePet m_pet;
    int m_wasVisible = 0;
    std::vector<Embervane::CParticleEffect*> m_sparkles;
};
