// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Bezier curve of any degree travelled by t from 0 to 1 at a fixed rate per
// second. Owners poll it: Update(dt) each frame, then GetCurrentPoint(). It can
// wait for another curve (a dependence) and can head a chain of sub-curves that
// run one after the other, so a path of several segments plays as one motion.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "qelcore/Log.h"
#include "qelmath/Vec.h"

class CCurveMan;

// Lets a curve start (or run back) by itself once another curve passes a point.
struct SCurveDependence {
    CCurveMan* other = nullptr;   // not owned
    float limit = 0.0f;           // 0..1
    int kind = 0;                 // 0: other runs forward past limit; 1: other runs back below limit
};

class CCurveMan {
public:
    enum EState { kIdle = 0, kForward = 1, kAtEnd = 2, kBackward = 3, kSubCurves = 4 };

    // (speed, count, then count points): the form the global curves and screens use.
    // Extra points beyond count are ignored.
    template <class... P>
        requires(sizeof...(P) > 0)
    CCurveMan(float speed, int count, P... points) : CCurveMan(speed, {qelmath::Vec3(points)...})
    {
        if (count < static_cast<int>(m_points.size())) TrimPoints(count);
    }
    CCurveMan(float speed, std::initializer_list<qelmath::Vec3> points);
    explicit CCurveMan(std::vector<qelmath::Vec3> points);   // speed 1.0 (file sub-curves)
    CCurveMan(float speed, const wchar_t* xmlPath);          // null path: empty curve
    ~CCurveMan();
    CCurveMan(const CCurveMan&) = delete;
    CCurveMan& operator=(const CCurveMan&) = delete;

    void Start();       // idle -> forward
    void StartBack();   // at end -> backward
    void Reset();       // idle, t = 0, no sub-curve running
    void SetT(float t) { m_t = t; }

    // Accepted only for 0 <= limit <= 1 and kind 0 or 1; otherwise logged and ignored.
    void SetStartDependence(CCurveMan* other, float limit, int kind);
    void SetBackDependence(CCurveMan* other, float limit, int kind);

    // Replaces points and sub-curves with those of a curve file (see the file
    // constructor, which reads through it); dependences are cleared and the curve is reset.
    void LoadFromFile(const wchar_t* xmlPath, float speed);

    void Update(float dt);

    qelmath::Vec3 GetPoint(float t) const;
    qelmath::Vec3 GetCurrentPoint();
    float GetLength() const;

    void AddSubCurve(CCurveMan* curve);   // takes ownership
    void ShareSpeed();                    // one linear speed over the whole chain

    int GetState() const { return m_state; }
    float GetT() const { return m_t; }
    float GetSpeed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    int GetDegree() const { return m_degree; }
    const std::vector<qelmath::Vec3>& GetPoints() const { return m_points; }
    int GetSubCurveIndex() const { return m_subIndex; }
    int GetSubCurveCount() const { return static_cast<int>(m_subCurves.size()); }
    CCurveMan* GetSubCurve(int index) const;   // null when out of range
    const SCurveDependence* GetStartDependence() const { return m_startDep.get(); }
    const SCurveDependence* GetBackDependence() const { return m_backDep.get(); }

private:
    void TrimPoints(int count);
    void ReadFile(const wchar_t* xmlPath);
    bool SetDependence(std::unique_ptr<SCurveDependence>& slot, CCurveMan* other, float limit, int kind,
                       qelcore::SourcePlace where = qelcore::SourcePlace::current());
    static bool DependenceHolds(const SCurveDependence* dep);
    void UpdateForward(float dt);
    void UpdateSubCurves(float dt);
    CCurveMan* RunningSubCurve() const { return GetSubCurve(m_subIndex); }
    void StartNextSubCurve();
    qelmath::Vec3 BezierAt(float t) const;

    int m_state = kIdle;
    float m_t = 0.0f;
    float m_cachedT = -1.0f;
    float m_speed = 1.0f;
    int m_degree = -1;
    qelmath::Vec3 m_cachedPoint;
    std::vector<qelmath::Vec3> m_points;
    std::unique_ptr<SCurveDependence> m_startDep;
    std::unique_ptr<SCurveDependence> m_backDep;
    int m_subIndex = -1;
    std::vector<std::unique_ptr<CCurveMan>> m_subCurves;
};
