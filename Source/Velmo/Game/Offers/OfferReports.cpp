// SPDX-License-Identifier: GPL-3.0-or-later
#include "OfferReports.h"

#include "Personage.h"
#include "PersonageFields.h"
#include "ModelRegistry.h"

// Without a player, the percent is dropped; nothing is stored.
void CAbsentOfferReports::SetTrophy(int trophy, float percent) {
    if (g_pPersonage) CPersonageFields(g_pPersonage->Data()).Trophy(trophy) = percent;
}
