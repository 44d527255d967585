/* The mouse cursor the X server shows, read from the server itself (XFixes),
 * so an on-screen test sees what the user sees and not what the program
 * believes it set.
 *
 *   cursor_watch now            one line for the cursor shown now;
 *   cursor_watch watch FILE     a line into FILE for the cursor shown now,
 *                               then one for every change, each written at
 *                               once; runs until it is ended (a cursor shown
 *                               only for a moment is caught, no polling);
 *   cursor_watch show NAME...   the cursor the cursor library makes of each
 *                               name here (the theme's, else the X cursor
 *                               font's), shown for a moment under the
 *                               pointer: the name and its line;
 *   cursor_watch theme NAME...  the hashes of the pictures the cursor theme
 *                               has for each name, to tell cursors shown by
 *                               their look;
 *   cursor_watch image FILE     the cursor's picture as a PAM file
 *                               (RGB_ALPHA) and, on standard output, the root
 *                               point of its top-left corner, "X Y", for
 *                               composing it over a screenshot.
 *
 * A line: "serial=S name=NAME size=WxH hot=X,Y hash=H". NAME is the name the
 * cursor was given (by the cursor library from its theme, "-" when it has
 * none); H is a hash of the picture, its size and hot spot, so that two
 * cursors of the same look compare equal. An animated cursor shows as its
 * frames, each a cursor of its own; its first showing may be read as the
 * animation itself (its theme name, a picture of 1x1). Where the cursor had
 * already changed again when it was read, the line takes what was read at
 * an earlier showing of the same cursor, or has "name=- size=- hot=- hash=-"
 * when it was not seen before.
 * Exit codes: 0 done, 1 no display or no XFixes, 2 usage. */

#include <X11/Xcursor/Xcursor.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* FNV-1a over the size, hot spot and the 32-bit ARGB pixels. */
static uint32_t Hash_Word(uint32_t h, uint32_t word) {
    for (int b = 0; b < 4; ++b) h = (h ^ ((word >> (8 * b)) & 0xff)) * 16777619u;
    return h;
}

/* The size and hot spot start the hash of either picture. */
static uint32_t Hash_Frame(unsigned width, unsigned height, unsigned xhot, unsigned yhot) {
    uint32_t h = 2166136261u;
    h = Hash_Word(h, width);
    h = Hash_Word(h, height);
    h = Hash_Word(h, xhot);
    return Hash_Word(h, yhot);
}

static uint32_t Hash_Image(const XFixesCursorImage* image) {
    uint32_t h = Hash_Frame(image->width, image->height, image->xhot, image->yhot);
    /* XFixes hands the pixels in longs. */
    const size_t n = (size_t)image->width * image->height;
    for (size_t k = 0; k < n; ++k) h = Hash_Word(h, (uint32_t)image->pixels[k]);
    return h;
}

static uint32_t Hash_Theme_Image(const XcursorImage* image) {
    uint32_t h = Hash_Frame(image->width, image->height, image->xhot, image->yhot);
    const size_t n = (size_t)image->width * image->height;
    for (size_t k = 0; k < n; ++k) h = Hash_Word(h, image->pixels[k]);
    return h;
}

/* The hashes of the pictures the display's cursor theme has for each name,
 * at the display's cursor size (every frame of an animated one); a name the
 * theme does not know prints nothing. */
static int Theme(Display* display, int count, char** names) {
    const char* theme = XcursorGetTheme(display);
    const int size = XcursorGetDefaultSize(display);
    for (int k = 0; k < count; ++k) {
        XcursorImages* images = XcursorLibraryLoadImages(names[k], theme, size);
        if (images == NULL) continue;
        printf("%s", names[k]);
        for (int f = 0; f < images->nimage; ++f) printf(" %08x", Hash_Theme_Image(images->images[f]));
        printf("\n");
        XcursorImagesDestroy(images);
    }
    return 0;
}

