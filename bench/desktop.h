#pragma once

#include <xcb/xcb.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orv {

/// The X display with its window manager, as another program sees it.
class Desktop {
public:
    Desktop();

    /// Waits until so many windows are open and the newest, which it returns, has been painted.
    xcb_window_t await_windows(std::size_t count);

    /// Waits until the window's program has dealt with all that was sent to it.
    void settle(xcb_window_t window);

    void press(xcb_window_t window, char letter, std::uint16_t modifiers = 0);

private:
    xcb_atom_t atom(const std::string& name);
    xcb_keycode_t key_of(char letter);
    std::vector<xcb_window_t> open_windows();
    void await_event(const std::function<bool(const xcb_generic_event_t&)>& is_awaited);
    void ping(xcb_window_t window);

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection_;
    xcb_window_t root_;
    xcb_atom_t client_list_;
    xcb_atom_t protocols_;
    xcb_atom_t ping_;
};

} // namespace orv
