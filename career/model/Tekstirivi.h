#pragma once
// A line of a printed text panel: the text starts at a character column of
// the panel's grid (1-based, the way a panel tabs to it), or right at the
// left edge when the column is 0. An empty text is an empty line.
#include <string>
#include <vector>

struct Tekstirivi {
  int sarake = 0;
  std::string teksti;
  bool operator==(const Tekstirivi&) const = default;
};

using Tekstirivit = std::vector<Tekstirivi>;