static void Print_Image(FILE* out, const XFixesCursorImage* image) {
    fprintf(out, "serial=%lu name=%s size=%ux%u hot=%u,%u hash=%08x\n", image->cursor_serial,
            image->name && *image->name ? image->name : "-", image->width, image->height, image->xhot, image->yhot,
            Hash_Image(image));
    fflush(out);
}

static int Write_Pam(const char* path, const XFixesCursorImage* image) {
    FILE* f = fopen(path, "wb");
    if (f == NULL) return 0;
    fprintf(f, "P7\nWIDTH %u\nHEIGHT %u\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n", image->width,
            image->height);
    const size_t n = (size_t)image->width * image->height;
    for (size_t k = 0; k < n; ++k) {
        /* Premultiplied ARGB; the file wants the straight colour. */
        const uint32_t p = (uint32_t)image->pixels[k];
        const unsigned a = p >> 24;
        unsigned char px[4] = {0, 0, 0, (unsigned char)a};
        for (int c = 0; c < 3 && a > 0; ++c) {
            const unsigned v = (p >> (16 - 8 * c)) & 0xff;
            px[c] = (unsigned char)(v * 255 / a > 255 ? 255 : v * 255 / a);
        }
        fwrite(px, 1, 4, f);
    }
    return fclose(f) == 0;
}

/* What was read for each change, by the serial the change came with. A
 * cursor never changes once it is made, so a change that was over before
 * its picture could be read is told by what was read at an earlier showing
 * of the same cursor. */
enum { kSeenMax = 4096, kNameMax = 64 };
static struct {
    unsigned long serial;
    char name[kNameMax];
    uint32_t hash;
    unsigned width, height, xhot, yhot;
} seen[kSeenMax];
static int seen_count = 0;

static void Remember(unsigned long serial, const XFixesCursorImage* image) {
    for (int k = 0; k < seen_count; ++k)
        if (seen[k].serial == serial) return;
    if (seen_count == kSeenMax) return;
    seen[seen_count].serial = serial;
    snprintf(seen[seen_count].name, kNameMax, "%s", image->name && *image->name ? image->name : "-");
    seen[seen_count].hash = Hash_Image(image);
    seen[seen_count].width = image->width;
    seen[seen_count].height = image->height;
    seen[seen_count].xhot = image->xhot;
    seen[seen_count].yhot = image->yhot;
    ++seen_count;
}

static void Print_Remembered(FILE* out, unsigned long serial) {
    int k = 0;
    while (k < seen_count && seen[k].serial != serial) ++k;
    if (k < seen_count)
        fprintf(out, "serial=%lu name=%s size=%ux%u hot=%u,%u hash=%08x\n", serial, seen[k].name, seen[k].width,
                seen[k].height, seen[k].xhot, seen[k].yhot, seen[k].hash);
    else
        fprintf(out, "serial=%lu name=- size=- hot=- hash=-\n", serial);
    fflush(out);
}

static int cursor_notify = 0;

static Bool Is_Cursor_Notify(Display* display, XEvent* event, XPointer found) {
    (void)display;
    if (event->type == cursor_notify) *(int*)found = 1;
    return False; /* looks only, takes nothing */
}

static int Watch(Display* display, const char* path) {
    FILE* out = fopen(path, "a");
    if (out == NULL) {
        fprintf(stderr, "cursor_watch: cannot write %s\n", path);
        return 1;
    }
    int event_base = 0, error_base = 0;
    XFixesQueryExtension(display, &event_base, &error_base);
    cursor_notify = event_base + XFixesCursorNotify;
    XFixesSelectCursorInput(display, DefaultRootWindow(display), XFixesDisplayCursorNotifyMask);
    XSync(display, False);
    /* Selected first and read then, so no change falls between the two. */
    XFixesCursorImage* image = XFixesGetCursorImage(display);
    if (image) {
        Remember(image->cursor_serial, image);
        Print_Image(out, image);
        XFree(image);
    }
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != cursor_notify) continue;
        const unsigned long serial = ((const XFixesCursorNotifyEvent*)&event)->cursor_serial;
        image = XFixesGetCursorImage(display);
        /* The server sends the events of later changes before its answer,
         * so with none queued the picture read is the one this change
         * showed. An animated cursor answers with its own name and serial
         * where the change names its first frame. */
        int later = 0;
        XEvent unused;
        XCheckIfEvent(display, &unused, Is_Cursor_Notify, (XPointer)&later);
        if (image && (image->cursor_serial == serial || !later)) {
            Remember(serial, image);
            if (image->cursor_serial == serial) Print_Image(out, image);
            else Print_Remembered(out, serial);
        } else {
            Print_Remembered(out, serial);
        }
        if (image) XFree(image);
    }
}

