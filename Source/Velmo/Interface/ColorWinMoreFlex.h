// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colour window the game uses. It slides in over a store or place to colour
// a colourable object (of one, two or three colours) or an article's preview
// that OK then buys, and it is the colour step of character creation, where it
// edits the player character's body colours. The player scrolls a row of preset
// cards, takes one onto a stand, picks a swatch and tunes it on three sliders;
// every change applies at once.
#include <array>
#include <memory>
#include <vector>

#include "CardScroller.h"
#include "ColorConvert.h"
#include "ColorPresetsFile.h"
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
    enum ECurve { kMain, kPanel, kBackButton, kTickets, kPresets, kObject, kCurveCount };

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

    // Store use: colour an object; OK and Back slide the window out.
    void ShowForObject(CColorObj* object, int slideArticle, int backVisible);
    // Colour an article's preview; OK buys the article.
    void ShowForArticle(CArticle* article, int slideArticle, int backVisible);
    // Clothes store and places: with an owner OK only closes, without one OK buys.
    void ShowForPlace(CColorObj* object, CArticle* article, void* owner, int slideArticle, int backVisible);
    // Character creation: the curtain's open and close hooks.
    void ShowForCharacter();
    // Character mode's stand (where PresetsBack goes; the card stands kStandDropZ lower)
    // and the name plates' x, right of the sliders and of the card.
    static constexpr float kCharacterPresetsX = 320.0f, kCharacterPresetsZ = 120.0f;
    static constexpr float kStandDropZ = -4.0f, kPlateOffsetX = 105.0f;
    // Character mode has the screen to itself: the panel, the sliders and their names stand this
    // much higher, beside the figure's stand and under the title.
    static constexpr float kCharacterLiftZ = 150.0f;
    // The z of name plate 0..3 (one per body colour), level with the swatch that holds
    // that body colour on the card on the stand.
    static float PlateZ(int plate, bool threeSwatches);
    // In character mode, the body colour that swatch `swatch` of a card of `mode` holds,
    // -1 for none; SwatchOfBodyColor is its inverse. The presets file lists a preset's
    // colours as skin, lips, eyes, hair: the three-swatch card (colours 0, 2 and 3) then
    // reads skin, eyes and hair, and the four-swatch card takes every entry where it stands.
    static int BodyColorOfSwatch(int mode, int swatch);
    static int SwatchOfBodyColor(int mode, int body);
    void Close();
    // Slides out (not in character mode, where only the curtain closes the window).
    void Hide();

    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;

    // The slider rule: hue slider 360 - hue (kept for a grey), saturation, light.
    void SetSlidersFromColor(const SColorRGBA& c);

    // ICurtainTarget
    int GetCurtainClosed() const override { return m_closed; }
    void CurtainShow() override { ShowForCharacter(); }
    void CurtainHide() override { Close(); }
    int CurtainLoad(int flags) override { return Load(flags); }
    int CurtainUnLoad(int flags) override { return UnLoad(flags); }

    int IsClosed() const { return m_closed; }
    CCurveMan* GetCurve(ECurve c) const { return m_curves[c].get(); }
    // The confirm button: a store puts the coloured piece into its cart when it is pressed.
    qelgame::CGUIButton* GetOkButton() const { return m_bOk; }
    CCurveMan* GetTakeCurve() const { return m_takeCurve.get(); }
    CCurveMan* GetReturnCurve() const { return m_returnCurve.get(); }
    CCardScroller* GetScroller() const { return m_scroller.get(); }
    int GetPresetCount() const { return m_presetCount; }
    CColorPreset* GetPreset(int i) const;
    int GetTaken() const { return m_taken; }
    int GetReturning() const { return m_returning; }
    int IsCharacterMode() const { return m_characterMode; }
    int GetDrawObject() const { return m_drawObject; }
    const std::vector<int>& GetDrawOrder() const { return m_drawOrder; }
    CArticle* GetArticle() const { return m_article; }
    CColorObj* GetObject() const { return m_object; }
    qelgame::CGUISlider* GetSliderHue() const { return m_sliderHue; }
    qelgame::CGUISlider* GetSliderSaturation() const { return m_sliderSaturation; }
    qelgame::CGUISlider* GetSliderLight() const { return m_sliderLight; }
    qelmath::Vec3 StandPoint() const;

    // Card draw order, lowest panel Y first (a card without a panel goes by its trigger).
    void SortPresetsByDepth();
    // The first preset whose card trigger is this object, -1 for none.
    int FindPresetByCard(const void* trigger) const;

