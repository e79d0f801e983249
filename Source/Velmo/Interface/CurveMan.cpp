// SPDX-License-Identifier: GPL-3.0-or-later
#include "CurveMan.h"

#include <cmath>

#include "qelcore/Log.h"
#include "qelcore/Xml.h"

using qelmath::Vec3;

namespace {

// Binomial coefficient built multiplicatively in double: exact for every degree
// a 32-bit factorial could handle, and still sane for longer file segments.
double Binomial(int n, int k)
{
    // An out-of-range k gives 0, so such a term adds nothing to a sum of weighted points.
    if (k < 0 || k > n) return 0.0;
    // C(n,k) equals C(n,n-k), so the loop runs over the smaller one. For n = 5, k = 2, c goes 1 →
    // 4 → 10.
    if (k > n - k) k = n - k;
    double c = 1.0;
    for (int i = 1; i <= k; ++i) c = c * static_cast<double>(n - k + i) / static_cast<double>(i);
    // Rounding removes the drift left by the floating divisions, so the result is a whole number.
    return std::round(c);
}

} // namespace

CCurveMan::CCurveMan(float speed, std::initializer_list<Vec3> points)
    : m_speed(speed), m_points(points)
{
    // The degree is one less than the point count, so an empty list gives -1.
    m_degree = static_cast<int>(m_points.size()) - 1;
    Reset();
}

CCurveMan::CCurveMan(std::vector<Vec3> points) : m_speed(1.0f), m_points(std::move(points))
{
    m_degree = static_cast<int>(m_points.size()) - 1;
    Reset();
}

// LoadFromFile sets the speed again. A null path leaves a curve with no points and degree -1.
CCurveMan::CCurveMan(float speed, const wchar_t* xmlPath) : m_speed(speed) { LoadFromFile(xmlPath, speed); }

void CCurveMan::LoadFromFile(const wchar_t* xmlPath, float speed)
{
    // Everything is cleared first, so a file that fails to read leaves an empty curve and not the
    // old one. Any sub-curves this curve owns are destroyed here.
    m_points.clear();
    m_subCurves.clear();
    m_startDep.reset();
    m_backDep.reset();
    if (xmlPath) ReadFile(xmlPath);
    m_degree = static_cast<int>(m_points.size()) - 1;
    m_speed = speed;
    Reset();
}

CCurveMan::~CCurveMan()
{
    m_startDep.reset();
    m_backDep.reset();
    // From the front, as the chain was built.
    for (auto& sub : m_subCurves) sub.reset();
    m_subCurves.clear();
}

void CCurveMan::TrimPoints(int count)
{
    // A negative count empties the curve. The template constructor calls this only when count is
    // below the point count, so it only shortens the list.
    m_points.resize(count < 0 ? 0 : static_cast<size_t>(count));
    m_degree = static_cast<int>(m_points.size()) - 1;
    Reset();
}

void CCurveMan::ReadFile(const wchar_t* xmlPath)
{
    qelxml::CXmlDocument doc;
    // On failure m_points stays empty and the degree becomes -1.
    if (!doc.Load(xmlPath) || !doc.Root()) return;   // an empty curve, silently
    int segmentIndex = 0;
    // The first child element becomes this curve's own points. Each later one becomes a sub-curve
    // at speed 1, and the sub-curves play in file order.
    for (TiXmlElement* seg = qelxml::FirstChildElementAny(doc.Root()); seg;
         seg = qelxml::NextSiblingElementAny(seg), ++segmentIndex) {
        std::vector<Vec3> pts;
        for (TiXmlElement* p = qelxml::FirstChildElementAny(seg); p; p = qelxml::NextSiblingElementAny(p))
            pts.emplace_back(qelxml::AttrFloatExact(p, L"x"), 0.0f, qelxml::AttrFloatExact(p, L"z"));
        if (segmentIndex == 0)
            m_points = std::move(pts);
        else
            AddSubCurve(new CCurveMan(std::move(pts)));
    }
}

void CCurveMan::Start()
{
    // Any other state ignores this, so a running or finished curve is not restarted. Call Reset
    // first to replay it.
    if (m_state == kIdle) m_state = kForward;
}

