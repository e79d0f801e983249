#pragma once
// User names become file names (Users\<name>.dat, Save\<name>.sav): a name
// must never reach outside its folder nor be cut differently on disk and in
// the file's name field.
#include <string>

// The name with control characters, path separators and the characters
// reserved in file names removed, runs of dots made single, leading and
// trailing dots and spaces trimmed, and at most 29 characters kept. Empty
// when nothing usable is left.
std::wstring CleanUserName(const std::wstring& name);
