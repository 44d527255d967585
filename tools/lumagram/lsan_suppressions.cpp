// Leak suppressions of the viewer in the sanitizer build. The OpenGL
// drivers, the X libraries and VTK's own module and object factories keep
// process-wide state that is never freed and that LeakSanitizer reports at
// exit; only those libraries are named, so a leak of our own code (the
// scene reader, the meshes) is still reported.

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libGLX_mesa.so\n"
           "leak:libGLX.so\n"
           "leak:libGL.so\n"
           "leak:libGLdispatch.so\n"
           "leak:swrast_dri.so\n"
           "leak:libgallium\n"
           "leak:libLLVM\n"
           "leak:libX11.so\n"
           "leak:libxcb.so\n"
           "leak:libvtk\n"
           "leak:libfontconfig.so\n"
           "leak:libfreetype.so\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
