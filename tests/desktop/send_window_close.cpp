// Asks a window to close the way a window manager's close button does: a WM_DELETE_WINDOW
// message (ICCCM WM_PROTOCOLS), sent to every top-level window of the given class.
//   send_window_close CLASS      (exit status 1 when no such window was found)
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstring>

namespace {

int send_to_matching(Display* d, Window w, const char* wanted, Atom protocols, Atom del, int depth) {
  int sent = 0;
  XClassHint hint{};
  if (XGetClassHint(d, w, &hint)) {
    const bool match = (hint.res_class && std::strcmp(hint.res_class, wanted) == 0) ||
                       (hint.res_name && std::strcmp(hint.res_name, wanted) == 0);
    if (hint.res_class) XFree(hint.res_class);
    if (hint.res_name) XFree(hint.res_name);
    if (match) {
      XEvent e{};
      e.xclient.type = ClientMessage;
      e.xclient.window = w;
      e.xclient.message_type = protocols;
      e.xclient.format = 32;
      e.xclient.data.l[0] = static_cast<long>(del);
      e.xclient.data.l[1] = CurrentTime;
      XSendEvent(d, w, False, NoEventMask, &e);
      ++sent;
    }
  }
  if (depth > 2) return sent;
  Window root_return, parent, *children = nullptr;
  unsigned n = 0;
  if (XQueryTree(d, w, &root_return, &parent, &children, &n)) {
    for (unsigned i = 0; i < n; ++i) sent += send_to_matching(d, children[i], wanted, protocols, del, depth + 1);
    if (children) XFree(children);
  }
  return sent;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: send_window_close CLASS\n");
    return 2;
  }
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "send_window_close: no display\n");
    return 2;
  }
  const Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);
  const Atom del = XInternAtom(d, "WM_DELETE_WINDOW", False);
  const int sent = send_to_matching(d, DefaultRootWindow(d), argv[1], protocols, del, 0);
  XFlush(d);
  XCloseDisplay(d);
  return sent > 0 ? 0 : 1;
}
