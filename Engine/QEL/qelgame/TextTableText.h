// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a text table's element text becomes the keyed text. The XML parser drops
// a text that is only white space, yet a lone space is a real text (the digit
// group separator), so blank Text bodies are protected before parsing.
#include <string>

namespace qelgame {

// Replaces the white space of every blank <Text ...> body (spaces, tabs, line
// breaks and their character references) by private-use markers.
void ProtectBlankTexts(std::string& utf8Document);

// Markers back to white space; CR LF becomes LF; a text that spans lines loses
// the white space around it (so it may be laid out on indented lines), a text
// on one line stays exactly as written.
std::wstring FinishText(std::wstring text);

} // namespace qelgame
