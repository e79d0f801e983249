// SPDX-License-Identifier: GPL-3.0-or-later
// The careers' shipped data: every layout child, model object, trigger, scene
// node, text, hint, sound and effect the career tab, the final screens and the
// end of the game ask for exists and loads.
#include <filesystem>

#include "CareersFixture.h"
#include "EndOfGameWin.h"
#include "MaxAnim.h"
#include "qelgame/GUIForm.h"
#include "qelgame/SoundList.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TextManager.h"
#include "qelgame/TriangleObject3D.h"

namespace careers_test {

// Each helper loads into a local object that is discarded when the helper returns, so a check
// never depends on what an earlier check loaded.
class CareersData : public CareersTest {
protected:
    // Found only when LoadModel returns exactly 1 for that object name; any other result counts as
    // missing.
    bool Static(const wchar_t* file, const std::wstring& name) {
        qelgame::CStaticObject3D model(core.get());
        return model.LoadModel(file, name, 9, 0) == 1;
    }
    bool Trigger(const wchar_t* file, const std::wstring& name) {
        qelgame::CTriangleObject3D trigger(core.get());
        return trigger.LoadModel(file, name, 9, 0) == 1;
    }
    // A layout that fails to load (a negative result) stops only this helper, because ASSERT
    // returns from the helper and not from the test. Each child is checked with EXPECT, so every
    // missing name is reported, not just the first one.
    void ExpectForm(const wchar_t* file, std::initializer_list<const wchar_t*> children) {
        qelgame::CGUIForm form(core.get(), nullptr);
        ASSERT_GE(form.Load(std::wstring(file), 1), 0) << qelcore::WideToUtf8(file);
        for (const wchar_t* child : children)
            EXPECT_NE(form.GetChild(child), nullptr) << qelcore::WideToUtf8(file) << " " << qelcore::WideToUtf8(child);
    }
};

TEST_F(CareersData, TheCareerTabsModelsAndTriggersExist) {
    ExpectForm(L"Data\\Velmo\\XMLs\\Pacebook\\TabCareer.xml",
               {L"MOVIE_BRANCH", L"BUSSINESS_BRANCH", L"SPORT_BRANCH", L"FASHION_BRANCH", L"SCIENCE_BRANCH"});
    // Objects taken from the current menu model, together with the trigger file of the same name.
    for (const wchar_t* name :
         {L"pod_derevo_name_businessman", L"pod_derevo_name_businessman_2", L"kubok_movie_star", L"kubok_businessman",
          L"kubok_sportsman", L"kubok_fashion", L"kubok_scientist", L"career_movie_star_glow_def",
          L"career_movie_star_glow_sel", L"career_movie_star_glow_green", L"konvert_nolik", L"konvert_nolik_alfa",
          L"konvert_galka", L"konvert_galka_alfa", L"B_carier_konvert_def", L"B_carier_konvert_sel",
          L"B_carier_konvert_otkr_def", L"B_carier_konvert_otkr_sel"})
        EXPECT_TRUE(Static(L"Vm_soc_menu_01.QELM", name)) << qelcore::WideToUtf8(name);
    for (const wchar_t* name : {L"B_movie_star_T", L"B_businessman_T", L"B_sportsman_T", L"B_fashion_T",
                                L"B_scientist_T", L"B_carier_konvert_T"})
        EXPECT_TRUE(Trigger(L"Vm_soc_menu_01.QELT", name)) << qelcore::WideToUtf8(name);
    // Each word is combined with levels 1 to 3 and both suffixes, so 5 × 3 × 2 = 30 names are
    // checked in the old model file.
    const wchar_t* const words[] = {L"movie_star", L"businessman", L"sportsman", L"fashion ", L"scientist "};
    for (const wchar_t* word : words)
        for (int level = 1; level <= 3; ++level)
            for (const wchar_t* suffix : {L"_def", L"_sel"}) {
                // For example, movie_star at level 2 with _sel gives
                // career_movie_star_pod_rekomed2_sel.
                const std::wstring name = std::wstring(L"career_") + word + L"_pod_rekomed" + std::to_wstring(level) + suffix;
                EXPECT_TRUE(Static(L"Vm_soc_menu_01_old.QELM", name)) << qelcore::WideToUtf8(name);
            }
    // The old trigger file is checked for only one name: the movie star's first level.
    EXPECT_TRUE(Trigger(L"Vm_soc_menu_01_old.QELT", L"career_movie_star_pod_rekomed1_T"));
}

TEST_F(CareersData, EveryFinalScreenHasItsPictureFigureAndFacePlates) {
    // One row per branch: the layout, the model that holds the figures, and the trigger file that
    // holds the face plates.
    const struct { const wchar_t *layout, *model, *plates; } screens[] = {
        {L"Data\\Velmo\\XMLs\\FinalFrames\\FinalFrameMovie.xml", L"Vm_end_game_moviestar.QELM", L"Vm_end_game_moviestar.QELT"},
        {L"Data\\Velmo\\XMLs\\FinalFrames\\FinalFrameBussiness.xml", L"Vm_end_tela_busines.QELM", L"Vm_end_tela_busines.QELT"},
        {L"Data\\Velmo\\XMLs\\FinalFrames\\FinalFrameSport.xml", L"Vm_end_game_sportsmen.QELM", L"Vm_end_game_sportsmen.QELT"},
        {L"Data\\Velmo\\XMLs\\FinalFrames\\FinalFrameFashion.xml", L"Vm_end_tela_fashion.QELM", L"Vm_end_tela_fashion.QELT"},
        {L"Data\\Velmo\\XMLs\\FinalFrames\\FinalFrameScience.xml", L"Vm_end_tela_scientist.QELM", L"Vm_end_tela_scientist.QELT"},
    };
    for (const auto& s : screens) {
        // Both ways out of a final screen must exist in its layout.
        ExpectForm(s.layout, {L"BClose", L"Back"});
        // Six figure objects in every screen's model; the failure message names the file and the
        // part.
        for (const wchar_t* part : {L"c_man", L"c_man_kachek", L"c_woman", L"man", L"man_kachek", L"woman"})
            EXPECT_TRUE(Static(s.model, part)) << qelcore::WideToUtf8(s.model) << " " << qelcore::WideToUtf8(part);
        // There are 20 faces and two prefixes, so each screen's trigger file must hold 40 plates,
        // such as WF_7_T and MF_7_T.
        for (int face = 1; face <= 20; ++face)
            for (const wchar_t* prefix : {L"WF_", L"MF_"}) {
                const std::wstring name = prefix + std::to_wstring(face) + L"_T";
                EXPECT_TRUE(Trigger(s.plates, name)) << qelcore::WideToUtf8(name);
            }
    }
}

TEST_F(CareersData, TheEndOfTheGameHasItsSceneAnimationsAndClouds) {
    // The file names and animation nodes come from the window's own constants, so these checks
    // load exactly what the window loads.
    ExpectForm(CEndOfGameWin::kLayoutFile, {L"Back", L"Sun0", L"Sun1"});
    for (const wchar_t* node : CEndOfGameWin::kAnimNames) {
        CMaxAnim anim(core.get());
        // The same node name is looked up both in the model file and in the animation file; a
        // result of 1 means both were found.
        EXPECT_EQ(anim.Load(CEndOfGameWin::kModelFile, node, CEndOfGameWin::kAnimFile, node, 0), 1)
            << qelcore::WideToUtf8(node);
        // Loading alone is not enough: each animation must also be longer than 1.0.
        EXPECT_GT(anim.GetLength(), 1.0f) << qelcore::WideToUtf8(node);
    }
    for (int i = 1; i <= 8; ++i) {
        wchar_t name[32];
        // %.2d pads the number to two digits, so i = 3 gives back_oblako_03. Eight clouds are
        // checked.
        std::swprintf(name, 32, L"back_oblako_%.2d", i);
        EXPECT_TRUE(Static(CEndOfGameWin::kModelFile, name)) << i;
    }
}

TEST_F(CareersData, TextsHintsSoundsAndEffectsExist) {
    const qelgame::CTextManager& texts = *core->GetTextManager();
    // The five branch hints are read from section k_hint, while the end-of-chapter text below is
    // read from k_hints.
    for (const wchar_t* key : {L"t_hint_about_movie", L"t_hint_about_bussiness", L"t_hint_about_sport",
                               L"t_hint_about_fashion", L"t_hint_about_science"})
        EXPECT_FALSE(texts.GetText(L"k_hint", key).empty()) << qelcore::WideToUtf8(key);
    EXPECT_FALSE(texts.GetText(L"k_hints", L"t_hint_endofchapter").empty());
    // The hint menu must also have an entry for the end-of-chapter key, not only a text for it.
    MakeHintMenu();
    ASSERT_NE(HintMenu(), nullptr);
    EXPECT_NE(HintMenu()->GetEntry(L"t_hint_endofchapter"), nullptr);
    std::vector<qelgame::SSoundInfo> sounds;
    // The sound list is read straight from the source tree, apart from the list the core has
    // already loaded; it must yield at least one entry.
    ASSERT_GT(qelgame::ReadSoundList((std::filesystem::path(RW_SOURCE_DIR) / "DataLoc/Sounds/Sounds.xml").wstring(),
                                     sounds), 0);
    for (const wchar_t* name : {L"Vm_rerom_show", L"chapter_end", L"level_win", L"Feierverk"}) {
        // Sounds are matched by exact name. The match must exist and must have a non-empty path.
        auto it = std::find_if(sounds.begin(), sounds.end(), [&](const auto& s) { return s.name == name; });
        ASSERT_NE(it, sounds.end()) << qelcore::WideToUtf8(name);
        EXPECT_FALSE(it->path.empty()) << qelcore::WideToUtf8(name);
    }
    // Particle effects are checked as files on disk: each effect folder must contain its
    // SettingsParticleEffect.xml.
    for (const char* effect : {"Vm_prosto_fx_01", "Vm_final_screen_01"})
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(RW_SOURCE_DIR) / "Data/Velmo/ParticleEffects" / effect /
                                            "SettingsParticleEffect.xml"))
            << effect;
}

} // namespace careers_test
