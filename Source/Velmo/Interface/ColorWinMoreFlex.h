// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colour window the game uses. It slides in over a store or place to colour
// a colourable object (of one, two or three colours) or an article's preview
// that OK then buys, and it is the colour step of character creation, where it
// edits the player character's body colours. The player scrolls a row of preset
// cards, takes one onto a stand, picks a swatch and tunes it on three sliders;
// every change applies at once.
#include <vector>

#include "BodyColorPlates.h"
#include "CardScroller.h"
#include "ColorConvert.h"
#include "ColorPresetRow.h"
#include "ColorSliders.h"
#include "ColorWinSlides.h"
#include "CurtainTarget.h"
#include "CurveMan.h"
#include "qelgame/GUIForm.h"

namespace qelgame {
class CGUIButton;
class CGUISlider;
} // namespace qelgame
class CArticle;
class CColorObj;
class CColorPreset;

class CColorWinMoreFlex : public qelgame::CGUIForm, public ICurtainTarget {
public:
    // The slide curves by name (kMain, kPanel, ...).
    using ECurve = CColorWinSlides::ECurve;
    using enum CColorWinSlides::ECurve;

    // Screens the curtain hands over to from character creation. They register
    // here once they exist; while one is null that hand-over does nothing.
    static ICurtainTarget* s_cityMapTarget;
    static ICurtainTarget* s_bodyChooserTarget;
    // Where character creation ends while there is no city map.
    static ICurtainTarget* s_mainMenuTarget;

    explicit CColorWinMoreFlex(qelgame::CGameCore* core);
    ~CColorWinMoreFlex() override;

    // Loads the layout and builds one card per preset of the file (four-swatch
    // cards when fourSwatches is set; no cards without a path). Ends closed and
    // invisible. 0, or < 0 when the layout failed (logged; the window goes on
    // without its widgets).
    int LoadFromXml(qelgame::CGameCore* core, int fourSwatches, const wchar_t* presetsPath);
    // Loads the window again with these presets unless they are the ones it holds (a store of its own palette).
    void UsePresets(const wchar_t* presetsPath);

    // Store use: colour an object; OK and Back slide the window out.
    void ShowForObject(CColorObj* object, int slideArticle, int backVisible);
    // Colour an article's preview; OK buys the article.
    void ShowForArticle(CArticle* article, int slideArticle, int backVisible);
    // Clothes store and places: with an owner OK only closes, without one OK buys.
    void ShowForPlace(CColorObj* object, CArticle* article, void* owner, int slideArticle, int backVisible);
    // The title names the piece being painted ("Sweater: choose a colour").
    void NamePaintedPiece(const std::wstring& name);
    // Character creation: the curtain's open and close hooks.
    void ShowForCharacter();
    // Character mode's stand (where PresetsBack goes; the card stands kStandDropZ lower)
    // and the name plates' x, right of the sliders and of the card.
    static constexpr float kCharacterPresetsX = 320.0f, kCharacterPresetsZ = 120.0f;
    static constexpr float kStandDropZ = -4.0f, kPlateOffsetX = 105.0f;
    // Character mode has the screen to itself: the panel, the sliders and their names stand this
    // much higher, beside the figure's stand and under the title.
    static constexpr float kCharacterLiftZ = 150.0f;
    void Close();
    // Slides out (not in character mode, where only the curtain closes the window).
    void Hide();

    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;

    // The slider rule: hue slider 360 - hue (kept for a grey), saturation, light.
    void SetSlidersFromColor(const SColorRGBA& c) { m_sliders.ShowColor(c); }

    // ICurtainTarget
    int GetCurtainClosed() const override { return m_closed; }
    void CurtainShow() override { ShowForCharacter(); }
    void CurtainHide() override { Close(); }
    int CurtainLoad(int flags) override { return Load(flags); }
    int CurtainUnLoad(int flags) override { return UnLoad(flags); }

