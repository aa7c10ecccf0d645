/*
 * Turns scroll keys into a distance back from the live screen. Each move ends in the same clamp,
 * so the upward steps may overshoot the oldest row for a moment.
 */
#include "platform/terminal/scroll_view.h"

#include <algorithm>

namespace gorven {

void ScrollView::move(ScrollKey key, size_t above, size_t page) {
  switch (key) {
    case ScrollKey::kPageUp:
      back_ += page;
      break;
    case ScrollKey::kWheelUp:
      back_ += kWheelRows;
      break;
    case ScrollKey::kHome:
      back_ = above;
      break;
    case ScrollKey::kPageDown:
      // Subtracting at most back_ keeps the unsigned distance from wrapping below 0.
      back_ -= std::min(back_, page);
      break;
    case ScrollKey::kWheelDown:
      back_ -= std::min(back_, kWheelRows);
      break;
    case ScrollKey::kEnd:
      back_ = 0;
      break;
  }
  limit(above);
}

void ScrollView::limit(size_t above) { back_ = std::min(back_, above); }

std::string scrollStatus(size_t back) {
  return " Scrolled back " + std::to_string(back) + (back == 1 ? " row" : " rows") +
         ".  PgUp PgDn Home wheel: scroll.  End: live screen ";
}

}  // namespace gorven
