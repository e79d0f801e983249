// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The skill-threshold flags: one requirement flag per skill (Charm, Intelligence,
// Practice) and threshold reached, and the master trophy at 1000.

// Re-derives the 36 skill-threshold flags from the player's skills.
void UpdateSkillFlags();