    int IsClosed() const { return m_closed; }
    CCurveMan* GetCurve(ECurve c) const { return m_slides.Get(c); }
    // The confirm button: a store puts the coloured piece into its cart when it is pressed.
    qelgame::CGUIButton* GetOkButton() const { return m_bOk; }
    CCurveMan* GetTakeCurve() const { return m_row.GetTakeCurve(); }
    CCurveMan* GetReturnCurve() const { return m_row.GetReturnCurve(); }
    CCardScroller* GetScroller() const { return m_row.GetScroller(); }
    int GetPresetCount() const { return m_row.GetCount(); }
    CColorPreset* GetPreset(int i) const { return m_row.GetPreset(i); }
    int GetTaken() const { return m_row.GetTaken(); }
    int GetReturning() const { return m_row.GetReturning(); }
    int IsCharacterMode() const { return m_characterMode; }
    int GetDrawObject() const { return m_drawObject; }
    const std::vector<int>& GetDrawOrder() const { return m_row.GetDrawOrder(); }
    CArticle* GetArticle() const { return m_article; }
    CColorObj* GetObject() const { return m_object; }
    qelgame::CGUISlider* GetSliderHue() const { return m_sliders.GetHue(); }
    qelgame::CGUISlider* GetSliderSaturation() const { return m_sliders.GetSaturation(); }
    qelgame::CGUISlider* GetSliderLight() const { return m_sliders.GetLight(); }
    qelmath::Vec3 StandPoint() const;

    // Card draw order, lowest panel Y first (a card without a panel goes by its trigger).
    void SortPresetsByDepth() { m_row.SortByDepth(); }
    // The first preset whose card trigger is this object, -1 for none.
    int FindPresetByCard(const void* trigger) const { return m_row.FindByCard(trigger); }

private:
    void ReleasePresets();
    void FindChildren();
    void BindButtons();
    void ShowCommon(const wchar_t* section, int slideArticle, int backVisible);
    void SetTitle(const wchar_t* key);
    // The first card on the stand takes the piece's own colours, so the piece stays as it was until the player
    // picks a colour (the paint of a worn piece starts from what she tries on).
    void TakePieceColour(CColorPreset& card);
    void OnOk();
    void TakeCard(bool requested);
    void ApplySliderColor();
    void UpdateSlides(float dt);
    void MoveWidgets();
    void HandOverToCityMap();
    void HandOverToBodyChooser();
    void RenderCharacterParts();
    void PlaceNamePlates();

    int m_closed = 1;
    qelgame::CGUIButton* m_bOk = nullptr;
    qelgame::CGUIBaseObject* m_bGetPreset = nullptr;
    qelgame::CGUIBaseObject* m_bBack = nullptr;
    qelgame::CGUIBaseObject* m_back0 = nullptr;
    qelgame::CGUIBaseObject* m_back = nullptr;
    qelgame::CGUIBaseObject* m_panelDownCurved = nullptr;
    qelgame::CGUIBaseObject* m_ticketsBack = nullptr;
    qelgame::CGUIBaseObject* m_presetsBack = nullptr;
    qelgame::CGUIBaseObject* m_presetsWideBack = nullptr;
    CColorSliders m_sliders;
    CColorWinSlides m_slides;
    CColorPresetRow m_row;
    CArticle* m_article = nullptr;
    CColorObj* m_object = nullptr;
    void* m_owner = nullptr;
    std::wstring m_presetsPath;   // the presets file last loaded; empty for none
    int m_fourSwatches = 0;
    int m_prevTaken = -1;
    struct SClicks {
        bool ok = false, back = false, getPreset = false;
    };
    SClicks m_clicks;   // this frame's, set by the buttons' handlers
    int m_drawObject = 0;
    int m_characterMode = 0;
    // Character mode's stand, name plates, title and instruction.
    qelgame::CGUIBaseObject* m_stand = nullptr;
    CBodyColorPlates m_plates;
    qelgame::CGUIBaseObject* m_title = nullptr;
    qelgame::CGUIBaseObject* m_titleBand = nullptr;
    qelgame::CGUIBaseObject* m_help = nullptr;

    // Shared by both windows: the Z of the presets panel before character mode moved it.
    static float s_rememberedPresetsZ;
    static bool s_hasRememberedZ;
};
