// SPDX-License-Identifier: GPL-3.0-or-later
#include "OfferReports.h"

#include "Personage.h"
#include "PersonageFields.h"
#include "ModelRegistry.h"

namespace {

// No trophies window and no feed: the progress is still kept in the record.
class CAbsentOfferReports final : public IOfferReports {
public:
    void SetTrophy(int trophy, float percent) override {
        if (g_pPersonage) CPersonageFields(g_pPersonage->Data()).Trophy(trophy) = percent;
    }
    void PostFeed(int, const std::wstring&, const std::wstring&, const CItem&, const std::wstring&,
                  const std::wstring&) override {}
};

CAbsentOfferReports g_absentOfferReports;
IOfferReports* g_installedOfferReports = nullptr;

} // namespace

void IOfferReports::Install(IOfferReports* reports) { g_installedOfferReports = reports; }

IOfferReports& IOfferReports::Current() {
    if (g_installedOfferReports) return *g_installedOfferReports;
    return g_absentOfferReports;
}
