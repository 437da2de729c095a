/*
 * Finds a window on the X display, copies its pixels into a Frame, and sends pointer events
 * through XTEST. The constructor opens the connection and settles on the window, and the other
 * methods use both through Handles. Grab keeps a shared-memory image between calls where the
 * server offers that extension, and otherwise fetches a new image each time. X errors reach the
 * code through the `failed` flag, which Grab clears at its start and tests after its requests.
 */
#include "Display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstring>
#include <stdexcept>

namespace hf::seeing {
namespace {

// Reading a window that is being unmapped is an error that X reports by a callback, which would end the program.
bool failed = false;
// Xlib has one error handler for the whole process and ignores what it returns, so the flag is the
// only trace of an error.
int NoteError(::Display*, XErrorEvent*) {
    failed = true;
    return 0;
}

::Window FindByTitle(::Display* display, ::Window under, const std::string& title) {
    // Searches depth first: a window's own title is compared before its children's, the match must
    // be exact, and the first one wins. Returns 0 when nothing matches.
    char* name = nullptr;
    if (XFetchName(display, under, &name) && name) {
        const bool match = title == name;
        XFree(name);
        if (match) return under;
    }
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, under, &root, &parent, &children, &count)) return 0;
    ::Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) found = FindByTitle(display, children[i], title);
    if (children) XFree(children);
    return found;
}

}  // namespace

struct Display::Handles {
    ::Display* display = nullptr;
    ::Window window = 0;
    // A shared-memory image, reused while the window keeps its size.
    XImage* image = nullptr;
    XShmSegmentInfo segment{};
    bool shared = false;

    void FreeImage() {
        if (!image) return;
        if (shared) {
            XShmDetach(display, &segment);
            // The detach request is only queued until this call, which waits until the server has
            // dealt with it, so that the memory goes only after the server has let go.
            XSync(display, False);
            shmdt(segment.shmaddr);
            // A System V segment outlives the process unless it is marked for removal.
            shmctl(segment.shmid, IPC_RMID, nullptr);
        }
        XDestroyImage(image);
        image = nullptr;
    }
};

Display::Display(const std::string& title, unsigned long windowId) : x(std::make_unique<Handles>()) {
    x->display = XOpenDisplay(nullptr);
    if (!x->display) throw std::runtime_error("cannot open the display; is DISPLAY set?");
    // Set before the search, since a window may vanish while the tree is being walked.
    XSetErrorHandler(NoteError);
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(x->display, &event, &error, &major, &minor)) {
        throw std::runtime_error("the display has no XTEST, so the pointer cannot be moved");
    }
    // An id of 0 means that the title decides.
    x->window = windowId ? windowId : FindByTitle(x->display, DefaultRootWindow(x->display), title);
    if (!x->window) throw std::runtime_error("no window is called '" + title + "'");
    x->shared = XShmQueryExtension(x->display);
}

Display::~Display() {
    // Otherwise the server would go on holding the button down after the program has gone.
    if (pressed) Release();
    x->FreeImage();
    XCloseDisplay(x->display);
}

// Each return of false comes before the frame is touched, so the caller's last picture survives a
// failed look.
bool Display::Grab(Frame& frame) {
    XWindowAttributes attributes;
    failed = false;
    if (!XGetWindowAttributes(x->display, x->window, &attributes) || failed || attributes.map_state != IsViewable) {
        return false;
    }
    const int width = attributes.width, height = attributes.height;
    // The image has the size of the window it was made for, so a resized window needs a new one.
    if (x->image && (x->image->width != width || x->image->height != height)) x->FreeImage();
    if (!x->image && x->shared) {
        x->image = XShmCreateImage(x->display, attributes.visual, unsigned(attributes.depth), ZPixmap, nullptr,
                                   &x->segment, unsigned(width), unsigned(height));
        if (x->image) {
            x->segment.shmid =
                shmget(IPC_PRIVATE, std::size_t(x->image->bytes_per_line) * std::size_t(height), IPC_CREAT | 0600);
            x->segment.shmaddr = x->image->data = static_cast<char*>(shmat(x->segment.shmid, nullptr, 0));
            x->segment.readOnly = False;
            XShmAttach(x->display, &x->segment);
        }
    }
    XImage* image = x->image;
    XImage* single = nullptr;
    if (image) {
        // This call waits for the server's reply, so an error it causes has set the flag by the
        // time it is tested.
        if (!XShmGetImage(x->display, x->window, image, 0, 0, AllPlanes) || failed) return false;
    } else {
        single = XGetImage(x->display, x->window, 0, 0, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
        if (!single || failed) return false;
        image = single;
    }
    frame.width = width;
    frame.height = height;
    frame.pixels.resize(std::size_t(width) * std::size_t(height));
    // With 32 bits a pixel and these masks the values are already 0xRRGGBB, so whole rows can be
    // copied. The top byte may hold anything and is cleared afterwards.
    const bool direct = image->bits_per_pixel == 32 && image->red_mask == 0xff0000 && image->blue_mask == 0xff;
    for (int row = 0; row < height; ++row) {
        std::uint32_t* out = frame.pixels.data() + std::size_t(row) * std::size_t(width);
        if (direct) {
            // Rows are copied one at a time because the image may pad them beyond four bytes a
            // pixel.
            std::memcpy(out, image->data + std::size_t(row) * std::size_t(image->bytes_per_line),
                        std::size_t(width) * 4);
            for (int column = 0; column < width; ++column) out[column] &= 0xffffff;
        } else {
            for (int column = 0; column < width; ++column) {
                const unsigned long pixel = XGetPixel(image, column, row);
                // Each channel is stretched to 0..255 by its own mask: with five bits of red, a
                // value of 16 becomes 16 * 255 / 31 = 131, and 31 becomes 255.
                out[column] = std::uint32_t((pixel & image->red_mask) * 255 / image->red_mask << 16 |
                                            (pixel & image->green_mask) * 255 / image->green_mask << 8 |
                                            (pixel & image->blue_mask) * 255 / image->blue_mask);
            }
        }
    }
    if (single) XDestroyImage(single);
    return true;
}

void Display::MoveTo(Vec2 pixel) {
    int rootX = 0, rootY = 0;
    ::Window child = 0;
    // XTEST takes positions on the root window, so the point is translated on each call and stays
    // right after the window has moved.
    XTranslateCoordinates(x->display, x->window, DefaultRootWindow(x->display), int(pixel.x), int(pixel.y), &rootX,
                          &rootY, &child);
    XTestFakeMotionEvent(x->display, -1, rootX, rootY, CurrentTime);
    // Nothing here waits for a reply, so without the flush the event could sit in Xlib's buffer.
    XFlush(x->display);
}

void Display::Press() {
    // The button acts wherever the pointer is, so MoveTo has to come first.
    XTestFakeButtonEvent(x->display, 1, True, CurrentTime);
    XFlush(x->display);
    pressed = true;
}

void Display::Release() {
    XTestFakeButtonEvent(x->display, 1, False, CurrentTime);
    XFlush(x->display);
    pressed = false;
}

}  // namespace hf::seeing
