// Leak suppressions of the sanitizer build. fontconfig, which the list
// viewer's text layout uses to find its fonts, keeps process-wide caches that
// are never freed and that LeakSanitizer reports at exit. Only such
// libraries are named, so a leak of our own code is still reported; the list of used
// suppressions is not printed, so that programs' outputs stay as they are.

// The screen's window (GTK 3 and the libraries under it) keeps its type
// system, display connection, settings and theme for the whole process, so
// those libraries are named too; none of them is our code.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libgtk-3.so\n"
           "leak:libgdk-3.so\n"
           "leak:libglib-2.0.so\n"
           "leak:libgobject-2.0.so\n"
           "leak:libgio-2.0.so\n"
           "leak:libatk-1.0.so\n"
           "leak:libatk-bridge-2.0.so\n"
           "leak:libatspi.so\n"
           "leak:libdbus-1.so\n"
           "leak:libX11.so\n"
           "leak:libXi.so\n"
           "leak:libepoxy.so\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
