// Program entry; the shell's sequence lives in EntryPoint.cpp.
int main() { return 0; }
