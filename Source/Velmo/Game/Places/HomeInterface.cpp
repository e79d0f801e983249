// SPDX-License-Identifier: GPL-3.0-or-later
// Building, opening and releasing the home screen, and the home-stuff catalogue.
#include "HomeInterface.h"

#include "ColorObj.h"
#include "Item.h"
#include "Effect/ParticleEffect.h"
#include "Kitchen.h"
#include "MaxAnim.h"
#include "Personage.h"
#include "Place.h"
#include "PlaceInterface.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelcore/Random.h"
#include "qelcore/Xml.h"
#include "qelgame/GUIButton.h"
#include "qelgame/AnimModelManager.h"
#include "qelgame/GameCore.h"
#include "qelgame/ModelAnimation3D.h"

std::unique_ptr<IHomeWardrobe> (*CHomeInterface::s_makeWardrobe)(qelgame::CGameCore*, CHomeInterface*) = nullptr;
ICurtainTarget* (*CHomeInterface::s_openSocialNetwork)(CHomeInterface*) = nullptr;
float CHomeInterface::s_kitchenFade = 0.0f;

namespace {

float NextPetCountdown() { return 3.0f + 2.0f * qel::Rand01(); }

constexpr const wchar_t* kButtonNames[CHomeInterface::kButtonCount] = {L"BBook", L"BSleep", L"BEat", L"BRest",
                                                                      L"BWear", L"BAwards", L"BExit"};
constexpr const wchar_t* kActionNames[5] = {L"Sleep", L"Eat", L"Rest", L"Wear", L"Book"};
constexpr const wchar_t* kPetMotionNames[5] = {L"enout_anim_niz", L"enout_anim_lv", L"enout_anim_pr",
                                               L"enout_anim_verh_01", L"enout_anim_verh_02"};
constexpr const wchar_t* kPetModelAnimations[3] = {L"enout_tors_01", L"enout_hvost_01", L"enout_hvost_02"};

} // namespace

CHomeInterface::CHomeInterface(qelgame::CGameCore* core, CPlace* place)
    : qelgame::CGUIForm(core), m_place(place), m_petCountdown(NextPetCountdown())
{
    SetVisible(0);
}

CHomeInterface::~CHomeInterface() { CHomeInterface::Release(); }

void CHomeInterface::FindChildren()
{
    for (int b = 0; b < kButtonCount; ++b) m_buttons[static_cast<size_t>(b)] = GetChildAs<qelgame::CGUIButton>(kButtonNames[b]);
    for (size_t i = 0; i < m_backs.size(); ++i) {
        m_backs[i] = GetChild(std::wstring(L"Back") + kActionNames[i]);
        m_icons[i] = GetChild(std::wstring(L"Icon") + kActionNames[i]);
    }
    m_back = GetChild(L"Back");
    m_backPanel = GetChild(L"BackPanel");
    m_buyWin = GetChild(L"BuyAppartmentWin");
    m_buyButton = GetChild(L"BBuyAppartment");
}

void CHomeInterface::BindButtons()
{
    BindClick(kButtonNames[kSleep], [this] { Sleep(); });
    BindClick(kButtonNames[kEat], [this] { OpenKitchen(); });
    BindClick(kButtonNames[kRest], [this] { Rest(); });
    BindClick(kButtonNames[kBook], [this] { OpenBook(); });
    BindClick(kButtonNames[kWear], [this] {
        m_tween.StartBack();
        m_pending = kPendingWear;
    });
    BindClick(kButtonNames[kAwards], [this] { OpenAwards(); });
    BindClick(kButtonNames[kExit], [this] { Leave(); });
}

void CHomeInterface::LoadForm()
{
    Release();
    if (qelgame::CGUIForm::Load(kLayoutFile, 1) < 0) {
        qelcore::InitError(L"Load %s", kLayoutFile);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    } else {
        FindChildren();
        BindButtons();
        if (auto* awards = m_buttons[kAwards]) {
            const float x = awards->GetPosition3D().x;
            m_awardsRecord = {x + 250.0f, x - 30.0f, x};
        }
        if (auto* exit = m_buttons[kExit]) {
            const float x = exit->GetPosition3D().x;
            m_exitRecord = {x + 350.0f, x - 10.0f, x};
        }
        if (m_buyWin) m_buyWin->AddPositionZ3D(-158.0f);
        if (m_buyButton) m_buyButton->AddPositionZ3D(-158.0f);
    }
    if (s_makeWardrobe) m_wardrobe = s_makeWardrobe(m_core, this);
    SetVisible(0);
    m_wasVisible = 0;
    m_tween.SetSpeed(1.5f);
    LoadPet();
    m_petChoice = 0;
    m_petOwned = 0;
    m_pending = kPendingNone;
    m_petCountdown = NextPetCountdown();
    SetVisible(0);
}

