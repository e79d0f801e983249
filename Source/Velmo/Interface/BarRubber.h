// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A progress bar whose length follows a capacity between a minimum and a
// maximum: its middle pieces stretch and its end pieces move with it. The
// value and the capacity share one unit (the maximum is the maximum capacity).
#include "Bar.h"

class CBarRubber : public CBar {
public:
    explicit CBarRubber(qelgame::CGameCore* core);
    ~CBarRubber() override;

    void SetScaleX(float s) override;
    void SetScaleY(float s) override;
    void LoadAndReset(TiXmlElement* description) override;
    void LoadFromFile(const std::wstring& path) override;
    void LoadFromXml(TiXmlElement* description) override;
    void SetAlpha(float a) override;
    int Update(float dt, qelgame::CMouseCursor* cursor, int hintsOn) override;
    int Render() override;
    void Release() override;

    float GetCapacity() const { return m_capacity; }
    void SetCapacity(float v);
    void SetCapacitySmooth(float v);
    void MeasureLengths();
    // (capacity - minimum) / (maximum - minimum); 0 when the range is empty.
    float CapacityRatio() const;

    qelgame::CStaticObject3D* m_backgroundForScale = nullptr;
    qelgame::CStaticObject3D* m_backgroundForMove = nullptr;
    qelgame::CStaticObject3D* m_fillForScale = nullptr;
    qelgame::CStaticObject3D* m_fillForMove = nullptr;
    qelgame::CTriangleObject3D* m_hintTriggerForScale = nullptr;
    qelgame::CTriangleObject3D* m_hintTriggerForMove = nullptr;
    float m_scaleLength = 0.0f;
    float m_moveLength = 0.0f;
    float m_capacity = 0.0f;
    float m_capacityTarget = 0.0f;
    float m_capacityStart = 0.0f;
    float m_capacityPhase = 0.0f;
    float m_minCapacity = 0.0f;
    float m_capacityRatio = 0.0f;

protected:
    bool ReadChild(const std::wstring& upperName, TiXmlElement* child) override;

private:
    void LoadScalePiece(qelgame::CStaticObject3D*& slot, TiXmlElement* child);
    void LayOutCapacity();
};
