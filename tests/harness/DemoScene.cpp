// SPDX-License-Identifier: GPL-3.0-or-later
#include "DemoScene.h"

#include <cwchar>

#include "qelcore/Random.h"
#include "qelcore/Xml.h"
#include "qelfile/FileSystem.h"
#include "qelgame/GameCore.h"

namespace tk2 {

namespace {
// For t from 0 to 1 the drop size grows linearly from 1.0 to 3.5; t = 0.5 gives 2.25.
float DropSize(float t) { return 2.5f * t + 1.0f; }
// For t from 0 to 1 the drop length grows from 9 to 12.
float DropLength(float t) { return 9.0f + 3.0f * t; }
// The argument is ignored, so every drop gets the same packed colour.
uint32_t DropColor(float) { return 0xB2808080u; }
} // namespace

// The core is given this scene's manager for as long as the scene lives, so the core must outlive
// the scene.
CDemoScene::CDemoScene(qelgame::CGameCore* core) : m_core(core), m_manager(core), m_camera(core)
{
    m_core->SetAnimModelManager(&m_manager);
    // The camera sits 1000 up the y axis, looking straight down with z as its up direction.
    m_camera.SetPosition3D(0, 1000, 0);
    m_camera.SetDirection({0, -1, 0}, {0, 0, 1});
}

CDemoScene::~CDemoScene()
{
    // The flag is released while the core still points at the manager; the other objects go later,
    // with the members, after the manager itself.
    flag.reset();
    m_core->SetAnimModelManager(nullptr);
}

// Stops at the first failure and names it; objects made before that failure stay in place, and
// later ones stay null.
std::string CDemoScene::Load()
{
    std::string text;
    qelxml::CXmlDocument doc;
    if (!m_core->GetFileSystem()->ReadAll(L"Data\\Velmo\\XMLs\\Toolkit2Demo.xml", qelfile::PATH_XML, text) ||
        !doc.Parse(text))
        return "scene file";
    TiXmlElement* root = doc.Root();
    // A missing model, not a thrown error, is how a bad sofa element shows.
    sofa = std::make_unique<CColorObj>(m_core, qelxml::FirstChildElementExact(root, L"ColorObj"));
    if (!sofa->GetModel()) return "sofa";
    sofa->SetPartsPosition({-250, 200, -150});
    sofa->SetColor(0.9f, 0.1f, 0.1f, 1);
    sofa->SetColor2(0.1f, 0.2f, 0.9f, 1);
    card = std::make_unique<CMaxAnim>(m_core);
    if (!card->LoadFromXml(qelxml::FirstChildElementExact(root, L"MaxAnim"))) return "card";
    spin = std::make_unique<CMaxAnim>(m_core);
    // The spin must come from the binary key file; a load that fell back to something else counts
    // as a failure.
    if (!spin->Load(L"Vm_toolkit2_demo.QELM", L"demo_card", L"Data\\Velmo\\Animations\\Toolkit2\\Vm_toolkit2_demo.xaf",
                    L"demo_spin", 0) || !spin->LoadedBinary())
        return "spin";
    flag = std::make_unique<CVertWithTransformFromXAF>(m_core);
    if (!flag->LoadFromXml(qelxml::FirstChildElementExact(root, L"VertXAFAnimObj"), L"Vm_toolkit2_demo.QELM",
                           L"demo_flag") || !flag->GetAnimatedModel())
        return "flag";
    SPointsSystemSettings s;
    // At most 99 wide characters of the texture name are copied into the settings.
    std::wcsncpy(s.TextureFile, L"Vm_map_part_kaplya.tga", 99);
    s.MaxPoints = 1200;
    s.LiveTime = 2.6f;
    s.Acceleration = {0, 0, -150};
    s.SizeFunc = DropSize;
    s.HeightFunc = DropLength;
    s.ColorFunc = DropColor;
    rain = std::make_unique<PointsSystem>(m_core);
    if (!rain->Create(s)) return "rain";
    // Looping starts only once every object has loaded, so a failed load leaves nothing playing.
    card->PlayLoop();
    spin->PlayLoop();
    flag->PlayLoop();
    return "";
}

// Each drop starts at height 300, with x from -512 to 511 and z from -380 to 519; the seventh
// argument runs from 0.00 to 0.99.
void CDemoScene::EmitRain(int count)
{
    for (int i = 0; i < count; ++i) {
        const float x = static_cast<float>(qel::Rand() % 1024) - 512.0f;
        const float z = static_cast<float>(qel::Rand() % 900) - 380.0f;
        rain->Emit(x, 300, z, 0, 0, -250, static_cast<float>(qel::Rand() % 100) / 100.0f, 0);
    }
}

void CDemoScene::Update(float dt)
{
    // Forty drops per update, whatever dt is, so a longer step does not add more rain.
    EmitRain(40);
    card->Update(dt, nullptr);
    spin->Update(dt, nullptr);
    flag->Update(dt, nullptr);
    rain->Update(dt, nullptr);
}

void CDemoScene::Render()
{
    // The camera is updated before any object draws, so every draw in the frame uses this frame's
    // view.
    m_camera.Update(0, nullptr);
    sofa->Render();
    card->Render();
    spin->Render();
    flag->Render();
    rain->Render();
}

} // namespace tk2