void CCurveMan::StartBack()
{
    if (m_state == kAtEnd) m_state = kBackward;
}

void CCurveMan::Reset()
{
    m_state = kIdle;
    m_t = 0.0f;
    m_subIndex = -1;
    // -1 differs from the t of 0 just set, so the next GetCurrentPoint recomputes the point.
    m_cachedT = -1.0f;
}

bool CCurveMan::SetDependence(std::unique_ptr<SCurveDependence>& slot, CCurveMan* other, float limit, int kind,
                              qelcore::SourcePlace where) {
    // The test is negated so that a NaN limit also fails. A rejected call leaves the slot holding
    // its previous dependence.
    if (!(limit >= 0.0f && limit <= 1.0f) || (kind != 0 && kind != 1)) {
        qelcore::InitError(L"Some incorrect input parameter when try to set Dependence");
        qelcore::ErrorAddFileAndLine(where);
        qelcore::AddDebugError();
        return false;
    }
    slot = std::make_unique<SCurveDependence>(SCurveDependence{other, limit, kind});
    return true;
}

void CCurveMan::SetStartDependence(CCurveMan* other, float limit, int kind)
{
    // The result is dropped, so a rejected dependence is only logged.
    SetDependence(m_startDep, other, limit, kind);
}

void CCurveMan::SetBackDependence(CCurveMan* other, float limit, int kind)
{
    SetDependence(m_backDep, other, limit, kind);
}

bool CCurveMan::DependenceHolds(const SCurveDependence* dep)
{
    // A dependence that is missing, or has no target curve, never fires.
    if (!dep || !dep->other) return false;
    const CCurveMan& o = *dep->other;
    // Kind 0 fires while the other curve moves forward past the limit. With limit 0.5 it fires on
    // the first update after the other's t goes above 0.5. Every other kind is treated as kind 1.
    if (dep->kind == 0) return o.m_t > dep->limit && o.m_state == kForward;
    return o.m_t < dep->limit && o.m_state == kBackward;
}

CCurveMan* CCurveMan::GetSubCurve(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_subCurves.size())) return nullptr;
    return m_subCurves[static_cast<size_t>(index)].get();
}

void CCurveMan::AddSubCurve(CCurveMan* curve)
{
    // The unique_ptr takes ownership. A null entry is allowed, and StartNextSubCurve skips over
    // it.
    m_subCurves.emplace_back(curve);
}

void CCurveMan::Update(float dt)
{
    switch (m_state) {
    case kForward:
        UpdateForward(dt);
        break;
    case kBackward:
        // t may fall below 0 for one frame. The next update clamps it to 0 and makes the curve
        // idle.
        if (m_t > 0.0f) {
            m_t -= m_speed * dt;
        } else {
            m_t = 0.0f;
            m_state = kIdle;
        }
        break;
    case kIdle:
        // The curve only switches state here. It starts moving on the following update.
        if (DependenceHolds(m_startDep.get())) Start();
        break;
    case kAtEnd:
        if (DependenceHolds(m_backDep.get())) StartBack();
        break;
    case kSubCurves:
        UpdateSubCurves(dt);
        break;
    default:
        break;
    }
}

void CCurveMan::UpdateForward(float dt)
{
    // t may overshoot 1 for one frame; the next update settles it.
    if (m_t < 1.0f) {
        m_t += m_speed * dt;
        return;
    }
    // With speed 2 and dt 0.3, t goes 0 → 0.6 → 1.2. The update after that reaches this point and
    // ends the curve at exactly 1.
    if (m_subCurves.empty()) {
        m_t = 1.0f;
        m_state = kAtEnd;
        return;
    }
    // While the sub-curves run, the head's own t stays at the value it overshot to.
    StartNextSubCurve();
}

// Moves to the next sub-curve that exists. Past the last one (a replayed chain,
// or only empty slots left) the chain counts as finished rather than reading
// beyond the list.
void CCurveMan::StartNextSubCurve()
{
    const int count = static_cast<int>(m_subCurves.size());
    int next = m_subIndex + 1;
    while (next < count && !m_subCurves[static_cast<size_t>(next)]) ++next;
    if (next >= count) {
        // m_subIndex is left at count - 1, so a later call starts its search at count and finds
        // nothing.
        m_subIndex = count - 1;
        m_t = 0.0f;
        m_state = kAtEnd;
        return;
    }
    m_subIndex = next;
    CCurveMan* sub = m_subCurves[static_cast<size_t>(next)].get();
    // Reset comes before Start because Start only acts on an idle curve.
    sub->Reset();
    sub->Start();
    m_state = kSubCurves;
}

