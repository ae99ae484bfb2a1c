// Watches the display for the benchmark, the same way for every app:
//   map          prints "ready" once it watches, then waits for the first window a tray
//                host maps after reparenting it and prints "<µs since 1970> <window id>
//                <pid>" (_NET_WM_PID, 0 if unset)
//   ping W S     sends _NET_WM_PING to window W for S seconds, one at a time, and prints
//                "<pings> <max ms> <99th percentile ms>": each answer needs the app's GUI
//                thread, so the longest round trip is its longest stall
//   popup W PID S
//                right-clicks window W at (6, 6) through XTEST, then waits up to S seconds
//                for the first override-redirect window of process PID (any, if 0) to be
//                mapped, tooltips aside, and prints "<µs from the press to the map>
//                <window id> <pid>"
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/uio.h>

namespace {

long long nowMicroseconds()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply
        = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : XCB_ATOM_NONE;
    std::free(reply);
    return result;
}

unsigned windowPid(xcb_connection_t* c, xcb_window_t window)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, atom(c, "_NET_WM_PID"), XCB_ATOM_CARDINAL, 0, 1), nullptr);
    unsigned pid = 0;
    if (reply && xcb_get_property_value_length(reply) == 4)
        pid = *static_cast<uint32_t*>(xcb_get_property_value(reply));
    std::free(reply);
    return pid;
}

int watchMap(xcb_connection_t* c, xcb_window_t root)
{
    const uint32_t rootMask[] = { XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY };
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, rootMask);
    // A round trip: the server has the mask before the app is started.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    std::printf("ready\n");
    std::fflush(stdout);
    std::set<xcb_window_t> reparented;
    while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            // Follow each new top-level window: its map after the tray takes it is the mark.
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            const uint32_t mask[] = { XCB_EVENT_MASK_STRUCTURE_NOTIFY };
            xcb_change_window_attributes(c, created->window, XCB_CW_EVENT_MASK, mask);
            xcb_flush(c);
        } else if (type == XCB_REPARENT_NOTIFY) {
            const auto* moved = reinterpret_cast<xcb_reparent_notify_event_t*>(event);
            if (moved->parent != root)
                reparented.insert(moved->window);
        } else if (type == XCB_MAP_NOTIFY) {
            const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (mapped->event == mapped->window && reparented.count(mapped->window)) {
                const long long at = nowMicroseconds();
                std::printf("%lld %u %u\n", at, mapped->window, windowPid(c, mapped->window));
                std::free(event);
                return 0;
            }
        }
        std::free(event);
    }
    return 1;
}

// XTEST's FakeInput as the protocol lays it out: libxcb-xtest is seldom installed, libxcb is.
xcb_extension_t xtestExtension = { "XTEST", 0 };

void fakeInput(xcb_connection_t* c, xcb_window_t root, uint8_t type, uint8_t detail, int16_t x = 0, int16_t y = 0)
{
    struct {
        uint8_t majorOpcode;
        uint8_t minorOpcode;
        uint16_t length;
        uint8_t type;
        uint8_t detail;
        uint8_t pad0[2];
        uint32_t time;
        xcb_window_t root;
        uint8_t pad1[8];
        int16_t rootX;
        int16_t rootY;
        uint8_t pad2[7];
        uint8_t deviceId;
    } request {};
    static_assert(sizeof(request) == 36);
    request.type = type;
    request.detail = detail;
    request.root = root;
    request.rootX = x;
    request.rootY = y;
    // xcb fills in the opcodes and the length and needs two spare slots before the parts.
    iovec parts[3] {};
    parts[2].iov_base = &request;
    parts[2].iov_len = sizeof(request);
    const xcb_protocol_request_t info { 1, &xtestExtension, 2 /* FakeInput */, 1 };
    xcb_send_request(c, 0, parts + 2, &info);
}

bool isTooltip(xcb_connection_t* c, xcb_window_t window)
{
    const xcb_atom_t tooltip = atom(c, "_NET_WM_WINDOW_TYPE_TOOLTIP");
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 0, 16), nullptr);
    bool result = false;
    if (reply) {
        const auto* types = static_cast<xcb_atom_t*>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / 4;
        result = std::find(types, types + count, tooltip) != types + count;
    }
    std::free(reply);
    return result;
}

