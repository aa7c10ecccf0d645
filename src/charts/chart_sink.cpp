/*
 * Joins a screen line's pieces into one, dropping columns and colours.
 */
#include "charts/chart_sink.h"

#include <string>

namespace gorven {

void ChartSink::writePieces(const ConsoleLine& line) {
  std::string text;
  for (const ConsolePiece& piece : line) text += piece.text;
  writeLine(text);
}

}  // namespace gorven