void CHomeInterface::LoadPet()
{
    qelgame::CAnimModelManager* library = m_core ? m_core->GetAnimModelManager() : nullptr;
    if (!library || !library->LoadAnimations(L"Data\\Velmo\\Animations\\VertexAnimations\\RaccoonAnim.xml")) {
        qelcore::InitError(L"Load Animations RaccoonAnim.xml failed!");
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    }
    qelgame::CModelAnimation3D* models[3] = {};
    for (int i = 0; i < 3; ++i) {
        auto* anim = new qelgame::CModelAnimation3D(m_core);
        if (anim->LoadAnimation(kPetModelAnimations[i], 3, 0) <= 0) {
            qelcore::InitError(L"Load vertex anim %s", kPetModelAnimations[i]);
            qelcore::ErrorAddFileAndLine();
            qelcore::AddDebugError();
            delete anim;
            continue;
        }
        anim->SetRender2D(0);
        models[i] = anim;
    }
    m_petBody = models[0];
    m_petTails = {models[1], models[2]};
    for (size_t i = 0; i < m_petMotions.size(); ++i) {
        auto* motion = new CMaxAnim(m_core);
        if (!motion->Load(L"Vm_plushki_02_00.QELM", L"enout_tors_01", L"Data\\Velmo\\Animations\\Vm_plushki_01.xaf",
                          kPetMotionNames[i], 0)) {
            delete motion;
            continue;
        }
        // Without a speed a motion would hold its first frame.
        motion->SetSpeed(1.0f);
        if (m_petBody) motion->SetTarget(m_petBody);
        m_petMotions[i] = motion;
    }
}

void CHomeInterface::ReleasePet()
{
    delete m_petBody;
    m_petBody = nullptr;
    for (auto*& tail : m_petTails) {
        delete tail;
        tail = nullptr;
    }
    for (auto*& motion : m_petMotions) {
        delete motion;
        motion = nullptr;
    }
}

CMaxAnim* CHomeInterface::PetMotion(int choice) const
{
    return choice >= 0 && choice < 5 ? m_petMotions[static_cast<size_t>(choice)] : nullptr;
}

void CHomeInterface::Release(int flags)
{
    qelgame::CGUIForm::Release(flags);
    m_buttons = {};
    m_backs = {};
    m_icons = {};
    m_back = m_backPanel = m_buyWin = m_buyButton = nullptr;
    m_wardrobe.reset();
    ReleasePet();
    for (auto* fx : m_sparkles) delete fx;
    m_sparkles.clear();
}

void CHomeInterface::Open()
{
    SetVisible(1);
    // Each visit starts in the room, whatever the last one was doing.
    m_pending = kPendingNone;
    s_kitchenFade = 0.0f;
    if (g_pKitchen) g_pKitchen->SetOwner(this);
    if (!g_pPersonage) return;
    g_pPersonage->Data().homeSwitch = 1;
    m_petOwned = IsRequirementSatisfied(L"Raccoon") == 1 ? 1 : 0;
}

void CHomeInterface::LoadHomeStuff(qelgame::CGameCore* core, const wchar_t* path)
{
    ReleaseHomeStuff();
    qelxml::CXmlDocument doc;
    if (!doc.Load(path) || !doc.Root()) {
        qelcore::InitError(L"Load XML file %s", path);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
        return;
    }
    for (TiXmlElement* e = qelxml::FirstChildElementAny(doc.Root()); e; e = qelxml::NextSiblingElementAny(e)) {
        auto* object = new CColorObj(core, e);
        // A repeated id keeps the first object.
        if (!g_StuffObjects.emplace(object->GetItemID(), object).second) delete object;
    }
}

void CHomeInterface::ReleaseHomeStuff()
{
    for (auto& [id, object] : g_StuffObjects) delete object;
    g_StuffObjects.clear();
}

int CHomeInterface::Load(int flags)
{
    qelgame::CGUIForm::Load(flags);
    if (m_wardrobe) m_wardrobe->Load(flags);
    for (auto& [id, object] : g_StuffObjects) object->LoadParts(flags);
    if (g_pKitchen) g_pKitchen->Load(flags);
    return 1;
}

int CHomeInterface::UnLoad(int flags)
{
    qelgame::CGUIForm::UnLoad(flags);
    if (m_wardrobe) m_wardrobe->UnLoad(flags);
    for (auto& [id, object] : g_StuffObjects) object->UnLoadParts(flags);
    if (g_pKitchen) g_pKitchen->UnLoad(flags);
    return 1;
}

void CHomeInterface::ReInit()
{
    qelgame::CGUIForm::ReInit();
    if (m_wardrobe) m_wardrobe->ReInit();
}
