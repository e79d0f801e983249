// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a place's location scene from its two XML files, sorting it for
// drawing, and playing its idle animations.
#include "PlaceLocationScene.h"

#include "BuildingTypes.h"
#include "ExchangeSort.h"
#include "LocationObjects.h"
#include "MaxAnim.h"
#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"
#include "qelcore/Xml.h"
#include "qelgame/GameCore.h"
#include "qelgame/StaticObject3D.h"

namespace {

// The folder that both scene XML files of a location are read from.
constexpr const wchar_t* kSceneFolder = L"Data\\Velmo\\XMLs\\LocationBackStatObjXMLs\\";

// Location number by place type; 0: the type has no scene.
int LocationNumber(int type)
{
    // Indexed by place type from 0 to kBuildingTypeCount; for example, type 4 gives location 3. A
    // type that fails IsPlaceType, or that maps to 0, has no scene.
    static constexpr int kNumbers[kBuildingTypeCount + 1] = {
        0, 0, 0, 0, 3, 22, 21, 0, 11, 20, 4, 10, 9, 13, 12, 14, 7, 1, 8, 16, 6, 17, 15, 2, 23, 24, 5, 19, 18};
    return IsPlaceType(type) ? kNumbers[type] : 0;
}

// The scene's model file: the file name of SceneInfo@fileName with the extension .QELM.
std::wstring SceneModelFile(const std::wstring& fileName)
{
    // Keeps only the part after the last slash or backslash and drops the last extension:
    // "a\b\scene.max" becomes "scene.QELM". A name without a dot is kept whole.
    const size_t slash = fileName.find_last_of(L"\\/");
    std::wstring name = slash == std::wstring::npos ? fileName : fileName.substr(slash + 1);
    const size_t dot = name.find_last_of(L'.');
    if (dot != std::wstring::npos) name.resize(dot);
    return name + L".QELM";
}

} // namespace

// The sound table is global and is filled only when it is still empty.
CPlaceLocationScene::CPlaceLocationScene(qelgame::CGameCore* core) : m_core(core)
{
    if (g_SceneObjectSounds.empty()) BuildSoundTable();
}

void CPlaceLocationScene::BuildSoundTable()
{
    // Global table pairing scene object names with sound names.
    g_SceneObjectSounds = {
        {L"Vm_back_23_08", L"Kloyn"},         {L"back_19_object_02", L"Boing747"},
        {L"back_19_object_03", L"Boing747_2"}, {L"back_18_objekt_07", L"Byksir"},
        {L"back_18_objekt_01", L"Byksir2"},    {L"back_16_object_04", L"Avto_proezd"},
        {L"back_06_samolet_01", L"Samalet"},   {L"back_06_samolet_02", L"Samalet2"},
    };
}

// The scene owns its objects and deletes them. The animation nodes refer to those objects, so they
// are cleared first.
void CPlaceLocationScene::Clear()
{
    m_animNodes.clear();
    for (qelgame::CBaseObject* object : m_objects) delete object;
    m_objects.clear();
}

// Returns the location number to load, or 0 when the type has no scene. The old scene is cleared
// in both cases.
int CPlaceLocationScene::Start(int buildingType)
{
    Clear();
    const int number = LocationNumber(buildingType);
    if (!number) return 0;
    const int type = buildingType;
    // Types 11, 15, 17 and 18 play their idle animations with no pause, and type 23 pauses between
    // 0 and 3. Every other type keeps the pause range it already had.
    if (type == 11 || type == 15 || type == 17 || type == 18) m_pauseMin = m_pauseMax = 0.0f;
    else if (type == 23) { m_pauseMin = 0.0f; m_pauseMax = 3.0f; }
    return number;
}

std::wstring CPlaceLocationScene::StatFile(int number)
{
    // The number is zero-padded to two digits, so 3 gives Location_03.xml.
    return kSceneFolder + qelcore::FormatWide(L"Location_%.2d.xml", number);
}

std::wstring CPlaceLocationScene::XafFile(int number)
{
    return kSceneFolder + qelcore::FormatWide(L"XAF_Location_%.2d.xml", number);
}

std::wstring CPlaceLocationScene::AnimationFile(int number)
{
    return qelcore::FormatWide(L"Data\\Velmo\\Animations\\LocationBackAnimations\\Vm_loc_back_%.2d_01.xaf", number);
}

