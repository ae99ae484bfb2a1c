// Watches the display for the benchmark, the same way for every app:
//   watch S      prints "ready" once it watches, then waits for the first window a tray
//                host maps after reparenting it and prints "<µs since 1970> <window id>
//                <pid>" (_NET_WM_PID, 0 if unset) at once; then, with S > 0, pings that
//                window from that very moment for S seconds (as "ping") and prints its line.
//                A map it could not see (the window was mapped before the probe could follow
//                it) ends it with status 3 and "missed", never with a late mark
//   ping W S     sends _NET_WM_PING to window W for S seconds, one at a time, and prints
//                "<pings> <max ms> <99th percentile ms> <pings over 20 ms> <ms from the
//                first ping to the longest's>": each answer needs the app's GUI thread, so
//                the longest round trip is its longest stall
//   click X Y    moves the pointer to (X, Y) on the root window, waits 100 ms and clicks
//                button 1 there through XTEST; prints "<µs since 1970>" of the press
//   popup W PID S [BUTTON]
//                clicks window W at (6, 6) through XTEST (button 3 unless given), then waits
//                up to S seconds for the first override-redirect window of process PID (any,
//                if 0) to be mapped, tooltips aside, and prints "<µs from the press to the
//                map> <window id> <pid>"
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

bool isMapped(xcb_connection_t* c, xcb_window_t window)
{
    xcb_get_window_attributes_reply_t* reply
        = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    const bool mapped = reply && reply->map_state != XCB_MAP_STATE_UNMAPPED;
    std::free(reply);
    return mapped;
}

// -> the mapped window, or XCB_WINDOW_NONE (after a line saying why)
xcb_window_t watchMap(xcb_connection_t* c, xcb_window_t root)
{
    const uint32_t rootMask[] = { XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY };
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, rootMask);
    // A round trip: the server has the mask before the app is started.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    std::printf("ready\n");
    std::fflush(stdout);
    std::set<xcb_window_t> reparented;
    // Windows already mapped away from the root when the probe came to follow them: their
    // map went by unseen.
    std::set<xcb_window_t> unseen;
    while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            // Follow each new top-level window: its map after the tray takes it is the mark.
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            const uint32_t mask[] = { XCB_EVENT_MASK_STRUCTURE_NOTIFY };
            xcb_change_window_attributes(c, created->window, XCB_CW_EVENT_MASK, mask);
            // Asked after the mask: unmapped now means its map is still to come, and seen.
            if (isMapped(c, created->window)) {
                xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, created->window), nullptr);
                if (tree && tree->parent != root)
                    unseen.insert(created->window);
                std::free(tree);
            }
        } else if (type == XCB_REPARENT_NOTIFY) {
            const auto* moved = reinterpret_cast<xcb_reparent_notify_event_t*>(event);
            if (moved->parent != root) {
                if (unseen.count(moved->window)) {
                    std::printf("missed\n");
                    std::fflush(stdout);
                    std::free(event);
                    return XCB_WINDOW_NONE;
                }
                reparented.insert(moved->window);
            }
        } else if (type == XCB_MAP_NOTIFY) {
            const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (mapped->event == mapped->window && reparented.count(mapped->window)) {
                const long long at = nowMicroseconds();
                const xcb_window_t window = mapped->window;
                std::free(event);
                std::printf("%lld %u %u\n", at, window, windowPid(c, window));
                std::fflush(stdout);
                return window;
            }
        }
        std::free(event);
    }
    std::printf("display gone\n");
    return XCB_WINDOW_NONE;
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

int popup(xcb_connection_t* c, xcb_window_t root, xcb_window_t window, unsigned pid, double seconds, uint8_t button)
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
    fakeInput(c, root, XCB_BUTTON_PRESS, button);
    fakeInput(c, root, XCB_BUTTON_RELEASE, button);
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

int click(xcb_connection_t* c, xcb_window_t root, int16_t x, int16_t y)
{
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(c, &xtestExtension);
    if (!xtest || !xtest->present) {
        std::fprintf(stderr, "the display has no XTEST\n");
        return 2;
    }
    fakeInput(c, root, XCB_MOTION_NOTIFY, 0, x, y);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    ::poll(nullptr, 0, 100);
    const long long pressed = nowMicroseconds();
    fakeInput(c, root, XCB_BUTTON_PRESS, 1);
    fakeInput(c, root, XCB_BUTTON_RELEASE, 1);
    // A round trip: both reached the server before the process ends.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    std::printf("%lld\n", pressed);
    return 0;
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
    const long long start = nowMicroseconds();
    const long long end = start + static_cast<long long>(seconds * 1e6);
    double longest = -1;
    long long longestAt = 0;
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
        if (trips.back() > longest) {
            longest = trips.back();
            longestAt = sent - start;
        }
        ++serial;
        // A ping every 2 ms: often enough to see a 20 ms stall, rarely enough not to cause one.
        const long long next = sent + 2000;
        while (nowMicroseconds() < next)
            ::poll(nullptr, 0, 1);
    }
    if (trips.empty())
        return 1;
    const auto over = std::count_if(trips.begin(), trips.end(), [](double ms) { return ms > 20.0; });
    std::sort(trips.begin(), trips.end());
    std::printf("%zu %.2f %.2f %ld %lld\n", trips.size(), trips.back(), trips[trips.size() * 99 / 100],
        static_cast<long>(over), longestAt / 1000);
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
    if (mode == "watch" && argc == 3) {
        const xcb_window_t window = watchMap(c, root);
        if (window == XCB_WINDOW_NONE)
            return 3;
        const double seconds = std::atof(argv[2]);
        return seconds > 0 ? ping(c, root, window, seconds) : 0;
    }
    if (mode == "ping" && argc == 4)
        return ping(c, root, static_cast<xcb_window_t>(std::strtoul(argv[2], nullptr, 0)), std::atof(argv[3]));
    if (mode == "click" && argc == 4)
        return click(c, root, static_cast<int16_t>(std::atoi(argv[2])), static_cast<int16_t>(std::atoi(argv[3])));
    if (mode == "popup" && (argc == 5 || argc == 6))
        return popup(c, root, static_cast<xcb_window_t>(std::strtoul(argv[2], nullptr, 0)),
            static_cast<unsigned>(std::strtoul(argv[3], nullptr, 0)), std::atof(argv[4]),
            static_cast<uint8_t>(argc == 6 ? std::atoi(argv[5]) : 3));
    std::fprintf(stderr,
        "usage: inkovara_xprobe watch SECONDS | ping WINDOW SECONDS | click X Y | popup WINDOW PID SECONDS "
        "[BUTTON]\n");
    return 2;
}