/* What the cursor library makes of each name here (from the theme, else
 * the X cursor font), read back from the server: a window of the tool's own
 * is put under the pointer with the cursor, so the server shows it. A name
 * that gives no cursor prints nothing; a name that does, itself and a line
 * as above. An animated cursor answers as the animation itself, with its
 * name and a picture of 1x1 (its frames: see theme). */
static int Show(Display* display, int count, char** names) {
    const Window root = DefaultRootWindow(display);
    Window child = None, ignored = None;
    int px = 0, py = 0, wx = 0, wy = 0;
    unsigned int buttons = 0;
    XQueryPointer(display, root, &ignored, &child, &px, &py, &wx, &wy, &buttons);
    XSetWindowAttributes attributes;
    attributes.override_redirect = True;
    const Window window = XCreateWindow(display, root, px - 4, py - 4, 9, 9, 0, 0, InputOnly, CopyFromParent,
                                        CWOverrideRedirect, &attributes);
    XMapRaised(display, window);
    for (int k = 0; k < count; ++k) {
        const Cursor cursor = XcursorLibraryLoadCursor(display, names[k]);
        if (cursor == None) continue;
        XDefineCursor(display, window, cursor);
        /* The server changes the cursor shown as it takes the request. */
        XSync(display, False);
        XFixesCursorImage* image = XFixesGetCursorImage(display);
        if (image) {
            printf("%s ", names[k]);
            Print_Image(stdout, image);
            XFree(image);
        }
        XUndefineCursor(display, window);
        XFreeCursor(display, cursor);
    }
    XDestroyWindow(display, window);
    XSync(display, False);
    return 0;
}

int main(int argc, char** argv) {
    if (argc < 2 || (strcmp(argv[1], "now") != 0 && argc < 3) ||
        (strcmp(argv[1], "now") != 0 && strcmp(argv[1], "watch") != 0 && strcmp(argv[1], "image") != 0 &&
         strcmp(argv[1], "theme") != 0 && strcmp(argv[1], "show") != 0)) {
        fprintf(stderr, "usage: cursor_watch now | watch FILE | show NAME... | theme NAME... | image FILE\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "cursor_watch: no display\n");
        return 1;
    }
    int event_base = 0, error_base = 0, major = 0, minor = 0;
    if (!XFixesQueryExtension(display, &event_base, &error_base) || !XFixesQueryVersion(display, &major, &minor) ||
        major < 2) {
        fprintf(stderr, "cursor_watch: the display has no XFixes 2\n");
        return 1;
    }
    if (strcmp(argv[1], "watch") == 0) return Watch(display, argv[2]);
    if (strcmp(argv[1], "theme") == 0) return Theme(display, argc - 2, argv + 2);
    if (strcmp(argv[1], "show") == 0) return Show(display, argc - 2, argv + 2);
    XFixesCursorImage* image = XFixesGetCursorImage(display);
    if (image == NULL) {
        fprintf(stderr, "cursor_watch: no cursor image\n");
        return 1;
    }
    int rc = 0;
    if (strcmp(argv[1], "now") == 0) {
        Print_Image(stdout, image);
    } else if (Write_Pam(argv[2], image)) {
        printf("%d %d\n", image->x - image->xhot, image->y - image->yhot);
    } else {
        fprintf(stderr, "cursor_watch: cannot write %s\n", argv[2]);
        rc = 1;
    }
    XFree(image);
    XCloseDisplay(display);
    return rc;
}
