// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <getopt.h>

#include <cctype>
#include <charconv>
#include <string_view>

#ifndef RW_VERSION
#define RW_VERSION "unknown"
#endif
// Where faults are reported; empty when the build was given no such address.
#ifndef RW_BUG_URL
#define RW_BUG_URL ""
#endif

CCommandLine g_CommandLine;

namespace {

// The smallest mode the display-mode search accepts, and a sane largest.
constexpr int kMinWidth = 800, kMinHeight = 600, kMaxSide = 16384;

// from_chars accepts no leading plus or space, and "800px" stops early and fails the at != end
// test; values outside low..16384 fail too. out is written only on success.
bool ParseSide(const std::string& text, int low, int& out) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || at != end || value < low || value > kMaxSide) return false;
    out = value;
    return true;
}

// "WxH" (or "WXH"); false for anything else or a size below 800x600.
bool ParseSize(const std::string& text, int& width, int& height) {
    // The split happens at the first x or X only. "1024x768x2" leaves "768x2" for the height,
    // which fails, and "x768" leaves an empty width, which fails too.
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    return ParseSide(text.substr(0, x), kMinWidth, width) && ParseSide(text.substr(x + 1), kMinHeight, height);
}

} // namespace

CCommandLine CCommandLine::Parse(const std::vector<std::string>& args) {
    CCommandLine line;
    auto fail = [&line](const std::string& why) {
        line.m_action = EAction::Usage;
        line.m_error = why;
        return line;
    };
    // Long-only options get codes above any single-byte character, so they can never collide with
    // a short option's letter in the switch.
    enum { kSize = 256, kMute };
    static const option kLongOptions[] = {
        {"help", no_argument, nullptr, 'h'},       {"version", no_argument, nullptr, 'v'},
        {"fullscreen", no_argument, nullptr, 'f'}, {"window", no_argument, nullptr, 'w'},
        {"size", required_argument, nullptr, kSize}, {"mute", no_argument, nullptr, kMute},
        {nullptr, 0, nullptr, 0},
    };
    // getopt_long as every program parses: bundled short options (-fv), --size=WxH, "--" ending the options.
    std::vector<std::string> words{"risewell"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers point into the strings held by words, which must stay in place while
    // getopt_long runs. getopt_long may reorder this pointer array but not the strings.
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(words.size());
    optind = 0;   // a fresh scan on every call (glibc)
    opterr = 0;   // the errors are ours to word
    // The leading colon in the short-option string makes a missing argument return ':' rather than
    // '?'. Only --size takes an argument, so that message names it.
    for (int c; (c = ::getopt_long(argc, argv.data(), ":hvfw", kLongOptions, nullptr)) != -1;) {
        const std::string given = argv[optind - 1];
        switch (c) {
        // Help wins at once and later options are not read, so "-h --bogus" still prints help.
        case 'h':
            line.m_action = EAction::Help;
            return line;
        // Version does not return, so a later bad option still turns the result into Usage; "-v
        // --bogus", for example, gives Usage.
        case 'v': line.m_action = EAction::Version; break;
        // When both -f and -w are given, the last one wins.
        case 'f': line.m_fullScreen = 1; break;
        case 'w': line.m_fullScreen = 0; break;
        case kMute: line.m_mute = true; break;
        case kSize: {
            const std::string value = optarg;
            int width = 0, height = 0;
            if (!ParseSize(value, width, height))
                return fail("--size " + value + ": expected WIDTHxHEIGHT, at least 800x600");
            line.m_width = width;
            line.m_height = height;
            break;
        }
        case ':': return fail("--size needs a value, WIDTHxHEIGHT");
        default:
            // A short option unknown inside a bundle is named alone.
            const bool shortOption = optopt > 0 && optopt < 128 && std::isalnum(optopt);
            return fail("unknown option " + (shortOption ? std::string("-") + static_cast<char>(optopt) : given));
        }
    }
    // Anything left over after the options, such as a bare word, fails; only the first leftover
    // word is named.
    if (optind < argc) return fail(std::string("unexpected argument ") + argv[optind]);
    return line;
}

void CCommandLine::Apply(qelcore::SDevInitParams& params) {
    m_saved = params;
    if (m_fullScreen) params.FullScreen = *m_fullScreen;
    // Parse sets width and height together, so either both are present or neither is.
    if (m_width && m_height) {
        params.Width = *m_width;
        params.Height = *m_height;
    }
    // Width alone stands for the size here, since Parse always sets it together with height.
    m_applied = m_fullScreen.has_value() || m_width.has_value();
}

qelcore::SDevInitParams CCommandLine::ForSaving(const qelcore::SDevInitParams& params) const {
    qelcore::SDevInitParams saved = params;
    // Starts from the current params so that other changes survive. They come back untouched when
    // no option applied or PlayerChoseMode cleared the flag.
    if (!m_applied) return saved;
    if (m_fullScreen) saved.FullScreen = m_saved.FullScreen;
    // The refresh rate was chosen for the option's size, and a size as large
    // as the desktop made the window full screen.
    if (m_width) {
        // Example: game.ini holds 1024x768 windowed and the run uses --size 1920x1080. The mode
        // saved is 1024x768, windowed, with game.ini's refresh rate.
        saved.FullScreen = m_saved.FullScreen;
        saved.Width = m_saved.Width;
        saved.Height = m_saved.Height;
        saved.RefreshRate = m_saved.RefreshRate;
    }
    return saved;
}

std::string CCommandLine::UsageText() {
    return "Usage: risewell [OPTION]...\n"
           "A casual life simulation in a small city.\n"
           "\n"
           "  -f, --fullscreen    play full screen\n"
           "  -w, --window        play in a window\n"
           "      --size WxH      the window or screen size, at least 800x600\n"
           "      --mute          play without sound\n"
           "  -h, --help          show this help and exit\n"
           "  -v, --version       show the version and exit\n"
           "\n"
           "The options apply to this run only; game.ini keeps its settings.\n"
           "See risewell(6) for the files, the folders and the environment.\n" +
           (std::string_view(RW_BUG_URL).empty() ? std::string() : std::string("Report faults to " RW_BUG_URL ".\n"));
}

std::string CCommandLine::VersionText() {
    return "Risewell " RW_VERSION "\n"
           "Copyright (C) 2026 The Risewell team\n"
           "The code is under GPL-3.0-or-later, the data under CC-BY-SA-4.0.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}
