// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Effect folders written on the fly for the loader tests.
#include "EmbervaneFixture.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace embervane_test {

class TempEffects {
public:
    TempEffects()
    {
        static int counter = 0;
        m_root = std::filesystem::temp_directory_path() /
                 ("embervane_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        std::filesystem::create_directories(m_root);
    }
    ~TempEffects()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }
    // Writes folder/file and returns the folder as the game names it.
    std::wstring Write(const std::string& folder, const std::string& xml,
                       const std::string& file = "SettingsParticleEffect.xml") const
    {
        std::filesystem::create_directories(m_root / folder);
        std::ofstream(m_root / folder / file) << xml;
        return qelcore::Utf8ToWide((m_root / folder).string());
    }

private:
    std::filesystem::path m_root;
};

// A textured point emitter element; extra goes inside it.
inline std::string TexturedEmitterXml(const std::string& attributes, const std::string& extra = "")
{
    return "<Emitter " + attributes + "><ParticleType Value=\"Texture\"/><FileName Value=\"test_dot32.png\"/>" +
           extra + "</Emitter>";
}

inline std::string EffectXml(const std::string& emitters, const std::string& settings = "")
{
    return "<ParticleEffect><EffectSettings>" + settings + "<Emitters>" + emitters +
           "</Emitters></EffectSettings></ParticleEffect>";
}

} // namespace embervane_test
