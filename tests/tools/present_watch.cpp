// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
// Hears, from outside the game, every frame report the X server sends for a
// window: it selects the Present extension's CompleteNotify on the game's
// window, as the game does, and so receives the same events the game asked
// for (same serial, same UST). One line per event, written at once:
//
//   ready window=ID
//   complete serial=S kind=K mode=M msc=MSC ust=UST heard=HEARD
//
// kind 0 is a PresentPixmap, 1 a NotifyMSC; UST is the server's
// CLOCK_MONOTONIC in microseconds, HEARD the same clock when the event
// reached this client: how late a client can learn of a frame.
//
//   present_watch WINDOW_ID   (decimal or 0x hexadecimal)
#include <xcb/present.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace {

struct Free {
    void operator()(void *p) const { std::free(p); }
};

unsigned long long NowUs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<unsigned long long>(now.tv_sec) * 1'000'000 + static_cast<unsigned long long>(now.tv_nsec) / 1000;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: present_watch WINDOW_ID\n");
        return 2;
    }
    const auto window = xcb_window_t(std::strtoul(argv[1], nullptr, 0));
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "present_watch: cannot open the display\n");
        return 1;
    }
    const xcb_query_extension_reply_t *present = xcb_get_extension_data(c, &xcb_present_id);
    if (!present || !present->present) {
        std::fprintf(stderr, "present_watch: the server has no Present extension\n");
        return 1;
    }
    std::unique_ptr<xcb_present_query_version_reply_t, Free> version(
        xcb_present_query_version_reply(c, xcb_present_query_version(c, 1, 2), nullptr));
    const xcb_void_cookie_t selected = xcb_present_select_input_checked(c, xcb_generate_id(c), window,
                                                                        XCB_PRESENT_EVENT_MASK_COMPLETE_NOTIFY);
    if (std::unique_ptr<xcb_generic_error_t, Free> error(xcb_request_check(c, selected)); error) {
        std::fprintf(stderr, "present_watch: cannot watch window %u (X error %u)\n", window, error->error_code);
        return 1;
    }
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::printf("ready window=%u\n", window);
    // Until the X server ends, which closes the connection.
    while (std::unique_ptr<xcb_generic_event_t, Free> event {xcb_wait_for_event(c)}) {
        const auto *generic = reinterpret_cast<const xcb_ge_generic_event_t *>(event.get());
        if ((event->response_type & 0x7f) != XCB_GE_GENERIC || generic->extension != present->major_opcode
            || generic->event_type != XCB_PRESENT_EVENT_COMPLETE_NOTIFY)
            continue;
        const unsigned long long heard = NowUs();
        const auto *complete = reinterpret_cast<const xcb_present_complete_notify_event_t *>(event.get());
        std::printf("complete serial=%u kind=%u mode=%u msc=%llu ust=%llu heard=%llu\n", complete->serial,
                    complete->kind, complete->mode, static_cast<unsigned long long>(complete->msc),
                    static_cast<unsigned long long>(complete->ust), heard);
    }
    return 0;
}
