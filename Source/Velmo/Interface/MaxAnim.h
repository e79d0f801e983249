// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A baked animation played on one model: per frame its placement, alpha and
// texture offset, and optionally its vertex positions. Keys come from an XAF
// export or from the binary ".anim" file beside it. Plays once, once and
// holding the last frame, or in a loop; drives its own model or any object
// given with SetTarget.
#include <string>

#include "MaxAnimData.h"
#include "qelgame/BaseGeometryObject.h"

namespace qelgame { class CStaticObject3D; }

class CMaxAnim : public qelgame::CBaseGeometryObject {
public:
    enum EMode { kStopped = 1, kOnce = 2, kOnceAndHold = 3, kLoop = 4, kFinished = 5 };

    explicit CMaxAnim(qelgame::CGameCore* core);
    ~CMaxAnim() override;
    CMaxAnim(const CMaxAnim&) = delete;
    CMaxAnim& operator=(const CMaxAnim&) = delete;

    // 1 when the key data were read. The model is loaded with flags | 9; speed becomes
    // 1.0 so that the animation advances.
    int Load(const std::wstring& modelFile, const std::wstring& modelName, const std::wstring& keyFile,
             const std::wstring& nodeName, int flags);
    // <X NameModel FileModel><Anim FileAnim NameAnim Speed/></X>; 1 when the keys were read.
    int LoadFromXml(TiXmlElement* element);

    void PlayOnce() { Play(kOnce); }
    void PlayOnceAndHold() { Play(kOnceAndHold); }
    void PlayLoop() { Play(kLoop); }
    void StopAtLastKey();
    void SetTarget(qelgame::CBaseGeometryObject* target);

    using qelgame::CBaseGeometryObject::Load;
    int Load(TiXmlElement* element) override { return LoadFromXml(element); }
    int Load(int flags) override;
    int UnLoad(int flags) override;
    void SetAlpha(float alpha) override { m_alphaFactor = alpha; }
    float GetAlpha() const override { return m_alphaFactor; }
    void LoadTransformForMesh() override;
    void UpdateTempMatrix() override;
    qelmath::Vec3 GetPosition3D() const;
    int Render() override;
    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    void Release(int flags = 0) override;

    int GetMode() const { return m_mode; }
    float GetTime() const { return m_time; }
    float GetLength() const { return m_data.length; }
    float GetSpeed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    float GetCurrentU() const { return m_curU; }
    float GetCurrentV() const { return m_curV; }
    const SMaxAnimData& GetData() const { return m_data; }
    qelgame::CBaseGeometryObject* GetTarget() const { return m_target; }
    qelgame::CStaticObject3D* GetModel() const { return m_model; }
    // Whether the keys of the last load came from the binary file.
    bool LoadedBinary() const { return m_loadedBinary; }

protected:
    bool LoadModelPart(const std::wstring& file, const std::wstring& name, int flags);
    bool LoadKeys(const std::wstring& keyFile, const std::wstring& node);
    void Play(int mode);
    void ApplyFrame();
    void WriteVertices(const SMaxAnimFrame& a, const SMaxAnimFrame& b, float f);
    void ApplyPlacement(const SMaxAnimFrameRecord& r);

    qelgame::CStaticObject3D* m_model = nullptr;       // owned
    qelgame::CBaseGeometryObject* m_target = nullptr;  // not owned
    SMaxAnimData m_data;
    float m_alphaFactor = 1.0f;
    float m_curU = 1.0f, m_curV = 1.0f;
    float m_time = 1.0f;
    int m_mode = kFinished;
    float m_speed = 0.0f;
    bool m_loadedBinary = false;
};
