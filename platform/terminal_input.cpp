#include <signal.h>

#include <utility>

#include "input_device.hpp"
#include "key_reader.hpp"
#include "line_editor.hpp"
#include "terminal_screen.hpp"
#include "terminal_session.hpp"

namespace dos::detail {

namespace {

using control_keys = terminal_session::control_keys;

class terminal_input final : public input_device {
 public:
  terminal_input(int fd, key_table table, terminal_screen& echo)
      : session_(fd), keys_(fd, std::move(table)), echo_(echo) {}

  bool read_line(std::string& line) override {
    session_.set_control_keys(control_keys::as_signals);
    line_editor editor(echo_.row_text(), echo_.width());
    int continuations = session_.continuations();
    // A stop and fg while the line waits for a key draw it afresh at once.
    const auto redraw_in_foreground = [&] {
      if (session_.in_foreground()) redraw_if_stale(editor, continuations);
    };
    std::string screen;
    for (;;) {
      const auto key = keys_.next(redraw_in_foreground);
      if (!key) return take_line(editor, line, false);
      if (raised_as_signal(*key)) continue;
      redraw_if_stale(editor, continuations);
      screen.clear();
      const line_event event = editor.take(*key, screen);
      echo_.draw(screen, editor.row_text());
      switch (event) {
        case line_event::editing:
          break;
        case line_event::finished:
          return take_line(editor, line, true);
        case line_event::input_ended:
          return false;
      }
    }
  }

  std::optional<unsigned char> read_key() override {
    if (pending_scan_code_) return std::exchange(pending_scan_code_, std::nullopt);
    session_.set_control_keys(control_keys::as_keys);
    const auto key = keys_.next();
    if (!key) return std::nullopt;
    if (!key->extended) return key->code;
    pending_scan_code_ = key->code;
    return 0;
  }

  void pause() override { session_.set_control_keys(control_keys::as_signals); }

  void before_output() override { session_.hold(); }

 private:
  // The line typed, with its "\n" when Enter ended it; false when the
  // terminal went away before any character.
  static bool take_line(const line_editor& editor, std::string& line, bool entered) {
    line = editor.line();
    if (entered) line += '\n';
    return !line.empty();
  }

  // After a stop, which let others draw on the screen, or a change of the
  // screen's width, which may have moved what stands on it, the editor's
  // picture of the screen may be wrong: it draws the line afresh, at the
  // width the screen has now. `continuations` is the count that the line
  // has been drawn for.
  void redraw_if_stale(line_editor& editor, int& continuations) const {
    const int width = echo_.width();
    if (session_.continuations() == continuations && width == editor.width()) return;
    continuations = session_.continuations();
    std::string screen;
    editor.redraw(width, screen);
    echo_.draw(screen, editor.row_text());
  }

  // A control key typed while they were keys, taken by a line read: it does
  // there what the terminal would have done with it.
  bool raised_as_signal(pc_key key) const {
    const int signal = key.extended ? 0 : session_.signal_typed_as(key.code);
    if (signal != 0) raise(signal);
    return signal != 0;
  }

  terminal_session session_;
  key_reader keys_;
  terminal_screen& echo_;
  // The second code of the last extended key, for the next key read.
  std::optional<unsigned char> pending_scan_code_;
};

}  // namespace

std::unique_ptr<input_device> make_terminal_input(int fd, const terminfo_strings& key_strings,
                                                  terminal_screen& echo) {
  return std::make_unique<terminal_input>(fd, make_key_table(key_strings), echo);
}

}  // namespace dos::detail