void CPlaceLocationScene::LoadBackStatObjs(const wchar_t* xmlFile)
{
    qelxml::CXmlDocument doc;
    if (!xmlFile || !doc.Load(xmlFile)) return;
    const TiXmlElement* root = qelxml::FirstChildElementUpper(&doc.Doc(), L"LocationBackStatObjs");
    // The root must carry FileName, which is passed to every child's loader. Children the loader
    // rejects are skipped.
    if (!root || !qelxml::HasAttr(root, L"FileName")) return;
    const std::wstring file = qelxml::AttrText(root, L"FileName");
    for (TiXmlElement* e = qelxml::FirstChildElementAny(root); e; e = qelxml::NextSiblingElementAny(e)) {
        if (qelgame::CBaseObject* object = LoadLocationObject(m_core, e, file)) m_objects.push_back(object);
    }
}

void CPlaceLocationScene::LoadXafScene(const wchar_t* sceneFile, const wchar_t* animationFile)
{
    qelxml::CXmlDocument doc;
    if (!sceneFile || !doc.Load(sceneFile)) return;
    const TiXmlElement* max = qelxml::FirstChildElementUpper(&doc.Doc(), L"MaxAnimation");
    const TiXmlElement* info = max ? qelxml::FirstChildElementUpper(max, L"SceneInfo") : nullptr;
    // A file without MaxAnimation/SceneInfo is logged as a debug error and loads nothing.
    if (!info) {
        qelcore::InitError(L"Bad .xaf animation file! Can't read SceneInfo!");
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
        return;
    }
    const std::wstring modelFile = SceneModelFile(qelxml::AttrText(info, L"fileName"));
    // Each Node element with a name gets an animation of that name, built from the model file and
    // the animation file. An animation that fails to load is deleted at once.
    for (const TiXmlElement* node = qelxml::FirstChildElementUpper(max, L"Node"); node;
         node = node->NextSiblingElement()) {
        if (qelcore::ToLowerAscii(qelxml::ElementName(node)) != L"node" || !qelxml::HasAttr(node, L"name")) continue;
        const std::wstring name = qelxml::AttrText(node, L"name");
        auto* anim = new CMaxAnim(m_core);
        if (!anim->Load(modelFile, name, animationFile, name, 0)) {
            delete anim;
        } else {
            m_objects.push_back(anim);
            // A node marked DontRandomaze plays with zero pause; the others use the pause range
            // set in Start.
            const bool fixed = qelxml::HasAttr(node, L"DontRandomaze");
            m_animNodes.emplace_back(anim, fixed ? 0.0f : m_pauseMin, fixed ? 0.0f : m_pauseMax, name);
        }
    }
}

// Orders the objects by ascending y position, which sets the drawing order. An object of neither
// kind counts as height 0.
void CPlaceLocationScene::SortObjects()
{
    std::vector<float> heights;
    heights.reserve(m_objects.size());
    for (qelgame::CBaseObject* object : m_objects) {
        // A key-frame animation stands where its keys put it, not at its object's own place.
        if (const auto* anim = dynamic_cast<const CMaxAnim*>(object)) heights.push_back(anim->GetPosition3D().y);
        else if (const auto* geometry = dynamic_cast<const qelgame::CBaseGeometryObject*>(object))
            heights.push_back(geometry->GetPosition3D().y);
        else heights.push_back(0.0f);
    }
    // m_objects is reordered together with heights.
    ExchangeSortAscending(heights, m_objects);
}

void CPlaceLocationScene::Update(float dt, float speed)
{
    // Objects update with dt scaled by speed, while the nodes' idle timing uses the unscaled dt.
    for (qelgame::CBaseObject* object : m_objects) object->Update(dt * speed, nullptr);
    qelgame::CGameSoundSystem* sound = m_core ? m_core->GetSound() : nullptr;
    for (SLocationAnimNode& node : m_animNodes) node.Update(dt, sound);
}

void CPlaceLocationScene::Render()
{
    for (qelgame::CBaseObject* object : m_objects) object->Render();
}

int CPlaceLocationScene::LoadResources(int flags)
{
    // Loading stops at the first object that fails and returns 0; the objects before it stay
    // loaded.
    for (qelgame::CBaseObject* object : m_objects)
        if (!object->Load(flags)) return 0;
    return 1;
}

void CPlaceLocationScene::UnLoadResources(int flags)
{
    for (qelgame::CBaseObject* object : m_objects) object->UnLoad(flags);
}
