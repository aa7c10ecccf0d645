#pragma once

#include <cstddef>
#include <string>

namespace gorven {

// The keys that move the view back through the rows that scrolled off the screen: Page Up and Page Down
// by a page, Home to the oldest row kept, End back to the live screen, the mouse wheel a few rows.
enum class ScrollKey { kPageUp, kPageDown, kHome, kEnd, kWheelUp, kWheelDown };

// How far the view stands back from the live screen, in rows; 0 is the live screen.
class ScrollView {
 public:
  static constexpr size_t kWheelRows = 3;

  size_t back() const { return back_; }
  bool isLive() const { return back_ == 0; }
  // `above` is how many rows lie above the live view's first row (the rows kept and the screen rows out of
  // sight); the view goes back no further. `page` is the number of rows a page moves.
  void move(ScrollKey key, size_t above, size_t page);
  void returnToLive() { back_ = 0; }
  // Keeps the view within `above` rows, which a change of the terminal's size may have made fewer.
  void limit(size_t above);

 private:
  size_t back_ = 0;
};

// The status the bottom row shows while the view is `back` rows back, at most 80 characters: " Scrolled
// back 12 rows.  PgUp PgDn Home wheel: scroll.  End: live screen ".
std::string scrollStatus(size_t back);

}  // namespace gorven
