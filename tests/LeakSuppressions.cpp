// Linked into every test program. Pango and fontconfig keep their font caches (matched
// patterns, font sets) for the life of the process and never free them: the leak checker
// is told that those are not the program's leaks; in a program that draws no text the list
// matches nothing. SDL, Xlib and D-Bus keep their display connections' state likewise
// (the window's tests).

extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libpango-1.0.so\nleak:libpangoft2-1.0.so\nleak:libpangocairo-1.0."
           "so\nleak:libSDL2-2.0.so\nleak:libX11.so\nleak:libdbus-1.so\n";
}