int popup(xcb_connection_t* c, xcb_window_t root, xcb_window_t window, unsigned pid, double seconds)
{
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(c, &xtestExtension);
    if (!xtest || !xtest->present) {
        std::fprintf(stderr, "the display has no XTEST\n");
        return 2;
    }
    xcb_translate_coordinates_reply_t* at
        = xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root, 6, 6), nullptr);
    if (!at) {
        std::fprintf(stderr, "no window %u\n", window);
        return 2;
    }
    const int16_t x = at->dst_x;
    const int16_t y = at->dst_y;
    std::free(at);
    const uint32_t rootMask[] = { XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY };
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, rootMask);
    // The pointer arrives first, as a hand's does; the press comes a moment later.
    fakeInput(c, root, XCB_MOTION_NOTIFY, 0, x, y);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    ::poll(nullptr, 0, 100);
    const long long pressed = nowMicroseconds();
    fakeInput(c, root, XCB_BUTTON_PRESS, 3);
    fakeInput(c, root, XCB_BUTTON_RELEASE, 3);
    xcb_flush(c);
    const long long end = pressed + static_cast<long long>(seconds * 1e6);
    const int fd = xcb_get_file_descriptor(c);
    while (nowMicroseconds() < end) {
        xcb_generic_event_t* event = xcb_poll_for_event(c);
        if (!event) {
            if (xcb_connection_has_error(c))
                return 1;
            pollfd wait { fd, POLLIN, 0 };
            ::poll(&wait, 1, 100);
            continue;
        }
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const long long mapped = nowMicroseconds();
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (map->override_redirect) {
                const unsigned owner = windowPid(c, map->window);
                if ((pid == 0 || owner == pid) && !isTooltip(c, map->window)) {
                    std::printf("%lld %u %u\n", mapped - pressed, map->window, owner);
                    std::free(event);
                    return 0;
                }
            }
        }
        std::free(event);
    }
    std::printf("no popup\n");
    return 1;
}

int ping(xcb_connection_t* c, xcb_window_t root, xcb_window_t window, double seconds)
{
    // Qt answers to the root window with the structure-notify mask, as a window manager
    // selects it.
    const uint32_t rootMask[] = { XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY };
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, rootMask);
    const xcb_atom_t protocols = atom(c, "WM_PROTOCOLS");
    const xcb_atom_t pingAtom = atom(c, "_NET_WM_PING");
    std::vector<double> trips;
    const long long end = nowMicroseconds() + static_cast<long long>(seconds * 1e6);
    uint32_t serial = 1;
    const int fd = xcb_get_file_descriptor(c);
    while (nowMicroseconds() < end) {
        xcb_client_message_event_t message {};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = protocols;
        message.data.data32[0] = pingAtom;
        message.data.data32[1] = serial; // stands in for the timestamp; comes back as it went
        message.data.data32[2] = window;
        const long long sent = nowMicroseconds();
        xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
        xcb_flush(c);
        bool answered = false;
        while (!answered) {
            xcb_generic_event_t* event = xcb_poll_for_event(c);
            if (!event) {
                if (xcb_connection_has_error(c))
                    return 1;
                pollfd wait { fd, POLLIN, 0 };
                ::poll(&wait, 1, 1000);
                if (nowMicroseconds() > end + 5000000) {
                    std::printf("no answer\n");
                    return 1;
                }
                continue;
            }
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto* reply = reinterpret_cast<xcb_client_message_event_t*>(event);
                if (reply->data.data32[0] == pingAtom && reply->data.data32[1] == serial)
                    answered = true;
            }
            std::free(event);
        }
        trips.push_back(static_cast<double>(nowMicroseconds() - sent) / 1000.0);
        ++serial;
        // A ping every 2 ms: often enough to see a 20 ms stall, rarely enough not to cause one.
        const long long next = sent + 2000;
        while (nowMicroseconds() < next)
            ::poll(nullptr, 0, 1);
    }
    if (trips.empty())
        return 1;
    std::sort(trips.begin(), trips.end());
    std::printf("%zu %.2f %.2f\n", trips.size(), trips.back(), trips[trips.size() * 99 / 100]);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "no display\n");
        return 2;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "map")
        return watchMap(c, root);
    if (mode == "ping" && argc == 4)
        return ping(c, root, static_cast<xcb_window_t>(std::strtoul(argv[2], nullptr, 0)), std::atof(argv[3]));
    if (mode == "popup" && argc == 5)
        return popup(c, root, static_cast<xcb_window_t>(std::strtoul(argv[2], nullptr, 0)),
            static_cast<unsigned>(std::strtoul(argv[3], nullptr, 0)), std::atof(argv[4]));
    std::fprintf(stderr, "usage: inkovara_xprobe map | ping WINDOW SECONDS | popup WINDOW PID SECONDS\n");
    return 2;
}
