// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's own implementations of the hooks, installed while they live: a
// fixture that needs the real one behind a hook holds it in a std::optional,
// emplaces it where its SetUp installed it and resets it in TearDown, so a
// test that fails half way still leaves the hook as it found it.
#include "DisplaySettings.h"
#include "InstalledFake.h"
#include "OfferScreens.h"
#include "ShellDisplaySettings.h"
#include "ShellUserProfiles.h"
#include "UserProfiles.h"
#include "VelmoDayScreens.h"

namespace rwtest {

using COfferScreensScope = TInstalledReal<IOfferReports, COfferScreens>;
using CDayScreensScope = TInstalledReal<IDayScreens, CDayScreens>;
using CShellUserProfilesScope = TInstalledReal<IUserProfiles, CShellUserProfiles>;
using CShellDisplaySettingsScope = TInstalledReal<IDisplaySettings, CShellDisplaySettings>;

} // namespace rwtest
