// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's options. They change only the run they are given to: what
// they override in game.ini is written back as game.ini had it.
#include <optional>
#include <string>
#include <vector>

#include "qelcore/Types.h"

inline constexpr int kUsageExitCode = 2;

class CCommandLine {
public:
    enum class EAction { Run, Help, Version, Usage };

    // args without the program's name. An unknown option or a bad value
    // gives EAction::Usage and Error() says why.
    static CCommandLine Parse(const std::vector<std::string>& args);

    EAction Action() const { return m_action; }
    const std::string& Error() const { return m_error; }
    bool Mute() const { return m_mute; }
    std::optional<int> FullScreen() const { return m_fullScreen; }
    std::optional<int> Width() const { return m_width; }
    std::optional<int> Height() const { return m_height; }

    // Puts the options into the mode read from game.ini and remembers what
    // they replaced.
    void Apply(qelcore::SDevInitParams& params);
    // The mode to write to game.ini: the fields the options replaced as
    // game.ini had them, until the player picks a mode in the game.
    qelcore::SDevInitParams ForSaving(const qelcore::SDevInitParams& params) const;
    void PlayerChoseMode() { m_applied = false; }

    static std::string UsageText();
    static std::string VersionText();

private:
    EAction m_action = EAction::Run;
    std::string m_error;
    bool m_mute = false;
    std::optional<int> m_fullScreen, m_width, m_height;
    // The mode as game.ini had it (set by Apply) and whether it still counts.
    qelcore::SDevInitParams m_saved{};
    bool m_applied = false;
};

// The options of the running program (default: none).
extern CCommandLine g_CommandLine;
