#pragma once
// Pango and fontconfig keep their font caches (matched patterns, font sets) for the
// life of the process and never free them; the leak checker is told so. Include in
// one source file of each test program that draws text.

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libpango-1.0.so\nleak:libpangoft2-1.0.so\nleak:libpangocairo-1.0."
           "so\n";
}
