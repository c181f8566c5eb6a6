/*
 * Watches and drives another program's windows over an X connection of its own. All waiting goes
 * through `await_event`, which reads events until a predicate accepts one and drops the others.
 * Callers therefore look at the window list again after a change, or wait for the answer to a ping
 * they have just sent. `press` does not wait for any effect; a call of `settle` or `await_windows`
 * has to follow it.
 */
#include "bench/desktop.h"

#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <span>
#include <stdexcept>

namespace orv {
namespace {

// Limits a silent stretch, not the whole wait: each arriving event starts a new one.
constexpr int patience_ms = 20'000;
// A longer window list is cut to this length, so waiting for a higher count cannot succeed.
constexpr int most_windows = 16;
// X sets this bit in the type of an event that a client sent, such as the answer to a ping.
constexpr int sent_by_client = 0x80;

template <typename Reply> auto owned(Reply* reply) {
    return std::unique_ptr<Reply, decltype(&std::free)>(reply, &std::free);
}

// `xcb_connect` reports failure through the connection's error state, not by a null pointer, so
// this check must come before the setup is read.
xcb_window_t root_of(xcb_connection_t* connection) {
    if (xcb_connection_has_error(connection))
        throw std::runtime_error("no display; start the benchmarks with bench/run.sh");
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

} // namespace

// The initializers depend on the order of the members: `root_of` must check the connection before
// `atom` sends requests over it.
Desktop::Desktop()
    : connection_(xcb_connect(nullptr, nullptr), &xcb_disconnect), root_(root_of(connection_.get())),
      client_list_(atom("_NET_CLIENT_LIST")), protocols_(atom("WM_PROTOCOLS")), ping_(atom("_NET_WM_PING")) {
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_.get(), root_, XCB_CW_EVENT_MASK, &events);
}

xcb_atom_t Desktop::atom(const std::string& name) {
    const auto request = xcb_intern_atom(connection_.get(), false, name.size(), name.data());
    return owned(xcb_intern_atom_reply(connection_.get(), request, nullptr))->atom;
}

xcb_keycode_t Desktop::key_of(char letter) {
    const xcb_setup_t& setup = *xcb_get_setup(connection_.get());
    const auto request = xcb_get_keyboard_mapping(connection_.get(), setup.min_keycode,
                                                  setup.max_keycode - setup.min_keycode + 1);
    const auto keyboard = owned(xcb_get_keyboard_mapping_reply(connection_.get(), request, nullptr));
    const std::span symbols(xcb_get_keyboard_mapping_keysyms(keyboard.get()), keyboard->length);
    // Latin letters have their character code as keysym. The table holds a fixed number of symbols
    // per key: with 7 per key and a lowest keycode of 8, position 212 belongs to key 8 + 30 = 38.
    // The letter must be on the keyboard map.
    const auto position = std::ranges::find(symbols, static_cast<xcb_keysym_t>(letter)) - symbols.begin();
    return setup.min_keycode + position / keyboard->keysyms_per_keycode;
}

std::vector<xcb_window_t> Desktop::open_windows() {
    const auto request =
        xcb_get_property(connection_.get(), false, root_, client_list_, XCB_ATOM_WINDOW, 0, most_windows);
    const auto property = owned(xcb_get_property_reply(connection_.get(), request, nullptr));
    const auto* first = static_cast<xcb_window_t*>(xcb_get_property_value(property.get()));
    return {first, first + property->value_len};
}

void Desktop::await_event(const std::function<bool(const xcb_generic_event_t&)>& is_awaited) {
    xcb_flush(connection_.get());
    pollfd input{xcb_get_file_descriptor(connection_.get()), POLLIN, 0};
    // The queue is emptied before `poll`, because xcb may already have read events off the socket,
    // which then shows no input.
    do {
        while (const auto event = owned(xcb_poll_for_event(connection_.get()))) {
            if (is_awaited(*event))
                return;
        }
    } while (!xcb_connection_has_error(connection_.get()) && poll(&input, 1, patience_ms) > 0);
    throw std::runtime_error("waited in vain for a window");
}

xcb_window_t Desktop::await_windows(std::size_t count) {
    std::vector<xcb_window_t> windows;
    while ((windows = open_windows()).size() != count)
        await_event(
            [](const xcb_generic_event_t& event) { return event.response_type == XCB_PROPERTY_NOTIFY; });
    if (windows.empty())
        return XCB_NONE;
    // The window manager lists windows from the oldest to the newest, so the last one is the
    // newest.
    settle(windows.back());
    return windows.back();
}

void Desktop::ping(xcb_window_t window) {
    const xcb_client_message_event_t message{
        XCB_CLIENT_MESSAGE, 32, 0, window, protocols_, {.data32 = {ping_, XCB_CURRENT_TIME, window}}};
    // With an empty event mask X delivers the message to the client that created the window.
    xcb_send_event(connection_.get(), false, window, 0, reinterpret_cast<const char*>(&message));
    await_event([this](const xcb_generic_event_t& event) {
        return event.response_type == (XCB_CLIENT_MESSAGE | sent_by_client) &&
               reinterpret_cast<const xcb_client_message_event_t&>(event).data.data32[0] == ping_;
    });
}

/// Qt answers a ping when it reads it: first before it works off the events that it read with it, then
/// before the repainting that these ask for, and then after all that.
void Desktop::settle(xcb_window_t window) {
    for (int round = 0; round < 3; ++round)
        ping(window);
}

void Desktop::press(xcb_window_t window, char letter, std::uint16_t modifiers) {
    xcb_key_press_event_t key{};
    key.detail = key_of(letter);
    key.event = window;
    key.state = modifiers;
    for (const std::uint8_t type : {XCB_KEY_PRESS, XCB_KEY_RELEASE}) {
        key.response_type = type;
        // Nothing is flushed here; the events leave at the latest when a later call waits for a
        // reply or an event.
        xcb_send_event(connection_.get(), false, window, 0, reinterpret_cast<const char*>(&key));
    }
}

} // namespace orv