private:
    void ReleasePresets();
    void FindChildren();
    void BuildScroller();
    void Open(int slideArticle);
    void ShowCommon(const wchar_t* section, int slideArticle, int backVisible);
    void SetCardModes();
    void OnOk();
    void TakeCard(bool requested);
    void GlideToMiddle();
    void CentreRow();
    void UpdateFlights(float dt);
    void FinishFlights();
    void ColorObjectFromCard(const CColorPreset& card);
    void ApplySliderColor();
    void CopyPresetToPersonage();
    void CopyPersonageToPreset(CColorPreset& card);
    void UpdateSlides(float dt);
    void BindButtons();
    void MoveWidgets();
    void HandOverToCityMap();
    void HandOverToBodyChooser();
    void RenderCharacterParts();

    int m_closed = 1;
    qelgame::CGUIButton* m_bOk = nullptr;
    qelgame::CGUIBaseObject* m_bGetPreset = nullptr;
    qelgame::CGUIBaseObject* m_bBack = nullptr;
    qelgame::CGUIBaseObject* m_back0 = nullptr;
    qelgame::CGUIBaseObject* m_back = nullptr;
    qelgame::CGUIBaseObject* m_panelDownCurved = nullptr;
    qelgame::CGUIBaseObject* m_ticketsBack = nullptr;
    qelgame::CGUIBaseObject* m_presetsBack = nullptr;
    qelgame::CGUISlider* m_sliderHue = nullptr;
    qelgame::CGUISlider* m_sliderSaturation = nullptr;
    qelgame::CGUISlider* m_sliderLight = nullptr;
    std::array<std::unique_ptr<CCurveMan>, kCurveCount> m_curves;
    std::unique_ptr<CCardScroller> m_scroller;
    std::unique_ptr<CCurveMan> m_takeCurve;
    std::unique_ptr<CCurveMan> m_returnCurve;
    ColorPresetList m_presets;
    CArticle* m_article = nullptr;
    CColorObj* m_object = nullptr;
    void* m_owner = nullptr;
    int m_presetCount = 0;
    int m_taken = -1;
    int m_prevTaken = -1;
    struct SClicks {
        bool ok = false, back = false, getPreset = false;
    };
    SClicks m_clicks;   // this frame's, set by the buttons' handlers
    int m_returning = -1;
    std::vector<int> m_drawOrder;
    std::vector<float> m_depthKeys;   // the sort's work buffer
    int m_drawObject = 0;
    int m_characterMode = 0;
    qelgame::CGUIBaseObject* m_stand = nullptr;
    std::array<qelgame::CGUIBaseObject*, 4> m_substrates{};
    std::array<qelgame::CGUIBaseObject*, 4> m_names{};
    // The sliders' names (hue, saturation, light); the title and instruction of character mode.
    std::array<qelgame::CGUIBaseObject*, 3> m_sliderNames{};
    qelgame::CGUIBaseObject* m_title = nullptr;
    qelgame::CGUIBaseObject* m_help = nullptr;
    void PlaceNamePlates();

    // Shared by both windows: the presets curve's last state seen, and the Z of
    // the presets panel before character mode moved it.
    static int s_lastPresetsState;
    static float s_rememberedPresetsZ;
    static bool s_hasRememberedZ;
};