void CCurveMan::UpdateSubCurves(float dt)
{
    CCurveMan* sub = RunningSubCurve();
    if (!sub) {
        StartNextSubCurve();
        return;
    }
    // The sub-curve's own Update handles its dependences and its own sub-curves.
    sub->Update(dt);
    if (sub->m_state != kAtEnd) return;
    // The finished sub-curve is put back to idle so that a replay of the chain can start it again.
    sub->Reset();
    // The next sub-curve gets its first update on the next frame.
    StartNextSubCurve();
}

Vec3 CCurveMan::BezierAt(float t) const
{
    Vec3 sum(0.0f, 0.0f, 0.0f);
    const int n = m_degree;
    // This gives the Bernstein weights C(n,i)·u^(n-i)·t^i. For degree 2 at t = 0.5 they are 0.25,
    // 0.5, 0.25, which puts the menu curve at (1.125, 0, 0.25). std::pow(0, 0) is 1, so at t = 0
    // the whole weight falls on the first point.
    const float u = 1.0f - t;
    for (int i = 0; i < static_cast<int>(m_points.size()); ++i) {
        const float w = static_cast<float>(Binomial(n, i)) * std::pow(u, static_cast<float>(n - i)) *
                        std::pow(t, static_cast<float>(i));
        const Vec3& p = m_points[static_cast<size_t>(i)];
        sum.x += w * p.x;
        sum.y += w * p.y;
        sum.z += w * p.z;
    }
    return sum;
}

Vec3 CCurveMan::GetPoint(float t) const
{
    if (m_state == kSubCurves) {
        const CCurveMan* sub = RunningSubCurve();
        // While the sub-curves run but none is found, the point returned is the origin.
        return sub ? sub->GetPoint(t) : Vec3(0.0f, 0.0f, 0.0f);
    }
    return BezierAt(t);
}

Vec3 CCurveMan::GetCurrentPoint()
{
    if (m_state == kSubCurves) {
        CCurveMan* sub = RunningSubCurve();
        return sub ? sub->GetCurrentPoint() : Vec3(0.0f, 0.0f, 0.0f);
    }
    // The point is recomputed only when t has changed since the last call.
    if (m_t != m_cachedT) {
        m_cachedPoint = BezierAt(m_t);
        m_cachedT = m_t;
    }
    return m_cachedPoint;
}

float CCurveMan::GetLength() const
{
    float length = 0.0f;
    float t = 0.0f;
    // The length is the sum of chord lengths over steps of 0.0001 in t, about ten thousand of
    // them. The do-while always takes at least one step, and the last step can pass a little
    // beyond t = 1.
    do {
        const Vec3 p = BezierAt(t);
        t += 0.0001f;
        const Vec3 d = p - BezierAt(t);
        const float d2 = d.x * d.x + d.y * d.y + d.z * d.z;
        length += d2 == 1.0f ? 1.0f : std::sqrt(d2);
    } while (t < 1.0f);
    return length;
}

void CCurveMan::ShareSpeed()
{
    const float headLength = GetLength();
    for (auto& sub : m_subCurves) {
        if (!sub) continue;
        const float subLength = sub->GetLength();
        // A point-like segment has no length to share a speed over (its sampled
        // length is only rounding noise).
        constexpr float kMinLength = 1e-3f;
        if (!(headLength > kMinLength) || !(subLength > kMinLength)) {
            qelcore::LogWarning(L"ShareSpeed: zero-length curve segment, speed kept");
            continue;
        }
        // Head speed 2 over length 100, with a sub-curve of length 50, gives the sub-curve speed
        // 4, so both cover 200 units per second. Only this curve's direct sub-curves are adjusted.
        sub->m_speed = m_speed / (subLength / headLength);
    }
}
